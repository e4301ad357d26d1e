#include "BazaTest.h"

#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;

// A person's row held by forms of workstation A, one list of A beside B's. What A's own saves
// wrote lets only the copy they continued through, never an older copy of another form.
class ScrieriProprii : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        for (const char *u : {"ana", "bogdan"}) {
            statii.push_back(std::make_unique<Statie>(tmp, QString::fromLatin1(u)));
            statii.back()->DM->TR.SetLockTimeout(1);
            statii.back()->Activeaza();
            liste.push_back(std::make_unique<TListaPERSOANE>(true));
        }
        adauga();
    }

    // A new person, the one the helpers below look at.
    void adauga()
    {
        scrie(0, [&](db::Query &q) {
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = QStringLiteral("Pop");
            p->A_CETATENIE_ROMANA = QStringLiteral("D");
            p->A_CETATENIE_UE = QStringLiteral("N");
            p->GRAD_DIZABILITATE = QStringLiteral("N");
            p->ADRESA_AFARA = QStringLiteral("N");
            id = lista(0).FaInsert(p, q);
        });
    }

    TListaPERSOANE &lista(int i) { return *liste[i]; }

    template <class F>
    void scrie(int i, F &&f)
    {
        statii[i]->Activeaza();
        statii[i]->DM->TR.StartTransaction();
        db::RollbackGuard g(statii[i]->DM->TR);
        f(statii[i]->DM->Q);
        statii[i]->DM->TR.Commit();
    }
    // A form opened now: its own copy of the row, as the list hands it out after its refresh.
    TPERSOANE copiaza(int i)
    {
        statii[i]->Activeaza();
        for (const auto &p : lista(i).Lista())
            if (p->ID_PERSOANA == id)
                return *p;
        ADD_FAILURE() << "no row " << id;
        return TPERSOANE();
    }
    void salveaza(int i, const TPERSOANE &forma)
    {
        scrie(i, [&](db::Query &q) { lista(i).FaUpdate(forma, q); });
    }
    void esteRefuzat(int i, const TPERSOANE &forma)
    {
        EXPECT_THROW(salveaza(i, forma), db::ConflictError);
        EXPECT_FALSE(statii[i]->DM->TR.Active());
    }
    QString stocat(const char *coloana)
    {
        db::Database &d = statii[1]->DM->DB;
        db::Transaction tr(d);
        tr.StartTransaction();
        db::Query q(d, tr);
        q.SetSQL(QStringLiteral("SELECT %1 FROM PERSOANE WHERE ID_PERSOANA = %2").arg(QLatin1String(coloana)).arg(id));
        q.Open();
        const QString r = q.Fields(0).AsString();
        q.Close();
        tr.Rollback();
        return r;
    }
    void stocateSunt(const char *telefon, const char *mobil, const char *mail)
    {
        EXPECT_EQ(stocat("TELEFON"), QLatin1String(telefon));
        EXPECT_EQ(stocat("MOBIL"), QLatin1String(mobil));
        EXPECT_EQ(stocat("MAIL"), QLatin1String(mail));
    }
    void stocateSunt(const char *telefon, const char *fax, const char *mobil, const char *mail)
    {
        EXPECT_EQ(stocat("FAX"), QLatin1String(fax));
        stocateSunt(telefon, mobil, mail);
    }

    testsupport::TempDatabase tmp;
    std::vector<std::unique_ptr<Statie>> statii;
    std::vector<std::unique_ptr<TListaPERSOANE>> liste;
    int id = -1;
};

// Form 1 copies the person; B saves the phone; a window opened later on A copies that and saves the
// mobile; form 1's e-mail is then refused at every press, and the phone and the mobile stay. The
// later window, pressing OK again without copying anew, still goes through on its own save.
TEST_F(ScrieriProprii, AnOlderCopyIsRefusedAfterALaterWindowOfTheSameWorkstationSaved)
{
    TPERSOANE forma1 = copiaza(0);

    TPERSOANE peB = copiaza(1);
    peB.TELEFON = QStringLiteral("0254-111");
    salveaza(1, peB);

    TPERSOANE forma2 = copiaza(0);
    ASSERT_EQ(forma2.TELEFON, QStringLiteral("0254-111"));
    forma2.MOBIL = QStringLiteral("0722-222");
    ASSERT_NO_THROW(salveaza(0, forma2));

    forma1.MAIL = QStringLiteral("pop@example.ro");
    for (int apasare = 0; apasare < 2; ++apasare) {
        SCOPED_TRACE(apasare);
        esteRefuzat(0, forma1);
        stocateSunt("0254-111", "0722-222", "");
    }

    forma2.MAIL = QStringLiteral("ana@example.ro");
    EXPECT_NO_THROW(salveaza(0, forma2));
    stocateSunt("0254-111", "0722-222", "ana@example.ro");
}

