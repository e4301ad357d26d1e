// The monthly cycle as a clerk runs it, headless, on a small generated town that holds case files
// of type 200: recalculation, decisions, the closing of a month with every annex and the payments
// table, then the next month with no household change.
#include "bench/BazaBench.h"
#include "benefits/calculation/TListaDosareLoco.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/TInchidereLuna.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "reports/UAnexa6.h"
#include "reports/URapoarteRegistre.h"
#include "tests/datamodel/BazaTest.h"
#include "tools/velor-gen/GeneratorOras.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ciclulunar {
namespace {

using namespace UInchidereLuna;

// What CitesteDbf hands back: the records reduced to text and whole bani, so that they compare
// with == against the lines platite() reads from the decisions, with no floating point in between.
struct LiniiDbf
{
    QStringList Cnp;
    QStringList CnpSiBani;   // "CNP|amount in bani", sorted
    qint64 SumaBani = 0;     // in bani
};

// "1.234,56" as printed, in bani.
qint64 Bani(const QString &text)
{
    // The dots only group thousands and go first; the comma then splits lei from bani. "1.234,56"
    // becomes "1234" and "56", so 1234 * 100 + 56 = 123456. A single decimal is padded on the
    // right: "12,5" gives "50" and 1250, not 1205. Without a comma the bani are 0, and an empty
    // text gives 0, since split still returns one empty part.
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    const QStringList parti = t.split(QLatin1Char(','));
    return parti[0].toLongLong() * 100 + (parti.size() > 1 ? parti[1].leftJustified(2, QLatin1Char('0')).left(2).toLongLong() : 0);
}

// The payments table as a third-party dBASE reader sees it.
LiniiDbf CitesteDbf(const QString &cale)
{
    // Strict decoding makes Python stop on a byte that cp1250 does not define, so a badly encoded
    // table fails here instead of comparing with damaged text. The amount is printed as text
    // because a JSON number would reach C++ as a double.
    const char *script = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict')
print(json.dumps([[r['CNP'], str(r['SUMA'])] for r in t]))
)";
    QProcess p;
    p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c", script, cale});
    p.waitForFinished(30000);
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    // A missing interpreter or a script error leaves no JSON array on the output, and what Python
    // wrote to stderr becomes the failure message. It is EXPECT because ASSERT needs a function
    // returning void; the loop below then runs over an empty array and the result is empty.
    EXPECT_TRUE(d.isArray()) << p.readAllStandardError().toStdString();
    LiniiDbf l;
    for (const auto &r : d.array()) {
        const QJsonArray a = r.toArray();
        l.Cnp << a[0].toString().trimmed();
        // Python writes a decimal point, not the comma Bani() splits on, and a float loses its
        // trailing zero: 1234.50 arrives as "1234.5", is padded to "50" and gives 123450.
        const QStringList parti = a[1].toString().split(QLatin1Char('.'));
        const qint64 lei = parti[0].toLongLong();
        const qint64 bani = parti.size() > 1 ? parti[1].leftJustified(2, QLatin1Char('0')).left(2).toLongLong() : 0;
        l.SumaBani += lei * 100 + bani;
        l.CnpSiBani << QStringLiteral("%1|%2").arg(a[0].toString().trimmed()).arg(lei * 100 + bani);
    }
    // The same QString order as in platite(), anexa6() and registru(), so the order of the records
    // in the table plays no part in the comparisons.
    l.CnpSiBani.sort();
    return l;
}

constexpr int M = 3;   // the month closed first

