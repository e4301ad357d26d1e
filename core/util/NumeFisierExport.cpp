/*
 * Stops an export before its file name is built when the fiscal code holds something a file name
 * cannot. The search gives back a text for the clerk, and an empty text means the code may pass.
 */
#include "core/util/NumeFisierExport.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/NumeFisier.h"

namespace {

// What the clerk is shown of the first piece that cannot stay in a file name; empty when none.
QString PiesaNepermisa(const QString &cod)
{
    if (cod.contains(QLatin1String("..")))
        return QStringLiteral("\"..\"");
    for (const QChar c : cod) {
        // Tested before the general rule, which also matches control characters: these cannot be
        // seen between quotes, so they are named in words.
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("un caracter de control");
        if (CaracterInterzisInNumeFisier(c))
            return QStringLiteral("\"%1\"").arg(c);
    }
    return QString();
}

} // namespace

void VerificaCodFiscalPentruNumeFisier(const QString &codFiscal)
{
    const QString piesa = PiesaNepermisa(codFiscal);
    if (piesa.isEmpty())
        return;
    throw EroareAplicatie(
        QStringLiteral("Codul fiscal al unitatii contine %1, care nu poate face parte din numele fisierului de export."
                       "\nCorectati campul \"Cod fiscal:\" din \"Configurare unitate\" (de exemplu RO12345678), "
                       "apoi reluati operatiunea.\nNu s-a scris niciun fisier si nu s-a creat niciun folder.")
            .arg(piesa));
}
