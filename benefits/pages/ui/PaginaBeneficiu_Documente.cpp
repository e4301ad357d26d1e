/*
 * Runs the popup menu of a case file page: Executa matches the chosen caption and hands the
 * selected row to a flow for applications, inquiries or calculation sheets. An adding flow shows a
 * modal window, appends the accepted line to a list of DosarN, refreshes the tree and, when a
 * person file holds the page, leaves it a callback that prints after the save. The deleting flows
 * ask first, then mark the line slSters and refresh the tree, so the line stays in its list. The
 * printing flows build a fresh window and fill it from a line, a copy or nothing. DosarN,
 * PersoanaLoco and Descriere are the state these flows share, whereas the callbacks take what they
 * need with them because the page may be gone by then.
 */
#include "PaginaBeneficiu.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "benefits/calculation/ui/TFisaCalcul_Alocatii.h"
#include "benefits/calculation/ui/TFisaCalcul_Incalzire.h"
#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "benefits/calculation/ui/TFisaCalcul_Suplimente.h"
#include "benefits/documents/RelegareCereri.h"
#include "benefits/documents/ui/TAnchetaSociala_InlocuiesteCererea.h"
#include "benefits/documents/ui/TAnchetaSociala_L416_VMG.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/documents/ui/TVizualizarePozitiiIncomplete.h"
#include "benefits/pages/DuplicatDispozitie.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "benefits/documents/ui/CampuriCerere.h"
#include "benefits/documents/ui/CerereDinForma.h"
#include "personfile/ui/TFisaPersonala.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace UAsistentaInput;
using namespace paginibeneficii;

namespace {

const QString Separator = QStringLiteral("=====================================");
const QString SigurDoriti = QStringLiteral("Sigur doriti acest lucru?");

// The scan entry is labelled with the sheet's order number and date, so both must already be in
// the row. FisaNoua therefore calls it after its window has been accepted.
std::unique_ptr<TDocumentScanat> ScanareFisa(const TFisaCalculN &f)
{
    const auto &r = *f.LISTA_FISE_CALCUL_DOSAR;
    return ScanareNoua(tdocFisaCalcul, QString::number(r.NR_ORDINE), r.DATA_INTOCMIRII);
}

// Closing the window in another way than accepting it counts as a refusal, and the callers then
// return before they change the case file.
bool Acceptat(QDialog &f) { return ArataFereastraModala(f) == QDialog::Accepted; }

// Finds the printing method through the concrete window type. FereastraFisaCuScara covers both the
// heating and the supplements window. A window of another type matches no cast and prints nothing,
// so a new kind of sheet window needs its branch here.
void TiparesteFereastra(FereastraFisaCalcul &f)
{
    if (auto *v = qobject_cast<TFisaCalcul_L416_VMG *>(&f))
        v->Tipareste(true);
    else if (auto *a = qobject_cast<TFisaCalcul_Alocatii *>(&f))
        a->Tipareste(true);
    else if (auto *s = qobject_cast<FereastraFisaCuScara *>(&f))
        s->Tipareste(true);
}

// The row stores a tick as text: "D" for ticked, "N" for not ticked, and no blank value.
QString Bifa(const QCheckBox *c) { return c->isChecked() ? QStringLiteral("D") : QStringLiteral("N"); }

// The latest sheet that stays: highest date, then highest id.
const TFisaCalculN *UltimaFisa(const TListaFiseCalculN &l)
{
    // Stays null when the list is empty or holds nothing but deleted lines; the caller must check
    // for it.
    const TFisaCalculN *u = nullptr;
    for (int i = 0; i < l.Count(); ++i) {
        const TFisaCalculN *f = l.GetItem(i);
        // Deleted sheets remain in the list with this mark, so without the test a removed sheet
        // could be taken as the latest one.
        if (f->StareLinie == slSters)
            continue;
        const auto &a = *f->LISTA_FISE_CALCUL_DOSAR;
        // With sheets dated 1 March (id 7), 5 March (id 3) and 5 March (id 9), the first is taken
        // because u is null, the second replaces it by date, and the third replaces that one
        // because the dates are equal and 9 > 3. The result does not depend on the order of the
        // list unless both date and id are equal.
        if (!u || a.DATA_INTOCMIRII > u->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII
            || (a.DATA_INTOCMIRII == u->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII
                && a.ID_FISA_CALCUL > u->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL))
            u = f;
    }
    return u;
}

} // namespace

