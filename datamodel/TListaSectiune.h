#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// What the section lists share, whatever their row.
namespace sectiune {

// Raises when the row names no person yet.
void VerificaPersoana(const DescriereTabelaBaza &d, int id_persoana);
// Raises the generator to `cheie` when it stands below; generators are
// outside transactions, so a rolled-back save leaves it merely ahead.
void TinePasulGeneratorului(db::Query &Q, const QString &generator, int cheie);

} // namespace sectiune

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
        sectiune::VerificaPersoana(d, id);
        sectiune::TinePasulGeneratorului(Q, d.Generator, id);
        return this->FaInsertCuCheie(std::move(rand), id, Q);
    }

    // An update that finds no row raises (as every list's does): the clerk's entries are never dropped unsaid.
    void FaUpdate(const Row &rand, db::Query &Q) { this->Modifica(rand, Q); }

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
};

} // namespace UStructuriDate
