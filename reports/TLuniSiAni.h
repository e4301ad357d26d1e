#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Month name as the documents print it: 1 "ianuarie" … 12 "decembrie"; empty outside 1 to 12.
QString NumeLunaRo(int luna);

// One closed month of LUNI_INCHISE.
struct TLunaSiAn
{
    int cod = 0;    // year × 100 + month
    int luna = 0;
    int an = 0;

    static TLunaSiAn DinCod(int cod) { return {cod, cod % 100, cod / 100}; }

    // "ianuarie 2024"
    QString LunaSiAn() const;
    // "ianuarie2024", as the heating-aid annexes print their period; raises outside 1 to 12.
    QString AfisareCombinata() const;
};

// The closed months, newest first; the dictionary owns them, the list points into it.
class TLuniSiAni
{
public:
    // Reads the closed-month list of the cache (its checks paused, one refresh first).
    void Populeaza();
    void Sortare();

    std::vector<const TLunaSiAn *> Lista;

private:
    std::map<int, std::unique_ptr<TLunaSiAn>> Dict;
};
