/*
 * Drives the calculation sheet windows without showing them: the tests fill a person's case model
 * in memory, hand it with a sheet to InitializareForm, set the fields and trigger the compute
 * button. The window writes the results into the sheet it was given, fills DateRaport and prints a
 * PDF to CalePdf. The tests then read all three, together with the recorded messages.
 * InitializareForm comes before computing, whereas the duplicate and the blank form can be printed
 * by a window that was not initialised. Order numbers, scales and reprint data come from the
 * fixture's database and cache, so those rows are written first.
 */
#include "BazaRecalculare.h"

#include "benefits/calculation/ui/TFisaCalcul_Alocatii.h"
#include "benefits/calculation/ui/TFisaCalcul_Incalzire.h"
#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "benefits/calculation/ui/TFisaCalcul_Suplimente.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace testcalcul {
namespace {

using namespace UAsistentaInput;

// A person's case model built in memory: one case file with its applications and a sheet to edit.
class FiseCalcul : public Recalculare
{
protected:
    // The base class goes first, since it sets up the database and cache that the windows read
    // from.
    void SetUp() override
    {
        Recalculare::SetUp();
        model.InitializeazaPozitieGoala();
        model.Persoana->NUME = QStringLiteral("Popescu");
        model.Persoana->PRENUME = QStringLiteral("Maria");
        // The three figures are set by hand and have to agree: 400 for 4 persons is 100 per
        // member. A test that changes one of them must change the others too.
        model.nr_total_persoane_in_familie = 4;
        model.VenitLunarTotalAlFamiliei = Lei("400");
        model.VenitLunarPerMembruDeFamilie = Lei("100");
        auto d = std::make_unique<TDosarN>();
        d->DOSARE = std::make_shared<TDOSARE>();
        d->DOSARE->InitializarePozitieNoua();
        d->DOSARE->ID_DOSAR = 77;
        d->ListaCereri = std::make_unique<TListaCereri>();
        d->ListaFiseCalcul = std::make_unique<TListaFiseCalculN>();
        // The list takes ownership of the case file; dosarN only points into it and stays usable
        // as long as model lives.
        dosarN = model.ListaDosare->Add(std::move(d));
        // The sheet carries the same case file id as the model. Id 77 exists in memory only,
        // without a row written for it in the database.
        fisaN.LISTA_FISE_CALCUL_DOSAR->ID_DOSAR = 77;
    }

    // An application already stored under that id.
    void cerereModel(int id, const char *nr, TDateTime data, const char *energie = "N")
    {
        // slVechi marks the application as already stored, as opposed to one just being entered.
        auto c = std::make_unique<TCerereN>();
        c->StareLinie = slVechi;
        c->CERERI_DOSAR->ID_CERERE = id;
        c->CERERI_DOSAR->NR_CERERE = QString::fromLatin1(nr);
        c->CERERI_DOSAR->DATA_CERERE = data;
        // The same mark goes into the four energy columns: "N" by default, "D" where a test wants
        // the supplements granted.
        for (QString *f : {&c->CERERI_DOSAR->SUPL_ENERGIE_ELECTICA_30, &c->CERERI_DOSAR->SUPL_COMBUSTIBILI_SOLIZI_20,
                           &c->CERERI_DOSAR->SUPL_ENERGIE_TERMICA_CENTR_20, &c->CERERI_DOSAR->SUPL_ENERGIE_TERMICA_10})
            *f = QString::fromLatin1(energie);
        dosarN->ListaCereri->Add(std::move(c));
    }

    void copilModel(int repetent, TStareLinie stadiu = slVechi)
    {
        // A child with stage slSters stays in the list, so it is up to the windows to leave it out
        // when they count.
        auto c = std::make_unique<TCopil>();
        c->COPIII_SOLICITANTULUI->REPETENT = repetent;
        c->Stadiu = stadiu;
        model.InfoPersoana->ListaCopiii.Add(std::move(c));
    }

    QString pdf(const char *nume) { return dir.filePath(QLatin1String(nume)); }
    // Reads a field from the first row of the report data. A value that is not text comes back as
    // an empty string, so comparing with QString() covers both a blank text and a field without a
    // text value.
    static QString camp(const report::DataTable &t, const char *c)
    {
        const report::Value &v = t.Get(0, QLatin1String(c));
        return v.GetKind() == report::Value::Kind::Text ? v.AsText() : QString();
    }
    // Joins the pages, so that a search does not depend on the page a text lands on.
    static QString textPdf(const QString &cale) { return PdfPages(cale).join(u'\n'); }

