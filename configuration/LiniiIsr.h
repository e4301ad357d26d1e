#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

// One FORMULE_ISR line as the ISR page holds it; a new one carries the key -1 until it is read again.
struct TLinieVT
{
    int ID_FORMULA_ISR = -1;
    TDateTime DATA_START, DATA_STOP;
    Currency VALOARE;
    int64_t FC_HASH = -1;      // the stored version it was copied at
    bool Modificata = false;   // changed since it was read
};

// The ISR lines of the cached list in key order, written through it.
class TListaLiniiVT
{
public:
    void Add(std::unique_ptr<TLinieVT> X) { m_linii.push_back(std::move(X)); }
    void CitesteDinDB();
    // One transaction: new lines inserted, changed ones updated while still stored as read (else the
    // conflict), the rest left alone; nothing stored on failure.
    void SalveazaInDB();
    int Count() const { return static_cast<int>(m_linii.size()); }
    TLinieVT &operator[](int i) const { return *m_linii.at(static_cast<size_t>(i)); }

private:
    std::vector<std::unique_ptr<TLinieVT>> m_linii;
};

void StergeLinieIsr(int ID_FORMULA_ISR);
