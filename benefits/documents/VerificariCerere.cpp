/*
 * Collects the reasons why an application cannot be registered as one growing text, and wraps that
 * text in the message for the clerk. The kind of case file chooses between two separate sets of
 * checks: number and date, or the suppliers of the energy supplements that were ticked. Every
 * problem is appended, so the clerk sees them together; an empty result means there is nothing to
 * report.
 */
#include "VerificariCerere.h"

#include "casemodel/UAsistentaInput_CNP.h"

namespace {

const QString RandNou = QStringLiteral("\r\n");

struct Furnizor
{
    // References and pointers into the caller's strings, not copies: a value of this type must not
    // outlive the call it is built for. A null pod means the supplier has no POD code to check.
    const QString &furnizor, &cod, &cnp;
    const QString *pod;
    const char *lipsaFurnizor, *lipsaCod, *lipsaCnp, *cnpInvalid, *lipsaPod;
};

void verifica(QString &p, const Furnizor &f)
{
    const auto adauga = [&p](const char *m) { p += RandNou + QString::fromLatin1(m); };
    if (f.furnizor.isEmpty())
        adauga(f.lipsaFurnizor);
    if (f.cod.isEmpty())
        adauga(f.lipsaCod);
    // Validity is tested only for a CNP that was typed, so an empty one yields the "missing"
    // message and not both.
    if (f.cnp.isEmpty())
        adauga(f.lipsaCnp);
    else if (!UAsistentaInput::EsteCNPValid(f.cnp))
        adauga(f.cnpInvalid);
    if (f.pod && f.pod->isEmpty())
        adauga(f.lipsaPod);
}

} // namespace

QString ProblemeCerere(const DateCerereFereastra &d)
{
    QString p;
    // Anything but the energy supplement is judged by number and date alone and returns here; the
    // supplement skips these two checks and goes on to its suppliers.
    if (d.TipDosar != u"SuplimentEnergie") {
        if (d.NrCerere.isEmpty())
            p += RandNou + QStringLiteral(" - Nu ati introdus numarul cererii");
        if (d.DataCerere.IsZero())
            p += RandNou + QStringLiteral(" - Nu ati introdus data cererii!");
        return p;
    }
    // Thermal energy passes a null pod, so its last message is never used and can stay empty.
    if (d.Termic)
        verifica(p, {d.et_furnizor, d.et_cod, d.et_cnp, nullptr,
                     " - Nu ati specificat furnizorul de energie termica",
                     " - Nu ati specificat codul titularului de contract pentru energia termica",
                     " - Nu ati specificat cnp-ul titularului de contract pentru energia termica",
                     " - Pentru cnp-ul titularului de contract pentru energie termica ati specificat un CNP invalida", ""});
    if (d.Gaze)
        verifica(p, {d.gn_furnizor, d.gn_cod, d.gn_cnp, &d.gn_pod,
                     " - Nu ati specificat furnizorul de gaze naturale",
                     " - Nu ati specificat codul de client pentru gaze naturale",
                     " - Nu ati specificat cnp-ul titularului de contract pentru gaze naturale",
                     " - Pentru cnp-ul titularului de contract pentru gazenaturale ati specificat un CNP invalida",
                     " - Nu ati specificat codul POD pentru gaze naturale"});
    if (d.Electric)
        verifica(p, {d.ee_furnizor, d.ee_cod, d.ee_cnp, &d.ee_pod,
                     " - Nu ati specificat furnizorul de energie electrica",
                     " - Nu ati specificat codul de client pentru energie electrica",
                     " - Nu ati specificat cnp-ul titularului de contract pentru energie electrica",
                     " - Pentru cnp-ul titularului de contract pentru energie electrica ati specificat un CNP invalida",
                     " - Nu ati specificat codul POD pentru energie electrica"});
    return p;
}

QString MesajProblemeCerere(const QString &probleme)
{
    return QStringLiteral("Nu puteti inregistra o cerere, deoarece:") + probleme + RandNou + RandNou
           + QStringLiteral("Va rugam remediati problemele si incercati din nou.");
}
