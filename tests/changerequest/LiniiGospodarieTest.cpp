/*
 * Checks what a save of children and dependants does when the stored household has changed since
 * the lists were loaded. Station A builds a TListeDate, station B deletes, updates or inserts rows
 * in the same household, and refuz then saves from A and hands back the refusal text. Which
 * station is active is shared state, so the helpers that touch B make A active again before they
 * return. After the saves, SQL counts show which rows and values really stand.
 */
#include "BazaCerere.h"

#include "platform/db/Error.h"

#include <functional>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace testcerere;

// A change request's household lists saved while another workstation (`B`) changes the same household.
class LiniiGospodarie : public BazaCerere
{
protected:
    void SetUp() override
    {
        BazaCerere::SetUp();
        // Needs the base setup first, since the holder is stored through the station it prepares.
        t = titular(QStringLiteral("Pop"));
    }
    void TearDown() override
    {
        // B was opened on the base fixture's tmp, so it is released before the base class tears
        // down.
        B.reset();
        BazaCerere::TearDown();
    }

    // Creates the second station on first use, so a test that never asks for it does not open one.
    // A is active again on return, so a caller that needs B active must activate it itself.
    testdate::Statie &b()
    {
        if (!B)
            B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bob"));
        A->Activeaza();
        return *B;
    }
    void alt(const QString &sql)
    {
        b().Exec(sql);
        A->Activeaza();
    }

    // The save's refusal, empty when it went through.
    QString refuz(TListeDate &l)
    {
        try {
            // The bool from Salveaza is dropped, so an empty result means that no EroareAplicatie
            // came out, not that something was written. The tests confirm the stored rows with
            // SQL. Exceptions of other types pass through to the test.
            scrie([&](db::Query &q) { l.Salveaza(q, t); });
        } catch (const EroareAplicatie &e) {
            A->Activeaza();
            return e.Message();
        }
        return {};
    }

    static TCopilCM *copilNou(TListeDate &l, const QString &prenume, const QString &cnp)
    {
        auto c = std::make_unique<TCopilCM>();
        // Children added to the same list all get -1, so the key cannot tell two of them apart and
        // the duplicate case below rests on the CNP.
        c->ID_COPIL = -1;
        c->ID_PERSOANA = -1;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = prenume;
        c->CNP = cnp;
        c->GRAD_DIZABILITATE = QStringLiteral("N");
        c->MERGE_LA_GRADINITA = QStringLiteral("X");
        // as the child dialog makes a new line: no choice made yet
        c->TIP_ACT_IDENTITATE = c->TIP_SCOALA = c->REALIZEAZA_VENITURI_DIN_MUNCA = c->BENEFICIAZA_DE_ALTA_ASISTENTA =
            c->GRAD_RUDENIE = c->ID_LOCALITATE_SCOALA = c->FRECVENTEAZA_SCOALA = c->REPETENT = -1;
        c->SetStadiuLinieNou();
        // The list owns the line; the pointer returned is borrowed and is valid no longer than the
        // list.
        return l.ListaCopii.Adauga(std::move(c));
    }

    TPersoanaInIntretinereCM *intretinutNou(TListeDate &l, const QString &nume, const QString &cnp)
    {
        auto d = std::make_unique<TPersoanaInIntretinereCM>();
        d->ID_PERSOANA_IN_INTRETINERE = -1;
        d->ID_PERSOANA = -1;
        d->NUME = nume;
        d->CNP = cnp;
        d->GRAD_DIZABILITATE = QStringLiteral("N");
        d->ID_JUDET = judet();
        d->SetStareNou();
        return l.ListaPersoaneInIntretinere.Adauga(std::move(d));
    }

    // Adds up both tables, so a person stored as a child and also as a dependant counts 2.
    // RDB$DATABASE is Firebird's one-row system table, used here to select a computed value.
    int64_t cuCnp(const char *cnp)
    {
        return A->Int64(QStringLiteral("SELECT (SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1 AND "
                                       "CNP = '%2') + (SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE "
                                       "ID_PERSOANA = %1 AND CNP = '%2') FROM RDB$DATABASE")
                            .arg(t)
                            .arg(QLatin1String(cnp)));
    }

