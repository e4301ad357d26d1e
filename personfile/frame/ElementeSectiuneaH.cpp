/*
 * Builds the display table of the income items once, by walking the data model's item list and
 * adding panel names, heights and edit widths to each. Cauta and Pagina hand out pointers into
 * that table, which stays unchanged after it is built. InModel leads from an item to the case
 * model: the section picks the row and the number picks the columns within it. The pension groups
 * and the page captions are separate fixed lists, keyed by item number and section.
 */
#include "personfile/frame/ElementeSectiuneaH.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/ElementeVenit.h"

#include <QHash>
#include <algorithm>

namespace ElementeSectiuneaH {

using UStructuriDate::ElementVenit;

namespace {

// Cod must equal the item's code exactly. An entry that matches no item has no effect, and an item
// without an entry keeps the defaults declared in Element.
struct Inaltimi
{
    const char *Cod;
    int Bifat, Nebifat;
};

// Where an item's panel differs from 69 ticked / 29 unticked.
const Inaltimi AlteInaltimi[] = {
    {"H1_1", 105, 61}, {"H1_2", 85, 41},  {"H1_3", 89, 52},  {"H2_1", 64, 24},  {"H2_8", 78, 40},
    {"H2_9", 78, 40},  {"H2_10", 93, 54}, {"H2_12", 78, 40}, {"H2_14", 78, 40}, {"H2_17", 93, 54},
    {"H2_18", 78, 40}, {"H2_19", 78, 40}, {"H2_20", 78, 40}, {"H6_1", 71, 39},  {"H8_5", 78, 70},
    {"H9_4", 93, 50},  {"H12_1", 78, 40}, {"H12_2", 78, 40}, {"H12_3", 78, 40},
};

// Section 1 does not follow its numbering: items 1, 2 and 3 sit in RzPanel113, RzPanel111 and
// RzPanel112. Sections 2 and 4 add a suffix, as in H2_1_P, while the general rule swaps the first
// letter, so H5_3 becomes HP5_3.
QString NumePanou(const ElementVenit &v)
{
    const QString cod = v.Cod();
    if (v.Sectiune == 1)
        return QStringLiteral("RzPanel11%1").arg(v.Numar == 1 ? 3 : v.Numar == 2 ? 1 : 2);
    if (v.Sectiune == 2 || v.Sectiune == 4)
        return cod + QStringLiteral("_P");
    if (v.Sectiune == 11)
        return QStringLiteral("RzPanel126");
    if (v.Sectiune == 3 || v.Sectiune == 13 || v.Sectiune == 16)
        return QString();
    return QStringLiteral("HP") + cod.mid(1);
}

// The element keeps the address of v, not a copy, so v must outlive the table.
Element Construieste(const ElementVenit &v)
{
    Element e{&v, v.Cod(), NumePanou(v)};
    for (const Inaltimi &h : AlteInaltimi)
        if (e.Cod == QLatin1String(h.Cod)) {
            // Sets the click and the load heights alike, which is why the load-only exceptions
            // below must come after this loop.
            e.InaltimeBifat = e.InaltimeBifatIncarcare = h.Bifat;
            e.InaltimeNebifat = e.InaltimeNebifatIncarcare = h.Nebifat;
        }
    // Ticked it is 78 either way, but unticked it loads at 40 while a click gives the 70 from the
    // table.
    if (e.Cod == QLatin1String("H8_5"))
        e.InaltimeNebifatIncarcare = 40;
    // Has no entry in AlteInaltimi, so a click gives the default 69 or 29 and only loading uses 78
    // or 40.
    if (e.Cod == QLatin1String("H9_1")) {
        e.InaltimeBifatIncarcare = 78;
        e.InaltimeNebifatIncarcare = 40;
    }
    e.InaltimeFixa = v.Sectiune == 3 || v.Sectiune == 11 || v.Sectiune == 13 || v.Sectiune == 16;
    e.DataInViitor = e.Cod == QLatin1String("H5_11") || e.Cod == QLatin1String("H8_1") || e.Cod == QLatin1String("H8_2");
    // the columns' widths; H2_1's series (11 wide) is held to 10, what older certificate histories hold
    e.LatimeSeria = e.Cod == QLatin1String("H10_1") ? 11 : e.Cod == QLatin1String("H10_2") ? 24 : 10;
    e.LatimeNr = e.Cod == QLatin1String("H8_10") ? 10 : 24;
    e.AreTabAdeverinte = e.Cod != QLatin1String("H8_10");
    return e;
}

template <class Row>
CampuriModel Campuri(Row &r, int k)
{
    // k counts from 1, and at() throws for 0 or for a number past the last item. The addresses
    // returned lie inside r, so writing through them changes the model and they must not be kept
    // longer than the row.
    const auto &c = Row::Campuri().at(static_cast<size_t>(k - 1));
    return {&(r.*c.Stegulet), &(r.*c.Seria), &(r.*c.Nr), &(r.*c.Data), &(r.*c.Valoare)};
}

} // namespace

int Element::Sectiune() const { return Venit->Sectiune; }
int Element::Numar() const { return Venit->Numar; }

const std::vector<Element> &Elemente()
{
    static const std::vector<Element> e = [] {
        std::vector<Element> r;
        for (const ElementVenit &v : UStructuriDate::ElementeVenit())
            r.push_back(Construieste(v));
        return r;
    }();
    return e;
}

// The index holds pointers into the finished static table, which never grows again. An unknown
// code gives nullptr.
const Element *Cauta(const QString &cod)
{
    static const QHash<QString, const Element *> index = [] {
        QHash<QString, const Element *> h;
        for (const Element &e : Elemente())
            h.insert(e.Cod, &e);
        return h;
    }();
    return index.value(cod);
}

std::vector<const Element *> Pagina(int sectiune)
{
    std::vector<const Element *> r;
    for (const Element &e : Elemente())
        if (e.Sectiune() == sectiune)
            r.push_back(&e);
    return r;
}

// The numbers are those of the items within the pensions section, and each from 1 to 11 belongs to
// exactly one group.
const std::vector<GrupPensii> &GrupuriPensii()
{
    static const std::vector<GrupPensii> g{
        {"RzPanel119", QStringLiteral("   Pensii militare   "), {7, 8, 9, 10}},
        {"RzPanel117", QStringLiteral("   Pensii agricultori   "), {6, 11}},
        {"RzPanel115", QStringLiteral("   Pensii de stat   "), {1, 2, 3, 4, 5}},
    };
    return g;
}

// Looks at the number alone: 6 gives the farmers' group and 12 gives nullptr. Call it only for
// pension items, since number 1 of another section would also match the state pensions.
const GrupPensii *GrupulPensiei(int numar)
{
    for (const GrupPensii &g : GrupuriPensii())
        if (std::find(g.Numere.begin(), g.Numere.end(), numar) != g.Numere.end())
            return &g;
    return nullptr;
}

QString TitluPagina(int sectiune)
{
    static const char *const titluri[17] = {
        "Venituri din\r\nactivitati\r\nindependente",
        "Salarii si\r\nalte drepturi\r\nsalariale",
        "Venituri din\r\ncedarea\r\nfolosintei bunurilor",
        "Venituri din\r\ninvestitii",
        "Pensii",
        "Indemnizatii",
        "Indemnizatii si\r\nstimulente pentru\r\ncresterea copilului",
        "Indemnizatii\r\ncu caracter\r\npermanent",
        "Venituri\r\ndin activitati\r\nagricole",
        "Venituri din\r\npremii si jocuri\r\nde noroc",
        "Venituri din tranferul \r\nproprietatilor din \r\npatrimoniul personal",
        "Venituri din\r\nalte surse",
        "Venituri\r\nobtinute din\r\nstrainatate",
        "Alocatii",
        "Burse",
        "Ajutoare",
        "Alte surse\r\nde venit",
    };
    // Sections count from 1 and the array from 0; anything outside 1 to 17 gives an empty caption
    // instead of reading past the array.
    return sectiune >= 1 && sectiune <= 17 ? QString::fromLatin1(titluri[sectiune - 1]) : QString();
}

CampuriModel InModel(UAsistentaInput::TInfoPersoana &ip, const Element &e)
{
    switch (e.Sectiune()) {
// Each section has its own row type and member, so the name is pasted together at compile time: n
// = 5 reads ip.PERSOANE_H5. That member must point at a row, because it is dereferenced.
#define VELOR_CAZ_VENIT(n) \
    case n: return Campuri(*ip.PERSOANE_H##n, e.Numar());
        VELOR_CAZ_VENIT(1) VELOR_CAZ_VENIT(2) VELOR_CAZ_VENIT(3) VELOR_CAZ_VENIT(4) VELOR_CAZ_VENIT(5)
        VELOR_CAZ_VENIT(6) VELOR_CAZ_VENIT(7) VELOR_CAZ_VENIT(8) VELOR_CAZ_VENIT(9) VELOR_CAZ_VENIT(10)
        VELOR_CAZ_VENIT(11) VELOR_CAZ_VENIT(12) VELOR_CAZ_VENIT(13) VELOR_CAZ_VENIT(14) VELOR_CAZ_VENIT(15)
        VELOR_CAZ_VENIT(16) VELOR_CAZ_VENIT(17)
#undef VELOR_CAZ_VENIT
    }
    // A section outside 1 to 17 yields five null pointers, so the caller must not write through
    // them unchecked.
    return {};
}

} // namespace ElementeSectiuneaH
