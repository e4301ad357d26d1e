#include "BazaAnexe.h"

#include "core/util/GrupConversiiData.h"
#include "reports/UAnexa6.h"
#include "reports/UFRM_FiltruSelectieStandard.h"
#include "reports/URapAnexa8.h"

#include <algorithm>

using namespace testanexe;

namespace {

class Anexa8 : public BazaAnexe
{
protected:
    // A VMG case file of a new holder, one granting sheet per decision, each decision at the sheet's amount.
    int dosarCu(const Persoana &pers, std::initializer_list<std::tuple<QString, TDateTime, int>> decizii)
    {
        const int d = dosar(persoana(pers), tdVMG);
        for (const auto &[s, data, lei] : decizii) {
            const int f = fisa(d, Currency::FromLei(lei));
            A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET SE_ACORDA = 'D', UTILIZATOR = 'ana', "
                                   "CALCULATOR = 'PC' WHERE ID_FISA_CALCUL = %1").arg(f));
            dispozitie({d, f, tdVMG, s, data, Currency::FromLei(lei), QString::number(++nr)});
        }
        return d;
    }

    // "CNP amount" of each line, sorted.
    static QStringList linii8(const TabelText &t)
    {
        QStringList r;
        for (size_t i = 0; i < t.Randuri.size(); ++i)
            r << t.Valoare(int(i), "CNP") + QLatin1Char(' ') + t.Valoare(int(i), "SUMA_TOTALA");
        r.sort();
        return r;
    }

    int nr = 0;
};

} // namespace

TEST_F(Anexa8, OneLinePerPaidCaseFileAtTheDecisionsAmountAsAnnex6)
{
    // granted, then recalculated: two granting sheets, one case file paid at the later decision's amount
    dosarCu({"Recalculat", "Ion", "1800101000001"},
            {{stare::Acordare, Zi(2024, 1, 10), 300}, {stare::Modificare, Zi(2024, 2, 12), 275}});
    dosarCu({"Incetat", "Ana", "2800101000002"},
            {{stare::Acordare, Zi(2023, 11, 3), 200}, {stare::Incetare, Zi(2024, 1, 20), 0}});
    dosarCu({"Refuzat", "Dan", "1800101000003"}, {{stare::Respingere, Zi(2023, 10, 3), 0}});
    // decided during March: paid from April
    dosarCu({"Martie", "Ion", "1800101000004"}, {{stare::Acordare, Zi(2024, 3, 5), 150}});
    // an emergency aid is no VMG payment
    {
        const int d = dosar(persoana({"Urgenta", "Ion", "1800101000005"}), tdAjutorUrgenta);
        dispozitie({d, fisa(d, Currency::FromLei(500)), tdAjutorUrgenta, stare::Acordare, Zi(2024, 1, 4),
                    Currency::FromLei(500), "90"});
    }
    incarca();

    const TabelText t = LiniiAnexa8(SelectieStandard(), Zi(2024, 4, 1), 2024);
    EXPECT_EQ(linii8(t), QStringList({"1800101000001 275,00"}));
    ASSERT_EQ(t.Randuri.size(), 1u);
    EXPECT_EQ(t.Valoare(0, "NUME"), "Recalculat");
    EXPECT_EQ(t.Valoare(0, "SUMA_CURENTA"), "275,00");
    EXPECT_EQ(t.Valoare(0, "SUMA_RESTANTA"), "0,00");
    EXPECT_EQ(t.Valoare(0, "DREPT_LUNA"), "3");
    EXPECT_EQ(t.Valoare(0, "AN_DREPT"), "2024");
    EXPECT_EQ(t.Valoare(0, "PRESTATIE"), "VMG");

    // for each month, the same case files and amounts as Annex 6
    for (int luna : {1, 2, 3, 4, 5}) {
        UAnexa6::TListaLiniiRaport l6;
        ASSERT_TRUE(l6.Populeaza(Zi(2024, luna, 1), 3));
        QStringList a6;
        for (const auto *l : l6.Lista)
            a6 << l->cnp + QLatin1Char(' ') + l->suma_total;
        a6.sort();
        EXPECT_EQ(linii8(LiniiAnexa8(SelectieStandard(), PrimaZiDinLunaUrmatoare(Zi(2024, luna, 1)), 2024)), a6)
            << "month " << luna;
    }
}
