// The application window: its kinds, numbers, supplements, checks and printouts.
#include "FixturaCerere.h"

#include "benefits/documents/VerificariCerere.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace testdocumente {
namespace {

// Drives the application window without showing it. A test opens a window on the case file built
// by the fixture, fills its edits, sets CalePdf and calls Tipareste, then reads back the dialog
// result, the report's variables, the recorded messages and the text of the PDF. New applications
// are opened with id -1; stored ones come from cerereSalvata or cerereCuVersiunea and are opened
// by their id. The model m, the case file and Cache are shared by the windows of one test, so a
// change made for one window is still there for the next.
class CerereFereastra : public FixturaCerere
{
protected:
    // The default id of -1 opens a new application; the number, date and remaining text are left
    // empty so that the window has to supply its own values.
    std::unique_ptr<TCerere_L416_VMG> fereastra(const char *cod, int id = -1)
    {
        auto f = std::make_unique<TCerere_L416_VMG>();
        f->InitializareForm(id, dosar, m.get(), QString(), TDateTime(), QString(), QString::fromLatin1(cod));
        return f;
    }

    // Gives the message of an EroareAplicatie thrown by f, or a null string if f returns normally,
    // so comparing with an expected text also fails when nothing was thrown. Other exceptions are
    // not caught here.
    static QString mesajIntern(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const EroareAplicatie &e) {
            return e.Message();
        }
        return QString();
    }

    // A copy of the model filed under a saved application with the given version.
    int cerereCuVersiunea(int versiune)
    {
        const int cerere = cerereSalvata(1).second;
        TBKCerere_BK bk;
        bk.Initializare(-1, QStringLiteral("416"), m.get(), QStringLiteral("C1"), Zi(2024, 3, 5));
        // The version goes in at the save, not at Initializare, which lets a test file a copy
        // under a version of its choice, even an unknown one such as 5.
        inTranzactie([&] { bk.Save(*GlobalQ, cerere, versiune, false); });
        return cerere;
    }
};

// The spacing is part of the code: "416 - urgenta" has blanks round the dash, "416-VMG" has none.
// Three kinds share the case file type 416 and differ in the place their suggestions come from.
TEST_F(CerereFereastra, KindCodesAreMatchedExactlyAndSizeTheWindow)
{
    struct Caz
    {
        const char *cod, *tip, *locatie;
        int inaltime;
    } cazuri[] = {{"416-VMG", "416", "CerereVMG", 238},
                  {"416 - urgenta", "416", "CerereUrgenta", 238},
                  {"416-Inmormantare", "416", "CerereInmormantare", 238},
                  {"277", "277", "CerereASF", 238},
                  {"Incalzire", "Incalzire", "CerereIncalzire", 238},
                  {"SuplimentEnergie", "SuplimentEnergie", "CerereSuplimentEnergie", 592}};
    for (const Caz &c : cazuri) {
        auto f = fereastra(c.cod);
        EXPECT_EQ(f->TipDosar, QLatin1String(c.tip));
        EXPECT_EQ(f->LocatieSugestieInteligenta, QLatin1String(c.locatie));
        EXPECT_EQ(f->height(), c.inaltime) << c.cod;
        // The taller window, 592, is the one that shows the supplements panel. isHidden is asked
        // instead of isVisible because the children of a window that was never shown are not
        // visible in any case.
        EXPECT_EQ(f->RzPanel4->isHidden(), c.inaltime == 238) << c.cod;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Genereaza cerere"));
    }
    // Near misses must be refused: the bare type, the urgent kind without its blanks, and the
    // funeral kind with blanks added.
    for (const char *gresit : {"416", "416-urgenta", "416 - Inmormantare"})
        EXPECT_EQ(mesajIntern([&] { fereastra(gresit); }), QLatin1String(gresit) + QStringLiteral(" - cod necunoscut!"));
}

TEST_F(CerereFereastra, ANewApplicationDrawsANumberAndAFiledOneShowsItsOwn)
{
    // The number is drawn while the window is being initialized, and this temporary window is gone
    // by the end of the statement. If it drew 7, the next window takes 8 and the one for "277"
    // gets 9, so the kinds share one sequence.
    const int primul = fereastra("416-VMG")->RzEdit1->text().toInt();
    auto doi = fereastra("416-VMG");
    doi->RzBitBtn2Click();
    EXPECT_EQ(doi->result(), QDialog::Rejected);
    EXPECT_EQ(fereastra("277")->RzEdit1->text().toInt(), primul + 2) << "a cancelled window spends its number";
    // The empty date passed by the helper is replaced with today's.
    EXPECT_EQ(doi->Data(), TDateTime::FromDate(QDate::currentDate()));

    const int cerere = cerereSalvata(1).second;
    auto f = std::make_unique<TCerere_L416_VMG>();
    // The number, date and text passed here differ from the stored ones on purpose: for an
    // existing id the window must show C1 and 5 March 2024, not these arguments.
    f->InitializareForm(cerere, dosar, m.get(), QStringLiteral("ignorat"), Zi(2020, 1, 1), QStringLiteral("x"),
                        QStringLiteral("416-VMG"));
    EXPECT_EQ(f->RzEdit1->text(), QStringLiteral("C1"));
    EXPECT_EQ(f->Data(), Zi(2024, 3, 5));
}

TEST_F(CerereFereastra, TheHeatingRegimePreTicksTheSupplementsAndElectricityAlways)
{
    auto f = fereastra("SuplimentEnergie");
    // Regime 3 ticks box 3 and regime 2, further down, ticks box 2; box 4, electricity, is ticked
    // in both cases.
    f->PreInitializareSuplimente(3, QStringLiteral("Furnizor"), QStringLiteral("C"), QStringLiteral("P"), QString());
    EXPECT_TRUE(f->RzCheckBox3->isChecked());
    EXPECT_TRUE(f->RzCheckBox4->isChecked());
    EXPECT_FALSE(f->RzCheckBox1->isChecked() || f->RzCheckBox2->isChecked());
    EXPECT_FALSE(f->RzPanel10->isHidden()) << "electricity details open";
    EXPECT_TRUE(f->RzEdit9->text().isEmpty()) << "no supplier filled for solid fuel";
    // The electricity panel must start exactly where the panel holding its tick ends, without a
    // gap or an overlap.
    EXPECT_EQ(f->RzPanel10->y(), f->RzPanel11->y() + f->RzPanel11->height()) << "restacked under its tick";

    auto g = fereastra("SuplimentEnergie");
    // Each detail is handled on its own: the supplier is known, so its edit is filled and locked,
    // while the empty second value leaves RzEdit6 open for typing.
    g->PreInitializareSuplimente(2, QStringLiteral("Gaz SA"), QString(), QStringLiteral("POD9"), QStringLiteral("1"));
    EXPECT_TRUE(g->RzCheckBox2->isChecked());
    EXPECT_EQ(g->RzEdit5->text(), QStringLiteral("Gaz SA"));
    EXPECT_FALSE(g->RzEdit5->isEnabled());
    EXPECT_TRUE(g->RzEdit6->isEnabled()) << "an empty value stays editable";
    EXPECT_EQ(g->RzEdit7->text(), QStringLiteral("1"));

    auto z = fereastra("SuplimentEnergie");
    EXPECT_EQ(mesajIntern([&] { z->PreInitializareSuplimente(0, {}, {}, {}, {}); }),
              QStringLiteral("Nu stiu interpreta valoarea 0 pentru tipul de incalzire configurat pentru locuinta"));
    // Electricity is ticked before the regime is examined, so the tick is there even though the
    // call ended with an error.
    EXPECT_TRUE(z->RzCheckBox4->isChecked());
    // Unticking must close the details at once, with no further call from the test.
    z->RzCheckBox4->setChecked(false);
    EXPECT_TRUE(z->RzPanel10->isHidden());
}

TEST_F(CerereFereastra, AnInvalidSupplierCnpStopsThePrintoutWithOnlyItsLine)
{
    auto f = fereastra("SuplimentEnergie");
    f->CalePdf = pdf("e.pdf");
    f->RzCheckBox4->setChecked(true);
    f->RzEdit9->setText(QStringLiteral("Enel"));
    f->RzEdit10->setText(QStringLiteral("C1"));
    // Four digits cannot be a CNP, which has thirteen. The other electricity details are filled in
    // so that this is the one problem left to report.
    f->RzEdit11->setText(QStringLiteral("1234"));
    f->RzEdit12->setText(QStringLiteral("POD"));
    f->Tipareste();
    // An ASSERT, because the next check indexes the first message.
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // The whole message is compared, so an extra problem line would fail the test as well.
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              MesajProblemeCerere(QStringLiteral("\r\n - Pentru cnp-ul titularului de contract pentru energie electrica "
                                                 "ati specificat un CNP invalida")));
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);

    auto g = fereastra("416-VMG");
    g->RzEdit1->clear();
    // The epoch date counts as a date not entered.
    g->RzDateTimeEdit1->setDate(TDateTime::Epoch());
    g->Tipareste();
    // The recorder still holds the message of the first window, hence last(). The number was
    // cleared too, so the check asks for the date line without fixing the rest of the text.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().last().contains(QStringLiteral("Nu ati introdus data cererii!")));
}

