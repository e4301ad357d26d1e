/*
 * Lists the working copy's properties as X-macro tables: the caller passes a macro as X and each
 * row becomes one piece of code. ProprietatiDupaNume.cpp, for example, turns the a1_nume row into
 * x.Pune("a1_nume", &TObiect::a1_nume), so a row needs a TObiect member of that name and type.
 * VELOR_PROPRIETATI_OBIECT joins the partial lists into one. Each list is a single logical line
 * held together by backslashes, so a // comment inside it would swallow the rows below. Rows
 * without a column pass an empty argument, which X has to tolerate.
 */
#pragma once

// The working copy's properties outside the income section, once:
// X(type, property, section, column, conversion). The income items follow
// the item table instead (82 items of five values each).
// Sections: 0 PERSOANE, 1 B, 2 C, 3 D, 4 F, 5 G. Conversions: Directa (the
// column as it is), DoarTest (change test only), Nelegata (kept here only),
// DaNu (a RaspunsDaNu as "D"/"N", empty when never given), Cetatenie, Dizabilitate, TextInIntreg.

#define VELOR_PROPRIETATI_A(X)                                                                  \
    X(QString, a1_nume, 0, NUME, Directa)                                                       \
    X(QString, a1_prenume, 0, PRENUME, Directa)                                                 \
    X(QString, a1_cnp, 0, CNP, Directa)                                                         \
    X(QString, a1_tip_buletin, 0, TIP_BULETIN, Directa)                                         \
    X(QString, serie_buletin, 0, SERIE_BULETIN, Directa)                                        \
    X(QString, a1_nr_buletin, 0, NR_BULETIN, Directa)                                           \
    X(QString, a1_eliberat_de, 0, BULETIN_ELIBERAT_DE, Directa)                                 \
    X(TDateTime, a1_buletin_eliberat_la_data, 0, BULETIN_ELIBERAT_LA_DATA, Directa)             \
    X(QString, a1_serie_pasaport, 0, SERIE_PASAPORT, Directa)                                   \
    X(QString, a1_nr_pasaport, 0, NR_PASAPORT, Directa)                                         \
    X(int, a1_id_localitate, 0, ID_LOCALITATE, Directa)                                         \
    X(QString, a2_nr, 0, NR, Directa)                                                           \
    X(QString, a2_bloc, 0, BL, Directa)                                                         \
    X(QString, a2_sc, 0, SC, Directa)                                                           \
    X(QString, a2_etaj, 0, ET, Directa)                                                         \
    X(QString, a2_ap, 0, AP, Directa)                                                           \
    X(QString, a2_oficiu_postal, 0, OFICIUL_POSTAL, Directa)                                    \
    X(QString, a2_telefon, 0, TELEFON, Directa)                                                 \
    X(QString, a2_mobil, 0, MOBIL, Directa)                                                     \
    X(QString, a2_fax, 0, FAX, Directa)                                                         \
    X(QString, a2_mail, 0, MAIL, Directa)                                                       \
    X(QString, a3_alta_tara, 0, ALTA_TARA, Directa)                                             \
    X(QString, a3_alta_localitate, 0, ALTA_LOCALITATE, Directa)                                 \
    X(QString, a4_detalii, 0, STARE_CIVILA_ALTA, Directa)                                       \
    X(QString, a5_act_doveditor, 0, SITUATIA_SCOLARA_ACT_DOVEDITOR, Directa)                    \
    X(int, a2_id_strada, 0, ID_STRADA, Directa)                                                 \
    X(int, a2_id_cod_postal, 0, ID_COD_POSTAL, Directa)                                         \
    X(int, a2_id_judet, 0, , DoarTest)                                                          \
    X(RaspunsDaNu, a3_resedinta_afara, 0, ADRESA_AFARA, DaNu)                                   \
    X(int, a3_tip_stat, 0, TARA_UE, Directa)                                                    \
    X(int, a4_stare_civila, 0, STARE_CIVILA, Directa)                                           \
    X(int, a5_situatia_scolara, 0, SITUATIA_SCOLARA, Directa)                                   \
    X(QString, a6_tara, 0, A_CETATENIE_TARA, Directa)                                           \
    X(int, a6_cetatenie, 0, A_CETATENIE_ROMANA, Cetatenie)                                      \
    X(int, a7_grad_dizabilitate, 0, GRAD_DIZABILITATE, Dizabilitate)                            \
    X(int, in_calitate_de_reprezentant_al, 0, IN_CALITATE_DE_REPREZENTANT_AL, Directa)          \
    X(int, h0, 0, H0, Directa)                                                                  \
    X(int, MOD_PLATA, 0, MOD_PLATA, Directa)

