/*
 * Gives calculation tests a fixture with its own database, six known persons, a loaded cache and a
 * small set of legal values chosen here. SetUp clears the template's legal lines, inserts the
 * persons, loads the cache and then adds the new lines through the cache's own lists, so
 * Legislatie cannot run before the cache exists. Writes made through the lists go through scrie,
 * one transaction per call.
 */
#pragma once

#include "tests/datamodel/BazaTest.h"

#include "benefits/calculation/UProceduriCalcul.h"
#include "datamodel/TCache.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>
#include <memory>

namespace testcalcul {

using namespace UStructuriDate;
using namespace UProceduriCalcul;

inline TDateTime Zi(int an, int luna, int zi) { return TDateTime::EncodeDate(an, luna, zi); }
// Builds the amount from text with integers, so no binary rounding enters. "842,10" gives 842 and
// "1000", hence raw 8421000. The sign is read from the text, so "-0,5" gives -5000 although its
// whole part is zero. Decimals past the fourth are cut, not rounded, and the whole part must be
// bare digits.
inline Currency Lei(const char *text)   // "500,25"
{
    const QString t = QString::fromLatin1(text);
    const int v = t.indexOf(u',');
    const QString intreg = v < 0 ? t : t.left(v);
    QString zec = v < 0 ? QString() : t.mid(v + 1);
    zec = (zec + QStringLiteral("0000")).left(4);
    const int64_t semn = intreg.startsWith(u'-') ? -1 : 1;
    return Currency::FromRaw(semn * (std::abs(intreg.toLongLong()) * 10000 + zec.toLongLong()));
}

// A copy of the template with persons 1 to 6, its cache loaded, and one line in
// force from 2000 to 2100 in every legal table the calculations read.
class BazaCalcul : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // The template's own lines would stand beside the test values, so they are removed first.
        // The heating lines go before the headers they point to.
        for (const char *t : {"CFG_AJUTOR_INCALZIRE_LINII", "CFG_AJUTOR_INCALZIRE", "CFG_SAL_MIN", "FORMULE_ISR",
                              "FORMULE_ISR_SE", "FORMULE_ISR_VALORI_ASF"})
            A->Sterge(QString::fromLatin1(t), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // this table's delete audit takes the deleter from the row itself
        A->Exec(QStringLiteral("UPDATE FORMULE_SALAR_MINIM SET UTILIZATOR = 'DELETE ana', CALCULATOR = 'PC'"));
        A->Sterge(QStringLiteral("FORMULE_SALAR_MINIM"), QStringLiteral("DELETE FROM FORMULE_SALAR_MINIM"));
        TListaPERSOANE persoane(false);
        // FaInsertCuCheie takes the key from the loop, so tests can refer to persons 1 to 6 by
        // fixed numbers.
        scrie([&](db::Query &q) {
            for (int id = 1; id <= 6; ++id) {
                auto p = std::make_shared<TPERSOANE>();
                p->InitializarePozitieNoua();
                p->NUME = QStringLiteral("Pop");
                p->PRENUME = QStringLiteral("P%1").arg(id);
                persoane.FaInsertCuCheie(p, id, q);
            }
        });
        // The cache is loaded after the persons are committed, in a transaction of its own.
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
        // These two are not members of the fixture, so a value set by an earlier test in the same
        // process would otherwise carry over.
        ValoareISR_SE = Currency();
        MultiplicatorISR_SE = Currency();
        Legislatie();
    }
    void TearDown() override { ElibereazaCache(); }

    // The guard's scope covers both f and Commit: if f throws, Commit is skipped and the exception
    // leaves through the guard.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    // Returns the new row's key, carried out of the lambda by reference; Legislatie needs it to
    // link a line to its header.
    template <class Lista, class Row>
    int adauga(Lista &l, std::shared_ptr<Row> r)
    {
        int id = -1;
        scrie([&](db::Query &q) { id = l.FaInsert(r, q); });
        return id;
    }

