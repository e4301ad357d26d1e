/*
 * Backs single-line edit controls without touching a window: it picks shades and look states,
 * checks numeric text, converts it to and from values, and keeps the caret and selection. An edit
 * builds a candidate text, passes it to the acceptor, which may rewrite it, and stores it only on
 * approval, so a refusal leaves text, caret and selection as they were. The value readers split on
 * "," alone or cut at the first separator, relying on the numeric check having turned "." into
 * ",". Caret cells count from 1 while string indexes count from 0, hence the offsets of one and
 * two.
 */
#include "UKebEditorsLogica.h"

#include "core/util/EConvertError.h"

#include <limits>
#include <stdexcept>

QColor AplicaVariatie(const QColor &baza, TKebColorVariationEnum variatie)
{
    struct Delta { int r, g, b; };
    // Indexed by the enum's numeric value, so rows must stay in the order of
    // TKebColorVariationEnum.
    static const Delta tabel[] = {
        {0, 0, 0},   {-20, -20, 0}, {-20, 0, -20}, {0, -20, -20}, {-10, -10, 0},
        {-10, 0, -10}, {0, -10, -10}, {20, 20, 20},  {10, 10, 10},
    };
    const int i = static_cast<int>(variatie);
    if (i < 0 || i >= static_cast<int>(std::size(tabel)))
        throw std::invalid_argument("Don't know variation");
    const QColor rgb = baza.toRgb();
    const Delta d = tabel[i];
    // Each channel is clamped: cvLite on (250, 100, 10) gives (255, 120, 30). The result is
    // opaque, since the base's alpha is not passed on.
    return QColor(qBound(0, rgb.red() + d.r, 255), qBound(0, rgb.green() + d.g, 255),
                  qBound(0, rgb.blue() + d.b, 255));
}

bool EsteStareHot(TKebTextEditState s) { return s == tsHot || s == tsReadOnlyHot; }
bool EsteStareHover(TKebTextEditState s) { return s == tsHover || s == tsReadOnlyHover; }
static bool esteReadOnly(TKebTextEditState s) { return s == tsReadOnlyCold || s == tsReadOnlyHover || s == tsReadOnlyHot; }

TKebTextEditState StareLaPrimireaFocusului(TKebTextEditState s) { return esteReadOnly(s) ? tsReadOnlyHot : tsHot; }
TKebTextEditState StareLaPierdereaFocusului(TKebTextEditState s) { return esteReadOnly(s) ? tsReadOnlyCold : tsCold; }

// Only a cold control reacts to the mouse. A hot one stays hot, so the pointer never overrides the
// look that focus gave.
TKebTextEditState StareLaIntrareaMouseului(TKebTextEditState s)
{
    if (s == tsCold)
        return tsHover;
    if (s == tsReadOnlyCold)
        return tsReadOnlyHover;
    return s;
}

TKebTextEditState StareLaIesireaMouseului(TKebTextEditState s)
{
    if (s == tsHover)
        return tsCold;
    if (s == tsReadOnlyHover)
        return tsReadOnlyCold;
    return s;
}

// An empty text and a lone "-" pass, which lets a number be typed from its first character. The
// text is rewritten only after every check has passed.
bool AcceptaTextNumeric(QString &text, int nrCifreDupaVirgula)
{
    int separator = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-') {
            if (i != 0)
                return false;
        } else if (c == u',' || c == u'.') {
            if (separator >= 0)
                return false;
            separator = i;
        } else if (!(c >= u'0' && c <= u'9')) {
            return false;
        }
    }
    // With two decimals allowed, "12,345" has 6 - 2 - 1 = 3 characters after the separator and is
    // refused.
    if (separator >= 0 && text.size() - separator - 1 > nrCifreDupaVirgula)
        return false;
    if (text.size() - (separator >= 0 ? 1 : 0) > 17)
        return false;
    text.replace(u'.', u',');
    return true;
}

