#pragma once

#include "casemodel/UAsistentaInput_DocumentScanat.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <memory>
#include <vector>

namespace UStructuriDate {
struct TCERERI_DOSAR;
}

// What the eight benefit pages differ in: the codes they hand to the document windows, their menu
// rows and their texts. The page windows read one of these and share everything else.
namespace paginibeneficii {

enum class Fel { VMG, Urgenta, Inmormantare, Alocatie, Incalzire, SuplimentLemne, SuplimentEnergie, Prescolari };

// The sheet window a page opens.
enum class FereastraFisa { VMG, Alocatii, Incalzire, Suplimente };

struct DescrierePagina
{
    Fel Pagina;
    QString TipCerere;        // the application window's kind text
    int TipAncheta;           // the inquiry window's kind on add, reprint and field print
    int TipAnchetaGoala;      // the blank standard inquiry
    FereastraFisa Fisa;
    bool VerificaCompletitudinea;   // add/modify/delete only with complete person data
    bool TexteVMG;            // ten leading blanks and "Ancheta nr. "
    int VersiuneCerere;       // VERSIUNE of a new application
    bool CuCopieCerere;       // a new application carries the printed snapshot
    bool DouaColoane;         // "Numar" and "Denumire"
};

// The page of a case type (1..7, 100, 200); null for kinds without a page here.
const DescrierePagina *DescriereaTipului(int tipDosar);

enum class TipNod { Grup, Cerere, Ancheta, Fisa };

struct OptiuneMeniu
{
    QString Text;
    int Imagine = -1;   // 0 delete, 1 modify, 2 add
    bool operator==(const OptiuneMeniu &) const = default;
};

extern const QString GrupCereri;
extern const QString GrupAnchete;
extern const QString GrupFise;
// The kindergarten page's inquiries group.
extern const QString GrupAnchetePrescolari;
extern const QString InformatiiIncomplete;

// The popup rows of a node; Grup names the group for group nodes. An unknown group raises.
std::vector<OptiuneMeniu> OptiuniMeniu(const DescrierePagina &d, TipNod nod, const QString &Grup, bool Complet,
                                       bool Scanat);

// A menu caption as the dispatch compares it: ASCII letters and digits, blanks and parentheses.
QString TextOptiuneCurat(const QString &text);

// The documents tree's text of a line: "Cererea nr. 7, din data 05 martie 2024".
QString TextDocument(const DescrierePagina &d, TipNod nod, const QString &Numar, const QString &DataInLitere);

extern const QString NuSeModificaCererea;
extern const QString OptiuneNouaDeImplementat;

// The scan holder of a new line, captioned "<number>, din <date in words>".
std::unique_ptr<UAsistentaInput::TDocumentScanat> ScanareNoua(UAsistentaInput::TTipDocument Tip, const QString &Numar,
                                                              TDateTime Data);

// The question before an application leaves the case file.
QString IntrebareStergereCerere(const UStructuriDate::TCERERI_DOSAR &Cerere);
// A duplicate is of what is stored: a document added since the person file opened (Id not above 0) is
// refused with a word to the clerk. Document: "Cererea", "Ancheta", "Fisa de calcul".
bool DuplicatRefuzat(int Id, const QString &Document);
// A warning with Yes/No; true for Yes.
bool Confirma(const QString &Intrebare);

} // namespace paginibeneficii
