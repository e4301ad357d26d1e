/*
 * Declares the row classes of two tables that have one row each. Each class passes itself to
 * TRandUnic as the template argument, so the shared base can work with the concrete type, and
 * supplies a static Descriere() that lists its columns. Members carry the names of their columns,
 * but the link between them is the description, not the name or the order of declaration.
 */
#pragma once

#include "datamodel/TRandUnic.h"

namespace UStructuriDate {

// The institution's settings, the one row of CONFIGURARE.
class TCONFIGURARE : public TRandUnic<TCONFIGURARE>
{
public:
    // The flag goes straight to Porneste. The registry passes false and calls Incarca() itself
    // when it makes a table held by pointer.
    explicit TCONFIGURARE(bool InitializezLista) { Porneste(InitializezLista); }
    static const DescriereTabela<TCONFIGURARE> &Descriere();

    QString DENUMIRE_UNITATE;
    QString LOCALITATE;
    QString STRADA;
    QString NUMAR;
    QString COD_POSTAL;
    // The numeric members start at 0, so a row that has not been loaded holds defined values; the
    // strings start null.
    int ID_JUDET = 0;
    QString COD_FISCAL;
    Currency SALARIUL_MINIM;
    QString LEGE_SALAR;
    int AN_CURENT = 0;
    QString EXE_VER;
    Currency NR_ORE_LUNAR_CURR;
    QString TRIBUNALUL_ARONDAT;
    Currency ISR;
    QString EXE_VER_ANTE;
    int NR_LUNI_VAL_ADV_FINANTE = 0;
    int NR_LUNI_VAL_ADV_F_MUNCA = 0;
    QString NUME_SI_PRENUME_CERERE_MANUAL;
    QString STOP_TRIGGER_AUTOMAT;
    int VARSTA_MINIMA_MUNCA = 0;
    QString NUME_IN_CLAR_CERERE;
    QString NUME_IN_CLAR_ANCHETA;
    QString FISA_CALCUL_VMG_AUTOMAT;
    QString TELEFON;
    QString FAX;
    QString MAIL;
    QString SITE;
    // Described with ColData instead of Col, like HCL_URGENTA_DATA, the other TDateTime here.
    TDateTime ULTIMA_RULARE_AUTOMATA;
    QString SE_RULEAZA_AUTOMAT;
    QString VALIDEZ_NR_DOSAR;
    int ULTIMA_INITIALIZARE_ORE_MUNCA = 0;
    QString UAC;
    int LACAT = 0;
    // Together with CALCULATOR, given to the description outside its column list.
    QString UTILIZATOR;
    QString CALCULATOR;
    QString ACTUALIZARE_IN_CURS;
    int RANG = 0;
    int HCL_URGENTA_NR = 0;
    TDateTime HCL_URGENTA_DATA;
    QString AM_CONFIGURARI_WEB;
    QString FTP_LOCATIE;
    QString FTP_USER;
    QString FTP_PAROLA;
    QString WEB_FORMAT;
    QString WEB_LINK1_1;
    QString WEB_LINK1_2;
    QString WEB_LINK1_3;
    QString WEB_LINK1_4;
    QString WEB_LINK2;
    QString WEB_LINK3;
    QString INTEGRATCUREGISTRATURA;
    QString REGISTRATURA_LOCATIE_DB;
    QString SUPL_CU_ANCHETE_ASOC_AUTOMAT;
};

// Which documents the monthly closing generates, the one row of CFG_DOCUMENTE_INCHIDERE.
class TCFG_DOCUMENTE_INCHIDERE : public TRandUnic<TCFG_DOCUMENTE_INCHIDERE>
{
public:
    explicit TCFG_DOCUMENTE_INCHIDERE(bool InitializezLista) { Porneste(InitializezLista); }
    static const DescriereTabela<TCFG_DOCUMENTE_INCHIDERE> &Descriere();

    // A new document switch needs both a member here and a Col entry in Descriere(), otherwise the
    // description does not know it.
    QString VMG_DREPTURI_NOI;
    QString VMG_PERSOANE_APTE;
    QString VMG_BORDEROU_DISPOZITII;
    QString ASF_DREPTURI_NOI;
    QString ASF_BORDEROU_DISPOZITII;
    QString UTILIZATOR;
    QString CALCULATOR;
    QString ANEXA_3;
    QString ANEXA_4;
    QString ANEXA_5;
    QString ANEXA_6;
    QString ANEXA_7;
    QString ANEXA_14;
    QString ANEXA_1A;
    QString ANEXA_1B;
    QString ANEXA_1C;
    QString ANEXA_1D;
};

} // namespace UStructuriDate
