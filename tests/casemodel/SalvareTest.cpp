// Building, editing and saving the model of one person against a real database and cache.
#include "FixturaModel.h"

#include "datamodel/Eroare.h"
#include "platform/db/Error.h"

#include <map>

namespace testmodel {
namespace {

// Each suffix names a table PERSOANE_x, its key ID_PERSOANA_x and its generator G_ID_PERSOANA_x.
// The checks on sections go through this list, so a section left out of it is not checked.
const QStringList Sectiuni{"B", "C", "D", "F", "G", "H", "H1", "H2", "H3", "H4", "H5", "H6",
                           "H7", "H8", "H9", "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17"};

// Its helpers read generators and section rows straight from the database, so the checks do not
// rest on what the model or the cache reports.
class CasemodelSalvare : public FixturaModel
{
protected:
    // A step of 0 returns the generator's current value without moving it, so reading it does not
    // disturb the comparison.
    int64_t generator(const QString &g) { return numar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(g)); }

    // Rows of the person in each section table, keyed by the person's id.
    void verificaSectiuni(int id)
    {
        // The suffix fills both %1 places and the id both %2 places. For section B and person 7
        // this counts the rows of PERSOANE_B with ID_PERSOANA_B = 7 and ID_PERSOANA = 7. A section
        // row stored under a key of its own gives 0.
        for (const QString &s : Sectiuni)
            EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_%1 WHERE ID_PERSOANA_%1 = %2 AND ID_PERSOANA = %2")
                                .arg(s)
                                .arg(id)),
                      1)
                << s.toStdString();
    }

    // The certificate keeps a plain pointer to the household line, so membru must be a line of the
    // same model. The save takes the household row's id through it.
    TLinieAdeverinteForteleDeMunca *adeverinta(TPersoana_InFisaPersonala &m, TLinieComponentaFamilie *membru)
    {
        auto a = std::make_unique<TLinieAdeverinteForteleDeMunca>();
        a->ADEVERINTE_FORTELE_DE_MUNCA->SERIE = QStringLiteral("AB");
        a->ADEVERINTE_FORTELE_DE_MUNCA->NUMAR = QStringLiteral("12");
        a->ADEVERINTE_FORTELE_DE_MUNCA->DATA_EMITERII = Zi(2024, 2, 1);
        a->ADEVERINTE_FORTELE_DE_MUNCA->EMISA_DE = QStringLiteral("AJOFM");
        a->LinieComponentaFamilie = membru;
        return m.Adeverinte->AdeverinteForteleDeMunca.Add(std::move(a));
    }
};

