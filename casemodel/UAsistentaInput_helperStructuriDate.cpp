/*
 * Builds the positions a completeness check reports, and merges one list into another by copying,
 * so the source keeps its own.
 */
#include "casemodel/UAsistentaInput_helperStructuriDate.h"

namespace UAsistentaInput {

void TListaPozitiiMeniu::QuickAdd(const QString &TextOptiune, const QString &TextDeInfo)
{
    Add(std::make_unique<TPozitieMeniu>(TPozitieMeniu{TextOptiune, TextDeInfo}));
}

void TListaPozitiiIncomplete::QuickAdd(const QString &TipVerificare, const QString &Sectiune,
                                       const QString &Explicatie, const QString &InfoMeniu,
                                       const QString &TextPrezentareDinMeniu)
{
    auto p = std::make_unique<TPozitieIncompleta>();
    p->TipVerificare = TipVerificare;
    p->Sectiune = Sectiune;
    p->Explicatie = Explicatie;
    // InfoMeniu becomes the entry's caption and TextPrezentareDinMeniu its text; even two empty
    // strings add an entry.
    p->Meniu.QuickAdd(InfoMeniu, TextPrezentareDinMeniu);
    Add(std::move(p));
}

void TListaPozitiiIncomplete::AdaugaListaCompleta(const TListaPozitiiIncomplete &L)
{
    // Appending to the vector being looped over would invalidate the loop's iterators.
    if (&L == this)
        return;
    for (const auto &p : L.m_pozitii) {
        QString caption, info;
        // GetItem(0) throws on an empty menu; the copy then gets one entry with empty caption and
        // text.
        if (p->Meniu.Count() > 0) {
            caption = p->Meniu.GetItem(0)->Pozitie;
            info = p->Meniu.GetItem(0)->TextDeInfo;
        }
        QuickAdd(p->TipVerificare, p->Sectiune, p->Explicatie, caption, info);
    }
}

} // namespace UAsistentaInput