// One town, one station and one output folder per test. inchide() runs a closing as station "ana";
// platite() then computes from the decisions alone who should be paid, and registru(), anexa6()
// and CitesteDbf(tabela()) give what the program lists. The tests compare these as sorted
// "CNP|bani" lines, so a change of format in one helper has to be made in the others.
class CicluLunar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database file has to exist, with its schema and town, before the station opens its
        // own connection to it. The station's constructor also points the global queries at
        // itself.
        testdate::PregatesteBazaReala(tmp);
        velorgen::GenereazaOras(tmp.Db(), {11, 0.01, {}});
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // what a generated town lacks and the annexes refuse without
        masurare::Semnaturi({"Anexa 3", "Anexa 4", "Anexa 5", "Anexa 6", "Anexa 7", "Anexa 14", "Anexa Nr. 1a",
                             "Anexa Nr. 1b", "Anexa Nr. 1c", "Anexa Nr. 1d", "Dispozitia primarului"},
                            3);
        // Fills in configuration values the closing needs in range. The fiscal code set here is
        // the one tabela() builds the file name from, so the two literals must change together.
        masurare::Executa({masurare::LocuinteStabilite, masurare::IncalzireStabilita,
                           "update configurare set rang = 4 where rang is null or rang not between 0 and 5",
                           "update configurare set cod_fiscal = '4305857' where cod_fiscal is null or "
                           "char_length(cod_fiscal) > 10"});
        // Set before DeschideLuna, which builds its dates and its LUNA limit from it.
        an = velorgen::AnSfarsit + 1;
        DeschideLuna(M);
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
        // Switches every annex on, through the pointer to member kept in the Anexe() table. This
        // changes only the cached configuration, not the database row, so it has to come after
        // CreeazaCache.
        for (int i = 0; i < NrAnexe; ++i)
            Cache->Configurari->CFG_DOCUMENTE_INCHIDERE.*Anexe()[size_t(i)].Comutator = QStringLiteral("D");
        // From here on messages are recorded and answered by mesaje instead of being shown, which
        // lets a closing run with nobody at the screen.
        InstaleazaServiciuMesaje(&mesaje);
    }

    // A town worked in the year after its generated history (so that no sheet is dated after the
    // month closed), that closed every month before M and keeps its inquiries up to date: the
    // generator spreads them over ten years, and a right in payment without one in the last six
    // months is suspended, as the decisions rules require.
    void DeschideLuna(int luna)
    {
        // The 15 is literal text in the format, so the inquiry falls in the middle of the month
        // before: luna 3 gives the 15th of February, luna 12 the 15th of November of the same
        // year.
        const QString inainte = QDate(an, luna, 1).addMonths(-1).toString(QStringLiteral("yyyy-MM-15"));
        // LUNA is stored as year * 100 + month, so the >= limit reopens this month and the later
        // ones and keeps the earlier ones closed. The delete first writes a TMP_FOR_DELETE row
        // that names its author, as Statie::Sterge does. The last statement adds one approved
        // inquiry for each case file at stage P or S, with request 0 where the file has no
        // request.
        for (const QString &sql :
             {QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = %1, UTILIZATOR = 'ana', CALCULATOR = 'PC'").arg(an),
              QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, "
                             "PENTRU_TABELA) VALUES ('ana', 'PC', 'LUNI_INCHISE'); DELETE FROM LUNI_INCHISE WHERE "
                             "LUNA >= %1; END")
                  .arg(an * 100 + luna),
             QStringLiteral("INSERT INTO ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA, ID_PERSOANA, ID_DOSAR, "
                            "DATA_ANCHETA, NR_DOCUMENT, ID_CERERE, INFO_I, INFO_J, INFO_K, INFO_L, SE_APROBA, UTILIZATOR, "
                            "CALCULATOR) "
                            "SELECT GEN_ID(G_ID_ANCHETA_SOCIALA, 1), d.ID_PERSOANA, d.ID_DOSAR, DATE '%1', '1', "
                            "COALESCE((SELECT MAX(c.ID_CERERE) FROM CERERI_DOSAR c WHERE c.ID_DOSAR = d.ID_DOSAR), 0), "
                            "'', '', '', '', 'D', 'ana', 'PC' FROM DOSARE d WHERE d.STADIU IN ('P', 'S')")
                 .arg(inainte)})
            A->Exec(sql);
    }

    // The recorder is a member of the fixture, so it is uninstalled before it is destroyed;
    // otherwise the global service would keep pointing at it. The cache is released while the
    // station still exists, because members are destroyed only after TearDown.
    void TearDown() override
    {
        InstaleazaServiciuMesaje(nullptr);
        ElibereazaCache();
    }

    // Runs a whole closing and accepts the effects it announces. The log and the messages are
    // emptied first, so that a test's checks see this run alone. The output goes to "luna3" for
    // month 3 unless a subfolder is given; tabela() looks only in that default place.
    TRezultatInchidere inchide(int luna, const QString &subfolder = QString())
    {
        jurnal.clear();
        mesaje.Goleste();
        TRulareInchidere r;
        r.Luna = luna;
        r.AnInchis = an;
        r.Folder = folder.filePath(subfolder.isEmpty() ? QStringLiteral("luna%1").arg(luna) : subfolder);
        r.Jurnal = [this](const QString &l) { jurnal << l; };
        r.GenereazaAnexa = [](int anexa, const QString &cale) {
            return TInchidereLuna::GenereazaAnexaStandard(anexa, nullptr, cale);
        };
        r.AcceptaEfecte = [](const QString &) { return true; };
        // The closing works through the global queries, so they must point at this station before
        // Ruleaza.
        A->Activeaza();
        const TRezultatInchidere rezultat = r.Ruleaza();
        nrTip200 = r.NrDosareTip200;
        return rezultat;
    }
    // Failure text for the assertions: the log of the last closing, then the messages it raised.
    QString explica() const
    {
        return (jurnal + QStringList{QStringLiteral("--- mesaje:")} + mesaje.Texte()).join(QLatin1Char('\n'));
    }

    // Who is paid for the month that starts on `prima`, read from the decisions by SQL: each case file's
    // decision in force that day (the latest to take effect, a decision taking effect the first day of
    // the month after its drawing-up or at its later start of the right), when it pays. "CNP|bani", sorted.
    QStringList platite(const QDate &prima, const QString &tipuri)
    {
        // The day a decision takes effect. Drawn up on 17 March, it goes back 16 days to 1 March
        // and on one month to 1 April; if the right itself starts on 1 May, the later day wins and
        // it counts from 1 May.
        const QString vigoare = QStringLiteral(
            "MAXVALUE(DATEADD(1 MONTH TO DATEADD((1 - EXTRACT(DAY FROM x.DATA_START_APLICARE)) DAY TO "
            "x.DATA_START_APLICARE)), x.DATA_START_ACORDARE)");
        // The subselect picks the latest decision in force whatever its kind, and STARE is tested
        // only afterwards. That order matters: with the test inside, a suspended case file would
        // fall back on its older grant and still look paid. Two decisions with the same day of
        // effect are settled by the later drawing-up, then by the higher ID. The result has one
        // line per case file, so a holder with two paid files appears twice.
        QStringList r = randuri(
            QStringLiteral("SELECT TRIM(p.CNP) || '|' || CAST(z.CUANTUM_AJUTOR * 100 AS BIGINT) FROM DOSARE d "
                           "JOIN PERSOANE p ON p.ID_PERSOANA = d.ID_PERSOANA "
                           "JOIN DISPOZITIA_PRIMARULUI z ON z.ID_DISPOZITIE = (SELECT FIRST 1 x.ID_DISPOZITIE FROM "
                           "DISPOZITIA_PRIMARULUI x WHERE x.ID_DOSAR = d.ID_DOSAR AND %1 <= DATE '%2' "
                           "ORDER BY %1 DESC, x.DATA_START_APLICARE DESC, x.ID_DISPOZITIE DESC) "
                           "WHERE z.STARE IN ('ACORDARE', 'MODIFICARE', 'REPUNERE', 'REPUNERE IN PLATA SI MODIFICARE') "
                           "AND d.TIP_DOSAR IN (%3)")
                .arg(vigoare, prima.toString(QStringLiteral("yyyy-MM-dd")), tipuri));
        r.sort();
        return r;
    }
    // The name is built from the fiscal code and the last day of the month, so the day differs
    // between months: 31 for March, 30 for April.
    QString tabela(int luna)
    {
        const QDate data = UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1)).ToDate();
        return UFRM_ExportTotal::CaleTabela(folder.filePath(QStringLiteral("luna%1").arg(luna)),
                                            UFRM_ExportTotal::NumeTabela(QStringLiteral("4305857"), data));
    }
    // The VMG lines of Annex 6 and of the monthly register, "CNP|bani", sorted.
    QStringList anexa6(int luna)
    {
        // The list is computed again from the database at the time of the call; the printed PDF is
        // not read. Called after the closing, it therefore also shows whether the month's own
        // decisions leak into the month.
        UAnexa6::TListaLiniiRaport l;
        EXPECT_TRUE(l.Populeaza(TDateTime::EncodeDate(an, luna, 1), 3));
        QStringList r;
        for (const UAnexa6::TLinieRaport *x : l.Lista)
            r << QStringLiteral("%1|%2").arg(x->cnp.trimmed()).arg(Bani(x->suma_curenta));
        r.sort();
        return r;
    }
    QStringList registru(int luna)
    {
        // Like anexa6(), built afresh from the database, with the amounts in their printed form
        // and hence parsed by Bani().
        const TabelText t = LiniiBorderouLunar({1}, TDateTime::EncodeDate(an, luna, 1));
        QStringList r;
        for (size_t i = 0; i < t.Randuri.size(); ++i)
            r << QStringLiteral("%1|%2").arg(t.Valoare(i, "CNP")).arg(Bani(t.Valoare(i, "CUANTUM_AJUTOR")));
        r.sort();
        return r;
    }

    // Reads through the connection of tmp, not the station's, so that it sees only what the
    // closing has committed.
    int64_t numar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }
    QStringList randuri(const QString &sql) { return testsupport::Randuri(tmp.Db(), sql); }

    // Declared before the station on purpose: members are destroyed in reverse order, so the
    // station closes its connection before the temporary database goes.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    QTemporaryDir folder;
    InregistratorMesaje mesaje;
    QStringList jurnal;
    // The working year, used for both the closings and the expected values; a test that moves to
    // the next year must raise it too.
    int an = 0;
    int nrTip200 = 0;
};

