// The printed application says what the person file shows: every code of every coded list, picked on screen,
// prints the same text.
#include "FixturaCerere.h"

#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace testdocumente {
namespace {

// Checks the printed application against the person file's own screen: a value is picked in a
// frame or set in the model `m`, the application is printed to PDF from that model, and the page
// text is searched for the same wording. `tipareste` makes the print, returns its pages and
// refills `casute`, so `casute` describes only the latest print. The static helpers narrow a page
// to the part between two headings or to the rest of one line, which the tests compare with the
// texts of the screen's controls.
class CerereCaPeEcran : public FixturaCerere
{
protected:
    // Each call opens a new window on the current state of `m`. The pages come back zero-based, so
    // `pagina` 1 in the tables below is the second page of the PDF.
    QStringList tipareste(const char *fisier)
    {
        TCerere_L416_VMG f;
        f.InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QStringLiteral("416-VMG"));
        f.CalePdf = pdf(fisier);
        f.Tipareste();
        EXPECT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        // The boxes are read from the window's report, so this has to happen while `f` is alive.
        // The four cells of a prefix, `T4_1` to `T4_4`, are joined into one string; a second
        // filled cell would make it differ from the single text expected.
        casute.clear();
        for (const char *prefix : {"T4_", "T24_"}) {
            QString t;
            for (int i = 1; i <= 4; ++i)
                t += casuta(f.Raport, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i).toLatin1().constData());
            casute[QLatin1String(prefix)] = t.trimmed();
        }
        return PdfPages(f.CalePdf);
    }

    // The text of a page from one heading up to the next.
    static QString sectiune(const QString &pagina, const QString &de, const QString &pana)
    {
        const int a = pagina.indexOf(de);
        // The end heading is searched only after the start, so an earlier occurrence does not cut
        // the section. Without an end heading the section runs to the end of the page; without a
        // start heading it is empty, which the callers assert against.
        const int b = pagina.indexOf(pana, a + 1);
        return a < 0 ? QString() : pagina.mid(a + de.size(), b < 0 ? -1 : b - a - de.size());
    }

    // The items of `lista` whose box carries the tick.
    static QStringList bifate(const QString &text, const QStringList &lista)
    {
        QStringList b;
        // Item 0 is skipped because it is the selector's prompt, so a list without a prompt needs
        // a filler in front. The closing group of the pattern stops an item from matching as the
        // beginning of a longer word.
        for (int i = 1; i < lista.size(); ++i) {
            const QRegularExpression x(QStringLiteral("X\\s+") + QRegularExpression::escape(lista.at(i)) +
                                       QStringLiteral("(\\s|$)"));
            if (x.match(text).hasMatch())
                b << lista.at(i);
        }
        return b;
    }

    // What the line of `eticheta` carries after it.
    static QString dupaEticheta(const QString &pagina, const QString &eticheta)
    {
        // Only the first line holding the label counts, so a label repeated on the same page would
        // never be reached.
        for (const QString &l : pagina.split(u'\n'))
            if (const int i = l.indexOf(eticheta); i >= 0)
                return l.mid(i + eticheta.size()).trimmed();
        return QString();
    }

    QHash<QString, QString> casute;
};

TEST_F(CerereCaPeEcran, EveryCodePickedOnScreenPrintsTheTextTheScreenShows)
{
    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    // the selectors of the person file and the text the printout shows them by
    struct Bife
    {
        // `de` and `pana` must be headings that follow each other in the print, since the ticks
        // are looked for only between them.
        const char *control;
        int pagina;
        const char *de, *pana;
    } bife[] = {
        {"A4StareCivila", 1, "Starea civila:", "Situatia scolara:"},
        {"A5SituatiaScolara", 1, "Situatia scolara:", "C. Situatia profesionala:"},
        {"C1SituatiaProfesionala", 1, "C. Situatia profesionala:", "Lucreaza in afara tarii"},
        {"InCalitateDeReprezentantAl", 1, "In calitate de reprezentant al:", "Beneficii in plata:"},
    };
    struct Valori
    {
        // The same label serves two selectors, as "Grad de dizabilitate:" does for A7 and D8; the
        // page index tells them apart.
        const char *control;
        int pagina;
        const char *eticheta;
    } valori[] = {
        {"A7GradDizabilitate", 1, "Grad de dizabilitate:"},
        {"D4SituatiaScolara", 2, "Situatia scolara:"},
        {"D6SituatiaProfesionala", 2, "Situatia profesionala:"},
        {"D8GradDizabilitate", 2, "Grad de dizabilitate:"},
    };
    struct Acte
    {
        const char *control, *casute;
    } acte[] = {{"A1TipBuletin", "T4_"}, {"D1TipBuletin", "T24_"}};

    // The bound has to reach the longest list. A shorter list drops out once `cod` passes its end:
    // one with 5 items is checked for codes 0 to 4 and is then absent from `ales`.
    for (int cod = 0; cod < 12; ++cod) {
        SCOPED_TRACE(cod);
        QHash<QString, QString> ales;
        {
            // This frame is destroyed before the print, so what is printed can come only from what
            // the picks left in the model.
            TFrameDate_DatePersonale ecran;
            ecran.InitializareFrame(m.get());
            auto alege = [&](const char *control) {
                QComboBox *b = ecran.Combo(QLatin1String(control));
                if (cod >= b->count())
                    return;
                // Qt signals an index change only when the index differs. With `cod` 0 already
                // current in a list of 5, the selector goes to 1 and back to 0, so the pick is
                // still announced.
                b->setCurrentIndex(cod == b->currentIndex() ? (cod + 1) % b->count() : cod);
                b->setCurrentIndex(cod);   // a pick the clerk makes: the model hears of it
                ales[QLatin1String(control)] = b->currentText();
            };
            for (const Bife &b : bife)
                alege(b.control);
            for (const Valori &v : valori)
                alege(v.control);
            for (const Acte &a : acte)
                alege(a.control);
        }
        const QStringList pagini = tipareste("ecran.pdf");
        ASSERT_GE(pagini.size(), 3);
        // A second frame, loaded from the model after the picks, shows what was stored rather than
        // what was clicked.
        TFrameDate_DatePersonale ecran;
        ecran.InitializareFrame(m.get());
        for (const Bife &b : bife) {
            if (!ales.contains(QLatin1String(b.control)))
                continue;
            SCOPED_TRACE(b.control);
            QStringList lista;
            for (int i = 0; i < ecran.Combo(QLatin1String(b.control))->count(); ++i)
                lista << ecran.Combo(QLatin1String(b.control))->itemText(i);
            const QString text = sectiune(pagini.at(b.pagina), QLatin1String(b.de), QLatin1String(b.pana));
            ASSERT_FALSE(text.isEmpty()) << pagini.at(b.pagina).toStdString();
            // Code 0 is the prompt and must leave the whole list unticked. For other codes the
            // lists must be equal, so an extra tick fails as well as a missing one.
            const QStringList asteptat = cod == 0 ? QStringList() : QStringList{ales.value(QLatin1String(b.control))};
            EXPECT_EQ(bifate(text, lista), asteptat) << text.toStdString();
        }
        for (const Valori &v : valori) {
            if (!ales.contains(QLatin1String(v.control)))
                continue;
            SCOPED_TRACE(v.control);
            const QString asteptat = ales.value(QLatin1String(v.control));
            // a disability selector left on its prompt still stores "no", and the screen shows it so again
            QComboBox *b = ecran.Combo(QLatin1String(v.control));
            const QString dupa = dupaEticheta(pagini.at(v.pagina), QLatin1String(v.eticheta));
            // Of these four selectors, the two without "Situatia" in their name are the disability
            // ones. At code 0 they are compared with the reopened frame, because `ales` still
            // holds the prompt.
            if (cod == 0 && !QByteArray(v.control).contains("Situatia")) {
                EXPECT_TRUE(dupa.startsWith(b->currentText() + QLatin1Char(' ')) || dupa == b->currentText())
                    << dupa.toStdString();
                continue;
            }
            if (cod == 0) {
                for (int i = 1; i < b->count(); ++i)
                    EXPECT_FALSE(dupa.startsWith(b->itemText(i))) << "a prompt prints nothing: " << dupa.toStdString();
                continue;
            }
            EXPECT_TRUE(dupa.startsWith(asteptat)) << dupa.toStdString();
        }
        for (const Acte &a : acte) {
            if (!ales.contains(QLatin1String(a.control)))
                continue;
            EXPECT_EQ(casute.value(QLatin1String(a.casute)), ales.value(QLatin1String(a.control))) << a.control;
        }
    }
}

TEST_F(CerereCaPeEcran, TheDwellingsRegimeAndAcquisitionPrintAsTheScreenPicksThem)
{
    struct
    {
        const char *coloana, *de, *pana;
    } grupuri[] = {{"F_REGIM_JURIDIC", "Regimul juridic al locuintei", "Modul de dobandire"},
                   {"F_MOD_DOBANDIRE", "Modul de dobandire al locuintei:", "Modul de incalzire"}};
    for (const auto &g : grupuri) {
        // `Butoane` and `Texte` run in parallel: the button clicked at index i must print the text
        // at index i.
        const CampuriLocuinta::GrupRadio &grup = *CampuriLocuinta::CautaGrup(g.coloana);
        for (size_t i = 0; i < grup.Butoane.size(); ++i) {
            SCOPED_TRACE(grup.Butoane[i]);
            {
                TFrameDate_DatePersonale ecran;
                ecran.InitializareFrame(m.get());
                auto *b = ecran.findChild<QRadioButton *>(QLatin1String(grup.Butoane[i]));
                ASSERT_NE(b, nullptr);
                b->click();
            }
            const QStringList pagini = tipareste("locuinta.pdf");
            // The page is found by its heading, not by number. If none matches, `value(0)` yields
            // an empty string and the assertion on `text` reports it.
            const QString pagina = pagini.filter(QStringLiteral("Date privind locuinta")).value(0);
            const QString text = sectiune(pagina, QLatin1String(g.de), QLatin1String(g.pana));
            ASSERT_FALSE(text.isEmpty()) << pagina.toStdString();
            // The empty string in front fills the slot `bifate` skips; without it the group's
            // first text would never be looked for.
            EXPECT_EQ(bifate(text, QStringList{QString()} + grup.Texte), QStringList{grup.Texte.at(int(i))})
                << text.toStdString();
        }
    }
}

TEST_F(CerereCaPeEcran, AnUnsetNumberOfRoomsPrintsBlank)
{
    UStructuriDate::TPERSOANE_F &f = *m->InfoPersoana->PERSOANE_F;
    // Three cases: a ticked kind with -1 for unset rooms, a ticked kind with 3 rooms, and an
    // unticked kind that still holds 2.
    f.F_SL_CASA_CU_CURTE = 1;
    f.F_SL_CASA_CU_CURTE_CAMERE = -1;
    f.F_SL_CASA_AP = 1;
    f.F_SL_CASA_AP_CAMERE = 3;
    f.F_SL_LOC_SOC = 0;
    f.F_SL_LOC_SOC_CAMERE = 2;   // left over from a kind no longer ticked
    const QStringList pagini = tipareste("camere.pdf");
    const QString locuinta = pagini.filter(QStringLiteral("Date privind locuinta")).value(0);
    ASSERT_FALSE(locuinta.isEmpty());
    auto rand = [&](const char *tip) {
        for (const QString &l : locuinta.split(u'\n'))
            if (l.contains(QLatin1String(tip)))
                return l.simplified();
        // Runs of spaces collapse to one, so the comparisons below do not depend on the column
        // spacing of the PDF.
        return QString();
    };
    EXPECT_FALSE(locuinta.contains(QStringLiteral("-1")));
    EXPECT_TRUE(rand("Casa cu curte").endsWith(QStringLiteral("camere: suprafata (mp):"))) << rand("Casa cu curte").toStdString()
        << " (neither the rooms nor the area were typed)";
    // The space after the 3 matters: "camere: 30" would not pass.
    EXPECT_TRUE(rand("Apartament la bloc").contains(QStringLiteral("camere: 3 "))) << rand("Apartament la bloc").toStdString();
    EXPECT_TRUE(rand("Locuinta sociala").endsWith(QStringLiteral("camere: suprafata (mp):")))
        << rand("Locuinta sociala").toStdString();
}

} // namespace
} // namespace testdocumente
