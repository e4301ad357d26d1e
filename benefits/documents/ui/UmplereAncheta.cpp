/*
 * Fills the header row, the character boxes and the report variables of the social-inquiry form,
 * either from a recorded inquiry or blank. Umple opens a single header row, writes the holder, the
 * partner and the heating data, then passes the remaining tables to UmpleSectiuni; Goala takes the
 * same path with empty values and ends in UmpleGoale. Table fields go to ClientDataSet1, while
 * boxes and variables go straight to the report, so both must be the ones printed together. Forma
 * decides which codes, texts and fields are used. The other functions yield texts and supplement
 * data of the kind Parametri carries.
 */
#include "UmplereAncheta.h"

#include "CompleteazaCasuteCaractere.h"
#include "TabeleAncheta.h"
#include "benefits/documents/TexteFormular.h"
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "datamodel/TConfigurari.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/report/Layout.h"

#include <optional>

using namespace UAsistentaInput;

namespace umplereancheta {

namespace {

// Spreads a value over n boxes whose names start with the prefix. An empty value is passed on too,
// which is how the blank paths below address the same boxes.
void casute(report::Report &r, const char *prefix, int n, const QString &v)
{
    CompleteazaCasuteCaractere(v, QString::fromLatin1(prefix), r, n);
}

// Codes count from 1 in the order of the names, so reordering a list changes what a stored code
// ticks. With the four school names, 3 sets StareScolara_Medii true and the rest false; 0 or 5
// sets all four false.
void bifeazaUnul(report::DataTable &t, std::initializer_list<const char *> campuri, int cod)
{
    int i = 1;
    for (const char *c : campuri)
        t.Set(QString::fromLatin1(c), cod == i++);
}

// The dotted line printed where a country would be written by hand; titular and Goala share it.
const QString Puncte(70, u'.');

// Writes the holder's answers on the current header row. Several codes of 0 mean no answer here,
// and their fields are then not set at all, so they keep what the fresh row holds.
void titular(report::DataTable &t, const TBKAnchetaSociala_BK &bk, Forma forma)
{
    if (bk.STARE_CIVILA != 0) {
        bifeazaUnul(t, {"SC_Necasatorit", "SC_Casatorit", "SC_Divortat", "SC_Vaduv", "SC_Despartit", "SC_Uniune"},
                    bk.STARE_CIVILA);
        // The free text is printed just for codes below 0 or above 7; for the six listed states it
        // is set empty, so a stale text in the inquiry does not show beside a ticked box.
        const bool alta = bk.STARE_CIVILA > 7 || bk.STARE_CIVILA < 0;
        t.Set(QStringLiteral("StareCivilaAltele"), alta ? bk.STARE_CIVILA_ALTA : QString());
    }
    bifeazaUnul(t, {"StareScolara_FaraStudii", "StareScolara_Generale", "StareScolara_Medii", "StareScolara_Superioare"},
                bk.SITUATIA_SCOLARA);

    // an unanswered citizenship ticks none of the three boxes
    const bool raspuns = !bk.A_CETATENIE_ROMANA.isEmpty();
    const bool romana = bk.A_CETATENIE_ROMANA == u"D";
    // The Romanian answer wins: with both answers "D" only CetatenieRomana is true. With the first
    // answered otherwise and the second not "D", CetatenieNonUE is true.
    const bool ue = raspuns && !romana && bk.A_CETATENIE_UE == u"D";
    t.Set(QStringLiteral("CetatenieRomana"), romana);
    t.Set(QStringLiteral("CetatenieUE"), ue);
    t.Set(QStringLiteral("CetatenieNonUE"), raspuns && !romana && !ue);
    // Dots replace the country when nothing was answered, when the holder is Romanian or when no
    // country was given.
    t.Set(QStringLiteral("CetatenieTara"),
          !raspuns || romana || bk.A_CETATENIE_TARA.isEmpty() ? Puncte : bk.A_CETATENIE_TARA);

    if (bk.BENEFICIAZA_DE_ALTA_ASISTENTA != 0)
        t.Set(QStringLiteral("PrimesteAltaAsistenta"), bk.BENEFICIAZA_DE_ALTA_ASISTENTA);
    // These three are always set, and any value other than "D", an empty one included, counts as
    // 0.
    t.Set(QStringLiteral("b_ajutor_social"), bk.B_AJUTOR_SOCIAL == u"D" ? 1 : 0);
    t.Set(QStringLiteral("b_asf"), bk.B_ASF == u"D" ? 1 : 0);
    t.Set(QStringLiteral("b_ajutor_incalzire"), bk.B_AJUTOR_INCALZIRE == u"D" ? 1 : 0);

    // the current design knows eight situations and "Altele" as 9, the earlier one ten and 11 as none
    const int cod = bk.C_SITUATIA_PROFESIONALA;
    if (forma == Forma::Curenta) {
        // A code outside 1 to 9 sets none of these fields. Code 9 matches no name in the list of
        // eight, so all the boxes are cleared and the free text is printed instead.
        if (cod >= 1 && cod <= 9) {
            bifeazaUnul(t, {"SituatieProfesionala_Somer", "SituatieProfesionala_Salariat", "SituatieProfesionala_Pensionar",
                            "SituatieProfesionala_Indep", "SituatieProfesionala_LAgricol", "SituatieProfesionala_Ocazional",
                            "SituatieProfesionala_Elev", "SituatieProfesionala_Student"},
                        cod);
            t.Set(QStringLiteral("SituatiaProfesionalaAltele"), cod == 9 ? bk.C_SITUATIA_PROFESIONALA_ALTE : QString());
        }
    } else if (cod != 0) {
        // The same number means another situation here: Salariat is 4 in this list and 2 in the
        // current one. A code must therefore be read with the list of its own form.
        bifeazaUnul(t, {"SituatieProfesionala_Fara", "SituatieProfesionala_Somer", "SituatieProfesionala_Casnic",
                        "SituatieProfesionala_Salariat", "SituatieProfesionala_Pensionar", "SituatieProfesionala_Indep",
                        "SituatieProfesionala_LAgricol", "SituatieProfesionala_Ocazional", "SituatieProfesionala_Elev",
                        "SituatieProfesionala_Student"},
                    cod);
        // Codes 1 to 11 print no free text; a negative code or one above 11 ticks no box and
        // prints the text.
        t.Set(QStringLiteral("SituatiaProfesionalaAltele"),
              cod >= 1 && cod <= 11 ? QString() : bk.C_SITUATIA_PROFESIONALA_ALTE);
    }
    if (bk.C_LUCREAZA_IN_AFARA_TARII != 0)
        t.Set(QStringLiteral("LucreazaInAfaraRomaniei"), bk.C_LUCREAZA_IN_AFARA_TARII);
    t.Set(QStringLiteral("GradDizabilitate"), DaSauNu(bk.GRAD_DIZABILITATE));
    t.Set(QStringLiteral("InCalitateDeReprezentantAl"), bk.IN_CALITATE_DE_REPREZENTANT_AL);
    t.Set(QStringLiteral("PentruAcordarea"), 1);
    t.Set(QStringLiteral("A2Sector"), QString());
    t.Set(QStringLiteral("DeclarUrmatoarele"), QString());
}

// The widths must agree with those in Goala, which empties the same nineteen groups by the same
// prefixes.
void casuteTitular(report::Report &r, const TBKAnchetaSociala_BK &bk, Forma forma)
{
    casute(r, "T1_", 31, bk.TITULAR_NUME);
    casute(r, "T2_", 31, bk.TITULAR_PRENUME);
    casute(r, "T3_", 13, bk.TITULAR_CNP);
    casute(r, "T4_", 4, bk.TIP_BULETIN);
    casute(r, "T5_", 2, bk.SERIE_BULETIN);
    casute(r, "T6_", 6, bk.NR_BULETIN);
    casute(r, "T7_", 6, DataInCasute(bk.BULETIN_ELIBERAT_LA_DATA));
    casute(r, "T8_", 18, bk.BULETIN_ELIBERAT_DE);
    casute(r, "T9_", 31, bk.TITULAR_STRADA);
    casute(r, "T10_", 4, bk.TITULAR_NR);
    casute(r, "T11_", 10, bk.TITULAR_BL);
    casute(r, "T12_", 3, bk.TITULAR_SC);
    casute(r, "T13_", 4, bk.TITULAR_AP);
    casute(r, "T14_", 31, bk.TITULAR_LOCALITATE);
    // the live-model forms leave the county to the clerk
    casute(r, "T15_", 13, forma == Forma::Curenta ? bk.DENUMIRE_JUDET : QString());
    casute(r, "T16_", 15, bk.TITULAR_TELEFON);
    casute(r, "T17_", 13, bk.TITULAR_MOBIL);
    casute(r, "T18_", 15, bk.TITULAR_FAX);
    casute(r, "T19_", 31, bk.TITULAR_MAIL);
}

// Leaves the partner section unanswered on the current header row and empties its boxes.
// DGradDizabilitate is not set here, because the two callers want different values: empty in
// partener, "X" in Goala.
void partenerGol(report::DataTable &t, report::Report &r)
{
    t.Set(QStringLiteral("D1CetatenieRomana"), 0);
    t.Set(QStringLiteral("D1TaraUE"), 0);
    // -1 stands for unanswered; 0 would be read as an answer, as the tests on D3 in partener show.
    t.Set(QStringLiteral("D3ResedintaAfara"), -1);
    for (const char *c : {"D4StareScolara", "D5PrimesteAltaAsistenta", "D6SituatiaProfesionala", "D7LucreazaAfara"})
        t.Set(QString::fromLatin1(c), 0);
    for (const char *c : {"D1AltaTara", "AltaTara", "AltaLocalitate", "D2Strada", "D2Nr", "D2Bl", "D2Sc", "D2Ap",
                          "D2Sector", "D2Localitate", "D2Judet", "D2Telefon", "D2Mobil", "D2Fax", "D2Mail",
                          "D3AltaLocalitate", "D3AltaTara", "D6SituatiaProfesionalaAltele"})
        t.Set(QString::fromLatin1(c), QString());
    // The same prefixes and widths as in partener; a group missing here would not be emptied on a
    // form without a partner.
    const struct
    {
        const char *prefix;
        int n;
    } c[] = {{"T20_", 31}, {"T21_", 31}, {"T22_", 13}, {"T23_", 4}, {"T24_", 2}, {"T25_", 6}, {"T26_", 6}, {"T27_", 18}};
    for (const auto &x : c)
        casute(r, x.prefix, x.n, QString());
}

// Writes the partner on the header row opened by the caller. A partner without a name counts as
// absent except on the field-visit form, and the early return keeps the other D fields of the
// inquiry off the page.
void partener(report::DataTable &t, report::Report &r, const TBKAnchetaSociala_BK &bk, const Parametri &p)
{
    // the field-visit form prints the section whatever it holds; the others only a named partner
    if (p.forma != Forma::Teren && bk.D1_NUME.isEmpty()) {
        partenerGol(t, r);
        t.Set(QStringLiteral("DGradDizabilitate"), QString());
        return;
    }
    casute(r, "T20_", 31, bk.D1_NUME);
    casute(r, "T21_", 31, bk.D1_PRENUME);
    casute(r, "T22_", 13, bk.D1_CNP);
    // a D3 left unanswered (-1) ticks neither the abroad nor the citizenship boxes
    const int afara = RaspunsNuDa(bk.D3_RESEDINTA_AFARA);
    const int statut = RaspunsNuDa(bk.D3_STATUT_AFARA__ALTA_TARA);
    // Residence abroad chooses the citizenship codes. Abroad gives 2 for D1CetatenieRomana, and
    // D1TaraUE follows the status: 1 gives 2, 0 gives 1, unanswered gives 0.
    if (afara == 1) {
        t.Set(QStringLiteral("D1CetatenieRomana"), 2);
        t.Set(QStringLiteral("D1TaraUE"), statut == 1 ? 2 : statut == 0 ? 1 : 0);
        t.Set(QStringLiteral("D1AltaTara"), bk.D3_TARA);
    } else {
        // Not abroad (0) gives 1 and 2 for the pair; unanswered (-1) gives 0 and 0.
        t.Set(QStringLiteral("D1CetatenieRomana"), afara == 0 ? 1 : 0);
        t.Set(QStringLiteral("D1TaraUE"), afara == 0 ? 2 : 0);
        t.Set(QStringLiteral("AltaTara"), QString());
        t.Set(QStringLiteral("AltaLocalitate"), QString());
    }
    casute(r, "T23_", 4, bk.D1_TIP_ACT_IDENTITATE);
    casute(r, "T24_", 2, bk.D1_ACT_IDENTITIATE_SERIA);
    casute(r, "T25_", 6, bk.D1_ACT_IDENTITATE_NR);
    // These boxes are passed an empty value even for a named partner, whereas the holder's
    // matching group T7_ gets a date.
    casute(r, "T26_", 6, QString());
    casute(r, "T27_", 18, bk.D1_ACT_IDENTITATE_ELIBERAT_DE);
    t.Set(QStringLiteral("D2Strada"), bk.D2_STRADA);
    t.Set(QStringLiteral("D2Nr"), bk.D2_NR);
    t.Set(QStringLiteral("D2Bl"), bk.D2_BLOC);
    t.Set(QStringLiteral("D2Sc"), bk.D2_SCARA);
    t.Set(QStringLiteral("D2Ap"), bk.D2_APARTAMENT);
    t.Set(QStringLiteral("D2Localitate"), bk.D2_LOCALITATE);
    t.Set(QStringLiteral("D2Judet"), bk.D2_JUDET);
    t.Set(QStringLiteral("D2Telefon"), bk.D2_TELEFON);
    // No source is read for these four, so they are set empty on both partner paths.
    for (const char *c : {"D2Sector", "D2Mobil", "D2Fax", "D2Mail"})
        t.Set(QString::fromLatin1(c), QString());
    t.Set(QStringLiteral("D3ResedintaAfara"), afara);
    t.Set(QStringLiteral("D3AltaLocalitate"), bk.D3_ALTA_LOCALITATE);
    t.Set(QStringLiteral("D3AltaTara"), bk.D3_TARA);
    t.Set(QStringLiteral("D4StareScolara"), bk.D4_SITUATIA_SCOLARA);
    t.Set(QStringLiteral("D5PrimesteAltaAsistenta"), bk.D5_BENEFICIAZA_DE_ALTA_AS);
    t.Set(QStringLiteral("D6SituatiaProfesionala"), bk.D6_SITUATIA_PROFESIONALA);
    t.Set(QStringLiteral("D6SituatiaProfesionalaAltele"), bk.D6_DETALII);
    // The caller's value counts only on the field-visit and duplicate forms; the current form
    // prints 0 whatever Parametri holds.
    t.Set(QStringLiteral("D7LucreazaAfara"), p.forma == Forma::Curenta ? 0 : p.D7LucreazaAfara);
    t.Set(QStringLiteral("DGradDizabilitate"), DaSauNu(bk.D1_GRAD_DIZABILITATE));
}

// Fills the supplier boxes in one of two ways. With supplements each supplier has its own data and
// the heating kind is ignored; without them a single supplier and code are placed by the heating
// kind.
void casuteIncalzire(report::Report &r, int regim, const QString &furnizor, const QString &cod, const Suplimente *s)
{
    // The null test comes first in each line, so without supplements all four variables are false
    // rather than left over from an earlier filling of the same report.
    r.SetVariable(QStringLiteral("VreaSuplimentET"), s && s->ET);
    r.SetVariable(QStringLiteral("VreaSuplimentGN"), s && s->GN);
    r.SetVariable(QStringLiteral("VreaSuplimentCSL"), s && s->CSL);
    r.SetVariable(QStringLiteral("VreaSuplimentEE"), s && s->EE);
    if (s) {
        casute(r, "T28_", 21, s->ET_Furnizor);
        casute(r, "T29_", 25, s->ET_Cod);
        casute(r, "ET_CNP_", 13, s->ET_CNP);
        casute(r, "T30_", 21, s->GN_Furnizor);
        casute(r, "T31_", 25, s->GN_Cod);
        casute(r, "GN_CNP_", 13, s->GN_CNP);
        casute(r, "GN_POD_", 13, s->GN_POD);
        casute(r, "T32_", 21, s->EE_Furnizor);
        casute(r, "T33_", 25, s->EE_Cod);
        casute(r, "EE_CNP_", 13, s->EE_CNP);
        casute(r, "EE_POD_", 13, s->EE_POD);
        // Leaving here keeps the loop below from overwriting the boxes just filled.
        return;
    }
    // the supplier and the holder's code go under the heating kind; every other pair is cleared
    const struct
    {
        int regim;
        const char *furnizor, *cod;
    } perechi[] = {{1, "T28_", "T29_"}, {2, "T30_", "T31_"}, {8, "T32_", "T33_"}};
    // With regim 2 the supplier goes to T30_ and the code to T31_, and the other two pairs are
    // emptied. A regim other than 1, 2 or 8 empties all three.
    for (const auto &x : perechi) {
        casute(r, x.furnizor, 21, regim == x.regim ? furnizor : QString());
        casute(r, x.cod, 25, regim == x.regim ? cod : QString());
    }
    // The inquiry's single supplier brings no CNP or POD, so these groups stay empty on this path.
    for (const char *c : {"ET_CNP_", "GN_CNP_", "GN_POD_", "EE_CNP_", "EE_POD_"})
        casute(r, c, 13, QString());
}

} // namespace

QString DataAntet(TDateTime d)
{
    return d > TDateTime() ? GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d) : QString();
}

