// A document added in the person file is printed only once the person file's OK has stored it.
#include "FixturaPagina.h"

#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "core/util/LoginGlobals.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TPaginaDosar.h"
#include "tests/support/FunctionaraLogata.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace testpagini {
namespace {

using namespace paginibeneficii;

const QString Titlu = QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE");

// The form as the clerk sees it: the note on when its paper comes, empty when none shows; whatever it cuts fails.
QString NotaVizibila(QDialog &d)
{
    latimi::Afiseaza(d);
    const QStringList probleme = latimi::Probleme(&d);
    EXPECT_TRUE(probleme.isEmpty()) << probleme.join(u'\n').toStdString();
    auto *n = d.findChild<QLabel *>(QStringLiteral("NotaTiparire"));
    if (!n || !n->isVisible())
        return QString();
    EXPECT_GE(n->height(), n->heightForWidth(n->width())) << "the note cut at the bottom";
    return n->text();
}

// A clerk with her rights opens a saved person with a kindergarten case file; the administrator's
// workstation may take the rights away before she presses OK.
class CererePrescolariDupaSalvare : public FixturaPagina
{
protected:
    void SetUp() override
    {
        FixturaPagina::SetUp();
        LaContInexistent = nullptr;
        m->Persoana->CNP = QStringLiteral("1800101123450");   // a valid one: the person file checks it at OK
        TDosarN *gradinita = dosarNou(*m, 7);
        id = salveaza(*m);
        idDosar = gradinita->DOSARE->ID_DOSAR;
        InregistreazaPaginileBeneficiilor();
        // the clerk types the application and presses the form's own "Tipareste"
        Raspuns = [](QDialog &d) {
            auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(d);
            c.RzEdit1->setText(QStringLiteral("77"));
            campuricerere::SeteazaData(c.RzDateTimeEdit1, Zi(2024, 4, 5));
            c.DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar"));
            c.RzBitBtn1->click();
            return c.result();
        };
    }
    void TearDown() override
    {
        for (int tip : {1, 2, 3, 4, 5, 6, 7, 100, 200})
            FabricaPaginiDosar::Inregistreaza(tip, {});
        testsupport::UitaLogarea();
        FixturaPagina::TearDown();
    }

    void intra() { testsupport::IntraFunctionara(*A); }

    // The administrator's workstation takes the clerk's rights away before her OK: refused, nothing stored and
    // no paper; given back, the same window's OK stores the one document.
    void okRefuzatApoiSalvat(TFisaPersonala &f)
    {
        {
            testdate::Statie admin(tmp, QStringLiteral("admin"));
            admin.Sterge(QStringLiteral("DREPTURI_ACCES"),
                         QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4 AND ID_SECTIUNE <> 25"));
        }
        A->Activeaza();
        mesaje.Inregistrator.Goleste();
        f.RzBitBtn1Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAccesLaSalvare()});
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(stocate(), 0);
        EXPECT_FALSE(QFile::exists(cale())) << "a paper for a document that was never saved";

        intra();
        mesaje.Inregistrator.Goleste();
        f.RzBitBtn1Click();
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(stocate(), 1);
    }

    // The page of the fixture's case file in the open person file, printing to cerere.pdf; null when it has none.
    template <class Pagina = PaginaBeneficiu>
    Pagina *pagina(TFisaPersonala &f)
    {
        for (auto *p : f.findChildren<Pagina *>())
            if (p->DosarN && p->DosarN->DOSARE->ID_DOSAR == idDosar) {
                p->CalePdf = cale();
                p->ListaDeInformatiiEsteCorecta = true;
                return p;
            }
        return nullptr;
    }

