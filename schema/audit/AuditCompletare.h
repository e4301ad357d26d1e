#pragma once

#include <QString>
#include <QStringList>

// The audit triggers of the tables audited last (steps 139 to 141 and 143),
// generated from their tables of (trigger, table, position, zone, lookup, text).
namespace schema::audit {

// The trigger statements a step creates, in order.
QStringList TriggereCompletare(int pas);

// Builds the SQL of an audit text from "literal {new.COL} literal {N} {D}":
// braces hold a row value, the lookup text N or the case-file number D.
QString DinSablon(const QString &sablon);

// The insert audit of the calculation sheets; `pastreazaIdentitatea` leaves the
// user and computer in the row for the pending-decision trigger that follows.
QString TextListaFiseBi100(bool pastreazaIdentitatea);

} // namespace schema::audit