    static constexpr const char *dejaDan =
        "Copilul Pop Dan (CNP 5100101010022) este deja in gospodaria titularului. Nu s-a salvat nimic.";
    int t = -1;
    std::unique_ptr<testdate::Statie> B;
};

TEST_F(LiniiGospodarie, ALineRemovedElsewhereIsNeverInsertedAgain)
{
    const int ana = copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
    const int ion = intretinut(t, QStringLiteral("Ionescu"), QStringLiteral("Ion"));
    cache();
    struct Caz
    {
        const char *tabela, *cheie;
        int id;
        // Each edit returns void because ASSERT_TRUE needs that. A failed assertion leaves the
        // lambda but not the test, which then goes on to the save.
        std::function<void(TListeDate &)> editeaza;
        const char *cine;
    };
    const Caz cazuri[] = {
        {"COPIII_SOLICITANTULUI", "ID_COPIL", ana,
         [ana](TListeDate &l) {
             TCopilCM *c = nullptr;
             ASSERT_TRUE(l.ListaCopii.GetCopil(ana, c));
             c->CLASA = QStringLiteral("a II-a");
         },
         "Copilul Pop Ana"},
        {"PERSOANE_IN_INTRETINERE", "ID_PERSOANA_IN_INTRETINERE", ion,
         [ion](TListeDate &l) {
             TPersoanaInIntretinereCM *p = nullptr;
             ASSERT_TRUE(l.ListaPersoaneInIntretinere.GetPersoanaInIntretinere(ion, p));
             p->TELEFON = QStringLiteral("0722");
             // Dependants are marked as modified by an explicit call, while the child case above
             // changes a field and nothing more.
             p->SetStareModificat();
         },
         "Persoana in intretinere Ionescu Ion"},
    };
    for (const Caz &k : cazuri) {
        SCOPED_TRACE(k.tabela);
        TListeDate l(t);
        // The lists are loaded and edited before the other station deletes the row, so the save
        // still holds a line whose row is gone.
        k.editeaza(l);
        const QString tabela = QLatin1String(k.tabela);
        b().Sterge(tabela,
                   QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(tabela, QLatin1String(k.cheie)).arg(k.id));
        A->Activeaza();
        // refused at every press, naming the person; nothing comes back under a new key
        for (int apasare = 0; apasare < 2; ++apasare) {
            // Both presses use the same l, so the first refusal must not leave the line in a state
            // that lets the second one through.
            const QString m = refuz(l);
            EXPECT_TRUE(m.startsWith(QLatin1String(k.cine) + " nu mai figureaza in gospodaria titularului"))
                << m.toStdString();
        }
        // Counted by holder and not by the deleted key, so a line inserted again under a new key
        // would show up.
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PERSOANA = %2").arg(tabela).arg(t)), 0);
    }
}

