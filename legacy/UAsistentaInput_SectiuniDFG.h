#pragma once

#include "legacy/UAsistentaInput_SectiuniA.h"

// Sections D (partner), F (housing) and G (goods) of the application form. Each property
// has a reader NAME() and a writer SetNAME(); a write outside filling on a loaded page
// marks it for an update.
namespace UAsistentaInput {

// kind, column: T text, I integer, J county (NULL is -1), P postal code (NULL is -1),
// N yes/no stored "D"/"N", S the applicant-alone code kept as stored
#define VELOR_COLOANE_D(X)                                                                                     \
    X(S, D_TITULARUL_ESTE_SINGUR) X(T, D1_NUME) X(T, D1_PRENUME) X(T, D1_CNP) X(T, D1_TIP_ACT_IDENTITATE)       \
    X(T, D1_ACT_IDENTITIATE_SERIA) X(T, D1_ACT_IDENTITATE_NR) X(T, D1_ACT_IDENTITATE_ELIBERAT_DE)              \
    X(T, D1_SERIE_PASAPORT) X(T, D1_NR_PASAPORT) X(N, D1_GRAD_DIZABILITATE) X(T, D2_LOCALITATE) X(T, D2_STRADA) \
    X(P, D2_COD_POSTAL) X(T, D2_NR) X(T, D2_BLOC) X(T, D2_SCARA) X(T, D2_ETAJ) X(T, D2_APARTAMEN)               \
    X(T, D2_OFICIU_POSTAL) X(T, D2_TELEFON) X(J, D2_ID_JUDET) X(I, D3_RESEDINTA_AFARA)                          \
    X(I, D3_STATUT_AFARA__ALTA_TARA) X(T, D3_TARA) X(T, D3_ALTA_LOCALITATE) X(I, D4_SITUATIA_SCOLARA)           \
    X(T, D4_ACT_DOVEDITOR) X(I, D5_BENEFICIAZA_DE_ALTA_AS) X(T, D5_TARA_ALTA_ASISTENTA)                         \
    X(I, D6_SITUATIA_PROFESIONALA) X(T, D6_DETALII) X(I, D7_LUCREAZA_AFARA) X(T, D7_TARA)

#define VELOR_TIP_T QString
#define VELOR_TIP_S QString
#define VELOR_TIP_I int
#define VELOR_TIP_J int
#define VELOR_TIP_P int
#define VELOR_TIP_B bool
#define VELOR_TIP_N bool
#define VELOR_TIP_C Currency
#define VELOR_TIP_Z TDateTime

#define VELOR_PROPRIETATE(k, n)                                                  \
public:                                                                          \
    VELOR_TIP_##k n() const { return F##n; }                                     \
    void Set##n(const VELOR_TIP_##k &v) { F##n = v; marcheaza(); }               \
private:                                                                         \
    VELOR_TIP_##k F##n{};

// Writes made while a page fills itself, or on a new page, are no change.
class TSectiuneDFG
{
public:
    bool FacInsert = false;
    bool FacUpdate = false;

    int ID_PERSOANA() const { return FID_PERSOANA; }
    void SetID_PERSOANA(int v) { FID_PERSOANA = v; marcheaza(); }

protected:
    void marcheaza()
    {
        if (!FacModificariInInitializare && !FacInsert)
            FacUpdate = true;
    }
    // the row exists after an insert: a later save updates it instead of inserting again
    void dupaSalvare()
    {
        if (FacInsert) {
            FacInsert = false;
            FacUpdate = true;
        }
    }

