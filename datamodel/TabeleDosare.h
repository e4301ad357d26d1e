#pragma once

#include "datamodel/TListaTabela.h"

#include <QStringList>

namespace UStructuriDate {

// Case-file kinds (TIP_DOSAR): exactly these ten codes exist.
enum TipDosar : int {
    tdVMG = 1,
    tdAjutorUrgenta = 2,
    tdAjutorInmormantare = 3,
    tdAlocatieSustinereFamilie = 4,
    tdAlocatieComplementara = 5,
    tdAjutorIncalzire = 6,
    tdSuplimentEducational = 7,
    tdIndemnizatieHandicap = 8,
    tdSuplimentEnergieLemne = 100,
    tdSuplimentEnergieElectrica = 200,
};

bool EsteTipDosarCunoscut(int tip);
// Raises the internal message for a code outside the ten.
void VerificaTipDosar(int tip);
// The kind as the clerk's messages name it; raises for an unknown code.
QString DenumireTipDosar(int tip);

// Stage letters (STADIU).
namespace stadiu {
inline const QString Nou = QStringLiteral("A");
inline const QString InPlata = QStringLiteral("P");
inline const QString Suspendat = QStringLiteral("S");
inline const QString Incetat = QStringLiteral("I");
inline const QString Neacordat = QStringLiteral("N");
} // namespace stadiu

// The decision texts a case file in `stadiu` can receive; raises on an unknown letter.
QStringList DispozitiiPermiseDinStadiu(const QString &stadiu);

struct TDOSARE : RandTabela<TDOSARE>
{
    int ID_DOSAR = 0;
    int ID_PERSOANA = 0;
    int NR_DOSAR = 0;
    TDateTime DATA_DOSAR;
    int TIP_DOSAR = 0;
    QString STADIU;
    Currency SUMA_IN_PLATA;
    Currency ORE_MUNCITE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TDOSARE> &Descriere();
};

class TListaDOSARE : public TListaTabela<TDOSARE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetDOSARE(int ID_DOSAR, PtrRand &ouDOSARE) const { return Get(ID_DOSAR, ouDOSARE); }
};

} // namespace UStructuriDate
