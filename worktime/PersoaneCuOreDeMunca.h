#pragma once

#include <QString>
#include <deque>
#include <utility>
#include <vector>

namespace UStructuriDate {
class TListaLISTA_FISE_CALCUL_DOSAR;
class TListaDOSARE;
class TListaPERSOANE;
}

// A case holder who owes community work.
struct TPersoanaCuOreDeMunca
{
    int id_persoana = -1;
    QString NumeSiPrenume;
};

// In the order of the list: by ComparaText of the names, then by id.
void SorteazaDupaNume(std::vector<TPersoanaCuOreDeMunca *> &lista);

// The holders with a calculation sheet that computed work hours, once each, in name order.
class TListaPersoaneCuOreDeMunca
{
public:
    // the entries keep their place when more are added; a deque grows in blocks, not one
    // allocation per holder, which would cost more with every row the heap already holds
    std::deque<TPersoanaCuOreDeMunca> Dict;
    std::vector<TPersoanaCuOreDeMunca *> Lista;   // display order

    // From the cache, its three lists paused meanwhile.
    void PopuleazaDict();
    // From the lists given (the cache's, or lists of the caller's own).
    void PopuleazaDict(UStructuriDate::TListaLISTA_FISE_CALCUL_DOSAR &Fise, UStructuriDate::TListaDOSARE &Dosare,
                       UStructuriDate::TListaPERSOANE &Persoane);

    void AdaugaPozitie(int id_persoana);
    bool GetPersoana(int id_persoana, TPersoanaCuOreDeMunca *&Persoana) const;
    void Sortare();

private:
    void clear();

    UStructuriDate::TListaPERSOANE *m_persoane = nullptr;   // null: the cache's
    std::vector<std::pair<int, TPersoanaCuOreDeMunca *>> m_dupaId;   // ordered by id
};
