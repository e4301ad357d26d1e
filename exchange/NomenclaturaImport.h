#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace db { class Query; }

// The localities, streets and postal codes a persons workbook names, written before the
// persons: each distinct one once, a row the database already holds reused.
namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

struct TLocalitate
{
    int id_localitate = -1;
    QString Denumire;
};

struct TStrada
{
    int id_strada = -1;
    int id_localitate = -1;
    QString Denumire;
};

struct TCodPostal
{
    int id_cod_postal = -1;
    int id_strada = -1;
    int CodPostal = 0;
};

// Names are compared exactly, case and blanks included. Entries keep the order in which
// they were first met; `ScrieListaInDB` reuses a row of the same key already in the table
// (the first by id), inserts the others and keeps every id.
class TListaLocalitati
{
public:
    void Clear();
    void QuickAdd(const QString &DenumireLocalitate);
    // Qcitire reads the table; Qgen and Qins are prepared for the inserts.
    void ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins);
    int Get_IdLocalitate_DupaDenumire(const QString &DenumireLocalitate) const;
    const std::vector<TLocalitate> &Lista() const { return m_lista; }
    int Inserate() const { return m_inserate; }

private:
    std::vector<TLocalitate> m_lista;
    QHash<QString, int> m_index;
    int m_inserate = 0;
};

class TListaStrazi
{
public:
    void Clear();
    void QuickAdd(int id_localitate, const QString &DenumireStrada);
    void ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins);
    int Get_Id_Strada_DupaDenumireSiIdLocaliate(const QString &DenumireStrada, int id_localitate) const;
    const std::vector<TStrada> &Lista() const { return m_lista; }
    int Inserate() const { return m_inserate; }

private:
    std::vector<TStrada> m_lista;
    QHash<QString, int> m_index;
    int m_inserate = 0;
};

class TListaCoduriPostale
{
public:
    void Clear();
    void QuickAdd(int id_strada, int CodPostal);
    void ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins);
    int Get_IdCodPostal_DupaCodPostalSiIdStrada(int CodPostal, int id_strada) const;
    const std::vector<TCodPostal> &Lista() const { return m_lista; }
    int Inserate() const { return m_inserate; }

private:
    std::vector<TCodPostal> m_lista;
    QHash<QString, int> m_index;
    int m_inserate = 0;
};

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
