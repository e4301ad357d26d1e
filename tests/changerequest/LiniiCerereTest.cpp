/*
 * Checks the lists a TListeDate holds for one person: certificates, children and dependants. Each
 * test stores its rows through the fixture, calls cache(), and then builds the TListeDate, so the
 * edits start from the stored state. Field values and line states decide what the counters report,
 * and Salveaza, run inside scrie, turns the same pending changes into rows. Results are read back
 * by SQL, from the cache, or straight from the objects where nothing is saved.
 */
#include "BazaCerere.h"

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace testcerere;

class LiniiCerere : public BazaCerere
{
};

TEST_F(LiniiCerere, NewKeysAndCertificateOrder)
{
    const int t = titular(QStringLiteral("Pop"));
    const TDateTime zi = TDateTime::EncodeDate(2023, 5, 4);
    // Returns the key of the stored certificate, so the expected order further down can be written
    // in keys instead of positions.
    auto adeverinta = [&](const char *serie, const char *numar, TDateTime data) {
        auto r = std::make_shared<TADEVERINTE_FINANTE>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = t;
        r->SERIE = QString::fromLatin1(serie);
        r->NUMAR = QString::fromLatin1(numar);
        r->DATA_EMITERII = data;
        return adauga<TListaADEVERINTE_FINANTE>(r);
    };
    // The rows go in as B1, A2, A1 and an older A0, so neither the insertion order nor its reverse
    // matches the order the list must give.
    const int b2 = adeverinta("B", "1", zi);
    const int a2 = adeverinta("A", "2", zi);
    const int a1 = adeverinta("A", "1", zi);
    const int vechi = adeverinta("A", "0", TDateTime::EncodeDate(2020, 1, 1));
    cache();

    TListeDate l(t);
    auto &fin = l.Adeverinte.ListaAdeverinteFinante;
    ASSERT_EQ(fin.Count(), 4);
    // Newest date first, then series, then number. The 2020 certificate has the lowest series and
    // number and still comes last, so the date outranks both.
    const int asteptat[] = {a1, a2, b2, vechi};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fin[i]->ID_ADEVERINTA_FINANTE, asteptat[i]) << i;

    // New lines take temporary negative keys counting down from -1, which keeps several unsaved
    // lines apart.
    for (int k : {-1, -2, -3}) {
        auto n = fin.PregatestePozitieNoua();
        EXPECT_EQ(n->ID_ADEVERINTA_FINANTE, k);
        EXPECT_EQ(n->StareLinie, slCNou);
        EXPECT_EQ(n->ID_COMPONENTA_PERSOANE, -1);
    }
    // The countdown belongs to each list: this one starts at -1 although the finance list has
    // already reached -3.
    EXPECT_EQ(l.Adeverinte.ListaAdeverinteForteleDeMunca.PregatestePozitieNoua()->ID_ADEVERINTA_FM, -1);
}

TEST_F(LiniiCerere, SaveWritesOnlyWhatChanged)
{
    const int t = titular(QStringLiteral("Pop"));
    const int ana = copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
    const int bogdan = copil(t, QStringLiteral("Pop"), QStringLiteral("Bogdan"));
    const int ion = intretinut(t, QStringLiteral("Ionescu"), QStringLiteral("Ion"));
    // Must follow the setup inserts, so that the scriseIn checks see what the save writes and not
    // the setup.
    marcheazaScriitorii();
    cache();

    TListeDate l(t);
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi(), 0);
    EXPECT_EQ(l.ListaPersoaneInIntretinere.Count_NrPersoane_Modificate_adaugate(), 0);
    ASSERT_EQ(l.ListaCopii.Count(), 2);
    EXPECT_EQ(l.ListaCopii[0]->ID_COPIL, ana);

    // edited and set back: neither counted nor written
    TCopilCM *c = nullptr;
    ASSERT_TRUE(l.ListaCopii.GetCopil(bogdan, c));
    // No state setter is called for this edit. The count goes to 1 and back to 0 from the field
    // alone, so it has to come from comparing values with the loaded ones.
    c->SCOALA = QStringLiteral("Nr. 1");
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi(), 1);
    c->SCOALA.clear();
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi(), 0);

    // a child made and dropped here, a dependant made and then modified
    auto nou = std::make_unique<TCopilCM>();
    nou->ID_COPIL = -1;
    nou->NUME = QStringLiteral("Fantoma");
    nou->SetStadiuLinieNou();
    // Adauga takes ownership and returns a pointer to the line inside the list. New followed by
    // deleted must cancel out: there is no row to delete and none to insert.
    l.ListaCopii.Adauga(std::move(nou))->SetStadiuLinieSters();
    auto dep = std::make_unique<TPersoanaInIntretinereCM>();
    dep->ID_PERSOANA_IN_INTRETINERE = -1;
    dep->ID_PERSOANA = -1;
    dep->NUME = QStringLiteral("Vasilescu");
    dep->GRAD_DIZABILITATE = QStringLiteral("N");
    dep->ID_JUDET = judet();
    dep->SetStareNou();
    // Marking an unsaved line as modified must not turn its insert into an update, because no row
    // has the key -1.
    l.ListaPersoaneInIntretinere.Adauga(std::move(dep))->SetStareModificat();
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi(), 0);
    EXPECT_EQ(l.ListaPersoaneInIntretinere.Count_NrPersoane_Modificate_adaugate(), 1);

    ASSERT_TRUE(l.ListaCopii.GetCopil(ana, c));
    c->SetStadiuLinieSters();
    // Ana's deletion is the one pending change: Bogdan was set back and Fantoma never reached the
    // database.
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi(), 1);

    bool salvat = false;
    scrie([&](db::Query &q) { salvat = l.Salveaza(q, t); });
    EXPECT_TRUE(salvat);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = %1").arg(ana)), 0);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE NUME = 'Fantoma'")), 0);
    // Ana's row is gone by now, so Bogdan's is the stored child row this zero speaks for.
    EXPECT_EQ(scriseIn(QStringLiteral("COPIII_SOLICITANTULUI")), 0) << "the child set back is not written";
    // The line was added with ID_PERSOANA -1, so finding it under the holder shows that the save
    // fills in the owner's key.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE NUME = 'Vasilescu' "
                                      "AND ID_PERSOANA = %1")
                           .arg(t)),
              1);
    // Narrowed to Ion's key because the same save did insert Vasilescu into this table.
    EXPECT_EQ(scriseIn(QStringLiteral("PERSOANE_IN_INTRETINERE"),
                       QStringLiteral("ID_PERSOANA_IN_INTRETINERE = %1").arg(ion)),
              0);
}