TEST_F(LiniiGospodarie, OnlyTheClerksColumnsAreWrittenAndAColumnChangedOnBothSidesIsRefused)
{
    const int ana = copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
    const int ion = intretinut(t, QStringLiteral("Ionescu"), QStringLiteral("Ion"));
    // Runs before cache(), so the request loads '199897' and 'Nr. 1' as its starting values.
    alt(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET NR_ACT_IDENTITATE = '199897', SCOALA = 'Nr. 1' WHERE "
                       "ID_COPIL = %1")
            .arg(ana));
    cache();

    TListeDate l(t);
    TCopilCM *c = nullptr;
    ASSERT_TRUE(l.ListaCopii.GetCopil(ana, c));
    TPersoanaInIntretinereCM *p = nullptr;
    ASSERT_TRUE(l.ListaPersoaneInIntretinere.GetPersoanaInIntretinere(ion, p));
    // the other workstation corrects the card numbers; this request changes the school and the phone
    alt(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET NR_ACT_IDENTITATE = '999888' WHERE ID_COPIL = %1").arg(ana));
    alt(QStringLiteral("UPDATE PERSOANE_IN_INTRETINERE SET NR_BULETIN = '777' WHERE ID_PERSOANA_IN_INTRETINERE = %1")
            .arg(ion));
    // These are not the columns the other station touched. Writing whole lines from l would put
    // '199897' back over '999888', which the counts below would catch.
    c->SCOALA = QStringLiteral("Nr. 2");
    p->TELEFON = QStringLiteral("0722");
    p->SetStareModificat();
    EXPECT_EQ(refuz(l), QString());
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = %1 AND "
                                      "NR_ACT_IDENTITATE = '999888' AND SCOALA = 'Nr. 2'")
                           .arg(ana)),
              1);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE "
                                      "ID_PERSOANA_IN_INTRETINERE = %1 AND NR_BULETIN = '777' AND TELEFON = '0722'")
                           .arg(ion)),
              1);

    // both sides change the same column: refused at every press, the other's value kept
    TListeDate l2(t);
    // From here c points into l2 and no longer into l.
    ASSERT_TRUE(l2.ListaCopii.GetCopil(ana, c));
    alt(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET SCOALA = 'Nr. 3' WHERE ID_COPIL = %1").arg(ana));
    // SCOALA stood at 'Nr. 2' after the first save, the other station has stored 'Nr. 3', and this
    // request asks for 'Nr. 4'. The stored value no longer matches the one loaded, so the save
    // must stop.
    c->SCOALA = QStringLiteral("Nr. 4");
    // Nobody else changed CLASA, yet it has to be refused together with SCOALA: the count below
    // expects it to be still empty, so a line is not saved in part.
    c->CLASA = QStringLiteral("a V-a");
    for (int apasare = 0; apasare < 2; ++apasare)
        EXPECT_EQ(refuz(l2), db::MesajConflict());
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = %1 AND "
                                      "SCOALA = 'Nr. 3' AND COALESCE(CLASA, '') = ''")
                           .arg(ana)),
              1);
}

TEST_F(LiniiGospodarie, APersonJoinsTheHouseholdOnceByCnp)
{
    copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"), QStringLiteral("6000101010011"));
    cache();

    // two requests opened on the holder both add the same child
    TListeDate prima(t), aDoua(t);
    copilNou(prima, QStringLiteral("Dan"), QStringLiteral("5100101010022"));
    // The CNP ends in a blank here, while dejaDan quotes it without one. The comparison must
    // ignore the blank, or the same child would be stored twice.
    copilNou(aDoua, QStringLiteral("Dan"), QStringLiteral("5100101010022 "));
    EXPECT_EQ(refuz(prima), QString());
    // aDoua was loaded before prima was saved and does not contain Dan, so the refusal must come
    // from the household as stored at the time of the save.
    EXPECT_EQ(refuz(aDoua), dejaDan);
    EXPECT_EQ(cuCnp("5100101010022"), 1);

    // one request adding the same person twice, or as a dependant while a child: refused, nothing written
    struct Caz
    {
        const char *cum;
        std::function<void(TListeDate &)> adauga;
        const char *refuz;
    };
    const Caz cazuri[] = {
        {"twice in one request",
         [](TListeDate &l) {
             copilNou(l, QStringLiteral("Eva"), QStringLiteral("6100101010033"));
             copilNou(l, QStringLiteral("Eva"), QStringLiteral("6100101010033"));
         },
         "Copilul Pop Eva (CNP 6100101010033) este deja in gospodaria titularului. Nu s-a salvat nimic."},
        {"a stored child added as a dependant",
         [this](TListeDate &l) { intretinutNou(l, QStringLiteral("Pop"), QStringLiteral("6000101010011")); },
         "Persoana in intretinere Pop (CNP 6000101010011) este deja in gospodaria titularului. Nu s-a salvat "
         "nimic."},
    };
    for (const Caz &k : cazuri) {
        SCOPED_TRACE(k.cum);
        // Fresh lists for each case, so the lines refused in the first are not carried into the
        // second.
        TListeDate l(t);
        k.adauga(l);
        EXPECT_EQ(refuz(l), QLatin1String(k.refuz));
        // One Eva alone would be no duplicate. Expecting 0 and not 1 means the first insert must
        // not survive the refusal of the second.
        EXPECT_EQ(cuCnp("6100101010033"), 0);
        EXPECT_EQ(cuCnp("6000101010011"), 1);
    }

    // a child moved to the dependants leaves the children first: not a duplicate
    TListeDate mutat(t);
    // Looks the child up by CNP because the key returned by copil was not kept.
    for (TCopilCM *c : mutat.ListaCopii.Ordine())
        if (c->CNP == u"6000101010011")
            c->SetStadiuLinieSters();
    intretinutNou(mutat, QStringLiteral("Pop"), QStringLiteral("6000101010011"));
    EXPECT_EQ(refuz(mutat), QString());
    // The sum in cuCnp cannot tell the two tables apart. This count places her among the
    // dependants, and the total of 1 after it shows that she left the children.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE ID_PERSOANA = %1 AND "
                                      "CNP = '6000101010011'")
                           .arg(t)),
              1);
    EXPECT_EQ(cuCnp("6000101010011"), 1);
}

