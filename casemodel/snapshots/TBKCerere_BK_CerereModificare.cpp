/*
 * Fills an application's copy from the working copy of a change request instead of from the live
 * model or a stored row. Values are read by property name, partly one by one and partly by walking
 * groups of the column table, whose names are turned into property names. The counts and lists
 * cover changed family members, not the whole family. Signatures and the institution's name still
 * come from the configuration, and the new lists replace the old ones at the very end.
 */
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"

namespace UAsistentaInput {

using namespace UStructuriDate;

// Overwrites the object field by field, so an exception midway leaves it partly filled and it
// should then be discarded. id_cerere becomes -1, the mark of a copy that has not been stored.
void TBKCerere_BK::Initializare_CerereDeModificare(const TCititorCerereDeModificare &Obiect, const QString &TipDosar_,
                                                   const QString &NrCerere, TDateTime DataCerere)
{
    const TCititorCerereDeModificare &o = Obiect;
    // Shorthands for text and integer properties; dates, amounts and yes/no answers are read
    // through o directly.
    auto T = [&o](const char *p) { return o.Text(QLatin1String(p)); };
    auto I = [&o](const char *p) { return o.Intreg(QLatin1String(p)); };

    constructiebk::PauzaNomenclatura pauza;
    ID_BK_CERERE = -1;
    id_cerere = -1;
    TipDosar = TipDosar_;
    int copiiSchimbati = 0;
    // Each comparison adds 0 or 1. With one unchanged, one new and one deleted child the result is
    // 2, so nr_copii means changed children here, whereas ConstruiesteDinModel stores the active
    // ones.
    for (int i = 0; i < o.NumarCopii(); ++i)
        copiiSchimbati += o.Copil(i).Stare != slCVechi;
    nr_copii = copiiSchimbati;
    Versiune = 4;
    int persoaneSchimbate = 0;
    for (int i = 0; i < o.NumarPersoaneInIntretinere(); ++i)
        persoaneSchimbate += o.PersoanaInIntretinere(i).Stare != slCVechi;
    // Holds the number of changed dependants in this kind of copy, not the family total minus the
    // children as in ConstruiesteDinModel.
    nr_total_persoane_adulte = persoaneSchimbate;
    STARE_CIVILA = I("a4_stare_civila");

    // An empty kind goes on without a report; a text other than the three below raises an error
    // that names it.
    QString raport;
    if (TipDosar == QLatin1String("416"))
        raport = QStringLiteral("Cerere VMG");
    else if (TipDosar == QLatin1String("277"))
        raport = QStringLiteral("Cerere ASF");
    else if (TipDosar == QLatin1String("Incalzire"))
        raport = QStringLiteral("Cerere incalzire");
    else if (!TipDosar.isEmpty())
        throw EroareDate(QStringLiteral("Aici ai uitat sa implementezi cod pentru TipDosar = \"%1\" si nu stiu despre ce "
                                        "raport sa scot semnaturile configurate automat!")
                             .arg(TipDosar));
    // Starts as six empty texts and is assigned even when no report applies, so signatures from an
    // earlier fill of the object do not survive.
    QString s[6];
    if (!raport.isEmpty())
        CitesteSemnaturiRaport(raport, s[0], s[1], s[2], s[3], s[4], s[5]);
    FUNCTIE1 = s[0]; FUNCTIONAR1 = s[1];
    FUNCTIE2 = s[2]; FUNCTIONAR2 = s[3];
    FUNCTIE3 = s[4]; FUNCTIONAR3 = s[5];

    DENUMIRE_UNITATE = Cache->Configurari->CONFIGURARE.DENUMIRE_UNITATE;
    NR_CERERE = NrCerere;
    DATA_CERERE = DataCerere;

    TITULAR_CNP = T("a1_cnp");
    TITULAR_NUME = T("a1_nume");
    TITULAR_PRENUME = T("a1_prenume");
    ADRESA_AFARA = o.DaNu(QStringLiteral("a3_resedinta_afara"));
    TARA_UE = I("a3_tip_stat");
    ALTA_TARA = T("a3_alta_tara");
    ALTA_LOCALITATE = T("a3_alta_localitate");
    TIP_BULETIN = T("a1_tip_buletin");
    // 0 is the list's prompt: a disability nobody declared is filed unanswered, never as "D"
    const int dizabilitate = I("a7_grad_dizabilitate");
    // Thus 1 gives "N", and 2 or another non-zero number gives "D".
    GRAD_DIZABILITATE = dizabilitate == 0 ? QString() : dizabilitate == 1 ? QStringLiteral("N") : QStringLiteral("D");
    SERIE_BULETIN = T("serie_buletin");
    NR_BULETIN = T("a1_nr_buletin");
    BULETIN_ELIBERAT_LA_DATA = o.Data(QStringLiteral("a1_buletin_eliberat_la_data"));
    BULETIN_ELIBERAT_DE = T("a1_eliberat_de");
    STARE_CIVILA_ALTA = T("a4_detalii");
    SITUATIA_SCOLARA = I("a5_situatia_scolara");
    // One answer sets two columns that must agree: 1 is D/N, 2 is N/D and 3 is N/N. Another value
    // raises an error, so an unexpected code cannot be filed as a nationality.
    switch (const int cetatenie = I("a6_cetatenie")) {
    case 1: A_CETATENIE_ROMANA = QStringLiteral("D"); A_CETATENIE_UE = QStringLiteral("N"); break;
    case 2: A_CETATENIE_ROMANA = QStringLiteral("N"); A_CETATENIE_UE = QStringLiteral("D"); break;
    case 3: A_CETATENIE_ROMANA = QStringLiteral("N"); A_CETATENIE_UE = QStringLiteral("N"); break;
    case 0: A_CETATENIE_ROMANA.clear(); A_CETATENIE_UE.clear(); break;   // never answered
    default:
        throw EroareDate(QStringLiteral("<mesaj intern>\r\na6_cetatenie are o problema de identificare!!!!\r\n"
                                        "Stiu gestiona doar valorile 0, 1, 2 si 3, iar eu am primit valoarea %1")
                             .arg(cetatenie));
    }
    // Copied for each answer, not just for a foreign nationality.
    A_CETATENIE_TARA = T("a6_tara");
    BENEFICIAZA_DE_ALTA_ASISTENTA = I("b_beneficiaza_de_alta_asistenta");
    B_AJUTOR_SOCIAL.clear();
    C_SITUATIA_PROFESIONALA = I("c1_situatia_profesionala");
    C_SITUATIA_PROFESIONALA_ALTE = T("c1_situatia_profesionala_altele");
    C_LUCREAZA_IN_AFARA_TARII = I("c2_lucreaza_in_afara_tarii");
    C_LUCREAZA_IN_AFARA_TARA = T("c2_tara");
    // The working copy holds the id while the snapshot stores the name, so the text stays as it
    // was at this moment.
    TITULAR_STRADA = constructiebk::DenumireStrada(I("a2_id_strada"));
    TITULAR_NR = T("a2_nr");
    TITULAR_BL = T("a2_bloc");
    TITULAR_SC = T("a2_sc");
    TITULAR_AP = T("a2_ap");
    TITULAR_LOCALITATE = constructiebk::DenumireLocalitate(I("a1_id_localitate"));
    TITULAR_JUDET = constructiebk::DenumireJudet(I("a2_id_judet"));   // the person's own county here
    TITULAR_TELEFON = T("a2_telefon");
    TITULAR_MOBIL = T("a2_mobil");
    TITULAR_FAX = T("a2_fax");
    TITULAR_MAIL = T("a2_mail");
    IN_CALITATE_DE_REPREZENTANT_AL = I("in_calitate_de_reprezentant_al");
    // Emptied explicitly, because a reused object would otherwise keep the statement of its
    // earlier content.
    DECLARATIA_PERSOANEI.clear();
    D1_GRAD_DIZABILITATE = T("d8_grad_dizabilitate");
    D_TITULARUL_ESTE_SINGUR = T("d_titularul_este_singur");
    D1_NUME = T("d1_nume");
    D1_PRENUME = T("d1_prenume");
    D1_CNP = T("d1_cnp");
    D3_RESEDINTA_AFARA = I("d3_resedinta_afara");
    D3_STATUT_AFARA__ALTA_TARA = I("d3_tip_alt_stat");
    D3_TARA = T("d3_tara");
    D3_ALTA_LOCALITATE = T("d3_localitate");
    D1_TIP_ACT_IDENTITATE = T("d1_tip_act_identitate");
    D1_ACT_IDENTITIATE_SERIA = T("d1_serie_buletin");
    D1_ACT_IDENTITATE_NR = T("d1_nr_buletin");
    D1_ACT_IDENTITATE_ELIBERAT_DE = T("d1_buletin_eliberat_de");
    D2_STRADA = T("d2_strada");
    D2_NR = T("d2_nr");
    D2_BLOC = T("d2_bloc");
    D2_SCARA = T("d2_scara");
    D2_APARTAMENT = T("d2_ap");
    // For this second address the street and locality arrive as text; the county alone is an id
    // that needs a lookup.
    D2_LOCALITATE = T("d2_localitate");
    D2_TELEFON = T("d2_telefon");
    D2_JUDET = constructiebk::DenumireJudet(I("d2_id_judet"));
    D4_SITUATIA_SCOLARA = I("d4_situatia_scolara");
    D5_BENEFICIAZA_DE_ALTA_AS = I("d5_beneficiaza_de_alta_asistenta");
    D6_SITUATIA_PROFESIONALA = I("d6_situatia_profesionala");
    D6_DETALII = T("d6_detalii");
    NR_ALTE_PERSOANE = 0;

    // section F, the goods, the items: the property named like the column, in lower case
    auto proprietate = [](const ColoanaBK &c) {
        const QString col = QLatin1String(c.Coloana);
        if (col == QLatin1String("F_REG_TERMIC"))
            return QStringLiteral("f_regim_termic");
        if (col == QLatin1String("F_INCALIZRE_COD_TITULAR"))
            return QStringLiteral("f_incalzire_cod_titular");
        return col.toLower();
    };
    // Writes through the member pointer that matches the column's type. A column of a type not
    // listed is passed over and keeps its present value, so a new type needs its own case.
    auto dinObiect = [&](const std::vector<ColoanaBK> &coloane) {
        for (const ColoanaBK &c : coloane) {
            const QString p = proprietate(c);
            switch (c.Tip) {
            case TipBK::Intreg: this->*c.I = o.Intreg(p); break;
            case TipBK::Text: this->*c.S = o.Text(p); break;
            case TipBK::Data: this->*c.D = o.Data(p); break;
            case TipBK::Suma: this->*c.C = o.Suma(p); break;
            default: break;
            }
        }
    };
    // Filtered once and kept, which is sound because Coloane() never changes after it is built.
    // The underscore belongs to the prefix: without it FUNCTIE1 and its neighbours would be taken
    // for section F.
    static const std::vector<ColoanaBK> f = constructiebk::ColoaneCuPrefix(Coloane(), QStringLiteral("F_"));
    dinObiect(f);
    static const std::vector<ColoanaBK> g2 = constructiebk::ColoaneCuPrefix(Coloane(), QStringLiteral("G2_"));
    dinObiect(g2);
    G1 = I("g1"); G31 = I("g31"); G32 = I("g32"); G33 = I("g33"); G35 = I("g35");
    G41 = I("g41"); G51 = I("g51"); G61 = I("g61"); G71 = I("g71");
    // These are not read from the working copy; zeroing them keeps values from an earlier use of
    // the object out of the snapshot.
    G21 = G22 = G34 = G36 = G37 = G38 = G39 = G42 = G52 = G62 = G72 = 0;
    G81 = G82 = G83 = G84 = G85 = G86 = G87 = G88 = G9 = 0;
    H0 = I("h0");
    // The family totals are taken as the working copy holds them. They are not added up again from
    // the income columns filled below, so the two agree only if the working copy does.
    VenitLunarTotalAlFamiliei = o.Suma(QStringLiteral("VenitLunarTotalAlFamiliei"));
    VenitLunarTotalAlFaimilieiPentruVMG_2016 = o.Suma(QStringLiteral("VenitLunarTotalAlFaimilieiPentruVMG_2016"));
    VenitLunarPerMembruDeFamilie = o.Suma(QStringLiteral("VenitLunarPerMembruDeFamilie"));
    VenitLunarPerMembruDeFamilieVMG_2016 = o.Suma(QStringLiteral("VenitLunarPerMembruDeFamilieVMG_2016"));
    // Income sections run from 1 to 17 inclusive. Their columns go through the same name rule and
    // type switch as section F.
    for (int n = 1; n <= 17; ++n)
        dinObiect(constructiebk::ColoaneSectiuneVenit(Coloane(), n));
    MOD_PLATA = I("MOD_PLATA");
    TITULAR_CONT.clear();
    BANCA.clear();
    ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(DataCerere);
    // every supplier value the working copy holds, not the thermal supplier alone
    ENERGIE_TERMICA_FURNIZOR = T("f_ENERGIE_TERMICA_FURNIZOR");
    ENERGIE_TERMICA_COD_TIP_CONTR = T("f_ENERGIE_TERMICA_COD_TIP_CONTR");
    ENERGIE_TERMICA_CNP_TITULAR = T("f_ENERGIE_TERMICA_CNP_TITULAR");
    GAZE_NATURALE_FURNIZOR = T("f_GAZE_NATURALE_FURNIZOR");
    GAZE_NATURALE_COD_CLIENT = T("f_GAZE_NATURALE_COD_CLIENT");
    GAZE_NATURALE_CNP_TITULAR = T("f_GAZE_NATURALE_CNP_TITULAR");
    GAZE_NATURALE_POD = T("f_GAZE_NATURALE_POD");
    ENERGIE_ELECTRICA_FURNIZOR = T("f_ENERGIE_ELECTRICA_FURNIZOR");
    ENERGIE_ELECTRICA_COD_CLIENT = T("f_ENERGIE_ELECTRICA_COD_CLIENT");
    ENERGIE_ELECTRICA_CNP_TITULAR = T("f_ENERGIE_ELECTRICA_CNP_TITULAR");
    ENERGIE_ELECTRICA_POD = T("f_ENERGIE_ELECTRICA_POD");

    // Both lists are built aside, so the object keeps its former lists if adding a row throws.
    auto copii = std::make_unique<TListaCopriiCerere_BK>();
    for (int i = 0; i < o.NumarCopii(); ++i) {
        const LinieCopilCM l = o.Copil(i);
        // Takes new and deleted rows; the flag passed on is true for a new child and false for a
        // deleted one. Rows in another state are left out, so the list describes the change and
        // not the family.
        if (l.Stare == slCNou || l.Stare == slCSters)
            copii->AdaugaCopilDinCM(l, l.Stare == slCNou);
    }
    auto persoane = std::make_unique<TListaPersoaneInIntretinere_BK>();
    for (int i = 0; i < o.NumarPersoaneInIntretinere(); ++i) {
        const LiniePersoanaCM l = o.PersoanaInIntretinere(i);
        // The same rule as for the children: true marks an added person, false a removed one.
        if (l.Stare == slCNou || l.Stare == slCSters)
            persoane->AdaugaDinObiect(l, l.Stare == slCNou);
    }
    // Handing over the pointers frees the former lists and cannot throw, so both are replaced
    // together.
    ListaCopii = std::move(copii);
    ListaPersoaneInIntretinere = std::move(persoane);
}

} // namespace UAsistentaInput
