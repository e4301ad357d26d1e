/*
 * Reads the reference indicator from the database and words the refusal for a household whose
 * income per member is too high. The two public functions do not call each other: MotivRefuz takes
 * the indicator as an argument and only prints it, while the decision rests on Prag alone.
 */
#include "personfile/VerificareASF.h"

#include "core/util/AritmeticaCalcul.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/TDateTime.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace VerificareASF {

namespace {

QString Bani(Currency c)
{
    QString s;
    CurrToStrRo(2, s, c);
    return s;
}

} // namespace

Currency CitesteISR(db::Transaction &TR, db::Query &Q, const QDate &la_data)
{
    // Remembers who started the transaction, so that both exits below end only one begun here.
    const bool pornita = !TR.Active();
    if (pornita)
        TR.StartTransaction();
    Currency isr;
    try {
        // Both ends of the validity interval count; if several rows match, only the first one
        // fetched is used.
        Q.SetSQL(QStringLiteral("select valoare as \"ISR\" from formule_isr where (data_start <= :la_data) and "
                                "(data_stop >= :la_data)"));
        Q.ParamByName(QStringLiteral("la_data")).SetAsDate(TDateTime::FromDate(la_data));
        Q.Open();
        if (!Q.Eof() && !Q.FieldByName(QStringLiteral("ISR")).IsNull())
            isr = Q.FieldByName(QStringLiteral("ISR")).AsCurrency();
        Q.Close();
    } catch (...) {
        Q.Close();
        if (pornita && TR.Active())
            TR.Rollback();
        throw;
    }
    // Nothing was written, so a rollback is enough to end the transaction.
    if (pornita && TR.Active())
        TR.Rollback();
    return isr;
}

QString MotivRefuz(Currency isr, Currency venitPerMembru)
{
    // 530 lei exactly gives the empty string; the first amount above it gives the text. With an
    // indicator of 500 the 40 % line prints 200, which plays no part in the test.
    if (venitPerMembru <= Prag)
        return QString();
    return QStringLiteral("Nu se poate inregistra dosar pentru alocatia de sistinere familiara (ASF) deoarece:\r\n"
                          "  - Indicatorul social de referinta (ISR)        = ") +
           Bani(isr) + QStringLiteral("\r\n") +
           QStringLiteral("  - 40 % din ISR                                           = ") +
           Bani(AritmeticaCalcul::Fractie(isr, 40, 100)) + QStringLiteral("\r\n") +
           QStringLiteral("  - Venitul net lunar per membru de faminie = ") + Bani(venitPerMembru) +
           QStringLiteral("\r\n") + QStringLiteral("\r\n") +
           QStringLiteral("Venitul lunar per membru de familie depaseste dispozitiile legale de acordare pentru ASF "
                          "(conform L 277 / 2010)");
}

} // namespace VerificareASF
