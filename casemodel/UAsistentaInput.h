#pragma once

// The live case model of one person: everything of the unit in one include.
#include "casemodel/UAsistentaInput_CNP.h"
#include "casemodel/UAsistentaInput_DocumentScanat.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Linii.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/UAsistentaInput_StareLinie.h"
#include "casemodel/UAsistentaInput_helperStructuriDate.h"
