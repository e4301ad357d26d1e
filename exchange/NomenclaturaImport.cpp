/*
 * Collects the distinct localities, streets and postal codes of an import and turns each into a
 * database id. Each list pairs a vector in order of arrival with a hash from key to position, so a
 * repeated QuickAdd costs one lookup. The lists form a chain: a street's key holds its locality's
 * id and a code's key its street's id, so ScrieListaInDB must run on one list before the next one
 * is filled. Afterwards the Get functions answer from memory and throw when no id is known.
 */
#include "NomenclaturaImport.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TabeleAdrese.h"
#include "exchange/ScriereRanduriNoi.h"

#include <functional>

using namespace UStructuriDate;

namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

namespace {

// The bar ends the number, so two pairs cannot run together: locality 12 with "3 Mai" gives "12|3
// Mai" and locality 1 with "23 Mai" gives "1|23 Mai", where plain joining would make both "123
// Mai".
QString cheieStrada(int id_localitate, const QString &denumire)
{
    return QString::number(id_localitate) + QLatin1Char('|') + denumire;
}

QString cheieCod(int id_strada, int cod)
{
    return QString::number(id_strada) + QLatin1Char('|') + QString::number(cod);
}

// The table's existing rows by key, the lowest id of a key first.
QHash<QString, int> existente(db::Query &Q, const QString &sql, const std::function<QString(db::Query &)> &cheie)
{
    QHash<QString, int> out;
    Q.SetSQL(sql);
    Q.Open();
    while (!Q.Eof()) {
        // Keeping the first row met yields the lowest id only because the queries passed in order
        // by id; column 0 must be that id.
        const QString k = cheie(Q);
        if (!out.contains(k))
            out.insert(k, Q.Fields(0).AsInteger());
        Q.Next();
    }
    Q.Close();
    return out;
}

} // namespace

void TListaLocalitati::Clear()
{
    m_lista.clear();
    m_index.clear();
    m_inserate = 0;
}

void TListaLocalitati::QuickAdd(const QString &DenumireLocalitate)
{
    if (m_index.contains(DenumireLocalitate))
        return;
    m_index.insert(DenumireLocalitate, int(m_lista.size()));
    m_lista.push_back({-1, DenumireLocalitate});
}

void TListaLocalitati::ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins)
{
    const QHash<QString, int> vechi = existente(
        Qcitire, QStringLiteral("select id_localitate, denumire from localitati order by id_localitate"),
        [](db::Query &q) { return q.Fields(1).AsString(); });
    // Built after the table has been read; it prepares both statements once for the whole loop,
    // and its destructor unprepares them, also when an insert throws.
    exchange::ScriereRanduriNoi<TLOCALITATI> scriere(Qgen, Qins);
    for (TLocalitate &l : m_lista) {
        l.id_localitate = vechi.value(l.Denumire, -1);
        if (l.id_localitate != -1)
            continue;
        TLOCALITATI r;
        r.InitializarePozitieNoua();
        r.DENUMIRE = l.Denumire;
        // The new id goes back into the entry, where the lookup below finds it; m_inserate counts
        // inserted rows only, not reused ones.
        l.id_localitate = scriere.Insereaza(r);
        ++m_inserate;
    }
}

int TListaLocalitati::Get_IdLocalitate_DupaDenumire(const QString &DenumireLocalitate) const
{
    // Both a name that was never added and one not yet written end as -1, and so in the exception.
    const int i = m_index.value(DenumireLocalitate, -1);
    const int id = i < 0 ? -1 : m_lista[size_t(i)].id_localitate;
    if (id == -1)
        throw EroareAplicatie(QStringLiteral("Nu pot identifica un id_localitate pentru localitatea cu denumirea \"%1\"")
                                  .arg(DenumireLocalitate));
    return id;
}

void TListaStrazi::Clear()
{
    m_lista.clear();
    m_index.clear();
    m_inserate = 0;
}

