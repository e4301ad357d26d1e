// The printouts of the social-inquiry window: the current form, its energy edition, the blank,
// field-visit and duplicate forms.
#include "FixturaAncheta.h"

#include "benefits/documents/ui/UmplereAncheta.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QDate>
#include <QRadioButton>
#include <QRegularExpression>

namespace testdocumente {
namespace {

// Adds printing and reading helpers to the fixture. The tests look at the data tables that stay in
// the window after printing, and turn to the PDF text only for what the layout itself decides.
class AnchetaTiparire : public FixturaAncheta
{
protected:
    // Prints a new inquiry of the kind with the first application chosen; returns the window.
    std::unique_ptr<TAnchetaSociala_L416_VMG> tipareste(int tip, const char *fisier = "a.pdf")
    {
        // Opening a new inquiry already selects the newest application, so no row is chosen here.
        auto f = fereastra(anchetaNoua(), tip, fisier);
        // Without a decision OK would refuse to print and the tables would have nothing to show.
        f->RzRadioButton1->click();
        f->RzBitBtn2Click();
        return f;
    }

    // The table is named by a pointer to member, so one reader serves all of them. Values come
    // back as text; tests that must tell a null apart call Get on the table directly.
    QString camp(const TAnchetaSociala_L416_VMG &f, const report::DataTable TabeleAncheta::*t, const char *c, int rand = 0)
    {
        return report::ValueToText((f.Tabele.*t).Get(rand, QLatin1String(c)));
    }
    QString antet(const TAnchetaSociala_L416_VMG &f, const char *c) { return camp(f, &TabeleAncheta::ClientDataSet1, c); }
    QString venit(const TAnchetaSociala_L416_VMG &f, const char *c) { return camp(f, &TabeleAncheta::H_Venituri, c); }