// The tests run from top to bottom and the first one that fits returns. A caption that needs a
// line is tested together with that line, so "Sterge cererea selectata" on a row without an
// application matches nothing and ends in OptiuneNecunoscuta, just as an unknown caption does.
void PaginaBeneficiu::Executa(const QString &o, const Nod &N)
{
    const Fel p = Descriere.Pagina;
    const bool urgenta = p == Fel::Urgenta;
    // the VMG family prints an application's scan as its duplicate
    const bool duplicatScanat = p == Fel::VMG || urgenta || p == Fel::Inmormantare;
    // The whole caption is compared, case and brackets included. Changing a text in the menu
    // without changing it here makes the option raise.
    auto este = [&o](const char *t) { return o == QLatin1String(t); };

    if (este("-"))
        return;
    // The kindergarten page gets the first chance at every caption but the separator. True means
    // it has dealt with the option; false lets the common flows below try it.
    if (p == Fel::Prescolari && ExecutaPrescolari(o, N))
        return;
    if (este("Informatii incomplete (vizualizare)") && Descriere.VerificaCompletitudinea)
        return ArataInformatiiIncomplete();
    // applications
    if (este("Adauga cerere la dosar"))
        return CerereNoua();
    if (este("Modifica cererea selectata") && N.Cerere)
        return ShowMessage(urgenta ? QStringLiteral("Nu stiu daca asta se preteaza a fi implementata!!!")
                                   : NuSeModificaCererea);
    if (este("Sterge cererea selectata") && N.Cerere)
        return StergeCererea(*N.Cerere);
    if (este("Tipareste cerere goala (doar cu informatiile persoanei inregistrate)"))
        return ShowMessage(urgenta ? QStringLiteral("Optiune noua si inca neimplementata") : OptiuneNouaDeImplementat);
    // The blank form needs neither person nor case file, so the window is printed without
    // InitializareForm.
    if (este("Tipareste cerere goala (format standard)")) {
        TCerere_L416_VMG f(this);
        f.CalePdf = CalePdf;
        return f.TiparestePaginaGoala();
    }
    if (N.Cerere && (este("Rescaneaza cererea") || este("Scaneza cerere"))) {
        // The scan entry is made on first use, for a line that has none yet. An existing entry is
        // kept, so that a rescan works on the same document.
        if (!N.Cerere->DocumentScanat)
            N.Cerere->DocumentScanat = ScanareNoua(tdocCerere, N.Cerere->CERERI_DOSAR->NR_CERERE,
                                               N.Cerere->CERERI_DOSAR->DATA_CERERE);
        return este("Scaneza cerere") ? N.Cerere->DocumentScanat->ScaneazaDocument()
                                      : N.Cerere->DocumentScanat->RescaneazaDocument();
    }
    // This caption goes to the rebuilt paper on every page that reaches it; the shorter caption
    // below may print the scanned image instead.
    if (N.Cerere && este("Tipareste duplicat cerere (original)"))
        return TiparesteCererea(*N.Cerere);
    if (N.Cerere && este("Tipareste duplicat cerere")) {
        if (duplicatScanat)
            return TiparesteImagineaScanata(*N.Cerere);
        return TiparesteCererea(*N.Cerere);
    }
    // inquiries
    if (este("Adauga ancheta la dosar"))
        return AnchetaNoua();
    if (este("Modifica ancheta selectata") && N.Ancheta)
        return ShowMessage(urgenta ? QStringLiteral("Nu stiu daca asta se preteaza")
                                   : QStringLiteral("ce-oi face oare si la asta?"));
    if (este("Sterge ancheta selectata") && N.Ancheta)
        return StergeAncheta(*N.Ancheta);
    // N.Ancheta may be null here, on a group caption. TiparesteAncheta accepts that and prints for
    // a temporary line, so there is no test as in the other inquiry options.
    if (este("Tipareste ancheta goala (doar cu informatiile persoanei inregistrate)"))
        return TiparesteAncheta(N.Ancheta, false);
    if (este("Tipareste ancheta goala (format standard)"))
        return TiparesteAnchetaGoala();
    if (N.Ancheta && (este("Rescaneaza ancheta") || este("Scaneza ancheta"))) {
        const auto &r = *N.Ancheta->ANCHETE_SOCIALE_DOSAR;
        if (!N.Ancheta->DocumentScanat)
            N.Ancheta->DocumentScanat = ScanareNoua(tdocAncheta, r.NR_DOCUMENT, r.DATA_ANCHETA);
        return este("Scaneza ancheta") ? N.Ancheta->DocumentScanat->ScaneazaDocument()
                                       : N.Ancheta->DocumentScanat->RescaneazaDocument();
    }
    if (N.Ancheta && (este("Tipareste duplicat ancheta (documentul initial)") || este("Tipareste duplicat ancheta")))
        return TiparesteAncheta(N.Ancheta, true);
    // calculation sheets
    if (este("Adauga fisa de calcul la dosar"))
        return FisaNoua(false);
    if (N.Fisa && (este("Rescaneaza fisa calcul") || este("Scaneza fisa calcul"))) {
        if (!N.Fisa->DocumentScanat)
            N.Fisa->DocumentScanat = ScanareFisa(*N.Fisa);
        return este("Scaneza fisa calcul") ? N.Fisa->DocumentScanat->ScaneazaDocument()
                                           : N.Fisa->DocumentScanat->RescaneazaDocument();
    }
    if (N.Fisa && este("Tipareste duplicat fisa calcul"))
        return TiparesteFisa(*N.Fisa);
    if (N.Fisa && este("Sterge fisa de calcul selectata"))
        return StergeFisa(*N.Fisa);
    if (urgenta && este("Tipareste fisa de calcul standard (fara informatii)"))
        return TiparesteFisaGoala();
    if (N.Fisa && este("Tipareste duplicat dispozitie"))
        return TiparesteDispozitiaFisei(N.Fisa->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL, this, CalePdf);
    // Does not return: each option that was recognised has already left the method above.
    OptiuneNecunoscuta(o);
}

void PaginaBeneficiu::ArataInformatiiIncomplete()
{
    const auto lista = PersoanaLoco->EsteComplet();
    TVizualizarePozitiiIncomplete f(this);
    f.InitializareForm(*lista);
}

// The window works apart from the case file: its fields become a line after it is accepted, so a
// cancelled window leaves DosarN as it was.
void PaginaBeneficiu::CerereNoua()
{
    // a new application is printed once the person file's OK has stored it; a page on its own prints at once
    TFisaPersonala *fisa = FisaCarePastreaza();
    TCerere_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.TiparireDupaSalvare = fisa != nullptr;
    // The id -1 with empty number, date and declarant opens the window for a new application.
    // TiparesteCererea passes the stored values in the same places.
    f.InitializareForm(-1, DosarN, PersoanaLoco, QString(), TDateTime(), QString(), Descriere.TipCerere);
    const bool suplimente = Descriere.Pagina == Fel::SuplimentLemne;
    if (suplimente) {
        // raises on a heating type the window does not know: no application then
        const auto &F = *PersoanaLoco->InfoPersoana->PERSOANE_F;
        f.PreInitializareSuplimente(F.F_REG_TERMIC, F.F_INCALZIRE_FURNIZOR, F.F_INCALIZRE_COD_TITULAR, F.F_POD_GAZE,
                                    PersoanaLoco->Persoana->CNP);
    }
    if (!Acceptat(f))
        return;
    // The form is read while the window still exists. The version, the supplement ticks, the scan
    // entry and the copy are then added to the line before it joins the list.
    auto c = CerereNouaDinForma(f, DosarN->DOSARE->ID_DOSAR);
    auto &r = *c->CERERI_DOSAR;
    r.VERSIUNE = Descriere.VersiuneCerere;
    if (suplimente) {
        r.SUPL_ENERGIE_TERMICA_10 = Bifa(f.RzCheckBox1);
        r.SUPL_ENERGIE_TERMICA_CENTR_20 = Bifa(f.RzCheckBox2);
        r.SUPL_COMBUSTIBILI_SOLIZI_20 = Bifa(f.RzCheckBox3);
        r.SUPL_ENERGIE_ELECTICA_30 = Bifa(f.RzCheckBox4);
    }
    c->DocumentScanat = ScanareNoua(tdocCerere, r.NR_CERERE, r.DATA_CERERE);
    // what the form laid out: the filed copy where the page files one, and the paper's source either way
    auto bk = std::make_shared<TBKCerere_BK>();
    bk->Initializare(-2);
    // The window and its own copy end with this method, while the paper may be printed much later,
    // so the content is cloned into an object that the callback keeps alive.
    bk->CloneazaDinElementul(*f.BKCerere);
    // The line and the callback then share one object, not two equal ones: a change made to the
    // filed copy before the save also shows on the paper.
    if (Descriere.CuCopieCerere)
        c->BKCerere = bk;
    // The list owns the line from here on and c is empty; later steps must go through the returned
    // pointer.
    const TCerereN *adaugata = DosarN->ListaCereri->Add(std::move(c));
    PopuleazaVT();
    if (!fisa)
        return;
    // the page may be rebuilt before the OK: the paper holds the model's lines, which the person file owns
    fisa->TiparesteDupaSalvare([adaugata, bk, dosar = DosarN, persoana = PersoanaLoco, tip = Descriere.TipCerere,
                                cale = CalePdf](QWidget *parinte) {
        // removed before the OK, or its case file removed: nothing stored, no paper
        if (adaugata->StareLinie == slSters || adaugata->CERERI_DOSAR->ID_CERERE <= 0)
            return;
        TiparesteCerereNoua(*adaugata, *bk, dosar, persoana, tip, cale, parinte);
    });
}

