#include "tools/velor-gen/DateRomanesti.h"
#include "tools/velor-gen/GeneratorOras.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/GrupFunctiiValidari.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "decisions/TexteDispozitie.h"
#include "decisions/UFRM_ExportTotal.h"
#include "platform/db/Transaction.h"
#include "tests/datamodel/BazaTest.h"
#include "tests/support/TempDatabase.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>

using namespace velorgen;

namespace {

constexpr double Factor = 0.01;

int64_t numar(db::Database &d, const QString &sql)
{
    return testsupport::Scalar(d, sql);
}

// Every column of every row of the given queries, in key order, as one digest.
QByteArray amprenta(db::Database &d)
{
    static const QStringList interogari{
        QStringLiteral("select id_persoana, nume, prenume, cnp, id_strada, nr, bl, ap, stare_civila from persoane order by 1"),
        QStringLiteral("select id_copil, id_persoana, prenume, cnp, data_nasterii from copiii_solicitantului order by 1"),
        QStringLiteral("select id_dosar, id_persoana, nr_dosar, data_dosar, tip_dosar, stadiu, suma_in_plata from dosare order by 1"),
        QStringLiteral("select id_fisa_calcul, id_dosar, id_cerere, data_intocmirii, cuantum_ajutor from lista_fise_calcul_dosar order by 1"),
        QStringLiteral("select id_fisa_calcul, stare, nr_inregistrare, data_intocmirii, cuantum_ajutor from dispozitia_primarului order by 1, 2"),
        QStringLiteral("select id_copil, an, luna, z1, z2, z15 from prezente_gradinita order by 1, 2, 3")};
    QCryptographicHash h(QCryptographicHash::Sha256);
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    for (const QString &sql : interogari) {
        q.SetSQL(sql);
        for (q.Open(); !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                h.addData((q.Fields(i).AsString() + u'|').toUtf8());
        q.Close();
    }
    tr.Commit();
    return h.result();
}

// A Romanian account as banks check it: the layout, then the remainder by 97 of the account with its
// first four characters moved to the end and every letter written as its number (A = 10), taken nine
// digits at a time.
bool IbanValid(const QString &iban)
{
    static const QRegularExpression forma(QStringLiteral("^RO[0-9]{2}[A-Z]{4}[0-9A-Z]{16}$"));
    if (!forma.match(iban).hasMatch())
        return false;
    QString cifre;
    for (const QChar c : iban.mid(4) + iban.left(4))
        cifre += c.isDigit() ? QString(c) : QString::number(c.unicode() - u'A' + 10);
    qint64 rest = 0;
    for (int i = 0; i < cifre.size(); i += 7) {
        const QString bucata = cifre.mid(i, 7);
        for (int n = 0; n < bucata.size(); ++n)
            rest *= 10;
        rest = (rest + bucata.toLongLong()) % 97;
    }
    return rest == 1;
}

QByteArray genereaza(uint64_t seed, double factor)
{
    testsupport::TempDatabase t;
    t.CopyTemplate();
    GenereazaOras(t.Db(), {seed, factor, {}});
    return amprenta(t.Db());
}

class GeneratorOrasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = new testsupport::TempDatabase;
        s_db->CopyTemplate();
        s_numar = GenereazaOras(s_db->Db(), {7, Factor, {}});
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    db::Database &Db() { return s_db->Db(); }

    static testsupport::TempDatabase *s_db;
    static QMap<QString, int64_t> s_numar;
};

testsupport::TempDatabase *GeneratorOrasTest::s_db = nullptr;
QMap<QString, int64_t> GeneratorOrasTest::s_numar;

TEST_F(GeneratorOrasTest, CountsFollowTheSizeFactor)
{
    const Dimensiuni d = Dimensiuni::Pentru(Factor);
    EXPECT_EQ(d.persoane, 200);
    const std::pair<const char *, int> asteptat[] = {
        {"PERSOANE", d.persoane},       {"COPIII_SOLICITANTULUI", d.copii}, {"PERSOANE_IN_INTRETINERE", d.intretinere},
        {"DOSARE", d.dosare},           {"CERERI_DOSAR", d.cereri},         {"LISTA_FISE_CALCUL_DOSAR", d.fise},
        {"ORE_MUNCITE", d.oreMuncite},  {"ISTORIC_ORE_MUNCITE", d.istoricOre},
        {"COMPONENTA_PERSOANE", d.persoane + d.copii + d.intretinere}};
    for (const auto &[tabela, n] : asteptat) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), n);
        EXPECT_EQ(s_numar.value(QLatin1String(tabela)), n);
    }
    // the reported decisions are the rows in the table, those the sheets' trigger made included
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from dispozitia_primarului")), s_numar.value("DISPOZITIA_PRIMARULUI"));
    EXPECT_GT(numar(Db(), QStringLiteral("select count(*) from dispozitia_primarului where stare = 'ACORDARE'")), 0);
    // a sheet's decision refers to a sheet of the same case file
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from dispozitia_primarului d join lista_fise_calcul_dosar f "
                                         "on f.id_fisa_calcul = d.id_fisa_calcul where f.id_dosar <> d.id_dosar")),
              0);
}

