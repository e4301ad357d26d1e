#include "BazaInchidere.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TInchidereLuna.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/TempDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace testdecizii {
namespace {

// The clerk's workstation read the settings (the working year 2024 among them) at its start; an
// administrator saves others on a second workstation of the same database.
class SetariDeAltCalculator : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        ArataFereastraModala = [this](QDialog &d) {
            ferestre << d.objectName();
            if (d.objectName() != "DispozitiaPrimarului_Documente")
                return int(QDialog::Rejected);
            if (auto *documente = dynamic_cast<TDispozitiaPrimarului_Documente *>(&d))
                documente->AlegeDosarul = [this](QWidget *, const QString &) { return folder.path(); };
            d.findChild<TKebNumEdit *>("NrPrimDocument")->SetFaraZecimale(1);
            d.findChild<QPushButton *>("RzBitBtn1")->click();
            return d.result();
        };
        documente({"ANEXA_5"});
        { PauzaValidare<TCONFIGURARE> citit(Cache->Configurari->CONFIGURARE); }
        ASSERT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, 2024);
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A->Activeaza();
    }
    void TearDown() override
    {
        B.reset();
        BazaInchidere::TearDown();
    }

    void anulDeLucru(int an)
    {
        B->Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = %1, UTILIZATOR = 'admin', CALCULATOR = 'PC2'")
                    .arg(an));
    }

    static void recalculSimplu(TDispozitiaPrimarului &b)
    {
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
    }

    std::unique_ptr<TInchidereLuna> fereastra(int luna, int an)
    {
        auto f = std::make_unique<TInchidereLuna>();
        f->PregatesteBancul = [this](TDispozitiaPrimarului &b) {
            recalculSimplu(b);
            if (laRecalcul)
                b.RecalculGeneral = [this](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *,
                                           db::Query *) {
                    laRecalcul();
                    set.Populeaza();
                };
        };
        f->AlegeFolder = [this](QWidget *) { return folder.path(); };
        f->RzBitBtn16Click();
        f->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
        f->RzComboBox1->setCurrentIndex(luna);
        f->RzComboBox2->setCurrentIndex(f->RzComboBox2->findText(QString::number(an)));
        return f;
    }

    QList<int> luniInchise()
    {
        QList<int> r;
        for (const QString &l : testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE ORDER BY LUNA"))
            r << l.toInt();
        return r;
    }
    // The documents date of each grant issued, as yyyymmdd.
    QStringList dateDispozitii()
    {
        return testsupport::Randuri(tmp.Db(),
                                    "SELECT EXTRACT(YEAR FROM DATA_INTOCMIRII) * 10000 + EXTRACT(MONTH FROM "
                                    "DATA_INTOCMIRII) * 100 + EXTRACT(DAY FROM DATA_INTOCMIRII) "
                                    "FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'ACORDARE'");
    }
    QStringList despreAn() const
    {
        QStringList r;
        for (const QString &t : mesaje.Inregistrator.Texte())
            if (t.contains("anul de lucru", Qt::CaseInsensitive) || t.contains("Anul ales"))
                r << t;
        return r;
    }

    std::unique_ptr<testdate::Statie> B;
    QStringList ferestre;
    std::function<void()> laRecalcul;
};

TEST_F(SetariDeAltCalculator, TheClosingWindowAndItsQuestionUseTheYearStoredOnAnotherWorkstation)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    anulDeLucru(2025);
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, 2024) << "this workstation's copy is older";

    TInchidereLuna g;
    EXPECT_EQ(g.RzComboBox2->currentText(), "2025");
    EXPECT_EQ(g.findChild<QLabel *>("Label15")->text(), "Decembrie - Luna deschisa");
    EXPECT_EQ(g.RzComboBox1->currentIndex(), 1) << "January 2025, the first month open";

    // December 2024 as the clerk picks it: asked first, in the stored year's words
    auto f = fereastra(12, 2024);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    f->RzBitBtn13Click();
    ASSERT_FALSE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith(
        "Anul ales, 2024, nu este anul de lucru al programului, 2025."))
        << mesaje.Inregistrator.Texte()[0].toStdString();
    EXPECT_EQ(luniInchise(), QList<int>{202411});
    EXPECT_EQ(decizii(), inainte);
    EXPECT_TRUE(ferestre.isEmpty());
}