// Repeats the window of CerereNoua from its arguments alone. The order matters: InitializareForm
// first, then the stored number and date, then the kept copy, and the stored number once more on
// top of that copy.
void PaginaBeneficiu::TiparesteCerereNoua(const TCerereN &C, const TBKCerere_BK &Copie, TDosarN *Dosar,
                                          TPersoana_InFisaPersonala *Persoana, const QString &TipCerere,
                                          const QString &CalePdf, QWidget *Parinte)
{
    const auto &r = *C.CERERI_DOSAR;
    TCerere_L416_VMG f(Parinte);
    f.CalePdf = CalePdf;
    // opened as a new one: a stored application would be read back from the cache, which may not hold it yet
    f.InitializareForm(-1, Dosar, Persoana, r.NR_CERERE, r.DATA_CERERE, r.PERSOANA_DECLARA, TipCerere);
    // Number and date are set again after the opening, so that the stored values stand whatever a
    // window opened as new puts in these fields.
    f.RzEdit1->setText(r.NR_CERERE);
    campuricerere::SeteazaData(f.RzDateTimeEdit1, r.DATA_CERERE);
    // Replaces what the new window holds with the layout accepted by the user. It brings along the
    // number of that moment, so the next assignment must come after it: a copy made with number 12
    // for an application stored as 15 prints 15.
    f.BKCerere->CloneazaDinElementul(Copie);
    // the number stored, which the OK may have moved; a page filing no copy did not move this one with it
    f.BKCerere->NR_CERERE = r.NR_CERERE;
    f.TiparesteCopia();
}

void PaginaBeneficiu::TiparesteCererea(const TCerereN &C)
{
    const auto &r = *C.CERERI_DOSAR;
    // The check comes before the window is built, so a refused duplicate opens and prints nothing.
    if (DuplicatRefuzat(r.ID_CERERE, QStringLiteral("Cererea")))
        return;
    TCerere_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.InitializareForm(r.ID_CERERE, DosarN, PersoanaLoco, r.NR_CERERE, r.DATA_CERERE, r.PERSOANA_DECLARA,
                       Descriere.TipCerere);
    // Both conditions count: version 4 on the VMG page prints the supplementary application, while
    // version 3 there, or version 4 on another page, prints the usual one.
    if (Descriere.Pagina == Fel::VMG && r.VERSIUNE == 4)
        f.TiparesteCerereSuplimentare(r.ID_CERERE, DosarN->DOSARE->ID_PERSOANA, r.NR_CERERE, r.DATA_CERERE);
    else
        f.Tipareste();
}

