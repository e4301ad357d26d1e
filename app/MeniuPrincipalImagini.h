#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the launcher's buttons (100 x 100).
enum class DesenMeniu { ListaContracte, InregistrarePlati, Configurari, Rapoarte, DispozitiaPrimarului, Orar, Exit, Sigla };

// Drawn by the program; `cuMouse` is the look under the mouse.
QPixmap DeseneazaButonMeniu(DesenMeniu desen, bool cuMouse);

// The folder "Imagini" beside the program's folder.
QString DosarImaginiMeniu();

// A picture by its file name ("ButonExitLiber.jpg"): the file of DosarImaginiMeniu() when it can be read
// (a town hall may replace the pictures), otherwise the drawn picture of that name; a null pixmap for a
// name that is neither.
QPixmap ImagineMeniu(const QString &fisier);
