/*
 * Turns dates and times into Romanian texts and back, and does the calendar arithmetic on months,
 * days and ages. Month and age calculations go through QDate, so they see whole days and not the
 * time. The parsers split the text, read whole numbers and hand them to the strict encoders. The
 * month functions at the end build on one another: the last day of a month comes from the first of
 * the next, which comes from the first of this one.
 */
#include "GrupConversiiData.h"

#include "EConvertError.h"
#include "Utilitare.h"
#include "WinUtil.h"

// Indexed by month - 1. September has four letters here, so texts built from this table differ in
// length.
const char *const NumeLuniScurteUtilitare[12] = {"ian", "feb", "mar", "apr", "mai",  "iun",
                                                 "iul", "aug", "sept", "oct", "nov", "dec"};

namespace {

QString doua(int n) { return CompleteazaLaStanga(QString::number(n), 2, u'0'); }

// pieces 0, 1 and 3 of a split that leaves an empty piece before the last part
void treiBucati(const QStringList &bucati, int &a, int &b, int &c)
{
    // With fewer pieces, bucati[3] below would read past the end of the list.
    if (bucati.size() < 4)
        throw EConvertError(QStringLiteral("Textul nu are trei parti separate"));
    a = StrToIntStrict(bucati[0]);
    b = StrToIntStrict(bucati[1]);
    // "05.07.2004" arrives as "05", "07", "" and "2004", so the year sits at index 3.
    c = StrToIntStrict(bucati[3]);
}

// Adding and then subtracting is not always a round trip: 31 January plus one month is 28 or 29
// February, and one month back from there is 28 or 29 January.
TDateTime adunaLuni(TDateTime d, int luni)
{
    return TDateTime::FromDate(d.ToDate().addMonths(luni));
}

} // namespace

QString GrupConversiiData::DateToTextRo(TDateTime D)
{
    const QDate q = D.ToDate();
    return QStringLiteral("%1 %2 %3").arg(doua(q.day()), QString::fromLatin1(NumeLuniRo[q.month() - 1])).arg(q.year());
}

QString GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(TDateTime D)
{
    const QDate q = D.ToDate();
    return QStringLiteral("%1 %2 %3")
        .arg(doua(q.day()), QString::fromLatin1(NumeLuniScurteUtilitare[q.month() - 1]))
        .arg(q.year());
}

QString GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(TDateTime D)
{
    const QDate q = D.ToDate();
    return QStringLiteral("%1.%2.%3").arg(doua(q.day()), doua(q.month())).arg(q.year());
}

QString GrupConversiiData::DateToTextRo_zz_ll_aa_cu_punct_intre_ele(TDateTime D)
{
    const QDate q = D.ToDate();
    // 2004 % 100 is 4, which the padding turns into "04".
    return QStringLiteral("%1.%2.%3").arg(doua(q.day()), doua(q.month()), doua(q.year() % 100));
}

QString GrupConversiiData::TimeToStr(TDateTime T)
{
    const QTime t = T.ToTime();
    return QStringLiteral("%1:%2:%3").arg(doua(t.hour()), doua(t.minute()), doua(t.second()));
}

QString GrupConversiiData::TimeToStrMS(TDateTime T)
{
    return TimeToStr(T) + u':' + doua(T.ToTime().msec());
}

TDateTime GrupConversiiData::TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate(const QString &D)
{
    int zi, luna, an;
    treiBucati(ImparteDupaSir(QStringLiteral("."), D), zi, luna, an);
    return EncodeDateStrict(an, luna, zi);
}

TDateTime GrupConversiiData::TextRo_hh_mm_ss_cu_2puncte_intre_eleToTime(const QString &D)
{
    int ore, minute, secunde;
    treiBucati(ImparteDupaSir(QStringLiteral(":"), D), ore, minute, secunde);
    return EncodeTimeStrict(ore, minute, secunde, 0);
}