TEST_F(CasemodelSalvare, ANewPersonGetsOneKeyForItselfAndItsSectionsWithNoGeneratorGoingBack)
{
    // The generators are made to disagree. A key taken from section B's alone would be near 501,
    // below the 800 of H7, so the common key has to be chosen above the highest of them.
    A->Exec(QStringLiteral("SET GENERATOR G_ID_PERSOANA_B TO 500"));
    A->Exec(QStringLiteral("SET GENERATOR G_ID_PERSOANA_H7 TO 800"));
    std::map<QString, int64_t> inainte;
    // Read after the two changes above, so 500 and 800 count as starting values that must not
    // drop.
    for (const QString &s : Sectiuni)
        inainte[s] = generator(QStringLiteral("G_ID_PERSOANA_") + s);

    auto m = persoanaNoua(QStringLiteral("Pop"));
    TCopil *copil = adaugaCopil(*m, QStringLiteral("Dan"));
    TPersoanaInIntretinere *intretinut = adaugaIntretinut(*m, QStringLiteral("Bunic"));
    TLinieComponentaFamilie *titular = m->InfoPersoana->ComponentaFamilie.GetItem(0);
    TLinieAdeverinteForteleDeMunca *adev = adeverinta(*m, titular);

    // The save fills the new ids into the model's own records, so the pointers taken above can be
    // read for them afterwards.
    const int id = salveaza(*m);
    EXPECT_GT(id, 800) << "past every section generator";
    EXPECT_EQ(m->Persoana->ID_PERSOANA, id);
    verificaSectiuni(id);
    for (const QString &s : Sectiuni)
        EXPECT_GE(generator(QStringLiteral("G_ID_PERSOANA_") + s), inainte[s]) << s.toStdString();

    // The child and the dependant must have their ids by the time their household rows are
    // written. The two queries below compare those rows with the ids left in the model.
    const int idCopil = copil->COPIII_SOLICITANTULUI->ID_COPIL;
    const int idIntretinut = intretinut->PERSOANE_IN_INTRETINERE->ID_PERSOANA_IN_INTRETINERE;
    // Three household rows: the titular, the child and the dependant.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1").arg(id)), 3);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_COPIL FROM COMPONENTA_PERSOANE WHERE TIP_PERSOANA = 'COPIL' AND "
                                   "ID_PERSOANA = %1").arg(id)),
              idCopil);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_PERSOANA_IN_INTRETINERE FROM COMPONENTA_PERSOANE WHERE "
                                   "TIP_PERSOANA = 'ALTUL' AND ID_PERSOANA = %1").arg(id)),
              idIntretinut);
    const int idTitular = titular->COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE;
    // Checked on its own, so that two unset ids could not pass unnoticed as a match in the next
    // comparison.
    EXPECT_GT(idTitular, 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_COMPONENTA_PERSOANE FROM ADEVERINTE_FORTELE_DE_MUNCA WHERE ID_ADEVERINTA_FM = %1")
                        .arg(adev->ADEVERINTE_FORTELE_DE_MUNCA->ID_ADEVERINTA_FM)),
              idTitular)
        << "the certificate names the titular's new household row";

    // the model hands copies to the cache: editing it afterwards leaves the cache alone
    m->Persoana->NUME = QStringLiteral("Schimbat");
    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(id, p));
    EXPECT_EQ(p->NUME, QStringLiteral("Pop"));
}

TEST_F(CasemodelSalvare, ARefusalInTheMiddleLeavesNoRowAndTheModelSavesAgainOnce)
{
    A->Exec(QStringLiteral("CREATE EXCEPTION E_TEST_REFUZ 'refuz de test'"));
    // The refusal comes at the case file's insert, when the person's own rows have already been
    // sent. This makes it a test of undoing work and not of an early check.
    A->Exec(QStringLiteral("CREATE TRIGGER DOSARE_TEST_REFUZ FOR DOSARE ACTIVE BEFORE INSERT POSITION 99 AS "
                           "BEGIN EXCEPTION E_TEST_REFUZ; END"));
    auto m = persoanaNoua(QStringLiteral("Refuzat"));
    adaugaCopil(*m, QStringLiteral("Dan"));
    TDosarN *d = dosarNou(*m, tdVMG);
    adaugaCerere(*d, QStringLiteral("7"), Zi(2024, 3, 1));
    // The total is compared as well as the name, so a leftover row would show even if its name had
    // not been filled in.
    const int64_t persoaneInainte = numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE"));

    EXPECT_THROW(salveaza(*m), db::Error);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE")), persoaneInainte);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Refuzat'")), 0);
    // The ids handed out during the failed save must return to -1, the mark of a record not yet
    // stored. With the new ids kept, the next save would take the person for an existing one whose
    // rows are not there.
    EXPECT_EQ(m->Persoana->ID_PERSOANA, -1) << "the model got its ids back";
    EXPECT_EQ(m->InfoPersoana->PERSOANE_B->ID_PERSOANA_B, -1);
    EXPECT_EQ(m->InfoPersoana->ListaCopiii.GetItem(0)->COPIII_SOLICITANTULUI->ID_COPIL, -1);
    // The search goes by name over the whole list, since the id used by the failed insert is no
    // longer in the model.
    for (const auto &r : Cache->ListaPERSOANE->Lista())
        EXPECT_NE(r->NUME, QStringLiteral("Refuzat")) << "the cache forgot the rolled-back insert";

    A->Exec(QStringLiteral("DROP TRIGGER DOSARE_TEST_REFUZ"));
    // The same model is saved again, not a rebuilt one. The counts of one below show that nothing
    // from the first attempt was lost or doubled.
    const int id = salveaza(*m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Refuzat'")), 1);
    verificaSectiuni(id);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(id)), 1);
    // Two household rows: the titular and the child.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1").arg(id)), 2);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(id)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR "
                                   "WHERE d.ID_PERSOANA = %1").arg(id)),
              1);
}