// Joins the parts that are present; each separator depends on whether anything stands before it.
// With no series, number 7 and a date, the text starts "Nr.7, din:", while a date alone starts
// "Din:".
QString TextAdeverinta(const QString &Serie, const QString &Nr, TDateTime Data)
{
    QString s = Serie;
    if (!Nr.isEmpty())
        s = s.isEmpty() ? QStringLiteral("Nr.") + Nr : s + QStringLiteral(",Nr.") + Nr;
    // A date of 0 or below counts as missing and adds nothing, so three missing parts give an
    // empty string.
    if (Data > TDateTime()) {
        const QString d = GrupConversiiData::DateToTextRo(Data);
        s = s.isEmpty() ? QStringLiteral("Din:") + d : s + QStringLiteral(", din:") + d;
    }
    return s;
}

// A text of 5000 characters or fewer comes back whole; from a longer one the end is dropped
// without a mark.
QString TextCapitol(const QString &s)
{
    return s.left(5000);
}

// Maps a kind to its printed name, its signature document and the duplicate's kind text. Several
// kinds share a document: 1, 2 and 3 all use "Ancheta VMG".
TipAnchetaTeren TipPentruTeren(int tip_dosar, bool CuSuplimentEnergie)
{
    const auto t = [](const char *a, const char *s, const char *d) {
        return TipAnchetaTeren{QString::fromLatin1(a), QString::fromLatin1(s), QString::fromLatin1(d)};
    };
    switch (tip_dosar) {
    case 1: return t("Ajutorul social (VMG)", "Ancheta VMG", "416");
    case 2: return t("Ajutorul de urgenta", "Ancheta VMG", "416");
    case 3: return t("Ajutorul de inmormantare", "Ancheta VMG", "416");
    case 4:
    case 5: return t("Alocatia pentru sustinerea familiei", "Ancheta ASF", "277");
    case 6: return t("Ajutorul de incalzire", "Ancheta incalzire", "Incalzire");
    // Kind 100 is accepted only with the flag set; otherwise it leaves the switch and raises like
    // an unknown kind.
    case 100:
        if (CuSuplimentEnergie)
            return t("Supliment energie", "Ancheta incalzire", "Supliment energie");
        break;
    default: break;
    }
    throw EroareAplicatie(QStringLiteral("aici ai ratat ceva la implementare!!!!!"));
}

