/*
 * Recognises the program's own errors by dynamic type, whatever base type caught them.
 */
#include "EroareAplicatie.h"

QString MesajEroare(const std::exception &e)
{
    if (const auto *a = dynamic_cast<const EroareAplicatie *>(&e))
        return a->Message();
    return QString::fromUtf8(e.what());
}