TEST_F(SetariDeAltCalculator, AYearChangedWhileTheClosingRunsStopsItWithNothingKept)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    const char *const oprire = "Anul de lucru a fost schimbat pe alt calculator, din 2024 in 2025, in timp ce se "
                               "lucra pentru anul 2024.\r\nInchiderea lunii a fost oprita.\r\nNu a fost salvat nimic "
                               "si nu a fost scris niciun document.\r\nDeschideti din nou inchiderea de luna, care "
                               "va lucra cu anul 2025.";
    // while the lists are made (before anything is numbered) and once everything is written
    for (const bool laSfarsit : {false, true}) {
        anulDeLucru(2024);
        mesaje.Inregistrator.Goleste();
        UInchidereLuna::TRulareInchidere r;
        QStringList jurnal;
        TListaDosare lista;
        pregatesteRulare(r, 12, jurnal, lista);
        bool numerotate = false;
        if (laSfarsit) {
            // once the decisions are numbered and the annexes written
            r.GenereazaAnexa = [&, scrie = r.GenereazaAnexa](int a, const QString &cale) {
                numerotate = true;
                anulDeLucru(2025);
                return scrie(a, cale);
            };
        } else {
            r.Analizeaza = [&](int l, const std::function<void()> &dupaRecalcul) -> TListaDosare & {
                set.Populeaza();
                dupaRecalcul();
                anulDeLucru(2025);
                lista.Populeaza(l, r.AnDeLucru, set);
                return lista;
            };
        }
        A->Activeaza();
        EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Anulata) << laSfarsit;
        EXPECT_EQ(r.AnDeLucru, 2024);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{oprire}) << laSfarsit;
        EXPECT_EQ(jurnal.value(jurnal.size() - 1), "Inchiderea de luna s-a finalizat cu PROBLEME.");
        EXPECT_TRUE(jurnal.contains(
            "   -> Anul de lucru a fost schimbat pe alt calculator: inchiderea lunii se opreste"));
        EXPECT_EQ(decizii(), inainte) << laSfarsit;
        EXPECT_EQ(luniInchise(), QList<int>{202411}) << laSfarsit;
        EXPECT_FALSE(QFile::exists(tabela(12))) << laSfarsit;
        EXPECT_FALSE(QFile::exists(anexa("Borderouri VMG/Anexa5.PDF"))) << laSfarsit;
        EXPECT_FALSE(GlobalTR->Active());
    }
}

TEST_F(SetariDeAltCalculator, AYearChangedDuringTheClosingsRecalculationIssuesNoDecision)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    laRecalcul = [this] { anulDeLucru(2025); };
    auto f = fereastra(12, 2024);
    f->RzBitBtn13Click();
    EXPECT_TRUE(ferestre.isEmpty()) << "the documents window numbers the decisions";
    EXPECT_NE(f->result(), QDialog::Accepted);
    const QStringList an = despreAn();
    ASSERT_EQ(an.size(), 1) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_TRUE(an[0].startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2024 in 2025"));
    EXPECT_EQ(decizii(), inainte);
    EXPECT_EQ(luniInchise(), QList<int>{202411});
}

TEST_F(SetariDeAltCalculator, ChangedInTheRightOrderJanuaryClosesWithoutAWordAboutTheYear)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);

    TInchidereLuna g;
    EXPECT_EQ(g.RzComboBox2->currentText(), "2025");
    EXPECT_EQ(g.RzComboBox1->currentIndex(), 1);
    auto f = fereastra(1, 2025);
    f->RzBitBtn13Click();
    EXPECT_TRUE(despreAn().isEmpty()) << despreAn().join('|').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(luniInchise(), (QList<int>{202412, 202501}));
    EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});
    EXPECT_TRUE(QFile::exists(folder.path() + "/014305857_31_01_2025.DBF"));
}

