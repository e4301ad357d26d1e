#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>

namespace UStructuriDate {
struct TCOMPONENTA_PERSOANE;
}

// A household member's role that no name rule knows.
class ETipPersoanaNecunoscut : public EroareAplicatie
{
public:
    explicit ETipPersoanaNecunoscut(const QString &tip);
    const QString &Tip() const { return m_tip; }

private:
    QString m_tip;
};

// The name a household member is shown by, read from the cached row its role points to;
// empty when that row is not cached. An unknown role raises ETipPersoanaNecunoscut.
QString NumeComponentaFamilie(const UStructuriDate::TCOMPONENTA_PERSOANE &c);

// NUME, a blank, PRENUME of the cached person; empty when the person is not cached.
QString NumeTitular(int id_persoana);
