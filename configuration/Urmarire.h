#pragma once

#include "core/util/TDateTime.h"

#include <QHash>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace db { class Query; }

// The program zones the audit triggers write into URMARIRE.ZONA.
struct ZonaProgram
{
    int Cod;
    const char *Text;
};
const std::vector<ZonaProgram> &ZoneProgram();
// The zone's text; a code not in the table shows as its number.
QString TextZona(int cod);
// "Adaugare", "Modificare", "Stergere"; another code as its number.
QString TextOperatiune(int operatiune);
// A stored detail as the clerk reads it: a date the trigger glued to the next word is set apart by a blank.
QString DetaliuSeparat(const QString &detaliu);

class TLinieUrmarire
{
public:
    QString Utilizator, Calculator;   // shared with the filter lists
    TDateTime Moment;
    int Operatiune = 0, Zona = 0;
    QString DETALIU;                  // as stored
    bool Afisat = true;

    TDateTime Data() const { return Moment.DatePart(); }
    TDateTime Ora() const { return Moment.TimePart(); }
    // The operation's word, a blank and the stored detail.
    QString Detaliu() const;
};

namespace UFormUrmarireActvitate {

// A filter list: each value once, sorted on demand.
class TListaUtilizatori
{
public:
    // The list's copy of the text, so that every line of one user shares it.
    const QString &AdaugaUtilizator(const QString &Utilizator);
    void Sortare();   // locale-aware, case-sensitive
    int Count() const { return static_cast<int>(m_ordine.size()); }
    const QString &operator[](int i) const { return m_ordine[static_cast<size_t>(i)]; }

private:
    QHash<QString, int> m_dict;
    std::vector<QString> m_ordine;
};

} // namespace UFormUrmarireActvitate

using TListaCalculatoare = UFormUrmarireActvitate::TListaUtilizatori;

class TListaZone
{
public:
    void AdaugaZona(int Zona) { m_zone.emplace(Zona, TextZona(Zona)); }
    void Sortare() {}   // kept by code
    int Count() const { return static_cast<int>(m_zone.size()); }
    // By code, ascending.
    std::vector<std::pair<int, QString>> Zone() const { return {m_zone.begin(), m_zone.end()}; }

private:
    std::map<int, QString> m_zone;
};

// The whole audit trail, newest first, filtered in memory.
class TUrmarire : public std::vector<TLinieUrmarire>
{
public:
    // Reads URMARIRE with `Q` in the shared transaction (started for reading and rolled back
    // when none is open) and fills the three filter lists, sorted.
    void PopuleazaLista(db::Query &Q, UFormUrmarireActvitate::TListaUtilizatori &ListaUtilizatori,
                        TListaCalculatoare &ListaCalculatoare, TListaZone &ListaZone);

    // No text, operation 0 and no zone stand for "all". Marks Afisat and returns the shown lines in order.
    std::vector<int> Filtreaza(const std::optional<QString> &utilizator, const std::optional<QString> &calculator,
                               int operatiune, std::optional<int> zona);
};

// The statement the viewer reads the trail with.
QString SqlUrmarire();
