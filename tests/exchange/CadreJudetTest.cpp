/*
 * Tests the county export frame, TFRM_Export_PresAsJ, in two ways. The first tests drive its path
 * fields and buttons, with folder dialogs answered from a list, and check that the report window
 * hosts the right frame for each menu entry. The CadreJudet tests then print from a filled
 * database with a fixed printing date and read the previewed text back. The functions replaced for
 * this, AziRapoarte and CadreRapoarte, are globals, so the code that changes them also puts them
 * back.
 */
#include "tests/reports/BazaPrevizualizare.h"

#include "exchange/ui/TFRM_Export_PresAsJ.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "reports/DateRaportSQL.h"
#include "reports/ui/URapoarteGenerale.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>

using namespace testanexe;

namespace {

// The folder dialog answers in turn; an empty text is a cancelled dialog.
void Raspunsuri(TFRM_Export_PresAsJ &f, std::deque<QString> r)
{
    // The lambda owns the answers and removes one at each call, which is why it has to be mutable.
    // A call beyond the last answer is a failure and counts as cancelled.
    f.AlegeDosar = [r = std::move(r)](QWidget *) mutable {
        if (r.empty()) {
            ADD_FAILURE() << "unexpected folder dialog";
            return QString();
        }
        QString s = r.front();
        r.pop_front();
        return s;
    };
}

// The expected path goes through toNativeSeparators, so the comparison also holds where the
// separator is a backslash.
QString Cale(const char *dosar, const char *fisier)
{
    return QDir::toNativeSeparators(QLatin1String(dosar) + QLatin1Char('/') + QLatin1String(fisier));
}

} // namespace

// The second answer ends in a slash and the first does not; both must give a path with a single
// separator before the file name.
TEST(CadreJudetCai, PdfFolderAloneLeavesPrintDisabledUntilTheDbfFolder)
{
    TFRM_Export_PresAsJ f(nullptr, SituatiePresAsJ::AjutorulDeUrgenta);
    EXPECT_FALSE(f.RzBitBtn1->isEnabled());
    Raspunsuri(f, {QStringLiteral("/tmp/pdf"), QStringLiteral("/tmp/dbf/")});

    f.RzBitBtn3->click();
    EXPECT_EQ(f.RzEdit1->text(), Cale("/tmp/pdf", "Fis.PDF"));
    EXPECT_FALSE(f.RzBitBtn1->isEnabled());
    f.RzBitBtn4->click();
    EXPECT_EQ(f.RzEdit2->text(), Cale("/tmp/dbf", "Fis.DBF"));
    EXPECT_TRUE(f.RzBitBtn1->isEnabled());

    // nothing disables it again
    f.RzEdit1->clear();
    f.RzEdit2->clear();
    EXPECT_TRUE(f.RzBitBtn1->isEnabled());
}

// Each of the two folder buttons is tried on a fresh window, since a button enabled in the first
// pass would hide the result of the second. Typing both paths is not enough: the state of
// RzBitBtn1 is worked out again when a folder button is pressed, even if its dialog is cancelled.
TEST(CadreJudetCai, TypedPathsCountOnlyOnceAFolderButtonIsPressedEvenCancelled)
{
    for (const bool pdf : {true, false}) {
        TFRM_Export_PresAsJ f(nullptr, SituatiePresAsJ::VMG);
        Raspunsuri(f, {QString()});
        f.RzEdit1->setText(QStringLiteral("C:\\a.pdf"));
        f.RzEdit2->setText(QStringLiteral("C:\\a.dbf"));
        EXPECT_FALSE(f.RzBitBtn1->isEnabled()) << pdf;
        (pdf ? f.RzBitBtn3 : f.RzBitBtn4)->click();
        EXPECT_TRUE(f.RzBitBtn1->isEnabled()) << pdf;
        EXPECT_EQ(f.RzEdit1->text(), "C:\\a.pdf") << "a cancelled dialog keeps the typed path";
        EXPECT_EQ(f.RzEdit2->text(), "C:\\a.dbf");
    }
}

