#pragma once

#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "tests/support/TempDatabase.h"

#include <memory>

#include "datamodel/TabeleAdrese.h"

namespace testdate {

// A copy of the template database as the start-up leaves it (HASH row, the
// closing-documents row), plus the generators the lists need and the schema lacks.
void PregatesteBazaReala(testsupport::TempDatabase &tmp);

// A small hand-written database with the configuration tables only, kept for
// the rights and suggestions test of app/ until its rows suit the real schema.
void PregatesteBaza(testsupport::TempDatabase &tmp);

// A copy of the template database at the current version, with the one HASH
// row that the start-up's run-once code inserts (0 in every column).
void CopiazaSablonul(testsupport::TempDatabase &tmp);

// One workstation: its own attachment, data module and login globals.
class Statie
{
public:
    explicit Statie(const testsupport::TempDatabase &tmp, const QString &utilizator = QStringLiteral("ana"));
    // on the database `nume` (a server's too), with its own parameters
    Statie(const QString &nume, const QStringList &parametri, const QString &utilizator);
    ~Statie();
    // Makes this workstation's data module the one the globals point to.
    void Activeaza();
    // One statement in a transaction of its own, committed.
    void Exec(const QString &sql);
    int64_t Int64(const QString &sql);   // first column of the first row
    // A delete from `tabela` in a transaction of its own, with the deleter handed to
    // the audit trail through TMP_FOR_DELETE as the lists hand it.
    void Sterge(const QString &tabela, const QString &sql);

    std::unique_ptr<db::DataModule> DM;
    QString Utilizator;
};

// Runs `f` as workstation `pe`, with its own cache, then gives the globals back to `inapoi`, even when `f`
// throws.
template <class F>
void PeAltaStatie(Statie &pe, std::unique_ptr<UStructuriDate::TCache> &cachePe, Statie &inapoi, F &&f)
{
    std::swap(Cache, cachePe);
    pe.Activeaza();
    struct Inapoi
    {
        std::unique_ptr<UStructuriDate::TCache> &c;
        Statie &s;
        ~Inapoi()
        {
            std::swap(Cache, c);
            s.Activeaza();
        }
    } inapoiLa{cachePe, inapoi};
    f();
}

// A new street of locality 1, ready to insert.
inline std::shared_ptr<UStructuriDate::TSTRAZI> strada(const QString &denumire)
{
    auto s = std::make_shared<UStructuriDate::TSTRAZI>();
    s->InitializarePozitieNoua();
    s->ID_LOCALITATE = 1;
    s->DENUMIRE = denumire;
    return s;
}

} // namespace testdate
