/*
 * Fills the tables that follow the header of the inquiry form: children, other adults, dwelling
 * and goods, land use, incomes, payment and the closing texts. UmpleSectiuni takes them from an
 * inquiry through one helper per large table, and UmpleGoale fills the same tables with blank
 * values. Each table is cleared before rows are appended, so a second filling does not add to the
 * first. Many inquiry columns are found by a name built at run time, which ties field names,
 * column names and slot numbers together.
 */
#include "TabeleAncheta.h"
#include "UmplereAncheta.h"
#include "benefits/documents/TexteFormular.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"

#include <QDate>
#include <QHash>

using namespace UAsistentaInput;

namespace umplereancheta {

namespace {

// Finds a column's description by name; callers apply a member pointer taken from it to the
// inquiry. The name is often assembled from parts, so a misspelled part is not caught by the
// compiler.
const ColoanaBK &coloana(const QString &nume)
{
    return coloanebk::DupaNume(TBKAnchetaSociala_BK::Coloane(), nume, QStringLiteral("copia anchetei"));
}

QString azi()
{
    return GrupConversiiData::DateToTextRo(TDateTime::FromDate(QDate::currentDate()));
}

// Unlike DataAntet, a missing date prints dashes rather than nothing.
QString dataAsigurare(TDateTime d)
{
    return d > TDateTime() ? GrupConversiiData::DateToTextRo(d) : QStringLiteral("---");
}

void copii(report::DataTable &t, const TBKAnchetaSociala_BK &bk, Forma forma)
{
    t.Clear();
    // A null list is treated like an empty one and leaves the table without rows.
    for (int i = 0; bk.ListaCopii && i < bk.ListaCopii->Count(); ++i) {
        const TCopilCerere_BK &c = *bk.ListaCopii->GetItem(i);
        // Has to come first, as it appends the row the following Set calls complete.
        AdaugaCopil(t, c, false);
        t.Set(QStringLiteral("SituatiaScolara"), c.TIP_SCOALA);
        t.Set(QStringLiteral("BeneficiazaDeAltAjutorSocial"), c.BENEFICIAZA_DE_ALTA_ASISTENTA);
        t.Set(QStringLiteral("GradRudenie"), c.GRAD_RUDERINE);
        // The current form reduces the answer to "D" or "N", so an empty one prints as "N"; the
        // other forms pass the stored text on, empty or not.
        t.Set(QStringLiteral("GradDizabilitate"),
              forma == Forma::Curenta ? (c.GRAD_DIZABILITATE == u"D" ? QStringLiteral("D") : QStringLiteral("N"))
                                      : c.GRAD_DIZABILITATE);
    }
}

void altePersoane(report::DataTable &t, const TBKAnchetaSociala_BK &bk, Forma forma)
{
    t.Clear();
    for (int i = 0; bk.ListaPersoaneInIntretinere && i < bk.ListaPersoaneInIntretinere->Count(); ++i) {
        const DatePersoanaBK &p = *bk.ListaPersoaneInIntretinere->GetItem(i);
        t.Append();
        t.Set(QStringLiteral("Nume"), p.NUME);
        t.Set(QStringLiteral("Prenume"), p.PRENUME);
        t.Set(QStringLiteral("CNP"), p.CNP);
        t.Set(QStringLiteral("TipBuletin"), p.TIP_BULETIN);
        t.Set(QStringLiteral("SerieBuletin"), p.SERIE_BULETIN);
        t.Set(QStringLiteral("NrBuletin"), p.NR_BULETIN);
        // Only the duplicate cuts the issuer to 18 characters, the width of the holder's own
        // issuer boxes.
        t.Set(QStringLiteral("BuletinEliberatDe"),
              forma == Forma::Duplicat ? p.BULETIN_ELIBERAT_DE.left(18) : p.BULETIN_ELIBERAT_DE);
        t.Set(QStringLiteral("BuletinEliberatLaData"), DataInCasute(p.BULETIN_ELIBERAT_LA_DATA));
        // Relies on the row appended at the top of the loop.
        AdresaAltaPersoana(t, p);
        t.Set(QStringLiteral("SituatiaScolara"), p.SITUATIA_SCOLARA);
        t.Set(QStringLiteral("SituatiaScolaraActDoveditor"), p.SITUATIA_PROFESIONALA_DETALII);
        t.Set(QStringLiteral("BeneficiazaDeAltaAsistenta"), p.BENEFICIAZA_DE_ALTA_ASISTENTA);
        t.Set(QStringLiteral("BeneficiazaDeAltaAs_DinTara"), p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T);
        t.Set(QStringLiteral("SituatiaProfesionala"), p.SITUATIA_PROFESIONALA);
        t.Set(QStringLiteral("SituatiaProfesionala_Detalii"), p.SITUATIA_PROFESIONALA_DETALII);
        t.Set(QStringLiteral("LucreazaAfara"), p.LUCREAZA_IN_AFARA_TARII);
        t.Set(QStringLiteral("LucreazaAfara_Tara"), p.LUCREAZA_IN_AFARA_TARII_TARA);
        // Adults carry a number where children carry a letter: "D" gives 1, anything else, empty
        // included, gives 2.
        t.Set(QStringLiteral("GradDizabilitate"), p.GRAD_DIZABILITATE == u"D" ? 1 : 2);
    }
}

// Pairs the stem of a form field with the stem of an inquiry column; locuinta adds the endings for
// rooms and area to both.
struct Locuire
{
    const char *Camp, *Coloana;
};
const Locuire Locuiri[] = {{"CasaCuCurte", "F_SL_CASA_CU_CURTE"},     {"CasaFaraCurte", "F_SL_CASA_FARA_CURTE"},
                           {"ApartamentLaBloc", "F_SL_CASA_AP"},       {"LocuintaSociala", "F_SL_LOC_SOC"},
                           {"LocuintaDeServiciu", "F_SL_LOC_SERV"},    {"LocuintaDeNecesitate", "F_SL_LOC_NECES"}};

void locuinta(report::DataTable &t, const TBKAnchetaSociala_BK &bk, Forma forma)
{
    t.Clear();
    t.Append();
    // ApartamentLaBloc, for example, takes its tick from F_SL_CASA_AP, its rooms from
    // F_SL_CASA_AP_CAMERE and its area from F_SL_CASA_AP_SUPRAFATA.
    for (const Locuire &l : Locuiri) {
        const QString n = QString::fromLatin1(l.Camp), c = QString::fromLatin1(l.Coloana);
        t.Set(n, bk.*coloana(c).I);
        // The exception must match the one in AdaugaCampuriLocuinte, where the field is created
        // under this name.
        t.Set(n == u"CasaCuCurte" ? QStringLiteral("VasaCuCurteCamere") : n + QStringLiteral("Camere"),
              bk.*coloana(c + QStringLiteral("_CAMERE")).I);
        t.Set(n + QStringLiteral("Suprafata"), bk.*coloana(c + QStringLiteral("_SUPRAFATA")).C);
    }
    t.Set(QStringLiteral("Institutionalizat"), bk.F_SL_INSTITUTIONALIZAT);
    t.Set(QStringLiteral("NuAreLocuinta"), bk.F_SL_FARA_LOCUINTA);
    t.Set(QStringLiteral("RegimJuridic"), bk.F_REGIM_JURIDIC);
    t.Set(QStringLiteral("RegimJuridicAltele"), QString());
    t.Set(QStringLiteral("TipIncalzireLocuinta"), bk.F_REG_TERMIC);
    t.Set(QStringLiteral("TipulLocuintei"), bk.F_TIP_LOCUINTA);
    t.Set(QStringLiteral("PrimaParte"), bk.F_GOSPODARESTE);
    t.Set(QStringLiteral("ModDobandire"), bk.F_MOD_DOBANDIRE);
    t.Set(QStringLiteral("ModDobandireAltele"), bk.F_MOD_DOBANDIRE_ALTELE);
    t.Set(QStringLiteral("Asigurare"), bk.F_ASIGURARE);
    t.Set(QStringLiteral("AsigurareSocietate"), bk.F_ASIGURARE_SOCIETATE);
    t.Set(QStringLiteral("AsigurareNrPolita"), bk.F_ASIGURARE_NR_POLITA);
    t.Set(QStringLiteral("Asigurare_d_start"), dataAsigurare(bk.F_ASIGURARE_D_START));
    t.Set(QStringLiteral("Asigurare_d_stop"), dataAsigurare(bk.F_ASIGURARE_D_STOP));
    // The supplier and code are table fields only on the field-visit form; Umple also passes them
    // to the report's boxes for every form.
    if (forma == Forma::Teren) {
        t.Set(QStringLiteral("IncalzireFurnizor"), bk.F_INCALZIRE_FURNIZOR);
        t.Set(QStringLiteral("IncalzireCodTitular"), bk.F_INCALIZRE_COD_TITULAR);
    }
    // Field and column share the name here, G2_1 to G2_75, so one string serves both.
    for (int i = 1; i <= 75; ++i) {
        const QString c = QStringLiteral("G2_%1").arg(i);
        t.Set(c, bk.*coloana(c).C);
    }
}

void folosinta(report::DataTable &t, const TBKAnchetaSociala_BK &bk)
{
    // The position gives the field and the entry gives the column: field G2 reads column G21, and
    // field G19 reads column G9. Inserting or moving an entry shifts all the fields after it.
    static const char *const g[] = {"G1",  "G21", "G22", "G31", "G32", "G33", "G34", "G35", "G36", "G37",
                                    "G38", "G39", "G41", "G42", "G51", "G52", "G61", "G62", "G9",  "G71",
                                    "G72", "G81", "G82", "G83", "G84", "G85", "G86", "G87", "G88"};
    t.Clear();
    t.Append();
    // The bound equals the number of entries above and the 29 fields UmpleGoale resets; the three
    // have to change together.
    for (int i = 0; i < 29; ++i)
        t.Set(QStringLiteral("G%1").arg(i + 1), bk.*coloana(QString::fromLatin1(g[i])).I);
}

// Field names are built from the slot number, so slot 12 gives H12_serie and H12_valoare.
// UmpleGoale builds the same names by itself.
QString campSerie(const SlotVenit &s) { return QStringLiteral("H%1_serie").arg(s.Slot); }
QString campValoare(const SlotVenit &s) { return QStringLiteral("H%1_valoare").arg(s.Slot); }

// Writes one evidence text and one amount per income slot, then the totals, whose source depends
// on the form.
void venituri(report::DataTable &t, const TBKAnchetaSociala_BK &bk, const Parametri &p)
{
    t.Clear();
    t.Append();
    t.Set(QStringLiteral("H0"), bk.H0);
    Currency total;
    for (const SlotVenit &s : SloturiVenit()) {
        // the earlier design has no rows for the two items added later
        if (s.Slot > 80 && p.forma != Forma::Curenta)
            continue;
        // Skipped slots stay out of the sum as well as off the page, so with this flag a
        // duplicate's total leaves out slots 71 to 73.
        if (p.TotaluriVMG2016 && s.Slot >= 71 && s.Slot <= 73)
            continue;
        const QString c = s.Coloana();
        const Currency v = bk.*coloana(c + QStringLiteral("_VALOARE")).C;
        // The sum is kept for every form but printed only on the duplicate.
        total = total + v;
        t.Set(campSerie(s), TextAdeverinta(bk.*coloana(c + QStringLiteral("_SERIA")).S,
                                           bk.*coloana(c + QStringLiteral("_NR")).S,
                                           bk.*coloana(c + QStringLiteral("_DATA")).D));
        t.Set(campValoare(s), SumaSauGol(v));
    }
    if (p.forma == Forma::Curenta) {
        // The current form prints the totals stored in the inquiry, not the sum made above; the
        // flag picks which stored pair is used, and both lines must pick alike.
        t.Set(QStringLiteral("VenitTotalFamilie"),
              Suma2(p.TotaluriVMG2016 ? bk.VenitLunarTotalAlFaimilieiPentruVMG_2016 : bk.VenitLunarTotalAlFamiliei));
        t.Set(QStringLiteral("VenitPerMembru"),
              Suma2(p.TotaluriVMG2016 ? bk.VenitLunarPerMembruDeFamilieVMG_2016 : bk.VenitLunarPerMembruDeFamilie));
    } else if (p.forma == Forma::Duplicat) {
        // The duplicate prints the sum of the slots just listed, so it agrees with its own rows.
        // The field-visit form enters neither branch and leaves both totals unset.
        t.Set(QStringLiteral("VenitTotalFamilie"), Suma2(total));
        // no household, no share per member
        t.Set(QStringLiteral("VenitPerMembru"), p.NrPersoaneInFamilie > 0
                                                    ? Suma2(ImparteJumatateLaPar(total, p.NrPersoaneInFamilie))
                                                    : QString());
    }
}

} // namespace

// The helpers work on separate tables and only read the inquiry, so they do not depend on one
// another's order. The header table is not touched.
void UmpleSectiuni(TabeleAncheta &tab, const TBKAnchetaSociala_BK &bk, const Parametri &p)
{
    copii(tab.Copii, bk, p.forma);
    altePersoane(tab.ListaAltePersoaneMajore, bk, p.forma);
    locuinta(tab.F_Client, bk, p.forma);
    folosinta(tab.F_G_Folosinta, bk);
    venituri(tab.H_Venituri, bk, p);

    report::DataTable &i = tab.I_Ultima;
    i.Clear();
    i.Append();
    i.Set(QStringLiteral("iBifa"), bk.MOD_PLATA);
    i.Set(QStringLiteral("inume"), bk.TITULAR_CONT);
    i.Set(QStringLiteral("iCont"), bk.NUMAR_CONT);
    i.Set(QStringLiteral("iBanca"), bk.BANCA);
    // the recorded form dates its last page by the inquiry, the others by the day they print
    const bool areData = bk.DATA_ANCHETA > TDateTime();
    // On the current form an inquiry without a date leaves the field empty rather than falling
    // back to today.
    i.Set(QStringLiteral("AziInLitere"), p.forma != Forma::Curenta ? azi()
                                         : areData                 ? GrupConversiiData::DateToTextRo(bk.DATA_ANCHETA)
                                                                   : QString());

    report::DataTable &u = tab.Ultimele;
    u.Clear();
    u.Append();
    // The findings come from Parametri, not from the inquiry, and each is cut by TextCapitol. The
    // field names mix cases, "I" but "j" and "k", and are kept as spelled.
    u.Set(QStringLiteral("I"), TextCapitol(p.I));
    u.Set(QStringLiteral("j"), TextCapitol(p.J));
    u.Set(QStringLiteral("k"), TextCapitol(p.K));
    u.Set(QStringLiteral("L_motivatie"), TextCapitol(p.L));
    u.Set(QStringLiteral("l_se_acorda"), p.l_se_acorda);
}

// Gives the blank form rows to print: without them the lists of children and adults would have
// nothing to repeat.
void UmpleGoale(TabeleAncheta &tab)
{
    report::DataTable &c = tab.Copii;
    c.Clear();
    // Six empty children, with texts empty and codes 0; the row count is fixed and does not follow
    // any household.
    for (int i = 0; i < 6; ++i) {
        c.Append();
        for (const char *s : {"Nume", "Prenume", "CNP", "Scoala", "clasa", "BeneficiazaDeAjutorDinTara", "TipActIdentitate",
                              "ActIdentitateSerie", "ActIdentitateNr", "GradDizabilitate", "LocalitateScoala"})
            c.Set(QString::fromLatin1(s), QString());
        for (const char *n : {"Varsta", "SituatiaScolara", "RealizeazaVenituriDinMunca", "BeneficiazaDeAltAjutorSocial",
                              "GradRudenie"})
            c.Set(QString::fromLatin1(n), 0);
    }
    report::DataTable &a = tab.ListaAltePersoaneMajore;
    a.Clear();
    for (int i = 0; i < 6; ++i) {
        a.Append();
        // Adults use -1 for an open answer where children use 0. Their text fields are not set and
        // stay as Append leaves them.
        for (const char *n : {"ResedintaAfara", "TipAltaTara", "SituatiaScolara", "BeneficiazaDeAltaAsistenta",
                              "SituatiaProfesionala", "LucreazaAfara", "GradDizabilitate"})
            a.Set(QString::fromLatin1(n), -1);
    }
    report::DataTable &f = tab.F_Client;
    f.Clear();
    f.Append();
    // Goes through the table's own field definitions, so a number or money field added later is
    // zeroed without a change here. It needs the fields defined beforehand; with none defined the
    // loop does nothing.
    for (int k = 0; k < f.FieldCount(); ++k) {
        const report::FieldDef &d = f.Field(k);
        // Writes by position into row 0, the only row after the Append above. Text fields match
        // neither test, which is why RegimJuridicAltele is set apart below.
        if (d.kind == report::FieldKind::Integer)
            f.Set(0, k, 0);
        else if (d.kind == report::FieldKind::Money)
            f.Set(0, k, Currency());
    }
    f.Set(QStringLiteral("RegimJuridicAltele"), QString());
    report::DataTable &g = tab.F_G_Folosinta;
    g.Clear();
    g.Append();
    // Sets the same G1 to G29 that folosinta fills from the inquiry.
    for (int k = 1; k <= 29; ++k)
        g.Set(QStringLiteral("G%1").arg(k), 0);
    report::DataTable &h = tab.H_Venituri;
    h.Clear();
    h.Append();
    h.Set(QStringLiteral("H0"), 0);
    // Stops at 80, the last slot the earlier design prints; venituri goes beyond it only for the
    // current form.
    for (int n = 1; n <= 80; ++n) {
        // Empty text rather than a zero amount, so the column stays free for writing.
        h.Set(QStringLiteral("H%1_serie").arg(n), QString());
        h.Set(QStringLiteral("H%1_valoare").arg(n), QString());
    }
    report::DataTable &i = tab.I_Ultima;
    i.Clear();
    i.Append();
    i.Set(QStringLiteral("iBifa"), 0);
    for (const char *s : {"inume", "iCont", "iBanca"})
        i.Set(QString::fromLatin1(s), QString());
    // The blank form bears the day it is printed, like the forms of UmpleSectiuni other than the
    // current one.
    i.Set(QStringLiteral("AziInLitere"), azi());
    report::DataTable &u = tab.Ultimele;
    u.Clear();
    u.Append();
    for (const char *s : {"I", "j", "k", "L_motivatie"})
        u.Set(QString::fromLatin1(s), QString());
    u.Set(QStringLiteral("l_se_acorda"), 0);
}

} // namespace umplereancheta
