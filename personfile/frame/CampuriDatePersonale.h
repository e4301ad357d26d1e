#pragma once

#include "datamodel/DescriereTabela.h"
#include "datamodel/ListeCoduriPersoana.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace UAsistentaInput {
class TPersoana_InFisaPersonala;
}
namespace UStructuriDate {
struct TPERSOANE;
struct TCODURI_POSTALE;
struct TJUDETE;
} // namespace UStructuriDate

// The fields of the person-data frame's sections A to E and I, written down once: the control,
// the model's row and column it shows, how the value is stored, its width and where it sits.
// The frame builds its controls, loads them and writes them back by walking this table.
namespace CampuriDatePersonale {

// Which of the model's rows holds the column.
enum class Rand { Persoana, B, C, D, F };

enum class Fel {
    Text,          // an edit or the memo: the text as typed
    TextElement,   // a document-type box: the chosen item's text
    Index,         // a selector: the item's position
    DaNu,          // a selector stored as "D" for the item IndexDa, else "N"
    Bifa,          // a check box: "D" or "N"
    Data,          // a date edit: the date, 0 when empty
    IntregText,    // an Integer typed as text (the partner's postal code)
    Id,            // a nomenclature box: the item's row id, -1 for the prompt or none
    Adresa,        // the applicant's locality and street: driven by the address cascade
};

struct Camp
{
    const char *Control;
    const char *Grup;       // objectName of the group box
    const char *Eticheta;   // objectName of the caption label; nullptr: none
    QString Titlu;          // the caption
    Rand Sursa;
    UStructuriDate::Coloana Coloana;   // empty name: the control writes no column
    Fel Tip;
    int Latime = 0;    // the most characters the column takes; 0: unlimited
    int IndexDa = -1;  // DaNu: the item that means "D"
    int IndexNu = -1;  // DaNu: the item shown for anything else
};

struct Grup
{
    const char *Nume;
    QString Titlu;   // already padded with three blanks each side
    int Tab;         // index of the frame's tab; 4 is the partner's inner tab
};

// Every group of these sections, in stacking order.
const std::vector<Grup> &Grupuri();
// Every field, group by group in display order.
const std::vector<Camp> &Campuri();
const Camp *CautaCamp(const QString &control);

// The items of a selector or document-type box.
QStringList Elemente(const QString &control);

// A selector whose detail row shows for some items.
struct RandDetaliu
{
    const char *Selector;
    enum Conditie { Egal, Diferit, Peste } Cand;
    int Valoare;
    QStringList Controale;      // shown with their captions
    QStringList GolitLaAscundere;
    int InaltimeAfisat = 0;     // the group's height; 0 leaves it alone
    int InaltimeAscuns = 0;
    bool Arata(int index) const
    {
        if (index < 0)
            return false;   // nothing chosen, no details
        switch (Cand) {
        case Egal: return index == Valoare;
        case Diferit: return index != Valoare;
        case Peste: return index > Valoare;
        }
        return false;
    }
};
const std::vector<RandDetaliu> &RanduriDetaliu();
const RandDetaliu *CautaRandDetaliu(const QString &selector);

// The row of the model that a field lives in.
UStructuriDate::RandBaza &RandModel(UAsistentaInput::TPersoana_InFisaPersonala &m, Rand r);
// The table that row is stored in.
QString Tabela(Rand r);

// The family type an empty value stands for, set in the model when it loads; a new person's prompts.
void Normalizeaza(UAsistentaInput::TPersoana_InFisaPersonala &m);
// The answers the form offers a new person (document "BI", citizenship "Romana", "Nu" and "NU" where asked),
// put into her model before it is shown, so that what the boxes show is what the OK stores.
void RaspunsuriOferite(UAsistentaInput::TPersoana_InFisaPersonala &m);

// Whether the selector's first item is a prompt, shown for a question never answered.
bool ArePrompt(const QString &control);
// The item a selector shows for a stored index; a stored -1 (no answer) shows the prompt, or nothing where
// the list has none, and stays -1 in the model.
int IndexAfisat(const QString &control, int stocat);
// The item a yes/no selector shows for its stored "D"/"N"; empty (no answer): the prompt, or nothing.
int IndexDaNu(const Camp &c, const QString &stocat);
// The citizenship item for its two columns: the prompt when never answered.
int IndexCetatenie(const QString &romana, const QString &ue);

using ListeCoduriPersoana::IndexTipActIdentitate;
using ListeCoduriPersoana::TipuriActIdentitate;

// The identity header's second line.
QString TextActIdentitate(const UStructuriDate::TPERSOANE &p);

QString TextJudet(const UStructuriDate::TJUDETE &j);
QString TextCodPostal(const UStructuriDate::TCODURI_POSTALE &c);

// Widths of the lists' stretched columns.
int LatimeColoanaNumeCopii(int latimeLista, int latimeCNP);

} // namespace CampuriDatePersonale