TEST_F(GeneratorOrasTest, EveryCnpIsValidAndUnique)
{
    const QStringList tabele{QStringLiteral("PERSOANE"), QStringLiteral("COPIII_SOLICITANTULUI"),
                             QStringLiteral("PERSOANE_IN_INTRETINERE")};
    QSet<QString> vazute;
    int total = 0;
    db::Transaction tr(Db());
    tr.StartTransaction();
    db::Query q(Db(), tr);
    for (const QString &t : tabele) {
        q.SetSQL(QStringLiteral("select cnp from %1").arg(t));
        for (q.Open(); !q.Eof(); q.Next(), ++total) {
            const QString cnp = q.Fields(0).AsString();
            EXPECT_TRUE(GrupFunctiiValidari::ValidareCNP(cnp)) << t.toStdString() << " " << cnp.toStdString();
            vazute.insert(cnp);
        }
        q.Close();
    }
    tr.Commit();
    EXPECT_EQ(vazute.size(), total);
}

TEST_F(GeneratorOrasTest, EverySectionRowIsKeyedByItsPerson)
{
    const int64_t persoane = numar(Db(), QStringLiteral("select count(*) from persoane"));
    for (const QString &s : SectiuniPersoana()) {
        SCOPED_TRACE(s.toStdString());
        const QString t = QStringLiteral("PERSOANE_") + s, cheie = QStringLiteral("ID_PERSOANA_") + s;
        EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from %1").arg(t)), persoane);
        EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from %1 where %2 <> id_persoana").arg(t, cheie)), 0);
        EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from persoane p where not exists "
                                             "(select 1 from %1 x where x.id_persoana = p.id_persoana)").arg(t)),
                  0);
    }
}

// The amount of a VMG, emergency or funeral sheet is computed for its first line's family, which is the
// family the sheet counts: a recalculation of the generated town gives amounts of its own size.
TEST_F(GeneratorOrasTest, SheetsComputeForTheFamilyTheyCount)
{
    ASSERT_GT(numar(Db(), QStringLiteral("select count(*) from lista_fise_calcul_dosar")), 0);
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from lista_fise_calcul_dosar where nr_1 is distinct from "
                                         "cast(nr_membrii as integer) or nr_1 not between 1 and 6")),
              0);
}

