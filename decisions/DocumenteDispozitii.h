#pragma once

#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QString>
#include <functional>

namespace UHelper_DispozitiaPrimarului_N {

// The header every decision page carries.
struct TAntetDispozitii
{
    QString judet;
    QString primaria;   // "COMUNA ALBA"
    int an_curent = 0;
    QString functie1, functionar1, functie2, functionar2;
};
// Raises on an unknown rank or when "Dispozitia primarului" has no signatures.
TAntetDispozitii AntetDispozitii(TDateTime DataDocumente);

// One decision as its page prints it.
struct TDispozitieCompusa
{
    TFelDispozitie Fel;
    TDosar *Dosar;
    QString Subtitlu, Text1, text2, nr_dispozitie, data_dispozitie;
};

// Numbers the decisions of the eight lists from NrPrim, in saving order, writes number and dates
// into each record and hands each composed decision to `pe`. Web hides address and CNP.
// The texts of every decision are composed before the next one is numbered, so a type without
// texts stops the walk there.
void CompuneDispozitiile(const TListaDosare &Lista, int NrPrim, TDateTime DataDocumente, bool Web,
                         const std::function<void(const TDispozitieCompusa &)> &pe);

// 1 + the largest registration number of every decision saved so far (1 when there is none).
int NrPrimDocumentPropus();

// "2024-3-31"
QString DataYMD(TDateTime d);

// The single web file of one decision: "Acordare_VMG_Ion Pop_31_3_2024.PDF", and its title.
QString NumeFisierDispozitie(const TDispozitieCompusa &d, TDateTime DataDocumente);
QString TitluDispozitie(const TDispozitieCompusa &d);
// "Dispozitiile primarului pentru luna martie 2024"
QString TitluDispozitiiLuna(TDateTime DataDocumente);

} // namespace UHelper_DispozitiaPrimarului_N