TEST_F(CasemodelSalvare, AChildAddedThenRemovedBeforeTheSaveWritesNothing)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    TCopil *c = adaugaCopil(*m, QStringLiteral("Dan"));
    // The child list and the household list are separate, so a removal has to be told to both.
    // Marking only the child would leave its household line to be saved.
    c->Stadiu = slSters;
    m->InfoPersoana->ComponentaFamilie.CopilulIeseDinLista(c->COPIII_SOLICITANTULUI.get());
    const int id = salveaza(*m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(id)), 0);
    // Only the titular's line remains.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1").arg(id)), 1);
}

// The income rows' insert triggers copy ticked items into the certificate history: a certificate
// the clerk added and copied into section H before the first save is recorded once; an item ticked
// without a certificate line keeps the trigger's row; a line that differs from its item is its own row.
TEST_F(CasemodelSalvare, ANewPersonsCertificatesEnterTheIncomeHistoryOnce)
{
    // Three cases meet in one save: item H1_1 with a line equal to it, item H1_2 with no line, and
    // a second H1_1 line with another number, date and value.
    auto m = persoanaNoua(QStringLiteral("Pop"));
    auto &h1 = *m->InfoPersoana->PERSOANE_H1;
    h1.H1_1 = 1;   // with the clerk's certificate, copied into the item
    h1.H1_1_SERIA = QStringLiteral("AB");
    h1.H1_1_NR = QStringLiteral("7");
    h1.H1_1_DATA = Zi(2024, 1, 15);
    h1.H1_1_VALOARE = Currency::FromLei(1200);
    h1.H1_2 = 1;   // ticked, no certificate line
    h1.H1_2_NR = QStringLiteral("9");
    h1.H1_2_VALOARE = Currency::FromLei(300);
    const auto linie = [&](const QString &tip, const QString &serie, const QString &nr, TDateTime data, int lei) {
        auto l = std::make_unique<TLinieAdeverinteVenit>();
        auto &r = *l->ISTORIC_ADEVERINTE_VENIT;
        r.TIP_ADEVERINTA = tip;
        r.SERIE_ADEVERINTA = serie;
        r.NR_ADEVERINTA = nr;
        r.DATA_ADEVERINTA = data;
        r.VALOARE = Currency::FromLei(lei);
        m->Adeverinte->ListaAdeverinteVenit.Add(std::move(l));
    };
    // Equal to item H1_1 in series, number, date and value, so this line and the row made by the
    // trigger must end up as one.
    linie(QStringLiteral("H1_1"), QStringLiteral("AB"), QStringLiteral("7"), Zi(2024, 1, 15), 1200);
    // The same kind and series as the item, but number "6" instead of "7", so it must stay a row
    // of its own.
    linie(QStringLiteral("H1_1"), QStringLiteral("AB"), QStringLiteral("6"), Zi(2023, 1, 15), 1100);

    const int id = salveaza(*m);
    const auto randuri = [&](const QString &tip, const QString &nr) {
        return numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_PERSOANA = %1 "
                                    "AND TIP_ADEVERINTA = '%2' AND NR_ADEVERINTA = '%3'")
                         .arg(id)
                         .arg(tip, nr));
    };
    EXPECT_EQ(randuri(QStringLiteral("H1_1"), QStringLiteral("7")), 1);
    EXPECT_EQ(randuri(QStringLiteral("H1_1"), QStringLiteral("6")), 1);
    EXPECT_EQ(randuri(QStringLiteral("H1_2"), QStringLiteral("9")), 1);
    // The two items and two lines would make four rows; the line equal to its item brings them to
    // three. The total also catches a row with an unexpected kind or number, which the counts
    // above would miss.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_PERSOANA = %1").arg(id)), 3);

    // the cache, refreshed, holds the same three rows
    int inCache = 0;
    // The trigger writes its row inside the database, not through the cache, so the cache has to
    // read the table again to know it. Each comparison adds 0 or 1 to the count.
    for (const auto &r : Cache->InfoPersoane->ListaISTORIC_ADEVERINTE_VENIT->Lista())
        inCache += r->ID_PERSOANA == id;
    EXPECT_EQ(inCache, 3);
}

