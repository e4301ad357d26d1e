#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <vector>

namespace UAsistentaInput {
class TInfoPersoana;
}
namespace UStructuriDate {
struct ElementVenit;
}

// How section H of the person-data frame shows each of the 82 income items: the item table of
// the data model (key, caption, document label, pension group) with what only the frame needs
// (panel names and heights, the date rules, the edit widths). The frame builds, loads and binds
// its controls by walking this table.
namespace ElementeSectiuneaH {

struct Element
{
    const UStructuriDate::ElementVenit *Venit;
    QString Cod;              // "H2_1": the tick box and the columns
    QString Panou;            // objectName of the item's panel; empty: it sits on its page
    int InaltimeBifat = 69;
    int InaltimeNebifat = 29;
    int InaltimeBifatIncarcare = 69;   // H8_5 and H9_1 load to other heights than a click gives
    int InaltimeNebifatIncarcare = 29;
    bool InaltimeFixa = false;   // alone on its page: the height never changes
    bool DataInViitor = false;      // H5_11, H8_1, H8_2 accept a future date
    int LatimeSeria = 10;
    int LatimeNr = 24;
    bool AreTabAdeverinte = true;   // every item but H8_10 has its yearly certificate tab

    int Sectiune() const;
    int Numar() const;
    QString Control(const char *sufix) const { return Cod + QLatin1String(sufix); }
    QString Seria() const { return Control("_Adeverinta_Seria"); }
    QString Nr() const { return Control("_Adeverinta_NR"); }
    QString Data() const { return Control("_Adeverinta_Data"); }
    QString Valoare() const { return Control("_valoare"); }
    QString Rand() const { return Control("_Rand"); }
};

// All 82 in key order.
const std::vector<Element> &Elemente();
const Element *Cauta(const QString &cod);
// The items of one category page, in key order.
std::vector<const Element *> Pagina(int sectiune);

// The three framed groups of the pensions page: panel, caption, items in their order on the page.
struct GrupPensii
{
    const char *Panou;
    QString Titlu;
    std::vector<int> Numere;
};
// Military first, farmers, then state pensions: the order the loader sizes them in.
const std::vector<GrupPensii> &GrupuriPensii();
const GrupPensii *GrupulPensiei(int numar);

// The caption of a category page as the frame shows it (lines joined by CR LF).
QString TitluPagina(int sectiune);

// The five columns of an item in the case model's income rows.
struct CampuriModel
{
    int *Bifa;
    QString *Seria;
    QString *Nr;
    TDateTime *Data;
    Currency *Valoare;
};
CampuriModel InModel(UAsistentaInput::TInfoPersoana &ip, const Element &e);

} // namespace ElementeSectiuneaH