// The history a town's decisions runs leave, which the next run, the closing and the annexes read:
// each query counts the rows that break one rule.
TEST_F(GeneratorOrasTest, DecisionHistoriesAreThoseTheSaveWrites)
{
    const QString emisa = QStringLiteral("stare <> 'ASTEPTARE' and char_length(trim(stare)) > 1");
    const QString y = QStringLiteral("y.stare <> 'ASTEPTARE' and char_length(trim(y.stare)) > 1");
    const QString z = QStringLiteral("z.stare <> 'ASTEPTARE' and char_length(trim(z.stare)) > 1");
    const struct
    {
        const char *regula;
        QString sql;
    } reguli[] = {
        {"applied from the drawing-up day, in force from the first day of the next month",
         QStringLiteral("select count(*) from dispozitia_primarului where %1 and (data_start_aplicare <> data_intocmirii "
                        "or data_start_acordare <> dateadd(1 month to dateadd(1 - extract(day from data_intocmirii) day "
                        "to data_intocmirii)))").arg(emisa)},
        {"at most one decision a case file takes effect in a month",
         QStringLiteral("select count(*) from (select id_dosar, data_start_acordare from dispozitia_primarului where %1 "
                        "group by 1, 2 having count(*) > 1)").arg(emisa)},
        {"no decision after the last closed month",
         QStringLiteral("select count(*) from dispozitia_primarului where %1 and data_intocmirii > date '%2-12-31'")
             .arg(emisa).arg(AnSfarsit)},
        {"a case file's decisions follow each other by key as by date",
         QStringLiteral("select count(*) from dispozitia_primarului z join dispozitia_primarului y on y.id_dosar = z.id_dosar "
                        "and y.id_dispozitie > z.id_dispozitie where %1 and %2 and y.data_intocmirii <= z.data_intocmirii")
             .arg(z, y)},
        {"nothing is decided on a case file after its cessation or refusal",
         QStringLiteral("select count(*) from dispozitia_primarului z join dispozitia_primarului y on y.id_dosar = z.id_dosar "
                        "and y.data_intocmirii > z.data_intocmirii where z.stare in ('INCETARE', 'NEACORDARE', 'RESPINGERE') "
                        "and %1").arg(y)},
        {"a decision is taken on a sheet of its case file made by its day, at the sheet's amount",
         QStringLiteral("select count(*) from dispozitia_primarului z join lista_fise_calcul_dosar f on f.id_fisa_calcul = "
                        "z.id_fisa_calcul where %1 and (f.id_dosar <> z.id_dosar or f.data_intocmirii > z.data_intocmirii "
                        "or f.cuantum_ajutor <> z.cuantum_ajutor)").arg(z)},
        {"the case file's stage and amount in payment are those of its last decision",
         QStringLiteral("select count(*) from dosare d join dispozitia_primarului z on z.id_dosar = d.id_dosar where %1 "
                        "and not exists (select 1 from dispozitia_primarului y where y.id_dosar = z.id_dosar and %2 and "
                        "y.data_intocmirii > z.data_intocmirii) and (d.suma_in_plata <> z.cuantum_ajutor or d.stadiu <> "
                        "decode(z.stare, 'SUSPENDARE', 'S', 'INCETARE', 'I', 'NEACORDARE', 'N', 'RESPINGERE', 'N', 'P'))")
             .arg(z, y)},
        {"a case file never decided is new",
         QStringLiteral("select count(*) from dosare d where d.stadiu <> 'A' and not exists (select 1 from "
                        "dispozitia_primarului z where z.id_dosar = d.id_dosar and %1)").arg(z)},
    };
    for (const auto &r : reguli)
        EXPECT_EQ(numar(Db(), r.sql), 0) << r.regula;
    for (const char *stare : {"ACORDARE", "MODIFICARE", "SUSPENDARE", "REPUNERE", "INCETARE"})
        EXPECT_GT(numar(Db(), QStringLiteral("select count(*) from dispozitia_primarului where stare = '%1'")
                                  .arg(QLatin1String(stare))),
                  0)
            << stare;
}