// Most of these tests start from the same saved person, some then change or delete stored rows,
// and a new model is loaded to see what it makes of them. Deriving from the other fixture brings
// its helpers, not its tests.
class CasemodelIncarcare : public CasemodelSalvare
{
protected:
    // A saved person with a child, a dependant and a partner.
    int persoanaSalvata()
    {
        auto m = persoanaNoua(QStringLiteral("Pop"));
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
        // The partner has no list of its own: it is described by section D and by a household line
        // tied to that record.
        m->InfoPersoana->ComponentaFamilie.ModificaInfoPartener(QStringLiteral("Pop"), QStringLiteral("Ana"),
                                                               m->InfoPersoana->PERSOANE_D);
        adaugaCopil(*m, QStringLiteral("Dan"), QStringLiteral("5010101220001"));
        adaugaIntretinut(*m, QStringLiteral("Bunic"));
        // The titular was the first line added, so it is still at index 0 after the partner, the
        // child and the dependant.
        TLinieComponentaFamilie *titular = m->InfoPersoana->ComponentaFamilie.GetItem(0);
        adeverinta(*m, titular);
        return salveaza(*m);
    }
};

TEST_F(CasemodelIncarcare, AnExistingPersonLoadsAsCopiesWithItsHouseholdAndEditsStayInTheModel)
{
    const int id = persoanaSalvata();
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    EXPECT_FALSE(GlobalTR->Active()) << "the load ends the read transaction it started";
    EXPECT_EQ(m.Persoana->ID_PERSOANA, id);
    EXPECT_EQ(m.InfoPersoana->PERSOANE_H17->ID_PERSOANA_H17, id);
    ASSERT_EQ(m.InfoPersoana->ListaCopiii.Count(), 1);
    ASSERT_EQ(m.InfoPersoana->ListaPersoaneInIntretinere.Count(), 1);
    TComponentaFamilie &f = m.InfoPersoana->ComponentaFamilie;
    // One line for each role: titular, partner, child and dependant.
    ASSERT_EQ(f.Count(), 4);
    QStringList tipuri;
    for (int i = 0; i < f.Count(); ++i) {
        tipuri << f.GetItem(i)->TipPersoana;
        // Lines read from stored rows start as slVechi; slNou would have the next save insert them
        // a second time.
        EXPECT_EQ(f.GetItem(i)->Stadiu, slVechi);
    }
    // Sorted because the order in which the household loads is not part of this check.
    tipuri.sort();
    EXPECT_EQ(tipuri, (QStringList{"copil", "partener", "persoana in intretinere", "titular"}));
    m.CalculeazaVenituri();
    // The family size is read after the calculation and must agree with the four household lines.
    EXPECT_EQ(m.nr_total_persoane_in_familie, 4);

    // the household line refers to the model's child, not the cache's
    TCOPIII_SOLICITANTULUI *copil = m.InfoPersoana->ListaCopiii.GetItem(0)->COPIII_SOLICITANTULUI.get();
    // The comparison is by address: the line must share the child's record, since an equal copy
    // would stop following later edits.
    for (int i = 0; i < f.Count(); ++i)
        if (f.GetItem(i)->TipPersoana == tip_persoana::Copil)
            EXPECT_EQ(f.GetItem(i)->Copil.get(), copil);
    TCOPIII_SOLICITANTULUI editat = *copil;
    editat.NUME = QStringLiteral("Schimbat");
    *copil = editat;
    // The child's record has already been changed; this call lets the household line follow the
    // new data too.
    f.ModificaInfoCopil(editat);
    TListaCOPIII_SOLICITANTULUI::PtrRand inCache;
    ASSERT_TRUE(Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI->GetCOPIII_SOLICITANTULUI(copil->ID_COPIL, inCache));
    EXPECT_EQ(inCache->NUME, QStringLiteral("Dan")) << "a model discarded without saving changed nothing";

    // the certificate is tied to the loaded titular line
    ASSERT_EQ(m.Adeverinte->AdeverinteForteleDeMunca.Count(), 1);
    ASSERT_NE(m.Adeverinte->AdeverinteForteleDeMunca.GetItem(0)->LinieComponentaFamilie, nullptr);
    EXPECT_EQ(m.Adeverinte->AdeverinteForteleDeMunca.GetItem(0)->LinieComponentaFamilie->TipPersoana,
              tip_persoana::Titular);

    // every list the load paused checks again
    Cache->PentruFiecareTabela([&](auto &lista) { EXPECT_TRUE(lista.ValidezHASH()); });

    // an unknown id gives the model of a new person
    TPersoana_InFisaPersonala gol;
    // No person has this id. The result is an empty model with id -1 and not even a titular line,
    // which persoanaNoua adds separately for a new person.
    gol.InitializeazaPozitieExistenta(987654);
    EXPECT_EQ(gol.Persoana->ID_PERSOANA, -1);
    EXPECT_EQ(gol.InfoPersoana->ComponentaFamilie.Count(), 0);
}