void PaginaBeneficiu::TiparesteImagineaScanata(const TCerereN &C)
{
    // An application without a scan entry prints nothing and shows no message.
    if (!C.DocumentScanat)
        return;
    report::Report r;
    r.title = QStringLiteral("Imagine");
    report::Page pagina;
    pagina.margins = {5, 5, 5, 5};
    report::Band b;
    // The band is as high as the picture, so both heights must change together. With margins of 5
    // on each side, the picture of 200 by 285 takes up 210 by 295 of the page.
    b.height = 285;
    b.Picture(0, 0, 200, 285, C.DocumentScanat->GetImage_Raport());
    // The page takes a copy of the band, and the report a copy of the page. Whatever is added to b
    // or pagina after these assignments would not be printed.
    pagina.reportTitle = b;
    r.pages.push_back(pagina);
    report::PreviewOrWritePdf(r, CalePdf, this);
}

void PaginaBeneficiu::StergeCererea(TCerereN &C)
{
    if (!Confirma(IntrebareStergereCerere(*C.CERERI_DOSAR)))
        return;
    // An application that is still linked in the case file needs a replacement first. Cancelling
    // that window, or accepting it without a choice, returns before the mark is set, so the
    // application stays.
    if (relegarecereri::CerereLegata(*DosarN, C)) {
        TAnchetaSociala_InlocuiesteCererea f(this);
        f.InitializareForm(&C, *DosarN->ListaCereri);
        if (!Acceptat(f) || !f.CerereAleasa())
            return;
        // The links move to the chosen application before this one is marked, so that they do not
        // end up on a deleted line.
        relegarecereri::InlocuiesteCererea(*DosarN, C, *f.CerereAleasa());
    }
    // The object stays in the list, so a printing callback registered earlier still has a valid
    // pointer and sees by this mark that it must print nothing.
    C.StareLinie = slSters;
    PopuleazaVT();
}

// Unlike a new application, the line exists before the window opens and the window works on it
// directly. Person and case file ids are therefore set first. The pointer returned belongs to the
// list; null means the window was refused.
TAnchetaSocialaN *PaginaBeneficiu::AnchetaAdaugata()
{
    auto a = std::make_unique<TAnchetaSocialaN>();
    a->StareLinie = slNou;
    a->ANCHETE_SOCIALE_DOSAR->ID_PERSOANA = PersoanaLoco->Persoana->ID_PERSOANA;
    a->ANCHETE_SOCIALE_DOSAR->ID_DOSAR = DosarN->DOSARE->ID_DOSAR;
    // a new inquiry is printed once the person file's OK has stored it; a page on its own prints at once
    TFisaPersonala *fisa = FisaCarePastreaza();
    {
        // The inner block destroys the window, which was given a raw pointer to the line, before
        // the line is handed to the list.
        TAnchetaSociala_L416_VMG f(this);
        f.CalePdf = CalePdf;
        f.TiparireDupaSalvare = fisa != nullptr;
        f.InitializareForm(a.get(), PersoanaLoco, Descriere.TipAncheta);
        // Returning here also destroys the line, which has not reached the list yet.
        if (!Acceptat(f))
            return nullptr;
    }
    const auto &r = *a->ANCHETE_SOCIALE_DOSAR;
    a->DocumentScanat = ScanareNoua(tdocAncheta, r.NR_DOCUMENT, r.DATA_ANCHETA);
    TAnchetaSocialaN *adaugata = DosarN->ListaAncheteSociale->Add(std::move(a));
    PopuleazaVT();
    if (fisa)
        fisa->TiparesteDupaSalvare([adaugata, persoana = PersoanaLoco, tip = Descriere.TipAncheta,
                                    cale = CalePdf](QWidget *parinte) {
            // The id is above 0 once the line has been stored, so this test works only after the
            // save. The callback uses captured values and a static method, not the page, which may
            // have been rebuilt meanwhile.
            if (adaugata->StareLinie == slSters || adaugata->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA <= 0)
                return;
            TiparesteAnchetaNoua(*adaugata, persoana, tip, cale, parinte);
        });
    return adaugata;
}

