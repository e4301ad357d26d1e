/*
 * Words a refused save, finding the mark by a run-time cast across bases.
 */
#include "core/util/MesajRefuz.h"

#include "core/util/EroareAplicatie.h"

QString MesajRefuz(const QString &titlu, const std::exception &e)
{
    const QString motiv = MesajEroare(e);
    return dynamic_cast<const SpuneCaNuSaSalvat *>(&e) ? motiv : titlu + motiv;
}
