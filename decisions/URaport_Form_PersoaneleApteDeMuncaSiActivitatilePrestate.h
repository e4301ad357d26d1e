#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The monthly situation of the able-to-work persons of the VMG households: per holder of a granted
// VMG case file, who does the community work, the hours owed and worked in the month and what was done.
namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate {

struct TLinieRaport
{
    int id_persoana = -1;   // the holder
    QString nume, prenume, cnp;
    QString nume_persoana_apta, prenume_persoana_apta, cnp_persoana_apta;
    int nr_ore_aferente = 0;
    int nr_ore_efectuate = 0;
    QString activitati_restate;   // one activity a line
};

class TTabelRaport
{
public:
    bool GetLinie(int id_persoana, TLinieRaport *&ouLinie) const;
    // The rows of month 1 to 12 of CONFIGURARE.AN_CURENT.
    void PopuleazaDict(int PentruLuna);
    // The rows of that month of year `an`; the lists are read in memory, never a statement per row.
    // A decision whose case file or holder is missing is left out with a message naming it; a working
    // member of an unknown role stops the rows with its message (those built so far stay).
    void PopuleazaDict(int PentruLuna, int an);
    void Sortare();

    std::vector<const TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

// The header as the situation prints it, from CONFIGURARE and its county read in a transaction of
// its own; empty when the configured county is missing.
struct TAntet
{
    QString Judet, primaria, adresa_completa, tel_fax, mail;
};
TAntet CitesteAntet();

// CONFIGURARE.AN_CURENT, read in a transaction of its own; raises when it is not set.
int CitesteAnCurent();

// "octombrie 2024"
QString LunaAnGenerare(int luna, int an);

} // namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate
