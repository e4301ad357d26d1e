// A person alone whose old-age pension is above the level: her sheet, its paper and her decision state no aid and
// no hours, never a negative amount, and the month refuses her case.
#include "FixturaPagina.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

namespace testpagini {
namespace {

using namespace paginibeneficii;
using UHelper_DispozitiaPrimarului_N::TDosar;
using UHelper_DispozitiaPrimarului_N::TLista;

class AjutorPesteNivel : public FixturaPagina
{
};

TEST_F(AjutorPesteNivel, TheSheetItsPaperAndTheDecisionStateNothingNegativeAndTheCaseIsRefused)
{
    // certificates are not what this case is refused for
    TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    cfg.NR_LUNI_VAL_ADV_F_MUNCA = 0;
    cfg.NR_LUNI_VAL_ADV_FINANTE = 0;
    scrie([&](db::Query &q) { cfg.FaUpdate(q); });

    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");
    m->InfoPersoana->PERSOANE_H5->H5_1_VALOARE = Currency::FromLei(300);
    m->CalculeazaNrTotalPersoaneInFamilie();
    m->CalculeazaVenituri();
    ASSERT_EQ(m->nr_total_persoane_in_familie, 1);
    TCerereN *c = adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 3, 1));
    salveaza(*m);
    auto a = std::make_unique<TAnchetaSocialaN>();
    a->ANCHETE_SOCIALE_DOSAR->ID_PERSOANA = m->Persoana->ID_PERSOANA;
    a->ANCHETE_SOCIALE_DOSAR->ID_DOSAR = dosar->DOSARE->ID_DOSAR;
    a->ANCHETE_SOCIALE_DOSAR->ID_CERERE = c->CERERI_DOSAR->ID_CERERE;
    a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT = QStringLiteral("A1");
    a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA = Zi(2024, 3, 2);
    a->ANCHETE_SOCIALE_DOSAR->SE_APROBA = QStringLiteral("N");
    dosar->ListaAncheteSociale->Add(std::move(a));

    // the clerk adds the sheet on a page of its own and prints it at the sheet's button
    Raspuns = [](QDialog &d) {
        auto &f = dynamic_cast<TFisaCalcul_L416_VMG &>(d);
        f.SeteazaData(Zi(2024, 3, 5));
        f.RzComboBox1->setCurrentIndex(1);
        f.RzBitBtn1->click();
        return d.result();
    };
    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;
    alege(*p, TipNod::Grup, QStringLiteral("Adauga fisa de calcul la dosar"), GrupFise);
    ASSERT_EQ(dosar->ListaFiseCalcul->Count(), 1);
    const auto &f = *dosar->ListaFiseCalcul->GetItem(0)->LISTA_FISE_CALCUL_DOSAR;
    ASSERT_GT(f.NR_2_0, f.NR_3) << "the pension is above the level";
    for (Currency v : {f.NR_4, f.NR_5, f.NR_6, f.CUANTUM_AJUTOR, f.NR_ORE_MUNCA_CALCULAT})
        EXPECT_EQ(v, Currency());

    const QString hartie = PdfPages(p->CalePdf).join(u'\n');
    EXPECT_FALSE(hartie.contains(QRegularExpression(QStringLiteral("-\\d")))) << hartie.toStdString();
    EXPECT_TRUE(hartie.contains(QStringLiteral("= 0 ore"))) << hartie.toStdString();

    salveaza(*m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_DOSAR = %1 AND "
                                   "CUANTUM_AJUTOR = 0 AND NR_4 = 0 AND NR_6 = 0 AND NR_ORE_MUNCA_CALCULAT = 0")
                        .arg(dosar->DOSARE->ID_DOSAR)),
              1);

    // the month's decisions, recalculated as the closing does: refused for its amount alone, at 0,00
    UProceduriCalcul::TListaDosareLoco set;
    set.Populeaza();
    set.CalculeazaDosare(Zi(2024, 3, 1));
    UHelper_DispozitiaPrimarului_N::TListaDosare l;
    l.Populeaza(3, 2024, set);
    TDosar *r = nullptr;
    ASSERT_TRUE(l.GetDosar(TLista::PtRespingere, dosar->DOSARE->ID_DOSAR, r));
    EXPECT_EQ(r->CuantumAjutor_CalculatCurent, Currency());
    EXPECT_EQ(r->NrOre_CalculatCurent, Currency());
    EXPECT_EQ(r->ElementeLipsaLaDosar, QString());
    EXPECT_EQ(r->MotivSuspendare_Incetare, QStringLiteral("Cuantumul calculat al ajutorului este 0"));
    EXPECT_EQ(l.TotalSume(TLista::PtRespingere), Currency());
}

} // namespace
} // namespace testpagini