TEST_F(CasemodelIncarcare, AnUnknownRoleStopsTheLoadAndEveryPausedListChecksAgain)
{
    const int id = persoanaSalvata();
    // The role is changed directly in the table, so the load has to notice the change and meet a
    // value it cannot place.
    A->Exec(QStringLiteral("UPDATE COMPONENTA_PERSOANE SET TIP_PERSOANA = 'X' WHERE TIP_PERSOANA = 'ALTUL' AND "
                           "ID_PERSOANA = %1").arg(id));
    TPersoana_InFisaPersonala m;
    try {
        m.InitializeazaPozitieExistenta(id);
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu cine este \"X\""));
    }
    // The exception leaves the load halfway, while lists are paused. A list left paused would go
    // on without noticing later changes to its table.
    Cache->PentruFiecareTabela([&](auto &lista) { EXPECT_TRUE(lista.ValidezHASH()); });
}

TEST_F(CasemodelIncarcare, MissingSectionRowsOfAnExistingPersonAreStoredUnderHisIdWithAPartnerLine)
{
    const int id = persoanaSalvata();
    A->Sterge(QStringLiteral("COMPONENTA_PERSOANE"),
              QStringLiteral("DELETE FROM COMPONENTA_PERSOANE WHERE TIP_PERSOANA = 'PARTENER'"));
    // With the partner's household row gone as well, nothing stored names the partner, so the load
    // has to build that line itself.
    A->Sterge(QStringLiteral("PERSOANE_D"), QStringLiteral("DELETE FROM PERSOANE_D WHERE ID_PERSOANA = %1").arg(id));
    A->Sterge(QStringLiteral("PERSOANE_H9"), QStringLiteral("DELETE FROM PERSOANE_H9 WHERE ID_PERSOANA = %1").arg(id));
    // Puts the generator ahead of the person. With id 7 it stands at 57: the missing row must be
    // stored under 7, not 58, and the generator must stay at 57 instead of being set back to 7.
    A->Exec(QStringLiteral("SET GENERATOR G_ID_PERSOANA_H9 TO %1").arg(id + 50));

    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    // A section without a row loads as an empty record with key -1, which tells the save to insert
    // it.
    EXPECT_EQ(m.InfoPersoana->PERSOANE_D->ID_PERSOANA_D, -1);
    TComponentaFamilie &f = m.InfoPersoana->ComponentaFamilie;
    TLinieComponentaFamilie *partener = nullptr;
    for (int i = 0; i < f.Count(); ++i)
        if (f.GetItem(i)->TipPersoana == tip_persoana::Partener)
            partener = f.GetItem(i);
    ASSERT_NE(partener, nullptr);
    // The load made this line and did not read it, so it must be slNou for the save to insert it.
    EXPECT_EQ(partener->Stadiu, slNou);
    EXPECT_EQ(partener->COMPONENTA_PERSOANE->TIP_PERSOANA, QStringLiteral("PARTENER"));
    // The line and the model share one section D record, so what is entered in section D is also
    // what the line sees.
    EXPECT_EQ(partener->Persoana_D, m.InfoPersoana->PERSOANE_D);

    // The returned id must be the person's old one: filling in missing sections must not give him
    // a new key.
    EXPECT_EQ(salveaza(m), id);
    // Covers all the sections, so it proves the two deleted rows are back and the others are still
    // single.
    verificaSectiuni(id);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE TIP_PERSOANA = 'PARTENER' AND "
                                   "ID_PERSOANA = %1").arg(id)),
              1);
    EXPECT_EQ(generator(QStringLiteral("G_ID_PERSOANA_H9")), id + 50) << "no generator goes back";

    TPersoana_InFisaPersonala din_nou;
    // A second load must find the stored partner row and use it, without making another line
    // beside it.
    din_nou.InitializeazaPozitieExistenta(id);   // the stored partner row loads again
    int parteneri = 0;
    for (int i = 0; i < din_nou.InfoPersoana->ComponentaFamilie.Count(); ++i)
        parteneri += din_nou.InfoPersoana->ComponentaFamilie.GetItem(i)->TipPersoana == tip_persoana::Partener;
    EXPECT_EQ(parteneri, 1);
}