TDateTime GrupConversiiData::StrToDateFMT_RO(const QString &D)
{
    if (D.isEmpty())
        return TDateTime();
    QStringList bucati = ImparteDupaSir(QStringLiteral("."), D);
    if (bucati.size() < 3)
        bucati = ImparteDupaSir(QStringLiteral("/"), D);
    // Day, month, year in the order typed; a part that is not found keeps the value 1.
    int parti[3] = {1, 1, 1};
    int gasite = 0;
    for (const QString &b : std::as_const(bucati)) {
        const QString t = TaieSpatiile(b);
        // The split can leave empty pieces between the parts, so blanks are passed over instead of
        // being read as numbers.
        if (t.isEmpty())
            continue;
        parti[gasite++] = StrToIntStrict(t);
        // Stops before parti would overflow; whatever follows the third part is ignored.
        if (gasite == 3)
            break;
    }
    return EncodeDateStrict(parti[2], parti[1], parti[0]);
}

TDateTime GrupConversiiData::IncDataCuLuni(TDateTime DataStart, int NrLuniInSus)
{
    return adunaLuni(DataStart, NrLuniInSus);
}

TDateTime GrupConversiiData::ScadeDataCuLuni(TDateTime DataStart, int NrLuni)
{
    return adunaLuni(DataStart, -NrLuni);
}

TDateTime GrupConversiiData::IncDataCuZile(TDateTime DataStart, int NrZileInSus)
{
    return DataStart.AddDays(NrZileInSus);
}

TDateTime GrupConversiiData::ScadeDataCu(TDateTime DataStart, TDateTime TimpInJos)
{
    // TimpInJos is used as a length of time, in milliseconds, so the time of day takes part in the
    // result.
    return DataStart.AddMs(-TimpInJos.Ms());
}

int GrupConversiiData::AreVarstaLaData(TDateTime DataNasterii, TDateTime DataReferinta)
{
    QDate inceput = DataNasterii.ToDate();
    QDate sfarsit = DataReferinta.ToDate();
    if (sfarsit < inceput)
        std::swap(inceput, sfarsit);
    int ani = sfarsit.year() - inceput.year();
    // The year counts only once the birthday is reached: from 10.05.2000 to 09.05.2020 is 19.
    // Someone born on 29 February completes the year on 1 March when there is no such day.
    if (sfarsit.month() < inceput.month() || (sfarsit.month() == inceput.month() && sfarsit.day() < inceput.day()))
        --ani;
    return ani;
}

TDateTime GrupConversiiData::GetDataNarteriiDinCNP(const QString &CNP)
{
    int an, luna, zi;
    try {
        // The year is read before the first digit is judged, so an unreadable year gives a default
        // TDateTime even when that digit is wrong too.
        an = StrToIntStrict(CNP.mid(1, 2));
    } catch (const EConvertError &) {
        return TDateTime();
    }
    int secol;
    switch (CNP.isEmpty() ? u'\0' : CNP[0].unicode()) {
    case u'1': case u'2': case u'7': case u'8': case u'9': secol = 1900; break;
    case u'3': case u'4': secol = 1800; break;
    case u'5': case u'6': secol = 2000; break;
    default: throw EConvertError(QStringLiteral("Cifra care defineste sexul este eronata!"));
    }
    try {
        luna = StrToIntStrict(CNP.mid(3, 2));
        zi = StrToIntStrict(CNP.mid(5, 2));
    } catch (const EConvertError &) {
        return TDateTime();
    }
    // First digit 1 and year 85 give 1985; first digit 5 and year 04 give 2004. This call is
    // outside the try blocks, so an error from it reaches the caller.
    return EncodeDateStrict(secol + an, luna, zi);
}

QString DateToText_zzllaa(TDateTime D)
{
    const QDate q = D.ToDate();
    return doua(q.day()) + doua(q.month()) + doua(q.year() % 100);
}

TDateTime PrimaZiDinLuna(TDateTime D)
{
    const QDate q = D.ToDate();
    return TDateTime::FromDate(QDate(q.year(), q.month(), 1));
}

TDateTime PrimaZiDinLunaUrmatoare(TDateTime D)
{
    // Every month has a day 1, so addMonths has nothing to shorten here.
    return TDateTime::FromDate(PrimaZiDinLuna(D).ToDate().addMonths(1));
}

TDateTime UltimaZiDinLuna(TDateTime D)
{
    return PrimaZiDinLunaUrmatoare(D).AddDays(-1);
}
