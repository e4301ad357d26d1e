/*
 * Turns field and report values into Romanian text. The exact type held by the QVariant picks the
 * rule: Currency and dates have their own, and the rest falls back to QVariant's text. TextMemo
 * applies a display format when there is one and otherwise relies on VariantToRoText, while
 * TextCampBCD serves decimal fields on its own.
 */
#include "URoVarUtilsConversions.h"

#include "FormatareSablon.h"
#include "TDateTime.h"
#include "WinUtil.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

// Goes by the held type alone: a text that looks like a date is not parsed and gives no value.
std::optional<TDateTime> caData(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<TDateTime>())
        return v.value<TDateTime>();
    if (v.metaType() == QMetaType::fromType<QDate>())
        return TDateTime::FromDate(v.toDate());
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return TDateTime::FromDateTime(v.toDateTime());
    return std::nullopt;
}

bool esteVirgulaMobila(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

Currency dinDouble(double v)
{
    // Rounds to the nearest Currency step; the cut to two decimals comes later, so 1.999 shows as
    // "1,99".
    return Currency::FromRaw(static_cast<int64_t>(std::llround(v * Currency::Scale)));
}

} // namespace

QString VariantToRoText(const QVariant &valoare)
{
    if (!valoare.isValid() || valoare.isNull())
        return QString();
    if (valoare.metaType() == QMetaType::fromType<Currency>())
        return CurrencyToRoStrFaraSpatiu(2, valoare.value<Currency>());
    if (const auto d = caData(valoare))
        return DateToRoText7(*d);
    return valoare.toString();
}

QString TextCampBCD(const std::optional<Currency> &valoare, const QString &FormatAfisare, const QString &FormatEditare,
                    bool PentruAfisare, int ZecimaleMoneda)
{
    if (!valoare)
        return QString();
    // The condition reads as (PentruAfisare or no edit format), then the display format, else the
    // edit one.
    const QString format = PentruAfisare || FormatEditare.isEmpty() ? FormatAfisare : FormatEditare;
    if (!format.isEmpty())
        return FormatCurr(format, *valoare);
    // Comma and point are pattern signs here: 2 decimals give "#,##0.00", and 0 gives "#,##0".
    const QString zecimale = ZecimaleMoneda > 0 ? u'.' + QString(ZecimaleMoneda, u'0') : QString();
    if (PentruAfisare)
        return FormatCurr(QStringLiteral("#,##0") + zecimale, *valoare) + QStringLiteral(" lei");
    return FormatCurr(u'0' + zecimale, *valoare);
}

QString TextMemo(const QVariant &valoare, TipFormatMemo tip, const QString &format)
{
    if (!valoare.isValid() || valoare.isNull())
        return QString();
    if (tip == TipFormatMemo::Niciunul || format.isEmpty()) {
        // Floating-point values are caught here because VariantToRoText would give their plain
        // text; whole numbers still go through it and get no decimals.
        if (esteVirgulaMobila(valoare))
            return CurrencyToRoStrFaraSpatiu(2, dinDouble(valoare.toDouble()));
        return VariantToRoText(valoare);
    }
    switch (tip) {
    case TipFormatMemo::Numeric: {
        const bool esteSuma = valoare.metaType() == QMetaType::fromType<Currency>();
        if (format.contains(u'#'))
            return esteSuma ? FormatCurr(format, valoare.value<Currency>()) : FormatFloat(format, valoare.toDouble());
        // FormatCuValoare takes a double, so an amount is first brought from its raw count to
        // units.
        const double numar =
            esteSuma ? static_cast<double>(valoare.value<Currency>().Raw()) / Currency::Scale : valoare.toDouble();
        return FormatCuValoare(format, numar);
    }
    case TipFormatMemo::DataOra: {
        const auto d = caData(valoare);
        return d ? FormatDateTime(format, *d) : valoare.toString();
    }
    case TipFormatMemo::Boolean: {
        // Only the first comma splits: "Nu,Da" gives "Da" for true and "Nu" for false. Without a
        // comma the whole format is the text for both.
        const qsizetype virgula = format.indexOf(u',');
        if (virgula < 0)
            return format;
        return valoare.toBool() ? format.mid(virgula + 1) : format.left(virgula);
    }
    case TipFormatMemo::Niciunul:
        break;
    }
    return valoare.toString();
}