TEST(CadreJudetCai, EachDistinctEntryOfTheReportWindowHostsItsFrame)
{
    // One menu entry and the frame expected for it: object name, title, and whether it has the
    // payment date field. VMG is the one case here with that field.
    struct Caz
    {
        const char *comanda, *nume, *titlu;
        bool cuData;
    };
    const Caz cazuri[] = {
        {"VMG1", "FRM_Export_PresAsJ_VMG", "Export PresAsAj pentru situatia VMG:", true},
        {"Ajutoruldeurgenta1", "FRM_Export_PresAsJ_AjutorulDeUrgenta",
         "Export PresAsAj pentru situatia AJUTORUL DE URGENTA:", false},
        {"Ajutoruldeinmormantare1", "FRM_ExportPresAsJ_AjutorulDeInmormantare",
         "Export PresAsAj pentru situatia AJUTORUL DE INMORMANTARE:", false},
        {"Alocatiadesustinerecomplementara1", "FRM_Export_PresAsJ_AlocatiaComplementara",
         "Export PresAsAj pentru situatia ALOCATIA COMPLEMENTARA:", false},
        {"Ajutoruldesustineremonoparentala1", "FRM_Export_PresAsJ_AlocatiaMonoparentala",
         "Export PresAsAj pentru situatia ALOCATIA MONOPARENTALA:", false},
        {"Ajutoruldeincalzire1", "FRM_Export_PresAsJ_AjutorulDeIncalzire",
         "Export PresAsAj pentru situatia AJUTORUL DE INCALZIRE:", false},
    };
    // The registry is shared by the whole test program, so its content is copied before the frames
    // are registered and put back at the end.
    const CadreRapoarteGenerale inainte = CadreRapoarte;
    InregistreazaCadrePresAsJ(CadreRapoarte);
    {
        // The block destroys the window and the frame it hosts before the registry is restored.
        TRapoarteGenerale w;
        for (const Caz &c : cazuri) {
            ASSERT_TRUE(w.Comanda(c.comanda)->isEnabled()) << c.comanda;
            w.Comanda(c.comanda)->trigger();
            // The window is reused for the whole table, so the frame is fetched again after each
            // command, and a stale one would fail the name check.
            auto *f = dynamic_cast<TFRM_Export_PresAsJ *>(w.CadruGazduit());
            ASSERT_NE(f, nullptr) << c.comanda;
            EXPECT_EQ(f->objectName(), QLatin1String(c.nume));
            EXPECT_EQ(f->Label1->text(), QLatin1String(c.titlu));
            EXPECT_EQ(f->RzGroupBox1->title(), "   Selectati locatiile pentru export   ");
            EXPECT_FALSE(f->RzBitBtn1->isEnabled()) << c.comanda;
            // Compares presence with expectation: for VMG1 the field must be found, for the other
            // entries findChild must return null.
            EXPECT_EQ(f->findChild<QLineEdit *>(QStringLiteral("RzDateTimeEdit1")) != nullptr, c.cuData) << c.comanda;
        }
    }
    CadreRapoarte = inainte;
}

namespace {

// The annex database, printed on 5 March 2024, with a VMG and an emergency-aid holder in payment
// and a suspended VMG case file.
class CadreJudet : public BazaPrevizualizare
{
protected:
    void SetUp() override
    {
        BazaPrevizualizare::SetUp();
        // With the clock fixed, the heading reads "05 martie 2024" on whatever day the tests run.
        AziRapoarte = [] { return QDate(2024, 3, 5); };
        const int ion = persoana({QStringLiteral("Popescu"), QStringLiteral("Ion"), QStringLiteral("1700101200011")});
        // The partner and the child make Ion's family three persons, the number expected in the
        // printed row.
        sectiuneaD(ion, QStringLiteral("2"), QStringLiteral("Popescu"), QStringLiteral("Ana"));
        copil(ion, QStringLiteral("Popescu"));
        // Raw units are ten-thousandths of a leu: 4500 is 0.45, so the sum is 300.45 and prints as
        // 300,45.
        const Currency sumaIon = Currency::FromLei(300) + Currency::FromRaw(4500);
        const int dosarIon = dosar(ion, 1);
        // paid as its granting decision says: drawn up in January, in force from February
        dispozitie({dosarIon, fisa(dosarIon, sumaIon, Currency::FromLei(3)), 1, stare::Acordare, Zi(2024, 1, 15),
                    sumaIon, QStringLiteral("1")});
        // In payment but of kind 2, so it must stay out of the VMG list; the emergency-aid print
        // shows no rows even though this case file exists.
        const int urgenta = persoana({QStringLiteral("Urgentescu"), QStringLiteral("Dan"), QStringLiteral("1800101200012")});
        fisa(dosar(urgenta, 2), Currency::FromLei(500));
        const int suspendat = persoana({QStringLiteral("Suspendatu"), QStringLiteral("Vlad"), QStringLiteral("1900101200013")});
        // Kind 1 like Ion's, but with stage S: it proves that the VMG list looks at the stage and
        // not just at the kind.
        fisa(dosar(suspendat, 1, QStringLiteral("S")), Currency::FromLei(200));
        incarca();
    }
    // Puts the real date back before the base class takes its part down.
    void TearDown() override
    {
        AziRapoarte = [] { return QDate::currentDate(); };
        BazaPrevizualizare::TearDown();
    }