QString PrimulSemnatar(const QString &DocumentSemnaturi)
{
    // The reader fills three pairs at once, so all six variables are needed though only n1 is
    // returned.
    QString f1, n1, f2, n2, f3, n3;
    CitesteSemnaturiRaport(DocumentSemnaturi, f1, n1, f2, n2, f3, n3);
    return n1;
}

// Runs on the global query and replaces its SQL, so a caller must not still be reading a result of
// its own through GlobalQ. When no row matches, the result keeps its defaults: flags false, texts
// empty.
Suplimente CitesteSuplimente(int id_cerere)
{
    Suplimente s;
    db::Transaction &TR = *GlobalTR;
    db::Query &Q = *GlobalQ;
    // a read of our own is rolled back however it ends; a caller's transaction is left to the caller
    std::optional<db::RollbackGuard> g;
    // The guard exists only when the transaction was started here. Creating it regardless would
    // roll back a caller's pending work on return.
    if (!TR.Active()) {
        TR.StartTransaction();
        g.emplace(TR);
    }
    {
        Q.SetSQL(QStringLiteral(
            "select   SUPL_ENERGIE_ELECTICA_30, SUPL_COMBUSTIBILI_SOLIZI_20, SUPL_ENERGIE_TERMICA_CENTR_20, "
            "SUPL_ENERGIE_TERMICA_10,   ENERGIE_TERMICA_FURNIZOR, ENERGIE_TERMICA_COD_TIP_CONTR, "
            "ENERGIE_TERMICA_CNP_TITULAR,   GAZE_NATURALE_FURNIZOR, GAZE_NATURALE_COD_CLIENT, GAZE_NATURALE_CNP_TITULAR, "
            "GAZE_NATURALE_POD,   ENERGIE_ELECTRICA_FURNIZOR, ENERGIE_ELECTRICA_COD_CLIENT, "
            "ENERGIE_ELECTRICA_CNP_TITULAR, ENERGIE_ELECTRICA_POD from   bk_cerere where   id_cerere = :id_cerere"));
        Q.ParamByName(QStringLiteral("id_cerere")).SetAsInteger(id_cerere);
        Q.Open();
        try {
            if (!Q.Eof()) {
                // Reads a column of the current row as text, so it may be used only after the Eof
                // test. The names must stay spelled as in the select list.
                const auto T = [&Q](const char *c) { return Q.FieldByName(QLatin1String(c)).AsString(); };
                // A flag is true for exactly "D"; empty or other text is false. The column pairing
                // is not obvious from the names: the CENTR_20 column feeds GN and the TERMICA_10
                // column feeds ET.
                s.EE = T("SUPL_ENERGIE_ELECTICA_30") == u"D";
                s.CSL = T("SUPL_COMBUSTIBILI_SOLIZI_20") == u"D";
                s.GN = T("SUPL_ENERGIE_TERMICA_CENTR_20") == u"D";
                s.ET = T("SUPL_ENERGIE_TERMICA_10") == u"D";
                s.ET_Furnizor = T("ENERGIE_TERMICA_FURNIZOR");
                s.ET_Cod = T("ENERGIE_TERMICA_COD_TIP_CONTR");
                s.ET_CNP = T("ENERGIE_TERMICA_CNP_TITULAR");
                s.GN_Furnizor = T("GAZE_NATURALE_FURNIZOR");
                s.GN_Cod = T("GAZE_NATURALE_COD_CLIENT");
                s.GN_CNP = T("GAZE_NATURALE_CNP_TITULAR");
                s.GN_POD = T("GAZE_NATURALE_POD");
                s.EE_Furnizor = T("ENERGIE_ELECTRICA_FURNIZOR");
                s.EE_Cod = T("ENERGIE_ELECTRICA_COD_CLIENT");
                s.EE_CNP = T("ENERGIE_ELECTRICA_CNP_TITULAR");
                s.EE_POD = T("ENERGIE_ELECTRICA_POD");
            }
        } catch (...) {
            // The shared query is closed on failure as well, before the guard's rollback, so the
            // next user does not find it open; the error then goes on to the caller.
            Q.Close();
            throw;
        }
        Q.Close();
    }
    return s;
}

