/*
 * Ties the folders of case files to their menu entries, list types and caption prefixes, and picks
 * the number of a new case file. A folder is known by its text, which MeniuFolder and
 * TipListaFolder compare with the same constants. The number from TipListaFolder follows the
 * numbering that TipuriListaFise switches on. Texts and types without an entry raise
 * ETipNecunoscut instead of getting a default.
 */
#include "personfile/TipuriFise.h"

#include "casemodel/UAsistentaInput_Dosare.h"

#include <algorithm>

namespace TipuriFise {

namespace {

// These texts are keys as well as labels. FoldereFisaPersonala repeats five of them as literals,
// so a spelling changed in one place only makes MeniuFolder and TipListaFolder raise for that
// folder.
const QString Legea416 = QStringLiteral("Legea 416");
const QString Alocatii = QStringLiteral("Alocatii");
const QString Incalzire = QStringLiteral("Incalzire");
const QString Stimulent = QStringLiteral("Stimulent educational");
const QString Handicap = QStringLiteral("Indemnizatii persoane handicap");
const QString Energie = QStringLiteral("Supliment pentru energie");

QString Ghilimele(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

} // namespace

const std::vector<FolderDosar> &FoldereFisaPersonala()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<FolderDosar> f{{"Legea 416", 13},
                                            {"Alocatii", 14},
                                            {"Incalzire", 15},
                                            {"Stimulent educational", 15},
                                            {"Supliment pentru energie", 15}};
    return f;
}

std::vector<IntrareMeniu> MeniuFolder(const QString &d)
{
    if (d == Legea416)
        return {{QStringLiteral("Ajutorul social - (VMG)"), 0, 1},
                {QStringLiteral("Ajutorul de urgenta"), 1, 2},
                {QStringLiteral("Ajutorul de inmormantare"), 2, 3}};
    if (d == Alocatii)
        return {{QStringLiteral("Alocatia de sustinere familiara"), 0, 4}};
    if (d == Incalzire)
        return {{QStringLiteral("Ajutorul pentru incalzire"), 0, 6}};
    if (d == Stimulent)
        return {{QStringLiteral("Stimulent educational"), 0, 7}};
    if (d == Handicap)
        return {{QStringLiteral("Indemnizatii persoane handicap"), 0, 8}};
    if (d == Energie)
        return {{QStringLiteral("Supliment pentru energie"), 0, 100}};
    throw ETipNecunoscut(QStringLiteral("Nu cunosc ") + Ghilimele(QStringLiteral("FOLDERUL")) + QLatin1Char(' ') +
                         Ghilimele(d) + QStringLiteral("!!!!!"));
}

int TipListaFolder(const QString &d)
{
    // The position gives the type: Incalzire is found at i = 2 and returns 3. Reordering the array
    // would shift the numbers away from the cases of TipuriListaFise.
    const QString *ordine[] = {&Legea416, &Alocatii, &Incalzire, &Stimulent, &Handicap, &Energie};
    for (int i = 0; i < 6; ++i)
        if (d == *ordine[i])
            return i + 1;
    throw ETipNecunoscut(QStringLiteral("Nu cunosc tipul de folder: ") + Ghilimele(d));
}

ListaScanata TipuriListaFise(int tipLista)
{
    switch (tipLista) {
    case 1: return {{{1, 1}, {2, 2}, {3, 3}}, false};
    // Both pairs end in 4, the one allowance type PrefixCaptiune has a caption for; it raises for
    // 5.
    case 2: return {{{5, 4}, {4, 4}}, true};
    case 3: return {{{6, 6}}, false};
    case 4: return {{{7, 7}}, false};
    case 5: throw ETipNecunoscut(QStringLiteral("Aici mai e de lucru pentru initializarea dosarelor!!!"));
    case 6: return {{{100, 100}}, false};
    // TipListaFolder does not give 7, since its results end at 6; a caller has to pass it
    // directly.
    case 7: return {{{200, 200}}, false};
    }
    throw ETipNecunoscut(QStringLiteral("Nu cunosc tipul de fisa %1. Stiu gestiona doar valorile: 1 ..6").arg(tipLista));
}

QString PrefixCaptiune(int tipPagina, int regimTermic)
{
    // Only type 6 looks at regimTermic. The default's break leaves just the inner switch, so a
    // value other than 1, 2 or 8 goes on to case 6 below and gets "Lemne".
    if (tipPagina == 6)
        switch (regimTermic) {
        case 1: return QStringLiteral("Energie termica\r\nDosarul ");
        case 2: return QStringLiteral("Gaze naturale\r\nDosarul ");
        case 8: return QStringLiteral("Energie electrica\r\nDosarul ");
        default: break;
        }
    switch (tipPagina) {
    case 1: return QStringLiteral("VMG\r\nDosarul ");
    case 2: return QStringLiteral("de urgenta\r\nDosarul ");
    case 3: return QStringLiteral("de inmormantare\r\nDosarul ");
    case 4: return QStringLiteral("Alocatie sustinere familiara (ASF)\r\nDosarul ");
    case 6: return QStringLiteral("Lemne\r\nDosarul ");
    case 7: return QStringLiteral("Supliment prescolari\r\nDosarul ");
    case 100: return QStringLiteral("Supliment pentru energie lemne\r\nDosarul ");
    case 200: return QStringLiteral("Supliment pentru energie electrica\r\nDosarul ");
    case 5:
        throw ETipNecunoscut(
            QStringLiteral("Daca intru pe aici, inseamna ca pe undeva s-a ratat codul de unificare a alocatiilor"));
    case 8: throw ETipNecunoscut(QStringLiteral("Aici mai ai ceva de lucru!!!"));
    }
    throw ETipNecunoscut(
        QStringLiteral("Nu stiu TipFisa := %1, eu am invatat sa numar doar pana la 6 :D").arg(tipPagina));
}

// Raises the suggestion above the numbers held by case files not yet written (ID_DOSAR -1). With
// suggestion 20 and new files 20 and 21, nr goes from 20 to 21 to 22. Case files already stored
// are not compared, so the suggestion has to allow for them.
int NumarDosarNou(int sugestie, const UAsistentaInput::TListaDosare &dosare)
{
    int nr = sugestie;
    for (int i = 0; i < dosare.Count(); ++i) {
        const auto *d = dosare.GetItem(i);
        // a deleted new one will never be written, so its number is free again
        if (d->DOSARE && d->DOSARE->ID_DOSAR == -1 && d->Stadiu != UAsistentaInput::slSters)
            nr = std::max(nr, d->DOSARE->NR_DOSAR + 1);
    }
    return nr;
}

} // namespace TipuriFise