// What the recalculation reads to keep a right: the allowance's ISR, the energy supplement's ticks,
// the kindergarten attendance of the month worked in, an inquiry of the last six months.
TEST_F(GeneratorOrasTest, RightsInPaymentHoldWhatTheRecalculationReads)
{
    const QDate azi = QDate::currentDate();
    const QString suma = QStringLiteral("iif(c.supl_energie_electica_30 = 'D', 30, 0) + iif(c.supl_combustibili_solizi_20 "
                                        "= 'D', 20, 0) + iif(c.supl_energie_termica_centr_20 = 'D', 20, 0) + "
                                        "iif(c.supl_energie_termica_10 = 'D', 10, 0)");
    const struct
    {
        const char *regula;
        QString sql;
    } reguli[] = {
        {"an allowance or kindergarten sheet carries the ISR in force on its day",
         QStringLiteral("select count(*) from lista_fise_calcul_dosar f join dosare d on d.id_dosar = f.id_dosar where "
                        "d.tip_dosar in (4, 5, 7) and (f.isr <= 0 or f.isr is distinct from (select first 1 i.valoare from "
                        "formule_isr i where f.data_intocmirii between i.data_start and i.data_stop order by "
                        "i.id_formula_isr desc))")},
        {"an energy application ticks at least one supplement",
         QStringLiteral("select count(*) from cereri_dosar c join dosare d on d.id_dosar = c.id_dosar where d.tip_dosar = "
                        "100 and %1 = 0").arg(suma)},
        {"an energy sheet asks what its application ticks",
         QStringLiteral("select count(*) from lista_fise_calcul_dosar f join dosare d on d.id_dosar = f.id_dosar join "
                        "cereri_dosar c on c.id_cerere = f.id_cerere where d.tip_dosar = 100 and f.cuantum_ajutor > 0 and "
                        "f.cuantum_ajutor <> %1").arg(suma)},
        {"the filed copy of an energy application ticks what the application ticks",
         QStringLiteral("select count(*) from bk_cerere b join cereri_dosar c on c.id_cerere = b.id_cerere join dosare d "
                        "on d.id_dosar = c.id_dosar where d.tip_dosar = 100 and (b.supl_energie_electica_30 <> "
                        "c.supl_energie_electica_30 or b.supl_combustibili_solizi_20 <> c.supl_combustibili_solizi_20 or "
                        "b.supl_energie_termica_centr_20 <> c.supl_energie_termica_centr_20 or b.supl_energie_termica_10 "
                        "<> c.supl_energie_termica_10)")},
        {"a kindergarten supplement's holder has a child at kindergarten",
         QStringLiteral("select count(*) from dosare d where d.tip_dosar = 7 and not exists (select 1 from "
                        "copiii_solicitantului c where c.id_persoana = d.id_persoana and c.merge_la_gradinita = 'D')")},
        {"a child at kindergarten has the attendance of the month the town is worked in",
         QStringLiteral("select count(*) from copiii_solicitantului c where c.merge_la_gradinita = 'D' and not exists "
                        "(select 1 from prezente_gradinita p where p.id_copil = c.id_copil and p.an = %1 and p.luna = %2)")
             .arg(azi.year()).arg(azi.month())},
        {"a right in payment but the kindergarten supplement has an inquiry of the last six months",
         QStringLiteral("select count(*) from dosare d where d.stadiu = 'P' and d.tip_dosar <> 7 and not exists (select 1 "
                        "from anchete_sociale_dosar a where a.id_dosar = d.id_dosar and a.data_ancheta >= date '%1-07-01')")
             .arg(AnSfarsit)},
    };
    for (const auto &r : reguli)
        EXPECT_EQ(numar(Db(), r.sql), 0) << r.regula;
    for (const int tip : {4, 7, 100})
        EXPECT_GT(numar(Db(), QStringLiteral("select count(*) from dosare where stadiu = 'P' and tip_dosar = %1").arg(tip)), 0)
            << tip;
}

// Each query counts the rows that break one rule of a household as the clerks record it.
TEST_F(GeneratorOrasTest, FamiliesAreRecordedAsTheClerksKeepThem)
{
    const struct
    {
        const char *regula;
        const char *sql;
    } reguli[] = {
        {"a couple names its partner",
         "select count(*) from persoane_d where d_titularul_este_singur in ('2', '4') and "
         "(trim(coalesce(d1_nume, '')) = '' or trim(coalesce(d1_prenume, '')) = '')"},
        {"a partner named is a couple's",
         "select count(*) from persoane_d where d_titularul_este_singur not in ('2', '4') and "
         "trim(coalesce(d1_nume, '')) <> ''"},
        {"the family code counts the dependants",
         "select count(*) from persoane_d p where p.d_titularul_este_singur in ('3', '4') is distinct from "
         "exists (select 1 from persoane_in_intretinere i where i.id_persoana = p.id_persoana)"},
        {"at most one open heating right per family",
         "select count(*) from (select id_persoana from dosare where tip_dosar = 6 and stadiu in ('A', 'P', 'S') "
         "group by id_persoana having count(*) > 1)"},
    };
    for (const auto &r : reguli)
        EXPECT_EQ(numar(Db(), QLatin1String(r.sql)), 0) << r.regula;
    EXPECT_GT(numar(Db(), QStringLiteral("select count(*) from persoane_d where d_titularul_este_singur in ('2', '4')")), 0);
}

