/*
 * Describes the closed-month and monthly-situation tables and works out which months a closing
 * must record. InchideLuna reads the greatest closed code, lets LuniDeInregistrat expand it into
 * the missing codes and inserts one row per code on the caller's query. Column descriptions are
 * built on first use and shared afterwards.
 */
#include "TabeleSituatiiLunare.h"

#include "datamodel/RegistruTabele.h"

namespace UStructuriDate {

const DescriereTabela<TLUNI_INCHISE> &TLUNI_INCHISE::Descriere()
{
    using R = TLUNI_INCHISE;
    static const DescriereTabela<R> d{
        "LUNI_INCHISE", "G_ID_LUNA_INCHISA", &R::ID_LUNA_INCHISA,
        {Col("ID_LUNA_INCHISA", &R::ID_LUNA_INCHISA), Col("LUNA", &R::LUNA)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TSITUATIE_LUNARA> &TSITUATIE_LUNARA::Descriere()
{
    using R = TSITUATIE_LUNARA;
    static const DescriereTabela<R> d{
        "SITUATIE_LUNARA", "G_ID_SITUATIE_LUNARA", &R::ID_SITUATIE_LUNARA,
        {Col("ID_SITUATIE_LUNARA", &R::ID_SITUATIE_LUNARA), Col("AN", &R::AN), Col("LUNA", &R::LUNA),
         Col("ID_DISPOZITIE", &R::ID_DISPOZITIE), Col("CUANTUM_AJUTOR", &R::CUANTUM_AJUTOR), Col("STARE", &R::STARE),
         Col("ID_DOSAR", &R::ID_DOSAR), Col("NR_ORE", &R::NR_ORE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

int TListaLUNI_INCHISE::UltimaLunaInchisa()
{
    PauzaValidare<TListaLUNI_INCHISE> p(*this);
    // Zero is below every real month code, so an empty list yields 0, which LuniDeInregistrat
    // takes as nothing closed yet.
    int maxim = 0;
    for (const auto &l : Lista())
        maxim = std::max(maxim, l->LUNA);
    return maxim;
}

std::vector<int> TListaLUNI_INCHISE::LuniDeInregistrat(int ultimaLunaInchisa, int an, int luna, int anCurent)
{
    const int tinta = codluna::Cod(an, luna);
    // With 202311 closed and a target of 202402 the codes are 202312, 202401 and 202402; a target
    // already closed gives an empty vector.
    int cod = ultimaLunaInchisa > 0 ? codluna::Urmatoarea(ultimaLunaInchisa) : codluna::Cod(anCurent, 1);
    std::vector<int> r;
    for (; cod <= tinta; cod = codluna::Urmatoarea(cod))
        r.push_back(cod);
    return r;
}

std::vector<int> TListaLUNI_INCHISE::InchideLuna(int an, int luna, int anCurent, db::Query &Q)
{
    const std::vector<int> luni = LuniDeInregistrat(UltimaLunaInchisa(), an, luna, anCurent);
    for (int cod : luni) {
        auto r = std::make_shared<TLUNI_INCHISE>();
        r->InitializarePozitieNoua();
        r->LUNA = cod;
        FaInsert(r, Q);
    }
    return luni;
}

TSituatiiLunare::TSituatiiLunare()
{
    // The object registers itself here and the destructor undoes it, so it must stay in place
    // between the two.
    registru::CreeazaGrup(*this);
}

TSituatiiLunare::~TSituatiiLunare()
{
    registru::ElibereazaGrup(*this);
}

} // namespace UStructuriDate
