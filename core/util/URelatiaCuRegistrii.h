#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

// Per-user settings, one object per setting. A setting is the default value of a key under
// "\Software\<organisation>\<application>\…"; it is kept through QSettings, which on Windows is
// exactly that registry key and elsewhere a file readable by its owner only (it may hold a password).

class ERegistri : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

enum class RadacinaRegistri { UtilizatorCurent, Calculator };

class TLocatieCompleta
{
public:
    RadacinaRegistri ROOT = RadacinaRegistri::UtilizatorCurent;
    QString RegistryKey;

    void Compune(RadacinaRegistri Root, const QString &Cheie);

    void Citeste(QString &Valoare) const;             // creates a missing key, empty
    void CitesteCreandCheia(QString &Valoare) const;  // the same, announced as creation
    void CitesteCuImplicit(const QString &Implicit, QString &Valoare) const; // a missing key gets Implicit
    void Scrie(const QString &Valoare) const;
    void ScrieCreandCheia(const QString &Valoare) const;
    bool CreeazaCheia() const;                         // false when the key could be opened

    // The same reads returning the value.
    QString Citeste() const { QString v; Citeste(v); return v; }
    QString CitesteCuImplicit(const QString &Implicit) const { QString v; CitesteCuImplicit(Implicit, v); return v; }
};

extern TLocatieCompleta *LocatieMemorezUtilizatorul;
extern TLocatieCompleta *LocatieMemorezParola;
extern TLocatieCompleta *LocatiePornesteProgramulAutomat;
extern TLocatieCompleta *LocatieUtilizator;
extern TLocatieCompleta *LocatieParola;
extern TLocatieCompleta *LocatieIP;
extern TLocatieCompleta *LocatieExeVerPornit;
extern TLocatieCompleta *LocatieAIV_Locatie;
extern TLocatieCompleta *LocatiePaginaActiva;
extern TLocatieCompleta *LocatieDBRegistratura;

// The nine settings of the login window.
void CreeazaLocatiileLogin();
// A new holder of the registry-office database location, made the global one.
void CreeazaLocatiaDBRegistratura();