// Annex 6 and the payments table print the account of every holder paid by bank transfer.
TEST_F(GeneratorOrasTest, BankPaidHoldersHaveAValidAccount)
{
    int laBanca = 0;
    QStringList gresite;
    db::Transaction tr(Db());
    tr.StartTransaction();
    db::Query q(Db(), tr);
    q.SetSQL(QStringLiteral("select mod_plata, coalesce(numar_cont, ''), coalesce(banca, ''), coalesce(titular_cont, ''), "
                            "nume || ' ' || prenume from persoane"));
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString cont = q.Fields(1).AsString();
        const bool laBancaAcum = q.Fields(0).AsInteger() == 2;
        laBanca += laBancaAcum;
        // the account, the bank and the account's holder with a bank transfer, none of them without
        if (laBancaAcum ? !IbanValid(cont) || q.Fields(2).AsString().isEmpty() || q.Fields(3).AsString() != q.Fields(4).AsString()
                        : !cont.isEmpty() || !q.Fields(2).AsString().isEmpty())
            gresite << QStringLiteral("%1 [%2] %3").arg(q.Fields(4).AsString(), cont, q.Fields(2).AsString());
    }
    q.Close();
    tr.Commit();
    EXPECT_GT(laBanca, 0);
    EXPECT_EQ(gresite.size(), 0) << "first: " << gresite.value(0).toStdString();
}

// What the payments of a town's whole history show, month after month from its first to the one after
// its last closed month, as the payments table takes them.
struct PlatiIstorie
{
    int luniCuPlati = 0;
    int platiDuble = 0;   // a holder paid a second right of a kind in a month
    QString primaDubla;
    std::map<int, int> luniPlatitUnic;   // the months each one-off aid's case file was paid, by case file
    std::map<int, int> platiPeTip;   // case files paid, summed over the months, by kind
    int gradinitaPeste = 0;   // a holder paid more kindergarten files in a month than he has children at kindergarten
    QString primaGradinita;
    int gradinitaMaxPeTitular = 0;
};

// Each holder's children at kindergarten, by their birth days.
std::map<int, std::vector<QDate>> CopiiLaGradinita(db::Database &d)
{
    std::map<int, std::vector<QDate>> r;
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(QStringLiteral("select id_persoana, data_nasterii from copiii_solicitantului where merge_la_gradinita = 'D'"));
    for (q.Open(); !q.Eof(); q.Next())
        r[q.Fields(0).AsInteger()].push_back(q.Fields(1).AsDate().ToDate());
    q.Close();
    tr.Commit();
    return r;
}

// The family allowances (4 and 5) are one right to the payer; the kindergarten supplement is per child.
int FelPlata(int tip) { return tip == 5 ? 4 : tip; }

PlatiIstorie Plati(testsupport::TempDatabase &db)
{
    PlatiIstorie r;
    const std::map<int, std::vector<QDate>> copii = CopiiLaGradinita(db.Db());
    testdate::Statie statie(db);
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    for (QDate luna(AnInceput, 1, 1); luna <= QDate(AnSfarsit + 1, 1, 1); luna = luna.addMonths(1)) {
        std::set<std::pair<int, int>> titulari;
        std::map<int, int> gradinita;   // kindergarten files paid, by holder
        const auto platite = UStructuriDate::DosarePlatitePeLuna(TDateTime::FromDate(luna));
        r.luniCuPlati += !platite.empty();
        for (const UStructuriDate::TDosarPlatit &p : platite) {
            ++r.platiPeTip[p.TIP_DOSAR];
            if (p.TIP_DOSAR == UStructuriDate::tdSuplimentEducational)
                ++gradinita[p.ID_PERSOANA];
            if (p.TIP_DOSAR == 2 || p.TIP_DOSAR == 3)
                ++r.luniPlatitUnic[p.ID_DOSAR];
            if (p.TIP_DOSAR != UStructuriDate::tdSuplimentEducational &&
                !titulari.insert({FelPlata(p.TIP_DOSAR), p.ID_PERSOANA}).second && r.platiDuble++ == 0)
                r.primaDubla = QStringLiteral("holder %1, kind %2, in %3")
                                   .arg(p.ID_PERSOANA)
                                   .arg(p.TIP_DOSAR)
                                   .arg(luna.toString(Qt::ISODate));
        }
        // the children born by the month
        for (const auto &[titular, dosare] : gradinita) {
            const auto it = copii.find(titular);
            const auto nascuti = it == copii.end() ? 0 : std::count_if(it->second.begin(), it->second.end(),
                                                                       [&](const QDate &n) { return n < luna; });
            r.gradinitaMaxPeTitular = std::max(r.gradinitaMaxPeTitular, dosare);
            if (dosare > nascuti && r.gradinitaPeste++ == 0)
                r.primaGradinita = QStringLiteral("holder %1, %2 files for %3 children, in %4")
                                       .arg(titular)
                                       .arg(dosare)
                                       .arg(nascuti)
                                       .arg(luna.toString(Qt::ISODate));
        }
    }
    ElibereazaCache();
    return r;
}

