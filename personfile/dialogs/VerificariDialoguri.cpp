/*
 * Holds the input checks of the person dialogs as plain functions over values, plus the saving of
 * a locality. The child's checks gather every failure into a list that MesajCopil turns into one
 * message, while the dependant and certificate checks stop at the first failure and return its
 * text. In both styles an empty result means the input passed. Only SalveazaLocalitate touches the
 * database, through the global transaction, query and cache.
 */
#include "personfile/dialogs/VerificariDialoguri.h"

#include "casemodel/UAsistentaInput_CNP.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

using UAsistentaInput::EsteCNPValid;

// The argument is the index in the child dialog's school list, where 0 is the prompt, 1 "Fara
// studii" and 5 "Prescolar"; reordering that list would break this range.
bool TipScoalaCuClasa(int tip) { return tip >= 2 && tip <= 4; }

QStringList VerificaCopil(const DateCopilIntroduse &d)
{
    QStringList r;
    // Adds the line when the condition is true, so each call below states what is wrong, not what
    // is required.
    auto daca = [&](bool lipsa, const char *text) {
        if (lipsa)
            r << QString::fromUtf8(text);
    };
    daca(d.Nume.isEmpty(), "   - Nu ati introdus numele copilului");
    daca(d.Prenume.isEmpty(), "   - Nu ati introdus prenumele copilului");
    daca(d.Varsta.isEmpty(), "   - Nu ati introds varsta copilului");
    daca(!d.AreDataNasterii, "   - Nu ati introds data nasterii");
    daca(d.CNP.isEmpty(), "   - Nu ati introdus CNP-ul");
    // Tested only for a filled CNP, so an empty one yields the line above and not both.
    daca(!d.CNP.isEmpty() && !EsteCNPValid(d.CNP), "   - CNP-ul introdus nu este valid");
    daca(d.GradRudenie <= 0, "   - Nu ati specificat gradul de rudenie al copilului fata de persoana indreptatita");
    bool ok = false;
    // toInt runs before ok is read. "14" opens the three identity checks, "13" skips them, and an
    // empty or non-numeric age converts to 0 and skips them too.
    if (d.Varsta.toInt(&ok) >= 14 && ok) {
        daca(d.TipAct <= 0, "   - Nu ati selectat tipul actului de identitate");
        daca(d.SerieAct.isEmpty(), "   - Copilul are act de identitate si nu ati introdus seria actului");
        daca(d.NrAct.isEmpty(), "   - Copilul are act de identitate si nu ati introdus numarul actului");
    }
    daca(d.TipScoala <= 0, "   - Nu ati clarificat situatia scolara a copilului");
    if (TipScoalaCuClasa(d.TipScoala)) {
        daca(d.Scoala.isEmpty(), "   - Nu ati introdus unitatea scolara la care invata copilul");
        daca(d.Clasa.isEmpty(), "   - Nu ati introdus clasa in care invata copilul");
    }
    daca(!d.VenituriDinMunca, "   - Copilul realizeaza venituri din munca?");
    daca(d.AltaAsistenta <= 0, "   - Copilul beneficiaza de unele drepturi de asistena sociala?");
    // Answers 3 and 4 are the two foreign ones, and only they need a country.
    daca(d.AltaAsistenta >= 3 && d.DinTara.isEmpty(), "   - Din ce alta tara beneficiaza copilul de asistenta sociala?");
    return r;
}

QString MesajCopil(const QStringList &linii)
{
    QString m = QStringLiteral("Nu pot inregistra datele copilului deoarece:\r\n"
                               "================================================");
    // The line break goes before each line, so the message has no trailing one. An empty list
    // would still give the heading, which is why the caller tests the list first.
    for (const QString &l : linii)
        m += QStringLiteral("\r\n") + l;
    return m;
}

QString VerificaPersoanaInIntretinere(const QString &nume, const QString &cnp, int judet)
{
    if (nume.isEmpty())
        return QStringLiteral("Nu ati specificat numele persoanei!");
    // A missing and an invalid CNP share one message here, unlike in VerificaCopil.
    if (cnp.isEmpty() || !EsteCNPValid(cnp))
        return QStringLiteral("CNP introdus nu este unu-l valid!");
    if (judet <= 0)
        return QStringLiteral("Nu ati selectat judetul din adresa persoanei!");
    return QString();
}

QString VerificaAdeverinta(const QString &serie, const QString &numar, bool areData, const QString &emisaDe,
                           bool persoanaLipsa)
{
    if (serie.isEmpty())
        return QStringLiteral("Seria documentului este obligatorie");
    if (numar.isEmpty())
        return QStringLiteral("Numarul documentului este obligatoriu");
    if (!areData)
        return QStringLiteral("Data eliberarii documentului este obligatorie");
    if (emisaDe.isEmpty())
        return QStringLiteral("Nu ati specificat institutia care a eliberat adeverinta");
    if (persoanaLipsa)
        return QStringLiteral("Pentru aceasta adeverinta trebuie corectata informatia in legatura cu titularul ei!");
    return QString();
}

int SalveazaLocalitate(const UStructuriDate::TLOCALITATI *existenta, const QString &denumire)
{
    using UStructuriDate::TLOCALITATI;
    auto &lista = Cache->NomenclaturaAdrese->ListaLOCALITATI;
    // The change is made on a fresh row, so the caller's existenta keeps its old name whatever the
    // outcome.
    auto rand = std::make_shared<TLOCALITATI>();
    if (existenta)
        *rand = *existenta;
    else
        rand->InitializarePozitieNoua();
    rand->DENUMIRE = denumire;
    db::Transaction &tr = *GlobalTR;
    tr.StartTransaction();
    // Created after the start and before the first write, so that leaving by an exception from
    // here on undoes the work.
    db::RollbackGuard g(tr);
    int cheie = rand->ID_LOCALITATE;
    if (existenta) {
        // Zero rows updated means the locality is gone; throwing skips the commit, where a plain
        // return would report a key that no longer exists.
        if (lista.FaUpdate(*rand, *GlobalQ) == 0)
            throw NimicSalvat<EroareAplicatie>(
                QStringLiteral("Localitatea nu mai exista in baza de date (a fost stearsa de pe alt "
                               "calculator). Modificarea nu a fost salvata."));
    } else
        cheie = lista.FaInsert(rand, *GlobalQ);
    tr.Commit();
    return cheie;
}
