#include "CeFolosesteRandul.h"

#include "platform/db/Error.h"

namespace UStructuriDate {

namespace {

struct Folosire
{
    const char *Nume;   // a foreign key's name, or a table's
    const char *Text;
};

// the keys that refuse a delete (the others cascade), by what the clerk deletes: streets, localities,
// postal codes, persons, activities, clerks, users
const Folosire Chei[] = {
    {"FK_CODURI_POSTALE_2", "codurile postale ale strazii"},
    {"FK_PERSOANE_1", "persoanele care locuiesc pe strada"},
    {"FK_PERSOANE_2", "persoanele care au acest cod postal"},
    {"FK_PERSOANE_3", "persoanele care locuiesc in localitate"},
    {"FK_STRAZI_2", "strazile localitatii"},
    {"FK_ISTORIC_ORE_MUNCITE_2", "istoricul orelor de munca al persoanei"},
    {"FK_ISTORIC_ORE_MUNCITE_3", "istoricul orelor de munca in care apare activitatea"},
    {"FK_L416_AJ_INMORMANTARE_MARTOR_", "dosarele de ajutor de inmormantare ale persoanei"},
    {"FK_L416_VMG_MARTOR_1", "dosarele de venit minim garantat legate de dosarul de ajutor de incalzire"},
    {"FK_L416_VMG_FISE_1", "fisele de venit minim garantat legate de fisa de ajutor de incalzire"},
    {"FK_ANCHETE_ASOCIATE_2", "anchetele sociale asociate dosarului"},
    {"FK_ANCHETE_ASOCIATE_3", "anchetele sociale asociate dosarului"},
    {"FK_PERSOANE_IN_INTRETINERE_2", "persoanele in intretinere din judet"},
    {"FK_SEMNATURI_PE_RAPOARTE_2", "semnaturile de pe rapoarte"},
    {"FK_SEMNATURI_PE_RAPOARTE_3", "semnaturile de pe rapoarte"},
    {"FK_SEMNATURI_PE_RAPOARTE_4", "semnaturile de pe rapoarte"},
    {"FK_DREPTURI_ACCES_2", "drepturile de acces ale utilizatorului"},
    {"FK_DREPTURI_ACCES_3", "drepturile de acces ale sectiunii"},
    {"FK_SECTIUNI_ACCESE_2", "sectiunile cuprinse in aceasta sectiune"},
};

// a key added later, not named above: the table that refers
const Folosire Tabele[] = {
    {"CODURI_POSTALE", "codurile postale"},
    {"STRAZI", "strazile"},
    {"PERSOANE", "persoanele"},
    {"ISTORIC_ORE_MUNCITE", "istoricul orelor de munca"},
    {"SEMNATURI_PE_RAPOARTE", "semnaturile de pe rapoarte"},
    {"DREPTURI_ACCES", "drepturile de acces"},
};

template <size_t N>
const char *cauta(const Folosire (&t)[N], const QString &nume)
{
    for (const Folosire &f : t)
        if (nume.compare(QLatin1String(f.Nume), Qt::CaseInsensitive) == 0)
            return f.Text;
    return nullptr;
}

} // namespace

QString CeFolosesteRandul(const QString &constrangere, const QString &tabela)
{
    if (const char *t = cauta(Chei, constrangere))
        return QString::fromUtf8(t);
    if (const char *t = cauta(Tabele, tabela))
        return QString::fromUtf8(t);
    return db::FolosireDupaTabela(tabela);
}

} // namespace UStructuriDate