    QString cale() const { return pdf("cerere.pdf"); }
    bool tiparita() const { return QFile::exists(cale()) && PdfPages(cale()).join(u'\n').contains(Titlu); }
    // How many of the test's document are stored: the kindergarten application here.
    virtual int64_t stocate() { return numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '77'")); }

    int id = -1;
    int idDosar = -1;
};

TEST_F(CererePrescolariDupaSalvare, ARefusedOkPrintsNothingAndTheOkThatStoresItPrintsIt)
{
    intra();
    TFisaPersonala f;
    f.InitializareForm(id);
    auto *p = pagina<TUFramePagina_SuplimentPrescolari>(f);
    ASSERT_TRUE(p);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
    ASSERT_EQ(Deschise, QStringList{QStringLiteral("TCerere_SuplimentPrescolari")});
    EXPECT_FALSE(QFile::exists(cale())) << "printed before the person file saved it";

    okRefuzatApoiSalvat(f);
    // the right given back: the same window stored the application, and only now its paper exists
    EXPECT_TRUE(tiparita());
}

// Its form tells the clerk that the paper comes with the save.
TEST_F(CererePrescolariDupaSalvare, TheFormSaysItsPaperComesWithTheSave)
{
    intra();
    const auto completeaza = Raspuns;
    QString nota;
    Raspuns = [&](QDialog &d) {
        nota = NotaVizibila(d);
        return completeaza(d);
    };
    TFisaPersonala f;
    f.InitializareForm(id);
    auto *p = pagina<TUFramePagina_SuplimentPrescolari>(f);
    ASSERT_TRUE(p);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
    EXPECT_EQ(nota, QStringLiteral("Cererea se tipareste dupa ce este salvata."));
}

// A new application deleted before the OK is not stored and gets no paper; a stored one is printed again at once.
TEST_F(CererePrescolariDupaSalvare, ADeletedNewApplicationGetsNoPaperAndAStoredOneIsReprintedAtOnce)
{
    intra();
    {
        TFisaPersonala f;
        f.InitializareForm(id);
        auto *p = pagina<TUFramePagina_SuplimentPrescolari>(f);
        ASSERT_TRUE(p);
        alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        alege(*p, TipNod::Cerere, QStringLiteral("Sterge cererea selectata"));
        f.RzBitBtn1Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stocate(), 0);
    EXPECT_FALSE(QFile::exists(cale()));

    {
        TFisaPersonala f;
        f.InitializareForm(id);
        auto *p = pagina<TUFramePagina_SuplimentPrescolari>(f);
        ASSERT_TRUE(p);
        alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
        f.RzBitBtn1Click();
    }
    ASSERT_EQ(stocate(), 1);
    ASSERT_TRUE(QFile::remove(cale()));
    TFisaPersonala f;
    f.InitializareForm(id);
    auto *p = pagina<TUFramePagina_SuplimentPrescolari>(f);
    ASSERT_TRUE(p);
    alege(*p, TipNod::Cerere, QStringLiteral("Tipareste duplicat cerere"));
    EXPECT_TRUE(tiparita()) << "a duplicate waits for nothing";
}

// The other pages' new documents, one row each: the page kind, its menu row and how the clerk fills the form.
struct DocumentNou
{
    const char *Nume;
    int TipDosar;
    const char *Optiune;
    QString Grup;
    std::function<void(QDialog &)> Completeaza;
    const char *Numara;   // how many of it are stored
};

void cerere(QDialog &d)
{
    auto &c = dynamic_cast<TCerere_L416_VMG &>(d);
    c.RzEdit1->setText(QStringLiteral("77"));
    campuricerere::SeteazaData(c.RzDateTimeEdit1, Zi(2024, 4, 5));
    c.DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar"));
    c.RzBitBtn1->click();
}

const DocumentNou Documente[] = {
    {"VmgApplication", 1, "Adauga cerere la dosar", GrupCereri, cerere,
     "SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '77'"},
    {"HeatingApplication", 6, "Adauga cerere la dosar", GrupCereri, cerere,
     "SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '77'"},
    {"SocialInquiry", 1, "Adauga ancheta la dosar", GrupAnchete,
     [](QDialog &d) {
         auto &a = dynamic_cast<TAnchetaSociala_L416_VMG &>(d);
         a.RzEdit1->setText(QStringLiteral("78"));
         campuricerere::SeteazaData(a.RzDateTimeEdit1, Zi(2024, 4, 6));
         a.RzComboBox1->setCurrentIndex(1);
         a.InfoI->setPlainText(QStringLiteral("sanatate"));
         a.RzRadioButton1->click();
         a.RzBitBtn2->click();
     },
     "SELECT COUNT(*) FROM ANCHETE_SOCIALE_DOSAR WHERE NR_DOCUMENT = '78'"},
    {"CalculationSheet", 1, "Adauga fisa de calcul la dosar", GrupFise,
     [](QDialog &d) {
         auto &f = dynamic_cast<TFisaCalcul_L416_VMG &>(d);
         f.SeteazaData(Zi(2024, 4, 7));
         f.RzComboBox1->setCurrentIndex(1);
         f.RzBitBtn1->click();
     },
     "SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE DATA_INTOCMIRII = '2024-04-07'"},
};

class DocumentDupaSalvare : public CererePrescolariDupaSalvare, public ::testing::WithParamInterface<DocumentNou>
{
protected:
    void SetUp() override
    {
        CererePrescolariDupaSalvare::SetUp();
        ConfigurariAlternativ->FISA_CALCUL_VMG_AUTOMAT = QStringLiteral("N");
        // each case file with a stored application that an inquiry or a sheet rests on
        TDosarN *incalzire = dosarNou(*m, 6);
        adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 3, 3));
        adaugaCerere(*incalzire, QStringLiteral("C2"), Zi(2024, 3, 4));
        salveaza(*m);
        idDosar = (GetParam().TipDosar == 6 ? incalzire : dosar)->DOSARE->ID_DOSAR;
        Raspuns = [](QDialog &d) {
            GetParam().Completeaza(d);
            return d.result();
        };
    }

    TDosarN *dosarDin(TFisaPersonala &f)
    {
        for (int i = 0; i < f.PersoanaLoco->ListaDosare->Count(); ++i)
            if (TDosarN *d = f.PersoanaLoco->ListaDosare->GetItem(i); d->DOSARE->ID_DOSAR == idDosar)
                return d;
        return nullptr;
    }
    void adauga(PaginaBeneficiu &p) { alege(p, TipNod::Grup, QString::fromLatin1(GetParam().Optiune), GetParam().Grup); }
    int64_t stocate() override { return numar(QString::fromLatin1(GetParam().Numara)); }
    static QString text(const QString &cale) { return PdfPages(cale).join(u'\n'); }

    // The paper a page on its own prints at the form's button, for the same person and typing.
    QString tiparitLaButon()
    {
        TFisaPersonala f;
        f.InitializareForm(id);
        std::unique_ptr<TPaginaDosar> pagina = FabricaPaginiDosar::Creeaza(GetParam().TipDosar);
        auto *p = dynamic_cast<PaginaBeneficiu *>(pagina.get());
        if (!p)
            return {};
        p->CalePdf = pdf("buton.pdf");
        p->ListaDeInformatiiEsteCorecta = true;
        p->InitializareFrame(dosarDin(f), f.PersoanaLoco.get());
        adauga(*p);
        return QFile::exists(p->CalePdf) ? text(p->CalePdf) : QString();
    }
};

