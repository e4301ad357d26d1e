/*
 * Ties the columns of two single-row settings tables to the members of their row classes. Each
 * Descriere() builds one description from column names paired with member pointers, followed by
 * the two members kept apart from the column list and by the columns the cache must not write
 * back. The description is built once, on first use, and handed out by constant reference from
 * then on. No row is read or written here.
 */
#include "RanduriConfigurare.h"

namespace UStructuriDate {

// Each column name is paired with its member by hand and nothing here compares the two, so
// renaming a member leaves its column name as it was. UTILIZATOR and CALCULATOR are missing from
// the column list on purpose: they are handed over after it, in places of their own.
const DescriereTabela<TCONFIGURARE> &TCONFIGURARE::Descriere()
{
    using R = TCONFIGURARE;
    // Must be passed to each column in turn. One added without it takes whatever rule the
    // two-argument Col gives, as the columns of CFG_DOCUMENTE_INCHIDERE do.
    constexpr auto G = RegulaNull::Gol;   // every setting: the empty value is stored as NULL
    // Initialised by the first call; a second thread arriving meanwhile waits for it to finish.
    // LACAT, UAC and EXE_VER appear twice, as ordinary columns and again in the last list, which
    // only holds back their writing.
    static const DescriereTabela<R> d{
        "CONFIGURARE", QString(), nullptr,
        {Col("DENUMIRE_UNITATE", &R::DENUMIRE_UNITATE, G),
         Col("LOCALITATE", &R::LOCALITATE, G),
         Col("STRADA", &R::STRADA, G),
         Col("NUMAR", &R::NUMAR, G),
         Col("COD_POSTAL", &R::COD_POSTAL, G),
         Col("ID_JUDET", &R::ID_JUDET, G),
         Col("COD_FISCAL", &R::COD_FISCAL, G),
         Col("SALARIUL_MINIM", &R::SALARIUL_MINIM, G),
         Col("LEGE_SALAR", &R::LEGE_SALAR, G),
         Col("AN_CURENT", &R::AN_CURENT, G),
         Col("EXE_VER", &R::EXE_VER, G),
         Col("NR_ORE_LUNAR_CURR", &R::NR_ORE_LUNAR_CURR, G),
         Col("TRIBUNALUL_ARONDAT", &R::TRIBUNALUL_ARONDAT, G),
         Col("ISR", &R::ISR, G),
         Col("EXE_VER_ANTE", &R::EXE_VER_ANTE, G),
         Col("NR_LUNI_VAL_ADV_FINANTE", &R::NR_LUNI_VAL_ADV_FINANTE, G),
         Col("NR_LUNI_VAL_ADV_F_MUNCA", &R::NR_LUNI_VAL_ADV_F_MUNCA, G),
         Col("NUME_SI_PRENUME_CERERE_MANUAL", &R::NUME_SI_PRENUME_CERERE_MANUAL, G),
         Col("STOP_TRIGGER_AUTOMAT", &R::STOP_TRIGGER_AUTOMAT, G),
         Col("VARSTA_MINIMA_MUNCA", &R::VARSTA_MINIMA_MUNCA, G),
         Col("NUME_IN_CLAR_CERERE", &R::NUME_IN_CLAR_CERERE, G),
         Col("NUME_IN_CLAR_ANCHETA", &R::NUME_IN_CLAR_ANCHETA, G),
         Col("FISA_CALCUL_VMG_AUTOMAT", &R::FISA_CALCUL_VMG_AUTOMAT, G),
         Col("TELEFON", &R::TELEFON, G),
         Col("FAX", &R::FAX, G),
         Col("MAIL", &R::MAIL, G),
         Col("SITE", &R::SITE, G),
         ColData("ULTIMA_RULARE_AUTOMATA", &R::ULTIMA_RULARE_AUTOMATA, G),
         Col("SE_RULEAZA_AUTOMAT", &R::SE_RULEAZA_AUTOMAT, G),
         Col("VALIDEZ_NR_DOSAR", &R::VALIDEZ_NR_DOSAR, G),
         Col("ULTIMA_INITIALIZARE_ORE_MUNCA", &R::ULTIMA_INITIALIZARE_ORE_MUNCA, G),
         Col("UAC", &R::UAC, G),
         Col("LACAT", &R::LACAT, G),
         Col("ACTUALIZARE_IN_CURS", &R::ACTUALIZARE_IN_CURS, G),
         Col("RANG", &R::RANG, G),
         Col("HCL_URGENTA_NR", &R::HCL_URGENTA_NR, G),
         ColData("HCL_URGENTA_DATA", &R::HCL_URGENTA_DATA, G),
         Col("AM_CONFIGURARI_WEB", &R::AM_CONFIGURARI_WEB, G),
         Col("FTP_LOCATIE", &R::FTP_LOCATIE, G),
         Col("FTP_USER", &R::FTP_USER, G),
         Col("FTP_PAROLA", &R::FTP_PAROLA, G),
         Col("WEB_FORMAT", &R::WEB_FORMAT, G),
         Col("WEB_LINK1_1", &R::WEB_LINK1_1, G),
         Col("WEB_LINK1_2", &R::WEB_LINK1_2, G),
         Col("WEB_LINK1_3", &R::WEB_LINK1_3, G),
         Col("WEB_LINK1_4", &R::WEB_LINK1_4, G),
         Col("WEB_LINK2", &R::WEB_LINK2, G),
         Col("WEB_LINK3", &R::WEB_LINK3, G),
         Col("INTEGRATCUREGISTRATURA", &R::INTEGRATCUREGISTRATURA, G),
         Col("REGISTRATURA_LOCATIE_DB", &R::REGISTRATURA_LOCATIE_DB, G),
         Col("SUPL_CU_ANCHETE_ASOC_AUTOMAT", &R::SUPL_CU_ANCHETE_ASOC_AUTOMAT, G)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr,
        // the start-up sequence owns these; a cached value must never overwrite them
        {"LACAT", "UAC", "EXE_VER"}};
    return d;
}

// Differs from the settings above in two ways: no column names a rule for NULL, and the last list
// is empty, so no column is held back from being written.
const DescriereTabela<TCFG_DOCUMENTE_INCHIDERE> &TCFG_DOCUMENTE_INCHIDERE::Descriere()
{
    using R = TCFG_DOCUMENTE_INCHIDERE;
    static const DescriereTabela<R> d{
        "CFG_DOCUMENTE_INCHIDERE", QString(), nullptr,
        {Col("VMG_DREPTURI_NOI", &R::VMG_DREPTURI_NOI),
         Col("VMG_PERSOANE_APTE", &R::VMG_PERSOANE_APTE),
         Col("VMG_BORDEROU_DISPOZITII", &R::VMG_BORDEROU_DISPOZITII),
         Col("ASF_DREPTURI_NOI", &R::ASF_DREPTURI_NOI),
         Col("ASF_BORDEROU_DISPOZITII", &R::ASF_BORDEROU_DISPOZITII),
         Col("ANEXA_3", &R::ANEXA_3),
         Col("ANEXA_4", &R::ANEXA_4),
         Col("ANEXA_5", &R::ANEXA_5),
         Col("ANEXA_6", &R::ANEXA_6),
         Col("ANEXA_7", &R::ANEXA_7),
         Col("ANEXA_14", &R::ANEXA_14),
         Col("ANEXA_1A", &R::ANEXA_1A),
         Col("ANEXA_1B", &R::ANEXA_1B),
         Col("ANEXA_1C", &R::ANEXA_1C),
         Col("ANEXA_1D", &R::ANEXA_1D)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