    TPersoana_InFisaPersonala model;
    TDosarN *dosarN = nullptr;
    TFisaCalculN fisaN;
    QTemporaryDir dir;
    // Records the texts of the messages the windows raise, in order, so that a test can compare
    // the whole list.
    MesajeInregistrate mesaje;
};

// The number proposed is the highest one stored plus one, and 1 when there is no sheet. It is
// written into the sheet as well as into the edit field.
TEST_F(FiseCalcul, EveryWindowProposesTheNextNumber)
{
    TFisaCalcul_L416_VMG vmg;
    vmg.InitializareForm(&fisaN, &model, dosarN);
    EXPECT_EQ(vmg.RzNumericEdit1->Text(), QStringLiteral("1")) << "no sheet yet";
    EXPECT_EQ(fisaN.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE, 1);
    EXPECT_EQ(fisaN.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII, TDateTime::FromDate(QDate::currentDate()));
    EXPECT_FALSE(A->DM->TR.Active()) << "the read is rolled back";

    const int d = dosar(1, tdVMG, 1);
    auto f = fisaNoua(d, cerere(d), Lei("0"));
    // With 41 as the highest stored number the next one is 42.
    f->NR_ORDINE = 41;
    adauga(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, f);
    TFisaCalculN a, b, c, e;
    TFisaCalcul_L416_VMG vmg2;
    vmg2.InitializareForm(&a, &model, dosarN);
    TFisaCalcul_Incalzire incalzire;
    incalzire.InitializareForm(&b, &model, dosarN);
    TFisaCalcul_Suplimente energie;
    energie.InitializareForm(&c, &model, dosarN);
    TFisaCalcul_Alocatii alocatie;
    e.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = 5;   // renumbered all the same
    alocatie.InitializareForm(&e, &model);
    // The four windows get the same 42, because proposing a number reserves nothing; it is taken
    // only once a sheet is saved with it.
    for (const auto *n : {&a, &b, &c, &e})
        EXPECT_EQ(n->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE, 42);
    EXPECT_EQ(alocatie.RzNumericEdit1->Text(), QStringLiteral("42"));
    EXPECT_EQ(e.LISTA_FISE_CALCUL_DOSAR->ISR, Lei("500"));

    // a saved sheet keeps its number and date
    TFisaCalculN salvata;
    // The state of the line decides: a sheet marked slVechi is taken as saved and is not
    // renumbered, although 42 would be the next number.
    salvata.StareLinie = slVechi;
    salvata.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = 7;
    salvata.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = Zi(2024, 5, 6);
    TFisaCalcul_L416_VMG vmg3;
    vmg3.InitializareForm(&salvata, &model, dosarN);
    EXPECT_EQ(vmg3.RzNumericEdit1->Text(), QStringLiteral("7"));
    EXPECT_EQ(vmg3.Data(), Zi(2024, 5, 6));
}

TEST_F(FiseCalcul, TheApplicationListPrefersTheLatestApplication)
{
    // The applications 11, 12 and 13 take positions 1 to 3 of the list, after the prompt at 0. The
    // last two share the date of 1 April, which makes the tie checked below.
    cerereModel(11, "10", Zi(2024, 3, 3));
    cerereModel(12, "20", Zi(2024, 4, 1));
    cerereModel(13, "30", Zi(2024, 4, 1));
    TFisaCalcul_L416_VMG nou;
    nou.InitializareForm(&fisaN, &model, dosarN);
    ASSERT_EQ(nou.RzComboBox1->count(), 4);
    EXPECT_EQ(nou.RzComboBox1->itemText(0), QStringLiteral("   ---== Selectati cererea ==---"));
    EXPECT_EQ(nou.RzComboBox1->currentIndex(), 2) << "the first of the two latest";
    EXPECT_EQ(nou.RzComboBox1->itemText(2), QStringLiteral("Nr. 20 din 01 apr 2024"));

    // a saved sheet on the older application
    const auto salvata = [] {
        auto f = std::make_unique<TFisaCalculN>();
        f->StareLinie = slVechi;
        f->LISTA_FISE_CALCUL_DOSAR->ID_CERERE = 11;
        f->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = 3;
        f->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = Zi(2024, 3, 4);
        return f;
    };
    // One sheet per window, because InitializareForm writes the chosen application into the sheet
    // it receives, and a shared one would carry the choice of one window into the next.
    auto s1 = salvata(), s2 = salvata(), s3 = salvata();
    TFisaCalcul_L416_VMG vmg;
    vmg.InitializareForm(s1.get(), &model, dosarN);
    // The minimum income window stays on the application the saved sheet was made for, position 1
    // with id 11.
    EXPECT_EQ(vmg.RzComboBox1->currentIndex(), 1);
    EXPECT_EQ(s1->LISTA_FISE_CALCUL_DOSAR->ID_CERERE, 11);
    TFisaCalcul_Incalzire incalzire;
    incalzire.InitializareForm(s2.get(), &model, dosarN);
    // The heating window, unlike the one above, moves a saved sheet to the latest application:
    // position 2, id 12. The energy window does the same below.
    EXPECT_EQ(incalzire.RzComboBox1->currentIndex(), 2);
    EXPECT_EQ(s2->LISTA_FISE_CALCUL_DOSAR->ID_CERERE, 12);
    TFisaCalcul_Suplimente energie;
    energie.InitializareForm(s3.get(), &model, dosarN);
    EXPECT_EQ(s3->LISTA_FISE_CALCUL_DOSAR->ID_CERERE, 12);
    incalzire.RzComboBox1->setCurrentIndex(0);
    EXPECT_EQ(s2->LISTA_FISE_CALCUL_DOSAR->ID_CERERE, -1) << "the prompt rests on no application";
}

// Each of the first three clicks lacks one thing: the number, the date, then the application. A
// refused click leaves a message and no PDF, and the fourth one computes and prints.
TEST_F(FiseCalcul, VmgChecksBeforeComputingAndThenPrintsTheSheet)
{
    QTemporaryDir setari;
    // The settings are redirected to a temporary folder before the registry location is created
    // and written, so the user's own settings stay untouched. QSettings applies a new path only to
    // objects created afterwards, hence the order.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
    CreeazaLocatiaDBRegistratura();
    LocatieDBRegistratura->Scrie(QStringLiteral("/tmp/registratura.fdb"));
    // With the registry office present the window no longer proposes a number, so this test starts
    // from an empty number field.
    InregistreazaDocumentInRegistratura = std::make_unique<TInregistreazaDocumentInRegistratura>();
    struct Fara
    {
        // Resets the global when the test ends, also when an assertion or exception leaves it
        // early; otherwise the following tests would find the registry office still in place and
        // get no proposed number.
        ~Fara() { InregistreazaDocumentInRegistratura.reset(); }
    } fara;

    cerereModel(11, "10", Zi(2024, 3, 3));
    model.InfoPersoana->PERSOANE_H2->H2_1_VALOARE = Lei("100");
    copilModel(0);
    copilModel(0, slSters);
    TFisaCalcul_L416_VMG w;
    w.CalePdf = pdf("vmg.pdf");
    w.InitializareForm(&fisaN, &model, dosarN);
    EXPECT_TRUE(w.RzNumericEdit1->Text().isEmpty()) << "the registry office gives the number";
    TLISTA_FISE_CALCUL_DOSAR &f = *fisaN.LISTA_FISE_CALCUL_DOSAR;
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList({"Nu ati specificat numarul de ordine"}));
    EXPECT_EQ(f.NR_1, -1) << "nothing computed";
    w.RzNumericEdit1->SetText(QStringLiteral("15"));
    // The epoch counts as a date that was not filled in.
    w.RzDateTimeEdit1->setDate(TDateTime::Epoch());
    w.RzBitBtn1Click();
    w.SeteazaData(Zi(2024, 3, 10));
    w.RzComboBox1->setCurrentIndex(0);
    w.RzBitBtn1Click();
    // The recorder keeps the message of the first click, so the comparison starts from the second.
    EXPECT_EQ(mesaje.Inregistrator.Texte().mid(1),
              QStringList({"Nu ati specificat data inregistrarii fisei de calcul!",
                           "Nu ati specifica cererea depusa si in baza careia se calculeaza aceasta fisa de calcul!"}));
    EXPECT_FALSE(QFile::exists(w.CalePdf));

