/*
 * Finds a TObiect member from its name given as text. The first lookup fills one table for each
 * value type from the VELOR_PROPRIETATI_OBIECT list, and later lookups reuse them. The result is a
 * pointer to member, so it belongs to no particular object and the caller applies it to its own
 * TObiect.
 */
#include "benefits/changerequest/ProprietatiDupaNume.h"

#include "core/util/EroareAplicatie.h"

#include <QHash>

namespace UHelper_CerereDeModificareACereriiInitiale {

namespace {

struct Registru
{
    QHash<QString, Membru<QString>> Texte;
    QHash<QString, Membru<int>> Intregi;
    QHash<QString, Membru<TDateTime>> Date;
    QHash<QString, Membru<Currency>> Sume;
    QHash<QString, Membru<RaspunsDaNu>> Logice;

    void Pune(const char *n, Membru<QString> m) { Texte.insert(QLatin1String(n), m); }
    void Pune(const char *n, Membru<int> m) { Intregi.insert(QLatin1String(n), m); }
    void Pune(const char *n, Membru<TDateTime> m) { Date.insert(QLatin1String(n), m); }
    void Pune(const char *n, Membru<Currency> m) { Sume.insert(QLatin1String(n), m); }
    // The overload is chosen by the member's type, so each type used in the property list needs
    // one here, or the list does not compile.
    void Pune(const char *n, Membru<RaspunsDaNu> m) { Logice.insert(QLatin1String(n), m); }
};

const Registru &R()
{
    // Built once, on first use; C++ makes the initialisation of a local static thread-safe.
    static const Registru r = [] {
        Registru x;
#define VELOR_INREGISTREAZA(tip, nume, sectiune, coloana, conversie) x.Pune(#nume, &TObiect::nume);
        VELOR_PROPRIETATI_OBIECT(VELOR_INREGISTREAZA)
#undef VELOR_INREGISTREAZA
        return x;
    }();
    return r;
}

// Searches one type's table only, so an int property asked for through ProprietateText raises
// although it exists.
template <class T>
Membru<T> Cauta(const QHash<QString, Membru<T>> &h, const QString &nume)
{
    const auto it = h.constFind(nume);
    if (it == h.constEnd())
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nProprietatea \"%1\" nu exista in cererea de modificare").arg(nume));
    return it.value();
}

}  // namespace

Membru<QString> ProprietateText(const QString &nume) { return Cauta(R().Texte, nume); }
Membru<int> ProprietateIntreg(const QString &nume) { return Cauta(R().Intregi, nume); }
Membru<TDateTime> ProprietateData(const QString &nume) { return Cauta(R().Date, nume); }
Membru<Currency> ProprietateSuma(const QString &nume) { return Cauta(R().Sume, nume); }

}  // namespace UHelper_CerereDeModificareACereriiInitiale
