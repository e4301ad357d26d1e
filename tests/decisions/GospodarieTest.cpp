// One household size on every paper of a decision: the sheet's member count, the family as recorded
// where the sheet holds none.
#include "tests/reports/BazaAnexe.h"

#include "decisions/DocumenteDispozitii.h"
#include "decisions/UFRM_ExportTotal.h"
#include "reports/UAnexa14.h"
#include "reports/UFrm_Borderou_StabilirePlatiNoi.h"

using namespace testanexe;

namespace {

// Adds two things to the annex fixture: a signature row for report 70 and a rank in the settings,
// since one of the papers compared is a decision reprinted by its id.
class Gospodarie : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        // what a reprinted decision needs: the mayor's signature and the town hall's rank
        A->Exec("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
                "ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                "VALUES (70, 'Dispozitia primarului', 2, 1, 2, 3, 'ana', 'PC')");
        A->Exec("UPDATE CONFIGURARE SET RANG = 4, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    }
};

} // namespace

TEST_F(Gospodarie, TheRegisterAnnex14TheDecisionAndThePaymentsTableAgree)
{
    struct Caz
    {
        const char *nume, *cnp;
        // The member count written on the calculation sheet. Zero means the sheet holds none, and
        // the size must then come from the recorded family: 5 for the second case.
        int membriFisa;
        int asteptat;
    };
    // holder, partner, two children and a dependant: five as recorded
    const Caz cazuri[] = {{"Numarat", "1800101000021", 3, 3}, {"Nenumarat", "1800101000022", 0, 5}};
    // Ids of the grants in the order they are saved. The table of expectations picks them by
    // position, so the holder with the blank partner must stay third.
    std::vector<int> acordari;
    // Runs on through both blocks, so the six decisions are numbered 1 to 6 and no number repeats.
    int nr = 0;
    for (const Caz &c : cazuri) {
        const int p = persoana({QString::fromLatin1(c.nume), "Ion", QString::fromLatin1(c.cnp)});
        sectiuneaD(p, "2", QStringLiteral("  Partener "), QStringLiteral("Ana"));
        sectiuneaF(p, 1);
        copil(p, QStringLiteral("Copil1"));
        copil(p, QStringLiteral("Copil2"));
        intretinut(p, QStringLiteral("Bunic"));
        const int d = dosar(p, tdVMG);
        // The sheet keeps its member count as a Currency, so a household of 3 is passed as 3 lei.
        const int f = fisa(d, Currency::FromLei(300), Currency::FromLei(c.membriFisa));
        acordari.push_back(
            dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 2, 10), Currency::FromLei(300), QString::number(++nr)}));
        // The grant of 10 February falls in the period the register is read for; this modification
        // of 12 March falls in the month ending on the date given to Annex 14.
        dispozitie({d, f, tdVMG, stare::Modificare, Zi(2024, 3, 12), Currency::FromLei(300), QString::number(++nr)});
    }
    // a partner's row holding only blanks is no partner
    {
        const int p = persoana({"Singur", "Ion", "1800101000023"});
        sectiuneaD(p, "1", QStringLiteral("   "));
        sectiuneaF(p, 1);
        const int d = dosar(p, tdVMG);
        // No count on the sheet, so the family decides: the holder alone makes 1, and counting the
        // blank partner would give 2.
        const int f = fisa(d, Currency::FromLei(300), Currency());
        acordari.push_back(
            dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 2, 10), Currency::FromLei(300), QString::number(++nr)}));
        dispozitie({d, f, tdVMG, stare::Modificare, Zi(2024, 3, 12), Currency::FromLei(300), QString::number(++nr)});
    }
    incarca();

    const TabelText registru = LiniiBorderouPlatiNoi(Zi(2024, 2, 1), Zi(2024, 2, 29));
    UAnexa14::TListaLiniiRaport anexa14;
    ASSERT_TRUE(anexa14.Populeaza(Zi(2024, 3, 31)));
    const TListaCompletaExport plati(QDate(2024, 3, 31));
    // Fatal checks, since the loops below only look for rows that match a CNP.
    ASSERT_EQ(registru.Randuri.size(), 3u);
    ASSERT_EQ(anexa14.Lista.size(), 3u);
    ASSERT_EQ(plati.VMG.size(), 3u);

    struct Asteptat
    {
        QString cnp;
        int membri;
        int acordare;
    };
    const Asteptat toate[] = {{cazuri[0].cnp, 3, acordari[0]}, {cazuri[1].cnp, 5, acordari[1]},
                              {QStringLiteral("1800101000023"), 1, acordari[2]}};
    for (const Asteptat &a : toate) {
        SCOPED_TRACE(a.cnp.toStdString());
        // Counts the rows found for this holder. Without the final comparison with 3, a holder
        // missing from a paper would pass unnoticed, because no size would be compared.
        int gasite = 0;
        for (size_t i = 0; i < registru.Randuri.size(); ++i)
            if (registru.Valoare(int(i), "CNP") == a.cnp) {
                EXPECT_EQ(registru.Valoare(int(i), "NrMembriFamilie"), QString::number(a.membri)) << "register";
                ++gasite;
            }
        for (const auto *l : anexa14.Lista)
            if (l->Titular_CNP == a.cnp) {
                EXPECT_EQ(l->NrMembri, a.membri) << "Annex 14";
                ++gasite;
            }
        for (const auto &l : plati.VMG)
            if (l.CNP == a.cnp) {
                EXPECT_EQ(l.NRPERS, a.membri) << "payments table";
                ++gasite;
            }
        EXPECT_EQ(gasite, 3);
        EXPECT_EQ(UHelper_DispozitiaPrimarului_N::DuplicatDispozitie(a.acordare)->Dosar.NrPersoane, a.membri)
            << "the decision";
    }
}