    w.RzComboBox1->setCurrentIndex(1);
    w.RzBitBtn1Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(f.NR_ORDINE, 15);
    EXPECT_EQ(f.DATA_INTOCMIRII, Zi(2024, 3, 10));
    EXPECT_EQ(f.ID_CERERE, 11);
    EXPECT_EQ(f.NR_1, 4);
    EXPECT_EQ(f.NR_COPII, Lei("1")) << "the deleted child does not count";
    // The household's 842,10 is first raised to a whole 843 and then reduced by the income: 843 -
    // 100 = 743. The 15 % of the income, 15, is added after that, which gives the 758,00 looked
    // for in the PDF.
    EXPECT_EQ(f.NR_4, Lei("743"));   // 842,10 raised to 843, less 100
    EXPECT_EQ(camp(w.DateRaport, "DataSiNrCerere"), QStringLiteral("10 / 03.03.2024"));
    // Without a name for the second signature only the separator is left.
    EXPECT_EQ(camp(w.DateRaport, "NumeSemnatura2"), QStringLiteral(", "));
    const QString t = textPdf(w.CalePdf);
    for (const char *s : {"Anexa nr. 3 la Normele Metodologice", "Popescu", "Maria", "Nr. inregistrare: 15 / 10.03.2024",
                          "743,00", "758,00", "15,00", "100,00", "843,00", "Intocmit de,", "168,000", "1.344,00",
                          "HG 1/2000"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    // The hours are worked out from the 743 and not from the 758 that includes the 15: 1344 ÷ 168
    // is 8 lei an hour, and 743 ÷ 8 = 92,875 is printed as 93.
    EXPECT_EQ(camp(w.DateRaport, "ValFinalaOreDeMunca"), QStringLiteral("93"));   // 168 × 743 ÷ 1344 = 92,875
}

TEST_F(FiseCalcul, VmgReprintsAndBlankForm)
{
    // a stored sheet whose application, case file and person are gone from the cache
    TLISTA_FISE_CALCUL_DOSAR f = *fisaNoua(999, 998, Lei("123,45"));
    // The figures are put straight into the record, because a duplicate prints what the sheet
    // holds and does not calculate again.
    f.NR_1 = 3;
    f.NR_6 = Lei("123,45");
    f.NR_ORDINE = 9;
    TFisaCalcul_L416_VMG w;
    w.CalePdf = pdf("duplicat.pdf");
    w.TiparesteDuplicat(f);
    // Ids 999 and 998 lead to no record, so dots stand for the application and the name stays
    // empty. The printing must not fail on that, since the amounts are in the sheet itself.
    EXPECT_EQ(camp(w.DateRaport, "DataSiNrCerere"), QStringLiteral("..... / .........."));
    EXPECT_EQ(camp(w.DateRaport, "Nume"), QString());
    EXPECT_EQ(camp(w.DateRaport, "L6"), QStringLiteral("123,45"));
    EXPECT_TRUE(textPdf(w.CalePdf).contains(QStringLiteral("..... / ..........")));

    // the cached application and holder
    const int d = dosar(2, tdVMG, 2), c = cerere(d);
    f.ID_DOSAR = d;
    f.ID_CERERE = c;
    w.TiparesteDuplicat(f);
    // The duplicate writes the month in words, whereas a freshly computed sheet prints the date as
    // 03.03.2024.
    EXPECT_EQ(camp(w.DateRaport, "DataSiNrCerere"), QStringLiteral("1/2024 / 10 ianuarie 2024"));
    EXPECT_EQ(camp(w.DateRaport, "Nume"), QStringLiteral("Pop"));
    EXPECT_EQ(camp(w.DateRaport, "prenume"), QStringLiteral("P2"));

    // the blank form, never initialised: today, the wage line in force, no second signature
    TFisaCalcul_L416_VMG gol;
    gol.CalePdf = pdf("gol.pdf");
    gol.TiparestePaginaGoala();
    // On the blank form a row of 21 dots leaves room for the name, unlike the duplicate, where a
    // missing person gives an empty text.
    EXPECT_EQ(camp(gol.DateRaport, "Nume"), QString(21, u'.'));
    EXPECT_EQ(camp(gol.DateRaport, "SalarulMinim"), QStringLiteral("1.344,00"));
    const QString t = textPdf(gol.CalePdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Viza de control"))) << t.toStdString();   // "fi" prints as a ligature
    EXPECT_FALSE(t.contains(QStringLiteral("Intocmit de,"))) << "blank second signature";
    // No minimum wage is configured for 2101. The form must stop with the date in the message
    // rather than print without a wage.
    gol.SeteazaData(Zi(2101, 1, 5));
    try {
        gol.TiparestePaginaGoala();
        FAIL();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nu am la dispozitie configurarile de salariu minim pentru data := \"05 ianuarie 2101\""));
    }

    // the reprint by recalculation of a case file without applications keeps the sheet's own
    TFisaCalculN veche;
    // The model has no applications in this test, so id 55 matches nothing in the list.
    veche.StareLinie = slVechi;
    veche.LISTA_FISE_CALCUL_DOSAR->ID_CERERE = 55;
    veche.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = 4;
    veche.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = Zi(2024, 2, 2);
    TFisaCalcul_L416_VMG r;
    r.CalePdf = pdf("retiparire.pdf");
    r.InitializareForm(&veche, &model, dosarN);
    r.Tipareste(true);
    // The id must survive the reprint. Were it replaced by the -1 of the prompt, the stored sheet
    // would lose its link to the application.
    EXPECT_EQ(veche.LISTA_FISE_CALCUL_DOSAR->ID_CERERE, 55);
    EXPECT_EQ(camp(r.DateRaport, "DataSiNrCerere"), QStringLiteral("..... / .........."));
}

TEST_F(FiseCalcul, InformativeSheets)
{
    // One valid application with the four energy marks on "D" serves the three windows. Of the
    // three children one is repeating and one deleted, so that the windows' ways of counting can
    // be told apart.
    cerereModel(11, "10", Zi(2024, 3, 3), "D");
    copilModel(0);
    copilModel(1);
    copilModel(0, slSters);
    model.InfoPersoana->PERSOANE_F->F_REG_TERMIC = 1;

    TFisaCalculN a;
    a.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = Zi(2024, 3, 1);   // the scale is read at the date the sheet brings
    TFisaCalcul_Incalzire incalzire;
    incalzire.CalePdf = pdf("incalzire.pdf");
    incalzire.InitializareForm(&a, &model, dosarN);
    // The window loads its scale while it is initialised, so it can be asked directly, before
    // anything is computed: an income of 100 gives 54, and 1000,01 lies outside the steps and
    // gives 0.
    EXPECT_EQ(incalzire.ListaLiniiConfigurare.Count(), 1);
    EXPECT_EQ(incalzire.ListaLiniiConfigurare.GetValoareAjutor(Lei("100")), Lei("54"));
    EXPECT_EQ(incalzire.ListaLiniiConfigurare.GetValoareAjutor(Lei("1000,01")), Lei("0"));
    incalzire.RzBitBtn1Click();
    EXPECT_EQ(camp(incalzire.DateRaport, "P2"), QStringLiteral("4 pers.  "));
    // Heating counts the repeating child too and leaves out only the deleted one, hence 2. The
    // allowance sheet further down shows 1 for the same family.
    EXPECT_EQ(camp(incalzire.DateRaport, "P6"), QStringLiteral("2 copii  "));
    EXPECT_EQ(camp(incalzire.DateRaport, "P4"), SumaRo(a.LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR) + " Lei");
    // The application was not chosen by hand; the window took the single one in the list.
    EXPECT_EQ(a.LISTA_FISE_CALCUL_DOSAR->ID_CERERE, 11);
    const QString ti = textPdf(incalzire.CalePdf);
    for (const char *s : {"ACORDAREA AJUTORULUI DE INCALZIRE", "4 pers.", "2 copii", "400,00 Lei", "Popescu"})
        EXPECT_TRUE(ti.contains(QLatin1String(s))) << s;

    TFisaCalculN b;
    TFisaCalcul_Suplimente energie;
    energie.CalePdf = pdf("energie.pdf");
    energie.InitializareForm(&b, &model, dosarN);
    energie.RzBitBtn1Click();
    // The figures in the names of the four marked columns add up to this total: 30 + 20 + 20 + 10
    // = 80, of which P1 shows the 30.
    EXPECT_EQ(camp(energie.DateRaport, "P6"), QStringLiteral("80,00 Lei  "));
    EXPECT_EQ(camp(energie.DateRaport, "P1"), QStringLiteral("30,00 Lei  "));
    EXPECT_EQ(b.LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR, Lei("80"));
    EXPECT_TRUE(textPdf(energie.CalePdf).contains(QStringLiteral("Aceste sume au fost calculat conform Legii nr. 226 / 2021")));

    // a couple: the two-parent scale; 400 ÷ 4 = 100 per member, interval 1, one child counted
    auto dd = model.InfoPersoana->PERSOANE_D;
    dd->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    TFisaCalculN c;
    TFisaCalcul_Alocatii alocatie;
    alocatie.CalePdf = pdf("alocatie.pdf");
    alocatie.InitializareForm(&c, &model);
    alocatie.RzBitBtn1Click();
    EXPECT_EQ(c.LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR, Lei("50"));   // 500 × 0,1
    // The line spells the calculation out, multiplier with four decimals, then the reference
    // value, then the amount that was also written into the sheet.
    EXPECT_EQ(camp(alocatie.DateRaport, "P7"), QStringLiteral("0,1000 X ISR(500,00) = 50,00 Lei  "));
    EXPECT_EQ(camp(alocatie.DateRaport, "P6"), QStringLiteral("1 copii  "));
    EXPECT_TRUE(camp(alocatie.DateRaport, "P5").startsWith(QStringLiteral("Familia este formata din 2 parinti")));
    EXPECT_TRUE(textPdf(alocatie.CalePdf).contains(QStringLiteral("ACORDAREA ALOCATIILOR DE SUSTINERE FAMILIARA")));

    alocatie.TiparestePaginaGoala();
    incalzire.TiparestePaginaGoala();
    // The list covers the whole test, so it also shows that the three sheets computed above raised
    // no message.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Aici inca nu este implementat niciun cod!!!", "Aici, inca n-am implementat niciun cod!"}));
}

// The heating sheet of a household whose heating kind was never chosen tells what to fill in, and
// prints nothing; a code outside the table is still for service.
TEST_F(FiseCalcul, TheHeatingSheetWithNoHeatingKindChosenNamesWhatToFillIn)
{
    // An application is present, so that the heating kind is the one thing missing when the button
    // is pressed.
    cerereModel(11, "10", Zi(2024, 3, 3));
    const QString neales = QStringLiteral("Nu este specificat regimul termic al locuintei.\r\nAlegeti \"Tipul de "
                                          "incalzire al locuintei\" in sectiunea F a fisei personale, apoi refaceti "
                                          "calculul.");
    // Both -1 and 0 mean that nothing was chosen and share a text, while 9 is a value the
    // calculation does not know. The texts are those of the general recalculation, here without
    // the case file number in front.
    const std::pair<int, QString> cazuri[] = {
        {-1, neales},
        {0, neales},
        {9, QStringLiteral("Aici nu stiu gestiona valoarea \"9\".\r\nVa rugam contactati personal autorizat de "
                           "service.")}};
    for (const auto &[cod, text] : cazuri) {
        SCOPED_TRACE(cod);
        model.InfoPersoana->PERSOANE_F->F_REG_TERMIC = cod;
        // Emptied for each code, so that the list compared below holds the message of this click
        // alone.
        mesaje.Inregistrator.Goleste();
        TFisaCalculN a;
        a.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = Zi(2024, 3, 1);
        TFisaCalcul_Incalzire incalzire;
        incalzire.CalePdf = pdf("incalzire.pdf");
        incalzire.InitializareForm(&a, &model, dosarN);
        // Pressed through the button instead of calling RzBitBtn1Click, so the connection is
        // tested along with the handling of the error: it has to end as a recorded message and
        // must not leave the click as an exception.
        incalzire.findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{text});
        EXPECT_NE(incalzire.result(), QDialog::Accepted);
        // The three cases use the same path in the test's own folder, so a file printed by one of
        // them would still be found in the next.
        EXPECT_FALSE(QFile::exists(incalzire.CalePdf));
    }
}

} // namespace
} // namespace testcalcul
