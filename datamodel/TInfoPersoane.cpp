/*
 * Ties the life of the per-person lists to the table registry and passes the CNP question on to
 * the children's list.
 */
#include "TInfoPersoane.h"

#include "datamodel/RegistruTabele.h"

namespace UStructuriDate {

TInfoPersoane::TInfoPersoane()
{
    registru::CreeazaGrup(*this);
}

TInfoPersoane::~TInfoPersoane()
{
    registru::ElibereazaGrup(*this);
}

bool TInfoPersoane::CNPExistaDejaInListaCopiilor(const QString &CNP, int Except_id_copil) const
{
    return ListaCOPIII_SOLICITANTULUI->CNPExistaDeja(CNP, Except_id_copil);
}

} // namespace UStructuriDate