// One list for two sections: the b_ rows carry section 1, the c1_ and c2_ rows section 2, so code
// that works by section must use the third argument and not the list a row came from. Property and
// column can differ in name, as b_alta_tara and BENEFICIAZA_DE_ALTA_AS_TARA do; a lookup by name
// takes the property, since that is the part turned into text. The type decides which lookup finds
// a row: ProprietateIntreg finds c1_situatia_profesionala, ProprietateText finds
// c1_situatia_profesionala_altele, and neither finds the other's.
#define VELOR_PROPRIETATI_BC(X)                                                                 \
    X(int, b_beneficiaza_de_alta_asistenta, 1, BENEFICIAZA_DE_ALTA_ASISTENTA, Directa)          \
    X(QString, b_alta_tara, 1, BENEFICIAZA_DE_ALTA_AS_TARA, Directa)                            \
    X(int, c1_situatia_profesionala, 2, SITUATIA_PROFESIONALA, Directa)                         \
    X(QString, c1_situatia_profesionala_altele, 2, SITUATIA_PROFESIONALA_ALTELE, Directa)       \
    X(int, c2_lucreaza_in_afara_tarii, 2, LUCREAZA_IN_AFARA_TARII, Directa)                     \
    X(QString, c2_tara, 2, LUCREAZA_IN_AFARA_TARII_TARA, Directa)

// Similar properties here and in the first list are not always stored alike, so don't copy a row
// from one to the other unchecked: a3_resedinta_afara is a RaspunsDaNu with DaNu,
// d3_resedinta_afara a plain int, a7_grad_dizabilitate an int with Dizabilitate,
// d8_grad_dizabilitate a text taken directly. Columns can't be worked out from the property
// either: d2_ap goes with D2_APARTAMEN and d8_grad_dizabilitate with D1_GRAD_DIZABILITATE.
// d2_cod_postal is the one row of all the lists with TextInIntreg, and d2_oficiu_postal has no
// column, so its fourth argument is empty.
#define VELOR_PROPRIETATI_D(X)                                                                  \
    X(QString, d_titularul_este_singur, 3, D_TITULARUL_ESTE_SINGUR, Directa)                    \
    X(QString, d1_nume, 3, D1_NUME, Directa)                                                    \
    X(QString, d1_prenume, 3, D1_PRENUME, Directa)                                              \
    X(QString, d1_cnp, 3, D1_CNP, Directa)                                                      \
    X(QString, d1_tip_act_identitate, 3, D1_TIP_ACT_IDENTITATE, Directa)                        \
    X(QString, d1_serie_buletin, 3, D1_ACT_IDENTITIATE_SERIA, Directa)                          \
    X(QString, d1_nr_buletin, 3, D1_ACT_IDENTITATE_NR, Directa)                                 \
    X(QString, d1_buletin_eliberat_de, 3, D1_ACT_IDENTITATE_ELIBERAT_DE, Directa)               \
    X(TDateTime, d1_buletin_eliberat_la_data, 3, D1_BULETI_ELIBERAT_LA_DATA, Directa)           \
    X(QString, d1_serie_pasaport, 3, D1_SERIE_PASAPORT, Directa)                                \
    X(QString, d1_nr_pasaport, 3, D1_NR_PASAPORT, Directa)                                      \
    X(QString, d2_localitate, 3, D2_LOCALITATE, Directa)                                        \
    X(QString, d2_strada, 3, D2_STRADA, Directa)                                                \
    X(QString, d2_nr, 3, D2_NR, Directa)                                                        \
    X(QString, d2_cod_postal, 3, D2_COD_POSTAL, TextInIntreg)                                   \
    X(QString, d2_bloc, 3, D2_BLOC, Directa)                                                    \
    X(QString, d2_scara, 3, D2_SCARA, Directa)                                                  \
    X(QString, d2_etaj, 3, D2_ETAJ, Directa)                                                    \
    X(QString, d2_ap, 3, D2_APARTAMEN, Directa)                                                 \
    X(QString, d2_oficiu_postal, 3, , Nelegata)                                                 \
    X(QString, d2_telefon, 3, D2_TELEFON, Directa)                                              \
    X(int, d2_id_judet, 3, D2_ID_JUDET, Directa)                                                \
    X(int, d3_resedinta_afara, 3, D3_RESEDINTA_AFARA, Directa)                                  \
    X(int, d3_tip_alt_stat, 3, D3_STATUT_AFARA__ALTA_TARA, Directa)                             \
    X(QString, d3_tara, 3, D3_TARA, Directa)                                                    \
    X(QString, d3_localitate, 3, D3_ALTA_LOCALITATE, Directa)                                   \
    X(int, d4_situatia_scolara, 3, D4_SITUATIA_SCOLARA, Directa)                                \
    X(QString, d4_act_doveditor, 3, D4_ACT_DOVEDITOR, Directa)                                  \
    X(int, d5_beneficiaza_de_alta_asistenta, 3, D5_BENEFICIAZA_DE_ALTA_AS, Directa)             \
    X(QString, d5_tara, 3, D5_TARA_ALTA_ASISTENTA, Directa)                                     \
    X(int, d6_situatia_profesionala, 3, D6_SITUATIA_PROFESIONALA, Directa)                      \
    X(QString, d6_detalii, 3, D6_DETALII, Directa)                                              \
    X(int, d7_lucreaza_afara, 3, D7_LUCREAZA_AFARA, Directa)                                    \
    X(QString, d7_tara, 3, D7_TARA, Directa)                                                    \
    X(QString, d8_grad_dizabilitate, 3, D1_GRAD_DIZABILITATE, Directa)