TEST_F(CicluLunar, TwoMonthsCloseRightOnAGeneratedTown)
{
    // Without a case file of type 200 the later checks on that type would hold with nothing
    // tested.
    ASSERT_GT(numar("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 200"), 0) << "the town holds type 200";
    const int64_t decizii200 = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI z JOIN DOSARE d ON d.ID_DOSAR = "
                                     "z.ID_DOSAR WHERE d.TIP_DOSAR = 200");

    // month M: closes, with every annex and the table
    const QStringList inainteVmg = platite(QDate(an, M, 1), QStringLiteral("1"));
    ASSERT_EQ(inchide(M), TRezultatInchidere::Reusita) << explica().toStdString();
    // The closing has just written decisions dated in M, yet the list for the first day of M must
    // stay as it was, since they take effect on the first day of M+1 at the earliest.
    EXPECT_EQ(platite(QDate(an, M, 1), QStringLiteral("1")), inainteVmg) << "the month's decisions pay from the next";
    EXPECT_EQ(jurnal.filter(QStringLiteral("de tip 200")).size(), 1) << explica().toStdString();
    EXPECT_EQ(nrTip200, numar("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 200"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI z JOIN DOSARE d ON d.ID_DOSAR = z.ID_DOSAR "
                    "WHERE d.TIP_DOSAR = 200"),
              decizii200)
        << "no decision for type 200";
    // Comparing the whole list, not just a count, catches a second row for the month as well as a
    // wrong user or computer.
    EXPECT_EQ(randuri(QStringLiteral("SELECT TRIM(UTILIZATOR) || '|' || TRIM(CALCULATOR) FROM LUNI_INCHISE "
                                     "WHERE LUNA = %1")
                          .arg(an * 100 + M)),
              QStringList{QStringLiteral("ana|") + NumeCalculatorLocal()})
        << "the month is recorded once, with who closed it";

    // the register, Annex 6 and the table list who is paid as M starts, at the amounts of their decisions
    {
        const QStringList vmg = platite(QDate(an, M, 1), QStringLiteral("1"));
        // Two empty lists would also be equal, so the comparisons below prove something only if
        // somebody is paid.
        EXPECT_FALSE(vmg.isEmpty());
        EXPECT_EQ(registru(M), vmg);
        EXPECT_EQ(anexa6(M), vmg);
        ASSERT_TRUE(QFile::exists(tabela(M))) << tabela(M).toStdString();
        // The payments table covers types 1 to 6, while the register and Annex 6 are compared on
        // type 1 alone.
        EXPECT_EQ(CitesteDbf(tabela(M)).CnpSiBani, platite(QDate(an, M, 1), QStringLiteral("1, 2, 3, 4, 5, 6")));
    }

    // month M+1, nothing changed in any household: no modification and no new sheet
    const int64_t fise = numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR");
    // Both counts are taken after M has closed, so that sheets and modifications from the first
    // recalculation are already included and only what M+1 adds can make a difference.
    const int64_t modificari = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'MODIFICARE'");
    ASSERT_EQ(inchide(M + 1), TRezultatInchidere::Reusita) << explica().toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR"), fise) << "the second recalculation adds no sheet";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'MODIFICARE'"), modificari);

    // a holder in payment without a payment mode: the next closing names them and is taken back
    const QStringList titular = randuri("SELECT FIRST 1 p.ID_PERSOANA || '|' || TRIM(p.NUME) || ' ' || TRIM(p.PRENUME) "
                                        "|| '|' || TRIM(p.CNP) FROM DOSARE d JOIN PERSOANE p ON p.ID_PERSOANA = "
                                        "d.ID_PERSOANA WHERE d.TIP_DOSAR = 1 AND d.STADIU = 'P' ORDER BY d.ID_DOSAR");
    ASSERT_EQ(titular.size(), 1);
    // The parts are the person's ID, the full name and the CNP, in that order; the last two are
    // what the log line has to quote.
    const QStringList t = titular.first().split(QLatin1Char('|'));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET MOD_PLATA = 0, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %1")
                .arg(t[0]));
    // Anulata means that the closing had begun and was taken back. The checks below look at its
    // traces: one log line for the holder, the final line about problems, no message of success
    // and no LUNI_INCHISE row for M+2.
    EXPECT_EQ(inchide(M + 2), TRezultatInchidere::Anulata) << explica().toStdString();
    EXPECT_TRUE(jurnal.filter(QStringLiteral("Titularul %1 (CNP %2)").arg(t[1], t[2])).size() == 1)
        << explica().toStdString();
    EXPECT_EQ(jurnal.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    EXPECT_FALSE(mesaje.Texte().join(QLatin1Char('\n')).contains(QStringLiteral("succes")));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = %1").arg(an * 100 + M + 2)), 0);
}

