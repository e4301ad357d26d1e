#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

// The texts the printed applications put into their fields and character boxes.

// The boxes of one field: box i (from 0) holds character i; boxes beyond the text are empty.
// A text longer than the boxes keeps its further characters (they go to boxes no form shows).
QStringList CasuteCaractere(const QString &text, int NrCasute);

// The evidence text of one income item: "AB, Nr. 12, din: 05 martie 2024", "Nr. 12", "Din: …".
QString CompuneInfoAdeverinta(const QString &Act, const QString &Nr, TDateTime Data);

// A quantity of section G with two decimals and its unit: " Ha" for land, " Buc" for animals.
QString TextCantitate(Currency Valoare, bool Hectare);

// Two decimals, preceded by blanks so that totals below 10.000 lei line up; empty below zero.
QString AliniazaSumaLaDreapta(Currency Suma);

// Two decimals with thousands; empty for 0.
QString SumaSauGol(Currency Suma);
QString Suma2(Currency Suma);

// "M" for a CNP beginning 1, 3, 5, 7 or 9, "N" for an empty one, "F" otherwise.
QString SexDinCNP(const QString &CNP);

// DDMMYY for a date after the empty one, else empty.
QString DataInCasute(TDateTime Data);
// The date in words for a date after the empty one, else empty.
QString DataInLitereSauGol(TDateTime Data);

// "BI", "CI" and, where the form knows it, "CN"; empty for any other code.
QString TipActIdentitate(int Cod, bool CuCN);

// A "Nu" (0) / "Da" (1) question stored as the item's index: 1 or 0 as answered, -1 for no answer
// (the -1 of a new file, or a code no item has).
int RaspunsNuDa(int Index);
// A yes/no column as its selector shows it: "D" stays "D", anything else reads "N".
QString DaSauNu(const QString &Valoare);
// A count of goods as the form prints it: empty for none (0, or -1 not answered).
QString NumarSauGol(int Numar);

// The heating regimes the forms know: 1 thermal, 2 gas, 3 solid fuel, 8 electricity, 0 none.
// -1 (none recorded) reads as 0; any other value raises the forms' message.
int RegimTermicCunoscut(int Regim);

// One income line of a form: its slot (1 to 80, 200 for H5_11, 201 for H8_10) and item.
struct SlotVenit
{
    int Slot;
    int Sectiune;
    int Element;
    QString Info() const;      // "h12_info"
    QString Valoare() const;   // "H12_valoare"; slot 2 is spelled "h2_valoare"
    QString Coloana() const;   // "H2_9": the item's columns
};
// The 82 slots in the order of the items.
const std::vector<SlotVenit> &SloturiVenit();
