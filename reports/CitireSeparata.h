#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <initializer_list>
#include <utility>

// A read on the program's connection in a transaction of its own, rolled back at the end of the
// scope: an active shared transaction neither stops the report nor lends it uncommitted rows.
class CitireSeparata
{
public:
    CitireSeparata();
    ~CitireSeparata();
    CitireSeparata(const CitireSeparata &) = delete;
    CitireSeparata &operator=(const CitireSeparata &) = delete;

    db::Query &Q() { return m_q; }

private:
    db::Transaction m_tr;
    db::Query m_q;
};

// The town hall's name, fiscal code and address as the warnings print them (the address by the
// database's own procedure), read in one separate read.
struct AntetPrimarie
{
    QString Denumire, CIF, Adresa;
};
AntetPrimarie CitesteAntetPrimarie();

// The town hall's address from the open query's current row: each column that is neither NULL nor
// blank adds its label and value, after ", " from the second on.
QString AdresaDinCampuri(db::Query &q, std::initializer_list<std::pair<const char *, const char *>> campEticheta);