    // The county's name as the database holds it.
    QString judet()
    {
        // A read in its own transaction, ended by Rollback because there is nothing to keep. If
        // the county row is missing the result is an empty string.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        GlobalQ->SetSQL(QStringLiteral("SELECT DENUMIRE FROM JUDETE WHERE ID_JUDET = 20"));
        GlobalQ->Open();
        const QString s = GlobalQ->Eof() ? QString() : GlobalQ->FieldByName(QStringLiteral("DENUMIRE")).AsString();
        GlobalQ->Close();
        GlobalTR->Rollback();
        return s;
    }
};

} // namespace

// The empty text and 31.02.2024, a day that does not exist, are handled alike: one message for
// each click, no preview and no transaction left open.
TEST_F(CadreJudet, VmgWithoutAPaymentDateOnlyAsksForIt)
{
    TFRM_Export_PresAsJ f(nullptr, SituatiePresAsJ::VMG);
    EXPECT_TRUE(f.RzDateTimeEdit1->text().isEmpty());
    for (const char *data : {"", "31.02.2024"}) {
        f.RzDateTimeEdit1->setText(QLatin1String(data));
        f.RzBitBtn1Click();
    }
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList({"Va rugam selectati data platii", "Va rugam selectati data platii"}));
    EXPECT_EQ(previzualizari, 0);
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(CadreJudet, EmergencyAidPrintsTheHeaderAndColumnTitlesWithNoRow)
{
    const QString numeJudet = judet();
    // An empty name would let the check for "JUDETUL: " pass without proving that the county was
    // printed.
    ASSERT_FALSE(numeJudet.isEmpty());
    TFRM_Export_PresAsJ f(nullptr, SituatiePresAsJ::AjutorulDeUrgenta);
    f.RzBitBtn1Click();   // the paths are not used: printing works without them

    ASSERT_EQ(previzualizari, 1);
    EXPECT_FALSE(GlobalTR->Active()) << "the header's transaction is rolled back";
    EXPECT_EQ(f.LiniiTabel.RowCount(), 0);
    const QString t = text();
    // The column titles are looked up in short pieces, so the check does not depend on how a title
    // is broken over lines.
    for (const QString &s : {QStringLiteral("JUDETUL: ") + numeJudet,
                             QStringLiteral("Unitatea administrativ teritoriala: 4374380, Primaria Deva"),
                             QStringLiteral("Anexa nr. 2"), QStringLiteral("pag 1"),
                             QStringLiteral("059 Ajutorul de urgenta"),
                             QStringLiteral("cu titularii cu drepturi cu caracter social"), QStringLiteral("05 martie 2024"),
                             QStringLiteral("Nr."), QStringLiteral("crt."), QStringLiteral("Nume si prenume titular de drept"),
                             QStringLiteral("Numar"), QStringLiteral("membri"), QStringLiteral("familie/copii"),
                             QStringLiteral("Cod"), QStringLiteral("numeric"), QStringLiteral("personal"),
                             QStringLiteral("Plati efectuate"), QStringLiteral("in luna raportata"), QStringLiteral("(lei)")})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    // Name and CNP of the emergency-aid holder, and the VMG holder's name: text that would appear
    // if a row had been printed.
    for (const char *nume : {"Urgentescu", "Popescu", "1800101200012"})
        EXPECT_FALSE(t.contains(QLatin1String(nume))) << nume;
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

// Two dates are kept apart here: 10.04.2024 selects the payments, while the heading carries 5
// March, the fixed day of printing.
TEST_F(CadreJudet, VmgListsThePaymentsOfTheDateUnderAHeadingDatedTheDayOfPrinting)
{
    TFRM_Export_PresAsJ f(nullptr, SituatiePresAsJ::VMG);
    f.RzDateTimeEdit1->setText(QStringLiteral("10.04.2024"));
    f.RzBitBtn1Click();

    ASSERT_EQ(previzualizari, 1);
    EXPECT_FALSE(GlobalTR->Active());
    ASSERT_EQ(f.LiniiTabel.RowCount(), 1) << "only the VMG case file in payment";
    const QStringList linii = text().split(QLatin1Char('\n'));
    // Finds the holder's line in the printed text; the assertion below must come before rand is
    // dereferenced.
    const auto rand = std::find_if(linii.begin(), linii.end(), [](const QString &l) { return l.contains("Popescu Ion"); });
    ASSERT_NE(rand, linii.end()) << text().toStdString();
    // simplified() folds runs of blanks, so column widths do not matter. The parts are row number
    // 1, the name, 3 family members, the CNP and the amount.
    EXPECT_EQ(rand->simplified(), "1 Popescu Ion 3 1700101200011 300,45") << "holder, partner and child";
    EXPECT_TRUE(text().contains("059 Ajutorul VMG"));
    EXPECT_TRUE(text().contains("05 martie 2024"));
    EXPECT_FALSE(text().contains("10 aprilie 2024"));
    for (const char *nume : {"Urgentescu", "Suspendatu"})
        EXPECT_FALSE(text().contains(QLatin1String(nume))) << nume;
}