    void Legislatie()
    {
        TConfigurari &c = *Cache->Configurari;
        auto s = std::make_shared<TCFG_SAL_MIN>();
        s->InitializarePozitieNoua();
        s->AN_CURENT = 2024;
        s->PERS1 = Lei("142");
        s->PERS2 = Lei("255");
        s->PERS3 = Lei("357");
        s->PERS4 = Lei("842,10");
        s->PERS5 = Lei("500,25");
        s->PERS_EXTRA = Lei("40,10");
        s->DATA_START = Zi(2000, 1, 1);
        s->DATA_STOP = Zi(2100, 12, 31);
        adauga(c.ListaCFG_SAL_MIN, s);

        auto m = std::make_shared<TFORMULE_SALAR_MINIM>();
        m->InitializarePozitieNoua();
        m->DATA_START = Zi(2000, 1, 1);
        m->DATA_STOP = Zi(2100, 12, 31);
        // 1344 over 168 hours is exactly 8 an hour, which keeps expected results easy to work out
        // by hand.
        m->VALOARE = Lei("1344");
        m->NR_ORE_LUNAR = Lei("168");
        m->LEGEA = QStringLiteral("HG 1/2000");
        adauga(c.ListaFORMULE_SALAR_MINIM, m);

        auto i = std::make_shared<TFORMULE_ISR>();
        i->InitializarePozitieNoua();
        i->DATA_START = Zi(2000, 1, 1);
        i->DATA_STOP = Zi(2100, 12, 31);
        i->VALOARE = Lei("500");
        adauga(c.ListaFORMULE_ISR, i);

        auto se = std::make_shared<TFORMULE_ISR_SE>();
        se->InitializarePozitieNoua();
        se->DATA_START = Zi(2000, 1, 1);
        se->DATA_STOP = Zi(2100, 12, 31);
        se->VALOARE = Lei("0,1");
        se->LIMITA_VENIT = Lei("1000");
        adauga(c.ListaFORMULE_ISR_SE, se);

        // single parent (P1): 0..200 and 200,01..530; couple (P2): 0..100 and 100,01..300
        auto a = std::make_shared<TFORMULE_ISR_VALORI_ASF>();
        a->InitializarePozitieNoua();
        a->DATA_START = Zi(2000, 1, 1);
        a->DATA_STOP = Zi(2100, 12, 31);
        a->P1_START_INTERVAL_1 = Lei("0");
        a->P1_STOP_INTERVAL_1 = Lei("200");
        a->P1_START_INTERVAL_2 = Lei("300");
        a->P1_STOP_INTERVAL_2 = Lei("530");
        // The sixteen factors, for two family types, two intervals and one to four children, are
        // all different, so a result shows which one was used. 0,8140 becomes raw 8140.
        a->P1_INTERVAL_1_1_COPIL = Lei("0,8140");
        a->P1_INTERVAL_1_2_COPII = Lei("1");
        a->P1_INTERVAL_1_3_COPII = Lei("1,2");
        a->P1_INTERVAL_1_4_COPII = Lei("1,4");
        a->P1_INTERVAL_2_1_COPIL = Lei("0,5");
        a->P1_INTERVAL_2_2_COPIL = Lei("0,6");
        a->P1_INTERVAL_2_3_COPIL = Lei("0,7");
        a->P1_INTERVAL_2_4_COPIL = Lei("0,8");
        a->P2_START_INTERVAL_1 = Lei("0");
        a->P2_STOP_INTERVAL_1 = Lei("100");
        a->P2_START_INTERVAL_2 = Lei("100,01");
        a->P2_STOP_INTERVAL_2 = Lei("300");
        a->P2_INTERVAL_1_1_COPIL = Lei("0,1");
        a->P2_INTERVAL_1_2_COPII = Lei("0,2");
        a->P2_INTERVAL_1_3_COPII = Lei("0,3");
        a->P2_INTERVAL_1_4_COPII = Lei("0,4");
        a->P2_INTERVAL_2_1_COPIL = Lei("0,05");
        a->P2_INTERVAL_2_2_COPIL = Lei("0,06");
        a->P2_INTERVAL_2_3_COPIL = Lei("0,07");
        a->P2_INTERVAL_2_4_COPIL = Lei("0,08");
        adauga(c.ListaFORMULE_ISR_VALORI_ASF, a);

        auto h = std::make_shared<TCFG_AJUTOR_INCALZIRE>();
        h->InitializarePozitieNoua();
        h->DATA_START = Zi(2000, 1, 1);
        h->DATA_STOP = Zi(2100, 12, 31);
        h->LEGEA = QStringLiteral("OUG 70/2011");
        // The header goes in first because its key is generated by the insert and the line below
        // stores it.
        const int scara = adauga(c.ListaCFG_AJUTOR_INCALZIRE, h);
        auto l = std::make_shared<TCFG_AJUTOR_INCALZIRE_LINII>();
        l->InitializarePozitieNoua();
        l->ID_CFG_AJUTOR_INCALZIRE = scara;
        l->VALOARE_START = Lei("0");
        l->VALOARE_STOP = Lei("1000");
        l->AJUTOR_ACORDAT = Lei("54");
        l->AJUTOR_GAZE = Lei("262");
        l->ELECTRIC = Lei("80");
        adauga(c.ListaCFG_AJUTOR_INCALZIRE_LINII, l);
    }

    // Members are destroyed in reverse order, so the station A goes before the database it was
    // opened on; keep tmp first.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

} // namespace testcalcul
