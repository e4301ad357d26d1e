/*
 * Gives the open-end dates of validity periods and turns period ends into text, in words or in
 * figures, with "---" standing for an open one.
 */
#include "PerioadeValabilitate.h"

#include "core/util/GrupConversiiData.h"

const char *const MesajStopInainteDeStart = "Data de final nu poate fi anterioara datei de start!";

TDateTime SfarsitDeschis()
{
    return TDateTime::EncodeDate(2100, 1, 1);
}

TDateTime SfarsitDeschisLung()
{
    return TDateTime::EncodeDate(2100, 12, 31);
}

QString TextDataStart(TDateTime d)
{
    return d.IsZero() ? QStringLiteral("---") : GrupConversiiData::DateToTextRo(d);
}

QString TextDataStop(TDateTime d, TDateTime deschis)
{
    // Only the exact day counts: with deschis 01.01.2100, an end of 31.12.2100 is written out as a
    // date.
    return d == deschis ? QStringLiteral("---") : GrupConversiiData::DateToTextRo(d);
}

bool EsteSfarsitDeschis(TDateTime d)
{
    // Any day of 2100 counts, 15.06.2100 too; a zero date does not.
    return !d.IsZero() && d.ToDate().year() == 2100;
}

QString TextDataStop(TDateTime d)
{
    return EsteSfarsitDeschis(d) ? QStringLiteral("---") : GrupConversiiData::DateToTextRo(d);
}

QString TextDataStartScurt(TDateTime d)
{
    return d.IsZero() ? QStringLiteral("---") : GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d);
}

QString TextDataStopScurt(TDateTime d, TDateTime deschis)
{
    return d == deschis ? QStringLiteral("---") : GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d);
}