    // Today in the form in which the printouts write dates, for comparison with their fields.
    static QString azi() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
};

TEST_F(AnchetaTiparire, TheCurrentFormFillsItsTablesFromTheFrozenCopy)
{
    auto &p = *m->Persoana;
    // Longer than the row of boxes, so the name must reach box 31, checked below as T1_31.
    p.NUME = QString(40, u'N');
    p.BULETIN_ELIBERAT_LA_DATA = TDateTime();
    auto &h = *m->InfoPersoana;
    h.PERSOANE_H1->H1_1_SERIA = QStringLiteral("AB");
    h.PERSOANE_H1->H1_1_NR = QStringLiteral("123");
    h.PERSOANE_H1->H1_1_DATA = Zi(2024, 3, 5);
    h.PERSOANE_H1->H1_1_VALOARE = Currency::FromLei(1234) + Bani(50);
    h.PERSOANE_H1->H1_2_NR = QStringLiteral("7");
    // Items H8_10 and H14_1 print under the slots 201 and 71, not under numbers of their own
    // section. The amounts 40 and 100 make them easy to tell apart.
    h.PERSOANE_H8->H8_10_VALOARE = Currency::FromLei(40);
    h.PERSOANE_H14->H14_1_VALOARE = Currency::FromLei(100);
    h.PERSOANE_F->F_ASIGURARE_D_START = TDateTime();
    // Run after all the amounts are set, because the expected totals further down are read from
    // its results.
    m->CalculeazaVenituri();
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // With this year a minimum-income form takes the 2016 family total and leaves slot 71 blank.
    // The year stays the same for the second print below, so only the kind makes the difference
    // there.
    Cache->Configurari->CONFIGURARE.AN_CURENT = 2016;

    auto f = tipareste(1);
    // Checked first, since a refusal would give its reason as a message and make every later
    // failure misleading.
    ASSERT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport3"));
    EXPECT_EQ(f->BKAnchetaSociala, nullptr) << "the copy lives only during the print";
    EXPECT_EQ(antet(*f, "TipDosar"), QStringLiteral("416"));
    EXPECT_EQ(antet(*f, "nr_cerere"), QStringLiteral("C1"));
    EXPECT_EQ(antet(*f, "DataCerere"), QStringLiteral("05.03.2024"));
    EXPECT_EQ(antet(*f, "NumeFunctionar"), QStringLiteral("Ana Referent"));
    // Tighter spacing than the evidence text on the applications: no blank after the first comma,
    // after "Nr." or after "din:". Where series and date are missing, only "Nr.7" remains.
    EXPECT_EQ(venit(*f, "h1_serie"), QStringLiteral("AB,Nr.123, din:") + GrupConversiiData::DateToTextRo(Zi(2024, 3, 5)));
    EXPECT_EQ(venit(*f, "H1_valoare"), QStringLiteral("1.234,50"));
    EXPECT_EQ(venit(*f, "h2_serie"), QStringLiteral("Nr.7"));
    EXPECT_EQ(venit(*f, "h2_valoare"), QString()) << "an amount of 0 prints nothing";
    EXPECT_EQ(venit(*f, "H201_valoare"), QStringLiteral("40,00")) << "item H8_10 has a row of its own";
    EXPECT_EQ(venit(*f, "H71_valoare"), QString()) << "the 2016 minimum-income form leaves the allowances out";
    EXPECT_EQ(venit(*f, "VenitTotalFamilie"), Suma2(m->VenitLunarTotalAlFaimilieiPentruVMG_2016));
    // A missing insurance date prints as dashes, while a missing issue date leaves its boxes
    // empty.
    EXPECT_EQ(camp(*f, &TabeleAncheta::F_Client, "Asigurare_d_start"), QStringLiteral("---"));
    EXPECT_EQ(casuta(f->Raport, "T1_31"), QStringLiteral("N"));
    EXPECT_EQ(casuta(f->Raport, "T7_1"), QString()) << "no issue date, empty boxes";
    // A proposal to grant, stored as D, prints as 1; the recorded refusal in the duplicate test
    // prints as 2.
    EXPECT_EQ(camp(*f, &TabeleAncheta::Ultimele, "l_se_acorda"), QStringLiteral("1"));

    // Kind 2 on the same data prints the 100 lei of slot 71 and the full family total.
    auto g = tipareste(2, "b.pdf");
    EXPECT_EQ(venit(*g, "H71_valoare"), QStringLiteral("100,00"));
    EXPECT_EQ(venit(*g, "VenitTotalFamilie"), Suma2(m->VenitLunarTotalAlFamiliei));
}

TEST_F(AnchetaTiparire, TheSexAndTheKindTextComeFromTheCodes)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    const struct
    {
        const char *cnp, *sex;
    } sexe[] = {{"5010101123456", "M"}, {"6010101123456", "F"}, {"", "N"}};
    // The CNP is changed in the open file and not saved between prints, so the sex has to follow
    // the file as it stands when printing starts.
    for (const auto &s : sexe) {
        m->Persoana->CNP = QString::fromLatin1(s.cnp);
        EXPECT_EQ(antet(*tipareste(1), "sex"), QLatin1String(s.sex)) << s.cnp;
    }
    // Kinds 4 and 5 share one text, and kind 3 carries the same 416 as the minimum income.
    const struct
    {
        int tip;
        const char *text;
    } tipuri[] = {{4, "277"}, {5, "277"}, {6, "Incalzire"}, {3, "416"}};
    for (const auto &t : tipuri)
        EXPECT_EQ(antet(*tipareste(t.tip), "TipDosar"), QLatin1String(t.text)) << t.tip;
}

TEST_F(AnchetaTiparire, TheEnergyEditionTicksTheSupplementsOfTheApplicationsCopy)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // The key exists only after the save above, and the copy stored below needs it to belong to
    // this application.
    const int cerere = dosar->ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE;
    TBKCerere_BK bk;
    // Of the four flags only the last is true. The query after the save confirms that it is the
    // one for electricity.
    bk.Initializare(-1, QStringLiteral("SuplimentEnergie"), m.get(), QStringLiteral("C1"), Zi(2024, 3, 5), QString(),
                    false, false, false, true, QString(), QString(), QString(), QString(), QString(), QString(),
                    QString(), QStringLiteral("Enel"), QStringLiteral("COD9"), QStringLiteral("1800101123456"),
                    QStringLiteral("POD5"));
    inTranzactie([&] { bk.Save(*GlobalQ, cerere, 3, false); });
    // Guards the premise of the test: without this stored copy the ticks checked below would have
    // no source.
    ASSERT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1 AND SUPL_ENERGIE_ELECTICA_30 = 'D' "
                                   "AND SUPL_ENERGIE_TERMICA_10 = 'N'").arg(cerere)),
              1);

    auto f = tipareste(100);
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport4"));
    EXPECT_TRUE(variabila(f->Raport, "VreaSuplimentEE"));
    // The other three supplements must be stated as not wanted, not merely left unmentioned.
    for (const char *v : {"VreaSuplimentET", "VreaSuplimentGN", "VreaSuplimentCSL"})
        EXPECT_FALSE(variabila(f->Raport, v)) << v;
    // The boxes count from 1, one character in each: COD9 puts its 9 in the fourth box of T33, and
    // POD5 its 5 in EE_POD_4.
    EXPECT_EQ(casuta(f->Raport, "T32_1"), QStringLiteral("E"));
    EXPECT_EQ(casuta(f->Raport, "T33_4"), QStringLiteral("9"));
    EXPECT_EQ(casuta(f->Raport, "EE_CNP_1"), QStringLiteral("1"));
    EXPECT_EQ(casuta(f->Raport, "EE_POD_4"), QStringLiteral("5"));
    EXPECT_EQ(casuta(f->Raport, "T28_1"), QString());
    EXPECT_EQ(antet(*f, "TipDosar"), QStringLiteral("Supliment energie"));
}

