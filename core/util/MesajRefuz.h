#pragma once

#include <QString>

// The text of a refused save: the heading says that nothing was saved, unless the reason already says
// so itself, so that the clerk reads it once.
QString MesajRefuz(const QString &titlu, const QString &motiv);

// True for a reason that already tells the clerk that nothing was saved.
bool SpuneCaNuSaSalvat(const QString &motiv);
