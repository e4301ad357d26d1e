#pragma once

#include <QString>

namespace UStructuriDate {

// What still uses a row whose delete the database refused, in words a clerk knows: by the foreign key's
// name, else by the table whose rows refer to it, else that table's own name.
QString CeFolosesteRandul(const QString &constrangere, const QString &tabela);

// The other direction: an insert or update of `tabela` refused because the row its foreign key
// `constrangere` names is gone (deleted meanwhile on another workstation). The clerk's message, naming what
// vanished (the person, the case file's holder, the case file...), by the table the key refers to; empty when
// the key is not known. The database layer's errors carry it from the program's start.
QString CeADisparut(const QString &constrangere, const QString &tabela);

// Whether the person is still stored, read in a short transaction of its own: a dialog whose save failed
// asks it, so that a person deleted on another workstation is told as such, once, and the dialog closes.
bool PersoanaExista(int id_persoana);
QString MesajPersoanaStearsa();

} // namespace UStructuriDate
