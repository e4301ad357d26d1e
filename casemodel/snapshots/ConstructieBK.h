/*
 * Fills a snapshot record by one of two paths. CopiazaDinModel takes the holder from the live
 * model, with the totals already worked out there; CopiazaDinTabele reads the stored tables
 * section by section, after which CalculeazaTotaluri derives the totals from the loaded amounts.
 * The record type is a template parameter, so the application and inquiry records share the code
 * as long as their fields bear the names used here. Statements go through Interogare, which uses
 * the lent InterogariPregatite set when there is one and the caller's query otherwise.
 */
#pragma once

#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/ColoaneBK.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <array>
#include <memory>
#include <unordered_map>

// What the application and the inquiry snapshots share in their builds: the applicant's
// sections from the live model or from the stored tables, the signatories and the totals.
namespace UAsistentaInput::constructiebk {

// The change counters of the configuration row and the address lists stay still while a
// snapshot reads them, after one refresh; restarted however the build ends.
class PauzaNomenclatura
{
public:
    PauzaNomenclatura();
    ~PauzaNomenclatura();
    // A copy would restart the same tables a second time from its own destructor.
    PauzaNomenclatura(const PauzaNomenclatura &) = delete;
    PauzaNomenclatura &operator=(const PauzaNomenclatura &) = delete;

private:
    void reporneste();
    // How many tables, counted from the start of the fixed list, are stopped and still to be
    // restarted.
    int m_oprite = 0;
};

// Statements prepared once for a run over many items. While a set is lent (one at a time), the
// builds and saves take their statements from it instead of preparing each again per item.
class InterogariPregatite
{
public:
    InterogariPregatite();
    ~InterogariPregatite();
    // The object's address is what is lent, and its destructor puts the previous set back, so it
    // must stay a single object in one place.
    InterogariPregatite(const InterogariPregatite &) = delete;
    InterogariPregatite &operator=(const InterogariPregatite &) = delete;

private:
    friend db::Query &Interogare(db::Query &Q, const QString &sql);
    struct Pregatita
    {
        // Held by pointer, so references handed out by Interogare stay valid while the map grows.
        std::unique_ptr<db::Query> Q;
        // The distinct parameter names of the text, worked out once so that each reuse can clear
        // them without parsing the SQL again.
        QStringList Parametri;
    };
    // Keyed by the exact SQL text: two statements that differ by a single space are prepared
    // separately. Texts should therefore carry their values as parameters, or the set grows with
    // each item.
    std::unordered_map<QString, Pregatita> m_q;
    // The set that was lent when this one started, null for the outermost; the destructor makes it
    // current again.
    InterogariPregatite *m_anterior;
};

// The query to run `sql` on: from the lent set, prepared the first time and with its parameters
// cleared (as a new text leaves them), on Q's connection and transaction; otherwise Q with `sql` set.
db::Query &Interogare(db::Query &Q, const QString &sql);

// Names from the cached nomenclature; empty when the id names no row.
QString DenumireStrada(int id);
QString DenumireLocalitate(int id);
QString DenumireJudet(int id);

// The six signatory texts of a report, read by SQL; NULLs and a missing report give empty texts.
// Order: function 1, clerk 1, function 2, clerk 2, function 3, clerk 3.
std::array<QString, 6> SemnaturiDinBaza(db::Query &Q, const QString &DenumireRaport);

// The select of one section row of the holder; raises the layer's error when it has no row,
// so that a missing row stops the build instead of filing empty answers.
// Returns the query left open on the row.
db::Query &DeschideSectiunea(db::Query &Q, const QString &tabela, int id_persoana, bool obligatoriu);

// The first column of the first row of `sql` (one integer parameter, when named) through Q2, closed after;
// an empty text when there is no row or the value is NULL.
QString TextDinCautare(db::Query &Q2, const QString &sql, const QString &parametru, int valoare);

// The columns of a record's table that belong to one income section (prefix "H<n>_").
std::vector<ColoanaBK> ColoaneSectiuneVenit(const std::vector<ColoanaBK> &toate, int sectiune);
// The columns with the given prefix (section F: "F_", goods: "G").
std::vector<ColoanaBK> ColoaneCuPrefix(const std::vector<ColoanaBK> &toate, const QString &prefix);

// The sum of the 82 item amounts of a record.
Currency SumaVenituri(const std::vector<ColoanaBK> &toate, const RandBK &r);

template <class Row>
void CopiazaDinModel(Row &r, const TPersoana_InFisaPersonala &m)
{
    using namespace UStructuriDate;
    // The person and the info record, with its sections B, C, D, F, G and H1 to H17, are
    // dereferenced without a test, so the model must have them loaded before the call.
    const TPERSOANE &p = *m.Persoana;
    const TInfoPersoana &info = *m.InfoPersoana;
    r.STARE_CIVILA = p.STARE_CIVILA;
    r.TITULAR_CNP = p.CNP;
    r.TITULAR_NUME = p.NUME;
    r.TITULAR_PRENUME = p.PRENUME;
    r.ADRESA_AFARA = p.ADRESA_AFARA;
    r.TARA_UE = p.TARA_UE;
    r.ALTA_TARA = p.ALTA_TARA;
    r.ALTA_LOCALITATE = p.ALTA_LOCALITATE;
    r.TIP_BULETIN = p.TIP_BULETIN;
    r.GRAD_DIZABILITATE = p.GRAD_DIZABILITATE;
    r.SERIE_BULETIN = p.SERIE_BULETIN;
    r.NR_BULETIN = p.NR_BULETIN;
    r.BULETIN_ELIBERAT_LA_DATA = p.BULETIN_ELIBERAT_LA_DATA;
    r.BULETIN_ELIBERAT_DE = p.BULETIN_ELIBERAT_DE;
    r.STARE_CIVILA_ALTA = p.STARE_CIVILA_ALTA;
    r.SITUATIA_SCOLARA = p.SITUATIA_SCOLARA;
    r.A_CETATENIE_ROMANA = p.A_CETATENIE_ROMANA;
    r.A_CETATENIE_UE = p.A_CETATENIE_UE;
    r.A_CETATENIE_TARA = p.A_CETATENIE_TARA;
    r.BENEFICIAZA_DE_ALTA_ASISTENTA = p.BENEFICIAZA_DE_ALTA_ASISTENTA;
    r.B_AJUTOR_SOCIAL = info.PERSOANE_B->B_AJUTOR_SOCIAL;
    r.B_ASF = info.PERSOANE_B->B_ASF;
    r.B_AJUTOR_INCALZIRE = info.PERSOANE_B->B_AJUTOR_INCALZIRE;
    r.C_SITUATIA_PROFESIONALA = info.PERSOANE_C->SITUATIA_PROFESIONALA;
    r.C_SITUATIA_PROFESIONALA_ALTE = info.PERSOANE_C->SITUATIA_PROFESIONALA_ALTELE;
    r.C_LUCREAZA_IN_AFARA_TARII = info.PERSOANE_C->LUCREAZA_IN_AFARA_TARII;
    r.C_LUCREAZA_IN_AFARA_TARA = info.PERSOANE_C->LUCREAZA_IN_AFARA_TARII_TARA;
    // The record takes the street's name instead of its id, so the snapshot can be read without
    // the nomenclature. The locality and the county of section D are treated the same way.
    r.TITULAR_STRADA = DenumireStrada(p.ID_STRADA);
    r.TITULAR_NR = p.NR;
    r.TITULAR_BL = p.BL;
    r.TITULAR_SC = p.SC;
    r.TITULAR_AP = p.AP;
    r.TITULAR_LOCALITATE = DenumireLocalitate(p.ID_LOCALITATE);
    r.TITULAR_TELEFON = p.TELEFON;
    r.TITULAR_MOBIL = p.MOBIL;
    r.TITULAR_FAX = p.FAX;
    r.TITULAR_MAIL = p.MAIL;
    r.IN_CALITATE_DE_REPREZENTANT_AL = p.IN_CALITATE_DE_REPREZENTANT_AL;
    r.H0 = p.H0;
    r.MOD_PLATA = p.MOD_PLATA;
    r.TITULAR_CONT = p.TITULAR_CONT;
    r.NUMAR_CONT = p.NUMAR_CONT;
    r.BANCA = p.BANCA;

    const TPERSOANE_D &d = *info.PERSOANE_D;
    r.D1_GRAD_DIZABILITATE = d.D1_GRAD_DIZABILITATE;
    r.D_TITULARUL_ESTE_SINGUR = d.D_TITULARUL_ESTE_SINGUR;
    r.D1_NUME = d.D1_NUME;
    r.D1_PRENUME = d.D1_PRENUME;
    r.D1_CNP = d.D1_CNP;
    r.D3_RESEDINTA_AFARA = d.D3_RESEDINTA_AFARA;
    r.D3_STATUT_AFARA__ALTA_TARA = d.D3_STATUT_AFARA__ALTA_TARA;
    r.D3_TARA = d.D3_TARA;
    r.D1_TIP_ACT_IDENTITATE = d.D1_TIP_ACT_IDENTITATE;
    r.D1_ACT_IDENTITIATE_SERIA = d.D1_ACT_IDENTITIATE_SERIA;
    r.D1_ACT_IDENTITATE_NR = d.D1_ACT_IDENTITATE_NR;
    r.D1_ACT_IDENTITATE_ELIBERAT_DE = d.D1_ACT_IDENTITATE_ELIBERAT_DE;
    r.D2_STRADA = d.D2_STRADA;
    r.D2_NR = d.D2_NR;
    r.D2_BLOC = d.D2_BLOC;
    r.D2_SCARA = d.D2_SCARA;
    // The model's field is spelt without the final T, as is the stored column read in
    // CopiazaDinTabele.
    r.D2_APARTAMENT = d.D2_APARTAMEN;
    r.D2_LOCALITATE = d.D2_LOCALITATE;
    r.D2_JUDET = DenumireJudet(d.D2_ID_JUDET);
    r.D2_TELEFON = d.D2_TELEFON;
    r.D3_ALTA_LOCALITATE = d.D3_ALTA_LOCALITATE;
    r.D4_SITUATIA_SCOLARA = d.D4_SITUATIA_SCOLARA;
    r.D5_BENEFICIAZA_DE_ALTA_AS = d.D5_BENEFICIAZA_DE_ALTA_AS;
    r.D6_SITUATIA_PROFESIONALA = d.D6_SITUATIA_PROFESIONALA;
    r.D6_DETALII = d.D6_DETALII;
    // On this path the number of other persons comes from the model's list; on the stored path
    // CalculeazaTotaluri sets the same field from its argument.
    r.NR_ALTE_PERSOANE = info.ListaPersoaneInIntretinere.NrPersoaneActive();

    const TPERSOANE_F &f = *info.PERSOANE_F;
// Copies a field that has the same name on both sides, so a name missing from the record or from
// the section stops the compilation instead of leaving an answer empty.
#define VELOR_BK_F(n) r.n = f.n;
    VELOR_BK_F(F_SL_CASA_CU_CURTE) VELOR_BK_F(F_SL_CASA_CU_CURTE_CAMERE) VELOR_BK_F(F_SL_CASA_CU_CURTE_SUPRAFATA)
    VELOR_BK_F(F_SL_CASA_FARA_CURTE) VELOR_BK_F(F_SL_CASA_FARA_CURTE_CAMERE) VELOR_BK_F(F_SL_CASA_FARA_CURTE_SUPRAFATA)
    VELOR_BK_F(F_SL_CASA_AP) VELOR_BK_F(F_SL_CASA_AP_CAMERE) VELOR_BK_F(F_SL_CASA_AP_SUPRAFATA)
    VELOR_BK_F(F_SL_LOC_SOC) VELOR_BK_F(F_SL_LOC_SOC_CAMERE) VELOR_BK_F(F_SL_LOC_SOC_SUPRAFATA)
    VELOR_BK_F(F_SL_LOC_SERV) VELOR_BK_F(F_SL_LOC_SERV_CAMERE) VELOR_BK_F(F_SL_LOC_SERV_SUPRAFATA)
    VELOR_BK_F(F_SL_LOC_NECES) VELOR_BK_F(F_SL_LOC_NECES_CAMERE) VELOR_BK_F(F_SL_LOC_NECES_SUPRAFATA)
    VELOR_BK_F(F_SL_INSTITUTIONALIZAT) VELOR_BK_F(F_SL_FARA_LOCUINTA) VELOR_BK_F(F_REGIM_JURIDIC)
    VELOR_BK_F(F_REGIM_JURIDIC_ALTELE) VELOR_BK_F(F_MOD_DOBANDIRE) VELOR_BK_F(F_MOD_DOBANDIRE_ALTELE)
    VELOR_BK_F(F_REG_TERMIC) VELOR_BK_F(F_INCALZIRE_FURNIZOR) VELOR_BK_F(F_INCALIZRE_COD_TITULAR)
    VELOR_BK_F(F_TIP_LOCUINTA) VELOR_BK_F(F_GOSPODARESTE) VELOR_BK_F(F_ASIGURARE) VELOR_BK_F(F_ASIGURARE_SOCIETATE)
    VELOR_BK_F(F_ASIGURARE_NR_POLITA) VELOR_BK_F(F_ASIGURARE_D_START) VELOR_BK_F(F_ASIGURARE_D_STOP)
    VELOR_BK_F(F_POD_GAZE)
#undef VELOR_BK_F

    const TPERSOANE_G &g = *info.PERSOANE_G;
// The goods come from the shared lists VELOR_G_STEGULETE and VELOR_G_CANTITATI. An item added
// there is copied here without further change, but the record must then have a field of that name.
#define VELOR_BK_G(n) r.n = g.n;
    VELOR_G_STEGULETE(VELOR_BK_G)
    VELOR_G_CANTITATI(VELOR_BK_G)
#undef VELOR_BK_G

#define VELOR_BK_H(n, k)                                                       \
    r.H##n##_##k##_SERIA = info.PERSOANE_H##n->H##n##_##k##_SERIA;             \
    r.H##n##_##k##_NR = info.PERSOANE_H##n->H##n##_##k##_NR;                   \
    r.H##n##_##k##_DATA = info.PERSOANE_H##n->H##n##_##k##_DATA;               \
    r.H##n##_##k##_VALOARE = info.PERSOANE_H##n->H##n##_##k##_VALOARE;
    VELOR_ELEMENTE_H1(VELOR_BK_H) VELOR_ELEMENTE_H2(VELOR_BK_H) VELOR_ELEMENTE_H3(VELOR_BK_H)
    VELOR_ELEMENTE_H4(VELOR_BK_H) VELOR_ELEMENTE_H5(VELOR_BK_H) VELOR_ELEMENTE_H6(VELOR_BK_H)
    VELOR_ELEMENTE_H7(VELOR_BK_H) VELOR_ELEMENTE_H8(VELOR_BK_H) VELOR_ELEMENTE_H9(VELOR_BK_H)
    VELOR_ELEMENTE_H10(VELOR_BK_H) VELOR_ELEMENTE_H11(VELOR_BK_H) VELOR_ELEMENTE_H12(VELOR_BK_H)
    VELOR_ELEMENTE_H13(VELOR_BK_H) VELOR_ELEMENTE_H14(VELOR_BK_H) VELOR_ELEMENTE_H15(VELOR_BK_H)
    VELOR_ELEMENTE_H16(VELOR_BK_H) VELOR_ELEMENTE_H17(VELOR_BK_H)
#undef VELOR_BK_H

    r.VenitLunarTotalAlFaimilieiPentruVMG_2016 = m.VenitLunarTotalAlFaimilieiPentruVMG_2016;
    // The totals are taken as the model holds them and are not summed again from the H amounts
    // copied above. The stored path has no such totals to take and works them out in
    // CalculeazaTotaluri.
    r.VenitLunarPerMembruDeFamilieVMG_2016 = m.VenitLunarPerMembruDeFamilieVMG_2016;
    r.VenitLunarTotalAlFamiliei = m.VenitLunarTotalAlFamiliei;
    r.VenitLunarPerMembruDeFamilie = m.VenitLunarPerMembruDeFamilie;
}

// The holder and the sections B, C, D, F, G and H1 to H17 from the stored tables (the one-time builds).
template <class Row>
void CopiazaDinTabele(Row &r, const std::vector<ColoanaBK> &coloane, db::Query &QBaza, db::Query &Q2, int id_persoana)
{
    // A pointer, because DeschideSectiunea may return QBaza or a query of the lent set. The lambda
    // captures it by reference and so closes whichever section is current. QBaza and Q2 must be
    // two different queries: without a lent set, a name look-up through Q2 would otherwise replace
    // the section row still being read.
    db::Query *Qs = &QBaza;
    auto inchide = [&Qs]() { Qs->Close(); };

    // The holder's row is required: without it the build ends here with EroareDate, before the
    // record is touched.
    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane"), id_persoana, true);
    try {
        auto T = [&Qs](const char *c) { return Qs->FieldByName(QLatin1String(c)).AsString(); };
        auto I = [&Qs](const char *c) { return Qs->FieldByName(QLatin1String(c)).AsInteger(); };
        r.STARE_CIVILA = I("STARE_CIVILA");
        r.TITULAR_CNP = T("CNP");
        r.TITULAR_NUME = T("NUME");
        r.TITULAR_PRENUME = T("PRENUME");
        r.ADRESA_AFARA = T("ADRESA_AFARA");
        r.TARA_UE = I("TARA_UE");
        r.ALTA_TARA = T("ALTA_TARA");
        r.ALTA_LOCALITATE = T("ALTA_LOCALITATE");
        r.TIP_BULETIN = T("TIP_BULETIN");
        r.GRAD_DIZABILITATE = T("GRAD_DIZABILITATE");
        r.SERIE_BULETIN = T("SERIE_BULETIN");
        r.NR_BULETIN = T("NR_BULETIN");
        r.BULETIN_ELIBERAT_LA_DATA = Qs->FieldByName(QStringLiteral("BULETIN_ELIBERAT_LA_DATA")).AsDate();
        r.BULETIN_ELIBERAT_DE = T("BULETIN_ELIBERAT_DE");
        r.STARE_CIVILA_ALTA = T("STARE_CIVILA_ALTA");
        r.SITUATIA_SCOLARA = I("SITUATIA_SCOLARA");
        r.A_CETATENIE_ROMANA = T("A_CETATENIE_ROMANA");
        r.A_CETATENIE_UE = T("A_CETATENIE_UE");
        r.A_CETATENIE_TARA = T("A_CETATENIE_TARA");
        // A NULL answer is filed as 0, the same value as an explicit 0 in the column.
        const db::Field &ben = Qs->FieldByName(QStringLiteral("BENEFICIAZA_DE_ALTA_ASISTENTA"));
        r.BENEFICIAZA_DE_ALTA_ASISTENTA = ben.IsNull() ? 0 : ben.AsInteger();
        const db::Field &strada = Qs->FieldByName(QStringLiteral("ID_STRADA"));
        // The look-up runs while the persoane row is still open, hence the second query. A NULL id
        // skips it, and an id that names no row also gives an empty text.
        r.TITULAR_STRADA = strada.IsNull() ? QString()
                                           : TextDinCautare(Q2, QStringLiteral("select denumire from strazi where id_strada = :id_strada"),
                                                            QStringLiteral("id_strada"), strada.AsInteger());
        r.TITULAR_NR = T("NR");
        r.TITULAR_BL = T("BL");
        r.TITULAR_SC = T("SC");
        r.TITULAR_AP = T("AP");
        const db::Field &loc = Qs->FieldByName(QStringLiteral("ID_LOCALITATE"));
        r.TITULAR_LOCALITATE = loc.IsNull() ? QString()
                                            : TextDinCautare(Q2, QStringLiteral("select denumire from localitati where id_localitate = :id_localitate"),
                                                             QStringLiteral("id_localitate"), loc.AsInteger());
        r.TITULAR_TELEFON = T("TELEFON");
        r.TITULAR_MOBIL = T("MOBIL");
        r.TITULAR_FAX = T("FAX");
        r.TITULAR_MAIL = T("MAIL");
        r.IN_CALITATE_DE_REPREZENTANT_AL = I("IN_CALITATE_DE_REPREZENTANT_AL");
        // H0 is an answer on the holder's own row; the income sections read further down start at
        // H1.
        r.H0 = I("H0");
        r.MOD_PLATA = I("MOD_PLATA");
        r.TITULAR_CONT = T("TITULAR_CONT");
        r.NUMAR_CONT = T("NUMAR_CONT");
        r.BANCA = T("BANCA");
        // Compiled just for record types that have this field, which lets a record without the
        // work-abroad answers use the same template. The columns are not even asked for in that
        // case.
        if constexpr (requires { r.TITULARUL_A_LUCRAT_IN_AFARA_TARII; }) {
            const db::Field &a = Qs->FieldByName(QStringLiteral("A_LUCRAT_IN_AFARA_TARII"));
            // Only a stored 1 counts as yes; NULL and other numbers give false.
            r.TITULARUL_A_LUCRAT_IN_AFARA_TARII = !a.IsNull() && a.AsInteger() == 1;
            r.TITULARUL_A_LUCRAT_AFARA_TARA1 = T("A_LUCRAT_IN_AFARA_TARA1");
            r.TITULARUL_A_LUCRAT_AFARA_PERIOADA1 = T("A_LUCRAT_IN_AFARA_PERIOADA1");
            r.TITULARUL_A_LUCRAT_AFARA_TARA2 = T("A_LUCRAT_IN_AFARA_TARA2");
            r.TITULARUL_A_LUCRAT_AFARA_PERIOADA2 = T("A_LUCRAT_IN_AFARA_PERIOADA2");
        }
    } catch (...) {
        // The section is closed before the error goes on, so the caller does not get its query
        // back open on a half-read row.
        inchide();
        throw;
    }
    // Closed before the next section is opened, since without a lent set they share QBaza.
    inchide();
    // The holder's county comes from the configuration row, not from the holder's address. The
    // statement has no parameter, hence the empty name and the unused 0. The left join gives NULL
    // when the configured county is not in the list, which ends as an empty text.
    r.TITULAR_JUDET = TextDinCautare(
        Q2, QStringLiteral("select x2.denumire from configurare x1 left join judete x2 on x1.id_judet = x2.id_judet"),
        QString(), 0);

    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_b"), id_persoana, true);
    try {
        r.B_AJUTOR_SOCIAL = Qs->FieldByName(QStringLiteral("B_AJUTOR_SOCIAL")).AsString();
        r.B_ASF = Qs->FieldByName(QStringLiteral("B_ASF")).AsString();
        r.B_AJUTOR_INCALZIRE = Qs->FieldByName(QStringLiteral("B_AJUTOR_INCALZIRE")).AsString();
    } catch (...) {
        inchide();
        throw;
    }
    inchide();

    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_c"), id_persoana, true);
    try {
        // The stored columns of this section lack the C_ prefix of the record's fields, so they
        // are paired by hand instead of through CitesteDupaNume.
        r.C_SITUATIA_PROFESIONALA = Qs->FieldByName(QStringLiteral("SITUATIA_PROFESIONALA")).AsInteger();
        r.C_SITUATIA_PROFESIONALA_ALTE = Qs->FieldByName(QStringLiteral("SITUATIA_PROFESIONALA_ALTELE")).AsString();
        r.C_LUCREAZA_IN_AFARA_TARII = Qs->FieldByName(QStringLiteral("LUCREAZA_IN_AFARA_TARII")).AsInteger();
        r.C_LUCREAZA_IN_AFARA_TARA = Qs->FieldByName(QStringLiteral("LUCREAZA_IN_AFARA_TARII_TARA")).AsString();
    } catch (...) {
        inchide();
        throw;
    }
    inchide();

    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_d"), id_persoana, true);
    try {
        // Declared again because the pair above ended with its own try block; these read whatever
        // section Qs points at now.
        auto T = [&Qs](const char *c) { return Qs->FieldByName(QLatin1String(c)).AsString(); };
        auto I = [&Qs](const char *c) { return Qs->FieldByName(QLatin1String(c)).AsInteger(); };
        r.D1_GRAD_DIZABILITATE = T("D1_GRAD_DIZABILITATE");
        r.D_TITULARUL_ESTE_SINGUR = T("D_TITULARUL_ESTE_SINGUR");
        r.D1_NUME = T("D1_NUME");
        r.D1_PRENUME = T("D1_PRENUME");
        r.D1_CNP = T("D1_CNP");
        r.D3_RESEDINTA_AFARA = I("D3_RESEDINTA_AFARA");
        r.D3_STATUT_AFARA__ALTA_TARA = I("D3_STATUT_AFARA__ALTA_TARA");
        r.D3_TARA = T("D3_TARA");
        r.D1_TIP_ACT_IDENTITATE = T("D1_TIP_ACT_IDENTITATE");
        r.D1_ACT_IDENTITIATE_SERIA = T("D1_ACT_IDENTITIATE_SERIA");
        r.D1_ACT_IDENTITATE_NR = T("D1_ACT_IDENTITATE_NR");
        r.D1_ACT_IDENTITATE_ELIBERAT_DE = T("D1_ACT_IDENTITATE_ELIBERAT_DE");
        r.D2_STRADA = T("D2_STRADA");
        r.D2_NR = T("D2_NR");
        r.D2_BLOC = T("D2_BLOC");
        r.D2_SCARA = T("D2_SCARA");
        r.D2_APARTAMENT = T("D2_APARTAMEN");
        r.D2_LOCALITATE = T("D2_LOCALITATE");
        const db::Field &jud = Qs->FieldByName(QStringLiteral("D2_ID_JUDET"));
        // Here a negative id also means no county and skips the look-up, whereas the street and
        // the locality above test for NULL alone.
        r.D2_JUDET = (jud.IsNull() || jud.AsInteger() < 0)
                         ? QString()
                         : TextDinCautare(Q2, QStringLiteral("select denumire from judete where id_judet = :id_judet"),
                                          QStringLiteral("id_judet"), jud.AsInteger());
        r.D2_TELEFON = T("D2_TELEFON");
        r.D3_ALTA_LOCALITATE = T("D3_ALTA_LOCALITATE");
        r.D4_SITUATIA_SCOLARA = I("D4_SITUATIA_SCOLARA");
        r.D5_BENEFICIAZA_DE_ALTA_AS = I("D5_BENEFICIAZA_DE_ALTA_AS");
        r.D6_SITUATIA_PROFESIONALA = I("D6_SITUATIA_PROFESIONALA");
        r.D6_DETALII = T("D6_DETALII");
        // The same arrangement as for the holder, for the section D person: a record type without
        // A_LUCRAT_AFARA skips these columns.
        if constexpr (requires { r.A_LUCRAT_AFARA; }) {
            const db::Field &a = Qs->FieldByName(QStringLiteral("A_LUCRAT_IN_AFARA_TARII"));
            r.A_LUCRAT_AFARA = !a.IsNull() && a.AsInteger() == 1;
            r.A_LUCRAT_IN_AFARA_TARA1 = T("A_LUCRAT_IN_AFARA_TARA1");
            r.A_LUCRAT_IN_AFARA_TARA2 = T("A_LUCRAT_IN_AFARA_TARA2");
            r.A_LUCRAT_IN_AFARA_PERIOADA1 = T("A_LUCRAT_IN_AFARA_PERIOADA1");
            r.A_LUCRAT_IN_AFARA_PERIOADA2 = T("A_LUCRAT_IN_AFARA_PERIOADA2");
        }
    } catch (...) {
        inchide();
        throw;
    }
    inchide();

    // Built at the first call for each record type and kept, so later calls with that type must
    // pass the same column table. The lists for G and H below follow the same rule.
    static const std::vector<ColoanaBK> f = ColoaneCuPrefix(coloane, QStringLiteral("F_"));
    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_f"), id_persoana, true);
    try {
        // The names in the record's table must be those of persoane_f, because the fields are
        // looked up by name in a "select *".
        coloanebk::CitesteDupaNume(f, r, *Qs);
        // Read on its own, so it is filled whether or not the record's column table lists it among
        // the F_ columns.
        r.F_POD_GAZE = Qs->FieldByName(QStringLiteral("F_POD_GAZE")).AsString();
    } catch (...) {
        inchide();
        throw;
    }
    inchide();

    // With the bare "G", ColoaneCuPrefix asks for a digit next. GRAD_DIZABILITATE, already read
    // from persoane, is therefore not looked for in persoane_g.
    static const std::vector<ColoanaBK> g = ColoaneCuPrefix(coloane, QStringLiteral("G"));
    Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_g"), id_persoana, true);
    try {
        coloanebk::CitesteDupaNume(g, r, *Qs);
    } catch (...) {
        inchide();
        throw;
    }
    inchide();

    // One list for each income section, with section n at index n - 1. The column table is
    // captured by reference, which is enough because the lambda runs at once.
    static const std::vector<std::vector<ColoanaBK>> h = [&coloane] {
        std::vector<std::vector<ColoanaBK>> v;
        for (int n = 1; n <= 17; ++n)
            v.push_back(ColoaneSectiuneVenit(coloane, n));
        return v;
    }();
    for (int n = 1; n <= 17; ++n) {
        // Income sections are optional: a holder without a row in persoane_h5 raises nothing, and
        // the H5 fields keep what the record held before. The record must therefore be freshly
        // initialised, or amounts from an earlier load would enter the totals.
        Qs = &DeschideSectiunea(QBaza, QStringLiteral("persoane_h%1").arg(n), id_persoana, false);
        try {
            if (!Qs->Eof())
                coloanebk::CitesteDupaNume(h[size_t(n - 1)], r, *Qs);
        } catch (...) {
            inchide();
            throw;
        }
        // Runs for a section without a row as well, since the query was opened all the same.
        inchide();
    }
}

// The household's size by the live model's rules; a composition code they do not know (stored
// data of any age) counts by the one-time rule, so that a copy is still built.
inline int MembriCopieDepusa(const QString &cod, int copii, int intretinuti)
{
    // The composition codes passed on to NrPersoaneInFamilie, together with a blank one.
    static const QStringList cunoscute{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4")};
    // Trimming serves the blank test alone; the list is matched exactly, so "1 " with a trailing
    // space is not known and falls to the rule below.
    if (cod.trimmed().isEmpty() || cunoscute.contains(cod))
        return NrPersoaneInFamilie(cod, copii, intretinuti);
    // "D" counts one adult, another unknown code two, plus the children and dependants. With 2
    // children and 1 dependant, "D" gives 1 + 2 + 1 = 4 and "N" gives 2 + 2 + 1 = 5.
    return (cod == QLatin1String("D") ? 1 : 2) + copii + intretinuti;
}

// The four totals and the adults by the live model's rules, on the amounts and household just loaded.
template <class Row>
void CalculeazaTotaluri(Row &r, const std::vector<ColoanaBK> &coloane, int copii, int intretinuti)
{
    // Needs the composition code and the H amounts in the record, so CopiazaDinTabele must have
    // run first; otherwise the totals are made from the initial values.
    const int membri = MembriCopieDepusa(r.D_TITULARUL_ESTE_SINGUR, copii, intretinuti);
    const Currency total = SumaVenituri(coloane, r);
    r.VenitLunarTotalAlFamiliei = total;
    // The VMG total is the full one less item H14_1. A total of 1500 with 300 in H14_1_VALOARE
    // gives 1200.
    r.VenitLunarTotalAlFaimilieiPentruVMG_2016 = total - r.H14_1_VALOARE;
    // Both shares use the same number of members: with 4 of them, 1500 gives 375 here and the VMG
    // total of 1200 gives 300 below.
    r.VenitLunarPerMembruDeFamilie = ImparteJumatateLaPar(total, membri);
    r.VenitLunarPerMembruDeFamilieVMG_2016 = ImparteJumatateLaPar(r.VenitLunarTotalAlFaimilieiPentruVMG_2016, membri);
    r.nr_copii = copii;
    // Whoever is not counted as a child is an adult, dependants included. A household of 4 with 2
    // children has 2 adults: the holder and the one dependant of the "D" example.
    r.nr_total_persoane_adulte = membri - copii;
    r.NR_ALTE_PERSOANE = intretinuti;
}

} // namespace UAsistentaInput::constructiebk
