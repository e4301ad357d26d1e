// A kindergarten application added in the person file is printed only once the person file's OK has stored it.
#include "FixturaPagina.h"

#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "core/util/LoginGlobals.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TPaginaDosar.h"

#include <QDateEdit>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace testpagini {
namespace {

using namespace paginibeneficii;

const QString Titlu = QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE");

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
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FixturaPagina::TearDown();
    }

    void intra()
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        A->Exec(QStringLiteral("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, "
                               "PAROLA, FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'clerk', "
                               "'x', 'referent', '1', 'ana', 'PC') MATCHING (ID_UTILIZATOR)"));
        A->Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
        for (int s : {25, 19, 13, 14, 15})
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "VALUES (4, %1, 'ana', 'PC')").arg(s));
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    }

    // The page of the fixture's kindergarten case file in the open person file, printing to cerere.pdf.
    TUFramePagina_SuplimentPrescolari *paginaDin(TFisaPersonala &f)
    {
        for (auto *p : f.findChildren<TUFramePagina_SuplimentPrescolari *>())
            if (p->DosarN && p->DosarN->DOSARE->ID_DOSAR == idDosar) {
                p->CalePdf = cale();
                p->ListaDeInformatiiEsteCorecta = true;
                return p;
            }
        ADD_FAILURE() << "no page of the kindergarten case file";
        return nullptr;
    }

    QString cale() const { return pdf("cerere.pdf"); }
    bool tiparita() const { return QFile::exists(cale()) && PdfPages(cale()).join(u'\n').contains(Titlu); }
    int64_t cereri() { return numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '77'")); }

    int id = -1;
    int idDosar = -1;
};

TEST_F(CererePrescolariDupaSalvare, ARefusedOkPrintsNothingAndTheOkThatStoresItPrintsIt)
{
    intra();
    TFisaPersonala f;
    f.InitializareForm(id);
    TUFramePagina_SuplimentPrescolari *p = paginaDin(f);
    ASSERT_TRUE(p);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
    ASSERT_EQ(Deschise, QStringList{QStringLiteral("TCerere_SuplimentPrescolari")});
    EXPECT_FALSE(QFile::exists(cale())) << "printed before the person file saved it";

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
    EXPECT_EQ(cereri(), 0);
    EXPECT_FALSE(QFile::exists(cale())) << "a paper for an application that was never saved";

    // the right given back: the same window stores the application, and only now its paper exists
    intra();
    mesaje.Inregistrator.Goleste();
    f.RzBitBtn1Click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(cereri(), 1);
    EXPECT_TRUE(tiparita());
}

// A new application deleted before the OK is not stored and gets no paper; a stored one is printed again at once.
TEST_F(CererePrescolariDupaSalvare, ADeletedNewApplicationGetsNoPaperAndAStoredOneIsReprintedAtOnce)
{
    intra();
    {
        TFisaPersonala f;
        f.InitializareForm(id);
        TUFramePagina_SuplimentPrescolari *p = paginaDin(f);
        ASSERT_TRUE(p);
        alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        alege(*p, TipNod::Cerere, QStringLiteral("Sterge cererea selectata"));
        f.RzBitBtn1Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(cereri(), 0);
    EXPECT_FALSE(QFile::exists(cale()));

    {
        TFisaPersonala f;
        f.InitializareForm(id);
        TUFramePagina_SuplimentPrescolari *p = paginaDin(f);
        ASSERT_TRUE(p);
        alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
        f.RzBitBtn1Click();
    }
    ASSERT_EQ(cereri(), 1);
    ASSERT_TRUE(QFile::remove(cale()));
    TFisaPersonala f;
    f.InitializareForm(id);
    TUFramePagina_SuplimentPrescolari *p = paginaDin(f);
    ASSERT_TRUE(p);
    alege(*p, TipNod::Cerere, QStringLiteral("Tipareste duplicat cerere"));
    EXPECT_TRUE(tiparita()) << "a duplicate waits for nothing";
}

} // namespace
} // namespace testpagini
