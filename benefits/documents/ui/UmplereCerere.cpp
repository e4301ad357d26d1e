/*
 * Copies a stored application, held in TBKCerere_BK, into the tables, character boxes and
 * variables from which the forms are printed. The data flows one way: the record is only read, and
 * values go either to a report::DataTable field by name or straight to the report as numbered
 * boxes. Functions that fill a whole section clear their table first, while the helpers write into
 * the row that is current, so a caller must append it beforehand. Antet and Suplimentar both
 * restart ClientDataSet1, so the later of the two calls replaces the other's row. Nothing is
 * remembered between calls except constant lookup tables.
 */
#include "UmplereCerere.h"

#include "CompleteazaCasuteCaractere.h"
#include "TabeleCerere.h"
#include "benefits/documents/TexteFormular.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TabeleCereri.h"
#include "platform/report/Layout.h"

#include <QHash>

using namespace UAsistentaInput;

namespace umplerecerere {

namespace {

const ColoanaBK &coloana(const QString &nume)
{
    return coloanebk::DupaNume(TBKCerere_BK::Coloane(), nume, QStringLiteral("copia cererii"));
}

// The postfix call and the .S bind tighter than .*, so this first takes the member pointer from
// the column found and then applies it to bk.
QString text(const TBKCerere_BK &bk, const QString &c) { return bk.*coloana(c).S; }
int intreg(const TBKCerere_BK &bk, const QString &c) { return bk.*coloana(c).I; }

// Writes a value into the n boxes whose names start with the prefix. Passing an empty value is how
// the callers blank a group, so a section that does not apply is still written rather than
// skipped.
void casute(report::Report &r, const QString &prefix, int n, const QString &v)
{
    CompleteazaCasuteCaractere(v, prefix, r, n);
}

// Ties one kind of housing to its flag, room count and area in the record through member pointers,
// so that Locuinta and Suplimentar can walk the same list instead of repeating the code for each
// kind.
struct Locuire
{
    const char *Camp;
    int TBKCerere_BK::*Are;
    int TBKCerere_BK::*Camere;
    Currency TBKCerere_BK::*Suprafata;
    // Kept as a full name because it cannot be derived by adding "Bool" to Camp:
    // LocuintaDeNecesitate goes with LocuintaDenecesitateBool, with a small n.
    const char *CampBool;
};

// Both strings of an entry are field names used by the printouts, so their exact spelling matters.
// A kind added here reaches both Locuinta and Suplimentar and needs its fields in both tables.
const Locuire Locuiri[] = {
    {"CasaCuCurte", &TBKCerere_BK::F_SL_CASA_CU_CURTE, &TBKCerere_BK::F_SL_CASA_CU_CURTE_CAMERE,
     &TBKCerere_BK::F_SL_CASA_CU_CURTE_SUPRAFATA, "CasaCuCurteBool"},
    {"CasaFaraCurte", &TBKCerere_BK::F_SL_CASA_FARA_CURTE, &TBKCerere_BK::F_SL_CASA_FARA_CURTE_CAMERE,
     &TBKCerere_BK::F_SL_CASA_FARA_CURTE_SUPRAFATA, "CasaFaraCurteBool"},
    {"ApartamentLaBloc", &TBKCerere_BK::F_SL_CASA_AP, &TBKCerere_BK::F_SL_CASA_AP_CAMERE,
     &TBKCerere_BK::F_SL_CASA_AP_SUPRAFATA, "ApartamentLaBlocBool"},
    {"LocuintaSociala", &TBKCerere_BK::F_SL_LOC_SOC, &TBKCerere_BK::F_SL_LOC_SOC_CAMERE,
     &TBKCerere_BK::F_SL_LOC_SOC_SUPRAFATA, "LocuintaSocialaBool"},
    {"LocuintaDeServiciu", &TBKCerere_BK::F_SL_LOC_SERV, &TBKCerere_BK::F_SL_LOC_SERV_CAMERE,
     &TBKCerere_BK::F_SL_LOC_SERV_SUPRAFATA, "LocuintaDeServiciuBool"},
    {"LocuintaDeNecesitate", &TBKCerere_BK::F_SL_LOC_NECES, &TBKCerere_BK::F_SL_LOC_NECES_CAMERE,
     &TBKCerere_BK::F_SL_LOC_NECES_SUPRAFATA, "LocuintaDenecesitateBool"},
};

// Writes only the insurer, policy number and dates. The yes and no boxes stay with the callers,
// because Locuinta can tick the "no" box and Suplimentar does not.
void asigurare(report::DataTable &t, const TBKCerere_BK &bk)
{
    t.Set(QStringLiteral("AsigurareSocietate"), bk.F_ASIGURARE_SOCIETATE);
    t.Set(QStringLiteral("AsigurareNrPolita"), bk.F_ASIGURARE_NR_POLITA);
    t.Set(QStringLiteral("Asigurare_d_start"), DataInLitereSauGol(bk.F_ASIGURARE_D_START));
    t.Set(QStringLiteral("Asigurare_d_stop"), DataInLitereSauGol(bk.F_ASIGURARE_D_STOP));
}

// the six families of supplier names and codes, emptied before the regime writes its pair
void golesteFurnizori(report::Report &r)
{
    for (const char *p : {"ET_Furnizor_", "GN_Furnizor_", "EE_Furnizor_"})
        casute(r, QString::fromLatin1(p), 21, QString());
    for (const char *p : {"ET_COD_", "GN_Cod_", "EE_COD_"})
        casute(r, QString::fromLatin1(p), 25, QString());
}

// Fills the applicant's personal answers in the current row of the header table. Several answers
// are set only when they were given, so an unanswered one leaves its field as the fresh row had
// it; this relies on Antet having just cleared and appended.
void persoanaAntet(report::DataTable &t, const TBKCerere_BK &bk)
{
    // abroad only for a "Da"; an unanswered EU status prints neither answer
    const bool afara = bk.ADRESA_AFARA == u"D";
    // Here 0 prints DA and 1 prints NU, and another result prints an empty text. The value counts
    // only for an address abroad; otherwise the field is NU whatever TARA_UE holds.
    const int ue = RaspunsNuDa(bk.TARA_UE);
    t.Set(QStringLiteral("Tara_UE"), !afara ? QStringLiteral("NU")
                                     : ue == 0 ? QStringLiteral("DA")
                                     : ue == 1 ? QStringLiteral("NU")
                                               : QString());
    t.Set(QStringLiteral("AltaTara"), afara ? bk.ALTA_TARA : QString());
    t.Set(QStringLiteral("AltaLocalitate"), afara ? bk.ALTA_LOCALITATE : QString());
    // an unanswered citizenship prints neither answer
    if (!bk.A_CETATENIE_ROMANA.isEmpty()) {
        const bool romana = bk.A_CETATENIE_ROMANA == u"D";
        t.Set(QStringLiteral("CetatenieRomana"), romana ? QStringLiteral("DA") : QStringLiteral("NU"));
        // Romanian citizenship takes precedence: with A_CETATENIE_ROMANA at "D" this is NU even if
        // A_CETATENIE_UE also holds "D", and the country below is blanked.
        t.Set(QStringLiteral("CetatenieUE"),
              !romana && bk.A_CETATENIE_UE == u"D" ? QStringLiteral("DA") : QStringLiteral("NU"));
        t.Set(QStringLiteral("CetatenieTara"), romana ? QString() : bk.A_CETATENIE_TARA);
    }
    // Zero means no answer, so neither the code nor its free text is set. A6StareCivila at the end
    // of this function gets the same code without that test, zero included.
    if (bk.STARE_CIVILA != 0) {
        t.Set(QStringLiteral("StareCivila"), bk.STARE_CIVILA);
        t.Set(QStringLiteral("StareCivilaAltele"), bk.STARE_CIVILA_ALTA);
    }
    if (bk.SITUATIA_SCOLARA != 0)
        t.Set(QStringLiteral("StareScolara"), bk.SITUATIA_SCOLARA);
    if (bk.BENEFICIAZA_DE_ALTA_ASISTENTA != 0)
        t.Set(QStringLiteral("PrimesteAltaAsistenta"), bk.BENEFICIAZA_DE_ALTA_ASISTENTA);
    t.Set(QStringLiteral("SituatiaProfesionala"), bk.C_SITUATIA_PROFESIONALA);
    t.Set(QStringLiteral("SituatiaProfesionalaAltele"), bk.C_SITUATIA_PROFESIONALA_ALTE);
    if (bk.C_LUCREAZA_IN_AFARA_TARII != 0) {
        t.Set(QStringLiteral("LucreazaInAfaraRomaniei"), bk.C_LUCREAZA_IN_AFARA_TARII);
        // The country is printed only for answer 1; another non-zero answer still sets the code
        // above but leaves the country empty.
        t.Set(QStringLiteral("C2LucreazaInAfara_Tara"), bk.C_LUCREAZA_IN_AFARA_TARII == 1 ? bk.C_LUCREAZA_IN_AFARA_TARA
                                                                                          : QString());
    }
    // These three go out as the numbers 1 and 0, not as booleans; whatever is not exactly "D", an
    // empty answer included, gives 0.
    t.Set(QStringLiteral("b_ajutor_social"), bk.B_AJUTOR_SOCIAL == u"D" ? 1 : 0);
    t.Set(QStringLiteral("b_asf"), bk.B_ASF == u"D" ? 1 : 0);
    t.Set(QStringLiteral("b_ajutor_incalzire"), bk.B_AJUTOR_INCALZIRE == u"D" ? 1 : 0);
    t.Set(QStringLiteral("GradDizabilitate"), DaSauNu(bk.GRAD_DIZABILITATE));
    t.Set(QStringLiteral("A6StareCivila"), bk.STARE_CIVILA);
}

// Fills the partner's section, partly as character boxes on the report and partly as fields of the
// header row. Without a partner the same boxes and fields are still written, with blanks or
// neutral codes, so that leftover data in the record does not get printed.
void partener(report::DataTable &t, report::Report &r, const TBKCerere_BK &bk)
{
    const bool are = !FaraPartener(bk.D_TITULARUL_ESTE_SINGUR);
    // Passes a value through only when there is a partner, which lets the box calls below serve
    // both cases without a branch.
    auto v = [are](const QString &s) { return are ? s : QString(); };
    casute(r, QStringLiteral("T22_"), 32, v(bk.D1_NUME));
    casute(r, QStringLiteral("T23_"), 32, v(bk.D1_PRENUME));
    casute(r, QStringLiteral("T24_"), 4, v(bk.D1_TIP_ACT_IDENTITATE));
    casute(r, QStringLiteral("T25_"), 2, v(bk.D1_ACT_IDENTITIATE_SERIA));
    casute(r, QStringLiteral("T26_"), 6, v(bk.D1_ACT_IDENTITATE_NR));
    casute(r, QStringLiteral("T27_"), 18, v(bk.D1_ACT_IDENTITATE_ELIBERAT_DE));
    casute(r, QStringLiteral("T28_"), 13, v(bk.D1_CNP));
    // The record's partner data is not used for this field or for the four below; they are blank
    // with or without a partner.
    t.Set(QStringLiteral("D1LaDataBuletin"), QString());
    for (const char *c : {"D2Sector", "D2Mobil", "D2Fax", "D2Mail"})
        t.Set(QString::fromLatin1(c), QString());
    t.Set(QStringLiteral("D8GradDizabilitate"), are ? DaSauNu(bk.D1_GRAD_DIZABILITATE) : QString());
    if (!are) {
        t.Set(QStringLiteral("D1CetatenieRomana"), 0);
        t.Set(QStringLiteral("D1TaraUE"), 0);
        // The neutral value is -1 and not 0, because 0 is a real answer for this field: it is what
        // RaspunsNuDa yields for a residence that is not abroad.
        t.Set(QStringLiteral("D3ResedintaAfara"), -1);
        for (const char *c : {"D4StareScolara", "D5PrimesteAltaAsistenta", "D6SituatiaProfesionala"})
            t.Set(QString::fromLatin1(c), 0);
        for (const char *c : {"D1AltaTara", "D2Strada", "D2Nr", "D2Bl", "D2Sc", "D2Ap", "D2Localitate", "D2Judet",
                              "D2Telefon", "D3AltaLocalitate", "D3AltaTara", "D6SituatiaProfesionalaAltele"})
            t.Set(QString::fromLatin1(c), QString());
        // Leaving here matters: the lines below would put the stored partner address and answers
        // over the blanks just written.
        return;
    }
    // a D3 left unanswered (-1) ticks neither the abroad nor the citizenship boxes
    const int afara = RaspunsNuDa(bk.D3_RESEDINTA_AFARA);
    const int statut = RaspunsNuDa(bk.D3_STATUT_AFARA__ALTA_TARA);
    // Turns the answer into a box number, where 0 ticks nothing: abroad (1) gives 2, not abroad
    // (0) gives 1, unanswered gives 0.
    t.Set(QStringLiteral("D1CetatenieRomana"), afara == 1 ? 2 : afara == 0 ? 1 : 0);
    // Abroad, the box follows statut: 1 gives 2, 0 gives 1, unanswered gives 0. Not abroad it is 2
    // without looking at statut. For example, afara 1 with statut 0 gives 1 here and 2 in
    // D1CetatenieRomana.
    t.Set(QStringLiteral("D1TaraUE"), afara == 1 ? (statut == 1 ? 2 : statut == 0 ? 1 : 0) : afara == 0 ? 2 : 0);
    t.Set(QStringLiteral("D1AltaTara"), afara == 1 ? bk.D3_TARA : QString());
    t.Set(QStringLiteral("D2Strada"), bk.D2_STRADA);
    t.Set(QStringLiteral("D2Nr"), bk.D2_NR);
    t.Set(QStringLiteral("D2Bl"), bk.D2_BLOC);
    t.Set(QStringLiteral("D2Sc"), bk.D2_SCARA);
    t.Set(QStringLiteral("D2Ap"), bk.D2_APARTAMENT);
    t.Set(QStringLiteral("D2Localitate"), bk.D2_LOCALITATE);
    t.Set(QStringLiteral("D2Judet"), bk.D2_JUDET);
    t.Set(QStringLiteral("D2Telefon"), bk.D2_TELEFON);
    t.Set(QStringLiteral("D3ResedintaAfara"), afara);
    t.Set(QStringLiteral("D3AltaLocalitate"), bk.D3_ALTA_LOCALITATE);
    t.Set(QStringLiteral("D3AltaTara"), bk.D3_TARA);
    t.Set(QStringLiteral("D4StareScolara"), bk.D4_SITUATIA_SCOLARA);
    t.Set(QStringLiteral("D5PrimesteAltaAsistenta"), bk.D5_BENEFICIAZA_DE_ALTA_AS);
    t.Set(QStringLiteral("D6SituatiaProfesionala"), bk.D6_SITUATIA_PROFESIONALA);
    t.Set(QStringLiteral("D6SituatiaProfesionalaAltele"), bk.D6_DETALII);
}

// The applicant's identity and address boxes the two printouts share.
void casuteTitular(report::Report &r, const TBKCerere_BK &bk)
{
    // The number given with each prefix is how many boxes that group has on the form, so it must
    // change together with the layout.
    casute(r, QStringLiteral("T1_"), 32, bk.TITULAR_NUME);
    casute(r, QStringLiteral("T2_"), 32, bk.TITULAR_PRENUME);
    casute(r, QStringLiteral("T3_"), 32, bk.TITULAR_CNP);
    casute(r, QStringLiteral("T4_"), 4, bk.TIP_BULETIN);
    casute(r, QStringLiteral("T5_"), 2, bk.SERIE_BULETIN);
    casute(r, QStringLiteral("T6_"), 6, bk.NR_BULETIN);
    casute(r, QStringLiteral("T7_"), 18, bk.BULETIN_ELIBERAT_DE);
    casute(r, QStringLiteral("T8_"), 6, DataInCasute(bk.BULETIN_ELIBERAT_LA_DATA));
    casute(r, QStringLiteral("T10_"), 31, bk.TITULAR_STRADA);
    casute(r, QStringLiteral("T11_"), 4, bk.TITULAR_NR);
    casute(r, QStringLiteral("T12_"), 9, bk.TITULAR_BL);
    casute(r, QStringLiteral("T13_"), 3, bk.TITULAR_SC);
    casute(r, QStringLiteral("T14_"), 4, bk.TITULAR_AP);
    // There is no stored value for this group; it is written empty on both printouts. T9_ is not
    // handled here but blanked by Antet alone.
    casute(r, QStringLiteral("T15_"), 1, QString());
    casute(r, QStringLiteral("T16_"), 31, bk.TITULAR_LOCALITATE);
    casute(r, QStringLiteral("T17_"), 13, bk.TITULAR_JUDET);
    casute(r, QStringLiteral("T18_"), 15, bk.TITULAR_TELEFON);
    casute(r, QStringLiteral("T19_"), 13, bk.TITULAR_MOBIL);
}

// Code 1 ticks the first name in the list, 2 the second and 3 the third, so the order of the names
// is part of the meaning of the stored code.
void reprezentant(report::DataTable &t, int cod)
{
    BifeazaUnul(t, {"Reprezentant_NumePropriu", "Reprezentant_Familiei", "Reprezentant_Imputernicit"}, cod);
}

// Marks a person's row as added or removed and ticks the reason. The two person boxes are
// opposites, so one of them is true in every row that passes through here.
void motiv(report::DataTable &t, bool noua, int cod)
{
    t.Set(QStringLiteral("PersoanaNoua"), noua);
    t.Set(QStringLiteral("PersoanaStearsa"), !noua);
    // The closing 0 says that codes start at zero here, unlike the lists counted from 1: code 0
    // ticks Motiv_nemodificat and code 2 ticks Motiv_Deces. Dropping it would shift each reason by
    // one box.
    BifeazaUnul(t, {"Motiv_nemodificat", "Motiv_NouNascut", "Motiv_Deces", "Motiv_Casatorie", "Motiv_DespartitInFapt",
                    "Motiv_Angajat", "Motiv_MuncaInStrainatate"},
                cod, 0);
}

void rudenie(report::DataTable &t, int care)   // 1 partner, 2 other adult, 3 child
{
    BifeazaUnul(t, {"GradRudeniePartener", "GradRudeniePersAdulta", "GradRudenieCopil"}, care);
}

// Writes the name and identity document fields shared by children, dependants and the partner. The
// issue date arrives already formatted as text, and callers pass empty strings for what they do
// not print.
void actPersoana(report::DataTable &t, const QString &nume, const QString &prenume, const QString &cnp,
                 const QString &tip, const QString &serie, const QString &nr, const QString &eliberatDe,
                 const QString &laData)
{
    t.Set(QStringLiteral("Nume"), nume);
    t.Set(QStringLiteral("Prenume"), prenume);
    t.Set(QStringLiteral("CNP"), cnp);
    t.Set(QStringLiteral("TipBuletin"), tip);
    t.Set(QStringLiteral("SerieBuletin"), serie);
    t.Set(QStringLiteral("NrBuletin"), nr);
    t.Set(QStringLiteral("BuletinEliberatDe"), eliberatDe);
    t.Set(QStringLiteral("BuletinEliberatLaData"), laData);
}

} // namespace

// Values "1" and "3" mean that there is no partner. Anything else, an empty answer included, makes
// partener print the stored partner data, whereas Suplimentar adds a partner row only for "2" and
// "4".
bool FaraPartener(const QString &D_TITULARUL_ESTE_SINGUR)
{
    return D_TITULARUL_ESTE_SINGUR == u"1" || D_TITULARUL_ESTE_SINGUR == u"3";
}

// Builds the header row together with the applicant's and partner's boxes. It throws
// EroareAplicatie for a case file kind or an application type it does not know; by then the table
// has already been emptied and given a new row, so a caller that catches the error must not print
// it.
void Antet(TabeleCerere &tab, report::Report &r, const TBKCerere_BK &bk, const QString &TipDosar,
           const std::vector<DosarPersoana> &Dosare)
{
    report::DataTable &t = tab.ClientDataSet1;
    t.Clear();
    t.Append();
    // Each flag gathers its kind over all the case files: one file in payment is enough, and a
    // later one that is not in payment does not reset it.
    bool vmg = false, asf = false, incalzire = false, energie = false;
    // the boxes say what was in payment when the application was filed: its own case file was not,
    // even when a reprint finds it granted since
    for (const DosarPersoana &d : Dosare) {
        const bool plata = d.InPlata && !d.AlCererii;
        // A new kind of case file must be listed here, either with a flag or among the kinds that
        // are passed over, since an unlisted number stops the printout instead of being ignored.
        switch (d.TipDosar) {
        case 1: vmg = vmg || plata; break;
        case 4: asf = asf || plata; break;
        case 6: incalzire = incalzire || plata; break;
        case 100: energie = energie || plata; break;
        case 2:
        case 3:
        case 5:
        case 7:
        // kinds without an Are box on the form
        case 8:
        case 200: break;
        default:
            throw EroareAplicatie(QStringLiteral("8 ar fi pentru indemnizatie persoane cu handicap.\r\nAici nu stiu "
                                                 "gestiona DOSARE.TIP_DOSAR = ")
                                  + QString::number(d.TipDosar));
        }
    }
    t.Set(QStringLiteral("AreVMG"), vmg);
    t.Set(QStringLiteral("AreASF"), asf);
    t.Set(QStringLiteral("AreIncalzire"), incalzire);
    t.Set(QStringLiteral("AreSuplimentEnergie"), energie);
    // The "wanted" boxes are cleared whatever the record says; in this printout the request itself
    // is shown by the TipDosar_ boxes further down.
    for (const char *c : {"VreaVMG", "VreaASF", "VreaIncalzire", "VreaSuplimentEnergie"})
        t.Set(QString::fromLatin1(c), false);
    // The order must match the box names given to BifeazaUnul below, because the position found
    // here is the code passed on. For example, "277" is at position 2 and ticks TipDosar_277, the
    // third name. That is also why the call counts from 0.
    static const QStringList tipuri = {QStringLiteral("Incalzire"), QStringLiteral("416"), QStringLiteral("277"),
                                       QStringLiteral("SuplimentEnergie")};
    const int tip = int(tipuri.indexOf(bk.TipDosar));
    if (tip < 0)
        throw EroareAplicatie(QStringLiteral("Aici nu inteleg ce tip de dosar este \"%1\"").arg(TipDosar));
    BifeazaUnul(t, {"TipDosar_Incalzire", "TipDosar_416", "TipDosar_277", "TipDosar_SuplimentEnergie"}, tip, 0);

    t.Set(QStringLiteral("DenumireUnitate"), bk.DENUMIRE_UNITATE);
    t.Set(QStringLiteral("nr_cerere"), bk.NR_CERERE);
    t.Set(QStringLiteral("DataCerere"), GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(bk.DATA_CERERE));
    t.Set(QStringLiteral("sex"), SexDinCNP(bk.TITULAR_CNP));
    persoanaAntet(t, bk);
    t.Set(QStringLiteral("PentruAcordarea"), 1);
    t.Set(QStringLiteral("DeclarUrmatoarele"), bk.DECLARATIA_PERSOANEI);
    // Must come after the row has been appended, since it writes fields into that row as well as
    // boxes on the report.
    partener(t, r, bk);
    // Runs in parallel with campSemn: entry i of one belongs to entry i of the other, so both must
    // be changed together, along with the limit of 6 in the loop.
    const QString semn[] = {bk.FUNCTIE1, bk.FUNCTIONAR1, bk.FUNCTIE2, bk.FUNCTIONAR2, bk.FUNCTIE3, bk.FUNCTIONAR3};
    const char *campSemn[] = {"Functie1", "Functionar1", "Functie2", "Functionar2", "Functie3", "Functionar3"};
    for (int i = 0; i < 6; ++i)
        t.Set(QString::fromLatin1(campSemn[i]), semn[i]);
    t.Set(QStringLiteral("NrAltePersoane"), bk.NR_ALTE_PERSOANE);
    t.Set(QStringLiteral("NrTotalPersoaneAdulte"), QString::number(bk.nr_total_persoane_adulte));
    t.Set(QStringLiteral("NrTotalCopii"), QString::number(bk.nr_copii));
    reprezentant(t, bk.IN_CALITATE_DE_REPREZENTANT_AL);
    t.Set(QStringLiteral("titlular_a_lucrat_afara"), bk.TITULARUL_A_LUCRAT_IN_AFARA_TARII);
    t.Set(QStringLiteral("titlular_a_lucrat_afara_tara1"), bk.TITULARUL_A_LUCRAT_AFARA_TARA1);
    t.Set(QStringLiteral("titlular_a_lucrat_afara_tara2"), bk.TITULARUL_A_LUCRAT_AFARA_TARA2);
    t.Set(QStringLiteral("titlular_a_lucrat_afara_per1"), bk.TITULARUL_A_LUCRAT_AFARA_PERIOADA1);
    t.Set(QStringLiteral("titlular_a_lucrat_afara_per2"), bk.TITULARUL_A_LUCRAT_AFARA_PERIOADA2);
    t.Set(QStringLiteral("d_a_lucrat_in_afara_tarii"), bk.A_LUCRAT_AFARA);
    t.Set(QStringLiteral("d_a_lucrat_afara_tara1"), bk.A_LUCRAT_IN_AFARA_TARA1);
    t.Set(QStringLiteral("d_a_lucrat_afara_tara2"), bk.A_LUCRAT_IN_AFARA_TARA2);
    t.Set(QStringLiteral("d_a_lucrat_afara_perioada1"), bk.A_LUCRAT_IN_AFARA_PERIOADA1);
    t.Set(QStringLiteral("d_a_lucrat_afara_perioada2"), bk.A_LUCRAT_IN_AFARA_PERIOADA2);

    casuteTitular(r, bk);
    casute(r, QStringLiteral("T9_"), 6, QString());
    // the earlier form generation had fax and e-mail boxes; the later one has none to touch
    if (bk.Versiune < 3) {
        casute(r, QStringLiteral("T20_"), 15, bk.TITULAR_FAX);
        casute(r, QStringLiteral("T21_"), 31, bk.TITULAR_MAIL);
    }
}

// Makes one row per child, in list order. A missing list gives an empty table, the same as a list
// with no entries.
void Copii(report::DataTable &t, const TBKCerere_BK &bk)
{
    t.Clear();
    for (int i = 0; bk.ListaCopii && i < bk.ListaCopii->Count(); ++i) {
        const TCopilCerere_BK &c = *bk.ListaCopii->GetItem(i);
        // There is no Append in this loop: the row comes from AdaugaCopil, so it has to run before
        // BifeazaCopil, which only sets fields in the current row.
        AdaugaCopil(t, c, true);
        BifeazaCopil(t, c.GRAD_RUDERINE, c.TIP_SCOALA, c.GRAD_DIZABILITATE, c.BENEFICIAZA_DE_ALTA_ASISTENTA);
    }
}

// Ticks a child's boxes in the current row. It takes plain values rather than a child object, so
// it can also be used where the data does not come from the stored list.
void BifeazaCopil(report::DataTable &t, int GradRudenie, int TipScoala, const QString &GradDizabilitate, int AltaAsistenta)
{
    // Counted from 1: code 1 ticks RelatieRudenie_Natural and code 6 ticks RelatieRudenie_SpreAdo.
    // The schooling and benefit lists below follow the same rule, so there code 1 is
    // SituatiaScolara_FaraStudii or BenefDeAltAjSoc_NU.
    BifeazaUnul(t, {"RelatieRudenie_Natural", "RelatieRudenie_Tutela", "RelatieRudenie_Adoptat", "RelatieRudenie_Curatela",
                    "RelatieRudenie_Plasament", "RelatieRudenie_SpreAdo"},
                GradRudenie);
    BifeazaUnul(t, {"SituatiaScolara_FaraStudii", "SituatiaScolara_Generala", "SituatiaScolara_Liceu",
                    "SituatiaScolara_Prescolar"},
                TipScoala);
    // Yes and no are tested separately, so an answer that is neither "D" nor "N" leaves both boxes
    // unticked.
    t.Set(QStringLiteral("GradDizabilitate_DA"), GradDizabilitate == u"D");
    t.Set(QStringLiteral("GradDizabilitate_NU"), GradDizabilitate == u"N");
    BifeazaUnul(t, {"BenefDeAltAjSoc_NU", "BenefDeAltAjSoc_DARom", "BenefDeAltAjSoc_DA_UE", "BenefDeAltAjSoc_DA_NonUE"},
                AltaAsistenta);
}

// Fills the current row for one dependant; appending it is the caller's job, as AltePersoane does.
void AltaPersoana(report::DataTable &t, const DatePersoanaBK &p)
{
    actPersoana(t, p.NUME, p.PRENUME, p.CNP, p.TIP_BULETIN, p.SERIE_BULETIN, p.NR_BULETIN, p.BULETIN_ELIBERAT_DE,
                DataInCasute(p.BULETIN_ELIBERAT_LA_DATA));
    AdresaAltaPersoana(t, p);
    t.Set(QStringLiteral("BeneficiazaDeAltaAsistenta"), p.BENEFICIAZA_DE_ALTA_ASISTENTA);
    t.Set(QStringLiteral("BeneficiazaDeAltaAs_DinTara"), p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T);
    t.Set(QStringLiteral("SituatiaProfesionala_Detalii"), p.SITUATIA_PROFESIONALA_DETALII);
    t.Set(QStringLiteral("LucreazaAfara_Tara"), p.LUCREAZA_IN_AFARA_TARII_TARA);
    // Code 1 ticks the "Da" box and 2 the "nu" box, so this is not a 0 and 1 flag.
    BifeazaUnul(t, {"LucreazaAfara_Da", "LucreazaAfara_nu"}, p.LUCREAZA_IN_AFARA_TARII);
    BifeazaUnul(t, {"SituatiaScolara_FaraStudii", "SituatiaScolara_Generale", "SituatiaScolara_Medii",
                    "SituatiaScolara_Superioare"},
                p.SITUATIA_SCOLARA);
    BifeazaUnul(t, {"SituatiaProfesionala_FaraLoc", "SituatiaProfesionala_Somer", "SituatiaProfesionala_Caznic",
                    "SituatiaProfesionala_Salariat", "SituatiaProfesionala_Pensionar", "SituatiaProfesionala_Indep",
                    "SituatiaProfesionala_LAgr", "SituatiaProfesionala_LOca", "SituatiaProfesionala_Elev",
                    "SituatiaProfesionala_Student"},
                p.SITUATIA_PROFESIONALA);
    t.Set(QStringLiteral("GradDizabilitate_DA"), p.GRAD_DIZABILITATE == u"D");
    t.Set(QStringLiteral("GradDizabilitate_NU"), p.GRAD_DIZABILITATE == u"N");
}

void AltePersoane(report::DataTable &t, const TBKCerere_BK &bk)
{
    t.Clear();
    for (int i = 0; bk.ListaPersoaneInIntretinere && i < bk.ListaPersoaneInIntretinere->Count(); ++i) {
        t.Append();
        AltaPersoana(t, *bk.ListaPersoaneInIntretinere->GetItem(i));
    }
}

// Fills the single row about the dwelling. AsigurareNuImplicit decides whether missing insurance
// is shown as an explicit "no", and Incalzire is an optional step by which the caller adds its own
// heating output.
void Locuinta(report::DataTable &t, const TBKCerere_BK &bk, bool AsigurareNuImplicit, const std::function<void()> &Incalzire)
{
    t.Clear();
    t.Append();
    for (const Locuire &l : Locuiri) {
        const QString n = QString::fromLatin1(l.Camp);
        // Only a flag of exactly 1 counts. For other values the rooms and area go out as zero even
        // if the record still holds numbers for that kind.
        const bool are = bk.*l.Are == 1;
        t.Set(n, are ? 1 : 0);
        // The room field of the first kind has a name of its own in the table, VasaCuCurteCamere,
        // so it cannot be built from Camp as the others are.
        t.Set(n == u"CasaCuCurte" ? QStringLiteral("VasaCuCurteCamere") : n + QStringLiteral("Camere"),
              are ? bk.*l.Camere : 0);
        t.Set(n + QStringLiteral("Suprafata"), are ? bk.*l.Suprafata : Currency());
    }
    t.Set(QStringLiteral("Institutionalizat"), bk.F_SL_INSTITUTIONALIZAT);
    t.Set(QStringLiteral("NuAreLocuinta"), bk.F_SL_FARA_LOCUINTA);
    t.Set(QStringLiteral("RegimJuridic"), bk.F_REGIM_JURIDIC);
    t.Set(QStringLiteral("RegimJuridicAltele"), bk.F_REGIM_JURIDIC_ALTELE);
    t.Set(QStringLiteral("TipIncalzireLocuinta"), bk.F_REG_TERMIC);
    t.Set(QStringLiteral("PrimaParte"), bk.F_GOSPODARESTE);
    t.Set(QStringLiteral("ModDobandire"), bk.F_MOD_DOBANDIRE);
    t.Set(QStringLiteral("ModDobandireAltele"), bk.F_MOD_DOBANDIRE_ALTELE);
    asigurare(t, bk);
    t.Set(QStringLiteral("IncalzireFurnizor"), bk.F_INCALZIRE_FURNIZOR);
    t.Set(QStringLiteral("IncalzireCodTitular"), bk.F_INCALIZRE_COD_TITULAR);
    // An empty function is allowed and skipped. It runs after the supplier and client code have
    // been set, so it may replace them.
    if (Incalzire)
        Incalzire();
    for (int i = 1; i <= 75; ++i) {
        // The same name, G2_1 to G2_75, serves as record column and as table field. The first 51
        // quantities are formatted with the flag set and those from 52 on without it.
        const QString c = QStringLiteral("G2_%1").arg(i);
        t.Set(c, TextCantitate(bk.*coloana(c).C, i <= 51));
    }
    BifeazaUnul(t, {"TipLocuinta_A", "TipLocuinta_B"}, bk.F_TIP_LOCUINTA);
    // Value 2 is the "yes". With F_ASIGURARE at 0 the "no" box is ticked only if
    // AsigurareNuImplicit is set; otherwise both boxes stay empty.
    t.Set(QStringLiteral("Asigurare_DA"), bk.F_ASIGURARE == 2);
    t.Set(QStringLiteral("Asigurare_NU"), AsigurareNuImplicit && bk.F_ASIGURARE != 2);
}

void Folosinta(report::DataTable &t, const TBKCerere_BK &bk)
{
    // Gives the order in which the record's columns fill the numbered fields of the form. The
    // order is not purely numeric: G9 stands before G71.
    static const char *const g[] = {"G1",  "G21", "G22", "G31", "G32", "G33", "G34", "G35", "G36", "G37",
                                    "G38", "G39", "G41", "G42", "G51", "G52", "G61", "G62", "G9",  "G71",
                                    "G72", "G81", "G82", "G83", "G84", "G85", "G86", "G87", "G88"};
    t.Clear();
    t.Append();
    // Field numbers are positions in g, not column names, although both look alike. At i = 1
    // column G21 goes to field G2, while field G21, at i = 20, holds column G72. The limit of 29
    // is the length of g.
    for (int i = 0; i < 29; ++i)
        t.Set(QStringLiteral("G%1").arg(i + 1), NumarSauGol(intreg(bk, QString::fromLatin1(g[i]))));
}

// Fills the single income row: two totals, then a document description and an amount for each slot
// of SloturiVenit. TotaluriVMG2016 switches both totals together, so the family total and the
// amount per member come from the same calculation.
void Venituri(report::DataTable &t, const TBKCerere_BK &bk, bool TotaluriVMG2016, bool FaraAlocatii)
{
    t.Clear();
    t.Append();
    t.Set(QStringLiteral("H0"), bk.H0);
    t.Set(QStringLiteral("H_VenitLunarTotalFam"),
          Suma2(TotaluriVMG2016 ? bk.VenitLunarTotalAlFaimilieiPentruVMG_2016 : bk.VenitLunarTotalAlFamiliei));
    t.Set(QStringLiteral("H__VenitNetPers"),
          Suma2(TotaluriVMG2016 ? bk.VenitLunarPerMembruDeFamilieVMG_2016 : bk.VenitLunarPerMembruDeFamilie));
    // A slot's record columns share one stem with the endings _SERIA, _NR, _DATA and _VALOARE, so
    // a new slot needs all four columns in the record.
    for (const SlotVenit &s : SloturiVenit()) {
        const QString c = s.Coloana();
        // Section 14 is left blank on request, both description and amount. The totals above are
        // stored values and do not change with it.
        const bool gol = FaraAlocatii && s.Sectiune == 14;
        t.Set(s.Info(), gol ? QString()
                            : CompuneInfoAdeverinta(text(bk, c + QStringLiteral("_SERIA")), text(bk, c + QStringLiteral("_NR")),
                                                    bk.*coloana(c + QStringLiteral("_DATA")).D));
        t.Set(s.Valoare(), gol ? QString() : SumaSauGol(bk.*coloana(c + QStringLiteral("_VALOARE")).C));
    }
}

void Ultima(report::DataTable &t, const TBKCerere_BK &bk)
{
    t.Clear();
    t.Append();
    t.Set(QStringLiteral("inume"), bk.TITULAR_CONT);
    t.Set(QStringLiteral("iCont"), bk.NUMAR_CONT);
    t.Set(QStringLiteral("iBanca"), bk.BANCA);
    t.Set(QStringLiteral("AziInLitere"), bk.ULTIMA_ZI_IN_LITERE);
    // Code 1 ticks MandatPostal, 2 ViramentBancar and 3 CaserieProprie.
    BifeazaUnul(t, {"MandatPostal", "ViramentBancar", "CaserieProprie"}, bk.MOD_PLATA);
}

// Sets the four heating variables and the supplier boxes from one of two sources. For the energy
// supplement each kind has its own flag and supplier data, so several may be filled at once;
// otherwise the heating regime picks at most one kind.
void CasuteIncalzire(report::Report &r, const TBKCerere_BK &bk, bool SuplimentEnergie)
{
    const auto seteaza = [&r](bool et, bool gn, bool cs, bool ee) {
        r.SetVariable(QStringLiteral("AreSiVreaEnergieTermica"), et);
        r.SetVariable(QStringLiteral("AreSiVreaGazeNaturale"), gn);
        r.SetVariable(QStringLiteral("AreSiVreaCombustibiliSoliziLichizi"), cs);
        r.SetVariable(QStringLiteral("AreSiVreaEnergieElectrica"), ee);
    };
    if (SuplimentEnergie) {
        // the gas box is read from the central-heating flag: the stored applications rely on it
        seteaza(bk.SUPL_ENERGIE_TERMICA_10, bk.SUPL_ENERGIE_TERMICA_CENTR_20, bk.SUPL_COMBUSTIBILI_SOLIZI_20,
                bk.SUPL_ENERGIE_ELECTICA_30);
        casute(r, QStringLiteral("ET_Furnizor_"), 21, bk.ENERGIE_TERMICA_FURNIZOR);
        casute(r, QStringLiteral("ET_COD_"), 25, bk.ENERGIE_TERMICA_COD_TIP_CONTR);
        casute(r, QStringLiteral("ET_CNP_"), 13, bk.ENERGIE_TERMICA_CNP_TITULAR);
        casute(r, QStringLiteral("GN_Furnizor_"), 21, bk.GAZE_NATURALE_FURNIZOR);
        casute(r, QStringLiteral("GN_Cod_"), 25, bk.GAZE_NATURALE_COD_CLIENT);
        casute(r, QStringLiteral("GN_CNP_"), 13, bk.GAZE_NATURALE_CNP_TITULAR);
        casute(r, QStringLiteral("GN_POD_"), 13, bk.GAZE_NATURALE_POD);
        casute(r, QStringLiteral("EE_Furnizor_"), 21, bk.ENERGIE_ELECTRICA_FURNIZOR);
        casute(r, QStringLiteral("EE_COD_"), 25, bk.ENERGIE_ELECTRICA_COD_CLIENT);
        casute(r, QStringLiteral("EE_CNP_"), 13, bk.ENERGIE_ELECTRICA_CNP_TITULAR);
        casute(r, QStringLiteral("EE_POD_"), 13, bk.ENERGIE_ELECTRICA_POD);
        return;
    }
    // Regime 1 is the ET_ group, 2 is GN_, 3 is solid and liquid fuel, and 8 is EE_. Any other
    // value leaves all four variables false.
    const int regim = RegimTermicCunoscut(bk.F_REG_TERMIC);
    seteaza(regim == 1, regim == 2, regim == 3, regim == 8);
    // All groups are blanked before one is written, so a supplier left in the boxes by an earlier
    // filling cannot show up beside the current one.
    golesteFurnizori(r);
    casute(r, QStringLiteral("GN_POD_"), 13, QString());
    casute(r, QStringLiteral("EE_POD_"), 13, QString());
    // EE_ is also the fallback for regimes without a supplier, such as 3. The tests below keep
    // those from writing anything.
    const QString prefix = regim == 1 ? QStringLiteral("ET_") : regim == 2 ? QStringLiteral("GN_") : QStringLiteral("EE_");
    if (regim == 1 || regim == 2 || regim == 8) {
        casute(r, prefix + QStringLiteral("Furnizor_"), 21, bk.F_INCALZIRE_FURNIZOR);
        // The gas group spells its boxes GN_Cod_, while the other two use COD_, hence the choice
        // by regime.
        casute(r, prefix + (regim == 2 ? QStringLiteral("Cod_") : QStringLiteral("COD_")), 25, bk.F_INCALIZRE_COD_TITULAR);
    }
    // Regimes 2 and 8 share the one stored field F_POD_GAZE; the prefix decides whether it lands
    // in the gas or the electricity boxes. Regime 1 has no such boxes.
    if (regim == 2 || regim == 8)
        casute(r, prefix + QStringLiteral("POD_"), 13, bk.F_POD_GAZE);
}

// Without NumeInClar the form shows the prompt for handwriting and the date stays empty, so Nume
// and Data are ignored together.
void Semnatura(report::Report &r, bool NumeInClar, const QString &Nume, const QString &Data)
{
    r.SetVariable(QStringLiteral("NumeSiPrenumeLaSemnatura"),
                  NumeInClar ? Nume : QStringLiteral("Nume si prenume (scrise in clar)"));
    r.SetVariable(QStringLiteral("DataLaSemnatura"), NumeInClar ? Data : QString());
}

// Fills everything the supplementary printout needs in one call: the header, the dwelling and one
// row per family member. It shares the applicant's boxes with Antet but takes the have and want
// boxes from cerere, which may be null, instead of from the case files.
void Suplimentar(TabeleCerere &tab, report::Report &r, const TBKCerere_BK &bk, const UStructuriDate::TCERERI_DOSAR *cerere)
{
    report::DataTable &h = tab.ClientDataSet1;
    h.Clear();
    h.Append();
    h.Set(QStringLiteral("TotalVenitFamilie"), AliniazaSumaLaDreapta(bk.TotalVenitFamilie()));
    casuteTitular(r, bk);
    reprezentant(h, bk.IN_CALITATE_DE_REPREZENTANT_AL);
    // The null test comes first, so without a cerere each of the six boxes is false and no member
    // is read.
    const auto da = [cerere](const QString UStructuriDate::TCERERI_DOSAR::*c) { return cerere && cerere->*c == u"D"; };
    using C = UStructuriDate::TCERERI_DOSAR;
    h.Set(QStringLiteral("AreVMG"), da(&C::ARE_VMG));
    h.Set(QStringLiteral("AreASF"), da(&C::ARE_ALOCATIE));
    h.Set(QStringLiteral("AreIncalzire"), da(&C::ARE_INCALZIRE));
    h.Set(QStringLiteral("VreaVMG"), da(&C::VREA_VMG));
    h.Set(QStringLiteral("VreaASF"), da(&C::VREA_ALOCATIE));
    h.Set(QStringLiteral("VreaIncalzire"), da(&C::VREA_INCALZIRE));

    report::DataTable &f = tab.F_Client;
    f.Clear();
    f.Append();
    f.Set(QStringLiteral("PrimaParte"), bk.F_GOSPODARESTE);
    // One mark per column of the form, for 1, 2, 3, 4 and more than 4 rooms. Marks add up over the
    // housing kinds, so two kinds with different room counts tick two boxes.
    bool camere[5] = {};
    for (const Locuire &l : Locuiri) {
        f.Set(QString::fromLatin1(l.CampBool), bk.*l.Are == 1);
        // Counts above 5 are capped to stay inside the array: 7 rooms become 5 and set index 4,
        // Peste4CamereBool, while 1 room sets index 0. Zero or less sets nothing.
        const int n = bk.*l.Camere;
        if (n >= 1)
            camere[std::min(n, 5) - 1] = true;
    }
    f.Set(QStringLiteral("InstitutionalizatBool"), bk.F_SL_INSTITUTIONALIZAT == 1);
    const char *campCamere[] = {"1CameraBool", "2CamereBool", "3CamereBool", "4CamereBool", "Peste4CamereBool"};
    for (int i = 0; i < 5; ++i)
        f.Set(QString::fromLatin1(campCamere[i]), camere[i]);
    f.Set(QStringLiteral("RegJur_ProprietateBool"), bk.F_REGIM_JURIDIC == 1);
    f.Set(QStringLiteral("RegJur_InchiriereBool"), bk.F_REGIM_JURIDIC == 2);
    f.Set(QStringLiteral("RegJur_Altele"), bk.F_REGIM_JURIDIC_ALTELE);
    f.Set(QStringLiteral("ModDob_CumparareBool"), bk.F_MOD_DOBANDIRE == 1);
    f.Set(QStringLiteral("ModDob_MostenireBool"), bk.F_MOD_DOBANDIRE == 2);
    f.Set(QStringLiteral("ModDob_Altele"), bk.F_MOD_DOBANDIRE_ALTELE);
    BifeazaUnul(f, {"TipLocuinta_A", "TipLocuinta_B"}, bk.F_TIP_LOCUINTA);
    f.Set(QStringLiteral("Asigurare_DA"), bk.F_ASIGURARE == 2);
    f.Set(QStringLiteral("Asigurare_NU"), false);
    asigurare(f, bk);
    f.Set(QStringLiteral("TipIncalzireLocuinta"), bk.F_REG_TERMIC);
    const int regim = RegimTermicCunoscut(bk.F_REG_TERMIC);
    // the form's rows are ticked from the regime here, whatever the supplements asked
    BifeazaUnul(f, {"EnergieElectricaBool", "GazeNaturaleBool", "CombLichidSolidBool"}, regim);
    // Regime 8 lies beyond the three names in the list above, so its box needs a line of its own.
    f.Set(QStringLiteral("EnElectricaBool"), regim == 8);
    golesteFurnizori(r);
    if (regim == 1 || regim == 2 || regim == 8) {
        const QString p = regim == 1 ? QStringLiteral("ET_") : regim == 2 ? QStringLiteral("GN_") : QStringLiteral("EE_");
        casute(r, p + QStringLiteral("Furnizor_"), 21, bk.F_INCALZIRE_FURNIZOR);
        casute(r, p + (regim == 2 ? QStringLiteral("Cod_") : QStringLiteral("COD_")), 25, bk.F_INCALIZRE_COD_TITULAR);
    }

    // Collects children, then dependants, then the partner in one table, and this order is the
    // order of the rows. Unlike Copii and AltePersoane, the loops here need both lists to exist,
    // even if empty.
    report::DataTable &a = tab.ListaAltePersoaneMajore;
    a.Clear();
    for (int i = 0; i < bk.ListaCopii->Count(); ++i) {
        const TCopilCerere_BK &c = *bk.ListaCopii->GetItem(i);
        a.Append();
        // The last two arguments are empty, so a child's row shows no issuer and no issue date for
        // the identity document.
        actPersoana(a, c.NUME, c.PRENUME, c.CNP, TipActIdentitate(c.TIP_ACT_IDENTITATE, true), c.SERIE_ACT_IDENTITATE,
                    c.NR_ACT_IDENTITATE, QString(), QString());
        rudenie(a, 3);
        motiv(a, c.PERSOANA_NOUA, c.MOTIVUL_SCHIMBARII);
    }
    for (int i = 0; i < bk.ListaPersoaneInIntretinere->Count(); ++i) {
        const TPersoanaInIntretinere_bk &p = *bk.ListaPersoaneInIntretinere->GetItem(i);
        a.Append();
        actPersoana(a, p.NUME, p.PRENUME, p.CNP, p.TIP_BULETIN, p.SERIE_BULETIN, p.NR_BULETIN, p.BULETIN_ELIBERAT_DE,
                    DataInCasute(p.BULETIN_ELIBERAT_LA_DATA));
        rudenie(a, 2);
        motiv(a, p.PERSOANA_NOUA, p.MOTIVUL_SCHIMBARII);
    }
    // Only "2" and "4" add a partner row. It gets no motiv call, so its reason and new or removed
    // boxes stay as Append left them.
    if (bk.D_TITULARUL_ESTE_SINGUR == u"2" || bk.D_TITULARUL_ESTE_SINGUR == u"4") {
        a.Append();
        actPersoana(a, bk.D1_NUME, bk.D1_PRENUME, bk.D1_CNP, bk.D1_TIP_ACT_IDENTITATE, bk.D1_ACT_IDENTITIATE_SERIA,
                    bk.D1_ACT_IDENTITATE_NR, bk.D1_ACT_IDENTITATE_ELIBERAT_DE, QString());
        rudenie(a, 1);
    }
}

} // namespace umplerecerere