// Six kinds of dwelling have three rows each: an int under the bare name, an int ending in _camere
// and a Currency ending in _suprafata. f_sl_institutionalizat and f_sl_fara_locuinta have only the
// first. The _camere and _suprafata rows of f_sl_loc_neces stand at the very end, away from the
// others. Areas are therefore found through ProprietateSuma and room counts through
// ProprietateIntreg. The twelve Nelegata rows, f_pod_gaze and the f_ENERGIE_ and f_GAZE_ ones,
// have an empty column; they can still be looked up by name. Names are matched with their case, so
// f_GAZE_NATURALE_POD must be written exactly so.
#define VELOR_PROPRIETATI_F(X)                                                                  \
    X(int, f_gospodareste, 4, F_GOSPODARESTE, Directa)                                          \
    X(int, f_sl_casa_cu_curte, 4, F_SL_CASA_CU_CURTE, Directa)                                  \
    X(int, f_sl_casa_fara_curte, 4, F_SL_CASA_FARA_CURTE, Directa)                              \
    X(int, f_sl_casa_ap, 4, F_SL_CASA_AP, Directa)                                              \
    X(int, f_sl_loc_soc, 4, F_SL_LOC_SOC, Directa)                                              \
    X(int, f_sl_loc_serv, 4, F_SL_LOC_SERV, Directa)                                            \
    X(int, f_sl_loc_neces, 4, F_SL_LOC_NECES, Directa)                                          \
    X(int, f_sl_institutionalizat, 4, F_SL_INSTITUTIONALIZAT, Directa)                          \
    X(int, f_sl_fara_locuinta, 4, F_SL_FARA_LOCUINTA, Directa)                                  \
    X(int, f_sl_casa_cu_curte_camere, 4, F_SL_CASA_CU_CURTE_CAMERE, Directa)                    \
    X(Currency, f_sl_casa_cu_curte_suprafata, 4, F_SL_CASA_CU_CURTE_SUPRAFATA, Directa)         \
    X(int, f_sl_casa_fara_curte_camere, 4, F_SL_CASA_FARA_CURTE_CAMERE, Directa)                \
    X(Currency, f_sl_casa_fara_curte_suprafata, 4, F_SL_CASA_FARA_CURTE_SUPRAFATA, Directa)     \
    X(int, f_sl_casa_ap_camere, 4, F_SL_CASA_AP_CAMERE, Directa)                                \
    X(Currency, f_sl_casa_ap_suprafata, 4, F_SL_CASA_AP_SUPRAFATA, Directa)                     \
    X(int, f_sl_loc_soc_camere, 4, F_SL_LOC_SOC_CAMERE, Directa)                                \
    X(Currency, f_sl_loc_soc_suprafata, 4, F_SL_LOC_SOC_SUPRAFATA, Directa)                     \
    X(int, f_sl_loc_serv_camere, 4, F_SL_LOC_SERV_CAMERE, Directa)                              \
    X(Currency, f_sl_loc_serv_suprafata, 4, F_SL_LOC_SERV_SUPRAFATA, Directa)                   \
    X(int, f_regim_juridic, 4, F_REGIM_JURIDIC, Directa)                                        \
    X(QString, f_regim_juridic_altele, 4, F_REGIM_JURIDIC_ALTELE, Directa)                      \
    X(int, f_regim_termic, 4, F_REG_TERMIC, Directa)                                            \
    X(QString, f_incalzire_furnizor, 4, F_INCALZIRE_FURNIZOR, Directa)                          \
    X(QString, f_incalzire_cod_titular, 4, F_INCALIZRE_COD_TITULAR, Directa)                    \
    X(int, f_tip_locuinta, 4, F_TIP_LOCUINTA, Directa)                                          \
    X(int, f_mod_dobandire, 4, F_MOD_DOBANDIRE, Directa)                                        \
    X(QString, f_mod_dobandire_altele, 4, F_MOD_DOBANDIRE_ALTELE, Directa)                      \
    X(int, f_asigurare, 4, F_ASIGURARE, Directa)                                                \
    X(QString, f_asigurare_societate, 4, F_ASIGURARE_SOCIETATE, Directa)                        \
    X(QString, f_asigurare_nr_polita, 4, F_ASIGURARE_NR_POLITA, Directa)                        \
    X(TDateTime, f_asigurare_d_start, 4, F_ASIGURARE_D_START, Directa)                          \
    X(TDateTime, f_asigurare_d_stop, 4, F_ASIGURARE_D_STOP, Directa)                            \
    X(QString, f_pod_gaze, 4, , Nelegata)                                                       \
    X(QString, f_ENERGIE_TERMICA_FURNIZOR, 4, , Nelegata)                                       \
    X(QString, f_ENERGIE_TERMICA_COD_TIP_CONTR, 4, , Nelegata)                                  \
    X(QString, f_ENERGIE_TERMICA_CNP_TITULAR, 4, , Nelegata)                                    \
    X(QString, f_GAZE_NATURALE_FURNIZOR, 4, , Nelegata)                                         \
    X(QString, f_GAZE_NATURALE_COD_CLIENT, 4, , Nelegata)                                       \
    X(QString, f_GAZE_NATURALE_CNP_TITULAR, 4, , Nelegata)                                      \
    X(QString, f_GAZE_NATURALE_POD, 4, , Nelegata)                                              \
    X(QString, f_ENERGIE_ELECTRICA_FURNIZOR, 4, , Nelegata)                                     \
    X(QString, f_ENERGIE_ELECTRICA_COD_CLIENT, 4, , Nelegata)                                   \
    X(QString, f_ENERGIE_ELECTRICA_CNP_TITULAR, 4, , Nelegata)                                  \
    X(QString, f_ENERGIE_ELECTRICA_POD, 4, , Nelegata)                                          \
    X(int, f_sl_loc_neces_camere, 4, F_SL_LOC_NECES_CAMERE, Directa)                            \
    X(Currency, f_sl_loc_neces_suprafata, 4, F_SL_LOC_NECES_SUPRAFATA, Directa)

