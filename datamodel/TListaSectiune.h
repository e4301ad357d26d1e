#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// The list of a one-row-per-person section table (B, C, D, F, G, H, H1 to H17).
// Its key is the person's id by construction: the insert writes it explicitly,
// so two workstations adding persons at once cannot shift one generator
// against another; the table's generator is only kept at or above it for
// anyone who still draws from it.
template <class Row>
class TListaSectiune : public TListaTabela<Row>
{
public:
    using Baza = TListaTabela<Row>;
    using PtrRand = typename Baza::PtrRand;
    using Baza::Baza;

    // Takes ownership of `rand`; its ID_PERSOANA must name the person already.
    int FaInsert(PtrRand rand, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        const int id = rand->ID_PERSOANA;
        if (id < 0)
            throw db::Error(QStringLiteral("Tabela %1: randul nu are persoana (ID_PERSOANA = %2); nu poate fi adaugat")
                                .arg(d.Tabela)
                                .arg(id));
        this->FaInsertCuCheie(std::move(rand), id, Q);
        TinePasulGeneratorului(Q, d.Generator, id);
        return id;
    }

    // An update that finds no row would drop the clerk's entries without a word: it raises.
    void FaUpdate(const Row &rand, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        if (Baza::FaUpdate(rand, Q) == 0)
            throw db::Error(QStringLiteral("Tabela %1: nu exista randul cu cheia %2; modificarile nu au fost salvate")
                                .arg(d.Tabela)
                                .arg(rand.*d.Cheie));
    }

    // The save of one person's section row: a row never written (key -1) is
    // inserted under the person's id, also for a person saved before; any
    // other row is updated and must exist.
    int Salveaza(PtrRand rand, int id_persoana, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        rand->ID_PERSOANA = id_persoana;
        if ((*rand).*d.Cheie == -1)
            return FaInsert(std::move(rand), Q);
        FaUpdate(*rand, Q);
        return (*rand).*d.Cheie;
    }

    // Raises the generator to `cheie` when it stands below; generators are
    // outside transactions, so a rolled-back save leaves it merely ahead.
    static void TinePasulGeneratorului(db::Query &Q, const QString &generator, int cheie)
    {
        Q.SetSQL(QStringLiteral("select gen_id(%1, 0) as \"Curent\" from RDB$DATABASE").arg(generator));
        Q.Open();
        int64_t curent = 0;
        try {
            curent = Q.FieldByName(QStringLiteral("Curent")).AsInt64();
        } catch (...) {
            Q.Close();
            throw;
        }
        Q.Close();
        if (curent >= cheie)
            return;
        Q.SetSQL(QStringLiteral("select gen_id(%1, %2) as \"Nou\" from RDB$DATABASE").arg(generator).arg(cheie - curent));
        Q.Open();
        Q.Close();
    }
};

} // namespace UStructuriDate
