#pragma once

#include "core/util/TDateTime.h"

#include <QString>

// Open ends of periods as the tables keep them: 01.01.2100 in the minimum wage, ISR and
// minimum-income tables, 31.12.2100 in the later ones.
TDateTime SfarsitDeschis();
TDateTime SfarsitDeschisLung();

// A period's start in words, "---" for a period without beginning (date 0).
QString TextDataStart(TDateTime d);
// A period's end in words, "---" when it is the open end given.
QString TextDataStop(TDateTime d, TDateTime deschis);
// An end in the year 2100, whichever of the two days the writer used.
bool EsteSfarsitDeschis(TDateTime d);
// A period's end in words, "---" for an end in the year 2100.
QString TextDataStop(TDateTime d);
// The same in figures (dd.mm.yyyy): "---" for a start of date 0, and for an end that is the open end given.
QString TextDataStartScurt(TDateTime d);
QString TextDataStopScurt(TDateTime d, TDateTime deschis);

// The refusal of a period that ends before it begins.
extern const char *const MesajStopInainteDeStart;
