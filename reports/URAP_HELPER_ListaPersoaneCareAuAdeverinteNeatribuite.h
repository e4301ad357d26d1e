#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The case-file holders who still have a certificate attached to no household member.
namespace URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite {

struct TPersoana_loco
{
    int id_persoana = -1;
    QString nume_si_prenume, cnp;
};

class TListaPersoane
{
public:
    // "ADEVERINTE_FINANTE" or "ADEVERINTE_FORTELE_DE_MUNCA"; raises for another table.
    void PopuleazaDict(const QString &DenumireTabela);
    void Sortare();

    std::vector<const TPersoana_loco *> Lista;

private:
    std::map<int, std::unique_ptr<TPersoana_loco>> Dict;
};

} // namespace URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite
