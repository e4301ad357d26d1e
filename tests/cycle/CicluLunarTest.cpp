// The monthly cycle as a clerk runs it, headless, on a small generated town that holds case files
// of type 200: recalculation, decisions, the closing of a month with every annex and the payments
// table, then the next month with no household change.
#include "bench/BazaBench.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/TInchidereLuna.h"
#include "reports/URapoarteRegistre.h"
#include "tests/datamodel/BazaTest.h"
#include "tools/velor-gen/GeneratorOras.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ciclulunar {
namespace {

using namespace UInchidereLuna;

struct LiniiDbf
{
    QStringList Cnp;
    qint64 SumaBani = 0;   // in bani
};

// The payments table as a third-party dBASE reader sees it.
LiniiDbf CitesteDbf(const QString &cale)
{
    const char *script = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict')
print(json.dumps([[r['CNP'], str(r['SUMA'])] for r in t]))
)";
    QProcess p;
    p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c", script, cale});
    p.waitForFinished(30000);
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    EXPECT_TRUE(d.isArray()) << p.readAllStandardError().toStdString();
    LiniiDbf l;
    for (const auto &r : d.array()) {
        const QJsonArray a = r.toArray();
        l.Cnp << a[0].toString().trimmed();
        const QStringList parti = a[1].toString().split(QLatin1Char('.'));
        const qint64 lei = parti[0].toLongLong();
        const qint64 bani = parti.size() > 1 ? parti[1].leftJustified(2, QLatin1Char('0')).left(2).toLongLong() : 0;
        l.SumaBani += lei * 100 + bani;
    }
    return l;
}

constexpr int M = 3;   // the month closed first

class CicluLunar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        velorgen::GenereazaOras(tmp.Db(), {11, 0.01, {}});
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // what a generated town lacks and the annexes refuse without
        masurare::Semnaturi({"Anexa 3", "Anexa 4", "Anexa 5", "Anexa 6", "Anexa 7", "Anexa 14", "Anexa Nr. 1a",
                             "Anexa Nr. 1b", "Anexa Nr. 1c", "Anexa Nr. 1d", "Dispozitia primarului"},
                            3);
        masurare::Executa({masurare::LocuinteStabilite, masurare::IncalzireStabilita,
                           "update configurare set rang = 4 where rang is null or rang not between 0 and 5",
                           "update configurare set cod_fiscal = '4305857' where cod_fiscal is null or "
                           "char_length(cod_fiscal) > 10"});
        an = velorgen::AnSfarsit + 1;
        DeschideLuna(M);
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
        for (int i = 0; i < NrAnexe; ++i)
            Cache->Configurari->CFG_DOCUMENTE_INCHIDERE.*Anexe()[size_t(i)].Comutator = QStringLiteral("D");
        InstaleazaServiciuMesaje(&mesaje);
    }

    // A town worked in the year after its generated history (so that no sheet is dated after the
    // month closed), that closed every month before M and keeps its inquiries up to date: the
    // generator spreads them over ten years, and a right in payment without one in the last six
    // months is suspended, as the decisions rules require.
    void DeschideLuna(int luna)
    {
        const QString inainte = QDate(an, luna, 1).addMonths(-1).toString(QStringLiteral("yyyy-MM-15"));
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

    void TearDown() override
    {
        InstaleazaServiciuMesaje(nullptr);
        ElibereazaCache();
    }

    TRezultatInchidere inchide(int luna)
    {
        jurnal.clear();
        mesaje.Goleste();
        TRulareInchidere r;
        r.Luna = luna;
        r.AnInchis = an;
        r.Folder = folder.filePath(QStringLiteral("luna%1").arg(luna));
        r.Jurnal = [this](const QString &l) { jurnal << l; };
        r.GenereazaAnexa = [](int anexa, const QString &cale) {
            return TInchidereLuna::GenereazaAnexaStandard(anexa, nullptr, cale);
        };
        r.AcceptaEfecte = [](const QString &) { return true; };
        A->Activeaza();
        const TRezultatInchidere rezultat = r.Ruleaza();
        nrTip200 = r.NrDosareTip200;
        return rezultat;
    }
    QString explica() const
    {
        return (jurnal + QStringList{QStringLiteral("--- mesaje:")} + mesaje.Texte()).join(QLatin1Char('\n'));
    }

    int64_t numar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }
    QStringList randuri(const QString &sql) { return testsupport::Randuri(tmp.Db(), sql); }

    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    QTemporaryDir folder;
    InregistratorMesaje mesaje;
    QStringList jurnal;
    int an = 0;
    int nrTip200 = 0;
};

