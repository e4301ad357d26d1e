// The kindergarten-supplement page: its own tree, menu, automatic sheet and explanatory sheet.
#include "FixturaPagina.h"

#include "benefits/calculation/UProceduriCalcul.h"
#include "datamodel/TConfigurari.h"

namespace testpagini {
namespace {

using namespace paginibeneficii;

// Adds a case file of type 7 beside the one the base fixture makes. The tests pass it to pagina
// explicitly, because a call without an argument binds the base's case file.
class PaginaPrescolari : public FixturaPagina
{
protected:
    void SetUp() override
    {
        // The base has to run first: it builds the model m in which the new case file is made.
        FixturaPagina::SetUp();
        gradinita = dosarNou(*m, 7);
    }

    // Adds a sheet, chooses the explanatory print on it and returns the text of all the PDF's
    // pages joined by line breaks. Each call adds one more sheet, so a second call in a test works
    // on a longer list.
    QString fisaExplicativa(TUFramePagina_SuplimentPrescolari &p)
    {
        adaugaFisa(*gradinita, Zi(2020, 1, 1));
        // The page was bound before the sheet was added, so the tree is refilled to have a sheet
        // node that can be chosen.
        p.PopuleazaVT();
        // The comma in this caption is dropped by the cleaning before the dispatch, so the command
        // is found under the text without it.
        alege(p, TipNod::Fisa, QStringLiteral("Tipareste fisa calcul (document explicativ, neoficial)"));
        return PdfPages(p.CalePdf).join(u'\n');
    }

    TDosarN *gradinita = nullptr;
};

TEST_F(PaginaPrescolari, TheTreeKeepsTheModelsOrderAndTheMenuGatesOnCompleteness)
{
    adaugaCerere(*gradinita, QStringLiteral("C1"), Zi(2024, 1, 5));
    adaugaCerere(*gradinita, QStringLiteral("C2"), Zi(2024, 3, 5));
    auto a = std::make_unique<TAnchetaSocialaN>();
    a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT = QStringLiteral("A1");
    a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA = Zi(2024, 2, 1);
    // The list takes over the inquiry here; the local pointer is empty from now on and must not be
    // used again.
    gradinita->ListaAncheteSociale->Add(std::move(a));
    adaugaFisa(*gradinita, Zi(2024, 2, 2));
    auto p = pagina<TUFramePagina_SuplimentPrescolari>(gradinita);
    // The seven nodes are a group with C1 and C2, a group with inquiry A1, and a group with one
    // sheet. C1 comes before the newer C2, because this page keeps the order of the model where
    // the others put the newest first.
    ASSERT_EQ(p->Noduri().size(), 7u);
    EXPECT_EQ(p->VTGetText(1, 0), QStringLiteral("          Cererea nr. C1, din data ") + GrupConversiiData::DateToTextRo(Zi(2024, 1, 5)));
    EXPECT_EQ(p->VTGetText(3, 0), GrupAnchetePrescolari);
    EXPECT_EQ(p->VTGetText(4, 0), QStringLiteral("          Ancheta nr. A1, din ") + GrupConversiiData::DateToTextRo(Zi(2024, 2, 1)));
    EXPECT_EQ(p->VTGetText(6, 0), QStringLiteral("Fisa de calcul"));

    p->ListaDeInformatiiEsteCorecta = false;
    // This page holds back its editing rows as the VMG page does: incomplete data puts the viewer
    // row and a separator at the top.
    EXPECT_EQ(meniu(*p, TipNod::Cerere).mid(0, 2), (QStringList{InformatiiIncomplete, "-"}));
    p->ListaDeInformatiiEsteCorecta = true;
    EXPECT_EQ(meniu(*p, TipNod::Grup, GrupAnchetePrescolari).value(0), QStringLiteral("Adauga ancheta sociala la dosar"));
    // Sheets are not added by hand on this page. The command that adds an inquiry makes the sheet,
    // as the cancelled inquiry below shows.
    EXPECT_TRUE(meniu(*p, TipNod::Grup, GrupFise).isEmpty());
    EXPECT_EQ(meniu(*p, TipNod::Ancheta), QStringList{QStringLiteral("Tipareste duplicat ancheta sociala")});
    alege(*p, TipNod::Ancheta, QStringLiteral("Tipareste duplicat ancheta sociala"));
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0), QStringLiteral("Optiune neimplementata"));
}

TEST_F(PaginaPrescolari, AnApplicationWithSheetsStays)
{
    TCerereN *c = adaugaCerere(*gradinita, QStringLiteral("C1"), Zi(2024, 1, 5));
    // A sheet belongs to an application through its ID_CERERE, so the application gets the same -1
    // that is passed for the sheet on the next line.
    c->CERERI_DOSAR->ID_CERERE = -1;
    TFisaCalculN *f = adaugaFisa(*gradinita, Zi(2024, 1, 6), -1);
    auto p = pagina<TUFramePagina_SuplimentPrescolari>(gradinita);
    p->ListaDeInformatiiEsteCorecta = true;
    alege(*p, TipNod::Cerere, QStringLiteral("Sterge cererea selectata"));
    // The refusal is the second message recorded, so another one is shown before it.
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(1),
              QStringLiteral("Exista fise de calcul generate in baza acestei cererei!\r\nCererea nu poate fi stearsa"));
    EXPECT_EQ(c->StareLinie, slNou);
    // Marking the sheet as deleted is enough to free the application: only live sheets hold it
    // back.
    f->StareLinie = slSters;
    alege(*p, TipNod::Cerere, QStringLiteral("Sterge cererea selectata"));
    // The application is only marked and stays in the list, which is why the pointer can still be
    // read.
    EXPECT_EQ(c->StareLinie, slSters);
    EXPECT_TRUE(Deschise.isEmpty());
}

TEST_F(PaginaPrescolari, ACancelledInquiryStillGetsTodaysSheetAndTheRoutinesValuesAreForgotten)
{
    auto se = std::make_shared<UStructuriDate::TFORMULE_ISR_SE>();
    se->InitializarePozitieNoua();
    // The validity runs from 2000 to 2100 so that a sheet dated with the day of the run falls
    // inside it.
    se->DATA_START = Zi(2000, 1, 1);
    se->DATA_STOP = Zi(2100, 12, 31);
    se->VALOARE = Bani(50000);
    se->LIMITA_VENIT = Bani(100000);
    scrie([&](db::Query &q) { Cache->Configurari->ListaFORMULE_ISR_SE.FaInsert(se, q); });
    // Stands for a value left by an earlier calculation. Without it, the check for -1 at the end
    // could pass even if the command cleared nothing.
    UProceduriCalcul::ValoareISR_SE = Bani(12300);
    auto p = pagina<TUFramePagina_SuplimentPrescolari>(gradinita);
    p->ListaDeInformatiiEsteCorecta = true;
    alege(*p, TipNod::Grup, QStringLiteral("Adauga ancheta sociala la dosar"), GrupAnchetePrescolari);
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_L416_VMG")});
    // The two results are independent: cancelling the window leaves no inquiry, but the sheet is
    // made all the same.
    EXPECT_EQ(gradinita->ListaAncheteSociale->Count(), 0);
    ASSERT_EQ(gradinita->ListaFiseCalcul->Count(), 1);
    const auto &f = *gradinita->ListaFiseCalcul->GetItem(0);
    EXPECT_EQ(f.StareLinie, slNou);
    // The case file has no application, so the sheet carries -1 as its application key.
    EXPECT_EQ(f.LISTA_FISE_CALCUL_DOSAR->ID_CERERE, -1);
    // Only the day is compared, so a time of day kept in the field does not matter.
    EXPECT_EQ(f.LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII.DatePart(), TDateTime::FromDate(QDate::currentDate()));
    EXPECT_FALSE(f.DocumentScanat);
    EXPECT_EQ(UProceduriCalcul::ValoareISR_SE, Currency::FromLei(-1));
    EXPECT_EQ(UProceduriCalcul::MultiplicatorISR_SE, Currency::FromLei(-1));
}

TEST_F(PaginaPrescolari, TheExplanatorySheetProposesByThePerMemberIncome)
{
    auto p = pagina<TUFramePagina_SuplimentPrescolari>(gradinita);
    // two members: 496 lei make 248 a member
    m->InfoPersoana->PERSOANE_H1->H1_1_VALOARE = Currency::FromLei(496);
    QString t = fisaExplicativa(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("Se propune acordarea ajutorului social."))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("248,00 ron")));
    EXPECT_TRUE(t.contains(QStringLiteral("496,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("FISA DE CALCUL")));

    // Raw units are ten-thousandths of a leu: 4960002 is 496,0002 lei, or 248,0001 for each of the
    // two members. That is one step above the limit, while exactly 248 was still granted above.
    m->InfoPersoana->PERSOANE_H1->H1_1_VALOARE = Currency::FromRaw(4960002);
    // The same page is used again, so the income must be read at each print and not kept from the
    // binding.
    t = fisaExplicativa(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("Se propune neacordarea ajutorului pentru ca se depaseste limita de venit")))
        << t.toStdString();
}

TEST_F(PaginaPrescolari, TheExplanatorySheetCountsChildrenAndTickets)
{
    // Of the three children, the two marked "D" are eligible. The ticket total of 100,00 ron then
    // works out at 50 for each of them.
    for (const char *g : {"D", "N", "D"})
        adaugaCopil(*m, QStringLiteral("Copil"))->COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA = QLatin1String(g);
    auto p = pagina<TUFramePagina_SuplimentPrescolari>(gradinita);
    // The returned text is not needed here; the call is made because printing fills
    // dsDateFisaCalcul, which can still be read afterwards.
    fisaExplicativa(*p);
    const auto &t = p->dsDateFisaCalcul;
    EXPECT_EQ(t.Get(0, QStringLiteral("nr_total_copii")).ToInteger(), 3);
    EXPECT_EQ(t.Get(0, QStringLiteral("copii_eligibili")).ToInteger(), 2);
    EXPECT_EQ(t.Get(0, QStringLiteral("val_totala_tichete")).AsText(), QStringLiteral("100,00 ron"));
    EXPECT_EQ(t.Get(0, QStringLiteral("titular")).AsText(),
              QStringLiteral("Popescu ") + m->Persoana->PRENUME + QStringLiteral(", identificat prin CNP: 1800101123456"));
}

} // namespace
} // namespace testpagini
