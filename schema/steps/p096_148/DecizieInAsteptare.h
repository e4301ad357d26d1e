#pragma once

#include <QString>

namespace schema::p096 {

// The forms of LISTA_FISE_CALCUL_DOSAR_AI0 from step 102 on, by the step that installs them.
// 102: one waiting decision per inserted sheet, by the per-benefit case columns; 124: after insert, always a new decision of type 1; 127: after insert or update, the
// case file's one decision; 135 and 143: the case file's latest decision; 144: the same,
// carrying the sheet's user and computer into the decision; 150: the same while that decision still waits.
QString TextListaFiseAi0(int pas);

QString TextDispozitiaAi0();
QString TextDispozitiaAu0();

} // namespace schema::p096
