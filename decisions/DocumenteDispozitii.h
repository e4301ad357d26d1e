#pragma once

#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QString>
#include <functional>
#include <memory>

class TLocatieCompleta;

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

// The single web file of one decision: "Acordare_VMG_Ion Pop_31_3_2024.PDF" (the holder's name
// made one piece of a file name), and its title.
QString NumeFisierDispozitie(const TDispozitieCompusa &d, TDateTime DataDocumente);
QString TitluDispozitie(const TDispozitieCompusa &d);
// "Dispozitiile primarului pentru luna martie 2024"
QString TitluDispozitiiLuna(TDateTime DataDocumente);

// The folder where the clerk's workbench writes the decisions' PDF, remembered per user.
TLocatieCompleta &LocatieDispozitiiPDF();

// The closing words of a save: how many decisions of each kind, their numbers and date, and the
// PDF that holds them (none named when `CalePdf` is empty).
QString RezumatDispozitii(const TListaDosare &Lista, const QString &CalePdf);

// A saved decision composed again as it was issued: its kind, number, date, amount, the change of
// amount and hours from the decision before it, its stored reason (a note that it was not kept for
// decisions saved without one), the household it stated (its sheet's for decisions saved without one)
// and signatories; the holder's name and address as they stand today.
struct TDuplicatDispozitie
{
    TAntetDispozitii Antet;
    TDosar Dosar;
    TDispozitieCompusa Dispozitie;
};
// Raises when the decision is gone or was never issued.
std::unique_ptr<TDuplicatDispozitie> DuplicatDispozitie(int ID_DISPOZITIE);

// The latest decision issued for a case file; -1 when there is none.
int UltimaDispozitieADosarului(int id_dosar);

} // namespace UHelper_DispozitiaPrimarului_N
