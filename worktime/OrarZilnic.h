#pragma once

#include "core/util/EroareAplicatie.h"
#include "datamodel/TabeleOrar.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Whole hours of an interval: the stop's hour less the start's, minutes ignored (08:30-12:15 gives 4).
int OreIntregi(TDateTime OraStart, TDateTime OraStop);

// Whether [StartA, StopA) and [StartB, StopB) share a moment: touching intervals do not,
// identical and enclosing ones do.
bool IntervaleSeSuprapun(TDateTime StartA, TDateTime StopA, TDateTime StartB, TDateTime StopB);

// "Nr ore" of a template position: hours and two-digit minutes, a negative minute count borrowing an hour.
QString DurataPozitie(TDateTime OraStart, TDateTime OraStop);

enum class TStareLinie { slNou, slVechi, slModificat, slSters };

struct TLinieOrarZilnic
{
    UStructuriDate::TORAR_ZILNIC_POZITII ORAR_ZILNIC_POZITII;
    TStareLinie Stare = TStareLinie::slNou;
};

// The day's composition, in the order the lines came.
class TOrarPentruZiua
{
public:
    std::vector<std::unique_ptr<TLinieOrarZilnic>> Linii;

    // Takes X when it overlaps no line of the same worker; otherwise X stays with the caller.
    bool Add(std::unique_ptr<TLinieOrarZilnic> &X);
    // Whether the position overlaps a line of the same worker other than `Exceptie`; deleted lines do not count.
    bool SeSuprapune(const UStructuriDate::TORAR_ZILNIC_POZITII &X, const TLinieOrarZilnic *Exceptie = nullptr) const;

    void Goleste() { Linii.clear(); }

    // The schedule saved for that date (the last in the cached list's order), -1 when none.
    static int IdOrarPentruData(TDateTime Data);

    // Replaces the stored lines by those saved for `Data`, as slVechi; lines never written are
    // kept after them. Returns how many of the kept lines were dropped for overlapping.
    int IncarcaZiua(TDateTime Data);
    // Whether loading another day would drop edits: stored lines changed or marked deleted.
    bool AreModificariNesalvate() const;

    // Writes the composition under the date's schedule (made when the date has none) in one
    // transaction and returns its id. The lines change state only once the commit succeeded.
    // Without the right to the hours of work, "Nu aveti acces la aceasta sectiune" and nothing written.
    int SalveazaListaInDB(TDateTime PentruData);
};

struct TLinieOreCalculateLaZi
{
    int id_persoana = -1;
    int total_ore = 0;
    int ore_muncite = 0;
};

// The hours each holder owes in one month.
class TOreCalculateLaZi
{
public:
    std::unordered_map<int, std::unique_ptr<TLinieOreCalculateLaZi>> Dict;

    void PopuleazaDict(int PentruLuna);
    void AdaugaLinie(int id_persoana, int total_ore, int ore_muncite);
    bool GetLinie(int id_persoana, TLinieOreCalculateLaZi *&Linie) const;
    int GetNrOrePentruPersoana(int id_persoana) const;
};

// Fills the composition from a template: the hours of the month `Luna` (year x 100 + month) cap
// each line, holders with nothing left are skipped, overlapping lines are dropped.
void AplicaMacrou(TOrarPentruZiua &Orar, int id_macrou, int Luna);

// The month code of the server's current date.
int LunaCurentaServer();