TEST_F(CerereFereastra, ANewApplicationPrintsItsFrozenCopyAndClosesWithOk)
{
    m->Persoana->NUME = QStringLiteral("O'Brien");
    // The fixture sets regime 1; with -1 the four supplement variables checked below must come out
    // false.
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = -1;
    numeInClar("D");
    auto f = fereastra("416-VMG");
    f->DeclaratiaPersoanei->setPlainText(QStringLiteral("declar [ceva]"));
    f->CalePdf = pdf("vmg.pdf");
    f->Tipareste();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // A new application is printed with version 3 of the form, whose design is Raport3.
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport3"));
    EXPECT_EQ(f->BKCerere->Versiune, 3);
    EXPECT_EQ(f->BKCerere->TITULAR_NUME, QStringLiteral("O'Brien"));
    for (const char *v : {"AreSiVreaEnergieTermica", "AreSiVreaGazeNaturale", "AreSiVreaCombustibiliSoliziLichizi",
                          "AreSiVreaEnergieElectrica"})
        EXPECT_FALSE(variabila(f->Raport, v)) << v;
    // The boxes count from 1, so "O'Brien" puts O in T1_1 and the apostrophe in T1_2. It must
    // arrive as a single character, neither doubled nor dropped.
    EXPECT_EQ(casuta(f->Raport, "T1_2"), QStringLiteral("'"));
    const QStringList pagini = PdfPages(f->CalePdf);
    EXPECT_EQ(pagini.size(), 10) << "no other adults: their page is left out";
    const QString tot = pagini.join(u'\n');
    EXPECT_TRUE(tot.contains(QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE")));
    EXPECT_TRUE(tot.contains(QStringLiteral("O'Brien Ion"))) << "the name at the signature, as typed";
    EXPECT_TRUE(tot.contains(QStringLiteral("declar [ceva]")));

    // One dependent adult brings back the page left out above, taking the printout from 10 pages
    // to 11. Incomes are recalculated after the change to the family and before the new window
    // opens.
    adaugaIntretinut(*m, QStringLiteral("Bunic"));
    m->CalculeazaVenituri();
    auto g = fereastra("416-VMG");
    g->CalePdf = pdf("vmg2.pdf");
    g->Tipareste();
    EXPECT_EQ(PdfPages(g->CalePdf).size(), 11);
}

// The text between two labels of the first printed line that holds both.
QString Intre(const QString &pagini, const QString &inceput, const QString &sfarsit)
{
    for (const QString &l : pagini.split(u'\n')) {
        const int i = l.indexOf(inceput);
        // The second label is searched for after the end of the first, so an earlier occurrence on
        // the line is ignored. "Romana: DA UE: NU" gives "DA" between "Romana:" and "UE:".
        const int j = i < 0 ? -1 : l.indexOf(sfarsit, i + inceput.size());
        if (j >= 0)
            return l.mid(i + inceput.size(), j - i - inceput.size()).simplified();
    }
    // A missing label must not look like a blank answer: an empty string is a valid expected
    // result, so this text is returned to make the comparison fail and name the labels.
    return QStringLiteral("<no line with %1 ... %2>").arg(inceput, sfarsit);
}

TEST_F(CerereFereastra, ThePrintedApplicationShowsSectionAAsStoredAndLeavesBlankWhatNobodyAnswered)
{
    // the town hall in Alba
    UStructuriDate::TListaJUDETE::PtrRand alba;
    ASSERT_TRUE(Cache->NomenclaturaAdrese->ListaJUDETE.GetJUDETE(1, alba));
    ASSERT_EQ(alba->DENUMIRE, QStringLiteral("Alba"));
    // The county is set in both configurations, since the alternative one may exist beside the one
    // in Cache.
    Cache->Configurari->CONFIGURARE.ID_JUDET = 1;
    if (ConfigurariAlternativ)
        ConfigurariAlternativ->ID_JUDET = 1;
    UStructuriDate::TPERSOANE &p = *m->Persoana;
    p.NUME = QStringLiteral("Popescu");
    p.PRENUME = QStringLiteral("Maria");
    p.CNP = QStringLiteral("2850101010018");
    p.SERIE_BULETIN = QStringLiteral("AX");
    p.NR_BULETIN = QStringLiteral("123456");
    p.BULETIN_ELIBERAT_DE = QStringLiteral("SPCLEP Blaj");
    p.BULETIN_ELIBERAT_LA_DATA = Zi(2019, 4, 7);
    p.NR = QStringLiteral("12");
    p.BL = QStringLiteral("B4");
    p.SC = QStringLiteral("2");
    p.AP = QStringLiteral("31");
    p.TELEFON = QStringLiteral("0258111222");
    p.MOBIL = QStringLiteral("0744333444");
    // The first three columns are what the model stores, the last three what the paper must show:
    // D prints as DA, N as NU, and an unanswered question stays blank.
    const struct
    {
        const char *tip, *romana, *ue;   // as stored; empty: never answered
        const char *tipTiparit, *romanaTiparit, *ueTiparit;
    } cazuri[] = {
        // the screen shows "BI" and "Romana" for these, but nobody gave them
        {"", "", "", "", "", ""},
        {"CI", "D", "N", "CI", "DA", "NU"},
        {"BI", "N", "D", "BI", "NU", "DA"},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.tip);
        p.TIP_BULETIN = QLatin1String(c.tip);
        p.A_CETATENIE_ROMANA = QLatin1String(c.romana);
        p.A_CETATENIE_UE = QLatin1String(c.ue);
        {
            // Loads the personal data screen from the same model and destroys it before the
            // checks. The county combo proves that the load took place; the stored answers must
            // still be as they were, even where the screen displays a default.
            TFrameDate_DatePersonale ecran;
            ecran.InitializareFrame(m.get());
            EXPECT_EQ(ecran.Combo(QStringLiteral("A2Judet"))->currentText(), QStringLiteral("Alba (AB)"));
        }
        EXPECT_EQ(p.TIP_BULETIN, QLatin1String(c.tip)) << "the load answers nothing";
        EXPECT_EQ(p.A_CETATENIE_ROMANA, QLatin1String(c.romana));
        EXPECT_EQ(p.A_CETATENIE_UE, QLatin1String(c.ue));

        auto f = fereastra("416-VMG");
        f->CalePdf = pdf("sectiunea_a.pdf");
        f->Tipareste();
        // Every round prints to the same path, so going on after a failed printout could read the
        // PDF of the round before.
        ASSERT_EQ(f->result(), QDialog::Accepted);
        struct Casute
        {
            // The common start of the box names and how many boxes the field has: "T8_" with 6
            // stands for T8_1 to T8_6, which together hold 7 April 2019 as 070419.
            const char *casute;
            int numar;
            QString asteptat;
        } casute[] = {
            {"T1_", 32, QStringLiteral("POPESCU")}, {"T2_", 32, QStringLiteral("MARIA")},
            {"T3_", 32, QStringLiteral("2850101010018")}, {"T4_", 4, QLatin1String(c.tipTiparit)},
            {"T5_", 2, QStringLiteral("AX")}, {"T6_", 6, QStringLiteral("123456")},
            {"T7_", 18, QStringLiteral("SPCLEP BLAJ")}, {"T8_", 6, QStringLiteral("070419")},
            {"T11_", 4, QStringLiteral("12")}, {"T12_", 9, QStringLiteral("B4")}, {"T13_", 3, QStringLiteral("2")},
            {"T14_", 4, QStringLiteral("31")}, {"T17_", 13, QStringLiteral("ALBA")},
            {"T18_", 15, QStringLiteral("0258111222")}, {"T19_", 13, QStringLiteral("0744333444")},
        };
        for (const Casute &k : casute) {
            QString citit;
            for (int i = 1; i <= k.numar; ++i)   // the boxes are numbered from 1
                citit += casuta(f->Raport, QStringLiteral("%1%2").arg(QLatin1String(k.casute)).arg(i).toLatin1().constData());
            // Boxes after the end of a value add blanks at most, which trimmed() removes; upper
            // case makes the comparison independent of how the name was typed.
            EXPECT_EQ(citit.trimmed().toUpper(), k.asteptat) << k.casute;
        }
        // and the printed page carries them
        const QString tot = PdfPages(f->CalePdf).join(u'\n');
        EXPECT_EQ(Intre(tot, QStringLiteral("Romana:"), QStringLiteral("UE:")), QLatin1String(c.romanaTiparit));
        EXPECT_EQ(Intre(tot, QStringLiteral("UE:"), QStringLiteral("Alta tara:")), QLatin1String(c.ueTiparit));
        // The letters of the document type stand in separate boxes, so the extracted text may have
        // blanks between them.
        EXPECT_EQ(Intre(tot, QStringLiteral("Act de identitate:"), QStringLiteral("Seria:")).remove(u' '),
                  QLatin1String(c.tipTiparit));
        QString compact = tot.toUpper();
        // Boxed letters can reach the PDF text with blanks or line breaks between them; without
        // whitespace a value can be found as one word.
        compact.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const char *t : {"ALBA", "SPCLEPBLAJ", "0744333444"})
            EXPECT_TRUE(compact.contains(QLatin1String(t))) << t;
    }
}

