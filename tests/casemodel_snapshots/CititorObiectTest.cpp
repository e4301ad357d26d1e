// The change request's working copy read by the filed copy: every answer the copy asks for is one it holds.
#include "FixturaCopii.h"

#include "benefits/changerequest/CititorObiect.h"

namespace testcopii {
namespace {

using namespace UHelper_CerereDeModificareACereriiInitiale;

// The tests save a person, load it by id into a TObiect working copy, change answers there, and
// build a filed copy that reads them through TCititorObiect. Loading, attaching ListeDate and
// AmTerminatDeImplementatInitialele() come in that order, before the changes.
class CopiiCititorObiect : public FixturaCopii
{
};

TEST_F(CopiiCititorObiect, TheWorkingCopyAnswersEveryPropertyTheCopyReads)
{
    auto m = model(QStringLiteral("4"), 1, 1);
    m->Persoana->A_CETATENIE_ROMANA = QStringLiteral("D");
    m->Persoana->A_CETATENIE_UE = QStringLiteral("N");
    m->Persoana->MOBIL = QStringLiteral("0744");
    m->InfoPersoana->PERSOANE_H5->H5_11_VALOARE = Currency::FromLei(15);
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 2;
    // The working copy is loaded by person id, so the answers above have to be in the database
    // first.
    const int id = salveaza(*m);

    TObiect o;
    o.IncarcaDinCache(id);
    o.ListeDate = std::make_unique<TListeDate>(id);
    o.AmTerminatDeImplementatInitialele();
    // Set only on the working copy and never stored, so finding it in the filed copy proves that
    // the answer came through the reader and not from the tables.
    o.f_ENERGIE_ELECTRICA_POD = QStringLiteral("POD7");
    ASSERT_EQ(o.ListeDate->ListaPersoaneInIntretinere.Count(), 1);
    // Marked as deleted but still in the list: the filed copy must keep this person as one item,
    // not flagged as new.
    o.ListeDate->ListaPersoaneInIntretinere[0]->SetStareSters();

    TCititorObiect cititor(o);
    TBKCerere_BK c;
    c.Initializare_CerereDeModificare(cititor, QString(), QStringLiteral("M1"), Zi(2024, 5, 2));
    EXPECT_EQ(c.TITULAR_NUME, QStringLiteral("Pop"));
    EXPECT_EQ(c.TITULAR_MOBIL, QStringLiteral("0744"));
    EXPECT_EQ(c.A_CETATENIE_ROMANA, QStringLiteral("D"));
    EXPECT_EQ(c.H5_11_VALOARE, Currency::FromLei(15));
    EXPECT_EQ(c.F_REG_TERMIC, 2);
    EXPECT_EQ(c.ENERGIE_ELECTRICA_POD, QStringLiteral("POD7"));
    // The person was saved with one child, one dependant and code 4, yet this build files 0
    // children and 1 adult, so its counts do not follow the saved family.
    EXPECT_EQ(c.nr_copii, 0);
    EXPECT_EQ(c.nr_total_persoane_adulte, 1);
    ASSERT_EQ(c.ListaPersoaneInIntretinere->Count(), 1);
    EXPECT_EQ(c.ListaPersoaneInIntretinere->GetItem(0)->NUME, QStringLiteral("Bunic0"));
    EXPECT_FALSE(c.ListaPersoaneInIntretinere->GetItem(0)->PERSOANA_NOUA);
    // The reader throws for this name instead of returning an empty text, so a wrong property name
    // cannot end up filed as a blank answer.
    EXPECT_THROW(cititor.Text(QStringLiteral("a1_numele")), EroareAplicatie);
}

// Answers never given are filed unanswered: neither "N" for residence abroad nor "D", a disability nobody
// declared; given ones as given.
TEST_F(CopiiCititorObiect, YesNoAnswersNeverGivenAreFiledUnanswered)
{
    auto m = model(QStringLiteral("4"), 0, 0);
    const int id = salveaza(*m);
    // The two answers put into the working copy, followed by the two texts expected in the filed
    // copy.
    struct Caz
    {
        RaspunsDaNu afara;
        int dizabilitate;
        const char *adresaAfara;
        const char *grad;
    };
    // The disability answer is a number: 0 is filed as empty, 1 as N and 2 as D. Residence abroad
    // follows the same pattern through RaspunsDaNu.
    for (const Caz &k : {Caz{RaspunsDaNu::Nedat, 0, "", ""}, Caz{RaspunsDaNu::Nu, 1, "N", "N"},
                         Caz{RaspunsDaNu::Da, 2, "D", "D"}}) {
        // A new working copy for each case, loaded from the same person, so no answer carries over
        // from the previous one.
        TObiect o;
        o.IncarcaDinCache(id);
        o.ListeDate = std::make_unique<TListeDate>(id);
        o.AmTerminatDeImplementatInitialele();
        o.a3_resedinta_afara = k.afara;
        o.a7_grad_dizabilitate = k.dizabilitate;
        TCititorObiect cititor(o);
        TBKCerere_BK c;
        c.Initializare_CerereDeModificare(cititor, QString(), QStringLiteral("M1"), Zi(2024, 5, 2));
        EXPECT_EQ(c.ADRESA_AFARA, QString::fromLatin1(k.adresaAfara)) << k.dizabilitate;
        EXPECT_EQ(c.GRAD_DIZABILITATE, QString::fromLatin1(k.grad)) << k.dizabilitate;
    }
}

} // namespace
} // namespace testcopii