// Fills the whole form for one inquiry. SuplimentEnergie is a plain pointer, so what it points to
// must live until this returns.
void Umple(TabeleAncheta &tab, report::Report &r, const TBKAnchetaSociala_BK &bk, const Parametri &p)
{
    report::DataTable &t = tab.ClientDataSet1;
    // A single fresh row has to exist before the Set calls here and in titular and partener, which
    // write on the current row.
    t.Clear();
    t.Append();
    t.Set(QStringLiteral("NrTotalCopii"), QString::number(bk.nr_copii));
    t.Set(QStringLiteral("NrTotalPersoaneAdulte"), QString::number(bk.nr_total_persoane_adulte));
    t.Set(QStringLiteral("TipDosar"), p.TipDosar);
    // The current form leaves this field unset even when the caller supplies a text.
    if (p.forma != Forma::Curenta)
        t.Set(QStringLiteral("TipAjutorSolicitat"), p.TipAjutorSolicitat);
    t.Set(QStringLiteral("nr_cerere"), p.nr_cerere);
    // A missing date gives an empty heading instead of a date computed from 0.
    t.Set(QStringLiteral("DataCerere"), DataAntet(p.DataCerere));
    t.Set(QStringLiteral("DataAsistenta"), DataAntet(p.DataAsistenta));
    if (p.CuNumeFunctionar)
        t.Set(QStringLiteral("NumeFunctionar"), p.NumeFunctionar);
    t.Set(QStringLiteral("DenumireUnitate"), bk.DENUMIRE_UNITATE);
    t.Set(QStringLiteral("sex"), SexDinCNP(bk.TITULAR_CNP));
    if (p.forma == Forma::Curenta)
        t.Set(QStringLiteral("A_AdresaAfara"), bk.ADRESA_AFARA == u"D");
    titular(t, bk, p.forma);
    casuteTitular(r, bk, p.forma);
    partener(t, r, bk, p);
    t.Set(QStringLiteral("NrAltePersoane"), p.NrAltePersoane);

    // The pointer itself selects the supplement layout, not the kind of file: passing one with
    // another kind would still print the supplement suppliers.
    const bool energie = p.SuplimentEnergie != nullptr;
    casuteIncalzire(r, bk.F_REG_TERMIC, bk.F_INCALZIRE_FURNIZOR, bk.F_INCALIZRE_COD_TITULAR,
                    energie ? p.SuplimentEnergie : nullptr);
    // Comes after the header is complete; the sections use tables of their own and leave this row
    // alone.
    UmpleSectiuni(tab, bk, p);
}

