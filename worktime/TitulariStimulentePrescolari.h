#pragma once

#include "datamodel/CeFolosesteRandul.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace UAsistentaInput {
class TDosarN;
}

// The case holders with a child at kindergarten, who may apply for the kindergarten incentive.
namespace UListaTitulariPtStimulentePrescolari {

struct TPozitie
{
    int id_persoana = -1;
    QString NumeSiPrenume;
    QString CNP;
};

class TListaPozitii
{
public:
    std::unordered_map<int, std::unique_ptr<TPozitie>> Dict;   // by id_persoana
    std::vector<TPozitie *> Lista;                              // display order

    void PopuleazaDict();
    // By name, then CNP (Romanian collation, case-sensitive), then id.
    void Sortare();
};

// Whether any cached case file, of any kind, belongs to the person.
bool AreDosar(int id_persoana);

// Saves the new case file with its applications for the holder in one transaction. Returns '' when
// saved, or the refusal when the configuration checks case-file numbers and the number is taken
// (checked again inside the transaction); on an error nothing is written and it propagates. The
// number proposed to the clerk (`NrPropus`, kept as proposed) that a case file saved meanwhile holds
// gives way to the next free one, and the clerk is told; while another workstation's save or run holds
// the numbers past the lock wait, EroareDate(MesajNumereOcupate()) and nothing written. The holder is changed: without the
// right to change holders or the right of the case file's kind, "Nu aveti acces la aceasta sectiune"
// and nothing written.
QString SalveazaDosarNou(UAsistentaInput::TDosarN &Dosar, int id_persoana, int NrPropus = 0);

} // namespace UListaTitulariPtStimulentePrescolari