TEST_F(LiniiGospodarie, TwoSavesAtOnceSeeEachOthersChild)
{
    cache();
    TListeDate l(t);
    copilNou(l, QStringLiteral("Dan"), QStringLiteral("5100101010022"));

    // the other workstation's save holds the household with the same child added, not yet committed
    testdate::Statie &s = b();
    // b() returns with A active, so B is activated by hand for the insert made in its own
    // transaction.
    s.Activeaza();
    db::RollbackGuard garda(s.DM->TR);
    s.DM->TR.StartTransaction();
    {
        db::Query q(s.DM->DB, s.DM->TR);
        // WITH LOCK holds the holder's row until the transaction ends; closing the query does not
        // release it. A cannot see the uncommitted child, so this lock is what its save must run
        // into.
        q.SetSQL(QStringLiteral("select id_persoana from persoane where id_persoana = %1 with lock").arg(t));
        q.Open();
        q.Close();
        auto r = std::make_shared<TCOPIII_SOLICITANTULUI>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = t;
        r->NUME = QStringLiteral("Pop");
        r->PRENUME = QStringLiteral("Dan");
        r->CNP = QStringLiteral("5100101010022");
        r->GRAD_DIZABILITATE = QStringLiteral("N");
        r->MERGE_LA_GRADINITA = QStringLiteral("X");
        TListaCOPIII_SOLICITANTULUI lista(false);
        // Inserted through B's own query and left uncommitted until the Commit further down.
        lista.FaInsert(r, s.DM->Q);
    }
    A->Activeaza();
    const int asteptare = A->DM->TR.LockTimeout();
    // The wait has to be short: B commits later on this same thread, so a save that waited without
    // limit would never return. The old timeout is put back before the next save.
    A->DM->TR.SetLockTimeout(1);
    // Calls scrie directly, because refuz would reduce the exception to its text and the type is
    // what matters here.
    EXPECT_THROW(scrie([&](db::Query &q) { l.Salveaza(q, t); }), db::ConflictError) << "saved past the other's save";
    A->DM->TR.SetLockTimeout(asteptare);
    s.DM->TR.Commit();
    A->Activeaza();
    // The one row is B's; the save that ran into the lock must have left nothing behind.
    EXPECT_EQ(cuCnp("5100101010022"), 1);

    // pressed again once the other save committed: it sees that child
    EXPECT_EQ(refuz(l), dejaDan);
    EXPECT_EQ(cuCnp("5100101010022"), 1);
}