TEST_F(CerereFereastra, TheEnergyFormTicksTheAskedSupplementsAndNamesTheirSuppliers)
{
    adaugaIntretinut(*m, QStringLiteral("Bunic"));
    m->CalculeazaVenituri();
    auto f = fereastra("SuplimentEnergie");
    f->PreInitializareSuplimente(2, QStringLiteral("Gaz SA"), QStringLiteral("C7"), QStringLiteral("POD1"),
                                 QStringLiteral("1800101123450"));
    // The regime call ticked electricity as well; unticking it leaves gas as the one supplement
    // asked for.
    f->RzCheckBox4->setChecked(false);
    // An empty number does not stop this form: no message may be recorded below.
    f->RzEdit1->clear();
    f->CalePdf = pdf("energie.pdf");
    f->Tipareste();
    ASSERT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport5"));
    EXPECT_TRUE(variabila(f->Raport, "AreSiVreaGazeNaturale"));
    EXPECT_FALSE(variabila(f->Raport, "AreSiVreaEnergieElectrica"));
    // Supplier and POD are spread one character to a box: G is the first of "Gaz SA", and the 1 in
    // box 4 is the fourth of "POD1".
    EXPECT_EQ(casuta(f->Raport, "GN_Furnizor_1"), QStringLiteral("G"));
    EXPECT_EQ(casuta(f->Raport, "GN_POD_4"), QStringLiteral("1"));
    EXPECT_EQ(PdfPages(f->CalePdf).size(), 12);
}

TEST_F(CerereFereastra, TheCopyVersionChoosesTheDesign)
{
    const int v5 = cerereCuVersiunea(5);
    // Opening and printing both run inside the lambda, so the test does not depend on which of
    // them rejects version 5.
    EXPECT_EQ(mesajIntern([&] {
                  auto f = fereastra("416-VMG", v5);
                  f->Tipareste();
              }),
              QStringLiteral("Nu cunosc versiunea \"5\" pentru formatul cererii VMG!"));

    // The fax number has to be in the model before the copy is filed, because the copy is made
    // from the model. Its first digit, 0, then lands in T20_1.
    m->Persoana->FAX = QStringLiteral("0212");
    const int v2 = cerereCuVersiunea(2);
    auto f = fereastra("416-VMG", v2);
    f->CalePdf = pdf("v2.pdf");
    f->Tipareste();
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport2"));
    EXPECT_EQ(casuta(f->Raport, "T20_1"), QStringLiteral("0"));

    const int v3 = cerereCuVersiunea(3);
    auto g = fereastra("416-VMG", v3);
    g->CalePdf = pdf("v3.pdf");
    g->Tipareste();
    // Asks for the variable itself, because the text helper would not tell a box that does not
    // exist from an empty one.
    EXPECT_EQ(g->Raport.Variable(QStringLiteral("T20_1")), nullptr) << "the later form has no fax boxes to touch";

    const int v4 = cerereCuVersiunea(4);
    auto h = fereastra("Incalzire", v4);
    h->CalePdf = pdf("v4.pdf");
    h->Tipareste();
    EXPECT_EQ(h->MachetaAleasa, QStringLiteral("Raport4"));
    EXPECT_EQ(PdfPages(h->CalePdf).size(), 4);

    // This window never goes through InitializareForm; the printout for changes gets the
    // application's id directly.
    TCerere_L416_VMG s;
    s.CalePdf = pdf("suplimentar.pdf");
    s.TiparesteCerereSuplimentare(v4, -1, QString(), TDateTime());
    const QStringList pagini = PdfPages(s.CalePdf);
    EXPECT_EQ(pagini.size(), 4);
    EXPECT_TRUE(pagini.join(u'\n').contains(QStringLiteral("a unor drepturi de asistenta sociala")))
        << pagini.value(0).toStdString();
    EXPECT_NE(s.result(), QDialog::Accepted) << "the printout for changes leaves the result alone";
}