TEST_F(SetariDeAltCalculator, TheDecisionsWindowDecidesTheStoredYearAndNumbersNothingUnderAnother)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);
    TDispozitiaPrimarului b;
    recalculSimplu(b);
    b.InitializareForm(1, QString(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(despreAn().isEmpty()) << despreAn().join('|').toStdString();
    EXPECT_EQ(b.AnDeLucru, 2025);
    EXPECT_EQ(b.Label1->text(), "Dispozitiile primarului - luna Ianuarie 2025");
    ASSERT_EQ(b.ListaDosareN->NrDosareInAsteptare(), 1);

    // the lists made, the year changed elsewhere before the clerk issues them
    anulDeLucru(2026);
    try {
        b.RzBitBtn9Click();
        ADD_FAILURE() << "issued under another year";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(QString(e.what()).startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2025 in 2026"))
            << e.what();
    }
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(dateDispozitii().isEmpty());

    anulDeLucru(2025);
    b.RzBitBtn9Click();
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});

    // a closing's workbench never decides a year other than the closing's
    TDispozitiaPrimarului c;
    recalculSimplu(c);
    c.AnDeLucruImpus = 2024;
    EXPECT_THROW(c.InitializareForm(1, folder.path(), nullptr, nullptr, nullptr), EroareAplicatie);
    EXPECT_FALSE(c.ListaDosareN);
}

TEST_F(SetariDeAltCalculator, AnnexesSwitchedOnElsewhereAreWrittenByTheNextClosing)
{
    const auto comutatoare = [this](const char *anexe4si14) {
        B->Exec(QStringLiteral("UPDATE CFG_DOCUMENTE_INCHIDERE SET ANEXA_3 = 'N', ANEXA_4 = '%1', ANEXA_5 = 'D', "
                               "ANEXA_6 = 'N', ANEXA_7 = 'N', ANEXA_14 = '%1', ANEXA_1A = 'N', ANEXA_1B = 'N', "
                               "ANEXA_1C = 'N', ANEXA_1D = 'N', UTILIZATOR = 'admin', CALCULATOR = 'PC2'")
                    .arg(QLatin1String(anexe4si14)));
    };
    comutatoare("N");
    { PauzaValidare<TCFG_DOCUMENTE_INCHIDERE> citit(Cache->Configurari->CFG_DOCUMENTE_INCHIDERE); }
    ASSERT_EQ(Cache->Configurari->CFG_DOCUMENTE_INCHIDERE.ANEXA_14, "N");
    comutatoare("D");
    lunaInchisa(202411);

    UInchidereLuna::TRulareInchidere r;
    QStringList jurnal;
    TListaDosare lista;
    pregatesteRulare(r, 12, jurnal, lista);
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << jurnal.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(anexa("Borderouri ASF/Anexa4.PDF")));
    EXPECT_TRUE(QFile::exists(anexa("Borderouri VMG/Anexa5.PDF")));
    EXPECT_TRUE(QFile::exists(anexa("Borderouri VMG/Anexa14.PDF")));
}

TEST_F(SetariDeAltCalculator, ThePaymentsTableCarriesInEveryLineTheCodesOfItsName)
{
    inPlata(persoana("Vmg", "Ion", "1800101000013"), 1, Zi(2024, 1, 10), Lei(100));
    inPlata(persoana("Vmg", "Ana", "2800101000011"), 1, Zi(2024, 1, 10), Lei(120));
    { PauzaValidare<TCONFIGURARE> citit(Cache->Configurari->CONFIGURARE); }
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.COD_FISCAL, "4305857");
    // the fiscal code and the county corrected on the other workstation
    const int judet = int(numar("SELECT MAX(ID_JUDET) FROM JUDETE"));
    const QString codJudetNou =
        testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT COD_JUDET FROM JUDETE WHERE ID_JUDET = %1").arg(judet))
            .value(0);
    ASSERT_NE(codJudetNou, codJudet);
    B->Exec(QStringLiteral("UPDATE CONFIGURARE SET COD_FISCAL = '12345678', ID_JUDET = %1, UTILIZATOR = 'admin', "
                           "CALCULATOR = 'PC2'")
                .arg(judet));

    TFRM_ExportTotal e;
    e.DataPreluarii = QDate(2024, 3, 31);
    e.RzEdit1->setText(folder.path());
    A->Activeaza();
    e.RzBitBtn2Click();
    const QString cale = folder.path() + "/0112345678_31_03_2024.DBF";
    ASSERT_TRUE(QFile::exists(cale)) << QDir(folder.path()).entryList().join(' ').toStdString();
    const Tabela t = CitesteDbf(cale);
    ASSERT_EQ(t.Randuri.size(), 2);
    for (const auto &rand : t.Randuri) {
        EXPECT_EQ(rand["CODFISC"], "12345678");
        EXPECT_EQ(rand["CODJUD"], codJudetNou);
    }
}

} // namespace
} // namespace testdecizii
