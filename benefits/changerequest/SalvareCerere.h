#pragma once

#include "benefits/changerequest/TListaDosareNoi.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <cstdint>

enum class Sectiune : int;

namespace UHelper_CerereDeModificareACereriiInitiale {
class TObiect;
}

// The change request's checks and its one-transaction save, without the window.
namespace UCerereDeModificareACereriiInitiale {

class TListaDosare;
using UHelper_CerereDeModificareACereriiInitiale::TTipDosarCM;

// TIP_DOSAR written for a kind (both allowance kinds are 4).
int TipDosarDinCM(TTipDosarCM tip);
// The kind's text in the list of new case files.
QString TextTipDosarCM(TTipDosarCM tip);
// The access right a new case file of the kind asks, as the person file's folder that holds it.
Sectiune DreptTipDosarCM(TTipDosarCM tip);
// The request changes the holder and files its new case files: the right to change holders and
// the right of every new case file's kind.
bool AmDrepturileCererii(const UHelper_CerereDeModificareACereriiInitiale::TObiect &Obiect);
// The kind chosen by its text in the new-case-file dialog.
TTipDosarCM TipDosarDinTextDialog(const QString &text);

// The first failing check before a save, or an empty text.
// `numar` is the request number as a whole number, `textNumar` the text typed.
QString VerificaCererea(int64_t numar, const QString &textNumar, bool faraData, const TListaDosare &dosare);

struct RezultatSalvare
{
    bool Salvat = false;   // TObiect::Salveaza wrote something or new case files exist
    int id_cerere = -1;    // the application row of the final new case file, -1 without one
    int64_t NumarCerere = 0;   // the application number saved: the one asked, or the next free one
    QString TextCerere;        // as stored: the text typed ("4576/2020"), or the number given instead
};

// Refuses "Nu aveti acces la aceasta sectiune. Nu s-a salvat nimic.", with nothing written, without the
// rights of the request, read in the save's transaction before its first write. Writes the changed sections and lines, then one DOSARE,
// CERERI_DOSAR and frozen copy per new case file, in one transaction on the shared transaction;
// rolls back on any failure, the cached lists putting back what it wrote. With CONFIGURARE.VALIDEZ_NR_DOSAR "D" a new case
// file's number that is taken is refused, with nothing written. With new case files the numbers' lock is taken
// first (NumereDosar.h), and the case-file numbers and the application number are checked again under it: one
// that another workstation saved since the request opened gives way to the next free one, told once committed.
RezultatSalvare SalveazaCererea(UHelper_CerereDeModificareACereriiInitiale::TObiect &Obiect, int id_persoana,
                                int64_t numar, const QString &textNumar, TDateTime DataCerere);

}  // namespace UCerereDeModificareACereriiInitiale
