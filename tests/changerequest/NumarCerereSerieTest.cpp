// The change request's application number and the one series of application and inquiry numbers.
#include "BazaCerere.h"

#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/SalvareCerere.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TabeleAnchete.h"

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;
using UCerereDeModificareACereriiInitiale::NumarCerereImplicit;
using UCerereDeModificareACereriiInitiale::SalveazaCererea;

namespace {

const TDateTime kDataSerie = TDateTime::EncodeDate(2024, 5, 6);

class NumarCerereSerie : public BazaCerere
{
protected:
    void SetUp() override
    {
        BazaCerere::SetUp();
        t = titular(QStringLiteral("Pop"));
        idDosar = dosar(t, 1, 7);
        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = idDosar;
        c->NR_CERERE = QStringLiteral("9000");
        c->DATA_CERERE = kDataSerie;
        idCerere = adauga<TListaCERERI_DOSAR>(c);
        cache();
    }

    void ancheta(const QString &nr)
    {
        auto a = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = t;
        a->ID_DOSAR = idDosar;
        a->ID_CERERE = idCerere;
        a->DATA_ANCHETA = kDataSerie;
        a->NR_DOCUMENT = nr;
        adauga<TListaANCHETE_SOCIALE_DOSAR>(a);
    }

    int64_t seria() { return A->Int64(QStringLiteral("SELECT GEN_ID(G_NR_DOCUMENT, 0) FROM RDB$DATABASE")); }

    int t = -1, idDosar = -1, idCerere = -1, nrDosar = 100;
};

} // namespace

// The offer looks at the applications only: an inquiry that bears its number, written in any way that stands
// for it, makes the request take the next free number of the series, and the clerk is told; a text standing
// for another number leaves the offer alone. Either way the series moves past the number stored.
TEST_F(NumarCerereSerie, AnInquiryBearingTheOfferedNumberMakesItGiveWay)
{
    struct Caz
    {
        const char *inainte, *dupa;   // the inquiry's number: the number offered between these
        bool luat;
    };
    const Caz cazuri[] = {{"", "", true},  {"0", "", true},  {"Nr. ", " ", true},   {"", "/", true},
                          {"", "0", false}, {"1", "", false}, {"", "/2024", false}};
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(std::string(c.inainte) + "N" + c.dupa);
        A->Activeaza();
        const int64_t oferit = NumarCerereImplicit();
        ancheta(QLatin1String(c.inainte) + QString::number(oferit) + QLatin1String(c.dupa));
        auto o = incarca(t);
        o->ListaDosareNoi->QuickAdd(tdcmIncalzire, ++nrDosar, kDataSerie, false, false, false, false, false, false, false,
                                    false, false);
        MesajeInregistrate m;
        const int64_t salvat = SalveazaCererea(*o, t, oferit, QString::number(oferit), kDataSerie).NumarCerere;
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '%1'").arg(salvat)), 1);
        EXPECT_GE(seria(), salvat);
        if (!c.luat) {
            EXPECT_EQ(salvat, oferit);
            EXPECT_TRUE(m.Inregistrator.Texte().isEmpty());
            continue;
        }
        EXPECT_GT(salvat, oferit);
        const int64_t maximAnchete = A->Int64(
            QStringLiteral("SELECT MAX(CAST(NR_DOCUMENT AS BIGINT)) FROM ANCHETE_SOCIALE_DOSAR WHERE NR_DOCUMENT "
                           "SIMILAR TO '[0-9]+'"));
        EXPECT_GT(salvat, maximAnchete) << "past every number stored in the series";
        ASSERT_EQ(m.Inregistrator.Texte().size(), 1);
        EXPECT_EQ(m.Inregistrator.Texte()[0],
                  QStringLiteral("Numarul de cerere propus a fost dat intre timp altei cereri, de pe alt calculator. "
                                 "Cererea a primit numarul %1 in loc de %2.")
                      .arg(salvat)
                      .arg(oferit));
    }
}

// The series a window proposes from stays past a number the request stored: the next proposal is new.
TEST_F(NumarCerereSerie, TheSeriesIsMovedPastTheNumberStoredAndNeverBack)
{
    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 300"));
    A->Activeaza();
    const int64_t oferit = NumarCerereImplicit();
    ASSERT_EQ(oferit, 9001);
    auto o = incarca(t);
    o->ListaDosareNoi->QuickAdd(tdcmIncalzire, 50, kDataSerie, false, false, false, false, false, false, false, false,
                                false);
    ASSERT_EQ(SalveazaCererea(*o, t, oferit, QString::number(oferit), kDataSerie).NumarCerere, oferit);
    EXPECT_EQ(seria(), oferit);

    // a series already past the number is left where it is
    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 20000"));
    A->Activeaza();
    auto o2 = incarca(t);
    o2->ListaDosareNoi->QuickAdd(tdcmASF_Complementara, 51, kDataSerie, false, false, false, false, false, false, false,
                                 false, false);
    ASSERT_EQ(SalveazaCererea(*o2, t, 9002, QStringLiteral("9002"), kDataSerie).NumarCerere, 9002);
    EXPECT_EQ(seria(), 20000);
}