void PaginaBeneficiu::TiparesteAnchetaNoua(const TAnchetaSocialaN &A, TPersoana_InFisaPersonala *Persoana, int Tip,
                                           const QString &CalePdf, QWidget *Parinte)
{
    // a copy shown as a recorded line: the window fills in what was stored and writes into nothing
    TAnchetaSocialaN copie;
    copie.StareLinie = slVechi;
    *copie.ANCHETE_SOCIALE_DOSAR = *A.ANCHETE_SOCIALE_DOSAR;
    // This belongs to the line and not to its row, so copying the row above does not bring it
    // along.
    copie.CerereNesalvata = A.CerereNesalvata;
    TAnchetaSociala_L416_VMG f(Parinte);
    f.CalePdf = CalePdf;
    f.InitializareForm(&copie, Persoana, Tip);
    f.Tipareste(f.tip_dosar);
}

void PaginaBeneficiu::AnchetaNoua()
{
    TAnchetaSocialaN *adaugata = AnchetaAdaugata();
    if (Descriere.Pagina == Fel::VMG) {
        // Without a configuration object the automatic sheet counts as switched off.
        // FisaNoua(true) asks for the comparison with the latest sheet.
        if (ConfigurariAlternativ && ConfigurariAlternativ->Actuale().FISA_CALCUL_VMG_AUTOMAT == QLatin1String("D"))
            FisaNoua(true);
    } else if (Descriere.Pagina == Fel::Alocatie && adaugata) {
        const auto &r = *adaugata->ANCHETE_SOCIALE_DOSAR;
        // The application id and the date of the inquiry become those of the new sheet, which ties
        // the allowance sheet to the same application.
        FisaNoua(false, r.ID_CERERE, r.DATA_ANCHETA);
    }
}

// Serves two papers: the duplicate of a recorded inquiry and the form to be filled in on the spot.
// The second one can be printed for a selected inquiry or, with A null, for a temporary line that
// carries just the person and case file ids.
void PaginaBeneficiu::TiparesteAncheta(TAnchetaSocialaN *A, bool Duplicat)
{
    // on the group node: a blank line of the case file, never added to it
    std::unique_ptr<TAnchetaSocialaN> goala;
    // The temporary line is owned outside this block because the window below keeps using it
    // through A until the printing is done.
    if (!A) {
        goala = std::make_unique<TAnchetaSocialaN>();
        goala->ANCHETE_SOCIALE_DOSAR->ID_PERSOANA = PersoanaLoco->Persoana->ID_PERSOANA;
        goala->ANCHETE_SOCIALE_DOSAR->ID_DOSAR = DosarN->DOSARE->ID_DOSAR;
        A = goala.get();
    } else if (Duplicat && DuplicatRefuzat(A->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA, QStringLiteral("Ancheta"))) {
        return;
    }
    TAnchetaSociala_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.InitializareForm(A, PersoanaLoco, Descriere.TipAncheta);
    if (Duplicat)
        f.TiparesteDuplicat(Descriere.TipAncheta);
    else
        f.TiparesteAnchetaPtMersInTerenSiCompletatAcolo(Descriere.TipAncheta);
}

void PaginaBeneficiu::TiparesteAnchetaGoala()
{
    TAnchetaSociala_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.TiparesteAnchetaGoala(Descriere.TipAnchetaGoala);
}

void PaginaBeneficiu::StergeAncheta(TAnchetaSocialaN &A)
{
    const auto &r = *A.ANCHETE_SOCIALE_DOSAR;
    const QString nl = QStringLiteral("\r\n");
    // The emergency aid page asks without details; the others name the number and date of the
    // inquiry, so the user can see which one is meant.
    const QString intrebare =
        Descriere.Pagina == Fel::Urgenta
            ? QStringLiteral("Sunteti pe cale sa stergeti ancheta selectata") + nl + Separator + nl + nl + SigurDoriti
            : QStringLiteral("Sunteti pe cale sa stergeti de la acest dosar ancheta sociala:\r\nNr. :") + r.NR_DOCUMENT
                  + QStringLiteral(",") + nl + QStringLiteral("Din data: ")
                  + GrupConversiiData::DateToTextRo(r.DATA_ANCHETA) + nl + Separator + nl + nl + SigurDoriti;
    if (!Confirma(intrebare))
        return;
    A.StareLinie = slSters;
    PopuleazaVT();
}

