/*
 * Finds the display name of a household member by choosing, from the role, which cached list to
 * search and which id to search it with. A holder goes through NumeTitular, which also serves
 * callers that have only a person's id.
 */
#include "NumeMembru.h"

#include "datamodel/TCache.h"

using namespace UStructuriDate;

namespace {

QString numeSiPrenume(const QString &nume, const QString &prenume)
{
    return nume + QLatin1Char(' ') + prenume;
}

} // namespace

ETipPersoanaNecunoscut::ETipPersoanaNecunoscut(const QString &tip)
    : EroareAplicatie(QStringLiteral("Tip persoana este := \"%1\" si eu nu il cunosc!!!").arg(tip)), m_tip(tip)
{
}

QString NumeComponentaFamilie(const TCOMPONENTA_PERSOANE &c)
{
    const TInfoPersoane &info = *Cache->InfoPersoane;
    if (c.TIP_PERSOANA == QLatin1String("TITULAR"))
        return NumeTitular(c.ID_PERSOANA);
    if (c.TIP_PERSOANA == QLatin1String("PARTENER")) {
        TListaPERSOANE_D::PtrRand d;
        return info.ListaPERSOANE_D->Get(c.ID_PERSOANA, d) ? numeSiPrenume(d->D1_NUME, d->D1_PRENUME) : QString();
    }
    // A child is found by ID_COPIL; its ID_PERSOANA would not tell it from other children of the
    // same holder.
    if (c.TIP_PERSOANA == QLatin1String("COPIL")) {
        TListaCOPIII_SOLICITANTULUI::PtrRand d;
        return info.ListaCOPIII_SOLICITANTULUI->Get(c.ID_COPIL, d) ? numeSiPrenume(d->NUME, d->PRENUME) : QString();
    }
    if (c.TIP_PERSOANA == QLatin1String("ALTUL")) {
        TListaPERSOANE_IN_INTRETINERE::PtrRand d;
        return info.ListaPERSOANE_IN_INTRETINERE->Get(c.ID_PERSOANA_IN_INTRETINERE, d)
                   ? numeSiPrenume(d->NUME, d->PRENUME)
                   : QString();
    }
    // Reached only when the role equals none of the four texts; a known role whose row is missing
    // has already returned an empty name.
    throw ETipPersoanaNecunoscut(c.TIP_PERSOANA);
}

QString NumeTitular(int id_persoana)
{
    TListaPERSOANE::PtrRand p;
    return Cache->ListaPERSOANE->GetPERSOANE(id_persoana, p) ? numeSiPrenume(p->NUME, p->PRENUME) : QString();
}
