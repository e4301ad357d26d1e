/*
 * Drives the TRaport_Anexa4 form in its two modes and checks what it prints. Rows are written
 * first, incarca is called, and only then is a form created, so the form meets finished data.
 * "Normal" goes through the button, its messages and a preview, while "LaGramada" writes a PDF
 * straight to a given path, which is read back as text. The report's idea of today is a global
 * hook, pinned for the length of each test.
 */
#include "tests/reports/BazaPrevizualizare.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "reports/DateRaportSQL.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <functional>

using namespace testanexe;

namespace {

class Anexa4 : public BazaPrevizualizare
{
protected:
    void SetUp() override
    {
        BazaPrevizualizare::SetUp();
        A->Exec(QStringLiteral("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                               "VALUES (7, 'Zaharia', 'Ana', '2700101223344', 'ana', 'PC')"));
        A->Exec(QStringLiteral("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                               "VALUES (8, 'Avram', 'Dan', '1700101223344', 'ana', 'PC')"));
        // Set after the base fixture, so that the printed date is always "14 martie 2024" and the
        // register year 2024, whatever day the tests run.
        AziRapoarte = [] { return QDate(2024, 3, 14); };
    }
    void TearDown() override
    {
        // The hook is global and outlives the fixture, so the real clock goes back in for the
        // tests that follow.
        AziRapoarte = [] { return QDate::currentDate(); };
        BazaPrevizualizare::TearDown();
    }

    // A holder with a case file of `tip` granted by a sheet drawn up on `intocmire`.
    void acordat(const char *nume, int tip, TDateTime intocmire)
    {
        const int p = persoana({QLatin1String(nume), "Ion", "1"});
        const int d = dosar(p, tip);
        const int c = cerere(d, QStringLiteral("C%1").arg(d), Zi(2024, 1, 1));
        int f = 0;
        // The sheet's id exists only after the insert; it is carried out through `f` because the
        // decision below has to refer to it.
        scrie([&](db::Query &q) {
            // One leu is 10000 raw units, so 1234 lei plus 5000 raw is 1.234,50. The decision
            // below holds a round 1234, which means a printed 1.234,50 can only have come from the
            // sheet.
            auto x = testdosare::Fisa(d, c, intocmire, Currency::FromLei(1234) + Currency::FromRaw(5000));
            x->SE_ACORDA = QStringLiteral("D");
            f = TListaLISTA_FISE_CALCUL_DOSAR(false).FaInsert(x, q);
        });
        dispozitie({d, f, tip, QStringLiteral("ACORDARE"), intocmire, Currency::FromLei(1234), QStringLiteral("D%1").arg(d)});
    }

    QString genereaza(const char *tip, int luna, int delegat, const char *fisier)
    {
        // Each call has a form of its own, so no month, delegate or path carries over from an
        // earlier generation.
        TRaport_Anexa4 w;
        w.Initializare(QStringLiteral("LaGramada"), pdf(fisier), QLatin1String(tip));
        w.GenereazaRaport(luna, delegat);
        return PdfPages(pdf(fisier)).join(QLatin1Char('\n'));
    }
};

} // namespace

TEST_F(Anexa4, TiparesteAsksForTheMonthThenTheDelegateThenTheNumber)
{
    incarca();
    TRaport_Anexa4 w;
    w.Initializare(QStringLiteral("Normal"), QString(), QStringLiteral("ASF"));
    // Two delegates plus the entry at index 0 that stands for no choice. Avram comes first
    // although he was inserted second.
    ASSERT_EQ(w.ComboDelegati->count(), 3);
    EXPECT_EQ(w.ComboDelegati->itemText(1), "Avram Dan");
    EXPECT_EQ(w.RzComboBox1->currentIndex(), 0);

    // Each click stops at the first thing missing, so three clicks give three messages, in the
    // order month, delegate, number.
    w.RzBitBtn1Click();
    w.RzComboBox1->setCurrentIndex(3);
    w.RzBitBtn1Click();
    // Index 2 is Zaharia, whose name and CNP are looked for in the printed text.
    w.ComboDelegati->setCurrentIndex(2);
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Va rugam specificati luna de calcul", "Va rugam specificati delegatul primariei",
                           "Nu ati specificat numarul de inregistrare al documentului"}));
    EXPECT_EQ(previzualizari, 0);
    EXPECT_EQ(w.result(), 0);

