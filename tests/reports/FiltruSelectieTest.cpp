/*
 * Exercises a person filter at three levels: the SQL composed from a SelectieStandard, the people
 * that SQL finds in a test database, and the step-by-step frame that collects the choice. The text
 * tests need no database. The FiltruBaza tests add a second locality and three persons to the base
 * data, then either pass a selection to PopuleazaVTInfo or drive the frame's buttons. Messages
 * shown to the clerk pile up in mesaje.Inregistrator, so a test empties it before checking the
 * next one.
 */
#include "BazaAnexe.h"

#include "reports/UFRM_FiltruSelectieStandard.h"
#include "reports/ui/TFRM_FiltruSelectieStandard.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <algorithm>

using namespace testanexe;

namespace {

// Compared character for character, odd spacing included. The joins reach street and locality only
// through the postal code, so a person whose id_cod_postal is NULL matches nothing and drops out
// of every selection.
const QString Baza = QStringLiteral(
    "from   persoane x1, localitati x2, strazi x3, coduri_postale x4 where   (x1.id_cod_postal = x4.id_cod_postal) and "
    "(x4.id_strada = x3.id_strada) and (x3.id_localitate = x2.id_localitate)");

} // namespace

// Pieces are trimmed and quoted, and an apostrophe inside one is doubled. A leading comma is
// dropped, but an empty piece in the middle or at the end is kept as ''.
TEST(FiltruSelectie, HouseNumbersAreSplitOnCommasWithoutBlanks)
{
    struct Caz
    {
        const char *text, *valori;
    };
    // Traced: ",5" gives one value, "5,," followed by 6 gives three with an empty middle one, and
    // blanks alone still give one empty value rather than an empty list.
    for (const Caz &c : {Caz{"12, 14A,3", "'12', '14A', '3'"}, Caz{",5", "'5'"}, Caz{"5,,6", "'5', '', '6'"},
                         Caz{"5,", "'5', ''"}, Caz{"   ", "''"}, Caz{"7'B", "'7''B'"}})
        EXPECT_EQ(CompuneListaNumereCasa(QLatin1String(c.text)), QLatin1String(c.valori)) << c.text;
    // The same splitting, but with bare values: no quotes, ready to be assigned to
    // SelectieStandard::NumereCasa.
    EXPECT_EQ(NumereCasa("5,,6"), QStringList({"5", "", "6"}));
}

// The texts carry the typed values inline with apostrophes doubled, while FromWhere carries named
// parameters. With nothing chosen both reduce to the bare joins.
TEST(FiltruSelectie, TheFourTextsAndTheParameterisedCondition)
{
    SelectieStandard s;
    TexteFiltru t = s.Texte();
    EXPECT_TRUE(t.TOTAL_CONDITIE.isEmpty());
    EXPECT_EQ(t.OUT_SQL_DE_COMPETITIE, Baza);
    // Nothing separates the closing parenthesis of Baza from "order by"; the parenthesis ends the
    // token, so the statement still parses. Ordering by address is the default.
    EXPECT_EQ(t.OUT_SQL, "select   x1.id_persoana " + Baza +
                             "order by x2.denumire, x3.denumire, x1.nr, x4.cod_postal, x1. bl, x1.sc, x1.et, x1.ap");
    EXPECT_EQ(s.FromWhere(), Baza);

    // Each list is paired with its own flag. Localities 3 and 7 with street 12 give two conditions
    // joined by "and", so a person must satisfy both.
    s.DoarLocalitati = true;
    s.Localitati = {3, 7};
    s.DoarStrazi = true;
    s.Strazi = {12};
    t = s.Texte();
    EXPECT_EQ(t.TOTAL_CONDITIE, " (x2.id_localitate in (3, 7))  and (x3.id_strada in (12))");
    // The condition starts with a blank of its own, so two blanks stand between "and" and the
    // parenthesis.
    EXPECT_EQ(t.OUT_SQL_DE_COMPETITIE, Baza + " and " + t.TOTAL_CONDITIE);

    // typed fragments: doubled apostrophes in the texts, parameters in the statements
    s = SelectieStandard();
    // The conditions come out in a fixed order, residence, CNP, name, whatever the order in which
    // the fields are set here.
    s.NumeleContine = true;
    s.FragmentNume = "O'Brien";
    s.CnpContine = true;
    s.FragmentCnp = "18";
    s.resedinta = SelectieStandard::ResedintaAfara;
    s.ordonare = SelectieStandard::DupaCNP;
    t = s.Texte();
    EXPECT_EQ(t.TOTAL_CONDITIE, " (x1.adresa_afara = 'D')  and  (x1.CNP containing ('18'))  and  ((x1.nume containing "
                                "('O''Brien')) or (x1.prenume containing ('O''Brien'))) ");
    EXPECT_TRUE(t.OUT_SQL.endsWith("order by x1.cnp"));
    // The typed name must not appear in the parameterised statement; only the placeholder :FNUME
    // stands there.
    EXPECT_FALSE(s.FromWhere().contains("Brien"));
    EXPECT_TRUE(s.FromWhere().contains(":FNUME"));
}

