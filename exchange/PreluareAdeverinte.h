#pragma once

#include "core/util/TDateTime.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// Certificates from the tax office (ANAF) or the employment office (AJOFM) registered in bulk,
// one of one date for every listed person the clerk did not tick.
namespace UPreluareAdeverinte_AJOFM_ANAF {

// a partner or a dependant of a holder
struct TAltaPersoana
{
    int id_persoana = -1;                  // the holder's
    int id_persoana_in_intretinere = -1;   // the dependant's; the holder's for the partner
    QString nume_si_prenume;
    QString cnp;
    QString tip_persoana;                  // "PARTENER" or "PERSOANA IN INTRETINERE"
    int criteriu_ordinare = 0;
    bool bifat = false;
    bool Vizibil = true;
};

class TListaAltepersoane
{
public:
    void QuickAdd(int id_persoana, int id_persoana_in_intretinere, const QString &nume_si_prenume, const QString &cnp,
                  const QString &tip_persoana);
    // The partner first, then by name and CNP.
    void Sortare();
    const std::vector<TAltaPersoana *> &Lista() const { return m_lista; }

private:
    std::vector<std::unique_ptr<TAltaPersoana>> m_detinute;
    std::vector<TAltaPersoana *> m_lista;
};

// a holder: every PERSOANE row
struct TPersoana
{
    int id_persoana = -1;
    int id_componenta_persoana = -1;
    QString nume_si_prenume;
    QString cnp;
    bool bifat = false;
    bool vizibil = true;
    TListaAltepersoane ListaPersoaneInIntretinere;
};

class TListaTitulari
{
public:
    // Every holder with the partner of section D and the dependants, from the cache.
    void Populeaza();
    void Sortare();
    const std::vector<TPersoana *> &Lista() const { return m_lista; }

private:
    std::map<int, std::unique_ptr<TPersoana>> m_dict;
    std::vector<TPersoana *> m_lista;
};

// The household rows, by holder, dependant, child and role.
class TListaComponentaPersoaneLoco
{
public:
    void Populeaza();
    // The row's id, or -1; a dependant ("PERSOANA IN INTRETINERE") is looked up by its role "ALTUL".
    int GetPozitie(int id_persoana, int id_persoana_in_intretinere, int id_copil, const QString &tip_persoana) const;

private:
    QHash<QString, int> m_dict;
};

// One certificate of date `data` for every unticked holder, partner and dependant, written by
// bulk inserts in one transaction of the shared connection; on failure nothing remains.
// Returns how many certificates were registered. Without the right to change holders it refuses
// "Nu aveti acces la aceasta sectiune", with nothing written.
int GenereazaAdeverintele(const QString &Pentru, TDateTime data, const TListaTitulari &titulari,
                          const TListaComponentaPersoaneLoco &componente);

} // namespace UPreluareAdeverinte_AJOFM_ANAF
