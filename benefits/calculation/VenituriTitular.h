#pragma once

#include "datamodel/TabeleVenituri.h"

namespace UAsistentaInput {
class TInfoPersoana;
}

namespace UProceduriCalcul {

// The holder's income rows of section H, in order H1 .. H17; a missing row
// (none) counts as an income of 0 in every item.
struct SectiuniH
{
    const UStructuriDate::TPERSOANE_H1 *H1 = nullptr;
    const UStructuriDate::TPERSOANE_H2 *H2 = nullptr;
    const UStructuriDate::TPERSOANE_H3 *H3 = nullptr;
    const UStructuriDate::TPERSOANE_H4 *H4 = nullptr;
    const UStructuriDate::TPERSOANE_H5 *H5 = nullptr;
    const UStructuriDate::TPERSOANE_H6 *H6 = nullptr;
    const UStructuriDate::TPERSOANE_H7 *H7 = nullptr;
    const UStructuriDate::TPERSOANE_H8 *H8 = nullptr;
    const UStructuriDate::TPERSOANE_H9 *H9 = nullptr;
    const UStructuriDate::TPERSOANE_H10 *H10 = nullptr;
    const UStructuriDate::TPERSOANE_H11 *H11 = nullptr;
    const UStructuriDate::TPERSOANE_H12 *H12 = nullptr;
    const UStructuriDate::TPERSOANE_H13 *H13 = nullptr;
    const UStructuriDate::TPERSOANE_H14 *H14 = nullptr;
    const UStructuriDate::TPERSOANE_H15 *H15 = nullptr;
    const UStructuriDate::TPERSOANE_H16 *H16 = nullptr;
    const UStructuriDate::TPERSOANE_H17 *H17 = nullptr;

    // The person's rows from the cache (master rows, no refresh); those the cache lacks stay none.
    static SectiuniH DinCache(int id_persoana);
    // The rows of a person's live case model.
    static SectiuniH DinModel(const UAsistentaInput::TInfoPersoana &i);
};

// The sums of the holder's item amounts by the groups the calculations use.
struct SumeVenit
{
    Currency GrupaA;          // VMG group A without the H14 allowances
    Currency AlocatiiH14;     // H14_1 .. H14_3: group A while the working year is before 2016
    Currency GrupaB;
    Currency GrupaC;
    Currency TotalDeclarat;   // all 82 items, each once
    bool AreSalariu = false;  // some H2 item above 0

    Currency GrupaAVMG(int AnCurent) const { return AnCurent < 2016 ? GrupaA + AlocatiiH14 : GrupaA; }
    Currency VenitGradinita() const { return GrupaA + AlocatiiH14; }
};

SumeVenit SumeazaVenituri(const SectiuniH &H);

} // namespace UProceduriCalcul