// The text of the partner's professional situation on the printed form: from its heading to the next question.
QString situatiaPartenerului(const QString &pdf)
{
    for (const QString &pagina : PdfPages(pdf)) {
        const int inceput = pagina.indexOf(QStringLiteral("a) Date despre partenerul"));
        if (inceput < 0)
            continue;
        // The search starts at the partner's heading, so the same question asked about somebody
        // else earlier on the page is not taken. Both ends must lie on one page; otherwise the
        // next page is tried, and an empty result means that none matched.
        const int de = pagina.indexOf(QStringLiteral("Situatia profesionala:"), inceput);
        const int pana = pagina.indexOf(QStringLiteral("Grad de dizabilitate?"), de);
        if (de >= 0 && pana > de)
            return pagina.mid(de, pana - de);
    }
    return QString();
}

TEST_F(AnchetaTiparire, ThePartnersOccupationTicksTheSameSituationOnTheStandardForm)
{
    auto &d = *m->InfoPersoana->PERSOANE_D;
    d.D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    d.D1_NUME = QStringLiteral("Pop");
    d.D1_PRENUME = QStringLiteral("Ion");
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // The eight boxes printed on the form. The codes 1, 3 and 11 have no box among them and must
    // appear as text after "Altele:".
    const char *const casute[] = {"Somer", "Salariat", "Pensionar", "Independent", "Lucrator agricol",
                                  "Lucrator ocazional", "Elev", "Student"};
    // the person file's own list of the partner's situations, by code
    const struct
    {
        int cod;
        const char *bifata;   // the box ticked, or none
        const char *altele;   // the text of the "Altele:" line
    } cazuri[] = {{1, nullptr, "Fara loc de munca"}, {2, "Somer", ""},  {3, nullptr, "Casnic(a)"},
                  {4, "Salariat", ""},                {5, "Pensionar", ""}, {6, "Independent", ""},
                  {7, "Lucrator agricol", ""},        {8, "Lucrator ocazional", ""},
                  {9, "Elev", ""},                    {10, "Student", ""}, {11, nullptr, "lucreaza la negru"}};
    for (const auto &c : cazuri) {
        d.D6_SITUATIA_PROFESIONALA = c.cod;
        // The detail belongs to code 11 alone and is emptied for the others, whose "Altele:" line
        // must hold the fixed text or nothing.
        d.D6_DETALII = c.cod == 11 ? QStringLiteral("lucreaza la negru") : QString();
        // Every round prints to the same file name, so the text has to be read before the next
        // round begins.
        auto f = tipareste(1, "partener.pdf");
        ASSERT_EQ(f->MachetaAleasa, QStringLiteral("Raport3"));
        const QString text = situatiaPartenerului(f->CalePdf);
        ASSERT_FALSE(text.isEmpty()) << c.cod;
        for (const char *casuta : casute) {
            // Matches an X standing alone directly before this label. The blank or line end
            // required on both sides keeps letters inside words from counting, and the full label
            // separates the two kinds of "Lucrator".
            const QRegularExpression bifa(QStringLiteral("(^|\\s)X\\s+%1(\\s|$)").arg(QLatin1String(casuta)));
            EXPECT_EQ(text.contains(bifa), c.bifata && QLatin1String(c.bifata) == QLatin1String(casuta))
                << "code " << c.cod << ", box " << casuta << "\n" << text.toStdString();
        }
        // Counts every mark in the section, so a tick next to a label outside the list is noticed
        // too.
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(^|\\s)X\\s"))), c.bifata ? 1 : 0) << c.cod;
        // Captures to the end of the line only, which keeps the text that follows out of the
        // comparison.
        const QRegularExpressionMatch altele = QRegularExpression(QStringLiteral("Altele: *([^\\n]*)")).match(text);
        ASSERT_TRUE(altele.hasMatch()) << c.cod;
        EXPECT_EQ(altele.captured(1).trimmed(), QLatin1String(c.altele)) << c.cod;
    }

    // the energy supplement's duplicate prints the same page
    d.D6_SITUATIA_PROFESIONALA = 9;
    // Code 9 is set in the open file only, and the duplicate must show it without a save.
    auto f = fereastra(anchetaInregistrata(-1), 100, "energie.pdf");
    f->TiparesteDuplicat(100);
    ASSERT_EQ(f->MachetaAleasa, QStringLiteral("Raport4"));
    const QString text = situatiaPartenerului(f->CalePdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)X\\s+Elev(\\s|$)")))) << text.toStdString();
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(^|\\s)X\\s"))), 1);
}

