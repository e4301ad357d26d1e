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

// The offer is the series' next value that no stored application or inquiry bears, whatever way the stored
// text writes it; a registry number typed with its date never pulls the offer to its digits.
TEST_F(NumarCerereSerie, TheOfferIsTheSeriesNextFreeNumber)
{
    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 8998"));
    ancheta(QStringLiteral("Nr. 9001"));
    ancheta(QStringLiteral("1234/15.01.2025"));
    A->Activeaza();
    EXPECT_EQ(NumarCerereImplicit(), 8999);
    EXPECT_EQ(NumarCerereImplicit(), 9002) << "9000 an application, 9001 an inquiry";
    EXPECT_EQ(seria(), 9002);
}

// The number saved, offered or typed, is checked against every stored application and inquiry: a stored one
// gives way to the series' next free number and the clerk is told truly; one that stands is stored as typed
// and never moves the series.
TEST_F(NumarCerereSerie, AStoredNumberGivesWayAndTheClerkIsToldTruly)
{
    struct Caz
    {
        const char *nume;
        const char *tastat;          // empty: the offer
        const char *luatIntreTimp;   // an inquiry stored after the window opened, around the offer
        const char *stocat;          // the text stored when the number stands
    };
    const Caz cazuri[] = {
        {"a typed number an older application bears", "9000", nullptr, nullptr},
        {"the same written with zeros", "09000", nullptr, nullptr},
        {"the offer taken meanwhile by an inquiry", "", "Nr. %1", nullptr},
        {"a free number above the series", "50003", nullptr, "50003"},
        {"a registry number with its year", "4576/2020", nullptr, "4576/2020"},
    };
    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 300"));
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        A->Activeaza();
        const int64_t oferit = NumarCerereImplicit();
        const QString text = *c.tastat ? QString::fromLatin1(c.tastat) : QString::number(oferit);
        const int64_t numar = NumarDocumentSemnificativ(text);
        auto o = incarca(t);
        if (c.luatIntreTimp)
            ancheta(QString::fromLatin1(c.luatIntreTimp).arg(oferit));
        o->ListaDosareNoi->QuickAdd(tdcmIncalzire, ++nrDosar, kDataSerie, false, false, false, false, false, false,
                                    false, false, false);
        const int64_t inainte = seria();
        MesajeInregistrate m;
        const auto r = SalveazaCererea(*o, t, numar, text, kDataSerie);
        const auto purtate = [&](int64_t n) {
            return A->Int64(QStringLiteral("SELECT (SELECT COUNT(*) FROM CERERI_DOSAR WHERE NUMAR_SEMNIFICATIV(NR_CERERE) "
                                           "= %1) + (SELECT COUNT(*) FROM ANCHETE_SOCIALE_DOSAR WHERE "
                                           "NUMAR_SEMNIFICATIV(NR_DOCUMENT) = %1) FROM RDB$DATABASE")
                                .arg(n));
        };
        EXPECT_EQ(purtate(numar), 1) << "one document bears the number";
        if (c.stocat) {
            EXPECT_EQ(r.NumarCerere, numar);
            EXPECT_EQ(r.TextCerere, QLatin1String(c.stocat));
            EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '%1'")
                                   .arg(QLatin1String(c.stocat))),
                      1);
            EXPECT_TRUE(m.Inregistrator.Texte().isEmpty());
            EXPECT_EQ(seria(), inainte) << "a typed number never moves the series";
            continue;
        }
        EXPECT_EQ(r.NumarCerere, inainte + 1) << "the series' next free number";
        EXPECT_EQ(purtate(r.NumarCerere), 1);
        ASSERT_EQ(m.Inregistrator.Texte().size(), 1);
        EXPECT_EQ(m.Inregistrator.Texte()[0],
                  (c.luatIntreTimp ? QStringLiteral("Numarul de cerere propus a fost dat intre timp altui document, de "
                                                    "pe alt calculator. Cererea a primit numarul %1 in loc de %2.")
                                   : QStringLiteral("Numarul de cerere %2 era deja dat altui document. Cererea a "
                                                    "primit numarul %1."))
                      .arg(r.NumarCerere)
                      .arg(numar));
    }
}