namespace {

struct Parti
{
    bool Negativ = false;
    QString Intreg;
    QString Fractie;
};

// Expects text that passed the numeric check: a "-" found anywhere is taken to be the first
// character, which is dropped. The sign is kept apart because "-0,5" would lose it in a whole part
// of 0.
Parti imparte(const QString &text)
{
    Parti p;
    QString t = text;
    if (t.contains(u'-')) {
        p.Negativ = true;
        t = t.mid(1);
    }
    const int virgula = t.indexOf(u',');
    p.Intreg = virgula < 0 ? t : t.left(virgula);
    p.Fractie = virgula < 0 ? QString() : t.mid(virgula + 1);
    return p;
}

// Empty digits count as 0, and so do digits that int64_t cannot hold.
int64_t numar(const QString &cifre)
{
    if (cifre.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong v = cifre.toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

Currency NumTextCaCurrency(const QString &text)
{
    const Parti p = imparte(text);
    const int64_t intreg = numar(p.Intreg);
    // Pads or cuts to exactly four digits: "5" becomes 5000, "12345" becomes 1234.
    const int64_t fractie = numar(p.Fractie.leftJustified(4, u'0', true));
    // 17 accepted digits can exceed what an amount holds: refuse instead of wrapping around
    if (intreg > (std::numeric_limits<int64_t>::max() - fractie) / Currency::Scale)
        throw EConvertError(QStringLiteral("Valoarea \"%1\" este prea mare pentru o suma!").arg(text));
    const int64_t raw = intreg * Currency::Scale + fractie;
    return Currency::FromRaw(p.Negativ ? -raw : raw);
}

QString CurrencyCaNumText(Currency valoare, int nrCifreDupaVirgula)
{
    const int64_t raw = valoare.Raw();
    // Negating in unsigned arithmetic also works for the lowest int64_t, which has no positive
    // counterpart.
    const uint64_t abs = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const QString fractie = QString::number(abs % Currency::Scale).rightJustified(4, u'0');
    // Surplus decimals are cut, not rounded: 1,2399 shown with two gives "1,23".
    return (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / Currency::Scale) + u','
        + fractie.left(nrCifreDupaVirgula == 4 ? 4 : 2);
}

// The sign stays in the part handed on, and decimals are dropped: "-12,7" gives -12.
int64_t NumTextFaraZecimale(const QString &text)
{
    int capat = text.size();
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == u',' || text.at(i) == u'.') {
            capat = i;
            break;
        }
    return numar(text.left(capat));
}

int64_t NumTextCuZecimale(const QString &text, int cifre)
{
    const Parti p = imparte(text);
    // For "-1234,5" and two digits, "1234" and "50" join into 123450, and the sign is applied
    // afterwards.
    const int64_t v = numar(p.Intreg + p.Fractie.leftJustified(cifre, u'0', true));
    return p.Negativ ? -v : v;
}

QString ZecimaleCaNumText(int64_t valoare, int cifre)
{
    int64_t scara = 1;
    for (int i = 0; i < cifre; ++i)
        scara *= 10;
    const uint64_t abs = valoare < 0 ? uint64_t(0) - uint64_t(valoare) : uint64_t(valoare);
    QString s = (valoare < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / scara);
    // The remainder needs its leading zeros: -1205 with two digits leaves 5, written "05", giving
    // "-12,05", while 1200 gives just "12".
    if (abs % scara != 0)
        s += u',' + QString::number(abs % scara).rightJustified(cifre, u'0');
    return s;
}

QList<int> PozitiiMarcajeMii(const QString &text)
{
    // Skipping the sign keeps "-123" from getting a mark right after the "-".
    const int start = text.startsWith(u'-') ? 1 : 0;
    int capat = text.indexOf(u',');
    if (capat < 0)
        capat = text.size();
    QList<int> pozitii;
    for (int i = start; i < capat - 1; ++i)
        if ((capat - i - 1) % 3 == 0)
            pozitii.append(i);
    return pozitii;
}

int CelulaLaX(const QString &text, int x, const std::function<int(const QString &)> &latime)
{
    const int pozitie = x - 4;
    for (int i = 0; i < text.size(); ++i) {
        // Whole prefixes are measured rather than single characters, so kerning is included in the
        // edges.
        const int stanga = latime(text.left(i));
        const int dreapta = latime(text.left(i + 1));
        // The nearer edge wins, the left one on a tie. With characters 10 pixels wide, x = 17 is
        // position 13, nearer to 10 than to 20, so the caret goes to cell 2.
        if (pozitie >= stanga && pozitie <= dreapta)
            return (pozitie - stanga <= dreapta - pozitie) ? i + 1 : i + 2;
        if (pozitie < stanga)
            return i + 1;
    }
    return text.size() + 1;
}

bool TKebStareEditare::SeteazaText(const QString &nou, const Acceptor &accepta)
{
    QString candidat = nou;
    // Compared after the acceptor has run, so a text that differs only in what the acceptor
    // rewrites counts as unchanged and leaves the caret alone.
    if (!accepta(candidat) || candidat == Text)
        return false;
    Text = candidat;
    Sfarsit();
    return true;
}

bool TKebStareEditare::InlocuiesteSelectia(const QString &piece, const Acceptor &accepta)
{
    const int inceput = InceputSelectie();
    QString candidat = Text.left(inceput) + piece + Text.mid(inceput + LungimeSelectie());
    if (!accepta(candidat))
        return false;
    // a character typed over the same one still moves on: "12" typed over a selected "1" is "12", not "2"
    const bool schimbat = candidat != Text;
    Text = candidat;
    // The acceptor may have shortened the text, so the caret is held within its end.
    CellStart = qMin(inceput + piece.size(), int(Text.size())) + 1;
    CellLength = 0;
    return schimbat;
}

bool TKebStareEditare::Backspace(const Acceptor &accepta)
{
    if (AreSelectie())
        return InlocuiesteSelectia(QString(), accepta);
    if (CellStart <= 1)
        return false;
    QString candidat = Text;
    // The character before the caret has index CellStart - 2: at cell 3 of "abc" this removes "b".
    candidat.remove(CellStart - 2, 1);
    if (!accepta(candidat))
        return false;
    Text = candidat;
    CellStart = qMax(1, CellStart - 1);
    return true;
}

bool TKebStareEditare::Sterge(const Acceptor &accepta)
{
    if (AreSelectie())
        return InlocuiesteSelectia(QString(), accepta);
    if (CellStart > Text.size())
        return false;
    QString candidat = Text;
    candidat.remove(CellStart - 1, 1);
    if (!accepta(candidat))
        return false;
    Text = candidat;
    return true;
}

bool TKebStareEditare::Stanga()
{
    // With a selection, the first press only drops it; the caret stays at CellStart, the fixed
    // end.
    if (AreSelectie()) {
        CellLength = 0;
        return false;
    }
    // Read before the move, so arriving at the edge returns false and only the next press reports
    // it.
    const bool laMargine = CellStart <= 1;
    CellStart = qMax(1, CellStart - 1);
    return laMargine;
}

bool TKebStareEditare::Dreapta()
{
    if (AreSelectie()) {
        CellLength = 0;
        return false;
    }
    const bool laMargine = CellStart >= Text.size() + 1;
    CellStart = qMin(int(Text.size()) + 1, CellStart + 1);
    return laMargine;
}

// CellStart is the anchor and only the free end moves. From cell 3, three steps of -1 give lengths
// -1, -2 and again -2, as the end stops at cell 1.
void TKebStareEditare::MutaCapatulSelectiei(int delta)
{
    const int capat = qBound(1, capatLiber() + delta, int(Text.size()) + 1);
    CellLength = capat - CellStart;
}

// "," and "." separate words too, so word jumps stop at the decimals of "1234,56".
static bool separaCuvinte(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',' || c == u'.';
}

static bool inceputDeCuvant(const QString &t, int i)
{
    return !separaCuvinte(t.at(i)) && (i == 0 || separaCuvinte(t.at(i - 1)));
}

void TKebStareEditare::mutaSauExtinde(int celula, bool extinde)
{
    if (extinde) {
        CellLength = celula - CellStart;
    } else {
        CellStart = celula;
        CellLength = 0;
    }
}

void TKebStareEditare::CuvantAnterior(bool extinde)
{
    const int de = (extinde ? capatLiber() : CellStart) - 1;
    // Starting one character back makes a caret already at a word start go on to the previous
    // word: in "ab cd", cell 5 goes to 4, then to 1. At cell 1 the index is -1, which the qMax
    // below brings back to 0.
    int i = de - 1;
    while (i > 0 && !inceputDeCuvant(Text, i))
        --i;
    mutaSauExtinde(qMax(i, 0) + 1, extinde);
}

void TKebStareEditare::CuvantUrmator(bool extinde)
{
    const int de = (extinde ? capatLiber() : CellStart) - 1;
    int i = de + 1;
    while (i < Text.size() && !inceputDeCuvant(Text, i))
        ++i;
    // From the end of the text the index starts beyond it; the limit keeps the caret at the cell
    // after the last character.
    mutaSauExtinde(qMin(i, int(Text.size())) + 1, extinde);
}

void TKebStareEditare::PuneCursorul(int celula)
{
    CellStart = qBound(1, celula, int(Text.size()) + 1);
    CellLength = 0;
}
