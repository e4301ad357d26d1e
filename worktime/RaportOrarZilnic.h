#pragma once

#include "datamodel/TabeleOrar.h"

#include <QString>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

// One printed row: a member who works that day, with one cell per hour of the day.
struct TLinieRaport
{
    static inline const QString Idem = QStringLiteral("<<<IDEM>>>");

    int id_persoana = -1;
    int id_componenta_familie = -1;
    QString NumeSiPrenumeComponentaFamilie;
    QString NumeSiPrenumeTitularDosar;
    int id_activitate = -1;
    TDateTime OraStart;
    TDateTime OraStop;
    std::array<QString, 24> Activitate;   // cell h covers h:00 to h+1:00

    // A cell equal to the one before it (as it was) becomes Idem, so the print merges the run into one box.
    void RegularizareLiniiCuTagPtInterpretareInRaport();
};

// The hour cells [first, last] that an interval [start, stop) touches; false when it touches none.
bool CeluleOrare(TDateTime OraStart, TDateTime OraStop, int &Prima, int &Ultima);

// The rows of one printed schedule, one per member, and the span of hours they fill.
class TLiniiRaport
{
public:
    std::unordered_map<int, std::unique_ptr<TLinieRaport>> Dict;   // by member
    std::vector<TLinieRaport *> Lista;                             // print order
    int OraStartMaster = 0;
    int OraStopMaster = 0;

    void Goleste();
    void AdaugaLaDict(const UStructuriDate::TORAR_ZILNIC_POZITII &Pozitie);
    bool GetLinie(int id_componenta_familie, TLinieRaport *&Linie) const;
    int GetOraStartZi() const { return OraStartMaster; }
    int GetOraStopZi() const { return OraStopMaster; }
    void Sortare();

private:
    bool m_areOre = false;
};

// The town hall's address from its parts, each skipped when empty after trimming.
QString CompuneAdresaPrimarie(const QString &localitate, const QString &strada, const QString &numar,
                              const QString &cod_postal, const QString &judet);
