/*
 * Writes a text into numbered report variables, one character each, and reads them back; short
 * texts also store empty strings, which clears what an earlier fill left in the remaining boxes.
 */
#include "CompleteazaCasuteCaractere.h"

#include "benefits/documents/TexteFormular.h"
#include "platform/report/Layout.h"

void CompleteazaCasuteCaractere(const QString &text, const QString &prefix, report::Report &Raport, int NrCasute)
{
    const QStringList c = CasuteCaractere(text, NrCasute);
    for (int i = 0; i < c.size(); ++i)
        Raport.SetVariable(prefix + QString::number(i + 1), c.at(i));
}

QString TextCasuta(const report::Report &Raport, const QString &nume)
{
    const report::Value *v = Raport.Variable(nume);
    return v && v->GetKind() == report::Value::Kind::Text ? v->AsText() : QString();
}
