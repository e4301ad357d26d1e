#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The start-up loader's work as a plain list of steps; the loader window only announces them.
struct PasIncarcare
{
    QString Anunt;                                  // the sentence shown while the step runs; empty: none
    std::function<void(const std::function<void(const QString &)> &anunta, QStringList &copiiOmisi)> Executa;
};

// The steps in their order: version notes and rights, the cache, the suggestions, the registry-office
// link, the computed person fields, the sorts, the standard configuration, the report commands, the
// automatic operations and the month's hours.
const std::vector<PasIncarcare> &PasiIncarcare();

// Runs every step in one transaction of the shared data module (rolled back at the end: the steps
// commit what they write themselves); `copiiOmisi` gets the children the automatic operations passed over.
void IncarcaProgramul(const std::function<void(const QString &)> &anunta, QStringList &copiiOmisi);

// The computed person fields (address, search key, case files per kind) and the
// household-role check, over the loaded cache.
void CompuneInformatiilePersoanelor();
