#pragma once

#include <QString>
#include <vector>

namespace UStructuriDate {

// One income item of section H of the application form: five columns named
// after its code (flag, _SERIA, _NR, _DATA, _VALOARE).
struct ElementVenit
{
    int Sectiune;          // n of PERSOANE_Hn
    int Numar;             // k of Hn_k
    bool DupaCheie;        // added later: its columns follow the key in the select and insert
    const char *Denumire;  // caption of the item's box
    const char *Document;  // label of its supporting document
    const char *Grupa;     // group heading on the form, where the section has groups

    QString Cod() const;          // "H2_3": the flag column and the certificate-history type
    QString EtichetaTab() const;  // "H2-3": the item's tab in the person file's certificate list
};

// A category of incomes: one table PERSOANE_Hn and one page of the income tab.
struct CategorieVenit
{
    int Sectiune;
    const char *Denumire;
    const char *Nota;
};

const std::vector<ElementVenit> &ElementeVenit();
std::vector<ElementVenit> ElementeVenitSectiune(int sectiune);
const std::vector<CategorieVenit> &CategoriiVenit();

} // namespace UStructuriDate
