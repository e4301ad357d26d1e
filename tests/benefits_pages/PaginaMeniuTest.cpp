// The pages' header binding, tree, menus and command dispatch.
#include "FixturaPagina.h"

#include "benefits/pages/DescrierePagina.h"
#include "datamodel/TListaCuDosare.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace testpagini {
namespace {

using namespace paginibeneficii;

// The cleaned caption is what a page compares when a menu row is chosen, so two captions that
// clean to the same text run the same command. The ampersand and the comma go, while digits,
// blanks and parentheses stay.
TEST(PaginaDescriere, CaptionsAreCleanedToLettersDigitsBlanksAndParentheses)
{
    const std::pair<const char *, const char *> cazuri[] = {
        {"&Adauga cerere la dosar", "Adauga cerere la dosar"},
        {"Tipareste fisa calcul (document explicativ, neoficial)",
         "Tipareste fisa calcul (document explicativ neoficial)"},
        {"Sterge &fisa 2", "Sterge fisa 2"},
    };
    for (const auto &[intrare, iesire] : cazuri)
        EXPECT_EQ(TextOptiuneCurat(QString::fromUtf8(intrare)), QString::fromLatin1(iesire)) << intrare;
    // Letters outside the plain alphabet are dropped, not replaced by their base letter, and
    // nothing is trimmed: both marked letters vanish here and the blank before the second one
    // stays, which leaves "terge " with a blank at its end.
    EXPECT_EQ(TextOptiuneCurat(QStringLiteral("Șterge ț")), QStringLiteral("terge "));
}

TEST(PaginaDescriere, EveryCaseTypeWithAPageHasItsCodes)
{
    struct Caz
    {
        int tip;
        const char *cerere;
        // The two inquiry codes are kept apart because type 100 needs it: it expects 100 for
        // TipAncheta but 6 for TipAnchetaGoala. In the other rows of the table they are equal.
        int ancheta, anchetaGoala;
        bool verifica;
    };
    // Several case types share their codes: 4 and 5 have the same row, and so do 6 and 200. A
    // change made for one type of such a pair must therefore be checked against the other.
    const Caz cazuri[] = {{1, "416-VMG", 1, 1, true},          {2, "416 - urgenta", 2, 2, false},
                          {3, "416-Inmormantare", 3, 3, false}, {4, "277", 4, 4, false},
                          {5, "277", 4, 4, false},              {6, "Incalzire", 6, 6, false},
                          {100, "SuplimentEnergie", 100, 6, false}, {200, "Incalzire", 6, 6, false}};
    for (const Caz &c : cazuri) {
        const DescrierePagina *d = DescriereaTipului(c.tip);
        // A type without a page gives a null description, so the test stops here before the fields
        // are read through the pointer.
        ASSERT_TRUE(d) << c.tip;
        EXPECT_EQ(d->TipCerere, QLatin1String(c.cerere)) << c.tip;
        EXPECT_EQ(d->TipAncheta, c.ancheta) << c.tip;
        EXPECT_EQ(d->TipAnchetaGoala, c.anchetaGoala) << c.tip;
        EXPECT_EQ(d->VerificaCompletitudinea, c.verifica) << c.tip;
    }
    EXPECT_EQ(DescriereaTipului(7)->TipCerere, QStringLiteral("416"));
    // Type 8 shows the null answer for a type that has no page; callers have to test for it before
    // they use the description.
    EXPECT_FALSE(DescriereaTipului(8));
}

// Turns a menu into comparable strings: a row with an icon gets "|" and its image number, as in
// "Adauga fisa de calcul la dosar|2", and a row with a negative Imagine stays as the bare caption.
// One comparison thus covers order, captions and icons.
QStringList Texte(const std::vector<OptiuneMeniu> &m)
{
    QStringList t;
    for (const auto &o : m)
        t << o.Text + (o.Imagine >= 0 ? QStringLiteral("|%1").arg(o.Imagine) : QString());
    return t;
}

// The two flags at the end of OptiuniMeniu tell whether the data is complete and whether the
// node's document is already scanned. The second one chooses between "Scaneza" and "Rescaneaza",
// as the calls for types 1 and 2 show.
TEST(PaginaDescriere, SheetMenusDifferByPage)
{
    // The group caption matters only for group nodes, so the sheet nodes below pass an empty one.
    const QString grup;
    const QStringList dispozitie{"-", "Tipareste duplicat dispozitie"};
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(1), TipNod::Fisa, grup, true, false)),
              (QStringList{"Adauga fisa de calcul la dosar|2", "Sterge fisa de calcul selectata|0", "-",
                           "Scaneza fisa calcul", "Tipareste duplicat fisa calcul"} + dispozitie));
    // The data is flagged incomplete here, yet adding and deleting remain on offer: this page does
    // not hold back its rows for that reason.
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(2), TipNod::Fisa, grup, false, true)),
              (QStringList{"Adauga fisa de calcul la dosar|2", "Sterge fisa de calcul selectata|0", "-",
                           "Tipareste duplicat fisa calcul", "Rescaneaza fisa calcul", "-",
                           "Tipareste fisa de calcul standard (fara informatii)"} + dispozitie));
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(3), TipNod::Fisa, grup, false, false)),
              (QStringList{"Adauga fisa de calcul la dosar|2", "Sterge fisa de calcul selectata|0", "-",
                           "Scaneza fisa calcul"} + dispozitie));
    // the allowance page's add row has no icon
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(4), TipNod::Fisa, grup, true, false)).value(0),
              QStringLiteral("Adauga fisa de calcul la dosar"));
    // On the group node of the same page the same caption does carry image 2, so the icon depends
    // on the node as well as on the page.
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(4), TipNod::Grup, GrupFise, true, false)).value(0),
              QStringLiteral("Adauga fisa de calcul la dosar|2"));
    // This page orders its rows differently: the reprint follows the deletion directly and the
    // separator comes after it. The comparison is by position, so moving a separator fails the
    // test.
    EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(6), TipNod::Fisa, grup, false, true)),
              (QStringList{"Adauga fisa de calcul la dosar|2", "Sterge fisa de calcul selectata|0",
                           "Tipareste duplicat fisa calcul", "-", "Rescaneaza fisa calcul"} + dispozitie));
    // every case type that receives decisions reprints its sheet's; the electricity supplement receives none
    for (int tip : {4, 5, 100})
        EXPECT_EQ(Texte(OptiuniMeniu(*DescriereaTipului(tip), TipNod::Fisa, grup, true, false)).last(),
                  dispozitie.last())
            << tip;
    EXPECT_FALSE(Texte(OptiuniMeniu(*DescriereaTipului(200), TipNod::Fisa, grup, true, false)).contains(dispozitie.last()));
}

