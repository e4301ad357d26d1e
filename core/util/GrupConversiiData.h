#pragma once

#include "TDateTime.h"
#include "TGrupaFunctiiUtile.h"

#include <QString>

extern const char *const NumeLuniScurteUtilitare[12]; // "ian" … "sept" … "nov" … "dec"

class GrupConversiiData : public TGrupaFunctiiUtile
{
public:
    static QString DateToTextRo(TDateTime D);                            // 05 iulie 2004
    static QString DateToTextRo_CuLunaScurtInLigere(TDateTime D);        // 05 iul 2004
    static QString DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(TDateTime D); // 05.07.2004
    static QString DateToTextRo_zz_ll_aa_cu_punct_intre_ele(TDateTime D);   // 05.07.04
    static QString TimeToStr(TDateTime T);                               // 09:05:07
    static QString TimeToStrMS(TDateTime T);                             // 09:05:07:45

    // Parsers raise EConvertError on a piece that is not a whole number or a part out of range.
    static TDateTime TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate(const QString &D);
    static TDateTime TextRo_hh_mm_ss_cu_2puncte_intre_eleToTime(const QString &D);
    static TDateTime StrToDateFMT_RO(const QString &D);

    // A day missing from the target month becomes that month's last day; the time of day is dropped.
    static TDateTime IncDataCuLuni(TDateTime DataStart, int NrLuniInSus);
    static TDateTime ScadeDataCuLuni(TDateTime DataStart, int NrLuni);
    static TDateTime IncDataCuZile(TDateTime DataStart, int NrZileInSus);
    static TDateTime ScadeDataCu(TDateTime DataStart, TDateTime TimpInJos);

    // Whole calendar years between the two dates (in either order).
    static int AreVarstaLaData(TDateTime DataNasterii, TDateTime DataReferinta);

    // Raises "Cifra care defineste sexul este eronata!" for a first digit outside 1 to 9.
    static TDateTime GetDataNarteriiDinCNP(const QString &CNP);
};

QString DateToText_zzllaa(TDateTime D);          // 050704
TDateTime PrimaZiDinLuna(TDateTime D);
TDateTime PrimaZiDinLunaUrmatoare(TDateTime D);
TDateTime UltimaZiDinLuna(TDateTime D);
