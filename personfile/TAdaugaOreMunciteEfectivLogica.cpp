/*
 * Reads hours records and activities, checks entered values, and stores or deletes a record, with
 * all SQL going through the shared GlobalQ. The FC_HASH read by CitesteOreMuncite comes back as
 * the versiune argument of SalveazaOreMuncite, which ties a change to the row as it was shown. The
 * save does not repeat the checks of VerificaOreMuncite, so they have to come before it.
 */
#include "personfile/TAdaugaOreMunciteEfectivLogica.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/TabeleMunca.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"

#include <limits>

using namespace UStructuriDate;

// When no row has this key, Gasit stays false and the other fields keep their defaults.
TOreMunciteCitite CitesteOreMuncite(int id_istoric_ore_muncite)
{
    TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    TOreMunciteCitite r;
    q.SetSQL(QStringLiteral("select id_persoana, data, nr_ore, id_activitate, fc_hash from istoric_ore_muncite "
                            "where id_istoric_ore_muncite = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id_istoric_ore_muncite);
    try {
        q.Open();
        if (!q.Eof()) {
            r.Gasit = true;
            auto intreg = [&](const char *c) {
                const db::Field &f = q.FieldByName(QLatin1String(c));
                return f.IsNull() ? -1 : f.AsInteger();
            };
            r.ID_PERSOANA = intreg("ID_PERSOANA");
            r.NR_ORE = intreg("NR_ORE");
            r.ID_ACTIVITATE = intreg("ID_ACTIVITATE");
            const db::Field &h = q.FieldByName(QStringLiteral("FC_HASH"));
            if (!h.IsNull())
                r.Versiune = h.AsInt64();
            const db::Field &d = q.FieldByName(QStringLiteral("DATA"));
            if (!d.IsNull())
                r.DATA = d.AsDate();
        }
    } catch (...) {
        // GlobalQ outlives this function, so it is closed by hand before the error travels on; tr
        // ends after that, as the stack unwinds.
        q.Close();
        throw;
    }
    q.Close();
    return r;
}

std::vector<TActivitate> CitesteActivitati()
{
    TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    std::vector<TActivitate> l;
    q.SetSQL(QStringLiteral("select id_activitate, denumire from activitati_prestate order by denumire"));
    try {
        for (q.Open(); !q.Eof(); q.Next())
            l.push_back({q.FieldByName(QStringLiteral("ID_ACTIVITATE")).AsInteger(),
                         q.FieldByName(QStringLiteral("DENUMIRE")).AsString()});
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return l;
}

QString VerificaOreMuncite(TDateTime data, std::optional<int64_t> ore, int id_activitate)
{
    if (data.IsZero())
        return QStringLiteral("Nu ati selectat data desfasurarii activitatii!");
    if (!ore)
        return QStringLiteral("Nu ati selectat numarul de ore prestat!");
    if (*ore == 0)
        return QStringLiteral("Nu pot inregistra 0 ore muncite!");
    // Negative and oversized values share the empty field's message. 2147483648, one above the int
    // maximum, stops here before it could be narrowed to the int nr_ore of the save.
    if (*ore < 0 || *ore > std::numeric_limits<int>::max())
        return QStringLiteral("Nu ati selectat numarul de ore prestat!");
    // Only negative ids mean "not chosen"; 0 passes as an activity.
    if (id_activitate < 0)
        return QStringLiteral("Nu ati selectat activitatea prestata!");
    return QString();
}

int SalveazaOreMuncite(TListaISTORIC_ORE_MUNCITE &lista, int id_istoric_ore_muncite, int id_persoana,
                       TDateTime data, int nr_ore, int id_activitate, int64_t versiune)
{
    auto rand = std::make_shared<TISTORIC_ORE_MUNCITE>();
    rand->InitializarePozitieNoua();
    rand->ID_ISTORIC_ORE_MUNCITE = id_istoric_ore_muncite;
    rand->ID_PERSOANA = id_persoana;
    rand->ID_ACTIVITATE = id_activitate;
    // The time of day is dropped, so the record holds the bare date.
    rand->DATA = data.DatePart();
    rand->NR_ORE = nr_ore;
    rand->VersiuneCopiata = versiune;

    db::Transaction &tr = *GlobalTR;
    tr.StartTransaction();
    // Covers each exit that does not reach Commit, including a refusal by VerificaDrept and the
    // throw below when FaUpdate changes no row.
    db::RollbackGuard g(tr);
    // asked in the save's own transaction: a right taken away on another workstation holds here
    VerificaDrept(Sectiune::OreDeMunca);
    // A negative id marks a new record, and FaInsert's result then replaces it as the key; a
    // change returns the id it came with.
    int cheie = id_istoric_ore_muncite;
    if (id_istoric_ore_muncite < 0) {
        cheie = lista.FaInsert(rand, *GlobalQ);
    } else if (lista.FaUpdate(*rand, *GlobalQ) == 0) {
        // another workstation deleted it meanwhile: saying "saved" would be a lie
        throw NimicSalvat<EroareAplicatie>(
            QStringLiteral("Inregistrarea nu mai exista in baza de date (a fost stearsa de pe alt "
                           "calculator). Modificarea nu a fost salvata."));
    }
    tr.Commit();
    return cheie;
}

void StergeOreMuncite(TListaISTORIC_ORE_MUNCITE &lista, const TISTORIC_ORE_MUNCITE &rand)
{
    db::Transaction &tr = *GlobalTR;
    tr.StartTransaction();
    db::RollbackGuard g(tr);
    // Asked before FaDelete, so a refusal leaves by exception with nothing deleted.
    VerificaDrept(Sectiune::OreDeMunca);
    lista.FaDelete(rand, *GlobalQ);
    tr.Commit();
}