TEST(PaginaDescriere, IncompleteDataGatesOnlyTheVmgEditingRows)
{
    // With incomplete data, one viewer row stands where the adding, changing and deleting rows
    // would be. Scanning, reprinting and the two empty forms do not depend on the data and stay.
    const QStringList vmg = Texte(OptiuniMeniu(*DescriereaTipului(1), TipNod::Cerere, {}, false, false));
    EXPECT_EQ(vmg, (QStringList{"Informatii incomplete (vizualizare)", "-", "Scaneza cerere",
                                "Tipareste duplicat cerere (original)", "-",
                                "Tipareste cerere goala (doar cu informatiile persoanei inregistrate)",
                                "Tipareste cerere goala (format standard)"}));
    // The same incomplete flag is passed for these types, and the three editing rows must still
    // come first, in this order and with images 2, 1 and 0.
    for (int tip : {2, 3, 4, 6, 100, 200}) {
        const QStringList t = Texte(OptiuniMeniu(*DescriereaTipului(tip), TipNod::Ancheta, {}, false, true));
        EXPECT_EQ(t.mid(0, 3), (QStringList{"Adauga ancheta la dosar|2", "Modifica ancheta selectata|1",
                                            "Sterge ancheta selectata|0"}))
            << tip;
        EXPECT_EQ(t.mid(4, 2), (QStringList{"Tipareste duplicat ancheta", "Rescaneaza ancheta"})) << tip;
    }
    // An unknown group caption raises an error instead of giving an empty menu. The catch is
    // written out because the message is compared too, and ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        OptiuniMeniu(*DescriereaTipului(1), TipNod::Grup, QStringLiteral("Alt grup"), true, false);
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("<mesaj intern>\r\nAici ai ratat sa implementezi ceva!"));
    }
}

// Adds nothing to FixturaPagina; it only gives the tests that work on bound pages a suite name of
// their own.
class PaginaLegare : public FixturaPagina
{
};

// Binding a page may write to the case file, but only to fill a missing number. The stage tells
// the two cases apart: it stays slVechi when nothing was filled in and becomes slModificat when
// the suggestion and the date were written.
TEST_F(PaginaLegare, ANumberlessCaseFileGetsTheSuggestionAndTodayANumberedOneKeepsItsOwn)
{
    // a saved case file of number 7 makes the suggestion 8
    dosar->DOSARE->NR_DOSAR = 7;
    dosar->DOSARE->DATA_DOSAR = Zi(2024, 1, 2);
    salveaza(*m);
    dosar->Stadiu = slVechi;   // as a stored case file is read

    auto p = pagina<TUFramePagina_F416_VMG>();
    EXPECT_EQ(dosar->DOSARE->NR_DOSAR, 7);
    EXPECT_EQ(dosar->DOSARE->DATA_DOSAR, Zi(2024, 1, 2));
    EXPECT_EQ(dosar->Stadiu, slVechi);   // binding alone changes nothing
    EXPECT_EQ(p->RzNumericEdit1->Text(), QStringLiteral("7"));

    // a stored case file saved with an emptied number
    TDosarN *nou = dosarNou(*m, 2);
    // A number of 0 counts as no number. The stage is set to slVechi so that the change to
    // slModificat made by the binding can be seen.
    nou->DOSARE->NR_DOSAR = 0;
    nou->Stadiu = slVechi;
    auto q = pagina<TUFramePagina_L416_AjutorulDeUrgenta>(nou);
    // The suggestion is asked for again after the page has taken it and is still the same, so
    // taking a suggestion does not advance it.
    EXPECT_EQ(nou->DOSARE->NR_DOSAR, Cache->ListaCuDosare->SugestieNumarDosar());
    EXPECT_GE(nou->DOSARE->NR_DOSAR, 8);
    EXPECT_EQ(nou->DOSARE->DATA_DOSAR, TDateTime::FromDate(QDate::currentDate()));
    EXPECT_EQ(nou->Stadiu, slModificat);

    // emptying the edits writes 0 and marks the case file
    p->RzNumericEdit1->SetText(QString());
    EXPECT_EQ(dosar->DOSARE->NR_DOSAR, 0);
    EXPECT_EQ(dosar->Stadiu, slModificat);
    // Clearing the date edit reaches the case file as a zero date, just as an emptied number
    // reaches it as 0.
    campuricerere::SeteazaData(p->RzDateTimeEdit1, TDateTime());
    EXPECT_TRUE(dosar->DOSARE->DATA_DOSAR.IsZero());
    // PotSalva collects every problem it finds instead of stopping at the first, each one starting
    // with a line break and a dash. An empty result means that the case file may be saved.
    EXPECT_EQ(p->PotSalva(), QStringLiteral("\r\n - Nu ati specificat numarul de inregistrare pentru dosar!"
                                            "\r\n - Nu ati specificat data de inregistrare a dosarului!"));
}

TEST_F(PaginaLegare, TheHeaderCheckSeesOtherCaseFilesNumbersButNotItsOwn)
{
    dosar->DOSARE->NR_DOSAR = 7;
    TDosarN *altul = dosarNou(*m, 2);
    altul->DOSARE->NR_DOSAR = 9;
    salveaza(*m);
    // The comparison with other case files is tried with this setting at "D", so it has to be set
    // before PotSalva is called.
    ConfigurariAlternativ->VALIDEZ_NR_DOSAR = QStringLiteral("D");
    auto p = pagina<TUFramePagina_F416_VMG>();
    // Number 7 is already stored for this very case file, so the check has to leave the case file
    // itself out or it could not be saved a second time.
    EXPECT_EQ(p->PotSalva(), QString());
    // Number 9 belongs to the second case file saved above. Only the start of the answer is
    // compared, which leaves the wording free.
    p->RzNumericEdit1->SetText(QStringLiteral("9"));
    EXPECT_TRUE(p->PotSalva().startsWith(QStringLiteral("\r\n - "))) << p->PotSalva().toStdString();
    // A typed 0 is refused as not valid, whereas the emptied edit in the binding test is reported
    // as not specified, although both leave 0 as the number.
    p->RzNumericEdit1->SetText(QStringLiteral("0"));
    EXPECT_EQ(p->PotSalva(), QStringLiteral("\r\n - Numarul de inregistrare al dosarului nu este unul valid!"));
    // the other pages check nothing
    EXPECT_EQ(pagina<TUFramePagina_L416_AjutorulDeUrgenta>(altul)->PotSalva(), QString());
}

