#pragma once

// The data-model unit: the table pattern and every cached table, one header per family.
#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/RanduriConfigurare.h"
#include "datamodel/TConfigurari.h"
#include "datamodel/TGeneratoare.h"
#include "datamodel/TListaTabela.h"
#include "datamodel/TRandUnic.h"
#include "datamodel/TabelaSugestie.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabeleLegislatie.h"
#include "datamodel/TabeleSemnaturi.h"
#include "datamodel/TabeleUtilizatori.h"
