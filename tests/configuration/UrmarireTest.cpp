/*
 * Drives the audit trail viewer, the service login and the SQL console through their own widgets,
 * against a database filled by plain SQL. The viewer tests insert their lines first and construct
 * the form afterwards, because the form already shows the trail when its constructor returns; they
 * then read its cells as text through VTGetText. Dialogs are answered by handlers given to
 * LaDialog before the call that opens them. Message boxes end up in mesaje.Inregistrator, which
 * has to be emptied between steps, or the texts of an earlier step would be compared again.
 */
#include "BazaConfigurare.h"

#include "configuration/ui/UFormUrmarireActvitate.h"
#include "configuration/ui/UOperatiuniService.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;

class Urmarire : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        // Rows already in the trail would shift the row numbers and add filter entries, so the
        // tests start from an empty table. The delete comes after the base setup, which prepares
        // the database it runs on.
        A->Exec("DELETE FROM URMARIRE");
    }

    // The id is also the day of the month: id 3 is stored at 2023-03-03, so a higher id is a newer
    // line. Ids must stay between 1 and 9, as 10 would give the day "010". The texts go into the
    // SQL unescaped and must hold no apostrophe.
    void linie(int id, const char *utilizator, const char *calculator, int operatiune, int zona, const char *detaliu)
    {
        A->Exec(QString("INSERT INTO URMARIRE (ID_URMARIRE, UTILIZATOR, CALCULATOR, MOMENT, OPERATIUNE, ZONA, "
                        "DETALIU) VALUES (%1, '%2', '%3', '2023-03-0%1 10:11:12.345', %4, %5, '%6')")
                    .arg(id)
                    .arg(utilizator, calculator)
                    .arg(operatiune)
                    .arg(zona)
                    .arg(detaliu));
    }

    // Reads one column of the lines on display, from top to bottom. Row numbers count the lines
    // the filters let through, so a hidden line leaves no gap.
    static QStringList coloana(const TFormUrmarireActvitate &f, int c)
    {
        QStringList r;
        for (size_t i = 0; i < f.Afisate().size(); ++i)
            r << f.VTGetText(int(i), c);
        return r;
    }
    static QStringList intrari(QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
};

TEST_F(Urmarire, TheFiltersCombineAndListEachValueOnce)
{
    // Users, computers and zone 100 repeat, so the filter lists must drop duplicates. Operations
    // 1, 2 and 3 all occur, and zone 77 has no name.
    linie(1, "ana", "PC1", 1, 100, "persoana Pop");
    linie(2, "ion", "PC1", 2, 100, "persoana Pop");
    linie(3, "ana", "PC2", 2, 2, "strada Garii");
    linie(4, "ana", "PC1", 3, 20000, "utilizator x");
    linie(5, "ana", "PC1", 2, 77, "ceva nou");
    TFormUrmarireActvitate f;
    EXPECT_EQ(coloana(f, 6), (QStringList{"Modifica ceva nou", "Sterge utilizator x", "Modifica strada Garii",
                                          "Modifica persoana Pop", "Adauga persoana Pop"}))
        << "every line, newest first";
    EXPECT_EQ(intrari(f.ComboUtilizatori), (QStringList{"Toti utilizatorii", "ana", "ion"}));
    EXPECT_EQ(intrari(f.ComboCalculatoare), (QStringList{"Toate calculatoarele", "PC1", "PC2"}));
    // After the neutral entry the zones follow their numbers, not their names: 2, 77, 100, 20000.
    // That is why "77" stands between two names.
    EXPECT_EQ(intrari(f.ComboZone), (QStringList{"Toate zonele programului", "Configurari nomenclatura adrese", "77",
                                                 "Titulari de dosare", "Utilizatori"}));

    // a zone the table does not know shows as its number, the rest of the line as usual
    EXPECT_EQ(f.VTGetText(0, 3), "77");
    EXPECT_EQ(f.VTGetText(0, 2), "Modificare");
    EXPECT_EQ(f.VTGetText(0, 4), "05 martie 2023");
    EXPECT_TRUE(f.VTGetText(0, 5).startsWith("10:11:12")) << f.VTGetText(0, 5).toStdString();

    f.ComboUtilizatori->setCurrentIndex(1);     // ana
    f.ComboTipOperatiune->setCurrentIndex(2);   // updates
    EXPECT_EQ(coloana(f, 6), (QStringList{"Modifica ceva nou", "Modifica strada Garii"}));
    f.ComboCalculatoare->setCurrentIndex(2);    // PC2
    EXPECT_EQ(coloana(f, 6), QStringList{"Modifica strada Garii"});
    f.ComboZone->setCurrentIndex(4);            // Utilizatori
    EXPECT_TRUE(coloana(f, 6).isEmpty());
    for (QComboBox *c : {f.ComboUtilizatori, f.ComboCalculatoare, f.ComboTipOperatiune})
        c->setCurrentIndex(0);
    EXPECT_EQ(coloana(f, 0), QStringList{"ana"});
    // Filtering marks lines through Afisat and removes none: the five loaded lines are still
    // there, one of them marked.
    EXPECT_EQ(f.Urmarire.size(), 5u);
    EXPECT_EQ(std::count_if(f.Urmarire.begin(), f.Urmarire.end(), [](const TLinieUrmarire &l) { return l.Afisat; }), 1);
}