TEST_F(PaginaLegare, TheTreeShowsLiveLinesNewestFirstWithThePagesTexts)
{
    adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 1, 5));
    adaugaCerere(*dosar, QStringLiteral("C2"), Zi(2024, 3, 5));
    // A line marked slSters stays in the list but gets no node in the tree.
    adaugaCerere(*dosar, QStringLiteral("C3"), Zi(2024, 4, 5))->StareLinie = slSters;
    auto p = pagina<TUFramePagina_F416_VMG>();
    // The five nodes are the applications group, C2 of March, C1 of January, the inquiries group
    // and the sheets group. C3 has the latest date but is deleted. The check is an ASSERT because
    // the rows are read by index afterwards.
    ASSERT_EQ(p->Noduri().size(), 5u);
    EXPECT_EQ(p->VTGetText(0, 0), GrupCereri);
    // This page indents its lines with ten blanks inside the text itself, while the emergency aid
    // page below shows the bare text.
    EXPECT_EQ(p->VTGetText(1, 0), QStringLiteral("          Cererea nr. C2, din data ") + GrupConversiiData::DateToTextRo(Zi(2024, 3, 5)));
    EXPECT_EQ(p->VTGetText(3, 0), GrupAnchete);
    EXPECT_EQ(p->VTGetText(4, 0), GrupFise);

    auto u = pagina<TUFramePagina_L416_AjutorulDeUrgenta>();
    EXPECT_EQ(u->VTGetText(2, 0), QStringLiteral("Cererea nr. C1, din data ") + GrupConversiiData::DateToTextRo(Zi(2024, 1, 5)));
    auto i = pagina<TUFramePagina_Incalzire_Lemne>();
    // The heating page is the one with two columns; the cell beside the second top-level row
    // exists but reads as empty text.
    EXPECT_EQ(i->VT->model()->columnCount(), 2);
    EXPECT_EQ(i->VT->model()->index(1, 1).data().toString(), QString());
}

TEST_F(PaginaLegare, TheHeatingTreeKeepsItsSecondColumnWhileTheFirstFollowsTheWidth)
{
    adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 1, 5));
    auto i = pagina<TUFramePagina_Incalzire_Lemne>();
    QHeaderView *h = i->VT->header();
    EXPECT_EQ(h->sectionSize(1), 300);
    for (int latime : {500, 700}) {
        i->resize(latime, 300);
        // Qt holds back the resize event of a hidden widget until it is shown, so the page is
        // shown and the events are processed before the widths are measured.
        i->show();
        QCoreApplication::processEvents();
        // The first column takes the tree's width less 22 and never goes under 40: a tree 500 wide
        // gives 478, and the floor takes over below a width of 62.
        EXPECT_EQ(h->sectionSize(0), std::max(i->VT->width() - 22, 40)) << latime;
        EXPECT_EQ(h->sectionSize(1), 300) << latime;
    }
    i->PopuleazaVT();
    EXPECT_EQ(h->sectionSize(1), 300) << "a refill keeps the widths";
}