std::unique_ptr<FereastraFisaCalcul> PaginaBeneficiu::FereastraFisa(TFisaCalculN *F)
{
    return FereastraFisa(Descriere, F, PersoanaLoco, DosarN, CalePdf, this);
}

// F may be null: the window is then built but not filled, as TiparesteFisa needs for duplicates.
// Otherwise the window works on F itself, so F must outlive it.
std::unique_ptr<FereastraFisaCalcul> PaginaBeneficiu::FereastraFisa(const DescrierePagina &D, TFisaCalculN *F,
                                                                    TPersoana_InFisaPersonala *Persoana,
                                                                    TDosarN *Dosar, const QString &CalePdf,
                                                                    QWidget *Parinte)
{
    // Still null until a case sets it, and it is used right after the switch, so each kind of
    // sheet must have its case.
    std::unique_ptr<FereastraFisaCalcul> f;
    switch (D.Fisa) {
    // Before "::" the language looks up types and namespaces, not functions, so FereastraFisa here
    // is the descriptor's type and not the method of the same name.
    case FereastraFisa::VMG: {
        auto v = std::make_unique<TFisaCalcul_L416_VMG>(Parinte);
        if (F)
            v->InitializareForm(F, Persoana, Dosar);
        f = std::move(v);
        break;
    }
    case FereastraFisa::Alocatii: {
        auto a = std::make_unique<TFisaCalcul_Alocatii>(Parinte);
        if (F)
            a->InitializareForm(F, Persoana);
        f = std::move(a);
        break;
    }
    case FereastraFisa::Incalzire:
    case FereastraFisa::Suplimente: {
        // Both windows are held through their common base, so one InitializareForm call serves
        // them. TiparesteFisa relies on this base when it casts the window.
        std::unique_ptr<FereastraFisaCuScara> s;
        if (D.Fisa == FereastraFisa::Incalzire)
            s = std::make_unique<TFisaCalcul_Incalzire>(Parinte);
        else
            s = std::make_unique<TFisaCalcul_Suplimente>(Parinte);
        if (F)
            s->InitializareForm(F, Persoana, Dosar);
        f = std::move(s);
        break;
    }
    }
    f->CalePdf = CalePdf;
    return f;
}

// The window computes into a line held here, and the line joins the case file only after the
// window is accepted and, for an automatic sheet, its amount is found to differ. An early return
// destroys it.
void PaginaBeneficiu::FisaNoua(bool Comparata, int IdCerere, TDateTime Data)
{
    auto linie = std::make_unique<TFisaCalculN>();
    linie->StareLinie = slNou;
    auto &r = *linie->LISTA_FISE_CALCUL_DOSAR;
    r.ID_DOSAR = DosarN->DOSARE->ID_DOSAR;
    // The application id and the date passed in are used for allowance sheets; on other pages
    // these two arguments have no effect.
    if (Descriere.Fisa == FereastraFisa::Alocatii) {
        r.NR_ORDINE = -1;
        r.ID_CERERE = IdCerere;
        r.DATA_INTOCMIRII = Data;
    }
    // a new sheet is printed once the person file's OK has stored it; a page on its own prints at once
    TFisaPersonala *fisa = FisaCarePastreaza();
    {
        auto f = FereastraFisa(linie.get());
        // the sheet's own button then only computes it: its paper waits for the save
        f->TiparireDupaSalvare = fisa != nullptr;
        if (!Acceptat(*f))
            return;
    }
    if (Comparata) {
        // the automatic sheet is kept only when its amount differs from the latest sheet's, at the cent
        // the sheet is stored with
        const TFisaCalculN *ultima = UltimaFisa(*DosarN->ListaFiseCalcul);
        // The new line is not in the list yet, so it cannot be compared with itself. Amounts of
        // 100.004 and 100.00 are both kept as 100.00, so the new sheet is dropped; 100.01 against
        // 100.00 is added. With no earlier sheet it is added too.
        if (ultima && UProceduriCalcul::SumaCumSePastreaza(ultima->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR) ==
                          UProceduriCalcul::SumaCumSePastreaza(r.CUANTUM_AJUTOR))
            return;
    }
    if (Descriere.Pagina == Fel::Urgenta)
        r.SE_ACORDA = QStringLiteral("D");
    linie->DocumentScanat = ScanareFisa(*linie);
    const TFisaCalculN *adaugata = DosarN->ListaFiseCalcul->Add(std::move(linie));
    PopuleazaVT();
    // The callback holds the address of the descriptor, not a copy, so the descriptor must live
    // until the save even if the page does not. The same goes for the person and the case file.
    if (fisa)
        fisa->TiparesteDupaSalvare([adaugata, d = &Descriere, persoana = PersoanaLoco, dosar = DosarN,
                                    cale = CalePdf](QWidget *parinte) {
            if (adaugata->StareLinie == slSters || adaugata->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL <= 0)
                return;
            TiparesteFisaNoua(*d, *adaugata, persoana, dosar, cale, parinte);
        });
}