// Two persons who differ in name, CNP, locality, street and house number, so that each filter can
// tell them apart, and a third whom no filter may return.
class FiltruBaza : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        // Postal code 200 names street 20, which names locality 2: the chain the joins of the
        // filter walk back from a person.
        A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (2, 'Simeria', 'ana', 'PC')");
        A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                "VALUES (20, 2, 'Garii', 'ana', 'PC')");
        A->Exec("INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, "
                "CALCULATOR) VALUES (200, 20, 1, 99, 335200, 'ana', 'PC')");
        obrien = persoana({"O'Brien", "Sean", "1800101000001"});
        ionescu = persoana({"Ionescu", "Ion", "2800101000002"});
        // Ionescu moves to Simeria, number 14A; O'Brien stays at the address persoana gave him.
        A->Exec(QStringLiteral("UPDATE PERSOANE SET ID_COD_POSTAL = 200, ID_STRADA = 20, ID_LOCALITATE = 2, NR = '14A', "
                               "UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                    .arg(ionescu));
        // without a postal code a person is never selected
        const int fara = persoana({"Faracod", "Ana", "2800101000003"});
        // A NULL id_cod_postal equals nothing in the join, so this row stays in PERSOANE but
        // outside every result.
        A->Exec(QStringLiteral("UPDATE PERSOANE SET ID_COD_POSTAL = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                               "WHERE ID_PERSOANA = %1")
                    .arg(fara));
    }

    // Runs the selection and returns the names found, each as surname and first name; the label
    // text goes to eticheta when one is given.
    QStringList nume(const SelectieStandard &s, QString *eticheta = nullptr)
    {
        UFRM_FiltruSelectieStandard::TListaPersoane l;
        const QString e = PopuleazaVTInfo(s, l);
        if (eticheta)
            *eticheta = e;
        QStringList r;
        for (const auto &p : l.Lista)
            r << p->nume;
        // Sorted so that the expected lists do not depend on the order by clause of the filter.
        r.sort();
        return r;
    }

    int obrien = 0, ionescu = 0;
};

TEST_F(FiltruBaza, CountsAndListsWhatTheChoiceSelects)
{
    QString e;
    // Only the difference counts, since the set-up has already run statements. Were the names read
    // one query per person, the two people found would push it past four.
    const uint64_t inainte = A->DM->DB.StatementCount();
    EXPECT_EQ(nume(SelectieStandard(), &e), QStringList({"Ionescu Ion", "O'Brien Sean"}));
    EXPECT_LE(A->DM->DB.StatementCount() - inainte, 4u) << "the count and the list (each prepared and opened)";
    EXPECT_EQ(e, "Au fost identificati un numar de 2 persoane");

    SelectieStandard s;
    s.NumeleContine = true;
    s.FragmentNume = "o'brien";
    EXPECT_EQ(nume(s), QStringList{"O'Brien Sean"}) << "CONTAINING ignores case";

    s = SelectieStandard();
    s.DoarNumereCasa = true;
    // Becomes "3" and "14A"; a person needs to match just one of them.
    s.NumereCasa = NumereCasa("3, 14A");
    EXPECT_EQ(nume(s), QStringList{"Ionescu Ion"});

    s = SelectieStandard();
    s.DoarLocalitati = true;
    // Both localities together admit both persons; the street then narrows the result to O'Brien.
    s.Localitati = {Localitate, 2};
    s.DoarStrazi = true;
    s.Strazi = {Strada};
    EXPECT_EQ(nume(s), QStringList{"O'Brien Sean"});

    // No street has this id. An empty result changes the label to a sentence of its own instead of
    // announcing 0 persons.
    s.Strazi = {999};
    EXPECT_TRUE(nume(s, &e).isEmpty());
    EXPECT_EQ(e, "Nu a fost identificat niciun contribuabil cu filtrele selectate");
    EXPECT_FALSE(A->DM->TR.Active()) << "the filter's own transaction is rolled back";
}

// Pages count from 0 and a successful step moves on by one: localities, streets, house numbers,
// page 3 left as it is, name or CNP, ordering, and the result on page 6. A refused step records a
// message and stays on its page.
TEST_F(FiltruBaza, TheFrameWalksTheStepsAndHandsOverItsChoice)
{
    TFRM_FiltruSelectieStandard f(nullptr);
    // a laptop's larger font: the list's columns follow what they hold, not a fixed width
    QFont mare = f.VTInfo->font();
    mare.setPointSize(16);
    // Must be set before the list is filled, because the widths checked at the end are measured in
    // this font.
    f.VTInfo->setFont(mare);
    EXPECT_EQ(f.Label1->text(), "Pasul 1: Selectia persoanelor dupa adresa");
    EXPECT_FALSE(f.RzBitBtn2->isEnabled());
    ASSERT_EQ(f.ListaBifeLocalitati->count(), 2);
    EXPECT_EQ(f.ListaBifeLocalitati->item(0)->text(), "Deva");

    // Restricting to localities without ticking one is refused, and the page does not change.
    f.DoarLocalitatile->setChecked(true);
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu a fost selectata nicio localitate!"});
    EXPECT_EQ(f.PaginaCurenta, 0);
    f.ListaBifeLocalitati->item(0)->setCheckState(Qt::Checked);
    f.RzBitBtn1Click();
    ASSERT_EQ(f.ListaBifeStrazi->count(), 1) << "only the ticked locality's streets";
    f.DoarStrazile->setChecked(true);
    f.ListaBifeStrazi->item(0)->setCheckState(Qt::Checked);
    f.RzBitBtn1Click();
    EXPECT_EQ(f.PaginaCurenta, 2);
    // back to step 2: the streets are reloaded and their ticks are gone
    f.RzBitBtn2Click();
    EXPECT_EQ(f.ListaBifeStrazi->item(0)->checkState(), Qt::Unchecked);
    // Emptied so that the next comparison sees only the message about the streets.
    mesaje.Inregistrator.Goleste();
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu a fost selectata nicio strada!"});
    f.ListaBifeStrazi->item(0)->setCheckState(Qt::Checked);
    f.RzBitBtn1Click();

    // The option is on while its box is still empty, which brings exactly one message.
    f.DoarNumerele->setChecked(true);
    mesaje.Inregistrator.Goleste();
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    f.FiltruNrCasa->setText("7");
    // Two clicks: the first accepts number 7 and leaves page 2, the second passes page 3 with
    // nothing changed.
    f.RzBitBtn1Click();
    f.RzBitBtn1Click();
    f.NumeleContine->setChecked(true);
    // isVisibleTo is needed because the frame is never shown here; isVisible would be false for
    // every child, whatever the option chosen.
    EXPECT_FALSE(f.FiltruCNP->isVisibleTo(&f));
    f.FIltruNume->setText("Bri");
    f.RzBitBtn1Click();
    f.DupaNume->setChecked(true);
    f.RzBitBtn1Click();
    EXPECT_EQ(f.RzBitBtn1->text(), "Finalizeaza");
    // Deva, street 10, number 7 and "Bri" together leave O'Brien alone.
    EXPECT_EQ(f.LabelRezultat->text(), "Au fost identificati un numar de 1 persoane");
    EXPECT_EQ(f.TOTAL_ORDERBY, "order by x1.nume, x1.prenume");
    // Only the start is compared, as the name condition follows it.
    EXPECT_TRUE(f.TOTAL_CONDITIE.startsWith(" (x2.id_localitate in (1))  and (x3.id_strada in (10)) and  (x1.nr in ('7')) "));

    // the clerk checks the list by name and CNP: both whole in their columns
    const QFontMetrics fm = f.VTInfo->fontMetrics();
    EXPECT_GE(f.VTInfo->columnWidth(0), fm.horizontalAdvance("O'Brien Sean"));
    EXPECT_GE(f.VTInfo->columnWidth(1), fm.horizontalAdvance("1800101000001"));

    QString primit;
    // primit stays empty unless the last click calls this, so the comparison below shows that the
    // choice was handed over.
    f.AmTerminatTreaba = [&](QObject *) { primit = f.OUT_SQL; };
    f.RzBitBtn1Click();
    EXPECT_EQ(primit, f.OUT_SQL);
}

namespace {

// What the clerk must never read: the engine's own words.
bool TextulMotorului(const QString &t)
{
    // Catches, for example, an error that speaks of "string right truncation" or quotes an SQL
    // code.
    return t.contains(QLatin1String("SQL"), Qt::CaseInsensitive) || t.contains(QLatin1String("truncation")) ||
           t.contains(QLatin1String("string"), Qt::CaseInsensitive);
}

} // namespace

// The limits are constants in the code while the widths live in the schema; changing a column
// without its constant fails here.
TEST_F(FiltruBaza, TheWidestFragmentsAreTheColumnsWidths)
{
    const auto lungime = [&](const char *coloana) {
        // Read from the Firebird system tables, through the field's domain, and counted in
        // characters rather than bytes.
        return testsupport::Scalar(tmp.Db(),
                                   QStringLiteral("SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf JOIN "
                                                  "RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE "
                                                  "rf.RDB$RELATION_NAME = 'PERSOANE' AND rf.RDB$FIELD_NAME = '%1'")
                                       .arg(QLatin1String(coloana)));
    };
    // One fragment is searched in both surname and first name, so the narrower column sets the
    // limit.
    EXPECT_EQ(SelectieStandard::LungimeNume, std::min(lungime("NUME"), lungime("PRENUME")));
    EXPECT_EQ(SelectieStandard::LungimeCnp, lungime("CNP"));
    EXPECT_EQ(SelectieStandard::LungimeNrCasa, lungime("NR"));
}

// A fragment wider than its column cannot be contained in it, so the right answer is an empty list
// and not an engine error. One exactly as wide must still be searched.
TEST_F(FiltruBaza, AFragmentLongerThanItsColumnSelectsNobodyWithoutTheEngineRefusingIt)
{
    const QString lung(10000, QLatin1Char('a'));
    const auto cuNume = [](const QString &t) {
        SelectieStandard s;
        s.NumeleContine = true;
        s.FragmentNume = t;
        return s;
    };
    const auto cuCnp = [](const QString &t) {
        SelectieStandard s;
        s.CnpContine = true;
        s.FragmentCnp = t;
        return s;
    };
    const auto cuNumere = [](const QString &t) {
        SelectieStandard s;
        s.DoarNumereCasa = true;
        s.NumereCasa = NumereCasa(t);
        return s;
    };
    // alesi holds the names expected, sorted. A list made only of overlong house numbers must
    // select nobody, not fall back to everybody; beside 14A the overlong one is merely ignored.
    const struct
    {
        const char *ce;
        SelectieStandard s;
        QStringList alesi;
    } cazuri[] = {
        {"a pasted name", cuNume(lung), {}},
        {"a name as wide as the column", cuNume(QString(SelectieStandard::LungimeNume, QLatin1Char('a'))), {}},
        {"a hostile name", cuNume(QStringLiteral("' or 1=1 --")), {}},
        {"a pasted CNP", cuCnp(lung), {}},
        {"a CNP as wide as the column", cuCnp(QStringLiteral("1800101000001")), {"O'Brien Sean"}},
        {"one house number too long among others", cuNumere(QStringLiteral("14A,") + lung), {"Ionescu Ion"}},
        {"only a house number too long", cuNumere(lung), {}},
        {"a house number as wide as the column",
         cuNumere(QString(SelectieStandard::LungimeNrCasa, QLatin1Char('9'))),
         {}},
    };
    for (const auto &c : cazuri) {
        // Caught case by case, so that an exception is reported under its own description and the
        // remaining cases still run.
        try {
            QString eticheta;
            EXPECT_EQ(nume(c.s, &eticheta), c.alesi) << c.ce;
            EXPECT_FALSE(TextulMotorului(eticheta)) << c.ce;
        } catch (const std::exception &e) {
            ADD_FAILURE() << c.ce << ": " << e.what();
        }
    }
    // Three, because the person without a postal code counts here too.
    EXPECT_EQ(testsupport::Scalar(tmp.Db(), QStringLiteral("SELECT COUNT(*) FROM PERSOANE")), 3)
        << "every person still there";
}

// The name and CNP boxes cut what is pasted to the column width, whereas the house number box,
// holding a list, keeps its text and the step is refused with a message.
TEST_F(FiltruBaza, TheFrameCutsAPastedTextAndNamesAHouseNumberTooLong)
{
    TFRM_FiltruSelectieStandard f(nullptr);
    const QString lung(10000, QLatin1Char('x'));
    // With nothing chosen, two clicks lead from page 0 to page 2, the house numbers.
    f.RzBitBtn1->click();
    f.RzBitBtn1->click();
    f.DoarNumerele->setChecked(true);
    f.FiltruNrCasa->setText(QStringLiteral("14A, ") + lung);
    f.RzBitBtn1->click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // The message must quote the number at fault, the run of x, and not the valid 14A before it.
    const QString spus = mesaje.Inregistrator.Texte()[0];
    EXPECT_TRUE(spus.startsWith("Numarul de casa \"xxxx")) << spus.toStdString();
    EXPECT_EQ(f.PaginaCurenta, 2);
    mesaje.Inregistrator.Goleste();
    f.FiltruNrCasa->setText(QStringLiteral("14A"));
    f.RzBitBtn1->click();
    f.RzBitBtn1->click();
    f.NumeleContine->setChecked(true);
    f.FIltruNume->insert(QStringLiteral("Ion") + lung);   // as a paste does
    // Switching to CNP and back fills both boxes in one pass; the name is the option in force when
    // the step is taken.
    f.CnpContine->setChecked(true);
    f.FiltruCNP->insert(QStringLiteral("2800101") + lung);
    f.NumeleContine->setChecked(true);
    EXPECT_EQ(f.FIltruNume->text().size(), SelectieStandard::LungimeNume);
    EXPECT_EQ(f.FiltruCNP->text().size(), SelectieStandard::LungimeCnp);
    f.RzBitBtn1->click();
    f.RzBitBtn1->click();
    // Pages 2 to 6 take four accepted clicks: two before the name page and two after it. "Ion"
    // followed by x up to the column width matches nobody, and no message may appear.
    ASSERT_EQ(f.PaginaCurenta, 6);
    EXPECT_EQ(f.LabelRezultat->text(), "Nu a fost identificat niciun contribuabil cu filtrele selectate");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
}