TEST_F(PaginaLegare, CaptionsDispatchCleanedAndUnknownOnesRaiseThePagesMessage)
{
    auto p = pagina<TUFramePagina_F416_VMG>();
    // The VMG page offers its adding rows only while this flag is true, so it is set before the
    // command is chosen.
    p->ListaDeInformatiiEsteCorecta = true;
    alege(*p, TipNod::Grup, QStringLiteral("&Adauga cerere la dosar"), GrupCereri);
    // Deschise holds the class names of the windows the command opened. The window is cancelled,
    // so the name is recorded but no application is added.
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TCerere_L416_VMG")});
    EXPECT_EQ(dosar->ListaCereri->Count(), 0);   // cancelled

    // Taking the page by its base type lets one helper ask all three pages. The ampersand in the
    // caption must not show up in a message that quotes it, since the quoted text is the cleaned
    // one.
    auto mesaj = [&](PaginaBeneficiu &pg) {
        return mesajEroare([&] { alege(pg, TipNod::Grup, QStringLiteral("Optiune &ciudata"), GrupCereri); });
    };
    EXPECT_EQ(mesaj(*p), QStringLiteral("Nu stiu ce sa fac cu optiunea: \"Optiune ciudata\""));
    auto u = pagina<TUFramePagina_L416_AjutorulDeUrgenta>();
    // This page answers with a fixed text that does not quote the caption, unlike the other two.
    EXPECT_EQ(mesaj(*u), QStringLiteral("<Mesaj intern>\r\nAici ai uitat sa implementezi ceva!"));
    auto i = pagina<TUFramePagina_Incalzire_Lemne>();
    EXPECT_EQ(mesaj(*i), QStringLiteral("Nu stiu ce sa fac cu optiunea: \"Optiune ciudata\""));
}

TEST_F(PaginaLegare, IncompleteDataShowsTheViewerRowOnTheVmgPageOnly)
{
    auto p = pagina<TUFramePagina_F416_VMG>();
    auto u = pagina<TUFramePagina_L416_AjutorulDeUrgenta>();
    p->ListaDeInformatiiEsteCorecta = false;
    u->ListaDeInformatiiEsteCorecta = false;
    EXPECT_EQ(meniu(*p, TipNod::Grup, GrupAnchete).value(0), InformatiiIncomplete);
    EXPECT_EQ(meniu(*u, TipNod::Grup, GrupAnchete).value(0), QStringLiteral("Adauga ancheta la dosar"));
    // The flag is read when a menu is built, so changing it on a live page is enough for the next
    // menu to differ.
    p->ListaDeInformatiiEsteCorecta = true;
    const QStringList m = meniu(*p, TipNod::Grup, GrupAnchete);
    EXPECT_EQ(m.value(0), QStringLiteral("Adauga ancheta la dosar"));
    EXPECT_FALSE(p->Meniu->actions().value(0)->icon().isNull());
    // Each action carries its image number as data, the same 2 that the description tests see
    // after the "|".
    EXPECT_EQ(p->Meniu->actions().value(0)->data().toInt(), 2);
}

TEST_F(PaginaLegare, TheRegistryMakesThePageOfEachCaseType)
{
    InregistreazaPaginileBeneficiilor();
    const std::pair<int, const char *> cazuri[] = {
        {1, "TUFramePagina_F416_VMG"},
        {2, "TUFramePagina_L416_AjutorulDeUrgenta"},
        {3, "TUFramePagina_L416_AjutorulDeInmormantare"},
        {4, "TUFramePagina_AlocatieComplementara"},
        {5, "TUFramePagina_AlocatieComplementara"},
        {6, "TUFramePagina_Incalzire_Lemne"},
        {7, "TUFramePagina_SuplimentPrescolari"},
        {100, "TFramePagina_SuplimentIncalzireLemne"},
        {200, "TFramePagina_SuplimentEnergie"},
    };
    for (const auto &[tip, clasa] : cazuri)
        EXPECT_EQ(FabricaPaginiDosar::Creeaza(tip)->objectName(), QLatin1String(clasa)) << tip;
    // A type that nobody registered still gets a page, the summary one, so callers of Creeaza need
    // no branch of their own for it.
    EXPECT_EQ(FabricaPaginiDosar::Creeaza(8)->objectName(), QStringLiteral("PaginaDosarRezumat"));
    // The registry is shared by the whole process, so an empty maker is put back for each type
    // registered above; otherwise later tests would get these pages where they expect none.
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 100, 200})
        FabricaPaginiDosar::Inregistreaza(tip, {});
}

} // namespace
} // namespace testpagini