TEST_F(AnchetaTiparire, ThePdfHidesThePageOfOtherAdultsOnlyWhenThereAreNone)
{
    // Heating code 8 must tick electricity and leave natural gas unticked; both are looked up in
    // the page text below.
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 8;
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    auto f = tipareste(1, "fara.pdf");
    const QStringList pagini = PdfPages(f->CalePdf);
    EXPECT_EQ(pagini.size(), 12);
    const QString tot = pagini.join(u'\n');
    EXPECT_TRUE(tot.contains(QStringLiteral("ANCHETA SOCIALA")));
    EXPECT_TRUE(tot.contains(QStringLiteral("0,00 Ha")));
    EXPECT_TRUE(tot.contains(QRegularExpression(QStringLiteral("X\\s+ENERGIE ELECTRICA")))) << "heating code 8";
    EXPECT_FALSE(tot.contains(QRegularExpression(QStringLiteral("X\\s+GAZE NATURALE"))));

    // Two dependants bring in the one page of other adults, so the count goes from 12 to 13. The
    // incomes are recalculated because the household has changed.
    adaugaIntretinut(*m, QStringLiteral("Bunic"));
    adaugaIntretinut(*m, QStringLiteral("Bunica"));
    m->CalculeazaVenituri();
    auto g = tipareste(1, "cu.pdf");
    const QStringList p2 = PdfPages(g->CalePdf);
    EXPECT_EQ(p2.size(), 13);
    EXPECT_TRUE(p2.join(u'\n').contains(QStringLiteral("c) Date despre celelalte persoane majore")));
}

