/*
 * Hands the request's values, looked up by column name, to the shared check on declared amounts,
 * then builds one refusal text from the names it returns; RefuzaSumeNegative raises that text as
 * an error.
 */
#include "benefits/changerequest/SumeCerere.h"

#include "benefits/changerequest/ProprietatiDupaNume.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/Eroare.h"
#include "personfile/frame/SumeDeclarate.h"

#include <QRegularExpression>

using namespace UHelper_CerereDeModificareACereriiInitiale;

QString SumeNegativeCerere(const TObiect &Obiect)
{
    SumeDeclarate::Citire c;
    c.Suma = [&Obiect](const QString &coloana) -> Currency {
        // The first number is the income category and the second its line, so H4_2_VALOARE reads
        // h(4, 2).
        static const QRegularExpression venit(QStringLiteral("^H(\\d+)_(\\d+)_VALOARE$"));
        if (const QRegularExpressionMatch m = venit.match(coloana); m.hasMatch())
            return Obiect.h(m.captured(1).toInt(), m.captured(2).toInt()).Valoare.Valoare();
        // Property names are in lower case, so the column's name is lowered before the lookup.
        return (Obiect.*ProprietateSuma(coloana.toLower())).Valoare();
    };
    c.Numar = [&Obiect](const QString &coloana) { return (Obiect.*ProprietateIntreg(coloana.toLower())).Valoare(); };
    const QStringList negative = SumeDeclarate::Negative(c);
    if (negative.isEmpty())
        return QString();
    return QStringLiteral("Cererea nu a fost salvata: valorile declarate nu pot fi negative.") +
           SumeDeclarate::Motive(negative);
}

void RefuzaSumeNegative(const TObiect &Obiect)
{
    if (const QString r = SumeNegativeCerere(Obiect); !r.isEmpty())
        throw NimicSalvat<UStructuriDate::EroareDate>(r);
}
