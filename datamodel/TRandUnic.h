#pragma once

#include "datamodel/DescriereTabela.h"
#include "datamodel/TabelaCache.h"

#include <cstdint>
#include <map>
#include <vector>

namespace UStructuriDate {

// A table of exactly one row, cached as one object (the row's fields are the
// derived class's own). Same change checking as the lists; no insert, no delete.
// A write sends only the columns the caller changed since the row was read, so
// two workstations editing different settings do not undo each other.
class RandUnicBaza : public TabelaCache, public RandBaza
{
public:
    // A column's value in memory: the member of the column's kind; the others stay unused.
    struct Valoare
    {
        int I = 0;
        QString S;
        TDateTime M;
        Currency C;

        static Valoare Numar(int i)
        {
            Valoare v;
            v.I = i;
            return v;
        }
        static Valoare Text(QString s)
        {
            Valoare v;
            v.S = std::move(s);
            return v;
        }
        // the empty value of any column
        static Valoare Gol() { return Numar(-1); }
    };
    using Valori = std::map<QString, Valoare>;   // by column name

    // What a form copied of the row: some of its columns as stored, and the row's version (its
    // FC_HASH, -1 for none) they were read at.
    struct Copie
    {
        Valori Coloane;
        int64_t Versiune = -1;
    };

    const QString &SQL() const { return m_sql; }
    const QString &SQL_UPDATE() const { return m_sqlUpdate; }
    int NumarRanduri() const override { return 1; }

    // Writes the columns changed since the last read, with the writer's name and
    // computer; nothing changed, nothing sent. The row is read again at the next
    // refresh, so a rollback by the caller does not leave it wrong in memory.
    void FaUpdate(db::Query &Q);

    // The row guard, for a form that keeps its own copy of some columns and writes back only those
    // its clerk changed. `CopiazaStocate` reads the named columns as stored now, in the transaction
    // of Q; the cached row is left as it is.
    Copie CopiazaStocate(const QStringList &coloane, db::Query &Q) const;
    // Writes `noi` (the changed columns, by name) only while the stored row is still the version
    // `copie` was read at. The row is shared by many pages and workstations: a version moved only by
    // columns outside `noi` is taken into the copy and the write tried again; a column of `noi` stored
    // otherwise than copied is the conflict (db::ConflictError, db::MesajConflict()), nothing written.
    // Once written, `copie` holds the row as stored and the version written; on a failure it is left
    // as it was. An empty `noi` writes nothing.
    void FaUpdate(const Valori &noi, Copie &copie, db::Query &Q) const;

protected:
    explicit RandUnicBaza(const DescriereTabelaBaza &d) : TabelaCache(d) {}

    // Called by the derived constructor, once its fields exist.
    void Porneste(bool InitializezLista);

    void Reimprospateaza() override { ReimprospateazaDinHash(); }
    void ReimprospateazaDinHash();
    // Every column from the first row; NULL and a missing row give the empty values.
    void CitesteLinie(db::Query &Q);

private:
    Valoare ia(const Coloana &c) const;
    const Coloana &coloana(const QString &nume) const;

    QString m_sql, m_sqlUpdate;
    std::vector<Valoare> m_citite;   // each column as last read or written
};

template <class Row>
class TRandUnic : public RandUnicBaza
{
public:
    TRandUnic(const TRandUnic &) = delete;
    TRandUnic &operator=(const TRandUnic &) = delete;

    static const DescriereTabela<Row> &Descriere() { return Row::Descriere(); }

protected:
    TRandUnic() : RandUnicBaza(Row::Descriere()) {}
};

} // namespace UStructuriDate
