/*
 * Trims and splits texts. The splitters differ in what they do with empty pieces and with the text
 * after the last separator, and callers index into the result, so one cannot be swapped for
 * another without checking.
 */
#include "Utilitare.h"

QString TaieSpatiile(const QString &Text)
{
    // Compares with the code of the space, so a no-break space (U+00A0) stays. A text of blanks
    // alone gives an empty one.
    int inceput = 0;
    int sfarsit = Text.size();
    while (inceput < sfarsit && Text[inceput] <= u' ')
        ++inceput;
    while (sfarsit > inceput && Text[sfarsit - 1] <= u' ')
        --sfarsit;
    return Text.mid(inceput, sfarsit - inceput);
}

QStringList ImparteDupaSir(const QString &Separator, const QString &Text)
{
    QStringList bucati;
    if (Separator.isEmpty()) {
        if (!Text.isEmpty())
            bucati << QString() << Text;
        return bucati;
    }
    QString rest = Text;
    while (!rest.isEmpty()) {
        const qsizetype p = rest.indexOf(Separator);
        if (p < 0) {
            bucati << QString() << rest;
            break;
        }
        bucati << rest.left(p);
        // Steps over one character, hence the one-character Separator. After "a." nothing is left
        // and the loop ends, so a separator at the end adds no piece.
        rest = rest.mid(p + 1);
    }
    return bucati;
}

QStringList ImparteDupaSeparator(const QString &Separator, const QString &Text)
{
    QStringList bucati;
    // An empty separator matches at every position without moving forward, so the loop below would
    // not end.
    if (Separator.isEmpty())
        return {Text};
    qsizetype sfarsitAnterior = -1;
    for (qsizetype p = Text.indexOf(Separator); p >= 0; p = Text.indexOf(Separator, p + Separator.size())) {
        // text before the first match is kept, not dropped (callers' texts start with the separator anyway)
        bucati << (sfarsitAnterior < 0 ? Text.left(p) : Text.mid(sfarsitAnterior, p - sfarsitAnterior));
        sfarsitAnterior = p + Separator.size();
    }
    // Added even when empty: "a--b--" split at "--" gives "a", "b" and "".
    bucati << Text.mid(sfarsitAnterior < 0 ? 0 : sfarsitAnterior);
    return bucati;
}

QStringList ImparteDupaTag(const QString &Tag, const QString &Text, bool CuTrim)
{
    const QString deschide = u'<' + Tag + u'>';
    const QString inchide = QStringLiteral("</") + Tag + u'>';
    QStringList bucati;
    qsizetype sfarsitAnterior = 0;
    qsizetype i = 0;
    while (i < Text.size()) {
        qsizetype lungime = 0;
        if (Text.mid(i, deschide.size()) == deschide)
            lungime = deschide.size();
        else if (Text.mid(i, inchide.size()) == inchide)
            lungime = inchide.size();
        if (lungime == 0) {
            ++i;
            continue;
        }
        const QString bucata = Text.mid(sfarsitAnterior, i - sfarsitAnterior);
        if (!CuTrim)
            bucati << bucata;
        else if (!TaieSpatiile(bucata).isEmpty())
            bucati << TaieSpatiile(bucata);
        i += lungime;
        sfarsitAnterior = i;
    }
    // The text after the last marker is added as it stands, even with CuTrim: "<b> x </b>" gives
    // "x" and "".
    bucati << Text.mid(sfarsitAnterior);
    return bucati;
}

QStringList ImparteDupaCaractere(const QString &Separatori, const QString &Text)
{
    auto esteSeparator = [&](QChar c) { return c.unicode() < 256 && Separatori.contains(c); };
    QStringList bucati;
    QString curenta;
    for (const QChar c : Text) {
        // Neighbouring separators give empty pieces: "a;;b" split at ";" gives "a", "" and "b".
        if (esteSeparator(c)) {
            bucati << curenta;
            curenta.clear();
        } else {
            curenta += c;
        }
    }
    bucati << curenta;
    return bucati;
}