    w.RzEdit1->setText(QStringLiteral("123/2024"));
    w.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 1);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    const QString t = text();
    for (const char *s : {"DOCUMENTE STABILIRE PLATI NOI - Martie 2024", "Zaharia", "2700101223344", "123/2024",
                          "14 martie 2024", "Primaria Deva", "Hunedoara", "4374380", "Primarescu Ion"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
}

TEST_F(Anexa4, TheRegisterListsTheMonthBeforeOfItsOwnCaseFileTypes)
{
    // The dates sit on the edges of February 2024: the 1st and the 29th belong to the March
    // register, while 31 January and 1 March fall just outside it. "ASF" covers two case file
    // types, "VMG" one.
    acordat("Asfescu", tdAlocatieSustinereFamilie, Zi(2024, 2, 29));
    acordat("Complementar", tdAlocatieComplementara, Zi(2024, 2, 1));
    acordat("Vmgescu", tdVMG, Zi(2024, 2, 10));
    acordat("Tarziu", tdAlocatieSustinereFamilie, Zi(2024, 3, 1));
    acordat("Devreme", tdVMG, Zi(2024, 1, 31));
    incarca();

    const QString asf = genereaza("ASF", 3, 7, "ASF.PDF");
    for (const char *s : {"Asfescu", "Complementar", "1.234,50", "Zaharia"})
        EXPECT_TRUE(asf.contains(QLatin1String(s))) << s << "\n" << asf.toStdString();
    for (const char *s : {"Vmgescu", "Tarziu", "Devreme"})
        EXPECT_FALSE(asf.contains(QLatin1String(s))) << s;

    // no delegate: its fields stay empty
    const QString vmg = genereaza("VMG", 3, -1, "VMG.PDF");
    EXPECT_TRUE(vmg.contains("Vmgescu"));
    for (const char *s : {"Asfescu", "Complementar", "Zaharia", "Avram"})
        EXPECT_FALSE(vmg.contains(QLatin1String(s))) << s;

    // January's register lists December of the year before
    EXPECT_FALSE(genereaza("VMG", 1, -1, "ian.PDF").contains("Devreme"));
    // Devreme's sheet is dated 31 January 2024, so the February run finds it and the January run,
    // which looks at December 2023, does not.
    EXPECT_TRUE(genereaza("VMG", 2, -1, "feb.PDF").contains("Devreme"));
}

TEST_F(Anexa4, AGenerationItCannotMakeRaisesAndWritesNothing)
{
    incarca();
    // One row per refusal: how the form is prepared, the month asked for and the exact message
    // expected.
    struct Caz
    {
        const char *denumire;
        std::function<void(TRaport_Anexa4 &)> initializare;
        int luna;
        const char *mesaj;
    };
    const Caz cazuri[] = {
        {"no mode", [](TRaport_Anexa4 &) {}, 3,
         "<mesaj intern>\nPentru apelul din locatia asta ai uitat sa apelezi procedura Initializare pentru a explica "
         "formului cum sa gestioneze generarea raportului!"},
        {"unknown mode", [this](TRaport_Anexa4 &w) { w.Initializare("Altfel", pdf("x.PDF"), "VMG"); }, 3,
         "Nu stiu cum sa gestionez raportul pentru tipul de actiune: \"Altfel\""},
        {"no month", [this](TRaport_Anexa4 &w) { w.Initializare("LaGramada", pdf("x.PDF"), "VMG"); }, 0,
         "Va rugam specificati luna de calcul"},
        {"unknown case-file kind", [this](TRaport_Anexa4 &w) { w.Initializare("LaGramada", pdf("x.PDF"), "Incalzire"); }, 3,
         "<mesaj intern>\nNu cunosc borderoul de plati noi pentru dosarele de tip \"Incalzire\""},
    };
    for (const Caz &c : cazuri) {
        // A fresh form per case keeps the first one truly uninitialised and stops a mode set by
        // one case from reaching the next.
        TRaport_Anexa4 w;
        c.initializare(w);
        try {
            w.GenereazaRaport(c.luna, -1);
            // Reached only when nothing was thrown, which is a failure here.
            ADD_FAILURE() << c.denumire;
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.mesaj)) << c.denumire;
        }
    }
    // The cases that name a file share x.PDF, so one look after the loop covers them all.
    EXPECT_FALSE(QFile::exists(pdf("x.PDF")));
    EXPECT_EQ(previzualizari, 0);
}