void PaginaBeneficiu::TiparesteFisaNoua(const DescrierePagina &D, const TFisaCalculN &F,
                                        TPersoana_InFisaPersonala *Persoana, TDosarN *Dosar, const QString &CalePdf,
                                        QWidget *Parinte)
{
    // the paper computes into its sheet: a copy of the stored row, which stays as saved
    TFisaCalculN copie;
    // State and type sit on the line beside its row, so they are copied separately. The copy is
    // declared before the window and so is destroyed after it.
    copie.StareLinie = F.StareLinie;
    copie.tip_dosar = F.tip_dosar;
    *copie.LISTA_FISE_CALCUL_DOSAR = *F.LISTA_FISE_CALCUL_DOSAR;
    const int nr = F.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE;
    auto f = FereastraFisa(D, &copie, Persoana, Dosar, CalePdf, Parinte);
    // the allowance window gives every sheet it opens a new number; this one has its stored number
    copie.LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = nr;
    // The number is put back in the row and in the window's field, and both must follow the
    // opening, which may have replaced them.
    f->RzNumericEdit1->SetFaraZecimale(nr);
    TiparesteFereastra(*f);
}

void PaginaBeneficiu::TiparesteFisa(TFisaCalculN &F)
{
    if (DuplicatRefuzat(F.LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL, QStringLiteral("Fisa de calcul")))
        return;
    // The VMG duplicate is printed from the row alone. Emergency aid and funeral pages do not take
    // this branch, whichever window their descriptor names.
    if (Descriere.Pagina == Fel::VMG) {
        TFisaCalcul_L416_VMG f(this);
        f.CalePdf = CalePdf;
        return f.TiparesteDuplicat(*F.LISTA_FISE_CALCUL_DOSAR);
    }
    // the stored sheet as it stands, the case model untouched
    if (Descriere.Fisa == FereastraFisa::Incalzire || Descriere.Fisa == FereastraFisa::Suplimente) {
        // With null the window is not tied to the line; the row goes straight to
        // TiparesteDuplicat. The cast fits because FereastraFisa builds a FereastraFisaCuScara for
        // both kinds tested above.
        const auto f = FereastraFisa(nullptr);
        return static_cast<FereastraFisaCuScara &>(*f).TiparesteDuplicat(*F.LISTA_FISE_CALCUL_DOSAR);
    }
    // The remaining sheets are opened on the line of the case file itself. The temporary window
    // lives until the end of this statement, so it is still there while it prints.
    TiparesteFereastra(*FereastraFisa(&F));
}

void PaginaBeneficiu::TiparesteFisaGoala()
{
    TFisaCalcul_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.TiparestePaginaGoala();
}

void PaginaBeneficiu::StergeFisa(TFisaCalculN &F)
{
    const QString intrebare =
        Descriere.Pagina == Fel::Urgenta
            ? QStringLiteral("Sunteti pe cale sa stergeti fisa de calcul selectata\r\n") + Separator
                  + QStringLiteral("\r\n\r\n") + SigurDoriti
            : QStringLiteral("Sunteti pe cale sa stergeti fisa de calcul selectata.\r\n") + SigurDoriti;
    if (!Confirma(intrebare))
        return;
    // The mark also takes the sheet out of UltimaFisa, so the next automatic sheet is compared
    // with the latest one that remains.
    F.StareLinie = slSters;
    PopuleazaVT();
}