TEST_F(LiniiCerere, NothingToSaveAndHolderAlone)
{
    const int t = titular(QStringLiteral("Pop"));
    const int ion = intretinut(t, QStringLiteral("Ionescu"), QStringLiteral("Ion"));
    const int gol = titular(QStringLiteral("Gol"));
    cache();

    TListeDate l0(gol);
    // Starts as true so that the false below has to come from Salveaza.
    bool salvat = true;
    scrie([&](db::Query &q) { salvat = l0.Salveaza(q, gol); });
    EXPECT_FALSE(salvat);

    TListeDate l(t);
    auto dep = std::make_unique<TPersoanaInIntretinereCM>();
    dep->ID_PERSOANA_IN_INTRETINERE = -1;
    dep->NUME = QStringLiteral("Nou");
    dep->ID_JUDET = judet();
    dep->SetStareNou();
    l.ListaPersoaneInIntretinere.Adauga(std::move(dep));
    // Covers both kinds of dependant: the stored Ion must be deleted and the unsaved Nou must not
    // be inserted, hence a count of 0 below.
    l.Toti_ALTUL_IesDinLista();
    scrie([&](db::Query &q) { salvat = l.Salveaza(q, t); });
    EXPECT_TRUE(salvat);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE ID_PERSOANA = %1").arg(t)), 0);
    std::shared_ptr<TPERSOANE_IN_INTRETINERE> r;
    EXPECT_FALSE(Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->Get(ion, r));
}

TEST_F(LiniiCerere, FamilySizeByComposition)
{
    const int t = titular(QStringLiteral("Pop"));
    cache();
    struct Caz
    {
        const char *compozitie;
        int copii, intretinuti, sterse, asteptat;
    };
    // Codes 2 and 4 start from two people, codes 1, 3 and empty from one; children and dependants
    // that are not deleted are added. So "4" with 2 children and 1 dependant gives 2 + 2 + 1 = 5,
    // and "1" with 2 children and 1 deleted gives 1 + 2 = 3.
    const Caz cazuri[] = {
        {"4", 2, 1, 0, 5}, {"2", 0, 0, 0, 2}, {"", 3, 0, 0, 4}, {"1", 2, 0, 1, 3}, {"3", 0, 2, 0, 3},
    };
    for (const Caz &k : cazuri) {
        SCOPED_TRACE(k.compozitie);
        TObiect o;
        o.ListeDate = std::make_unique<TListeDate>(t);
        // The deleted children are the last ones added: with 2 kept and 1 deleted, the line at i =
        // 2 is marked.
        for (int i = 0; i < k.copii + k.sterse; ++i) {
            auto c = std::make_unique<TCopilCM>();
            c->SetStadiuLinieNou();
            TCopilCM *p = o.ListeDate->ListaCopii.Adauga(std::move(c));
            if (i >= k.copii)
                p->SetStadiuLinieSters();
        }
        for (int i = 0; i < k.intretinuti; ++i) {
            auto d = std::make_unique<TPersoanaInIntretinereCM>();
            d->SetStareNou();
            o.ListeDate->ListaPersoaneInIntretinere.Adauga(std::move(d));
        }
        o.d_titularul_este_singur = QString::fromLatin1(k.compozitie);
        o.CalculeazaNrTotalPersoaneInFamilie();
        EXPECT_EQ(o.nr_total_persoane_in_familie, k.asteptat);
    }
    TObiect o;
    o.d_titularul_este_singur = QStringLiteral("7");
    // An unknown code must throw instead of falling back to a family of one.
    EXPECT_THROW(o.CalculeazaNrTotalPersoaneInFamilie(), EroareDate);
}

TEST_F(LiniiCerere, MovedChildCountsOnce)
{
    const int t = titular(QStringLiteral("Pop"));
    const int ana = copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"), QStringLiteral("6000101010011"));
    cache();
    TListeDate l(t);
    TCopilCM *c = nullptr;
    ASSERT_TRUE(l.ListaCopii.GetCopil(ana, c));
    c->SetStadiuLinieSters();
    auto d = std::make_unique<TPersoanaInIntretinereCM>();
    // The shared CNP is what ties the new dependant to the deleted child.
    d->CNP = c->CNP;
    d->SetStareNou();
    l.ListaPersoaneInIntretinere.Adauga(std::move(d));
    // Counted apart, the deletion and the addition would make 2. The sum is checked, so it does
    // not matter which list leaves the person out.
    EXPECT_EQ(l.ListaCopii.Count_Copii_Modificati_noi() +
                  l.ListaPersoaneInIntretinere.Count_NrPersoane_Modificate_adaugate(),
              1);
}
