#pragma once

#include <QString>
#include <QStringList>

// The texts of the person's coded answers, one list per code, the position being the stored code (0 the prompt).
// The person file shows them and the printed forms print them, so that what a clerk picks is what the paper says.
namespace ListeCoduriPersoana {

const QString &Selectati();

const QStringList &StareCivila();                   // A4 STARE_CIVILA
const QStringList &SituatieScolara();               // A5 SITUATIA_SCOLARA, D4
const QStringList &SituatieProfesionalaSolicitant(); // C1 PERSOANE_C.SITUATIA_PROFESIONALA
const QStringList &SituatieProfesionalaPartener();  // D6 D6_SITUATIA_PROFESIONALA
const QStringList &AltaAsistenta();                 // B, D5
const QStringList &LucreazaInStrainatate();         // C2, D7
const QStringList &Cetatenie();                     // A6
const QStringList &CalitateSolicitant();            // IN_CALITATE_DE_REPREZENTANT_AL
const QStringList &ModPlata();                      // MOD_PLATA
const QStringList &StatutTara();                    // A3, D3: 0 UE, 1 non UE
const QStringList &NuDa();                          // A3, D3 residence abroad
const QStringList &GradDizabilitateSolicitant();    // A7, stored "D"/"N"
const QStringList &GradDizabilitatePartener();      // D8, stored "D"/"N"

// The text of a code; empty for the prompt, an unset (negative) or an unknown code.
QString Text(const QStringList &lista, int cod);

// The nine identity-document codes, stored as their text; an unknown code (the empty one too) stands for "CI".
const QStringList &TipuriActIdentitate();
int IndexTipActIdentitate(const QString &cod);

// What the disability selectors show for a stored "D"/"N" (anything but "D" shows the "no" item).
QString TextGradDizabilitate(const QStringList &lista, const QString &valoare);

} // namespace ListeCoduriPersoana
