#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One section of the configuration window: its path in the tree, the access section that guards
// its page (-1: none), the page class and whether the page is filled after creation.
struct SectiuneConfigurare
{
    const char *Cale;
    int Acces;
    const char *Pagina;
    bool Initializata;
};

// The tree's paths in display order.
const std::vector<SectiuneConfigurare> &SectiuniArbore();
// The section of an exact, case-sensitive path of the tree; null when unknown.
const SectiuneConfigurare *GasesteSectiunea(const QString &cale);

// A path's pieces, cut at "/" and at "\" (empty pieces kept).
QStringList PieseCale(const QString &cale);
QString NormalizeazaCale(const QString &cale);

class TElementConfigurabil
{
public:
    QString Denumire;
};

class TListaElementeConfigurabileSortate
{
public:
    void Add(std::unique_ptr<TElementConfigurabil> X);
    // Raises "Argument out of range" outside the list.
    TElementConfigurabil &operator[](int i) const;
    int Count() const { return static_cast<int>(m_elemente.size()); }
    void Clear() { m_elemente.clear(); }
    void QuikAdd(const QString &Denumire);
    void PopuleazaListaDirectSortata();

private:
    std::vector<std::unique_ptr<TElementConfigurabil>> m_elemente;
};

// The tree as the list gives it: each item's parent item (-1 for a top-level one), in list order.
// An item of level 2 with no level-1 item before it is left out (Parinte -2).
std::vector<int> ParintiArbore(const TListaElementeConfigurabileSortate &lista);