// A form for changes reprinted from another case file's page states what its stored application recorded,
// not what the case files say today.
TEST_F(CerereFereastra, AFormForChangesTicksWhatItsStoredApplicationRecorded)
{
    using C = UStructuriDate::TCERERI_DOSAR;
    const int v4 = cerereCuVersiunea(4);
    UStructuriDate::TListaCERERI_DOSAR::PtrRand cerere;
    // Gives access to the application's record in Cache. The loop writes to it in place, and each
    // new window prints from what was written.
    ASSERT_TRUE(Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(v4, cerere));
    // Pairs each field of the printed table with the column it must come from, so one loop can
    // both write the record and check the ticks.
    const std::pair<const char *, QString C::*> coloane[] = {
        {"AreVMG", &C::ARE_VMG},   {"AreASF", &C::ARE_ALOCATIE},   {"AreIncalzire", &C::ARE_INCALZIRE},
        {"VreaVMG", &C::VREA_VMG}, {"VreaASF", &C::VREA_ALOCATIE}, {"VreaIncalzire", &C::VREA_INCALZIRE}};
    // The two sets have no field in common: a field ticked in one round must be unticked in the
    // other, which exposes a tick that is fixed or left over.
    const QStringList cazuri[] = {{"AreASF", "VreaIncalzire"}, {"AreVMG", "AreIncalzire", "VreaASF"}};
    for (const QStringList &bifate : cazuri) {
        for (const auto &[camp, coloana] : coloane)
            (*cerere).*coloana = bifate.contains(QLatin1String(camp)) ? QStringLiteral("D") : QStringLiteral("N");
        auto f = fereastra("Incalzire", v4);
        f->CalePdf = pdf("modificare.pdf");
        f->Tipareste();
        ASSERT_EQ(f->MachetaAleasa, QStringLiteral("Raport4"));
        for (const auto &[camp, coloana] : coloane)
            EXPECT_EQ(bifat(f->Tabele.ClientDataSet1, camp), bifate.contains(QLatin1String(camp)))
                << camp << " of " << bifate.join(u' ').toStdString();
    }
}

TEST_F(CerereFereastra, AFailedPrintoutLeavesNoCopyToFile)
{
    TDosarN *altul = dosarNou(*m, 1);
    // Kind 9 on a second case file of the same person is enough to make the printout throw.
    altul->DOSARE->TIP_DOSAR = 9;
    auto f = fereastra("416-VMG");
    f->CalePdf = pdf("x.pdf");
    EXPECT_EQ(mesajIntern([&] { f->Tipareste(); }),
              QStringLiteral("8 ar fi pentru indemnizatie persoane cu handicap.\r\nAici nu stiu gestiona DOSARE.TIP_DOSAR = 9"));
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);
    // The copy was not kept half filled: after the error the holder's name is empty and the list
    // of children is null again.
    EXPECT_TRUE(f->BKCerere->TITULAR_NUME.isEmpty());
    EXPECT_EQ(f->BKCerere->ListaCopii, nullptr);

    // kinds without a box on the form are passed over
    altul->DOSARE->TIP_DOSAR = 200;
    dosarNou(*m, 1)->DOSARE->TIP_DOSAR = 8;
    // The same window is used again, so a failed attempt must leave it able to print once the case
    // files are acceptable.
    f->Tipareste();
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(CerereFereastra, TheBlankFormPrintsTheDesignAlone)
{
    // No person, case file or InitializareForm is needed for the blank form. It has 10 pages, as
    // many as an application without dependent adults.
    TCerere_L416_VMG f;
    f.CalePdf = pdf("gol.pdf");
    f.TiparestePaginaGoala();
    const QStringList pagini = PdfPages(f.CalePdf);
    EXPECT_EQ(pagini.size(), 10);
    EXPECT_TRUE(pagini[0].contains(QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE")));
}

} // namespace
} // namespace testdocumente
