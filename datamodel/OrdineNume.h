#pragma once

#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

namespace UStructuriDate {

// The order of ComparaText over many names, at a cost per name that does not grow with their number.
// Names are added one by one (each index is its place among them) and must stay valid until Ordine();
// of two identical names the one whose `apoi` text comes first in the same order, and of identical
// both, the caller's `identiceInainte(i, j)` says whether i comes first.
class OrdonareNume
{
public:
    OrdonareNume(size_t n, std::function<bool(uint32_t, uint32_t)> identiceInainte);
    ~OrdonareNume();

    void Adauga(QStringView nume, QStringView apoi = {});
    // The indices of the names, in order. `identice`, when given, says of each place whether its name and
    // its second text are those of the place before it.
    std::vector<uint32_t> Ordine(std::vector<bool> *identice = nullptr);

    // ComparaText's sign, decided by the weights when both texts are written only in characters that have
    // one (a CNP, most names), without asking the collator.
    static int Compara(QStringView a, QStringView b);

private:
    struct Cheie
    {
        uint64_t sus, jos;   // the weights of the first characters, one field each, 0 past the end
        uint32_t i;
    };
    bool Inainte(uint32_t i, uint32_t j) const;
    bool InainteDupaCheie(const Cheie &x, const Cheie &y) const;
    bool InainteCheie(const Cheie &x, const Cheie &y) const;
    void SorteazaCheile();
    void SorteazaComparand(std::vector<uint32_t> &v) const;
    size_t deplasare(size_t camp) const { return (m_peCuvant - 1 - camp % m_peCuvant) * m_biti; }
    unsigned camp(const Cheie &c, size_t d) const
    {
        return unsigned((d < m_peCuvant ? c.sus : c.jos) >> deplasare(d)) & ((1u << m_biti) - 1);
    }
    size_t PrimulDiferit(uint64_t diferente) const;

    std::function<bool(uint32_t, uint32_t)> m_identiceInainte;
    const uint8_t *m_ponderi;
    size_t m_nrPonderi;
    const size_t m_biti, m_peCuvant, m_campuri;
    std::vector<QStringView> m_nume, m_apoi;
    std::vector<Cheie> m_chei;
    std::vector<uint32_t> m_restul;   // names with a character the weights do not know
};

} // namespace UStructuriDate
