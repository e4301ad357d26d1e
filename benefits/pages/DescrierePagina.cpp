/*
 * Holds what sets the benefit pages apart as constant rows, and turns a row into menus, tree
 * captions and clerk messages. DescriereaTipului picks the row for a case type, and the page hands
 * it back on each call to OptiuniMeniu or TextDocument. OptiuniMeniu builds a flat list of
 * captions in display order, with "-" standing for a separator. A clicked caption is recognised by
 * its text, cleaned by TextOptiuneCurat, so rewording a row here also changes what the dispatch
 * has to compare with. The functions keep no state between calls.
 */
#include "DescrierePagina.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TabeleCereri.h"

#include <array>

namespace paginibeneficii {

// The group captions are also keys: the page stores them in its group nodes and OptiuniMeniu
// compares against them by full text. Use these constants on both sides, because a group text that
// differs by one character is no longer recognised.
const QString GrupCereri = QStringLiteral("Lista de cereri atribuite acestui dosar");
const QString GrupAnchete = QStringLiteral("Lista anchetelor atribuite acestui dosar");
const QString GrupFise = QStringLiteral("Lista fise calcul atribuite acestui dosar");
const QString GrupAnchetePrescolari = QStringLiteral("Lista de anchetelor sociale ale acestui dosar");
const QString InformatiiIncomplete = QStringLiteral("Informatii incomplete (vizualizare)");
const QString NuSeModificaCererea = QStringLiteral(
    "Nu se poate modifica o cerere deja inregistrata!\r\nDaca se doreste modificarea anumitor informatii din cerere, va "
    "rugam sa stergeti cererea si sa o refaceti cu modificarile dorite.");
const QString OptiuneNouaDeImplementat = QStringLiteral("Asta este optiune noua, va ramane de implementat!");

namespace {

using F = FereastraFisa;

// kind text, inquiry kind, blank inquiry kind, sheet window, gating, VMG texts, version, snapshot, two columns
const DescrierePagina VMG{Fel::VMG, QStringLiteral("416-VMG"), 1, 1, F::VMG, true, true, 3, true, false};
// Opens the same sheet window as the VMG page but is not gated, so its add, modify and delete rows
// show even with incomplete person data.
const DescrierePagina Urgenta{Fel::Urgenta, QStringLiteral("416 - urgenta"), 2, 2, F::VMG, false, false, 0, false, false};
const DescrierePagina Inmormantare{Fel::Inmormantare, QStringLiteral("416-Inmormantare"), 3, 3, F::VMG, false, false,
                                   0, false, false};
const DescrierePagina Alocatie{Fel::Alocatie, QStringLiteral("277"), 4, 4, F::Alocatii, false, false, 0, true, false};
const DescrierePagina Incalzire{Fel::Incalzire, QStringLiteral("Incalzire"), 6, 6, F::Incalzire, false, false, 0, true,
                                true};
// The only row whose two inquiry kinds differ: 100 for a real inquiry, 6 for the blank one. Code
// that needs an inquiry kind must therefore choose the right field and not treat them as
// interchangeable.
const DescrierePagina SuplimentLemne{Fel::SuplimentLemne, QStringLiteral("SuplimentEnergie"), 100, 6, F::Suplimente,
                                     false, false, 0, true, false};
// Kind text, inquiry kinds and sheet window equal those of Incalzire. Only Pagina and the single
// column tell the two apart, so tests for this page must look at Pagina and never at TipCerere.
const DescrierePagina SuplimentEnergie{Fel::SuplimentEnergie, QStringLiteral("Incalzire"), 6, 6, F::Incalzire, false,
                                       false, 0, true, false};
const DescrierePagina Prescolari{Fel::Prescolari, QStringLiteral("416"), 7, 7, F::VMG, true, true, 0, false, false};

// The default of -1 means a row without an icon. Captions go through Latin-1, so the literals must
// stay within that character set.
OptiuneMeniu O(const char *t, int imagine = -1) { return {QString::fromLatin1(t), imagine}; }

void Adauga(std::vector<OptiuneMeniu> &m, std::initializer_list<OptiuneMeniu> o) { m.insert(m.end(), o); }

// The add/modify/delete rows, or the single incomplete-data row where the page gates them.
void Editare(std::vector<OptiuneMeniu> &m, const DescrierePagina &d, bool Complet,
             std::initializer_list<OptiuneMeniu> o)
{
    // Gating needs both conditions: the page asks for it (VMG and Prescolari do) and the person
    // data is incomplete. The replacement row has no icon and stands in for the whole group of
    // editing rows, while rows added outside this function stay available.
    if (d.VerificaCompletitudinea && !Complet)
        m.push_back({InformatiiIncomplete, -1});
    else
        Adauga(m, o);
}

// Rows for a selected calculation sheet. Only the VMG case passes through Editare; the other pages
// add their rows directly. The default case serves the two heating pages and the wood supplement,
// since OptiuniMeniu answers for the kindergarten page before calling here.
void MeniuFisa(std::vector<OptiuneMeniu> &m, const DescrierePagina &d, bool Complet, bool Scanat)
{
    const OptiuneMeniu sterge = O("Sterge fisa de calcul selectata", 0);
    const OptiuneMeniu scan = Scanat ? O("Rescaneaza fisa calcul") : O("Scaneza fisa calcul");
    const OptiuneMeniu duplicat = O("Tipareste duplicat fisa calcul");
    switch (d.Pagina) {
    case Fel::VMG:
        Editare(m, d, Complet, {O("Adauga fisa de calcul la dosar", 2), sterge});
        Adauga(m, {O("-"), scan, duplicat});
        return;
    case Fel::Urgenta:
    case Fel::Inmormantare:
    case Fel::Alocatie:
        // the allowance page's add row carries no icon
        m.push_back(O("Adauga fisa de calcul la dosar", d.Pagina == Fel::Alocatie ? -1 : 2));
        Adauga(m, {sterge, O("-")});
        // On these three pages the duplicate is offered only once a scan exists, unlike the VMG
        // and default cases, which list it regardless.
        if (Scanat)
            Adauga(m, {duplicat, scan});
        else
            m.push_back(scan);
        if (d.Pagina == Fel::Urgenta)
            Adauga(m, {O("-"), O("Tipareste fisa de calcul standard (fara informatii)")});
        return;
    default:
        Adauga(m, {O("Adauga fisa de calcul la dosar", 2), sterge, duplicat, O("-"), scan});
    }
}

// Shared by the group menu and the line menu, so that the blank-form captions are identical in
// both and one dispatch branch can serve them.
const std::array<OptiuneMeniu, 2> CerereGoala{O("Tipareste cerere goala (doar cu informatiile persoanei inregistrate)"),
                                              O("Tipareste cerere goala (format standard)")};
const std::array<OptiuneMeniu, 2> AnchetaGoala{O("Tipareste ancheta goala (doar cu informatiile persoanei inregistrate)"),
                                               O("Tipareste ancheta goala (format standard)")};

void MeniuCerere(std::vector<OptiuneMeniu> &m, const DescrierePagina &d, bool Complet, bool Scanat)
{
    Editare(m, d, Complet,
            {O("Adauga cerere la dosar", 2), O("Modifica cererea selectata", 1), O("Sterge cererea selectata", 0)});
    m.push_back(O("-"));
    // A scanned application gets two duplicate rows: this one and the "(original)" one added below
    // in either case. Their captions differ only by the parenthesised word, which is why
    // TextOptiuneCurat has to keep parentheses.
    if (Scanat)
        Adauga(m, {O("Tipareste duplicat cerere"), O("Rescaneaza cererea")});
    else
        m.push_back(O("Scaneza cerere"));
    Adauga(m, {O("Tipareste duplicat cerere (original)"), O("-"), CerereGoala[0], CerereGoala[1]});
}

} // namespace

// Types 4 and 5 share the allowance page. The pointer refers to a static row, so the caller must
// not delete it and has to test for null before use.
const DescrierePagina *DescriereaTipului(int tipDosar)
{
    switch (tipDosar) {
    case 1: return &VMG;
    case 2: return &Urgenta;
    case 3: return &Inmormantare;
    case 4:
    case 5: return &Alocatie;
    case 6: return &Incalzire;
    case 7: return &Prescolari;
    case 100: return &SuplimentLemne;
    case 200: return &SuplimentEnergie;
    default: return nullptr;
    }
}

std::vector<OptiuneMeniu> OptiuniMeniu(const DescrierePagina &d, TipNod nod, const QString &Grup, bool Complet,
                                       bool Scanat)
{
    std::vector<OptiuneMeniu> m;
    // the kindergarten page names its inquiries otherwise and adds its sheets by itself
    const bool prescolari = d.Pagina == Fel::Prescolari;
    switch (nod) {
    case TipNod::Grup:
        // A group node has no document selected, so only adding and the blank forms make sense
        // here, without modify, delete or scan rows.
        if (Grup == GrupCereri) {
            Editare(m, d, Complet, {O("Adauga cerere la dosar", 2)});
            Adauga(m, {O("-"), CerereGoala[0], CerereGoala[1]});
        } else if (Grup == (prescolari ? GrupAnchetePrescolari : GrupAnchete)) {
            Editare(m, d, Complet, {O(prescolari ? "Adauga ancheta sociala la dosar" : "Adauga ancheta la dosar", 2)});
            Adauga(m, {O("-"), AnchetaGoala[0], AnchetaGoala[1]});
        } else if (prescolari) {
        } else if (Grup == GrupFise) {
            // Reached on the other pages only. The kindergarten page stops at the empty branch
            // before this one, so its sheet group yields an empty menu.
            Editare(m, d, Complet, {O("Adauga fisa de calcul la dosar", 2)});
        } else {
            throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nAici ai ratat sa implementezi ceva!"));
        }
        break;
    case TipNod::Cerere:
        MeniuCerere(m, d, Complet, Scanat);
        break;
    case TipNod::Ancheta:
        if (prescolari) {
            m.push_back(O("Tipareste duplicat ancheta sociala"));
            break;
        }
        Editare(m, d, Complet,
                {O("Adauga ancheta la dosar", 2), O("Modifica ancheta selectata", 1), O("Sterge ancheta selectata", 0)});
        m.push_back(O("-"));
        if (Scanat)
            Adauga(m, {O("Tipareste duplicat ancheta"), O("Rescaneaza ancheta")});
        else
            m.push_back(O("Scaneza ancheta"));
        Adauga(m, {O("Tipareste duplicat ancheta (documentul initial)"), O("-"), AnchetaGoala[0], AnchetaGoala[1]});
        break;
    case TipNod::Fisa:
        if (prescolari) {
            m.push_back(O("Tipareste fisa calcul (document explicativ, neoficial)"));
        } else {
            MeniuFisa(m, d, Complet, Scanat);
            // the mayor's decision issued on the sheet; the electricity supplement gets none
            if (d.Pagina != Fel::SuplimentEnergie)
                Adauga(m, {O("-"), O("Tipareste duplicat dispozitie")});
        }
        break;
    }
    return m;
}

QString TextOptiuneCurat(const QString &text)
{
    // Drops every other character, including the accelerator mark and commas: "&Scaneza cerere"
    // becomes "Scaneza cerere", and "(document explicativ, neoficial)" becomes "(document
    // explicativ neoficial)". A caption compared with the result must be written in its cleaned
    // form.
    QString r;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '('
            || u == ')')
            r += c;
    }
    return r;
}

