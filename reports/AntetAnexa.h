#pragma once

#include <QString>

// The two forms in which the annexes print the town hall's address.
enum class FormaAdresa {
    CuLocalitate,    // "Loc, Str. X, Nr. 1"
    FaraLocalitate,  // "Str. X, Nr. 1"
};

QString AdresaPrimarie(const QString &localitate, const QString &strada, const QString &numar, FormaAdresa forma);

struct SemnaturiRaport
{
    QString Functie1, Functionar1, Functie2, Functionar2, Functie3, Functionar3;
};

// The three signatories configured for the report's name; raises when it has none configured.
SemnaturiRaport CitesteSemnaturi(const QString &raport);

// The header row of the monthly annexes.
struct DateGenerale
{
    QString LunaSiAn;
    QString Primaria;
    QString Judet;
    QString Adresa;
    QString CUI;
    QString CodPostal;
    QString DelegatNume;
    QString DelegatPrenume;
    QString DelegatCNP;
    QString PrimarNumeSiPrenume;
    QString Semnatura3Functie;
    QString Semnatura3Nume;
};

// The town hall part of the header, from the cached configuration (its checks paused, one refresh first).
struct DatePrimarie
{
    QString Primaria, Judet, Localitate, Strada, Numar, CUI, CodPostal;
    int AnCurent = 0;
    int Rang = -1;
};
DatePrimarie CitesteDatePrimarie();

// The whole header of an annex: the town hall, and the signatories mapped onto the delegate, the mayor
// and the third signature as the report's name says; raises for a name the mapping does not know.
DateGenerale CitesteDateGenerale(const QString &raport, const QString &lunaSiAn, FormaAdresa forma);