TEST_F(CasemodelIncarcare, AMissingSectionDRowAddsNoSecondPartnerLineToAStoredOne)
{
    const int id = persoanaSalvata();
    // Only the section row goes; the partner's household row stays. This is the case where
    // building a partner line for a missing section D would make two.
    A->Sterge(QStringLiteral("PERSOANE_D"), QStringLiteral("DELETE FROM PERSOANE_D WHERE ID_PERSOANA = %1").arg(id));
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TComponentaFamilie &f = m.InfoPersoana->ComponentaFamilie;
    int parteneri = 0;
    for (int i = 0; i < f.Count(); ++i)
        if (f.GetItem(i)->TipPersoana == tip_persoana::Partener) {
            ++parteneri;
            // The line is the stored one, so it stays slVechi, yet it must be tied to the new,
            // still unsaved section D record.
            EXPECT_EQ(f.GetItem(i)->Stadiu, slVechi);
            EXPECT_EQ(f.GetItem(i)->Persoana_D, m.InfoPersoana->PERSOANE_D);
        }
    EXPECT_EQ(parteneri, 1);
    salveaza(m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE TIP_PERSOANA = 'PARTENER' AND "
                                   "ID_PERSOANA = %1").arg(id)),
              1);
}

TEST_F(CasemodelIncarcare, RemovingAndBringingBackThePartnerUpdatesTheStoredLine)
{
    const int id = persoanaSalvata();
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TComponentaFamilie &f = m.InfoPersoana->ComponentaFamilie;
    // Takes out the partner and then the dependants. A dependant is held in two places, the
    // household and the list of dependants, so each of them is told.
    f.PartenerulIeseDinLista();
    f.Toti_ALTUL_IesDinLista();
    m.InfoPersoana->ListaPersoaneInIntretinere.TotiIesDinLista();
    // Brings back the line just removed instead of adding another. Having a row already, it must
    // end as slModificat, so the save updates that row.
    f.PartenerulReintraInLista();
    f.ModificaInfoPartener(QStringLiteral("Pop"), QStringLiteral("Elena"), m.InfoPersoana->PERSOANE_D);
    for (int i = 0; i < f.Count(); ++i)
        if (f.GetItem(i)->TipPersoana == tip_persoana::Partener)
            EXPECT_EQ(f.GetItem(i)->Stadiu, slModificat);
    salveaza(m);
    // Of the four stored lines the dependant's is deleted, which leaves the titular, the child and
    // the partner.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1").arg(id)), 3);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE ID_PERSOANA = %1").arg(id)), 0);
}

} // namespace
} // namespace testmodel