QString TextDocument(const DescrierePagina &d, TipNod nod, const QString &Numar, const QString &DataInLitere)
{
    QString t;
    switch (nod) {
    case TipNod::Cerere: t = QStringLiteral("Cererea nr. "); break;
    case TipNod::Ancheta: t = d.TexteVMG ? QStringLiteral("Ancheta nr. ") : QStringLiteral("Ancheta sociala nr. "); break;
    case TipNod::Fisa: t = QStringLiteral("Fisa de calcul nr. "); break;
    case TipNod::Grup: break;
    }
    // Returns before the number, the date and the leading blanks are added, although this page has
    // TexteVMG set. The same page's inquiry 12 does get them: ten blanks, then "Ancheta nr. 12,
    // din 05 martie 2024".
    if (d.Pagina == Fel::Prescolari && nod == TipNod::Fisa)
        return QStringLiteral("Fisa de calcul");
    const bool scurt = d.Pagina == Fel::Prescolari && nod == TipNod::Ancheta;
    t += Numar + (scurt ? QStringLiteral(", din ") : QStringLiteral(", din data ")) + DataInLitere;
    return d.TexteVMG ? QString(10, u' ') + t : t;
}

std::unique_ptr<UAsistentaInput::TDocumentScanat> ScanareNoua(UAsistentaInput::TTipDocument Tip, const QString &Numar,
                                                              TDateTime Data)
{
    return std::make_unique<UAsistentaInput::TDocumentScanat>(
        Tip, Numar + QStringLiteral(", din ") + GrupConversiiData::DateToTextRo(Data));
}

QString IntrebareStergereCerere(const UStructuriDate::TCERERI_DOSAR &r)
{
    return QStringLiteral("Sunteti pe cale sa stergeti din acest dosar cererea:\r\nNr. ") + r.NR_CERERE
           + QStringLiteral(",\r\nDin data: ") + GrupConversiiData::DateToTextRo(r.DATA_CERERE)
           + QStringLiteral("\r\n=====================================\r\n\r\nSigur doriti acest lucru?");
}

// True means refused, with the message already shown, so the caller only has to stop. An Id of 0
// counts as not stored, just like a negative one.
bool DuplicatRefuzat(int Id, const QString &Document)
{
    // its save may still number it otherwise, or never store it
    if (Id > 0)
        return false;
    ShowMessage(Document + QStringLiteral(" a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric."));
    return true;
}

bool Confirma(const QString &Intrebare)
{
    // Anything but an explicit Yes counts as a refusal.
    return MessageDlg(Intrebare, TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
}

} // namespace paginibeneficii
