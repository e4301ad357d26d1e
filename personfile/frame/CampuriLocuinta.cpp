/*
 * Keeps the housing and asset tables as function-local statics, each built on first use, and
 * translates between stored codes and button positions. A stored code goes to the group found by
 * CautaGrup, whose Citeste says which button to check; when the code is unknown, MesajNecunoscut
 * supplies the warning. The tables name their columns as text, and ColoanaF or ColoanaG turns such
 * a name into a column description that Intreg can apply to a row. The tables do not change once
 * built, so references and pointers into them stay valid while the program runs.
 */
#include "personfile/frame/CampuriLocuinta.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TabeleSectiuni.h"

#include <QHash>

namespace CampuriLocuinta {

using UStructuriDate::Coloana;

namespace {

// Group captions get three blanks on each side here, so the tables below hold the bare text. The
// text is read as Latin-1, so a caption with characters outside that set would come out garbled.
QString Pad(const char *t) { return QStringLiteral("   ") + QLatin1String(t) + QStringLiteral("   "); }

// Compares names exactly, letter case included, and throws instead of returning a null, so a
// misspelt column name stops at its first use rather than reading a wrong field. The reference
// points into d.Coloane and lasts only as long as that description.
const Coloana &Cauta(const UStructuriDate::DescriereTabelaBaza &d, const QString &nume)
{
    for (const Coloana &c : d.Coloane)
        if (c.Nume == nume)
            return c;
    throw EroareAplicatie(QStringLiteral("Coloana %1 nu exista in %2").arg(nume, d.Tabela));
}

} // namespace

// The special cases come before the table search because they answer for codes that the table does
// not list or that mean "no answer". For F_REG_TERMIC, code 3 gives button 2, code 5 also gives
// button 2 through the combined rule, code 8 gives button 3, and code 9 is unknown.
Alegere GrupRadio::Citeste(int cod) const
{
    // Wrapped in a QByteArray so that == compares the characters; on two plain char pointers it
    // would compare addresses.
    const QByteArray col(Coloana);
    // Both 0 and -1 count as a known "no answer", so neither raises the warning. Insurance then
    // shows its first button, "Nu exista"; the other groups show no button checked.
    if (cod == 0 || cod == -1)
        return {true, col == "F_ASIGURARE" ? 0 : -1};
    if (col == "F_ASIGURARE" && cod == 1)
        return {true, 0};
    // the combined heating codes check their kinds one after the other: the last stays checked
    if (col == "F_REG_TERMIC" && cod >= 4 && cod <= 7)
        return {true, cod == 4 ? 1 : 2};
    // The position in Coduri is used directly as the button's position, so Butoane, Texte and
    // Coduri must keep the same length and order.
    for (size_t i = 0; i < Coduri.size(); ++i)
        if (Coduri[i] == cod)
            return {true, int(i)};
    return {false, -1};
}

// Picks the text by column, and the value is quoted as it was stored. It is meant for codes that
// Citeste reports with Cunoscut false; it does not check the code itself.
QString GrupRadio::MesajNecunoscut(int cod) const
{
    const QByteArray col(Coloana);
    const QString v = QString::number(cod);
    if (col == "F_GOSPODARESTE")
        return QStringLiteral("BOOM! nu stiu ce-i aia F_GOSPODARESTE := ") + v +
               QStringLiteral(". Eu stiu doar de valorile: \"NULL\", 0, 1, 2, 3.");
    if (col == "F_REGIM_JURIDIC")
        return QStringLiteral("BOOM! Nu stiu interpreta valoarea ") + v +
               QStringLiteral(". Stiu gestiona doar valorile: \"NULL\", 0, 1, 2 si 3!");
    if (col == "F_MOD_DOBANDIRE")
        return QStringLiteral("BOOM! Nu stiu interpreta valoarea ") + v +
               QStringLiteral(". Stiu gestiona doar valorile: \"NULL\", 0, 1, 2 si 3");
    if (col == "F_REG_TERMIC")
        return QStringLiteral("BOOM! NU stiu gestina din F_REG_TERMIC valoarea := ") + v;
    if (col == "F_TIP_LOCUINTA")
        return QStringLiteral("BOOM! Nu stiu gestiona pentru F_TIP_LOCUINTA valoarea := \"") + v + u'"';
    // Reached by F_ASIGURARE and by every column without a branch above, so a new answer group
    // needs its own branch or its warning will speak of insurance.
    return QStringLiteral("BOOM!!!\r\nNu stiu gestiona F_ASIGURARE.\r\nEu stiu doar valorile 0, 1, 2\r\nAm primit valoarea := ") + v;
}

// Adding a group means one row here plus a branch in MesajNecunoscut, and in Citeste too if some
// of its codes have no button of their own.
const std::vector<GrupRadio> &GrupuriRadio()
{
    // Rows are filled by position: box, caption, column, buttons, texts, codes, then the optional
    // free-text edit with its column. The heating codes jump from 3 to 8 because 4 to 7 are
    // combined codes, which Citeste can show but no button writes.
    static const std::vector<GrupRadio> g{
        {"RzGroupBoxFGospodareste", Pad("Familia sau persoana indreptatita gospodareste"), "F_GOSPODARESTE",
         {"FGospodaresteSingur", "FGospodaresteImpreunaCuAltiiSinguri", "FGospodaresteImpreunaCuAlteFamilii"},
         {"Singura", "Impreuna cu alta(e) persoana(e) singura(e)", "Impreuna cu alta(e) familie(i)"}, {1, 2, 3}},
        {"RzGroupBoxFRegimJuridic", Pad("Regimul juridic al locuintei"), "F_REGIM_JURIDIC",
         {"FProprietatePersonala", "FInChirie", "RegimJuridicAlteSituatii"},
         {"Proprietate personala", "In inchiriere public / privat", "Alte situatii"}, {1, 2, 3}, "RzEdit3",
         "F_REGIM_JURIDIC_ALTELE"},
        {"RzGroupBoxFIncalzire", Pad("Tipul de incalzire al locuintei"), "F_REG_TERMIC",
         {"FEnergieTermica", "FGazeNaturale", "FLemne", "FEnergieElectrica"},
         {"Energie termica in sistem centralizat", "Gaze naturale", "Combustibili solizi si lichizi",
          "Energie electrica"},
         {1, 2, 3, 8}},
        {"RzGroupBoxFTipLocuinta", Pad("Tipul locuintei"), "F_TIP_LOCUINTA", {"FTipA", "FTipB"},
         {"TIP A (constructie cu structura de rezistenta din beton armat, metal ori lemn sau pereti exteriori din "
          "piatra, caramida arsa sau din orice alte materiale rezultate in urma unui tratamet termin si / sau chimic)",
          "TIP B (constructie cu pereti exteriori din caramida nearsa, sau din orice alte materiale nesupuse unui "
          "tratament si / sau chimic)"},
         {1, 2}},
        {"RzGroupBoxFModDobandire", Pad("Mod dobandire locuinta"), "F_MOD_DOBANDIRE",
         {"FDobandireCumparata", "FDobandireMostenita", "FDobandireAltele"}, {"Cumparare", "Mostenire", "Altele"},
         {1, 2, 3}, "RzEdit4", "F_MOD_DOBANDIRE_ALTELE"},
        {"RzGroupBoxFAsigurare", Pad("Informatii despre polita de asigurare a locuintei"), "F_ASIGURARE",
         {"FAsigurareNuExista", "FAsigurareExista"}, {"Nu exista", "Exista:"}, {1, 2}},
    };
    return g;
}

// Compares the text of the names, not the pointers, so any string with the same letters finds the
// group. Returns nullptr when the column has no answer group, which the caller must check.
const GrupRadio *CautaGrup(const char *coloana)
{
    for (const GrupRadio &g : GrupuriRadio())
        if (qstrcmp(g.Coloana, coloana) == 0)
            return &g;
    return nullptr;
}

// The tick's name is also the stem of two other control names: FCasaCuCurte gives
// FCasaCuCurteCamere and FCasaCuCurteSuprafata. Renaming a tick therefore renames all three
// controls.
const std::vector<FelLocuinta> &FeluriLocuinta()
{
    static const std::vector<FelLocuinta> f{
        {"FCasaCuCurte", "Casa cu curte", "F_SL_CASA_CU_CURTE"},
        {"FCasaFaraCurte", "Casa fara curte", "F_SL_CASA_FARA_CURTE"},
        {"FApartamentLaBloc", "Apartament la bloc", "F_SL_CASA_AP"},
        {"FLocuintaSociala", "Locuinta sociala", "F_SL_LOC_SOC"},
        {"FLocuintaDeServiciu", "Locuinta de serviciu", "F_SL_LOC_SERV"},
        {"FLocuintaDeNecesitate", "Locuinta de necesitate", "F_SL_LOC_NECES"},
    };
    return f;
}

const std::vector<Bifa> &BifeF()
{
    static const std::vector<Bifa> b{
        {"FInstitutionalizat", "F_SL_INSTITUTIONALIZAT", "Institutionalizat", "RzGroupBoxFSituatiaLocativa"},
        {"FNuAreLocuinta", "F_SL_FARA_LOCUINTA", "Nu are locuinta", "RzGroupBoxFSituatiaLocativa"},
    };
    return b;
}

// Here the control and its column share one name, so G31 is both the tick and the field it writes.
// The table may keep the two local pointers because they point at string literals, which outlive
// the call.
const std::vector<Bifa> &BifeG()
{
    const char *imobile = "RzGroupBoxGImobile";
    const char *mobile = "RzGroupBoxGMobile";
    static const std::vector<Bifa> b{
        {"G1", "G1", "Cladiri sau alte spatii locative in afara locuintei de domiciliu si anexe gospodaresti", imobile},
        {"G71", "G71",
         "Terenuri intravilane, inclusiv cel pe care se afla locuinta de domiciliu, cu suprafata mai mare de 1.000 M2 "
         "in zona urbana si 2.000 M2 in zona rurala",
         imobile},
        {"G31", "G31", "Autoturism si / sau motocicleta cu vechime mai mica de 10 ani", mobile},
        {"G32", "G32", "Doua sau mai multe autoturisme si / sau motociclete cu o vechime mai mica de 10 ani", mobile},
        {"G33", "G33",
         "Autovehicule: autoutilitare, autocamioane de orice fel cu sau fara remorci, rulote, autobuze, microbuze",
         mobile},
        {"G35", "G35", "Salupe, barci cu motor, scutere de apa, iahturi", mobile},
        {"G41", "G41", "Utilaje agricole: tractor, combina autopropulsata", mobile},
        {"G51", "G51", "Utilaje de prelucrare agricola: presa de ulei, moara de cereale", mobile},
        {"G61", "G61", "Utilaje de prelucrat lemnul: gater sau alte utilaje actionate hidraulic, mecanic sau electric",
         mobile},
    };
    return b;
}

// The boxes named here are also answer groups in GrupuriRadio, so these fields share a box with
// the heating or insurance buttons, and a box renamed in one table must be renamed in the other.
const std::vector<CampText> &CampuriTextF()
{
    static const std::vector<CampText> c{
        {"FIncalzireDenumireFurnizor", "Denumire furnizor:", "F_INCALZIRE_FURNIZOR", 256, "RzGroupBoxFIncalzire"},
        {"FIncalzireCodTitular", "Codul titularului de contract:", "F_INCALIZRE_COD_TITULAR", 256,
         "RzGroupBoxFIncalzire"},
        {"EdF_POD", "POD:", "F_POD_GAZE", 64, "RzGroupBoxFIncalzire"},
        {"FAsigurareSocietatea", "La societatea:", "F_ASIGURARE_SOCIETATE", 256, "RzGroupBoxFAsigurare"},
        {"FAsigurareNrPolita", "Nr. polita asigurare:", "F_ASIGURARE_NR_POLITA", 256, "RzGroupBoxFAsigurare"},
    };
    return c;
}

// The position is the key: item 0, "Grau comun", captions G2_1, item 2, "Secara", captions G2_3,
// and item 74, "Alte pasari", captions G2_75. Inserting, removing or reordering an entry would put
// the wrong captions on quantities already stored.
const QStringList &Cantitati()
{
    static const QStringList c{
        "Grau comun", "Grau dur", "Secara", "Orz", "Orzoaica", "Ovaz", "Amestecuri de cereale de vara",
        "Porumb boabe", "Orez", "Alte cereale", "Mazare, fasole de camp si lupin dulce", "Linte, naut, marariche",
        "Alte culturi proteice", "Cartofi", "Sfecla de zahar - fara seminceri", "Rapita", "Floarea soarelui", "Soia",
        "In pentru ulei", "Altele (ricin, mac, mustar, s.a)", "Hamei (fara seminceri)", "Tutun",
        "Plante medicinale, condimentare, aromatice", "In pentru fibra", "Canepa",
        "Alte culturi industriale (inclusiv in, canepa pentru fibra)", "Legume proaspete, pepeni, capsuni in camp",
        "Legume proaspete, pepeni, capsuni in gradina", "Legume proaspete, pepeni, capsuni in sistem protejat",
        "Ciuperci", "Flori, plante ornamentale cultivate in aer liber",
        "Flori, plante ornamentale cultivate in mediu protejat", "Seminte de iarba (graminee si leguminoase furaj)",
        "Alte seminte (pentru hortic. culturi arabile fara cereale, cartofi oleaginoase)",
        "Culturi furaje radacinoase (sfecla furajera, napi, morcovi furajeri)", "Porumb furajer pentru siloz",
        "Alte cereale pentru siloz", "Alte plante furajere", "Terenuri productive si neproductive",
        "Alte culturi arabile neincluse", "Pajisti si pasuni permanente",
        "Pasuni sarace, de obicei nefertilizate si necultivate", "Livezi de mar, par",
        "Livezi de prun, piersic, cais, cires", "Livezi de nuc, alun, migdal, castan",
        "Livezi de coacaz, smochin, zmeur", "Struguri pentru masa", "Struguri pentru vin de calitate",
        "Struguri pentru vin de masa", "Pepiniere fara silvicultura", "Alte culturi permanente (rachita, salcie)",
        "Cabaline", "Vitei pentru ingrasat", "Vitei sub un an", "Taurasi de la 1 la 2 ani", "Vitele de la 1 la 2 ani",
        "Taurasi de 2 ani si mai mult", "Juninci de reproductie", "Vitele pentru ingrasat", "Vaci de lapte",
        "Vaci de lapte la reforma", "Alte vaci", "Stupi", "Iepuri, femele pentru prasila",
        "Caprine, femele pentru prasila", "Alte caprine", "Oi mame", "Alte ovine", "Purcei",
        "Scroafe pentru reproductie", "Porci pentru ingrasat", "Alte porcine", "Pui de carne", "Gaini ouatoare",
        "Alte pasari"};
    return c;
}

// The names must equal the Grup values in GrupuriRadio. The household, acquisition and insurance
// groups are not in this list.
const std::vector<const char *> &GrupurileFaraLocuinta()
{
    static const std::vector<const char *> g{"RzGroupBoxFRegimJuridic", "RzGroupBoxFIncalzire", "RzGroupBoxFTipLocuinta"};
    return g;
}

int RaspunsGospodarire(int h0, int f)
{
    // Anything outside 1 to 3, -1 included, counts as unanswered. So h0 = 2 with f = 3 gives 2, h0
    // = 0 with f = 3 gives 3, and h0 = 7 with f = -1 gives 0.
    auto raspuns = [](int v) { return v >= 1 && v <= 3; };
    return raspuns(h0) ? h0 : raspuns(f) ? f : 0;
}

// Both lookups throw EroareAplicatie through Cauta when the table has no column of that name; they
// do not return an empty description.
const Coloana &ColoanaF(const QString &nume) { return Cauta(UStructuriDate::TPERSOANE_F::Descriere(), nume); }
const Coloana &ColoanaG(const QString &nume) { return Cauta(UStructuriDate::TPERSOANE_G::Descriere(), nume); }

// Applies the column's member pointer to the row and returns a reference, so assigning to the
// result writes into the model. The column must be an integer one, with Intreg set, and the row
// must be of the type the column belongs to; nothing here checks either.
int &Intreg(UStructuriDate::RandBaza &r, const Coloana &c) { return r.*c.Intreg; }

} // namespace CampuriLocuinta
