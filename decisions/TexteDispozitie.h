#pragma once

#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QString>

namespace UHelper_DispozitiaPrimarului_N {

// The benefit as the decisions name it, and the short name of the published files.
struct TTemeiLegal
{
    QString Sintagma;
    QString DenumireScurta;
};
// Raises "Nu cunosc tipul de dosar "…"" for a type without a phrase.
TTemeiLegal StabilesteTemeiulLegal(int TipDosar_INT);
// The heating aid named by the heating the family declared (the section F code the scale and the
// heating annexes read: 1 district heating, 2 natural gas, 3 solid and liquid fuel, 8 electricity);
// a code without a heating of its own keeps the wood, coal and oil phrase. Other types as above.
TTemeiLegal StabilesteTemeiulLegal(int TipDosar_INT, int RegimTermic);
// The holder's heating code in the cache's section F; -1 when not cached.
int RegimTermicTitular(int id_persoana);
// The phrase a decision of the case file names: for the heating aid its holder's heating.
QString SintagmaDosar(const TDosar &D);

// "doamnei" with the suffix "a" for a woman's CNP (first digit 2, 4, 6, 8), else "domnului" and none.
struct TFormaAdresare
{
    QString Forma;
    QString Sufix;
};
TFormaAdresare FormaAdresare(const QString &CNP);

// The local-council line on emergency aid, with its own line break; empty when not configured.
QString LinieHCL(int HCL_URGENTA_NR, TDateTime HCL_URGENTA_DATA);

// What every decision of one generation shares.
struct TDateGeneraleDispozitii
{
    QString Primar;          // first signatory of "Dispozitia primarului"
    QString RangGenitiv;
    QString DenumireUnitate;
    QString Judet;           // or the request to configure it
    QString Tribunal;
    QString LinieHCL;
    TDateTime DataStart;     // first day of the month after the documents' month
};

// The common values from the cache for documents dated `DataDocumente`; raises when the
// rank is unknown or "Dispozitia primarului" has no signatures.
TDateGeneraleDispozitii DateGeneraleDispozitii(TDateTime DataDocumente);

// The three texts of one decision; `Web` hides the address and the CNP.
QString Subtitlu(TFelDispozitie Fel, const TDosar &D, bool Web);
QString Text1(TFelDispozitie Fel, const TDosar &D, const TDateGeneraleDispozitii &G);
QString text2(TFelDispozitie Fel, const TDosar &D, const TDateGeneraleDispozitii &G, bool Web);

// What a modification changes, the reason its decision gives: "modificarea cuantumului de la 300,00 lei la
// 320,00 lei" and/or the community-work hours from one count to the other; empty when nothing changed.
QString MotivModificare(const TDosar &D);

// The reason the decision of kind `Fel` prints in its Art. 2, as it is saved with the decision: the case
// file's reason, for a modification the change itself when it has none; empty for a grant and a plain
// reinstatement, which print none.
QString MotivDispozitie(TFelDispozitie Fel, const TDosar &D);

// True for the kinds whose Art. 2 states the case file's own reason (a suspension, a cessation, a
// refusal, a rejection): a modification's reason is its change, which a reprint composes again.
bool MotivDinDosar(TFelDispozitie Fel);

// What a reprint states in place of a reason that was not kept when the decision was issued; an issued
// decision never prints it.
QString MotivNepastrat();

// One line of the considerations catalogue (1 to 41) without its leading blanks; 1 and 2 are
// composed from the case file, 13 is the common values' local-council line as it is inserted.
QString LinieConsiderente(int nr, const TDosar &D, const TDateGeneraleDispozitii &G);

} // namespace UHelper_DispozitiaPrimarului_N