void TListaStrazi::QuickAdd(int id_localitate, const QString &DenumireStrada)
{
    const QString k = cheieStrada(id_localitate, DenumireStrada);
    if (m_index.contains(k))
        return;
    m_index.insert(k, int(m_lista.size()));
    m_lista.push_back({-1, id_localitate, DenumireStrada});
}

void TListaStrazi::ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins)
{
    // A street row without a locality gets the key part -1, so it cannot pass for a street of a
    // real locality.
    const QHash<QString, int> vechi = existente(
        Qcitire, QStringLiteral("select id_strada, id_localitate, denumire from strazi order by id_strada"),
        [](db::Query &q) { return cheieStrada(q.Fields(1).IsNull() ? -1 : q.Fields(1).AsInteger(), q.Fields(2).AsString()); });
    exchange::ScriereRanduriNoi<TSTRAZI> scriere(Qgen, Qins);
    for (TStrada &s : m_lista) {
        s.id_strada = vechi.value(cheieStrada(s.id_localitate, s.Denumire), -1);
        if (s.id_strada != -1)
            continue;
        TSTRAZI r;
        r.InitializarePozitieNoua();
        r.ID_LOCALITATE = s.id_localitate;
        r.DENUMIRE = s.Denumire;
        s.id_strada = scriere.Insereaza(r);
        ++m_inserate;
    }
}

int TListaStrazi::Get_Id_Strada_DupaDenumireSiIdLocaliate(const QString &DenumireStrada, int id_localitate) const
{
    const int i = m_index.value(cheieStrada(id_localitate, DenumireStrada), -1);
    const int id = i < 0 ? -1 : m_lista[size_t(i)].id_strada;
    if (id == -1)
        throw EroareAplicatie(QStringLiteral("Nu am putut identifica un id_strada!!!!!"));
    return id;
}

void TListaCoduriPostale::Clear()
{
    m_lista.clear();
    m_index.clear();
    m_inserate = 0;
}

void TListaCoduriPostale::QuickAdd(int id_strada, int CodPostal)
{
    const QString k = cheieCod(id_strada, CodPostal);
    if (m_index.contains(k))
        return;
    m_index.insert(k, int(m_lista.size()));
    m_lista.push_back({-1, id_strada, CodPostal});
}

void TListaCoduriPostale::ScrieListaInDB(db::Query &Qcitire, db::Query &Qgen, db::Query &Qins)
{
    const QHash<QString, int> vechi = existente(
        Qcitire, QStringLiteral("select id_cod_postal, id_strada, cod_postal from coduri_postale order by id_cod_postal"),
        [](db::Query &q) {
            // Rows lacking a street or a code all share the empty key; cheieCod always puts in a
            // bar, so no entry can match them.
            return q.Fields(1).IsNull() || q.Fields(2).IsNull()
                       ? QString()
                       : cheieCod(q.Fields(1).AsInteger(), q.Fields(2).AsInteger());
        });
    exchange::ScriereRanduriNoi<TCODURI_POSTALE> scriere(Qgen, Qins);
    for (TCodPostal &c : m_lista) {
        c.id_cod_postal = vechi.value(cheieCod(c.id_strada, c.CodPostal), -1);
        if (c.id_cod_postal != -1)
            continue;
        TCODURI_POSTALE r;
        r.InitializarePozitieNoua();
        r.ID_STRADA = c.id_strada;
        r.COD_POSTAL = c.CodPostal;
        c.id_cod_postal = scriere.Insereaza(r);
        ++m_inserate;
    }
}

int TListaCoduriPostale::Get_IdCodPostal_DupaCodPostalSiIdStrada(int CodPostal, int id_strada) const
{
    const int i = m_index.value(cheieCod(id_strada, CodPostal), -1);
    const int id = i < 0 ? -1 : m_lista[size_t(i)].id_cod_postal;
    if (id == -1)
        throw EroareAplicatie(QStringLiteral("Nu pot identifica un cod postal!!!!!"));
    return id;
}

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