TEST_F(Urmarire, AnEmptyTrailOpensWithTheFirstEntriesOnly)
{
    TFormUrmarireActvitate f;
    EXPECT_TRUE(f.Afisate().empty());
    // These three lists get their entries from the trail's lines, so without lines they hold just
    // the neutral entry. The operation list is fixed: the neutral entry and three operations.
    for (QComboBox *c : {f.ComboUtilizatori, f.ComboCalculatoare, f.ComboZone})
        EXPECT_EQ(c->count(), 1);
    EXPECT_EQ(f.ComboTipOperatiune->count(), 4);
}

TEST_F(Urmarire, AnUnknownOperationShowsAsItsNumber)
{
    // Operation 9 has neither noun nor verb, so the number replaces both, in column 2 and in front
    // of the detail.
    linie(1, "ana", "PC1", 9, 100, "x");
    TFormUrmarireActvitate f;
    EXPECT_EQ(f.VTGetText(0, 2), "9");
    EXPECT_EQ(f.VTGetText(0, 6), "9 x");
}

TEST_F(Urmarire, TheGateLetsOnlyTheExactServiceCredentialsThrough)
{
    struct Caz { const char *user, *parola; bool trece; };
    // The refused rows differ from the accepted one in a single field, by letter case, by an empty
    // value or by another name, so a comparison that ignores case would fail here.
    const Caz cazuri[] = {
        {"Tudane", "vara lumosa", true},
        {"Tudane", "Vara lumosa", false},
        {"tudane", "vara lumosa", false},
        {"Tudane", "", false},
        {"OPERANT", "vara lumosa", false},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.parola);
        mesaje.Inregistrator.Goleste();
        bool consola = false;
        // The handler has to be in place before DeschideOperatiuniService runs, because the checks
        // after that call expect the dialog to have been answered already.
        LaDialog<TCereUserSiPassDeService>([&](TCereUserSiPassDeService &g) {
            g.User->setText(QLatin1String(c.user));
            g.Parola->setText(QLatin1String(c.parola));
            Clic(g.RzBitBtn1);
        });
        // A handler for the console is set just for the row that should reach it; its one task is
        // to record that the console opened.
        if (c.trece)
            LaDialog<TOperatiuniSQL>([&](TOperatiuniSQL &) { consola = true; });
        DeschideOperatiuniService(nullptr);
        EXPECT_EQ(consola, c.trece);
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  c.trece ? QStringList{} : QStringList{"Nu aveti acces in aceasta sectiune, fereastra se va inchide!"});
    }
}

