#include "core/util/MesajRefuz.h"

#include <QRegularExpression>

bool SpuneCaNuSaSalvat(const QString &motiv)
{
    static const QRegularExpression spus(QStringLiteral("nu s-a salvat nimic|nu (a|au) fost salvat|nu au putut fi salvat"),
                                         QRegularExpression::CaseInsensitiveOption);
    return spus.match(motiv).hasMatch();
}

QString MesajRefuz(const QString &titlu, const QString &motiv)
{
    return SpuneCaNuSaSalvat(motiv) ? motiv : titlu + motiv;
}
