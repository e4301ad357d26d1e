#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace paginibeneficii {

// Shows a saved mayor's decision again with its number and date, or writes its PDF at the path
// given. The decisions' windows sit above the pages: the program's wiring fills it.
extern std::function<void(QWidget *parinte, int ID_DISPOZITIE, const QString &CalePdf)> TiparesteDuplicatDispozitie;

// The latest decision issued on a calculation sheet; -1 when there is none (an unsaved sheet has none).
int UltimaDispozitieAFisei(int id_fisa_calcul);

// The page's command on a sheet: its latest decision again, or a message that there is none.
void TiparesteDispozitiaFisei(int id_fisa_calcul, QWidget *parinte, const QString &CalePdf);

} // namespace paginibeneficii
