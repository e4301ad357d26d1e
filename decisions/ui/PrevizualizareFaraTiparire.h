#pragma once

#include "platform/report/Layout.h"

#include <QString>
#include <functional>

class QWidget;

// Decisions shown before their transaction is committed: the clerk reads them, but nothing here prints,
// as a paper of a decision the run may still take back would stand for one never issued. `nota` heads the
// pages and tells her when she can print.
void PrevizualizeazaFaraTiparire(const report::Report &raport, const QString &nota, QWidget *parinte);

// The one the documents window calls; tests replace it.
extern std::function<void(const report::Report &, const QString &nota, QWidget *)> ArataPrevizualizareFaraTiparire;
