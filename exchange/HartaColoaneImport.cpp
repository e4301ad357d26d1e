/*
 * Keeps two lists for choosing which workbook column feeds which import field: the fixed target
 * names with their chosen columns, and the sheet's own columns with a used mark. The target list
 * must be filled before a choice can be stored in it. Marks do not follow a choice by themselves:
 * after a change RecalculeazaMarcajele has to run before Disponibile gives the current offer.
 */
#include "HartaColoaneImport.h"

#include "platform/files/Foaie.h"

namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

namespace {

// read by the import for the person
const char *const kPersoana[] = {
    "NUME", "PRENUME", "CNP", "LOCALITATE", "STRADA", "COD_POSTAL", "NR", "BL", "SC", "ET", "AP", "TIP_BULETIN",
    "SERIE_BULETIN", "NR_BULETIN", "BULETIN_ELIBERAT_DE", "SERIE_PASAPORT", "NR_PASAPORT", "OFICIUL_POSTAL",
    "TELEFON"};

// shown and choosable, read by nothing
const char *const kNecitite[] = {
    "ADRESA_AFARA", "STARE_CIVILA", "STARE_CIVILA_ALTA", "SITUATIA_SCOLARA", "SITUATIA_SCOLARA_ACT_DOVEDITOR",
    "BENEFICIAZA_DE_ALTA_ASISTENTA", "BENEFICIAZA_DE_ALTA_AS_TARA", "SITUATIA__PROFESIONALA",
    "SITUATIA_PROFESIONALA_ALTELE", "LUCREAZA_IN_AFARA_TARII", "LUCREAZA_IN_AFARA_TARII_TARA",
    "IN_CALITATE_DE_REPREZENTANT_AL", "MOD_PLATA", "TITULAR_CONT", "NUMAR_CONT", "BANCA", "TARA_UE", "ALTA_TARA",
    "ALTA_LOCALITATE", "D1_NUME", "D1_PRENUME", "D1_CNP", "D1_TIP_ACT_IDENTITATE", "D1_ACT_IDENTITIATE_SERIA",
    "D1_ACT_IDENTITATE_NR", "D1_ACT_IDENTITATE_ELIBERAT_DE", "D1_SERIE_PASAPORT", "D1_NR_PASAPORT",
    "D2_ID_COD_POSTAL", "D2_NR", "D2_BLOC", "D2_SCARA", "D2_ETAJ", "D2_APARTAMEN", "D2_OFICIU_POSTAL", "D2_TELEFON",
    "D2_ID_JUDET", "D3_RESEDINTA_AFARA", "D3_STATUT_AFARA__ALTA_TARA", "D3_TARA", "D3_ALTA_LOCALITATE",
    "D4_SITUATIA_SCOLARA", "D4_ACT_DOVEDITOR", "D5_BENEFICIAZA_DE_ALTA_AS", "D5_TARA_ALTA_ASISTENTA",
    "D6_SITUATIA_PROFESIONALA", "D6_DETALII", "D7_LUCREAZA_AFARA", "D7_TARA"};

// read for each child n, after "COPIL n "
const char *const kCopil[] = {
    "NUME", "PRENUME", "VARSTA", "CNP", "TIP ACT IDENTITATE", "SERIE ACT IDENTITATE", "NR ACT IDENTITATE",
    "TIP SCOALA", "SCOALA", "CLASA", "REALIZEAZA VENITURI DIN MUNCA", "BENEFICIAZA DE ALTA ASISTENTA",
    "TARA ALTA ASISTENTA"};

} // namespace

// The names are rebuilt from n on each call, so the map and the import agree as long as both use
// this function. For n = 3 the list starts with "COPIL 3 NUME" and ends with "COPIL 3 TARA ALTA
// ASISTENTA".
QStringList NumeColoaneCopil(int n)
{
    QStringList out;
    for (const char *c : kCopil)
        out << QStringLiteral("COPIL %1 %2").arg(n).arg(QLatin1String(c));
    return out;
}

void TListaCorelareColoane::PopuleazaManualLista()
{
    // Refilling drops the earlier choices and destroys the rows, so pointers taken through
    // operator[] before this call are no longer valid.
    m_randuri.clear();
    const auto adauga = [this](const QString &nume) {
        m_randuri.push_back(std::make_unique<TCorelareColoane>(TCorelareColoane{nume, QString()}));
    };
    for (const char *c : kPersoana)
        adauga(QLatin1String(c));
    for (const char *c : kNecitite)
        adauga(QLatin1String(c));
    // Ten children of thirteen names add 130 rows to the 19 read and 49 unread ones above, 198 in
    // all.
    for (int n = 1; n <= 10; ++n)
        for (const QString &c : NumeColoaneCopil(n))
            adauga(c);
}

QString TListaCorelareColoane::Get_DenumireXLS_DupaDenumirea_DB(const QString &Denumirea_DB) const
{
    for (const auto &r : m_randuri)
        if (r->DenumireDB == Denumirea_DB)
            return r->DenumireXLS;
    // An unknown target name gives the same empty text as a known one with no choice, so a
    // misspelt name looks unchosen.
    return {};
}

// Passing an empty DenumireXLS clears the choice. A target name not in the map changes nothing and
// raises no error.
void TListaCorelareColoane::Alege(const QString &Denumirea_DB, const QString &DenumireXLS)
{
    for (const auto &r : m_randuri)
        if (r->DenumireDB == Denumirea_DB)
            r->DenumireXLS = DenumireXLS;
}

void TListaColoaneDinXLS::PopuleazaListaDirectDinXLS(const files::Foaie &foaie)
{
    m_coloane.clear();
    for (const QString &n : foaie.NumeColoane())
        m_coloane.push_back(std::make_unique<TColoanaDinXLS>(TColoanaDinXLS{n, false}));
}

void TListaColoaneDinXLS::RecalculeazaMarcajele(const TListaCorelareColoane &harta)
{
    // Cleared first, so that a column whose target has moved to another one is offered again.
    for (const auto &c : m_coloane)
        c->EsteDejaFolosita = false;
    for (int i = 0; i < harta.Count(); ++i) {
        const QString &ales = harta[i]->DenumireXLS;
        // An unchosen row must not match a sheet column whose heading is blank.
        if (ales.isEmpty())
            continue;
        // A choice the sheet lacks marks nothing here; sheet columns sharing the chosen name are
        // all marked.
        for (const auto &c : m_coloane)
            if (c->DenumireXLS == ales)
                c->EsteDejaFolosita = true;
    }
}

QStringList TListaColoaneDinXLS::Disponibile() const
{
    QStringList out;
    for (const auto &c : m_coloane)
        if (!c->EsteDejaFolosita)
            out << c->DenumireXLS;
    return out;
}

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
