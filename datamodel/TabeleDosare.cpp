/*
 * Answers which case-file kinds exist, what they are called and which decisions each stage allows,
 * and describes the DOSARE table. One constant table of kinds feeds the existence test, the
 * raising check and the naming, all through one search, so they cannot disagree.
 */
#include "TabeleDosare.h"

#include "datamodel/Eroare.h"

namespace UStructuriDate {

namespace {

struct TipCunoscut
{
    int Cod;
    const char *Denumire;
};

// A code added to TipDosar but not here counts as unknown, and VerificaTipDosar raises for it.
const TipCunoscut TipuriDosar[] = {
    {tdVMG, "VMG"},
    {tdAjutorUrgenta, "ajutor de urgenta"},
    {tdAjutorInmormantare, "ajutor de inmormantare"},
    {tdAlocatieSustinereFamilie, "alocatie pentru sustinerea familiei"},
    {tdAlocatieComplementara, "alocatie complementara"},
    {tdAjutorIncalzire, "ajutor pentru incalzire"},
    {tdSuplimentEducational, "supliment educational"},
    {tdIndemnizatieHandicap, "indemnizatie persoane cu handicap"},
    {tdSuplimentEnergieLemne, "supliment pentru energie (lemne)"},
    {tdSuplimentEnergieElectrica, "supliment pentru energie electrica"},
};

// Returns a pointer into the static table, or nullptr when no code matches, as for 9.
const TipCunoscut *cauta(int tip)
{
    for (const auto &t : TipuriDosar)
        if (t.Cod == tip)
            return &t;
    return nullptr;
}

} // namespace

bool EsteTipDosarCunoscut(int tip)
{
    return cauta(tip) != nullptr;
}

void VerificaTipDosar(int tip)
{
    if (!cauta(tip))
        throw EroareDate(QStringLiteral("A aparut un tip nou de dosare, iar aici ai uitat sa-i implementezi codul pentru ")
                         + QString::number(tip) + QStringLiteral("!!!"));
}

QString DenumireTipDosar(int tip)
{
    // Raises for an unknown code, so the search below cannot return nullptr when its result is
    // dereferenced.
    VerificaTipDosar(tip);
    return QString::fromLatin1(cauta(tip)->Denumire);
}

QStringList DispozitiiPermiseDinStadiu(const QString &s)
{
    if (s == stadiu::Nou)
        return {QStringLiteral("ACORDARE"), QStringLiteral("NEACORDARE"), QStringLiteral("RESPINGERE")};
    if (s == stadiu::InPlata)
        return {QStringLiteral("MODIFICARE"), QStringLiteral("SUSPENDARE"), QStringLiteral("INCETARE")};
    if (s == stadiu::Suspendat)
        return {QStringLiteral("REPUNERE"), QStringLiteral("REPUNERE IN PLATA SI MODIFICARE"),
                QStringLiteral("INCETARE")};
    // Known letters that allow no further decision: the empty list is a valid answer, distinct
    // from the exception for an unknown letter.
    if (s == stadiu::Incetat || s == stadiu::Neacordat)
        return {};
    // The comparison is case-sensitive, so "p" ends here although "P" is known.
    throw EroareDate(QStringLiteral("Stadiu de dosar necunoscut: \"%1\"").arg(s));
}

const DescriereTabela<TDOSARE> &TDOSARE::Descriere()
{
    using R = TDOSARE;
    static const DescriereTabela<R> d{
        "DOSARE", "G_ID_DOSAR", &R::ID_DOSAR,
        {Col("ID_DOSAR", &R::ID_DOSAR), Col("ID_PERSOANA", &R::ID_PERSOANA), Col("NR_DOSAR", &R::NR_DOSAR),
         ColData("DATA_DOSAR", &R::DATA_DOSAR), Col("TIP_DOSAR", &R::TIP_DOSAR), Col("STADIU", &R::STADIU),
         Col("SUMA_IN_PLATA", &R::SUMA_IN_PLATA), Col("ORE_MUNCITE", &R::ORE_MUNCITE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