// The same copy written twice inside one save goes through (the stored row is that transaction's
// own), and again at a second OK. A save rolled back after its write leads nowhere; once another
// copy's save went through, the first copy is refused, as it is after this workstation's own SQL.
TEST_F(ScrieriProprii, TheSavingTransactionAndTheCopysOwnSavesPassNothingElse)
{
    TPERSOANE forma = copiaza(0);
    forma.TELEFON = QStringLiteral("1");
    scrie(0, [&](db::Query &q) {
        lista(0).FaUpdate(forma, q);
        forma.MOBIL = QStringLiteral("2");
        lista(0).FaUpdate(forma, q);
    });
    stocateSunt("1", "2", "");
    forma.TELEFON = QStringLiteral("11");
    ASSERT_NO_THROW(salveaza(0, forma));
    stocateSunt("11", "2", "");

    TPERSOANE alta = copiaza(0);
    alta.MAIL = QStringLiteral("x");
    statii[0]->Activeaza();
    statii[0]->DM->TR.StartTransaction();
    lista(0).FaUpdate(alta, statii[0]->DM->Q);
    statii[0]->DM->TR.Rollback();
    stocateSunt("11", "2", "");
    alta.MAIL = QStringLiteral("y");
    ASSERT_NO_THROW(salveaza(0, alta));
    stocateSunt("11", "2", "y");

    forma.TELEFON = QStringLiteral("3");
    esteRefuzat(0, forma);
    stocateSunt("11", "2", "y");

    TPERSOANE noua = copiaza(0);
    statii[0]->Exec(QStringLiteral("UPDATE PERSOANE SET FAX = '9', UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(id));
    noua.TELEFON = QStringLiteral("4");
    esteRefuzat(0, noua);
    stocateSunt("11", "2", "y");
}

// Several copies of one row written in one save of A. Each copy is judged by the version it was
// taken at: what another copy wrote earlier in the same save never lets it through, so neither B's
// phone nor the fresher copy's fax is written over; a copy written again goes on from its own writes.
TEST_F(ScrieriProprii, InOneSaveACopyPassesOnlyOverItsOwnWrites)
{
    // Veche: taken when the case starts; Noua: after B's phone, if any; InSalvare: from the list
    // inside the save, after its earlier writes.
    enum Copie { Veche, Noua, InSalvare };
    struct Scriere
    {
        Copie copie;
        QString TPERSOANE::*coloana;
        const char *valoare;
    };
    struct Salvare
    {
        std::vector<Scriere> scrieri;
        bool trece;
    };
    struct Caz
    {
        const char *nume;
        bool telefonPeB;
        std::vector<Salvare> salvari;
        const char *telefon, *fax, *mail;   // stored at the end
    };
    const Caz cazuri[] = {
        {"a fresh copy then an older one: refused whole; the fresh form's OK alone, then again, passes",
         true,
         {{{{Noua, &TPERSOANE::FAX, "1"}, {Veche, &TPERSOANE::MAIL, "pop@example.ro"}}, false},
          {{{Noua, &TPERSOANE::FAX, "1"}}, true},
          {{{Noua, &TPERSOANE::FAX, "2"}}, true}},
         "0254-111", "2", ""},
        {"an older copy after one its save took anew",
         false,
         {{{{Veche, &TPERSOANE::MAIL, "a"}, {InSalvare, &TPERSOANE::FAX, "1"}, {Veche, &TPERSOANE::MAIL, "b"}}, false}},
         "", "", ""},
        {"one copy written twice in a save, then its second OK",
         false,
         {{{{Veche, &TPERSOANE::MAIL, "a"}, {Veche, &TPERSOANE::FAX, "1"}}, true},
          {{{Veche, &TPERSOANE::MAIL, "b"}}, true}},
         "", "1", "b"},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        adauga();
        std::map<Copie, TPERSOANE> forme;
        forme[Veche] = copiaza(0);
        if (c.telefonPeB) {
            TPERSOANE peB = copiaza(1);
            peB.TELEFON = QStringLiteral("0254-111");
            salveaza(1, peB);
        }
        forme[Noua] = copiaza(0);
        for (const Salvare &s : c.salvari) {
            const auto salvarea = [&] {
                scrie(0, [&](db::Query &q) {
                    for (const Scriere &w : s.scrieri) {
                        if (w.copie == InSalvare && !forme.count(InSalvare)) {
                            TListaPERSOANE::PtrRand m;
                            ASSERT_TRUE(lista(0).Get(id, m));
                            forme[InSalvare] = *m;
                        }
                        TPERSOANE &f = forme[w.copie];
                        f.*w.coloana = QLatin1String(w.valoare);
                        lista(0).FaUpdate(f, q);
                    }
                });
            };
            if (s.trece) {
                EXPECT_NO_THROW(salvarea());
                continue;
            }
            try {
                salvarea();
                ADD_FAILURE() << "the older copy was written";
            } catch (const db::ConflictError &e) {
                EXPECT_EQ(e.Message(), db::MesajConflict());
            }
            EXPECT_FALSE(statii[0]->DM->TR.Active());
        }
        stocateSunt(c.telefon, c.fax, "", c.mail);
    }
}
