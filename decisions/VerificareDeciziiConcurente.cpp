/*
 * Finds out whether a list of decisions built earlier can still be saved, and words the refusal
 * when it can't. DeciziiIntreTimp reads again, inside the given transaction, the decisions issued
 * past the last one the list saw and keeps those that touch its case files or numbers;
 * RefuzDeciziiIntreTimp turns that result into text. RefuzDispozitiiLunaUlterioara is a separate
 * test on month codes that needs no database. The functions write nothing and show nothing: the
 * caller acts on the result or the text.
 */
#include "decisions/VerificareDeciziiConcurente.h"

#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TabeleSituatiiLunare.h"
#include "decisions/RulareInchidereLuna.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <algorithm>

namespace UHelper_DispozitiaPrimarului_N {

QString MesajDeciziiOcupate()
{
    return MesajLucrareOcupata(QStringLiteral("Salvarea dispozitiilor, inchiderea de luna sau recalcularea "
                                              "dosarelor"));
}

// Relies on newer decisions having larger ids than ultimaVazuta. With case files 3 and 8 and
// numbers 5 and 6, later rows (8, 5) and (8, 9) give Dosare 1 and Numere 5.
TDeciziiIntreTimp DeciziiIntreTimp(db::Transaction &tr, int ultimaVazuta, const QSet<int> &dosare,
                                   const QSet<int> &numere)
{
    TDeciziiIntreTimp r;
    db::Query q(*tr.Db(), tr);
    // only issued decisions: a saved sheet adds or changes a waiting row, which decides nothing
    q.SetSQL(QStringLiteral("SELECT ID_DOSAR, NR_INREGISTRARE_INT FROM DISPOZITIA_PRIMARULUI WHERE ID_DISPOZITIE > "
                            ":vazuta AND STARE <> 'ASTEPTARE' AND CHAR_LENGTH(TRIM(STARE)) > 1"));
    // A null STARE makes the conditions unknown in SQL, so such a row is not returned; the length
    // test drops blank and one-character states.
    q.ParamByName(QStringLiteral("vazuta")).SetAsInteger(ultimaVazuta);
    q.Open();
    // Sets, so that a case file decided twice in the meantime is counted once and a repeated
    // number is listed once.
    QSet<int> decise, luate;
    while (!q.Eof()) {
        const int dosar = q.Fields(0).AsInteger();
        const int nr = q.Fields(1).AsInteger();
        // The two tests are independent: a row can take a number of the list for a foreign case
        // file, or decide one of its case files under a foreign number.
        if (dosare.contains(dosar))
            decise.insert(dosar);
        if (numere.contains(nr))
            luate.insert(nr);
        q.Next();
    }
    q.Close();
    r.Dosare = int(decise.size());
    r.Numere = QList<int>(luate.begin(), luate.end());
    // A QSet has no order, and Intervale joins only neighbours that follow each other, so unsorted
    // numbers would break up the ranges.
    std::sort(r.Numere.begin(), r.Numere.end());
    return r;
}

namespace {

// "5", "5, 7", "5 - 9", "5 - 9, 12" ...
QString Intervale(const QList<int> &numere)
{
    QStringList parti;
    for (qsizetype i = 0; i < numere.size();) {
        // j goes to the end of the consecutive run that starts at i: for 5, 6, 7, 12 it stops at
        // 7, giving "5 - 7", and the next round starts at 12, written alone.
        qsizetype j = i;
        while (j + 1 < numere.size() && numere[j + 1] == numere[j] + 1)
            ++j;
        parti << (j == i ? QString::number(numere[i])
                         : QStringLiteral("%1 - %2").arg(numere[i]).arg(numere[j]));
        i = j + 1;
    }
    return parti.join(QStringLiteral(", "));
}

} // namespace

// Expects a d that is not Goala(), since the sentence is built around its causes. With 2 case
// files and numbers 5, 6, 7 both causes appear, joined by "iar", the second reading "5 - 7".
QString RefuzDeciziiIntreTimp(int codLuna, const TDeciziiIntreTimp &d)
{
    const QString lista = codLuna > 0
                              ? QStringLiteral("Dispozitiile lunii %1 nu au fost salvate")
                                    .arg(UInchidereLuna::NumeLunaSiAn(codLuna))
                              : QStringLiteral("Dispozitiile nu au fost salvate");
    QStringList cauze;
    if (d.Dosare > 0)
        cauze << (d.Dosare == 1 ? QStringLiteral("un dosar din aceasta lista a primit intre timp o dispozitie")
                                : QStringLiteral("%1 dosare din aceasta lista au primit intre timp dispozitii")
                                      .arg(d.Dosare));
    // The arg call stands outside the parentheses, so it fills the singular or the plural text,
    // whichever was chosen.
    if (!d.Numere.isEmpty())
        cauze << (d.Numere.size() == 1
                      ? QStringLiteral("numarul de inregistrare %1 a fost dat intre timp altei dispozitii")
                      : QStringLiteral("numerele de inregistrare %1 au fost date intre timp altor dispozitii"))
                     .arg(Intervale(d.Numere));
    return lista + QStringLiteral(": pe alt calculator, ") + cauze.join(QStringLiteral(", iar ")) +
           QStringLiteral(".\r\nNu s-a salvat nimic si nu a fost pastrat niciun document.\r\nDeschideti din nou "
                          "fereastra dispozitiilor (la inchiderea de luna: inchideti luna din nou), ca dosarele sa "
                          "fie analizate impreuna cu dispozitiile salvate intre timp si numerotate de la primul "
                          "numar liber.");
}

} // namespace UHelper_DispozitiaPrimarului_N

namespace UInchidereLuna {

QString RefuzDispozitiiLunaUlterioara(int cod, int ultima, int anCurent)
{
    if (ultima <= 0)
        return QString();
    // Urmatoarea carries over the year: after December 2024 the open month is January 2025, so
    // January and earlier months pass while February is refused. The comparison needs later months
    // to have larger codes.
    const int deschisa = UStructuriDate::codluna::Urmatoarea(ultima);
    if (cod <= deschisa)
        return QString();
    QString r = QStringLiteral("Luna %1 nu poate fi decisa inca: ultima luna inchisa este %2, iar luna deschisa este "
                               "%3.\r\nDispozitiile lunii %1 ar intra in vigoare dupa cele ale lunii %3, iar "
                               "inchiderea lunii %3 ar lasa deoparte dosarele decise astfel.\r\nFereastra "
                               "dispozitiilor decide luna deschisa, %3: alegeti-o ca luna de lucru.")
                    .arg(NumeLunaSiAn(cod), NumeLunaSiAn(ultima), NumeLunaSiAn(deschisa));
    // The open month can lie in another year than the working one, as January 2025 does while
    // anCurent is 2024; choosing the month alone would not reach it, so the change of year is
    // asked for too.
    if (UStructuriDate::codluna::An(deschisa) != anCurent)
        r += QStringLiteral("\r\n") + SchimbatiAnulDeLucru(UStructuriDate::codluna::An(deschisa));
    return r;
}

} // namespace UInchidereLuna