// The program starts on the month after the last closed one, and works in that month's year.
void VerificaAnulDeLucru(testsupport::TempDatabase &db)
{
    const int64_t ultima = numar(db.Db(), QStringLiteral("select max(luna) from luni_inchise"));
    ASSERT_EQ(ultima, AnSfarsit * 100 + 12);
    EXPECT_EQ(numar(db.Db(), QStringLiteral("select an_curent from configurare")), AnSfarsit + 1);
}

void VerificaPlati(testsupport::TempDatabase &db)
{
    // a right open at the end of the history, in payment, suspended or new, is one of a kind per holder
    EXPECT_EQ(numar(db.Db(), QStringLiteral("select count(*) from (select id_persoana from dosare where tip_dosar <> 7 "
                                            "and stadiu in ('A', 'P', 'S') group by id_persoana, iif(tip_dosar = 5, 4, "
                                            "tip_dosar) having count(*) > 1)")),
              0);
    // nor more open kindergarten files than the holder has children at kindergarten: the next run grants
    // the new ones and pays the suspended ones it reinstates
    EXPECT_EQ(numar(db.Db(), QStringLiteral("select count(*) from (select d.id_persoana from dosare d where d.tip_dosar = 7 "
                                            "and d.stadiu in ('A', 'P', 'S') group by d.id_persoana having count(*) > "
                                            "(select count(*) from copiii_solicitantului c where c.id_persoana = "
                                            "d.id_persoana and c.merge_la_gradinita = 'D'))")),
              0);
    // the one-off aids ended in the closed months: the months after pay none of them again
    EXPECT_EQ(numar(db.Db(), QStringLiteral("select count(*) from dosare where tip_dosar in (2, 3) and stadiu in ('A', 'P', 'S')")),
              0);
    const PlatiIstorie p = Plati(db);
    EXPECT_EQ(p.platiDuble, 0) << "first: " << p.primaDubla.toStdString();
    EXPECT_EQ(p.gradinitaPeste, 0) << "first: " << p.primaGradinita.toStdString();
    EXPECT_GT(p.luniCuPlati, 100);
    for (const int tip : {1, 2, 3, 4, 6, 7, 100})
        EXPECT_GT(p.platiPeTip.count(tip), 0u) << "no month paid kind " << tip;
    int odata = 0;
    for (const auto &[dosar, luni] : p.luniPlatitUnic) {
        EXPECT_EQ(luni, 1) << "one-off aid, case file " << dosar;
        odata += luni == 1;
    }
    EXPECT_GT(odata, 0);
    std::cout << "[ payments ] months with payments: " << p.luniCuPlati << ", one-off aids paid once: " << odata
              << ", most kindergarten files of a holder in a month: " << p.gradinitaMaxPeTitular
              << ", paid case-file months by kind:";
    for (const auto &[tip, n] : p.platiPeTip)
        std::cout << ' ' << tip << ':' << n;
    std::cout << std::endl;
}

// A family is paid one right of a kind in any month, as a town pays it (the kindergarten supplement is the
// children's, one case file per child born by then): a second case file, paid, suspended (and later
// reinstated) or new (and later granted), pays the household twice; and the emergency and funeral aids are
// paid once, not every month after their grant. The town starts in the year of its next open month.
TEST_F(GeneratorOrasTest, EachFamilyIsPaidOneRightOfAKindAndOneOffAidsOnce)
{
    VerificaAnulDeLucru(*s_db);
    VerificaPlati(*s_db);
}

// The same on a town five times larger and of another seed, where a holder drawn twice for a kind is common.
TEST(GeneratorOrasMare, ALargerTownPaysEachFamilyOneRightOfAKind)
{
    testsupport::TempDatabase t;
    t.CopyTemplate();
    GenereazaOras(t.Db(), {3, 0.05, {}});
    VerificaAnulDeLucru(t);
    VerificaPlati(t);
}

