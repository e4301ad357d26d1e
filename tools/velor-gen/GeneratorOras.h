#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>

namespace velorgen {

struct OptiuniGenerare
{
    uint64_t seed = 1;
    double factor = 1.0;   // 0.01 gives a smoke-sized town
    std::function<void(const QString &)> progres;   // one line per finished stage; may be empty
    // The day the town is worked on, whose month the kindergarten attendance reaches (the program
    // recalculates at the computer's date); empty: the computer's date.
    QDate azi;
};

// The sizes of a town of about 100,000 inhabitants, scaled by the factor (each at least 1).
struct Dimensiuni
{
    int persoane, copii, intretinere, dosare, cereri, fise, oreMuncite, istoricOre, prezente, urmarire;
    static Dimensiuni Pentru(double factor);
};

// The ten years the case files, applications, sheets and decisions span; every month of them is
// closed, and the decisions of the last one take effect in the first month after them.
inline constexpr int AnInceput = 2015, AnSfarsit = 2024;

// The sections that carry one row per person, keyed by the person's id (ID_PERSOANA_<suffix>).
QStringList SectiuniPersoana();

// Fills a database at the current schema version, which must hold no persons yet.
// The audit trail is switched off (CONFIGURARE.UAC = '1') for the load and restored
// after it; everything is committed in a few large transactions.
// Returns the rows written per table (rows the triggers add are not counted).
QMap<QString, int64_t> GenereazaOras(db::Database &database, const OptiuniGenerare &optiuni);

} // namespace velorgen
