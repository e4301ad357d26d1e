/*
 * Holds a month as a list of days that is filled in order and read by position.
 */
#pragma once

#include "TDateTime.h"
#include "TGrupaFunctiiUtile.h"

#include <memory>
#include <vector>

struct TZiCalendar
{
    TDateTime Data;
    int Zi = 0;                     // 1 Sunday, 2 Monday … 7 Saturday
    int ziua_efectiva_din_luna = 0; // 1 … 31
};

// The days of one month in date order.
class TCalentarPentruLuna
{
public:
    void Add(const TZiCalendar &X) { m_zile.push_back(X); }
    // Index starts at 0, so day 1 is at 0; an index out of range, negative ones included, throws
    // std::out_of_range.
    const TZiCalendar &GetZi(int Index) const { return m_zile.at(static_cast<size_t>(Index)); }
    int Count() const { return static_cast<int>(m_zile.size()); }

private:
    std::vector<TZiCalendar> m_zile;
};

class GrupFunctiiListeDiverse : public TGrupaFunctiiUtile
{
public:
    // The caller owns the calendar returned.
    static std::unique_ptr<TCalentarPentruLuna> CalentarPentruLuna(int Luna, int An);
};