// The calculation looks the heating aid up in the scale of its sheet's own day: a right kept in payment
// on a sheet whose scale pays that heating nothing would end in the first month.
TEST_F(GeneratorOrasTest, HeatingRightsInPaymentHaveAScaleThatPaysTheirHeating)
{
    const QString ultimaFisa = QStringLiteral(
        "join lista_fise_calcul_dosar s on s.id_fisa_calcul = (select max(x.id_fisa_calcul) from lista_fise_calcul_dosar x "
        "where x.id_dosar = d.id_dosar) join persoane_f f on f.id_persoana = d.id_persoana "
        "where d.tip_dosar = 6 and d.stadiu in ('P', 'S')");
    const QString scalaNuPlateste = QStringLiteral(
        "not exists (select 1 from cfg_ajutor_incalzire c join cfg_ajutor_incalzire_linii l on l.id_cfg_ajutor_incalzire = "
        "c.id_cfg_ajutor_incalzire where s.data_intocmirii between c.data_start and c.data_stop and "
        "decode(f.f_reg_termic, 1, l.ajutor_gaze, 2, l.ajutor_gaze, 3, l.ajutor_acordat, 8, l.electric, 0) > 0)");
    const struct
    {
        const char *regula;
        QString sql;
    } reguli[] = {
        {"a right in payment or suspended, on its latest sheet",
         QStringLiteral("select count(*) from dosare d %1 and %2").arg(ultimaFisa, scalaNuPlateste)},
        {"a decision that paid, on its sheet",
         QStringLiteral("select count(*) from dispozitia_primarului z join dosare d on d.id_dosar = z.id_dosar join "
                        "lista_fise_calcul_dosar s on s.id_fisa_calcul = z.id_fisa_calcul join persoane_f f on "
                        "f.id_persoana = d.id_persoana where d.tip_dosar = 6 and z.stare in ('ACORDARE', 'MODIFICARE', "
                        "'REPUNERE') and %1").arg(scalaNuPlateste)},
    };
    for (const auto &r : reguli)
        EXPECT_EQ(numar(Db(), r.sql), 0) << r.regula;
    // the homes heated by gas or district heat keep theirs: the scales pay them from the day they begin to
    EXPECT_GT(numar(Db(), QStringLiteral("select count(*) from dosare d %1 and f.f_reg_termic in (1, 2)").arg(ultimaFisa)), 0);
}

TEST_F(GeneratorOrasTest, LeavesTheAuditAsFoundAndCountersCurrent)
{
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from configurare where uac is null")), 1);
    // the trail holds the generated lines only: the triggers wrote none
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from urmarire")), Dimensiuni::Pentru(Factor).urmarire);
    // every row carries its counter, which the cache reads from the table itself, and no writer is left open
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from persoane where fc_hash is null")), 0);
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from hash_in_lucru")), 0);
}

// The town hall is the town's: its papers name the commune and its county, where a town without them
// printed "primarul comunei ," and asked for the county, and its payments table carries the county's code.
TEST_F(GeneratorOrasTest, TheTownHallNamesTheTownAndItsCounty)
{
    const QString oras = QString::fromUtf8("Râuşor"), judet = QString::fromUtf8("Mureş");
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from configurare c join judete j on j.id_judet = c.id_judet "
                                         "where j.cod_judet = 'MS' and c.rang = 4 and c.cod_fiscal = '4305857' and "
                                         "c.strada > '' and c.numar > '' and c.cod_postal > ''")),
              1);
    // the dependants' county is the town's, as their CNPs say
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from persoane_in_intretinere where id_judet <> 26")), 0);

    testdate::Statie statie(*s_db);
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    using namespace UHelper_DispozitiaPrimarului_N;
    const TDateGeneraleDispozitii g = DateGeneraleDispozitii(TDateTime::EncodeDate(AnSfarsit + 1, 1, 31));
    EXPECT_EQ(g.DenumireUnitate, oras);
    EXPECT_EQ(g.Judet, judet);
    EXPECT_EQ(g.RangGenitiv, QStringLiteral("comunei"));
    EXPECT_EQ(g.Tribunal, judet);
    TDosar d;
    d.TipDosar_INT = 1;
    d.NumeSiPrenume = QStringLiteral("Pop Ion");
    d.CNP = QStringLiteral("1800101260011");
    d.MotivSuspendare_Incetare = QStringLiteral("lipsa ancheta sociala");
    const QString mandat = QStringLiteral("primarul comunei ") + oras + QStringLiteral(", judetul ") + judet;
    EXPECT_TRUE(Text1(fdSuspendare, d, g).contains(mandat)) << Text1(fdSuspendare, d, g).toStdString();
    EXPECT_TRUE(text2(fdSuspendare, d, g, false).contains(mandat + QLatin1Char('.')))
        << text2(fdSuspendare, d, g, false).toStdString();

    const TListaCompletaExport tabel(QDate(AnSfarsit, 12, 1));
    int linii = 0;
    for (const UFRM_ExportTotal::TListaLinii *grup : {&tabel.VMG, &tabel.AlocatieMonoparentala, &tabel.Incalzire})
        for (const UFRM_ExportTotal::TLinie &l : *grup) {
            ++linii;
            EXPECT_EQ(l.CODJUD, QStringLiteral("MS")) << l.CNP.toStdString();
            EXPECT_EQ(l.CODFISC, QStringLiteral("4305857")) << l.CNP.toStdString();
        }
    ElibereazaCache();
    EXPECT_GT(linii, 0);
}