    bool FacModificariInInitializare = false;
    int FID_PERSOANA = 0;
};

class TD : public TSectiuneDFG
{
    VELOR_COLOANE_D(VELOR_PROPRIETATE)
public:
    // yes when the applicant stands alone ("D"); the numeric codes are other answers
    bool TitularulEsteSingur() const { return FD_TITULARUL_ESTE_SINGUR == QLatin1String("D"); }

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TD> Cloneaza(const TD &Element) const { return std::make_unique<TD>(Element); }
};

// kind, column: I integer, B yes/no stored 1/0, C area, T text, Z date
#define VELOR_LOCUINTA_F(X, k) X(B, F_SL_##k) X(I, F_SL_##k##_CAMERE) X(C, F_SL_##k##_SUPRAFATA)
#define VELOR_COLOANE_F(X)                                                                                     \
    X(I, F_GOSPODARESTE) VELOR_LOCUINTA_F(X, CASA_CU_CURTE) VELOR_LOCUINTA_F(X, CASA_FARA_CURTE)               \
    VELOR_LOCUINTA_F(X, CASA_AP) VELOR_LOCUINTA_F(X, LOC_SOC) VELOR_LOCUINTA_F(X, LOC_SERV)                    \
    VELOR_LOCUINTA_F(X, LOC_NECES) X(B, F_SL_INSTITUTIONALIZAT) X(B, F_SL_FARA_LOCUINTA) X(I, F_REG_TERMIC)     \
    X(I, F_TIP_LOCUINTA) X(I, F_REGIM_JURIDIC) X(T, F_REGIM_JURIDIC_ALTELE) X(T, F_INCALZIRE_1)                \
    X(T, F_INCALZIRE_2) X(T, F_INCALZIRE_3) X(T, F_INCALZIRE_4) X(I, F_MOD_DOBANDIRE)                          \
    X(T, F_MOD_DOBANDIRE_ALTELE) X(I, F_ASIGURARE) X(T, F_ASIGURARE_SOCIETATE) X(T, F_ASIGURARE_NR_POLITA)     \
    X(Z, F_ASIGURARE_D_START) X(Z, F_ASIGURARE_D_STOP) X(T, F_INCALZIRE_FURNIZOR) X(T, F_INCALIZRE_COD_TITULAR)

class TF : public TSectiuneDFG
{
    VELOR_COLOANE_F(VELOR_PROPRIETATE)
public:
    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TF> Cloneaza(const TF &Element) const { return std::make_unique<TF>(Element); }

    // the four heating columns of a code; false for a code the form does not store
    static bool ColoaneIncalzire(int cod, QString (&col)[4]);
};

#define VELOR_ARTICOLE_G(X)                                                                                    \
    X(B, G1) X(B, G21) X(B, G22) X(B, G31) X(B, G32) X(B, G33) X(B, G34) X(B, G35) X(B, G36) X(B, G37)          \
    X(B, G38) X(B, G39) X(B, G41) X(B, G42) X(B, G51) X(B, G52) X(B, G61) X(B, G62) X(B, G71) X(B, G72)         \
    X(B, G81) X(B, G82) X(B, G83) X(B, G84) X(B, G85) X(B, G86) X(B, G87) X(B, G88) X(B, G9)

#define VELOR_CANTITATI_G(X)                                                                                   \
    X(C, G2_1) X(C, G2_2) X(C, G2_3) X(C, G2_4) X(C, G2_5) X(C, G2_6) X(C, G2_7) X(C, G2_8) X(C, G2_9)          \
    X(C, G2_10) X(C, G2_11) X(C, G2_12) X(C, G2_13) X(C, G2_14) X(C, G2_15) X(C, G2_16) X(C, G2_17)             \
    X(C, G2_18) X(C, G2_19) X(C, G2_20) X(C, G2_21) X(C, G2_22) X(C, G2_23) X(C, G2_24) X(C, G2_25)             \
    X(C, G2_26) X(C, G2_27) X(C, G2_28) X(C, G2_29) X(C, G2_30) X(C, G2_31) X(C, G2_32) X(C, G2_33)             \
    X(C, G2_34) X(C, G2_35) X(C, G2_36) X(C, G2_37) X(C, G2_38) X(C, G2_39) X(C, G2_40) X(C, G2_41)             \
    X(C, G2_42) X(C, G2_43) X(C, G2_44) X(C, G2_45) X(C, G2_46) X(C, G2_47) X(C, G2_48) X(C, G2_49)             \
    X(C, G2_50) X(C, G2_51) X(C, G2_52) X(C, G2_53) X(C, G2_54) X(C, G2_55) X(C, G2_56) X(C, G2_57)             \
    X(C, G2_58) X(C, G2_59) X(C, G2_60) X(C, G2_61) X(C, G2_62) X(C, G2_63) X(C, G2_64) X(C, G2_65)             \
    X(C, G2_66) X(C, G2_67) X(C, G2_68) X(C, G2_69) X(C, G2_70) X(C, G2_71) X(C, G2_72) X(C, G2_73)             \
    X(C, G2_74) X(C, G2_75)

class TG : public TSectiuneDFG
{
    VELOR_ARTICOLE_G(VELOR_PROPRIETATE)
    VELOR_CANTITATI_G(VELOR_PROPRIETATE)
public:
    void InitializarePaginaExistenta(int id_persoana, db::Query &Q);
    void IntializareFisaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q);
    std::unique_ptr<TG> Cloneaza(const TG &Element) const { return std::make_unique<TG>(Element); }
};

#undef VELOR_PROPRIETATE

} // namespace UAsistentaInput