// Month M decides a grant, a modification, a suspension and a cessation. M's payments table, Annex 6 and
// monthly register list the same case files at the same amounts, the state as M starts; M+1's follow the
// four decisions.
TEST_F(CicluLunar, TheMonthsDecisionsChangeTheNextMonthsPayments)
{
    const QDate primaM(an, M, 1), primaM1(an, M + 1, 1);
    // three VMG case files paid as M starts, of three holders
    const QStringList platiteM = platite(primaM, QStringLiteral("1"));
    QStringList alesi;
    QSet<QString> titulari;
    // A holder with a single type 1 case file is required because the lists show only the CNP:
    // with two files, a line could not be tied to the one under test. Stage P alone is not enough,
    // so the loop also asks for exactly one line in platiteM. The "|" after the CNP keeps the
    // match on that field.
    for (const QString &x : randuri(QStringLiteral(
             "SELECT d.ID_DOSAR || '|' || d.ID_PERSOANA || '|' || TRIM(p.CNP) FROM DOSARE d JOIN PERSOANE p ON "
             "p.ID_PERSOANA = d.ID_PERSOANA WHERE d.TIP_DOSAR = 1 AND d.STADIU = 'P' AND (SELECT COUNT(*) FROM DOSARE d2 "
             "WHERE d2.ID_PERSOANA = d.ID_PERSOANA AND d2.TIP_DOSAR = 1) = 1 ORDER BY d.ID_DOSAR"))) {
        const QStringList c = x.split(QLatin1Char('|'));
        if (alesi.size() < 3 && !titulari.contains(c[1]) && platiteM.filter(c[2] + QLatin1Char('|')).size() == 1) {
            titulari.insert(c[1]);
            alesi << x;
        }
    }
    ASSERT_EQ(alesi.size(), 3);
    // Field c of chosen case file i: 0 is the case file, 1 the holder, 2 the CNP. The three files
    // are taken in order as the modified, the ceased and the suspended one.
    const auto camp = [&](int i, int c) { return alesi[i].split(QLatin1Char('|'))[c]; };
    const int modificat = camp(0, 0).toInt(), incetat = camp(1, 0).toInt(), suspendat = camp(2, 0).toInt();
    const QString cnpModificat = camp(0, 2), cnpIncetat = camp(1, 2), cnpSuspendat = camp(2, 2);
    for (const QString &cnp : {cnpModificat, cnpIncetat, cnpSuspendat})
        ASSERT_EQ(platite(primaM, QStringLiteral("1")).filter(cnp + QLatin1Char('|')).size(), 1) << cnp.toStdString();

    // the suspended one has no social inquiry left
    A->Sterge(QStringLiteral("ANCHETE_SOCIALE_DOSAR"),
              QStringLiteral("DELETE FROM ANCHETE_SOCIALE_DOSAR WHERE ID_DOSAR = %1").arg(suspendat));
    // the grant: a new VMG case file of the modified one's holder, complete for M
    const int titular = camp(0, 1).toInt();
    int acordat = 0;
    {
        A->Activeaza();
        // If an insert throws, the guard rolls the transaction back, so no half-built case file
        // stays behind. The block ends after the commit, before the closing uses the same station.
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        db::Query &q = A->DM->Q;
        auto d = std::make_shared<UStructuriDate::TDOSARE>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = titular;
        d->NR_DOSAR = 900001;
        d->TIP_DOSAR = 1;
        d->DATA_DOSAR = TDateTime::EncodeDate(an, M, 2);
        d->STADIU = QStringLiteral("A");
        // The rows go in through the cache's lists, parents first: the key returned here links the
        // request, the inquiry and the sheet to the case file, and the request's key links the
        // last two to the request.
        acordat = Cache->ListaCuDosare->ListaDOSARE.FaInsert(d, q);
        auto c = std::make_shared<UStructuriDate::TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = acordat;
        c->NR_CERERE = QStringLiteral("900001");
        c->DATA_CERERE = TDateTime::EncodeDate(an, M, 2);
        const int cerere = Cache->ListaCuDosare->ListaCERERI_DOSAR.FaInsert(c, q);
        auto x = std::make_shared<UStructuriDate::TANCHETE_SOCIALE_DOSAR>();
        x->InitializarePozitieNoua();
        x->ID_PERSOANA = titular;
        x->ID_DOSAR = acordat;
        x->ID_CERERE = cerere;
        // Dated within M, so the lack of a recent inquiry cannot suspend the new case file.
        x->DATA_ANCHETA = TDateTime::EncodeDate(an, M, 3);
        x->NR_DOCUMENT = QStringLiteral("1");
        x->SE_APROBA = QStringLiteral("D");
        Cache->ListaCuDosare->ListaANCHETE_SOCIALE_DOSAR.FaInsert(x, q);
        auto f = std::make_shared<UStructuriDate::TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_DOSAR = acordat;
        f->ID_CERERE = cerere;
        f->DATA_INTOCMIRII = TDateTime::EncodeDate(an, M, 4);
        f->NR_1 = 1;
        f->NR_MEMBRII = Currency::FromLei(1);
        f->NR_ORDINE = 1;
        f->CUANTUM_AJUTOR = Currency::FromLei(200);
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(10);
        f->ESTE_ALOCATIE = QStringLiteral("N");
        f->SE_ACORDA = QStringLiteral("D");
        Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q);
        A->DM->TR.Commit();
    }

    // Expected lists for M, read before the closing. The new case file is already there but has no
    // decision yet, so it gives no line.
    const QStringList tabelaM = platite(primaM, QStringLiteral("1, 2, 3, 4, 5, 6"));
    const QStringList vmgM = platite(primaM, QStringLiteral("1"));

    // month M: the general recalculation, then the household changes that lead to the four decisions
    jurnal.clear();
    mesaje.Goleste();
    // Set up by hand instead of through inchide(), because this run replaces the Analizeaza step
    // with its own.
    TRulareInchidere r;
    r.Luna = M;
    r.AnInchis = an;
    r.Folder = folder.filePath(QStringLiteral("luna%1").arg(M));
    r.Jurnal = [this](const QString &l) { jurnal << l; };
    r.GenereazaAnexa = [](int anexa, const QString &cale) { return TInchidereLuna::GenereazaAnexaStandard(anexa, nullptr, cale); };
    r.AcceptaEfecte = [](const QString &) { return true; };
    // These live outside the lambda because it returns a reference to lista, which the closing
    // goes on using after the call, and because sumaNoua is needed again for the expected amounts.
    UProceduriCalcul::TListaDosareLoco set;
    UHelper_DispozitiaPrimarului_N::TListaDosare lista;
    Currency sumaNoua;
    // Stands in for the analysis step and keeps its order: recalculate, overwrite three results,
    // save them, report the recalculation as done, then draw up the decisions from the same set.
    // An overwrite placed after SalveazaModificarile would not be in the saved sheets.
    r.Analizeaza = [&](int luna, const std::function<void()> &dupaRecalcul) -> UHelper_DispozitiaPrimarului_N::TListaDosare & {
        set.Populeaza();
        set.CalculeazaDosare(TDateTime::FromDateTime(QDateTime::currentDateTime()));
        UProceduriCalcul::TDosarLoco *x = nullptr;
        EXPECT_TRUE(set.GetPozitie(modificat, x));
        // Starting from the amount in payment guarantees a difference of 15 lei, whatever the
        // generated household receives, and a difference is what makes a modification.
        x->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR = x->InPlata + Currency::FromLei(15);
        sumaNoua = x->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR;
        if (x->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT <= Currency())
            x->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT = Currency::FromLei(10);
        EXPECT_TRUE(set.GetPozitie(incetat, x));
        // A recalculated amount of zero is what turns a right in payment into a cessation.
        x->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR = Currency();
        EXPECT_TRUE(set.GetPozitie(acordat, x));
        x->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR = Currency::FromLei(200);
        x->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT = Currency::FromLei(10);
        set.SalveazaModificarile(GlobalQ1, GlobalQ2);
        dupaRecalcul();
        lista.Populeaza(luna, an, set);
        return lista;
    };
    A->Activeaza();
    ASSERT_EQ(r.Ruleaza(), TRezultatInchidere::Reusita) << explica().toStdString();

    // Decisions drawn up in M, both end days included: 1 to 31 March for M = 3. The callers
    // compare with a list of one element, so a second decision on the same case file fails too.
    const auto decizie = [&](int dosar) {
        return randuri(QStringLiteral("SELECT TRIM(STARE) FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR = %1 AND "
                                      "DATA_INTOCMIRII BETWEEN DATE '%2' AND DATE '%3'")
                           .arg(dosar)
                           .arg(primaM.toString(QStringLiteral("yyyy-MM-dd")),
                                primaM.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"))));
    };
    EXPECT_EQ(decizie(acordat), QStringList{"ACORDARE"});
    EXPECT_EQ(decizie(modificat), QStringList{"MODIFICARE"});
    // No result was overwritten for this one; the suspension comes only from the deleted
    // inquiries.
    EXPECT_EQ(decizie(suspendat), QStringList{"SUSPENDARE"});
    EXPECT_EQ(decizie(incetat), QStringList{"INCETARE"});

    // M: the state as it started, in the three lists alike
    EXPECT_EQ(CitesteDbf(tabela(M)).CnpSiBani, tabelaM);
    EXPECT_EQ(anexa6(M), vmgM);
    EXPECT_EQ(registru(M), vmgM);
    for (const QString &cnp : {cnpIncetat, cnpSuspendat})
        EXPECT_EQ(vmgM.filter(cnp + QLatin1Char('|')).size(), 1) << "paid in M, decided in M";

    // M+1: the four decisions in force
    const QStringList tabelaM1 = platite(primaM1, QStringLiteral("1, 2, 3, 4, 5, 6"));
    const QStringList vmgM1 = platite(primaM1, QStringLiteral("1"));
    for (const QString &cnp : {cnpIncetat, cnpSuspendat})
        EXPECT_TRUE(vmgM1.filter(cnp + QLatin1Char('|')).isEmpty()) << cnp.toStdString();
    // Raw() holds ten-thousandths of a leu, so dividing by 100 gives bani: 215 lei is 2150000 raw
    // and 21500 bani. The second line is the 200 lei of the grant.
    QStringList titularModificat{QStringLiteral("%1|%2").arg(cnpModificat).arg(sumaNoua.Raw() / 100),
                                 QStringLiteral("%1|20000").arg(cnpModificat)};
    // Sorted as text like the other lists, where "9000" comes after "20000", so the order of the
    // two lines depends on the amounts.
    titularModificat.sort();
    EXPECT_EQ(vmgM1.filter(cnpModificat + QLatin1Char('|')), titularModificat)
        << "the modified case file at its new amount, and the grant of the same holder";
    EXPECT_EQ(vmgM.filter(cnpModificat + QLatin1Char('|')).size(), 1) << "in M at its old amount, without the grant";
    // The expected lists for M+1 could be read before this closing, because whatever it decides
    // pays from M+2 at the earliest.
    ASSERT_EQ(inchide(M + 1), TRezultatInchidere::Reusita) << explica().toStdString();
    EXPECT_EQ(CitesteDbf(tabela(M + 1)).CnpSiBani, tabelaM1);
    EXPECT_EQ(anexa6(M + 1), vmgM1);
    EXPECT_EQ(registru(M + 1), vmgM1);
}

// Every file under a folder with its size and time: what a closing that wrote nothing leaves alike.
QStringList Continut(const QString &folder)
{
    // The modification time shows up a file that was rewritten with the same content, which the
    // size alone would miss. The list is sorted because the iterator promises no order; a folder
    // that is missing gives an empty list.
    QStringList r;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        r << QStringLiteral("%1|%2|%3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    }
    r.sort();
    return r;
}

// December, then January into the same folder: December's annexes go only once the clerk said so, naming
// December; a month closed already is closed again only after its own question. "Nu" writes nothing.
TEST_F(CicluLunar, AnotherMonthsAnnexesAndAClosedMonthAreAskedAbout)
{
    // SetUp left inquiries dated in February, ten months before December and so too old to keep a
    // right in payment. This call adds fresh ones from November.
    DeschideLuna(12);
    ASSERT_EQ(inchide(12, QStringLiteral("documente")), TRezultatInchidere::Reusita) << explica().toStdString();
    const QString dosar = folder.filePath(QStringLiteral("documente"));
    const QString anexa6 = dosar + QStringLiteral("/Documente AJEPIS/Borderouri VMG/Anexa6.PDF");
    ASSERT_TRUE(QFile::exists(anexa6));
    {
        QFile j(dosar + QStringLiteral("/Jurnal inchidere luna.txt"));
        ASSERT_TRUE(j.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(j.readAll());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Inchiderea lunii Decembrie %1, ").arg(an))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Inchiderea de luna s-a finalizat cu succes.")));
    }
    // The state that a refused January must leave untouched, down to the file times.
    const QStringList decembrie = Continut(dosar);

    // January of the next working year
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = %1, UTILIZATOR = 'ana', CALCULATOR = 'PC'").arg(an + 1));
    // The cache keeps its own copy of the working year, which the SQL above does not change. The
    // row, this copy and the fixture's an must move together.
    Cache->Configurari->CONFIGURARE.AN_CURENT = an + 1;
    ++an;
    const int64_t decizii = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI");
    const int64_t luni = numar("SELECT COUNT(*) FROM LUNI_INCHISE");
    // What a refusal must leave alone: the files, the decisions, the closed months and the log,
    // which shows that the question comes before the first line is written.
    const auto nimicScris = [&](const char *caz) {
        EXPECT_EQ(Continut(dosar), decembrie) << caz;
        EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI"), decizii) << caz;
        EXPECT_EQ(numar("SELECT COUNT(*) FROM LUNI_INCHISE"), luni) << caz;
        EXPECT_TRUE(jurnal.isEmpty()) << caz;
    };
    mesaje.Goleste();
    mesaje.RaspundeCu(ButonMesaj::Nu);
    // Does not go through inchide(), which empties mesaje first, after the "Nu" has been prepared.
    // The caller sets the answer and reads the recorded question afterwards.
    const auto nuIanuarie = [&] {
        jurnal.clear();
        TRulareInchidere r;
        r.Luna = 1;
        r.AnInchis = an;
        r.Folder = dosar;
        r.Jurnal = [this](const QString &l) { jurnal << l; };
        r.GenereazaAnexa = [](int anexa, const QString &cale) {
            return TInchidereLuna::GenereazaAnexaStandard(anexa, nullptr, cale);
        };
        r.AcceptaEfecte = [](const QString &) { return true; };
        A->Activeaza();
        return r.Ruleaza();
    };
    // Oprita, not Anulata: the clerk declined before work began, so there was nothing to take
    // back.
    EXPECT_EQ(nuIanuarie(), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Afisate().size(), 1);
    const QString intrebare = mesaje.Afisate().first().Text;
    // an was already raised, so December belongs to an - 1 and January to an.
    EXPECT_TRUE(intrebare.startsWith(QStringLiteral("Dosarul pentru documente contine deja anexele lunii Decembrie %1")
                                         .arg(an - 1)))
        << intrebare.toStdString();
    EXPECT_TRUE(intrebare.contains(QStringLiteral("Inchiderea lunii Ianuarie %1 le inlocuieste").arg(an)));
    nimicScris("January refused");

    // "Da": January's annexes in their place, the log names January
    ASSERT_EQ(inchide(1, QStringLiteral("documente")), TRezultatInchidere::Reusita) << explica().toStdString();
    // The folder's month is encoded as year * 100 + month, as in LUNI_INCHISE.
    EXPECT_EQ(UInchidereLuna::LunaAnexelor(dosar), an * 100 + 1);
    EXPECT_EQ(mesaje.Texte().filter(QStringLiteral("contine deja anexele")).size(), 1) << explica().toStdString();

    // January again: closed, so asked first; "Nu" writes nothing
    const QStringList ianuarie = Continut(dosar);
    // Counted again, because the accepted January closing may have added decisions.
    const int64_t decizii1 = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI");
    mesaje.Goleste();
    mesaje.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(nuIanuarie(), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Afisate().size(), 1);
    EXPECT_TRUE(mesaje.Afisate().first().Text.startsWith(
        QStringLiteral("Luna Ianuarie %1 este deja inchisa.").arg(an)))
        << mesaje.Afisate().first().Text.toStdString();
    EXPECT_EQ(Continut(dosar), ianuarie);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI"), decizii1);
    // One more than before January: the accepted closing added its row and the refused one added
    // none.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LUNI_INCHISE"), luni + 1);
    EXPECT_TRUE(jurnal.isEmpty());
}

