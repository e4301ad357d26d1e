#pragma once

#include "datamodel/DescriereTabela.h"
#include "datamodel/TabelaCache.h"

#include <vector>

namespace UStructuriDate {

// A table of exactly one row, cached as one object (the row's fields are the
// derived class's own). Same change checking as the lists; no insert, no delete.
// A write sends only the columns the caller changed since the row was read, so
// two workstations editing different settings do not undo each other.
class RandUnicBaza : public TabelaCache, public RandBaza
{
public:
    const QString &SQL() const { return m_sql; }
    const QString &SQL_UPDATE() const { return m_sqlUpdate; }
    int NumarRanduri() const override { return 1; }

    // Writes the columns changed since the last read, with the writer's name and
    // computer; nothing changed, nothing sent. The row is read again at the next
    // refresh, so a rollback by the caller does not leave it wrong in memory.
    void FaUpdate(db::Query &Q);

protected:
    explicit RandUnicBaza(const DescriereTabelaBaza &d) : TabelaCache(d) {}

    // Called by the derived constructor, once its fields exist.
    void Porneste(bool InitializezLista);

    void Reimprospateaza() override { ReimprospateazaDinHash(); }
    void ReimprospateazaDinHash();
    // Every column from the first row; NULL and a missing row give the empty values.
    void CitesteLinie(db::Query &Q);

private:
    struct Valoare
    {
        int I = 0;
        QString S;
        TDateTime M;
        Currency C;
    };

    Valoare ia(const Coloana &c) const;
    bool egal(const Coloana &c, const Valoare &v) const;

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