TEST_F(Urmarire, TheConsoleCommitsOneStatementOrRollsItBack)
{
    // with the audit trail on, an update that names no writer is refused by the audit trigger
    A->Exec("UPDATE CONFIGURARE SET SITE = 'vechi', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    TOperatiuniSQL c;
    // SITEX is no column, so the engine refuses the statement. Two messages are due: the general
    // one, then the engine's own text, which names the column.
    c.Memo1->setPlainText("update configurare set sitex = 'x'");
    Clic(c.RzBitBtn1);
    QStringList t = mesaje.Inregistrator.Texte();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], "Am intampinat erori!!!");
    EXPECT_TRUE(t[1].contains("SITEX", Qt::CaseInsensitive)) << t[1].toStdString();
    EXPECT_EQ(c.Memo1->toPlainText(), "update configurare set sitex = 'x'") << "the memo keeps the text";
    // A failed statement must also end its transaction; left active, it would carry over into the
    // next statement.
    EXPECT_FALSE(GlobalTR->Active());

    mesaje.Inregistrator.Goleste();
    // This statement is valid SQL but sets no UTILIZATOR, so the trigger refuses it. The old value
    // still being there shows that nothing was kept.
    c.Memo1->setPlainText("update configurare set site = 'x'");
    Clic(c.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0), "Am intampinat erori!!!");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE SITE = 'vechi'"), 1);

    // as a service user runs it: the audit switched off
    A->Exec("UPDATE CONFIGURARE SET UAC = '1', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    mesaje.Inregistrator.Goleste();
    // The colon stands inside a quoted value. If the console took :y for a parameter, the
    // statement would not store the text as typed.
    c.Memo1->setPlainText("update configurare set site = 'x:y'");
    Clic(c.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Operatiune rulata cu succes!"})
        << mesaje.Inregistrator.Texte().join(" | ").toStdString();
    // A second workstation sees committed data only, so finding the value from there proves the
    // commit. The update has no WHERE, hence the comparison with the count of all rows.
    testdate::Statie b(tmp, "ion");
    EXPECT_EQ(b.Int64("SELECT COUNT(*) FROM CONFIGURARE WHERE SITE = 'x:y'"), numar("SELECT COUNT(*) FROM CONFIGURARE"));
    // Opening the second workstation took over the active role; the first one must have it back
    // before the console is used again.
    A->Activeaza();

    Clic(c.RzBitBtn2);
    EXPECT_TRUE(c.Memo1->toPlainText().isEmpty());
}

TEST_F(Urmarire, AGluedDateIsSetApartFromTheWordsAfterIt)
{
    struct Caz
    {
        const char *stocat, *aratat;
    };
    // A blank goes in where a date, or the time after it, runs straight into a letter. In
    // "12345-67-890Dosar" the part 2345-67-89 has the shape of a date, but the digits around it
    // mean it is none.
    const Caz cazuri[] = {
        {"ancheta sociala (Nr. 5, din 2026-12-17Dosar nr. 3, la Pop Ion)",
         "ancheta sociala (Nr. 5, din 2026-12-17 Dosar nr. 3, la Pop Ion)"},
        {"angajare (din 2026-12-17fara inforamtii disponibile)",
         "angajare (din 2026-12-17 fara inforamtii disponibile)"},
        {"moment 2026-12-17 10:11:12.3450Dosar 4", "moment 2026-12-17 10:11:12.3450 Dosar 4"},
        // already apart, or a date at the end: as stored
        {"cerere (Nr. 7 din 2026-12-17 Dosar nr. 3, la Pop Ion)", "cerere (Nr. 7 din 2026-12-17 Dosar nr. 3, la Pop Ion)"},
        {"fisa calcul (Nr. 2, din 2026-12-17)", "fisa calcul (Nr. 2, din 2026-12-17)"},
        {"cod 12345-67-890Dosar", "cod 12345-67-890Dosar"},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(DetaliuSeparat(QLatin1String(c.stocat)), QLatin1String(c.aratat)) << c.stocat;
    // The same text once more through the viewer, to show that column 6 applies the separation and
    // still puts the verb first.
    linie(1, "ana", "PC1", 1, 3000, cazuri[0].stocat);
    TFormUrmarireActvitate f;
    EXPECT_EQ(f.VTGetText(0, 6), QStringLiteral("Adauga ") + QLatin1String(cazuri[0].aratat));
}

TEST_F(Urmarire, TheViewerShowsEveryColumnWholeAndScrollsSideways)
{
    // The widths checked below assume a screen of this size; where it cannot be had, the test ends
    // here with nothing checked.
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    const QString lung = QStringLiteral("indemnizatie persoane cu handicap (Dosar nr. 1234, la Constantinescu-"
                                        "Dumitrescu Alexandra-Mihaela Ecaterina) - ") + QString(60, u'x');
    // The longest user and computer are in one line and the longest detail in another, so a
    // column's width cannot be taken from a single row.
    linie(1, "aconstantinescu", "PRIMARIA-ASISTENTA-SOCIALA-02", 2, 150, "componenta familiei (Pop Ion)");
    linie(2, "ana", "PC1", 1, 500, lung.toLatin1().constData());
    linie(3, "ana", "PC1", 3, 4000, "istoric ore muncite (Pop Ion)");
    TFormUrmarireActvitate f;
    latimi::Afiseaza(f);
    EXPECT_TRUE(latimi::Probleme(&f).isEmpty()) << latimi::Probleme(&f).join('\n').toStdString();
    const QFontMetrics fm(f.VT->font());
    for (int c = 0; c < f.VT->header()->count(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(f.VT->columnWidth(c), f.VT->header()->sectionSizeHint(c)) << "the heading is cut";
        // Strictly greater, because a cell needs some room beside its text.
        for (int r = 0; r < 3; ++r)
            EXPECT_GT(f.VT->columnWidth(c), fm.horizontalAdvance(f.VTGetText(r, c)));
    }
    // wider than the window: the list scrolls to its last column
    EXPECT_GT(f.VT->horizontalScrollBar()->maximum(), 0);
    // a filter that leaves short lines narrows the columns again: they fit the window
    f.ComboZone->setCurrentIndex(f.ComboZone->findText("Alte informatii din dosare"));
    EXPECT_EQ(f.Afisate().size(), 1u);
    // The new widths and the scroll range are settled by pending events, so they are read after
    // those have run.
    QApplication::processEvents();
    EXPECT_EQ(f.VT->horizontalScrollBar()->maximum(), 0);
    // Short text does not shrink the detail column below this share of the list: for a list 922
    // wide, (922 - 22) / 9 = 100.
    EXPECT_GE(f.VT->columnWidth(6), (f.VT->width() - 22) / 9);
    EXPECT_TRUE(latimi::Probleme(&f).isEmpty()) << latimi::Probleme(&f).join('\n').toStdString();
}

TEST_F(Urmarire, ALongLineScrolledIntoViewWidensItsColumn)
{
    // the oldest line, shown last, is the long one
    linie(1, "ana", "PC1", 1, 3000, "dosar (Dosar nr. 77, la Constantinescu-Dumitrescu Alexandra-Mihaela Ecaterina)");
    // Adds 290 short lines, ids 10 to 299, enough to push the long one out of view. Their moment,
    // 10:00:00, is earlier than the long line's 10:11:12 on the same day, so its last place
    // depends on the order of the ids.
    A->Exec("EXECUTE BLOCK AS DECLARE i INTEGER = 10; BEGIN WHILE (i < 300) DO BEGIN "
            "INSERT INTO URMARIRE (ID_URMARIRE, UTILIZATOR, CALCULATOR, MOMENT, OPERATIUNE, ZONA, DETALIU) "
            "VALUES (:i, 'ana', 'PC1', '2023-03-01 10:00:00', 2, 100, 'x'); i = i + 1; END END");
    TFormUrmarireActvitate f;
    latimi::Afiseaza(f);
    const int ultim = static_cast<int>(f.Afisate().size()) - 1;
    const QString lung = f.VTGetText(ultim, 6);
    const QFontMetrics fm(f.VT->font());
    // An assertion that stops the test: if the column were wide enough before scrolling, the check
    // after scrolling would prove nothing.
    ASSERT_LT(f.VT->columnWidth(6), fm.horizontalAdvance(lung)) << "the long line is measured before it is seen";
    f.VT->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(f.VT->columnWidth(6), fm.horizontalAdvance(lung));
    // scrolled back, the column keeps its width
    f.VT->scrollToTop();
    // The long line is out of view again, yet the width must not fall back, or the column would
    // jump while the user scrolls.
    QApplication::processEvents();
    EXPECT_GT(f.VT->columnWidth(6), fm.horizontalAdvance(lung));
}
