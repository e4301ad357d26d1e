#pragma once

#include "core/util/TDateTime.h"
#include "worktime/UHelper_StructuriDate_OrarGradinita.h"

#include <QString>
#include <memory>
#include <vector>

// The children shown in the kindergarten attendance grid.
namespace UListaCuPrezenteLaGradinita {

struct TCopil
{
    int id_copil = -1;
    QString nume_si_prenume;
    QString cnp;
    int Varsta = 0;                 // whole years on the first day of the current month
    int id_persoana = -1;           // the parent, a case holder
    QString nume_si_prenume_parinte;
    QString cnp_parinte;
    UHelper_StructuriDate_OrarGradinita::TOrarPerCopil OrarPerCopil;
    QString TextIdentificare;       // what the filter searches
    bool Afisat = true;
};

class TListaCopii
{
public:
    void Add(std::unique_ptr<TCopil> X);
    // Every cached child going to kindergarten, in the cache's order, with its months of `an`
    // (missing ones pre-filled into `OrarPerAnTotiCopiii`).
    void PopuleazaLista(UHelper_StructuriDate_OrarGradinita::TOrarPerAnTotiCopiii &OrarPerAnTotiCopiii, int an);
    void FiltreazaLista(const QString &DupaTextul);

    int Count() const { return int(m_copii.size()); }
    TCopil *GetItem(int i) const { return m_copii.at(size_t(i)).get(); }

private:
    std::vector<std::unique_ptr<TCopil>> m_copii;
};

// Whole years on `referinta` of a child born as its CNP says (else on `dataNasterii`); 0 when neither is known.
int VarstaCopil(const QString &cnp, TDateTime dataNasterii, TDateTime referinta);

} // namespace UListaCuPrezenteLaGradinita
