#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace velorgen {

// A small generator of our own: the standard distributions differ between
// libraries, and the data must be the same for a seed on every machine.
class Aleator
{
public:
    explicit Aleator(uint64_t seed) : m_s(seed ^ 0x9E3779B97F4A7C15ull) {}
    uint64_t Urmator();
    int Intre(int a, int b);   // a..b inclusive
    bool Sansa(int procente) { return Intre(1, 100) <= procente; }
    template <class L> const auto &Din(const L &lista) { return lista[Intre(0, int(lista.size()) - 1)]; }

private:
    uint64_t m_s;
};

enum class Sex { Barbat, Femeie };

const QStringList &NumeDeFamilie();
const QStringList &PrenumeBarbati();
const QStringList &PrenumeFemei();
const QStringList &DenumiriStrazi();
const QStringList &DenumiriSate();

// A bank as a Romanian account names it: the four letters of its code in the account, and its name.
struct Banca
{
    const char *cod, *denumire;
};
const std::vector<Banca> &Banci();

// 24 characters: "RO", the two check digits that make the account's remainder by 97 equal 1 (the
// international account rule), the bank's four letters and the 16 letters or digits of the account.
QString CompuneIBAN(const QString &codBanca, const QString &cont16);

// 13 digits: sex and century, birth date, county, serial, control digit.
QString CompuneCNP(Sex sex, const QDate &nastere, int judet, int serie);
int CifraControlCNP(const QString &primele12);

} // namespace velorgen
