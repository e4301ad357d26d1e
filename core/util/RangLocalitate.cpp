/*
 * Maps the rank to its Romanian words, nominative and genitive together, so the two cannot drift
 * apart.
 */
#include "RangLocalitate.h"

#include "EroareAplicatie.h"

void CuvinteRang(int RANG, QString &Nominativ, QString &Genitiv)
{
    switch (RANG) {
    // Ranks 0, 1 and 2 share the same words.
    case 0:
    case 1:
    case 2: Nominativ = QStringLiteral("municipiul"); Genitiv = QStringLiteral("municipiului"); return;
    case 3: Nominativ = QStringLiteral("orasul"); Genitiv = QStringLiteral("orasului"); return;
    case 4: Nominativ = QStringLiteral("comuna"); Genitiv = QStringLiteral("comunei"); return;
    case 5: Nominativ = QStringLiteral("satul"); Genitiv = QStringLiteral("satului"); return;
    // Thrown before either output is assigned, so the caller's strings keep their old content.
    default: throw EroareAplicatie(QStringLiteral("Nu cunosc rangul localitatii principale!!!"));
    }
}

QString GenitivRang(int RANG)
{
    QString nominativ, genitiv;
    CuvinteRang(RANG, nominativ, genitiv);
    return genitiv;
}
