/*
 * Gives work-schedule tests a database with two holders, their household members, a case file and
 * calculation sheet for each holder, and one activity. SetUp commits these rows before it builds
 * the cache, so the cache starts out complete. Afterwards tests add month hours, templates and
 * template positions through the cache's own lists, each in its own transaction by way of scrie.
 * The ids kept in the members tie the steps together: the sheet ids in fise feed oreLuna, and
 * curatenie feeds pozitieMacrou.
 */
#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "tests/datamodel_dosare/Ajutor.h"

#include <QDate>
#include <QDialog>
#include <gtest/gtest.h>

namespace testorar {

using namespace UStructuriDate;

// Builds a time of day with no seconds, so Ora(8, 30) is 08:30 and Ora(9) is 09:00.
inline TDateTime Ora(int h, int m = 0) { return TDateTime::EncodeTime(h, m, 0, 0); }

// Two case holders with computed work hours: Pop Ion (himself and his dependant Rusu Dan work,
// Rusu Eva does not) and Ene Ana (herself); one activity, "Curatenie"; the cache loaded.
class BazaOrar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        IdUtilizatorLogat = -1;
        // Read before any insert because intretinut puts it in every dependant. Any existing
        // county will do, so the lowest id is taken.
        judet = int(A->Int64("SELECT MIN(ID_JUDET) FROM JUDETE"));
        A->Activeaza();
        scrie([&](db::Query &q) {
            TListaPERSOANE persoane(false);
            pop = persoane.FaInsert(persoana("Pop", "Ion"), q);
            ene = persoane.FaInsert(persoana("Ene", "Ana"), q);
            // The dependants need the holder's id, and the household rows below need the
            // dependants' ids, which fixes the order of the inserts.
            const int dan = intretinut(q, pop, "Rusu", "Dan");
            const int eva = intretinut(q, pop, "Rusu", "Eva");
            TListaCOMPONENTA_PERSOANE componente(false);
            // A holder's own row names no dependant and keeps the default -1, while an "ALTUL" row
            // points at one. "D" or "N" says whether that member works.
            popTitular = componente.FaInsert(membru(pop, "TITULAR", "D"), q);
            popDan = componente.FaInsert(membru(pop, "ALTUL", "D", dan), q);
            popEva = componente.FaInsert(membru(pop, "ALTUL", "N", eva), q);
            eneTitular = componente.FaInsert(membru(ene, "TITULAR", "D"), q);
            TListaCuDosare g;
            int nr = 1;
            // Builds the chain case file, request, calculation sheet for each holder, every link
            // taking the id of the one before. nr is 1 for pop and 2 for ene, which keeps the case
            // and request numbers apart.
            for (int persoana : {pop, ene}) {
                const int d = g.ListaDOSARE.FaInsert(testdosare::Dosar(persoana, nr, 1), q);
                const int c = g.ListaCERERI_DOSAR.FaInsert(testdosare::Cerere(d, QString::number(nr), testdosare::Zi(2023, 3, 1)), q);
                auto f = testdosare::Fisa(d, c, testdosare::Zi(2023, 3, 2), Currency::FromLei(100));
                // Set by hand, since no calculation runs here; these are the computed work hours
                // of the holder.
                f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(20);
                // Keyed by holder, so that oreLuna can find the sheet its hours belong to.
                fise[persoana] = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q);
                ++nr;
            }
        });
        // Stays outside scrie because it writes through the workstation's own Exec, and comes
        // before CreeazaCache so that the cache is built with the activity in place.
        curatenie = activitate("Curatenie");
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }

    void TearDown() override
    {
        // The hook is global and a test may have left in it a lambda that refers to its own
        // locals, so it is reset before the next test.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
    }

    static std::shared_ptr<TPERSOANE> persoana(const char *nume, const char *prenume)
    {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QString::fromLatin1(nume);
        p->PRENUME = QString::fromLatin1(prenume);
        return p;
    }

    // Takes the caller's query, so the dependant is inserted in the caller's transaction and is
    // committed or lost together with the holder.
    int intretinut(db::Query &q, int titular, const char *nume, const char *prenume)
    {
        auto p = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        p->InitializarePozitieNoua();
        p->ID_PERSOANA = titular;
        p->NUME = QString::fromLatin1(nume);
        p->PRENUME = QString::fromLatin1(prenume);
        p->ID_JUDET = judet;
        return TListaPERSOANE_IN_INTRETINERE(false).FaInsert(p, q);
    }

    static std::shared_ptr<TCOMPONENTA_PERSOANE> membru(int titular, const char *tip, const char *munceste,
                                                       int intretinut = -1)
    {
        auto m = std::make_shared<TCOMPONENTA_PERSOANE>();
        m->InitializarePozitieNoua();
        m->ID_PERSOANA = titular;
        m->TIP_PERSOANA = QString::fromLatin1(tip);
        m->MUNCESTE = QString::fromLatin1(munceste);
        m->ID_PERSOANA_IN_INTRETINERE = intretinut;
        return m;
    }

    // An activity written as the configuration page writes it, by SQL.
    int activitate(const char *denumire)
    {
        // Picks the next free id itself. COALESCE turns the missing maximum of an empty table into
        // 0, so the first activity gets 1.
        const int id = int(A->Int64("SELECT COALESCE(MAX(ID_ACTIVITATE), 0) + 1 FROM ACTIVITATI_PRESTATE"));
        A->Exec(QStringLiteral("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                               "VALUES (%1, '%2', 'ana', 'PC')")
                    .arg(id)
                    .arg(QLatin1String(denumire)));
        A->Activeaza();
        return id;
    }

    // The month's hours of a holder, as the monthly start-up step writes them.
    void oreLuna(int titular, int luna, int total, int muncite)
    {
        // titular must be pop or ene, the two holders whose sheets SetUp stored in fise.
        scrie([&](db::Query &q) {
            auto r = std::make_shared<TORE_MUNCITE>();
            r->InitializarePozitieNoua();
            r->ID_PERSOANA = titular;
            r->ID_FISA_CALCUL = fise[titular];
            // Takes year and month in one number, the form that LunaCurenta returns. DATA below is
            // a fixed day and does not follow it.
            r->LUNA = luna;
            r->TOTAL_ORE = total;
            r->ORE_MUNCITE = muncite;
            r->DATA = testdosare::Zi(2023, 3, 1);
            // Goes through the cache's list, unlike the local lists in SetUp, so it can run only
            // after the cache has been created.
            Cache->ListaORE_MUNCITE->FaInsert(r, q);
        });
    }

    int macrou(const char *denumire)
    {
        // scrie ignores what the lambda returns, so the new id leaves it through this captured
        // variable.
        int id = -1;
        scrie([&](db::Query &q) {
            auto m = std::make_shared<TMACROU_ORAR>();
            m->InitializarePozitieNoua();
            m->DENUMIRE = QString::fromLatin1(denumire);
            id = Cache->Orar->ListaMACROU_ORAR.FaInsert(m, q);
        });
        return id;
    }

    // Adds one interval for a household member, identified by the member row (popTitular, popDan
    // and so on) and not by the person. Activity and place are the same for every position, so
    // tests vary just the template, member and hours. Nothing here checks for overlaps; that is
    // left to the dialog under test.
    int pozitieMacrou(int id_macrou, int componenta, TDateTime start, TDateTime stop)
    {
        int id = -1;
        scrie([&](db::Query &q) {
            auto p = std::make_shared<TMACROU_ORAR_POZITII>();
            p->InitializarePozitieNoua();
            p->ID_MACROU = id_macrou;
            p->ID_COMPONENTA_PERSOANE = componenta;
            p->ID_ACTIVITATE = curatenie;
            p->ORA_START = start;
            p->ORA_STOP = stop;
            p->LOCATIE = QStringLiteral("Parc");
            id = Cache->Orar->ListaMACROU_ORAR_POZITII.FaInsert(p, q);
        });
        return id;
    }

    // Makes the workstation active before it touches the global transaction and query, then
    // commits only after f has returned. An exception from f skips the commit while the guard is
    // still in scope.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    // Packs year and month into one sortable number: March 2024 gives 2024 * 100 + 3 = 202403. It
    // follows the real clock, so tests should not compare it with a fixed month.
    static int LunaCurenta()
    {
        const QDate azi = QDate::currentDate();
        return azi.year() * 100 + azi.month();
    }

    // Must stay above A: members are destroyed in reverse order, so the workstation closes before
    // the database goes.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    int judet = -1;
    // Person ids (pop, ene) and household row ids (the Titular, Dan and Eva ones) are different
    // keys and must not be swapped. All are -1 until SetUp fills them.
    int pop = -1, ene = -1, popTitular = -1, popDan = -1, popEva = -1, eneTitular = -1, curatenie = -1;
    std::map<int, int> fise;
};

} // namespace testorar
