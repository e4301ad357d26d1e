/*
 * Drives the change request's window and dialogs on a real test database and compares three
 * things: what a box shows after filling, what the save stores, and what the window shows once
 * reopened. A typical test prepares a holder by SQL, opens the window with deschide, fills boxes,
 * and presses the save button. It then looks for database engine wording among the recorded
 * messages, checks that the window ended accepted, and reads the columns back. The fixture's
 * window, recorded messages and workstation are shared by the helpers. An answer to a dialog has
 * to be registered with raspunde before the click that opens that dialog.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

#include <map>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

// The screen size the layout test asks for; the other tests do not depend on it.
const QSize EcranulLaptop(1366, 768);

// Handling one event can post another, for instance a layout change after a click, so several
// passes are made before a test reads the window's state.
void LasaSaSeAseze()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Turns every page control that holds the field to its page and scrolls every page to it, as a clerk would.
void AduLaVedere(QWidget *camp)
{
    ecran::InVedere(camp);
}

// The database engine's own errors are recognised by these English words, compared
// case-sensitively. A message with none of them is not reported, so the tests also check that the
// window was accepted.
bool ScrisDeMotorCerere(const QString &mesaj)
{
    return mesaj.contains(QLatin1String("SQL")) || mesaj.contains(QLatin1String("truncation")) ||
           mesaj.contains(QLatin1String("overflow"));
}

// A field and the column it is stored in.
struct CampStocat
{
    // Nume is the object name of the box, while the other two name its place in the database. The
    // helpers below use just Tabela and Coloana, so Nume may stay empty when no box is involved.
    QString Nume, Tabela, Coloana;
};

}  // namespace

// Adds database reads and reopening to the window fixture, so that a test can compare a box with
// its column independently of the cache the window works on.
class CerereModificareCampuri : public FixturaFereastraCerere
{
protected:
    // Returns the first column of the first row. No row, a null and an empty string all come back
    // as an empty text, so comparing with QString() proves "nothing stored" without telling which
    // of the three it was.
    QString text(const QString &sql)
    {
        A->Activeaza();
        // Placed before the transaction starts so that it covers an exception thrown by the query;
        // the normal path ends with the commit below.
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        A->DM->Q.SetSQL(sql);
        A->DM->Q.Open();
        // Eof is tested first because there is no field to read without a row. The value is taken
        // out before the query is closed and the transaction ends.
        const QString v = A->DM->Q.Eof() || A->DM->Q.Fields(0).IsNull() ? QString() : A->DM->Q.Fields(0).AsString();
        A->DM->Q.Close();
        A->DM->TR.Commit();
        return v;
    }
    // The key should pick one row, since text reads just the first one found. The three names are
    // filled in by one arg call and the id by the next, so %4 is the id.
    QString stocat(const CampStocat &c, const QString &cheie, int id)
    {
        return text(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(c.Coloana, c.Tabela, cheie).arg(id));
    }
    // Asks Firebird's system tables for the declared length in characters, not bytes: the column
    // points to its domain, and the domain holds the length. Names are stored there in upper case
    // and are compared exactly, so the table and column must be given that way. Tests that use it
    // follow the schema if a column is widened.
    int lungime(const CampStocat &c)
    {
        return static_cast<int>(A->Int64(
            QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                           "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' AND "
                           "RF.RDB$FIELD_NAME = '%2'")
                .arg(c.Tabela, c.Coloana)));
    }
    // Looks through everything recorded so far, not just the last save. The messages themselves
    // are returned, so a failed comparison with an empty list prints them.
    QStringList englezesti() const
    {
        QStringList e;
        for (const QString &m : mesaje.Inregistrator.Texte())
            if (ScrisDeMotorCerere(m))
                e << m;
        return e;
    }
    // Adds a heating case file through its dialog: the save then files a frozen copy of the application too.
    void dosarNouIncalzire()
    {
        // Registered before the click below, which opens the dialog. The reference cast throws if
        // a different dialog appears, and the dialog's own OK handler decides the result that is
        // returned.
        raspunde([](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Incalzire")));
            n.RzBitBtn1Click();
            return n.result();
        });
        w->RzBitBtn7Click();
    }
    // The inner joins reach the holder through the request and its case file, so a copy counts
    // just when both exist for this holder.
    int64_t copiiInghetate(int t)
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE B JOIN CERERI_DOSAR C ON C.ID_CERERE = "
                                       "B.ID_CERERE JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR WHERE D.ID_PERSOANA = %1")
                            .arg(t));
    }
    // The cache read again from the database, and the window opened on it.
    void redeschide(int t)
    {
        // The window goes first because it works on the cache released next; deschide then starts
        // from the database. On a first call there is no window yet and the reset does nothing.
        w.reset();
        ElibereazaCache();
        deschide(t);
    }
};

// A series or a number typed longer than its column: the box takes what the column holds, and the save stores
// exactly what the box shows, without the engine's words.
TEST_F(CerereModificareCampuri, TwelveCharactersInEverySeriesAndNumberAreStoredAsTheBoxShows)
{
    const int t = titularCuDosar();
    sectiune(t, "PERSOANE_D", "D_TITULARUL_ESTE_SINGUR = '2'");   // with a partner: page D shows the partner
    deschide(t);
    // Box and column names are matched literally, so unusual spellings such as A1NurPasaport or
    // D1_ACT_IDENTITIATE_SERIA have to stay as they are in the form and the schema.
    std::vector<CampStocat> campuri = {
        {"A1SerieBuletin", "PERSOANE", "SERIE_BULETIN"},
        {"A1NrBuletin", "PERSOANE", "NR_BULETIN"},
        {"A1SeriePasaport", "PERSOANE", "SERIE_PASAPORT"},
        {"A1NurPasaport", "PERSOANE", "NR_PASAPORT"},
        {"A2Nr", "PERSOANE", "NR"},
        {"D1SerieBuletin", "PERSOANE_D", "D1_ACT_IDENTITIATE_SERIA"},
        {"D1NrBuletin", "PERSOANE_D", "D1_ACT_IDENTITATE_NR"},
        {"D1SeriePasaport", "PERSOANE_D", "D1_SERIE_PASAPORT"},
        {"D1NumarPasaport", "PERSOANE_D", "D1_NR_PASAPORT"},
        {"D2Nr", "PERSOANE_D", "D2_NR"},
    };
    // The anchors keep out longer names that merely begin like an income. For H17_1 the first
    // capture is 17, which gives the table PERSOANE_H17, the boxes H17_1_Adeverinta_Seria and
    // H17_1_Adeverinta_NR, and the columns H17_1_SERIA and H17_1_NR.
    static const QRegularExpression venit(QStringLiteral("^H(\\d+)_(\\d+)$"));
    for (QCheckBox *b : w->findChildren<QCheckBox *>()) {
        const auto m = venit.match(b->objectName());
        if (!m.hasMatch())
            continue;
        // Ticked before the typing further down, because an income's boxes come into use with its
        // tick.
        b->setChecked(true);
        const QString tabela = QStringLiteral("PERSOANE_H") + m.captured(1);
        campuri.push_back({b->objectName() + QStringLiteral("_Adeverinta_Seria"), tabela, b->objectName() + QStringLiteral("_SERIA")});
        campuri.push_back({b->objectName() + QStringLiteral("_Adeverinta_NR"), tabela, b->objectName() + QStringLiteral("_NR")});
    }
    // Ten fixed fields and two for each of 82 incomes make 174. Without this count, a renamed tick
    // box would drop out of the pattern and the test would pass while checking less.
    ASSERT_EQ(campuri.size(), 10u + 2 * 82);

    ecran::Activeaza(w.get());
    const QString tastat = QStringLiteral("ABCDEFGHIJKL");
    std::map<QString, QString> aratat;
    for (const CampStocat &c : campuri) {
        QLineEdit *e = edit(c.Nume.toLatin1().constData());
        AduLaVedere(e);
        // Clicked and typed as a clerk would, so the box's limit is tested against key presses and
        // not against text set from code.
        ecran::Clic(e);
        ecran::Scrie(tastat);
        aratat[c.Nume] = e->text();
        // For a column of 8 characters the box must show ABCDEFGH; for one of 12 or more, left
        // returns the whole typed text.
        EXPECT_EQ(e->text(), tastat.left(lungime(c))) << c.Nume.toStdString();
    }
    ecran::Clic(w->RzBitBtn5);
    LasaSaSeAseze();

    // Checked before the result, so that a save refused by the engine is reported with the
    // engine's own words.
    EXPECT_EQ(englezesti(), QStringList());
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    // Compared with what the box showed, not with what was typed: a silent cut between box and
    // column would fail here.
    for (const CampStocat &c : campuri)
        EXPECT_EQ(stocat(c, QStringLiteral("ID_PERSOANA"), t), aratat[c.Nume]) << c.Nume.toStdString();
}

// Every box of the pages filled beyond its column: the save keeps what each box shows, and the window opened again
// from the database shows the same.
TEST_F(CerereModificareCampuri, EveryBoxOfThePagesIsSavedAsItShows)
{
    const int t = titularCuDosar();
    sectiune(t, "PERSOANE_D", "D_TITULARUL_ESTE_SINGUR = '2'");
    deschide(t);
    // every answer that shows a box
    const std::pair<const char *, int> raspunsuri[] = {
        {"A3ResedintaAfara", 1}, {"A4StareCivila", 7}, {"A5SituatiaScolara", 3}, {"A6Cetatenie", 2},
        {"BBeneficiazaDeAltaAsistenta", 3}, {"C1SituatiaProfesionala", 9}, {"C2LucreazaInAfaraTarii", 1},
        {"D4SituatiaScolara", 3}, {"D5BeneficiazaDeAltaAsistenta", 3}, {"D6SituatiaProfesionala", 11},
        {"D7LucreazaInAfaraTarii", 1},
    };
    for (const auto &[nume, index] : raspunsuri)
        lista(nume)->setCurrentIndex(index);
    for (const char *n : {"FAsigurareExista", "RegimJuridicAlteSituatii", "FDobandireAltele"})
        c<QRadioButton>(n)->setChecked(true);
    static const QRegularExpression venit(QStringLiteral("^H\\d+_\\d+$"));
    for (QCheckBox *b : w->findChildren<QCheckBox *>())
        if (venit.match(b->objectName()).hasMatch())
            b->setChecked(true);

    // QLineEdit cuts a set text to its maximum length, which by default is far above 300. A box
    // without a limit of its own therefore keeps all 300 characters and fails the size check
    // below.
    const QString lung(300, u'W');
    // the account boxes of page I are kept nowhere; the partner's post office is not saved by the request
    const QStringList nestocate{"INumeTitularCont", "INumarCont", "IBanca", "D2OficiuPostal"};
    std::map<QString, QString> aratat;
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
        // The search also finds the inner editors that Qt creates inside combo boxes and spin
        // boxes; these are not fields of their own. An unnamed box is skipped because its name is
        // the key used to find it again.
        if (e->isReadOnly() || e->objectName().isEmpty() || nestocate.contains(e->objectName()) ||
            qobject_cast<QComboBox *>(e->parentWidget()) || qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            continue;
        // The partner's postal code is stored as a number, so it gets digits instead of the long
        // text.
        e->setText(e->objectName() == u"D2CodPostal" ? QStringLiteral("550123") : lung);
        EXPECT_LT(e->text().size(), lung.size()) << e->objectName().toStdString() << " has no bound";
        // Kept after the cut: this is the text the reopened window must show.
        aratat[e->objectName()] = e->text();
    }
    dosarNouIncalzire();
    w->RzBitBtn5Click();
    EXPECT_EQ(englezesti(), QStringList());
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    // One new case file was added, so exactly one frozen copy is expected.
    EXPECT_EQ(copiiInghetate(t), 1);

    // Without reopening from the database, the comparison could be satisfied by values still held
    // in memory.
    redeschide(t);
    for (const auto &[nume, text] : aratat)
        EXPECT_EQ(edit(nume.toLatin1().constData())->text(), text) << nume.toStdString();
}

// The request's number takes what its text column holds, a new case file's number the digits of its integer column.
TEST_F(CerereModificareCampuri, RequestAndCaseFileNumbersTakeTheDigitsTheirColumnsHold)
{
    const int t = titularCuDosar();
    deschide(t);
    ecran::Activeaza(w.get());
    const QString tastat = QStringLiteral("123456789012");
    // the request's number as the registry writes it, up to the 24 characters of its column
    const QString registru = QStringLiteral("4576/2020 din 15.01.2025 si altele");
    // The number already in the box is cleared so that the typed text begins at the first
    // character.
    w->KebNumEdit1->SetText(QString());
    ecran::Clic(w->KebNumEdit1);
    ecran::Scrie(registru);
    // The first 24 characters are "4576/2020 din 15.01.2025"; " si altele" no longer fits.
    EXPECT_EQ(w->KebNumEdit1->Text(), registru.left(24));
    raspunde([&](QDialog &d) {
        auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
        ecran::Activeaza(&n);
        n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Incalzire")));
        n.NumarDosar->SetText(QString());
        ecran::Clic(n.NumarDosar);
        ecran::Scrie(tastat);
        // Of twelve digits typed, nine stay: 123456789. Nine digits always fit a 32-bit integer,
        // whose largest value is 2147483647, while ten may not.
        EXPECT_EQ(n.NumarDosar->Text(), tastat.left(9));
        n.RzBitBtn1Click();
        return n.result();
    });
    w->RzBitBtn7Click();
    ecran::Activeaza(w.get());
    w->RzBitBtn5Click();
    EXPECT_EQ(englezesti(), QStringList());
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    // MAX picks the new case file among the holder's, its nine-digit number being the highest
    // expected.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT MAX(NR_DOSAR) FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)), 123456789);
    EXPECT_EQ(text(QStringLiteral("SELECT MAX(C.NR_CERERE) FROM CERERI_DOSAR C JOIN DOSARE D ON D.ID_DOSAR = "
                                  "C.ID_DOSAR WHERE D.ID_PERSOANA = %1").arg(t)),
              registru.left(24));
}

// The child's and the dependant's dialogs: every box filled beyond its column is saved as it shows, and shows
// so again from the database.
TEST_F(CerereModificareCampuri, DialogBoxesHoldWhatTheirColumnsHold)
{
    const int t = titularCuDosar();
    sectiune(t, "PERSOANE_D", "D_TITULARUL_ESTE_SINGUR = '4'");
    deschide(t);
    const QString lung(300, u'W');
    std::map<QString, QString> copil, intretinut;
    // Fills one dialog and notes what each box kept. Disabled boxes are skipped, so the choices
    // that open further boxes must be made before it is called.
    auto umple = [&](QDialog &d, std::map<QString, QString> &aratat) {
        for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
            if (!e->isEnabled() || e->isReadOnly() || qobject_cast<QComboBox *>(e->parentWidget()) ||
                qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                continue;
            // D1CNP needs a valid personal number, which the long text of letters is not.
            e->setText(e->objectName() == u"D1CNP" ? CnpValid(QStringLiteral("185010112345")) : lung);
            // A box that rejected the text would stay empty, and an empty box would later compare
            // equal even if nothing had been saved.
            EXPECT_GT(e->text().size(), 0) << e->objectName().toStdString();
            EXPECT_LT(e->text().size(), lung.size()) << e->objectName().toStdString() << " has no bound";
            aratat[e->objectName()] = e->text();
        }
    };
    raspunde([&](QDialog &d) {
        auto &c = dynamic_cast<TAdaugaCopil_Completare &>(d);
        c.RzNumericEdit1->SetText(QStringLiteral("15"));
        c.RzNumericEdit2->SetText(CnpValid(QStringLiteral("510010112345")));
        c.RzComboBox2->setCurrentIndex(3);
        c.RzComboBox3->setCurrentIndex(3);
        umple(d, copil);
        // The result is given directly, without pressing the dialog's OK button as
        // dosarNouIncalzire does.
        return int(QDialog::Accepted);
    });
    w->RzBitBtn1Click();
    raspunde([&](QDialog &d) {
        auto &p = dynamic_cast<TAdaugaPersoanaInIntretinere_Suplimentar &>(d);
        p.D2Judet->setCurrentIndex(1);
        // every answer that shows a box
        p.Situatie->D3ResedintaAfara->setCurrentIndex(1);
        p.Situatie->D4SituatiaScolara->setCurrentIndex(3);
        p.Situatie->D5BeneficiazaDeAltaAsistenta->setCurrentIndex(3);
        p.Situatie->D6SituatiaProfesionala->setCurrentIndex(9);
        p.Situatie->D7LucreazaInAfaraTarii->setCurrentIndex(1);
        umple(d, intretinut);
        return int(QDialog::Accepted);
    });
    w->RzBitBtn12Click();
    dosarNouIncalzire();
    w->RzBitBtn5Click();
    EXPECT_EQ(englezesti(), QStringList());
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(copiiInghetate(t), 1);

    redeschide(t);
    // Answers Rejected so that opening a dialog just to read it changes nothing in the request.
    auto compara = [](QDialog &d, const std::map<QString, QString> &aratat) {
        for (const auto &[nume, text] : aratat)
            EXPECT_EQ(d.findChild<QLineEdit *>(nume)->text(), text) << nume.toStdString();
        return int(QDialog::Rejected);
    };
    // Stops here if the child was not saved, since there would be no row 0 to select.
    ASSERT_EQ(w->ListaCopii->Model().NrRanduri(), 1);
    w->ListaCopii->Selecteaza(0);
    raspunde([&](QDialog &d) { return compara(d, copil); });
    w->RzBitBtn2Click();
    ASSERT_EQ(w->ListaPersoane->Model().NrRanduri(), 1);
    w->ListaPersoane->Selecteaza(0);
    raspunde([&](QDialog &d) { return compara(d, intretinut); });
    w->RzBitBtn13Click();
}

// An adult child moved to the dependants takes the holder's address; a post office longer than a dependant's
// column holds is copied as far as it fits, and the request saves.
TEST_F(CerereModificareCampuri, AChildMovedToTheDependantsTakesTheHoldersPostOfficeAsFarAsItFits)
{
    const int t = titularCuDosar();
    // The text is 21 characters and 100 more, 121 in all, so it fits the holder's column and
    // exceeds the dependant's.
    const QString oficiu = QStringLiteral("Oficiul postal nr. 1 ") + QString(100, u'O');
    A->Exec(QStringLiteral("UPDATE PERSOANE SET OFICIUL_POSTAL = '%1', UTILIZATOR = 'setup', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %2").arg(oficiu).arg(t));
    const int id = copil(t, QStringLiteral("Pop"), QStringLiteral("Mare"));
    // Makes the child an adult, the case in which it can move to the dependants.
    A->Exec(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET VARSTA = 19 WHERE ID_COPIL = %1").arg(id));
    sectiune(t, "PERSOANE_D", "D_TITULARUL_ESTE_SINGUR = '1'");
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET ID_JUDET = %1").arg(judet()));   // the institution's county
    deschide(t);
    raspunde([](QDialog &) { return int(QDialog::Accepted); });
    w->RzBitBtn10Click();
    w->RzBitBtn5Click();
    EXPECT_EQ(englezesti(), QStringList());
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    const CampStocat c{"", "PERSOANE_IN_INTRETINERE", "OFICIU_POSTAL"};
    // The row is looked up by the holder's id, which is enough because the moved child is this
    // holder's one dependant.
    EXPECT_EQ(stocat(c, QStringLiteral("ID_PERSOANA"), t), oficiu.left(lungime(c)));
}

// An answer never given shows the list's prompt (or no item where the list has none), and stays unstored
// until the clerk chooses one; the one chosen is stored.
TEST_F(CerereModificareCampuri, AnswersNeverGivenShowUnansweredAndStayUnstored)
{
    const int t = titularCuDosar();
    sectiune(t, "PERSOANE",
             "GRAD_DIZABILITATE = '', ADRESA_AFARA = '', TIP_BULETIN = '', A_CETATENIE_ROMANA = '', "
             "A_CETATENIE_UE = '', UTILIZATOR = 'setup', CALCULATOR = 'PC'");
    sectiune(t, "PERSOANE_D", "D1_GRAD_DIZABILITATE = '', D1_TIP_ACT_IDENTITATE = '', D_TITULARUL_ESTE_SINGUR = '4'");
    const int idCopil = copil(t, QStringLiteral("Pop"), QStringLiteral("Ion"));
    A->Exec(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET GRAD_DIZABILITATE = '' WHERE ID_COPIL = %1").arg(idCopil));
    const int idIntretinut = intretinut(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
    A->Exec(QStringLiteral("UPDATE PERSOANE_IN_INTRETINERE SET TIP_BULETIN = '', GRAD_DIZABILITATE = '' "
                           "WHERE ID_PERSOANA_IN_INTRETINERE = %1").arg(idIntretinut));
    deschide(t);

    // Index -1 is a QComboBox with no item selected, for lists without a prompt; index 0 is the
    // prompt line itself.
    const std::pair<const char *, int> liste[] = {
        {"A1TipBuletin", -1}, {"A3ResedintaAfara", -1}, {"A6Cetatenie", 0},
        {"A7GradDizabilitate", 0}, {"D1TipBuletin", -1}, {"D8GradDizabilitate", 0},
    };
    for (const auto &[nume, index] : liste)
        EXPECT_EQ(lista(nume)->currentIndex(), index) << nume;

    // the dialogs show them so and, on OK, leave them as they were
    w->ListaCopii->Selecteaza(0);
    raspunde([](QDialog &d) {
        EXPECT_EQ(dynamic_cast<TAdaugaCopil_Completare &>(d).RzComboBox5->currentIndex(), 0);
        // Accepted, not cancelled, so the unanswered lists pass through the dialog's result and
        // must still come out unanswered.
        return int(QDialog::Accepted);
    });
    w->RzBitBtn2Click();
    w->ListaPersoane->Selecteaza(0);
    raspunde([](QDialog &d) {
        auto &p = dynamic_cast<TAdaugaPersoanaInIntretinere_Suplimentar &>(d);
        EXPECT_EQ(p.D1TipBuletin->currentIndex(), -1);
        EXPECT_EQ(p.GradDizabilitate->currentIndex(), 0);
        return int(QDialog::Accepted);
    });
    w->RzBitBtn13Click();

    // a save of another change stores none of them
    edit("A1Nume")->setText(QStringLiteral("Popa"));
    // The partner's name is changed as well as the holder's, so that both sections have something
    // to save; otherwise the partner's empty columns would prove little.
    edit("D1Nume")->setText(QStringLiteral("Popa"));
    w->RzBitBtn5Click();
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    // Shows that the save did write the row, which gives the emptiness checks below their meaning.
    EXPECT_EQ(text(QStringLiteral("SELECT NUME FROM PERSOANE WHERE ID_PERSOANA = %1").arg(t)), QStringLiteral("Popa"));
    const CampStocat goale[] = {
        {"", "PERSOANE", "GRAD_DIZABILITATE"},       {"", "PERSOANE", "ADRESA_AFARA"},
        {"", "PERSOANE", "TIP_BULETIN"},             {"", "PERSOANE", "A_CETATENIE_ROMANA"},
        {"", "PERSOANE_D", "D1_GRAD_DIZABILITATE"},  {"", "PERSOANE_D", "D1_TIP_ACT_IDENTITATE"},
    };
    for (const CampStocat &c : goale)
        EXPECT_EQ(stocat(c, QStringLiteral("ID_PERSOANA"), t), QString()) << c.Coloana.toStdString();
    EXPECT_EQ(stocat({"", "COPIII_SOLICITANTULUI", "GRAD_DIZABILITATE"}, QStringLiteral("ID_COPIL"), idCopil), QString());
    for (const char *c : {"TIP_BULETIN", "GRAD_DIZABILITATE"})
        EXPECT_EQ(stocat({"", "PERSOANE_IN_INTRETINERE", c}, QStringLiteral("ID_PERSOANA_IN_INTRETINERE"), idIntretinut),
                  QString()) << c;

    // chosen from the prompt, the answer is stored
    redeschide(t);
    // The same index means different answers in the two lists: index 2 is stored as D for the
    // holder and as N for the partner.
    lista("A7GradDizabilitate")->setCurrentIndex(2);
    lista("D8GradDizabilitate")->setCurrentIndex(2);
    w->RzBitBtn5Click();
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(stocat({"", "PERSOANE", "GRAD_DIZABILITATE"}, QStringLiteral("ID_PERSOANA"), t), QStringLiteral("D"));
    EXPECT_EQ(stocat({"", "PERSOANE_D", "D1_GRAD_DIZABILITATE"}, QStringLiteral("ID_PERSOANA"), t), QStringLiteral("N"));
}

// A yes/no answer never given, left alone while another field is saved, stays unstored and unaudited; chosen
// through its list with the mouse and the keyboard, "Nu" as well as "Da", it is stored and audited.
TEST_F(CerereModificareCampuri, AYesNoAnswerNeverGivenIsStoredOnlyOnceChosen)
{
    const struct
    {
        const char *lista;
        const char *coloana;
        const char *eticheta;   // its line in the audit trail
        const char *arataNedat;
        const char *tastat;     // the first letter of the item chosen
        const char *stocat;
    } cazuri[] = {
        {"A3ResedintaAfara", "ADRESA_AFARA", "adresa din strainatate", "", "N", "N"},
        {"A3ResedintaAfara", "ADRESA_AFARA", "adresa din strainatate", "", "D", "D"},
        {"A7GradDizabilitate", "GRAD_DIZABILITATE", "gradul de dizabilitate", "   ---== Selectati ==---", "N", "N"},
        {"A7GradDizabilitate", "GRAD_DIZABILITATE", "gradul de dizabilitate", "   ---== Selectati ==---", "D", "D"},
    };
    // CONTAINING ignores case, and the count covers the whole audit table, earlier cases and other
    // holders included. Only its change from a count taken before is meaningful.
    auto urmarire = [&](const char *eticheta) {
        return A->Int64(
            QStringLiteral("SELECT COUNT(*) FROM URMARIRE WHERE DETALIU CONTAINING '%1'").arg(QLatin1String(eticheta)));
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(std::string(c.lista) + " " + c.tastat);
        // A new holder for each case, so an answer stored by one case cannot satisfy or spoil the
        // next.
        const int t = titularCuDosar();
        sectiune(t, "PERSOANE",
                 QByteArray(c.coloana).append(" = '', UTILIZATOR = 'setup', CALCULATOR = 'PC'").constData());
        const CampStocat col{QLatin1String(c.lista), QStringLiteral("PERSOANE"), QLatin1String(c.coloana)};

        redeschide(t);
        ecran::Activeaza(w.get());
        EXPECT_EQ(lista(c.lista)->currentText(), QLatin1String(c.arataNedat));
        const int64_t inainte = urmarire(c.eticheta);
        // The telephone is in the same table as the answer, so saving it writes the very row whose
        // answer must stay empty.
        QLineEdit *telefon = edit("A2Telefon");
        AduLaVedere(telefon);
        ecran::Clic(telefon);
        ecran::Scrie(QStringLiteral("0740000000"));
        ecran::Clic(w->RzBitBtn5);
        LasaSaSeAseze();
        ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(stocat({"", "PERSOANE", "TELEFON"}, QStringLiteral("ID_PERSOANA"), t), QStringLiteral("0740000000"));
        EXPECT_EQ(stocat(col, QStringLiteral("ID_PERSOANA"), t), QString()) << "left alone, it stays unanswered";
        EXPECT_EQ(urmarire(c.eticheta), inainte) << "no audit line for an answer nobody gave";

        redeschide(t);
        ecran::Activeaza(w.get());
        QComboBox *l = lista(c.lista);
        EXPECT_EQ(l->currentText(), QLatin1String(c.arataNedat));
        AduLaVedere(l);
        // The click gives the list the focus, the letter moves to an item beginning with it, and
        // Return confirms the choice.
        ecran::Clic(l);
        ecran::Scrie(QLatin1String(c.tastat));
        ecran::Tasta(Qt::Key_Return);
        EXPECT_TRUE(l->currentText().startsWith(QLatin1String(c.tastat), Qt::CaseInsensitive))
            << l->currentText().toStdString();
        ecran::Clic(w->RzBitBtn5);
        LasaSaSeAseze();
        ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(stocat(col, QStringLiteral("ID_PERSOANA"), t), QLatin1String(c.stocat));
        // Still measured from the count taken before the first save: that save added no line, and
        // this one adds exactly one.
        EXPECT_EQ(urmarire(c.eticheta), inainte + 1);
    }
}

// The partner's forty fields scroll in a pane of the page's height, not in a strip; a postal code stored for no
// code shows empty.
TEST_F(CerereModificareCampuri, PartnerPageHasRoomAndAnEmptyPostalCodeShowsEmpty)
{
    // When this is false the test ends without checking anything here.
    if (!latimi::PeEcranul(EcranulLaptop))
        return;
    // Both values stand for no code, and both must be shown as an empty box.
    for (const char *cod : {"0", "-1"}) {
        const int t = titularCuDosar();
        sectiune(t, "PERSOANE_D", QByteArray("D_TITULARUL_ESTE_SINGUR = '2', D2_COD_POSTAL = ").append(cod).constData());
        redeschide(t);
        latimi::Afiseaza(*w);
        EXPECT_EQ(edit("D2CodPostal")->text(), QString()) << cod;
        // Showing a stored 0 or -1 as empty must not count as an edit, or merely opening the
        // window would mark the partner's section as changed.
        EXPECT_FALSE(w->Obiect->SectiuneModificata(sD)) << cod;
    }

    QLineEdit *nume = edit("D1Nume");
    AduLaVedere(nume);
    // Climbs from the field to its nearest enclosing scroll area; if there is none, the walk ends
    // at the top window and the assertion fails. The window is the one left open by the last round
    // of the loop.
    QScrollArea *panou = nullptr;
    for (QWidget *p = nume->parentWidget(); p && !panou; p = p->parentWidget())
        panou = qobject_cast<QScrollArea *>(p);
    ASSERT_TRUE(panou);
    EXPECT_GE(panou->viewport()->height(), 220);   // several rows of fields at once, not two
    // The frame geometry includes the title bar and borders, and the available geometry leaves out
    // areas such as a task bar, so the whole window must be reachable.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()))
        << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    EXPECT_EQ(latimi::Probleme(w.get()), QStringList());
}