TEST_F(CicluLunar, TwoMonthsCloseRightOnAGeneratedTown)
{
    ASSERT_GT(numar("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 200"), 0) << "the town holds type 200";
    const int64_t decizii200 = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI z JOIN DOSARE d ON d.ID_DOSAR = "
                                     "z.ID_DOSAR WHERE d.TIP_DOSAR = 200");

    // month M: closes, with every annex and the table
    ASSERT_EQ(inchide(M), TRezultatInchidere::Reusita) << explica().toStdString();
    EXPECT_EQ(jurnal.filter(QStringLiteral("de tip 200")).size(), 1) << explica().toStdString();
    EXPECT_EQ(nrTip200, numar("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 200"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI z JOIN DOSARE d ON d.ID_DOSAR = z.ID_DOSAR "
                    "WHERE d.TIP_DOSAR = 200"),
              decizii200)
        << "no decision for type 200";
    EXPECT_EQ(randuri(QStringLiteral("SELECT TRIM(UTILIZATOR) || '|' || TRIM(CALCULATOR) FROM LUNI_INCHISE "
                                     "WHERE LUNA = %1")
                          .arg(an * 100 + M)),
              QStringList{QStringLiteral("ana|") + NumeCalculatorLocal()})
        << "the month is recorded once, with who closed it";

    // every VMG case file in payment once in the month's payment register
    {
        QStringList registru;
        const TabelText t = LiniiBorderouLunar({1}, TDateTime::EncodeDate(an, M, 1));
        for (int i = 0; i < int(t.Randuri.size()); ++i)
            registru << t.Valoare(i, "CNP");
        QStringList inPlata = randuri("SELECT p.CNP FROM DOSARE d JOIN PERSOANE p ON p.ID_PERSOANA = d.ID_PERSOANA "
                                      "WHERE d.TIP_DOSAR = 1 AND d.STADIU = 'P'");
        for (QString &c : inPlata)
            c = c.trimmed();
        registru.sort();
        inPlata.sort();
        EXPECT_FALSE(inPlata.isEmpty());
        EXPECT_EQ(registru, inPlata);
    }

    // every case file in payment of a type the table carries once in the table, at its amount in payment
    {
        const QDate data = UltimaZiDinLuna(TDateTime::EncodeDate(an, M, 1)).ToDate();
        const QString cale = UFRM_ExportTotal::CaleTabela(
            folder.filePath(QStringLiteral("luna%1").arg(M)), UFRM_ExportTotal::NumeTabela(QStringLiteral("4305857"), data));
        ASSERT_TRUE(QFile::exists(cale)) << cale.toStdString();
        LiniiDbf dbf = CitesteDbf(cale);
        QStringList inPlata = randuri("SELECT p.CNP FROM DOSARE d JOIN PERSOANE p ON p.ID_PERSOANA = d.ID_PERSOANA "
                                      "WHERE d.TIP_DOSAR BETWEEN 1 AND 6 AND d.STADIU = 'P'");
        for (QString &c : inPlata)
            c = c.trimmed();
        dbf.Cnp.sort();
        inPlata.sort();
        EXPECT_EQ(dbf.Cnp, inPlata);
        EXPECT_EQ(dbf.SumaBani, numar("SELECT CAST(SUM(SUMA_IN_PLATA) * 100 AS BIGINT) FROM DOSARE "
                                      "WHERE TIP_DOSAR BETWEEN 1 AND 6 AND STADIU = 'P'"));
    }

    // month M+1, nothing changed in any household: no modification and no new sheet
    const int64_t fise = numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR");
    const int64_t modificari = numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'MODIFICARE'");
    ASSERT_EQ(inchide(M + 1), TRezultatInchidere::Reusita) << explica().toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR"), fise) << "the second recalculation adds no sheet";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'MODIFICARE'"), modificari);

    // a holder in payment without a payment mode: the next closing names them and is taken back
    const QStringList titular = randuri("SELECT FIRST 1 p.ID_PERSOANA || '|' || TRIM(p.NUME) || ' ' || TRIM(p.PRENUME) "
                                        "|| '|' || TRIM(p.CNP) FROM DOSARE d JOIN PERSOANE p ON p.ID_PERSOANA = "
                                        "d.ID_PERSOANA WHERE d.TIP_DOSAR = 1 AND d.STADIU = 'P' ORDER BY d.ID_DOSAR");
    ASSERT_EQ(titular.size(), 1);
    const QStringList t = titular.first().split(QLatin1Char('|'));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET MOD_PLATA = 0, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %1")
                .arg(t[0]));
    EXPECT_EQ(inchide(M + 2), TRezultatInchidere::Anulata) << explica().toStdString();
    EXPECT_TRUE(jurnal.filter(QStringLiteral("Titularul %1 (CNP %2)").arg(t[1], t[2])).size() == 1)
        << explica().toStdString();
    EXPECT_EQ(jurnal.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    EXPECT_FALSE(mesaje.Texte().join(QLatin1Char('\n')).contains(QStringLiteral("succes")));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = %1").arg(an * 100 + M + 2)), 0);
}

} // namespace
} // namespace ciclulunar