// Annex 6 checks the address of those it prints: a VMG holder refused long ago, never paid, whose address has
// no postal code, does not stop the closing. The holder's other case files, if any, are ended or refused, so
// that no list of the month prints the holder.
TEST_F(CicluLunar, ARefusedHolderWithoutPostalCodeDoesNotStopTheClosing)
{
    const QStringList refuzat = randuri(
        "SELECT FIRST 1 d.ID_PERSOANA || '|' || TRIM(p.CNP) FROM DOSARE d JOIN PERSOANE p ON p.ID_PERSOANA = "
        "d.ID_PERSOANA WHERE d.TIP_DOSAR = 1 AND d.STADIU = 'N' AND NOT EXISTS (SELECT 1 FROM DISPOZITIA_PRIMARULUI z "
        "WHERE z.ID_DOSAR = d.ID_DOSAR AND z.STARE <> 'NEACORDARE' AND z.STARE <> 'RESPINGERE') AND NOT EXISTS "
        "(SELECT 1 FROM DOSARE d2 WHERE d2.ID_PERSOANA = d.ID_PERSOANA AND d2.ID_DOSAR <> d.ID_DOSAR AND "
        "d2.STADIU NOT IN ('I', 'N')) "
        "ORDER BY d.ID_DOSAR");
    ASSERT_EQ(refuzat.size(), 1) << "the town holds a refused VMG holder";
    const QStringList r = refuzat.first().split(QLatin1Char('|'));
    // Moves the decisions of all the holder's case files back by years, so that none of them falls
    // in the month being closed or puts the holder on its lists.
    A->Exec(QStringLiteral("UPDATE DISPOZITIA_PRIMARULUI SET DATA_INTOCMIRII = DATE '2016-05-10', DATA_START_APLICARE = "
                           "DATE '2016-05-10', UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_DOSAR IN (SELECT ID_DOSAR "
                           "FROM DOSARE WHERE ID_PERSOANA = %1)")
                .arg(r[0]));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET ID_COD_POSTAL = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %1")
                .arg(r[0]));

    ASSERT_EQ(inchide(M), TRezultatInchidere::Reusita) << explica().toStdString();
    EXPECT_FALSE(mesaje.Texte().join(QLatin1Char('\n')).contains(QStringLiteral("cod postal"))) << explica().toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("luna%1/Documente AJEPIS/Borderouri VMG/Anexa6.PDF").arg(M))));
    // Confirms the premise: the holder is not on the annex, so the missing postal code had no line
    // to block.
    EXPECT_TRUE(anexa6(M).filter(r[1] + QLatin1Char('|')).isEmpty());
}

} // namespace
} // namespace ciclulunar