TEST_F(AnchetaTiparire, TheBlankFormPrintsTheKindAndItsClerk)
{
    // A blank form rests on no inquiry, so the window is built directly and not opened through the
    // fixture. The path of the PDF therefore has to be set by hand.
    TAnchetaSociala_L416_VMG f;
    f.CalePdf = pdf("goala.pdf");
    f.TiparesteAnchetaGoala(1);
    EXPECT_EQ(f.MachetaAleasa, QStringLiteral("Raport2"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(antet(f, "TipAjutorSolicitat"), QStringLiteral("Ajutorul social (VMG)"));
    EXPECT_EQ(antet(f, "NumeFunctionar"), QStringLiteral("Ana Referent"));
    EXPECT_EQ(antet(f, "NrAltePersoane"), QStringLiteral("0"));
    EXPECT_TRUE(bifat(f.Tabele.ClientDataSet1, "StareScolara_FaraStudii"));
    EXPECT_FALSE(bifat(f.Tabele.ClientDataSet1, "SC_Casatorit"));
    // Without a person file the children's table still gets six rows, so the form has room to be
    // written on.
    EXPECT_EQ(f.Tabele.Copii.RowCount(), 6);
    const QStringList pagini = PdfPages(f.CalePdf);
    EXPECT_EQ(pagini.size(), 12) << "six blank children on one page, no page of other adults";
    const QString tot = pagini.join(u'\n');
    EXPECT_TRUE(tot.contains(QStringLiteral("Ajutorul social (VMG)")));
    EXPECT_TRUE(tot.contains(QStringLiteral("CERTIFICARE PRIMAR")));

    TAnchetaSociala_L416_VMG g;
    g.CalePdf = pdf("asf.pdf");
    g.TiparesteAnchetaGoala(5);
    EXPECT_EQ(antet(g, "TipAjutorSolicitat"), QStringLiteral("Alocatia pentru sustinerea familiei"));
    // Opening an inquiry turns kind 7 into 1, but the blank form receives the kind as given and
    // refuses it, as it does 100. The exception leaves the window unaccepted.
    for (int gresit : {100, 7}) {
        TAnchetaSociala_L416_VMG x;
        x.CalePdf = pdf("x.pdf");
        EXPECT_EQ(mesajEroare([&] { x.TiparesteAnchetaGoala(gresit); }),
                  QStringLiteral("aici ai ratat ceva la implementare!!!!!"));
        EXPECT_NE(x.result(), QDialog::Accepted);
    }
}

TEST_F(AnchetaTiparire, TheFieldVisitFormPrintsTheLiveFileWithTodaysDate)
{
    m->Persoana->STARE_CIVILA = 0;
    m->InfoPersoana->PERSOANE_H1->H1_1_NR = QStringLiteral("7");
    m->InfoPersoana->PERSOANE_D->D1_NUME = QString();
    m->InfoPersoana->PERSOANE_D->D3_RESEDINTA_AFARA = 0;
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    auto f = fereastra(anchetaInregistrata(-1), 6);
    f->TiparesteAnchetaPtMersInTerenSiCompletatAcolo(6);
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport2"));
    // The header keeps 416 even for heating, and the kind appears only in the text of the aid
    // requested. The current form and the duplicate print "Incalzire" here.
    EXPECT_EQ(antet(*f, "TipDosar"), QStringLiteral("416"));
    EXPECT_EQ(antet(*f, "TipAjutorSolicitat"), QStringLiteral("Ajutorul de incalzire"));
    // The application of 5 March 2024 is not quoted: its number stays empty and its date gives way
    // to today's.
    EXPECT_EQ(antet(*f, "DataCerere"), azi());
    EXPECT_EQ(antet(*f, "nr_cerere"), QString());
    EXPECT_TRUE(f->Tabele.ClientDataSet1.Get(0, QStringLiteral("NumeFunctionar")).IsNull());
    EXPECT_TRUE(f->Tabele.ClientDataSet1.Get(0, QStringLiteral("SC_Casatorit")).IsNull()) << "marital code 0";
    // The partner has no name here and the section is still filled. The duplicate, by contrast,
    // prints -1 in such a case.
    EXPECT_EQ(antet(*f, "D1CetatenieRomana"), QStringLiteral("1")) << "the partner section prints whatever it holds";
    EXPECT_EQ(venit(*f, "h1_serie"), QStringLiteral("Nr.7"));
    // Single incomes are printed, but no total is given.
    EXPECT_EQ(venit(*f, "VenitTotalFamilie"), QString());
    EXPECT_EQ(camp(*f, &TabeleAncheta::Ultimele, "I"), QString()) << "the findings are left to the visit";
    EXPECT_EQ(mesajEroare([&] { f->TiparesteAnchetaPtMersInTerenSiCompletatAcolo(100); }),
              QStringLiteral("aici ai ratat ceva la implementare!!!!!"));
}

TEST_F(AnchetaTiparire, TheDuplicateSumsTheIncomesItPrintsAndKeepsTheInquiryDate)
{
    auto &h = *m->InfoPersoana;
    h.PERSOANE_H1->H1_1_VALOARE = Currency::FromLei(1000);
    // The issuing office has 25 characters, and the printed field keeps the first 18 of them.
    adaugaIntretinut(*m, QStringLiteral("Bunic"))->PERSOANE_IN_INTRETINERE->BULETIN_ELIBERAT_DE = QString(25, u'S');
    m->CalculeazaVenituri();
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // Set after the calculation and the save, so that the division uses exactly this number:
    // 1.000,00 over 3 members prints 333,33.
    m->nr_total_persoane_in_familie = 3;
    auto f = fereastra(anchetaInregistrata(-1), 1);
    f->TiparesteDuplicat(1);
    EXPECT_EQ(f->MachetaAleasa, QStringLiteral("Raport2"));
    EXPECT_EQ(venit(*f, "VenitTotalFamilie"), QStringLiteral("1.000,00"));
    EXPECT_EQ(venit(*f, "VenitPerMembru"), QStringLiteral("333,33"));
    // The visit keeps the date of the recorded inquiry, while the date in words on the last page
    // is that of the day of printing.
    EXPECT_EQ(antet(*f, "DataAsistenta"), QStringLiteral("10.02.2024"));
    EXPECT_EQ(antet(*f, "nr_cerere"), QStringLiteral("C1"));
    EXPECT_EQ(camp(*f, &TabeleAncheta::I_Ultima, "AziInLitere"),
              GrupConversiiData::DateToTextRo(TDateTime::FromDate(QDate::currentDate())));
    EXPECT_EQ(camp(*f, &TabeleAncheta::Ultimele, "I"), QStringLiteral("sanatate scrisa")) << "the texts written in the field";
    EXPECT_EQ(camp(*f, &TabeleAncheta::Ultimele, "l_se_acorda"), QStringLiteral("2"));
    EXPECT_EQ(camp(*f, &TabeleAncheta::ListaAltePersoaneMajore, "BuletinEliberatDe"), QString(18, u'S'));
    EXPECT_EQ(antet(*f, "D3ResedintaAfara"), QStringLiteral("-1")) << "no partner named";

    // With nobody counted the share per member would divide by zero, so the field must stay empty.
    m->nr_total_persoane_in_familie = 0;
    auto g = fereastra(anchetaInregistrata(-1), 1, "g.pdf");
    g->TiparesteDuplicat(1);
    EXPECT_EQ(venit(*g, "VenitPerMembru"), QString()) << "no household, no division";

    auto k = fereastra(anchetaInregistrata(-1), 6, "k.pdf");
    k->TiparesteDuplicat(6);
    EXPECT_EQ(antet(*k, "TipDosar"), QStringLiteral("Incalzire"));
}

// An inquiry resting on an application added in the open person file: its duplicate would quote a number the save
// may still change, so it is refused with a word and nothing is printed.
TEST_F(AnchetaTiparire, TheDuplicateQuotesNoApplicationNotYetStored)
{
    // The person file is saved without applications, which leaves the one added next as the only
    // choice.
    salveazaCuCereri({});
    adaugaCerere(*dosar, QStringLiteral("C9"), Zi(2024, 3, 5));
    auto f = fereastra(anchetaInregistrata(-1), 1);
    ASSERT_EQ(f->RzComboBox1->currentIndex(), 1) << "the case file's one application, the new one";
    // Clears whatever was recorded up to now, so the comparison below covers the duplicate alone.
    mesaje.Inregistrator.Goleste();
    f->TiparesteDuplicat(1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Cererea a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric.")});
    EXPECT_FALSE(QFile::exists(f->CalePdf));
}

TEST_F(AnchetaTiparire, ChapterTextsGrowUpToTheirLimitAndCarryOnOverTheNextPages)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // numbered words of ten characters each: the word 500 begins at character 5,000
    const auto cuvinte = [](const char *radacina, int n, QChar dupa) {
        QString t;
        // The number is padded to four digits, so every word has the same length and word i starts
        // at character 10 * i. It also keeps one word from being found inside another.
        for (int i = 0; i < n; ++i)
            t += QString::fromLatin1(radacina) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) + dupa;
        return t;
    };
    auto f = fereastra(anchetaNoua(), 1, "lung.pdf");
    // 500 words of ten characters fill the limit of 5,000 exactly, so sanat0499 must still be
    // printed.
    f->InfoI->setPlainText(cuvinte("sanat", 500, u' '));
    // Only 3,000 characters, well under the limit, but too many lines for one page, so the chapter
    // has to carry on over the following ones.
    f->InfoJ->setPlainText(cuvinte("nevoi", 300, u'\n'));   // 300 lines of their own
    // 6,000 characters, a thousand above the limit: motiv0499 is the last word kept and motiv0500
    // the first one dropped.
    f->InfoL->setPlainText(cuvinte("motiv", 600, u' '));
    f->RzRadioButton1->click();
    f->RzBitBtn2Click();
    ASSERT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();

    const QStringList pagini = PdfPages(f->CalePdf);
    // An ordinary form without other adults has 12 pages, so a higher count shows that the long
    // chapters added some.
    EXPECT_GT(pagini.size(), 12);
    const QString tot = pagini.join(u'\n');
    // First, middle and last words: text lost at a page break would leave a gap even where the
    // beginning and the end are present.
    for (const char *c : {"sanat0000", "sanat0499", "nevoi0000", "nevoi0150", "nevoi0299", "motiv0000", "motiv0499"})
        EXPECT_TRUE(tot.contains(QLatin1String(c))) << c;
    EXPECT_FALSE(tot.contains(QStringLiteral("motiv0500"))) << "the printout keeps the first 5,000 characters";
    // the chapters keep their order, and the signatures follow the motivation
    const qsizetype semnaturi = tot.indexOf(QStringLiteral("Am luat la cunostinta"));
    // The last word of each chapter must come before the next heading, so a chapter that runs over
    // several pages pushes the following one down and does not overlap it.
    EXPECT_LT(tot.indexOf(QStringLiteral("sanat0499")), tot.indexOf(QStringLiteral("CAP. 7.")));
    EXPECT_LT(tot.indexOf(QStringLiteral("nevoi0299")), tot.indexOf(QStringLiteral("CAP. 8.")));
    EXPECT_LT(tot.indexOf(QStringLiteral("MOTIVATIA:")), tot.indexOf(QStringLiteral("motiv0000")));
    EXPECT_LT(tot.indexOf(QStringLiteral("motiv0499")), semnaturi);
    EXPECT_LT(semnaturi, tot.indexOf(QStringLiteral("SE ATASEAZA URMATOARELE DOCUMENTE:")));
}

} // namespace
} // namespace testdocumente