TEST_P(DocumentDupaSalvare, ARefusedOkPrintsNothingAndTheOkThatStoresItPrintsTheButtonsPaper)
{
    intra();
    const QString laButon = tiparitLaButon();
    ASSERT_FALSE(laButon.isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocate(), 0);

    TFisaPersonala f;
    f.InitializareForm(id);
    PaginaBeneficiu *p = pagina(f);
    ASSERT_TRUE(p);
    mesaje.Inregistrator.Goleste();
    adauga(*p);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(cale())) << "printed before the person file saved it";

    okRefuzatApoiSalvat(f);
    ASSERT_TRUE(QFile::exists(cale()));
    EXPECT_EQ(text(cale()).toStdString(), laButon.toStdString());
}

// Opened from the person file the form says its paper waits for the OK; a page on its own prints at the form's
// button, and the form says nothing of the kind.
TEST_P(DocumentDupaSalvare, TheFormSaysItsPaperWaitsForTheOk)
{
    intra();
    QString nota;
    Raspuns = [&nota](QDialog &d) {
        nota = NotaVizibila(d);
        GetParam().Completeaza(d);
        return d.result();
    };
    {
        TFisaPersonala f;
        f.InitializareForm(id);
        PaginaBeneficiu *p = pagina(f);
        ASSERT_TRUE(p);
        adauga(*p);
    }
    EXPECT_TRUE(nota.endsWith(QStringLiteral(" se tipareste dupa ce OK-ul fisei personale o salveaza."))) << nota.toStdString();
    nota = QStringLiteral("?");
    tiparitLaButon();
    EXPECT_EQ(nota, QString());
}

// Removed before the OK: nothing stored, no paper.
TEST_P(DocumentDupaSalvare, ADocumentDeletedBeforeTheOkGetsNoPaper)
{
    intra();
    TFisaPersonala f;
    f.InitializareForm(id);
    PaginaBeneficiu *p = pagina(f);
    ASSERT_TRUE(p);
    adauga(*p);
    const auto &n = p->Noduri();
    for (size_t i = 0; i < n.size(); ++i)
        if ((n[i].Cerere && n[i].Cerere->StareLinie == slNou) || (n[i].Ancheta && n[i].Ancheta->StareLinie == slNou)
            || (n[i].Fisa && n[i].Fisa->StareLinie == slNou)) {
            mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
            p->Selecteaza(int(i));
            p->PopuleazaMeniu();
            QAction *sterge = nullptr;
            for (QAction *a : p->Meniu->actions())
                if (a->text().startsWith(QStringLiteral("Sterge")))
                    sterge = a;
            ASSERT_TRUE(sterge);
            p->MeniuLaClick(sterge);
            break;
        }
    f.RzBitBtn1Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(stocate(), 0);
    EXPECT_FALSE(QFile::exists(cale()));
}

INSTANTIATE_TEST_SUITE_P(Documente, DocumentDupaSalvare, ::testing::ValuesIn(Documente),
                         [](const auto &i) { return std::string(i.param.Nume); });

} // namespace
} // namespace testpagini