// Builds the blank form on the same tables and boxes as Umple. There is no inquiry to read, so
// each value is a constant, an argument or, for the unit's name, the configuration in the cache.
void Goala(TabeleAncheta &tab, report::Report &r, const QString &TipAjutorSolicitat, const QString &NumeFunctionar,
           int NrAltePersoane)
{
    report::DataTable &t = tab.ClientDataSet1;
    t.Clear();
    t.Append();
    // "X" is neither of the answers "D" and "N", so the holder's and the partner's disability stay
    // open.
    t.Set(QStringLiteral("GradDizabilitate"), QStringLiteral("X"));
    t.Set(QStringLiteral("DGradDizabilitate"), QStringLiteral("X"));
    for (const char *c : {"nr_cerere", "DataCerere", "DataAsistenta"})
        t.Set(QString::fromLatin1(c), QString());
    t.Set(QStringLiteral("TipAjutorSolicitat"), TipAjutorSolicitat);
    t.Set(QStringLiteral("NumeFunctionar"), NumeFunctionar);
    t.Set(QStringLiteral("DenumireUnitate"), Cache->Configurari->CONFIGURARE.DENUMIRE_UNITATE);
    t.Set(QStringLiteral("sex"), QStringLiteral("N"));
    // The holder's groups with the widths used in casuteTitular; T15_ stands last, but the order
    // has no effect.
    const struct
    {
        const char *prefix;
        int n;
    } c[] = {{"T1_", 31}, {"T2_", 31}, {"T3_", 13}, {"T4_", 4},  {"T5_", 2},  {"T6_", 6},  {"T7_", 6},
             {"T8_", 18}, {"T9_", 31}, {"T10_", 4}, {"T11_", 10}, {"T12_", 3}, {"T13_", 4}, {"T14_", 31},
             {"T16_", 15}, {"T17_", 13}, {"T18_", 15}, {"T19_", 31}, {"T15_", 13}};
    for (const auto &x : c)
        casute(r, x.prefix, x.n, QString());
    // Both lists of professional situations are covered, the earlier one's Fara and Casnic
    // included, so the row suits either set of codes.
    for (const char *b : {"SC_Casatorit", "SC_Necasatorit", "SC_Vaduv", "SC_Divortat", "SC_Despartit", "SC_Uniune",
                          "CetatenieRomana", "CetatenieUE", "CetatenieNonUE", "SituatieProfesionala_Elev",
                          "SituatieProfesionala_Student", "SituatieProfesionala_LAgricol", "SituatieProfesionala_Indep",
                          "SituatieProfesionala_Fara", "SituatieProfesionala_Salariat", "SituatieProfesionala_Somer",
                          "SituatieProfesionala_Ocazional", "SituatieProfesionala_Pensionar",
                          "SituatieProfesionala_Casnic", "StareScolara_Generale", "StareScolara_Medii",
                          "StareScolara_Superioare"})
        t.Set(QString::fromLatin1(b), false);
    t.Set(QStringLiteral("StareScolara_FaraStudii"), true);
    t.Set(QStringLiteral("CetatenieTara"), Puncte);
    for (const char *i : {"PrimesteAltaAsistenta", "b_ajutor_social", "b_asf", "b_ajutor_incalzire",
                          "LucreazaInAfaraRomaniei", "InCalitateDeReprezentantAl"})
        t.Set(QString::fromLatin1(i), 0);
    t.Set(QStringLiteral("PentruAcordarea"), 1);
    for (const char *s : {"Tara_UE", "StareCivilaAltele", "SituatiaProfesionalaAltele", "A2Sector", "DeclarUrmatoarele"})
        t.Set(QString::fromLatin1(s), QString());
    // Needs the header row appended above, and sets the abroad answer to -1 as for an inquiry
    // without a partner.
    partenerGol(t, r);
    t.Set(QStringLiteral("NrAltePersoane"), NrAltePersoane);
    UmpleGoale(tab);
}

} // namespace umplereancheta