// Nine int rows come first, then g2_1 to g2_75 without a gap, all Currency. Each column is the
// property in capitals, and each row is Directa, so a new row follows the same pattern. The int
// numbers do have gaps: there is a g33 and a g35 but no g34, so a loop that builds names from
// numbers would make ProprietateIntreg raise. Several rows share a line, which means nothing to
// the preprocessor, but X must expand to something complete by itself, with its own semicolon if
// it is a statement, because nothing separates one row from the next.
#define VELOR_PROPRIETATI_G(X)                                                                  \
    X(int, g1, 5, G1, Directa) X(int, g71, 5, G71, Directa) X(int, g31, 5, G31, Directa)        \
    X(int, g32, 5, G32, Directa) X(int, g33, 5, G33, Directa) X(int, g35, 5, G35, Directa)      \
    X(int, g41, 5, G41, Directa) X(int, g51, 5, G51, Directa) X(int, g61, 5, G61, Directa)      \
    X(Currency, g2_1, 5, G2_1, Directa) X(Currency, g2_2, 5, G2_2, Directa)                     \
    X(Currency, g2_3, 5, G2_3, Directa) X(Currency, g2_4, 5, G2_4, Directa)                     \
    X(Currency, g2_5, 5, G2_5, Directa) X(Currency, g2_6, 5, G2_6, Directa)                     \
    X(Currency, g2_7, 5, G2_7, Directa) X(Currency, g2_8, 5, G2_8, Directa)                     \
    X(Currency, g2_9, 5, G2_9, Directa) X(Currency, g2_10, 5, G2_10, Directa)                   \
    X(Currency, g2_11, 5, G2_11, Directa) X(Currency, g2_12, 5, G2_12, Directa)                 \
    X(Currency, g2_13, 5, G2_13, Directa) X(Currency, g2_14, 5, G2_14, Directa)                 \
    X(Currency, g2_15, 5, G2_15, Directa) X(Currency, g2_16, 5, G2_16, Directa)                 \
    X(Currency, g2_17, 5, G2_17, Directa) X(Currency, g2_18, 5, G2_18, Directa)                 \
    X(Currency, g2_19, 5, G2_19, Directa) X(Currency, g2_20, 5, G2_20, Directa)                 \
    X(Currency, g2_21, 5, G2_21, Directa) X(Currency, g2_22, 5, G2_22, Directa)                 \
    X(Currency, g2_23, 5, G2_23, Directa) X(Currency, g2_24, 5, G2_24, Directa)                 \
    X(Currency, g2_25, 5, G2_25, Directa) X(Currency, g2_26, 5, G2_26, Directa)                 \
    X(Currency, g2_27, 5, G2_27, Directa) X(Currency, g2_28, 5, G2_28, Directa)                 \
    X(Currency, g2_29, 5, G2_29, Directa) X(Currency, g2_30, 5, G2_30, Directa)                 \
    X(Currency, g2_31, 5, G2_31, Directa) X(Currency, g2_32, 5, G2_32, Directa)                 \
    X(Currency, g2_33, 5, G2_33, Directa) X(Currency, g2_34, 5, G2_34, Directa)                 \
    X(Currency, g2_35, 5, G2_35, Directa) X(Currency, g2_36, 5, G2_36, Directa)                 \
    X(Currency, g2_37, 5, G2_37, Directa) X(Currency, g2_38, 5, G2_38, Directa)                 \
    X(Currency, g2_39, 5, G2_39, Directa) X(Currency, g2_40, 5, G2_40, Directa)                 \
    X(Currency, g2_41, 5, G2_41, Directa) X(Currency, g2_42, 5, G2_42, Directa)                 \
    X(Currency, g2_43, 5, G2_43, Directa) X(Currency, g2_44, 5, G2_44, Directa)                 \
    X(Currency, g2_45, 5, G2_45, Directa) X(Currency, g2_46, 5, G2_46, Directa)                 \
    X(Currency, g2_47, 5, G2_47, Directa) X(Currency, g2_48, 5, G2_48, Directa)                 \
    X(Currency, g2_49, 5, G2_49, Directa) X(Currency, g2_50, 5, G2_50, Directa)                 \
    X(Currency, g2_51, 5, G2_51, Directa) X(Currency, g2_52, 5, G2_52, Directa)                 \
    X(Currency, g2_53, 5, G2_53, Directa) X(Currency, g2_54, 5, G2_54, Directa)                 \
    X(Currency, g2_55, 5, G2_55, Directa) X(Currency, g2_56, 5, G2_56, Directa)                 \
    X(Currency, g2_57, 5, G2_57, Directa) X(Currency, g2_58, 5, G2_58, Directa)                 \
    X(Currency, g2_59, 5, G2_59, Directa) X(Currency, g2_60, 5, G2_60, Directa)                 \
    X(Currency, g2_61, 5, G2_61, Directa) X(Currency, g2_62, 5, G2_62, Directa)                 \
    X(Currency, g2_63, 5, G2_63, Directa) X(Currency, g2_64, 5, G2_64, Directa)                 \
    X(Currency, g2_65, 5, G2_65, Directa) X(Currency, g2_66, 5, G2_66, Directa)                 \
    X(Currency, g2_67, 5, G2_67, Directa) X(Currency, g2_68, 5, G2_68, Directa)                 \
    X(Currency, g2_69, 5, G2_69, Directa) X(Currency, g2_70, 5, G2_70, Directa)                 \
    X(Currency, g2_71, 5, G2_71, Directa) X(Currency, g2_72, 5, G2_72, Directa)                 \
    X(Currency, g2_73, 5, G2_73, Directa) X(Currency, g2_74, 5, G2_74, Directa)                 \
    X(Currency, g2_75, 5, G2_75, Directa)

#define VELOR_PROPRIETATI_OBIECT(X)                                                             \
    VELOR_PROPRIETATI_A(X) VELOR_PROPRIETATI_BC(X) VELOR_PROPRIETATI_D(X) VELOR_PROPRIETATI_F(X) \
    VELOR_PROPRIETATI_G(X)
