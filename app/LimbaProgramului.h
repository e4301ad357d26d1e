#pragma once

class QTranslator;

// The program speaks Romanian whatever the workstation's language: month and day names come from
// the Romanian locale, and the texts of Qt's own dialogs (file chooser, print dialog, standard
// buttons) from the translation shipped with the program. Returns the translator installed on the
// application (owned by it), null when the translation could not be loaded.
QTranslator *InstaleazaLimbaRomana();