// A town hall a clerk already configured keeps its name and its county.
TEST(GeneratorOrasUnitate, KeepsWhatTheClerkConfigured)
{
    testsupport::TempDatabase t;
    t.CopyTemplate();
    testsupport::ExecCommitted(t.Db(), QStringLiteral("update configurare set denumire_unitate = 'Brad', id_judet = 20, "
                                                      "rang = 3, cod_fiscal = '4374580'"));
    GenereazaOras(t.Db(), {5, 0.002, {}});
    EXPECT_EQ(numar(t.Db(), QStringLiteral("select count(*) from configurare where denumire_unitate = 'Brad' and "
                                           "id_judet = 20 and rang = 3 and cod_fiscal = '4374580' and "
                                           "tribunalul_arondat = 'Hunedoara'")),
              1);
}

TEST_F(GeneratorOrasTest, RefusesADatabaseThatAlreadyHoldsPersons)
{
    EXPECT_THROW(GenereazaOras(Db(), {7, Factor, {}}), std::exception);
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from persoane")), Dimensiuni::Pentru(Factor).persoane);
    EXPECT_EQ(numar(Db(), QStringLiteral("select count(*) from configurare where uac is null")), 1);
}

TEST(GeneratorOrasDeterminism, TheSameSeedGivesTheSameTownAndAnotherSeedAnother)
{
    const QByteArray a = genereaza(11, 0.004), b = genereaza(11, 0.004), c = genereaza(12, 0.004);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(CompuneIban, GivesTheCheckDigitsOfTheAccount)
{
    // the registry's example of a Romanian account, then one of every bank the town uses
    EXPECT_EQ(CompuneIBAN(QStringLiteral("AAAA"), QStringLiteral("1B31007593840000")),
              QStringLiteral("RO49AAAA1B31007593840000"));
    for (const Banca &b : Banci())
        for (const char *cont : {"0000000000000000", "9999999999999999", "ZZ00000000000001", "1234567890ABCDEF"}) {
            const QString iban = CompuneIBAN(QLatin1String(b.cod), QLatin1String(cont));
            EXPECT_TRUE(IbanValid(iban)) << iban.toStdString();
        }
    EXPECT_FALSE(IbanValid(QStringLiteral("RO48AAAA1B31007593840000")));
    EXPECT_FALSE(IbanValid(QStringLiteral("RO49AAAA1B3100759384000")));
}

TEST(CompuneCnp, CarriesSexCenturyDateAndAValidControlDigit)
{
    struct Caz
    {
        Sex sex;
        QDate nastere;
        const char *inceput;
    };
    const Caz cazuri[] = {{Sex::Barbat, QDate(1985, 3, 7), "1850307"},
                          {Sex::Femeie, QDate(1999, 12, 31), "2991231"},
                          {Sex::Barbat, QDate(2003, 1, 2), "5030102"},
                          {Sex::Femeie, QDate(2010, 10, 10), "6101010"}};
    for (const Caz &c : cazuri) {
        for (int serie : {1, 500, 999}) {
            const QString cnp = CompuneCNP(c.sex, c.nastere, 26, serie);
            EXPECT_TRUE(cnp.startsWith(QLatin1String(c.inceput))) << cnp.toStdString();
            EXPECT_TRUE(GrupFunctiiValidari::ValidareCNP(cnp)) << cnp.toStdString();
        }
    }
    // every serial of a day, so that the sums whose remainder is 10 are among them
    for (int serie = 1; serie <= 999; ++serie) {
        const QString cnp = CompuneCNP(Sex::Barbat, QDate(1970, 1, 1), 26, serie);
        ASSERT_TRUE(GrupFunctiiValidari::ValidareCNP(cnp)) << cnp.toStdString();
    }
}

} // namespace
