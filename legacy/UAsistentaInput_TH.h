#pragma once

#include "legacy/UAsistentaInput_SectiuniA.h"

#include <array>
#include <vector>

namespace UAsistentaInput_TH {

using UAsistentaInput::ListaMotive;
using UAsistentaInput::ListaPozitii;

// One income item of a page: declared, and its supporting document with the amount.
struct ElementPagina
{
    bool Declarat = false;
    QString Seria, Nr;
    TDateTime Data;
    Currency Valoare;
};

// An income page PERSOANE_Hn: one class for the seventeen categories, its items taken
// from the income-item table (items added later to the table stay with its defaults).
class THn
{
public:
    explicit THn(int n);

    int Sectiune() const { return m_n; }
    int K() const { return static_cast<int>(m_coduri.size()); }          // items loaded and saved
    int NumarElemente() const { return static_cast<int>(m_el.size()); }  // with those kept in memory only
    const QString &Cod(int k) const { return m_toateCodurile.at(static_cast<size_t>(k - 1)); }

    bool FacInsert = false;
    bool FacUpdate = false;

    int ID_PERSOANA() const { return m_idPersoana; }
    void SetID_PERSOANA(int v);
    // Item k (1-based); writing an item kept in memory only does not mark the page.
    const ElementPagina &Element(int k) const { return m_el.at(static_cast<size_t>(k - 1)); }
    void SetDeclarat(int k, bool v);
    void SetSeria(int k, const QString &v);
    void SetNr(int k, const QString &v);
    void SetData(int k, TDateTime v);
    void SetValoare(int k, Currency v);

    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void IntializareFisaNoua();
    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void Salveaza(int id_persoana, db::Query &Q);

private:
    ElementPagina &el(int k) { return m_el.at(static_cast<size_t>(k - 1)); }
    void marcheaza(int k);

    int m_n;
    bool m_inUmplere = false;
    int m_idPersoana = 0;
    std::vector<QString> m_coduri;        // persisted items, in item order
    std::vector<QString> m_toateCodurile; // every item of the page
    std::vector<ElementPagina> m_el;
};

// Section H: the header H0 and the seventeen pages.
class TH
{
public:
    std::unique_ptr<UAsistentaInput::TH0> H0;
    std::array<std::unique_ptr<THn>, 17> Pagini;   // H1 .. H17
    THn &H(int n) const { return *Pagini.at(static_cast<size_t>(n - 1)); }

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    static void AdaugaInIstoric(const QString &TipAdeverinta, const QString &serie_adeverinta,
                                const QString &nr_adeverinta, TDateTime DataAdeverinta, int id_persoana,
                                Currency Valoare, db::Query &Q);
    std::unique_ptr<TH> Cloneaza(const TH &Element) const;

private:
    void creeaza();
};

} // namespace UAsistentaInput_TH
