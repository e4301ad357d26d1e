/*
 * Answers which legal parameters apply on a date and how much heating aid an income gets, from
 * lists that the table registry loads at construction. The lookups share InVigoare as their test
 * of the period but differ in two ways: which of several matching rows wins, and whether finding
 * none raises, gives null or gives zero. They walk the lists in their own order, so that order
 * decides the result when periods overlap.
 */
#include "TConfigurari.h"

#include "datamodel/Eroare.h"
#include "datamodel/RegistruTabele.h"

namespace UStructuriDate {

namespace {
template <class Row>
bool InVigoare(const Row &r, TDateTime d)
{
    // stored values compared exactly: a time of day after the last day's midnight is outside
    return r.DATA_START <= d && d <= r.DATA_STOP;
}
} // namespace

TConfigurari::TConfigurari()
{
    // If loading raises here, the destructor does not run; the registry has by then freed the
    // tables it made.
    registru::CreeazaGrup(*this);
}

TConfigurari::~TConfigurari()
{
    registru::ElibereazaGrup(*this);
}

std::shared_ptr<TCFG_SAL_MIN> TConfigurari::Get_Linie_CFG_SAL_MIN_DupaData(TDateTime LaData)
{
    PauzaValidare<TListaCFG_SAL_MIN> pauza(ListaCFG_SAL_MIN);
    for (const auto &r : ListaCFG_SAL_MIN.Lista())
        if (InVigoare(*r, LaData))
            return r;
    throw EroareDate(QStringLiteral("configurarea pentru salariul minim nu a fost identificata in conditiile necesare!"));
}

std::shared_ptr<TFORMULE_ISR_SE> TConfigurari::Get_LinieLFORMULE_ISR_SE(TDateTime PentruData)
{
    PauzaValidare<TListaFORMULE_ISR_SE> pauza(ListaFORMULE_ISR_SE);
    std::shared_ptr<TFORMULE_ISR_SE> gasit;
    // No early exit: each later match replaces the earlier one, so with two overlapping periods
    // the second in the list wins.
    for (const auto &r : ListaFORMULE_ISR_SE.Lista())
        if (InVigoare(*r, PentruData))
            gasit = r;
    if (!gasit)
        throw EroareDate(QStringLiteral("formula ISR neidentificata!!!"));
    return gasit;
}

std::shared_ptr<TFORMULE_ISR_VALORI_ASF> TConfigurari::GetLinie_FORMULE_ISR_VALORI_ASF(TDateTime PentruData)
{
    std::shared_ptr<TFORMULE_ISR_VALORI_ASF> gasit;
    for (const auto &r : ListaFORMULE_ISR_VALORI_ASF.Lista())
        if (InVigoare(*r, PentruData))
            gasit = r;
    return gasit;
}

Currency TConfigurari::GetValoare_ISR(TDateTime PentruData)
{
    std::shared_ptr<TFORMULE_ISR> gasit;
    for (const auto &r : ListaFORMULE_ISR.Lista())
        if (InVigoare(*r, PentruData))
            gasit = r;
    // Zero stands for no row in force as well, so a caller cannot tell it from a stored zero.
    return gasit ? gasit->VALOARE : Currency();
}

Currency TConfigurari::GetValoareAjutor_Incalzire(TDateTime LaData, Currency PentruVenitLunarPerMembruDeFamilie,
                                                  int TipIncalzire)
{
    // Each list is taken once, before the loops, so every scale is compared with the same set of
    // lines.
    const auto scari = ListaCFG_AJUTOR_INCALZIRE.Lista();
    const auto linii = ListaCFG_AJUTOR_INCALZIRE_LINII.Lista();
    for (const auto &scara : scari) {
        if (!InVigoare(*scara, LaData))
            continue;
        for (const auto &l : linii) {
            // Both ends of a bracket are included. An income of 500 fits 300 to 500 and also 500
            // to 800; the earlier line is used unless its sum is zero.
            if (l->ID_CFG_AJUTOR_INCALZIRE != scara->ID_CFG_AJUTOR_INCALZIRE
                || PentruVenitLunarPerMembruDeFamilie < l->VALOARE_START
                || l->VALOARE_STOP < PentruVenitLunarPerMembruDeFamilie)
                continue;
            Currency suma;
            // Types 1 and 2 share the gas column, and type 4 leaves the sum at zero. An unknown
            // type raises only once a line has matched; without a match the result is zero.
            switch (TipIncalzire) {
            case 1:
            case 2: suma = l->AJUTOR_GAZE; break;
            case 3: suma = l->AJUTOR_ACORDAT; break;
            case 4: break;
            case 8: suma = l->ELECTRIC; break;
            default:
                throw EroareDate(QStringLiteral("Aici nu stiu gestiona valoarea \"%1\".\r\n"
                                                "Va rugam contactati personal autorizat de service.")
                                     .arg(TipIncalzire));
            }
            // A zero sum does not end the search: a later matching line, or another scale in
            // force, may still give one.
            if (!suma.IsZero())
                return suma;
        }
    }
    return Currency();
}

QString TConfigurari::GetAdresaPrimarie() const
{
    QString rezultat;
    // Blank parts are left out with their label, and the comma comes only after earlier text: no
    // locality, street Florilor and number 5 give "Str. Florilor, Nr. 5".
    auto adauga = [&rezultat](const QString &eticheta, const QString &valoare) {
        if (valoare.trimmed().isEmpty())
            return;
        rezultat += (rezultat.isEmpty() ? eticheta : QStringLiteral(", ") + eticheta) + valoare;
    };
    adauga(QString(), CONFIGURARE.LOCALITATE);
    adauga(QStringLiteral("Str. "), CONFIGURARE.STRADA);
    adauga(QStringLiteral("Nr. "), CONFIGURARE.NUMAR);
    adauga(QStringLiteral("C.P. "), CONFIGURARE.COD_POSTAL);
    return rezultat;
}

} // namespace UStructuriDate
