/*
 * Holds the lettered sections of a person's record as separate row types, each with its own id and
 * the id of the person it belongs to. Every row type has a matching list built on TListaSectiune,
 * which adds a typed lookup by the section's id. Section G is generated from two macro lists of
 * names, so its members and any other code expanding the same lists stay in step.
 */
#pragma once

#include "datamodel/TListaSectiune.h"

namespace UStructuriDate {

// ID_PERSOANA_B identifies the section row and ID_PERSOANA the person. The benefit fields also
// exist under the same names in TPERSOANE, but they are separate members: setting one here leaves
// the person's row untouched.
struct TPERSOANE_B : RandTabela<TPERSOANE_B>
{
    int ID_PERSOANA_B = 0;
    int ID_PERSOANA = 0;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString BENEFICIAZA_DE_ALTA_AS_TARA;
    QString B_AJUTOR_SOCIAL;
    QString B_AJUTOR_INCALZIRE;
    QString B_ASF;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPERSOANE_B> &Descriere();
};

struct TPERSOANE_C : RandTabela<TPERSOANE_C>
{
    int ID_PERSOANA_C = 0;
    int ID_PERSOANA = 0;
    int SITUATIA_PROFESIONALA = 0;
    QString SITUATIA_PROFESIONALA_ALTELE;
    int LUCREAZA_IN_AFARA_TARII = 0;
    QString LUCREAZA_IN_AFARA_TARII_TARA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPERSOANE_C> &Descriere();
};

// The section's own id, ID_PERSOANA_D, is declared far down among the data and not at the top as
// in sections B and C. Use member names, never positions, when filling or comparing rows.
struct TPERSOANE_D : RandTabela<TPERSOANE_D>
{
    int ID_PERSOANA = 0;
    QString D_TITULARUL_ESTE_SINGUR;
    QString D1_NUME;
    QString D1_PRENUME;
    QString D1_CNP;
    QString D1_TIP_ACT_IDENTITATE;
    QString D1_ACT_IDENTITIATE_SERIA;
    QString D1_ACT_IDENTITATE_NR;
    QString D1_ACT_IDENTITATE_ELIBERAT_DE;
    QString D1_SERIE_PASAPORT;
    QString D1_NR_PASAPORT;
    QString D1_GRAD_DIZABILITATE;
    QString D2_NR;
    QString D2_BLOC;
    QString D2_SCARA;
    QString D2_ETAJ;
    QString D2_APARTAMEN;
    QString D2_OFICIU_POSTAL;
    QString D2_TELEFON;
    int D2_ID_JUDET = 0;
    int D3_RESEDINTA_AFARA = 0;
    int D3_STATUT_AFARA__ALTA_TARA = 0;
    QString D3_TARA;
    QString D3_ALTA_LOCALITATE;
    int D4_SITUATIA_SCOLARA = 0;
    QString D4_ACT_DOVEDITOR;
    int D5_BENEFICIAZA_DE_ALTA_AS = 0;
    QString D5_TARA_ALTA_ASISTENTA;
    int D6_SITUATIA_PROFESIONALA = 0;
    QString D6_DETALII;
    int D7_LUCREAZA_AFARA = 0;
    QString D7_TARA;
    QString D2_LOCALITATE;
    QString D2_STRADA;
    // An integer here, whereas the dependant's COD_POSTAL in TPERSOANE_IN_INTRETINERE is text, so
    // moving a value between the two needs a conversion.
    int D2_COD_POSTAL = 0;
    int ID_PERSOANA_D = 0;
    TDateTime D1_BULETI_ELIBERAT_LA_DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    int A_LUCRAT_IN_AFARA_TARII = 0;
    QString A_LUCRAT_IN_AFARA_TARA1;
    QString A_LUCRAT_IN_AFARA_PERIOADA1;
    QString A_LUCRAT_IN_AFARA_TARA2;
    QString A_LUCRAT_IN_AFARA_PERIOADA2;
    static const DescriereTabela<TPERSOANE_D> &Descriere();
};

// Six kinds of housing each take three members: an integer with the bare name, a _CAMERE integer
// and a _SUPRAFATA amount. Nothing in the struct ties the three together or stops several kinds
// from being set at once, so code that changes one kind must update the other members itself.
struct TPERSOANE_F : RandTabela<TPERSOANE_F>
{
    int ID_PERSOANA = 0;
    int F_GOSPODARESTE = 0;
    int F_SL_CASA_CU_CURTE = 0;
    int F_SL_CASA_CU_CURTE_CAMERE = 0;
    // Currency members have no initialiser of their own; their starting value is whatever
    // Currency's default initialisation gives, unlike the integers, which are set to 0.
    Currency F_SL_CASA_CU_CURTE_SUPRAFATA;
    int F_SL_CASA_FARA_CURTE = 0;
    int F_SL_CASA_FARA_CURTE_CAMERE = 0;
    Currency F_SL_CASA_FARA_CURTE_SUPRAFATA;
    int F_SL_CASA_AP = 0;
    int F_SL_CASA_AP_CAMERE = 0;
    Currency F_SL_CASA_AP_SUPRAFATA;
    int F_SL_LOC_SOC = 0;
    int F_SL_LOC_SOC_CAMERE = 0;
    Currency F_SL_LOC_SOC_SUPRAFATA;
    int F_SL_LOC_SERV = 0;
    int F_SL_LOC_SERV_CAMERE = 0;
    Currency F_SL_LOC_SERV_SUPRAFATA;
    int F_SL_LOC_NECES = 0;
    int F_SL_LOC_NECES_CAMERE = 0;
    Currency F_SL_LOC_NECES_SUPRAFATA;
    // This and F_SL_FARA_LOCUINTA stand alone, without rooms or surface, so a loop over the
    // housing kinds cannot treat them like the six above.
    int F_SL_INSTITUTIONALIZAT = 0;
    int F_SL_FARA_LOCUINTA = 0;
    int F_REG_TERMIC = 0;
    int F_TIP_LOCUINTA = 0;
    int F_REGIM_JURIDIC = 0;
    QString F_REGIM_JURIDIC_ALTELE;
    QString F_INCALZIRE_1;
    QString F_INCALZIRE_2;
    QString F_INCALZIRE_3;
    QString F_INCALZIRE_4;
    int F_MOD_DOBANDIRE = 0;
    QString F_MOD_DOBANDIRE_ALTELE;
    int F_ASIGURARE = 0;
    QString F_ASIGURARE_SOCIETATE;
    QString F_ASIGURARE_NR_POLITA;
    TDateTime F_ASIGURARE_D_START;
    TDateTime F_ASIGURARE_D_STOP;
    QString F_INCALZIRE_FURNIZOR;
    QString F_INCALIZRE_COD_TITULAR;
    int ID_PERSOANA_F = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    QString F_POD_GAZE;
    QString F_POD_ENERGIE;
    static const DescriereTabela<TPERSOANE_F> &Descriere();
};

// The 29 goods flags of section G, in column order (G9 last).
#define VELOR_G_STEGULETE(X) \
    X(G1) \
    X(G21) \
    X(G22) \
    X(G31) \
    X(G32) \
    X(G33) \
    X(G34) \
    X(G35) \
    X(G36) \
    X(G37) \
    X(G38) \
    X(G39) \
    X(G41) \
    X(G42) \
    X(G51) \
    X(G52) \
    X(G61) \
    X(G62) \
    X(G71) \
    X(G72) \
    X(G81) \
    X(G82) \
    X(G83) \
    X(G84) \
    X(G85) \
    X(G86) \
    X(G87) \
    X(G88) \
    X(G9)

// The 75 quantities of land and animals.
#define VELOR_G_CANTITATI(X) \
    X(G2_1) X(G2_2) X(G2_3) X(G2_4) X(G2_5) X(G2_6) X(G2_7) X(G2_8) X(G2_9) X(G2_10) \
    X(G2_11) X(G2_12) X(G2_13) X(G2_14) X(G2_15) X(G2_16) X(G2_17) X(G2_18) X(G2_19) X(G2_20) \
    X(G2_21) X(G2_22) X(G2_23) X(G2_24) X(G2_25) X(G2_26) X(G2_27) X(G2_28) X(G2_29) X(G2_30) \
    X(G2_31) X(G2_32) X(G2_33) X(G2_34) X(G2_35) X(G2_36) X(G2_37) X(G2_38) X(G2_39) X(G2_40) \
    X(G2_41) X(G2_42) X(G2_43) X(G2_44) X(G2_45) X(G2_46) X(G2_47) X(G2_48) X(G2_49) X(G2_50) \
    X(G2_51) X(G2_52) X(G2_53) X(G2_54) X(G2_55) X(G2_56) X(G2_57) X(G2_58) X(G2_59) X(G2_60) \
    X(G2_61) X(G2_62) X(G2_63) X(G2_64) X(G2_65) X(G2_66) X(G2_67) X(G2_68) X(G2_69) X(G2_70) \
    X(G2_71) X(G2_72) X(G2_73) X(G2_74) X(G2_75)

// Expands to 29 integers and 75 Currency amounts, plus the two ids and the writer fields. Adding a
// name to one of the lists adds a member here and also changes every other expansion of that list.
struct TPERSOANE_G : RandTabela<TPERSOANE_G>
{
// Turns a listed name into a declaration: X(G21) becomes "int G21 = 0;". Both helpers are
// undefined again after use so they do not leak into including files, while the two name lists
// stay defined for reuse.
#define VELOR_G_INTREG(n) int n = 0;
#define VELOR_G_SUMA(n) Currency n;
    int ID_PERSOANA = 0;
    VELOR_G_STEGULETE(VELOR_G_INTREG)
    VELOR_G_CANTITATI(VELOR_G_SUMA)
    int ID_PERSOANA_G = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
#undef VELOR_G_INTREG
#undef VELOR_G_SUMA
    static const DescriereTabela<TPERSOANE_G> &Descriere();
};

// The getter expects the section's id, not the person's. For a row with ID_PERSOANA_B 7 and
// ID_PERSOANA 40, pass 7; passing 40 would look for a different section row. The same holds for
// the four lists below.
class TListaPERSOANE_B : public TListaSectiune<TPERSOANE_B>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_B(int ID_PERSOANA_B, PtrRand &ouPERSOANE_B) const { return Get(ID_PERSOANA_B, ouPERSOANE_B); }
};

class TListaPERSOANE_C : public TListaSectiune<TPERSOANE_C>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_C(int ID_PERSOANA_C, PtrRand &ouPERSOANE_C) const { return Get(ID_PERSOANA_C, ouPERSOANE_C); }
};

class TListaPERSOANE_D : public TListaSectiune<TPERSOANE_D>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_D(int ID_PERSOANA_D, PtrRand &ouPERSOANE_D) const { return Get(ID_PERSOANA_D, ouPERSOANE_D); }
};

class TListaPERSOANE_F : public TListaSectiune<TPERSOANE_F>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_F(int ID_PERSOANA_F, PtrRand &ouPERSOANE_F) const { return Get(ID_PERSOANA_F, ouPERSOANE_F); }
};

class TListaPERSOANE_G : public TListaSectiune<TPERSOANE_G>
{
public:
    using TListaSectiune::TListaSectiune;
    bool GetPERSOANE_G(int ID_PERSOANA_G, PtrRand &ouPERSOANE_G) const { return Get(ID_PERSOANA_G, ouPERSOANE_G); }
};

} // namespace UStructuriDate
