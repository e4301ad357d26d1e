/*
 * Removes NULLs from the person tables and then forbids them, and goes on to smaller schema
 * changes. Steps 69 and 70 share one pattern: fill the gaps, commit with CommitRetaining, then set
 * NOT NULL column by column. The column lists at the top feed both step 70 and
 * ColoaneObligatoriiPas70(), so the two cannot drift apart. Steps 72 to 80 add tracking to more
 * tables, replace or drop triggers, create generators and extend CONFIGURARE; step 76 takes back
 * one of the constraints set in step 70.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"
#include "schema/migrations/Migrari.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p050_095 {

namespace {

using namespace schema::urmarire;

// Columns of PERSOANE that step 70 makes mandatory. A column added here also needs its NULLs
// filled earlier in that step, or the constraint is refused. Columns not listed, such as NUME, are
// left as they are.
const QStringList kPersoane = {
    "PRENUME", "CNP", "NR", "BL", "SC", "ET", "AP", "TIP_BULETIN", "SERIE_BULETIN", "BULETIN_ELIBERAT_DE",
    "NR_BULETIN", "SERIE_PASAPORT", "NR_PASAPORT", "OFICIUL_POSTAL", "TELEFON", "ADRESA_AFARA", "STARE_CIVILA",
    "STARE_CIVILA_ALTA", "SITUATIA_SCOLARA", "SITUATIA_SCOLARA_ACT_DOVEDITOR", "IN_CALITATE_DE_REPREZENTANT_AL",
    "MOD_PLATA", "TITULAR_CONT", "NUMAR_CONT", "BANCA", "TARA_UE", "ALTA_TARA", "ALTA_LOCALITATE", "H0", "OBSERVATII",
    "BULETIN_ELIBERAT_LA_DATA", "A_STARE_CIVILA", "GRAD_DIZABILITATE", "MOBIL", "FAX", "MAIL", "A_CETATENIE_ROMANA",
    "A_CETATENIE_UE", "A_CETATENIE_TARA"};

// Same names in the same order as the columns of BK_PERSOANE_D in step 59, odd spellings included;
// they go into the SQL as they stand and must match the table letter for letter.
const QStringList kPersoaneD = {
    "D_TITULARUL_ESTE_SINGUR", "D1_NUME", "D1_PRENUME", "D1_CNP", "D1_TIP_ACT_IDENTITATE", "D1_ACT_IDENTITIATE_SERIA",
    "D1_ACT_IDENTITATE_NR", "D1_ACT_IDENTITATE_ELIBERAT_DE", "D1_SERIE_PASAPORT", "D1_NR_PASAPORT",
    "D1_GRAD_DIZABILITATE", "D2_NR", "D2_BLOC", "D2_SCARA", "D2_ETAJ", "D2_APARTAMEN", "D2_OFICIU_POSTAL",
    "D2_TELEFON", "D2_ID_JUDET", "D3_RESEDINTA_AFARA", "D3_STATUT_AFARA__ALTA_TARA", "D3_TARA", "D3_ALTA_LOCALITATE",
    "D4_SITUATIA_SCOLARA", "D4_ACT_DOVEDITOR", "D5_BENEFICIAZA_DE_ALTA_AS", "D5_TARA_ALTA_ASISTENTA",
    "D6_SITUATIA_PROFESIONALA", "D6_DETALII", "D7_LUCREAZA_AFARA", "D7_TARA", "D2_LOCALITATE", "D2_STRADA",
    "D2_COD_POSTAL"};

// The two totals that step 70 makes mandatory after dropping the article columns of PERSOANE_H.
const QStringList kPersoaneH = {"H0_VENIT_LUNAR_TOTAL", "H0_VENIT_LUNAR_PERS"};

// ID_LOCALITATE_SCOALA becomes mandatory in step 70 but is made nullable again by step 76, so this
// list does not describe the final state of the table.
const QStringList kCopii = {
    "CNP", "TIP_ACT_IDENTITATE", "SERIE_ACT_IDENTITATE", "NR_ACT_IDENTITATE", "TIP_SCOALA", "SCOALA", "CLASA",
    "REALIZEAZA_VENITURI_DIN_MUNCA", "BENEFICIAZA_DE_ALTA_ASISTENTA", "TARA_ALTA_ASISTENTA", "GRAD_DIZABILITATE",
    "GRAD_RUDENIE", "ID_LOCALITATE_SCOALA", "DATA_NASTERII"};

// ID_PERSOANA and ID_JUDET are special here: step 70 checks them for leftover NULLs and may leave
// them nullable.
const QStringList kIntretinere = {
    "ID_PERSOANA", "PRENUME", "CNP", "TIP_BULETIN", "SERIE_BULETIN", "NR_BULETIN", "BULETIN_ELIBERAT_DE",
    "BULETIN_ELIBERAT_LA_DATA", "SERIE_PASAPORT", "NR_PASAPORT", "LOCALITATE", "STRADA", "NR", "COD_POSTAL", "BLOC",
    "SC", "ETAJ", "AP", "OFICIU_POSTAL", "TELEFON", "ID_JUDET", "RESEDINTA_IN_AFARA_TARII", "TIP_ALTA_TARA",
    "ALTA_TARA", "ALTA_LOCALITATE", "SITUATIA_SCOLARA", "SITUATIE_SCOLARA_ACT_DOVEDITOR",
    "BENEFICIAZA_DE_ALTA_ASISTENTA", "BENEFICIAZA_DE_ALTA_ASIST_DIN_T", "SITUATIA_PROFESIONALA",
    "SITUATIA_PROFESIONALA_DETALII", "LUCREAZA_IN_AFARA_TARII", "LUCREAZA_IN_AFARA_TARII_TARA", "GRAD_DIZABILITATE"};

// Does not look for NULLs itself; the caller has to fill the columns and commit first.
void obligatorii(ContextPas &c, const QString &tabela, const QStringList &coloane)
{
    for (const QString &col : coloane)
        Obligatorie(c, tabela, col);
}

// True if at least one row has NULL in the column; an empty table gives false. The answer is
// copied before Close(), and the query is closed because the same c.Q serves the other helpers of
// the step. Table and column are pasted into the text, since SQL does not take names as
// parameters.
bool areNuluri(ContextPas &c, const QString &tabela, const QString &coloana)
{
    c.Q.SetSQL(QStringLiteral("select count(*) from %1 where %2 is null").arg(tabela, coloana));
    c.Q.Open();
    const bool da = c.Q.Fields(0).AsInteger() > 0;
    c.Q.Close();
    return da;
}

} // namespace

// Gives the columns as "TABLE.COLUMN", for example "PERSOANE.PRENUME", built on first call.
// PERSOANE_IN_INTRETINERE.ID_PERSOANA and ID_JUDET are included even where step 70 leaves them
// nullable. The lists it reads are objects of this source file, so it must not be called while
// other files are still initialising their globals.
const QStringList &ColoaneObligatoriiPas70()
{
    static const QStringList all = [] {
        QStringList l;
        for (const QString &c : kPersoane) l << "PERSOANE." + c;
        for (const QString &c : kPersoaneD) l << "PERSOANE_D." + c;
        for (const QString &c : kPersoaneH) l << "PERSOANE_H." + c;
        for (const QString &c : kCopii) l << "COPIII_SOLICITANTULUI." + c;
        for (const QString &c : kIntretinere) l << "PERSOANE_IN_INTRETINERE." + c;
        return l;
    }();
    return all;
}

void AdaugaPasii_069_080(RegistruPasi &r)
{
    r.Pas(69, Grupare::PasIntreg, [](ContextPas &c) {
        // This fill has to come before the updates below, which turn the remaining NULLs into "N";
        // after them, a row left undecided looks the same as one decided as "N".
        CompleteazaDreptDeMunca(c.Tr, c.Q);
        // a household member of unknown kind keeps NULLs through the fill; the server
        // refuses NOT NULL over them, so they get the cautious "N"
        c.Sql("update componenta_persoane set drept_de_munca = 'N' where drept_de_munca is null");
        c.Sql("update componenta_persoane set munceste = 'N' where munceste is null");
        CompleteazaFrecventeazaScoala(c.Tr, c.Q);
        // the server checks NOT NULL at commit against committed rows only
        c.CommitRetaining();
        Obligatorie(c, "COMPONENTA_PERSOANE", "DREPT_DE_MUNCA");
        Obligatorie(c, "COMPONENTA_PERSOANE", "MUNCESTE");
        Obligatorie(c, "COPIII_SOLICITANTULUI", "FRECVENTEAZA_SCOALA");
        Obligatorie(c, "COPIII_SOLICITANTULUI", "REPETENT");
    });

    r.Adauga({70, Grupare::PasIntreg, 72, 72, [](ContextPas &c) {
        // The general fill runs first and the three updates below handle what it leaves. Together
        // they must precede the commit, since the constraints are checked against committed rows.
        CompleteazaNulurile(c.Tr, c.Q);
        // the three columns the fill leaves out: the section's neutral county, the
        // town hall's county for a dependant (a valid county key), and the owner
        // recovered through the household row that names the dependant
        c.Sql("update persoane_d set d2_id_judet = -1 where d2_id_judet is null");
        // The county in CONFIGURARE counts only if it exists in JUDETE; otherwise the smallest
        // county id is taken. If JUDETE is empty the result is still NULL, and the check before
        // the constraint then skips the column.
        c.Sql("update persoane_in_intretinere p set p.id_judet = coalesce("
              "(select first 1 c.id_judet from configurare c where c.id_judet in (select id_judet from judete)), "
              "(select min(j.id_judet) from judete j)) where p.id_judet is null");
        // Several household rows may name the same dependant; min() settles it, so owners 7 and 12
        // give 7. With no such row the value remains NULL.
        c.Sql("update persoane_in_intretinere p set p.id_persoana = (select min(cp.id_persoana) "
              "from componenta_persoane cp where cp.id_persoana_in_intretinere = p.id_persoana_in_intretinere) "
              "where p.id_persoana is null");
        c.CommitRetaining();
        obligatorii(c, "PERSOANE", kPersoane);
        obligatorii(c, "PERSOANE_D", kPersoaneD);
        // Drops five columns for each article of sections 3 to 17; section 3, article 1 loses
        // H3_1, H3_1_SERIA, H3_1_NR, H3_1_DATA and H3_1_VALOARE. The values go with them, so
        // anything still needed from these columns must be copied before this step.
        for (int s = 3; s <= 17; ++s)
            for (int k = 1; k <= ArticoleInSectiune(s); ++k)
                for (const QString &suf : {QString(), QStringLiteral("_SERIA"), QStringLiteral("_NR"),
                                           QStringLiteral("_DATA"), QStringLiteral("_VALOARE")})
                    c.Sql(QStringLiteral("ALTER TABLE PERSOANE_H DROP H%1_%2%3").arg(s).arg(k).arg(suf));
        obligatorii(c, "PERSOANE_H", kPersoaneH);
        obligatorii(c, "COPIII_SOLICITANTULUI", kCopii);
        // Only the two named columns are worth a count query. For the others a leftover NULL is
        // not skipped, so the constraint itself would fail.
        for (const QString &col : kIntretinere) {
            // a dependant that no person owns and no household names stays as it is:
            // its owner cannot be made up, and dropping it would lose data
            if ((col == u"ID_PERSOANA" || col == u"ID_JUDET") && areNuluri(c, "PERSOANE_IN_INTRETINERE", col))
                continue;
            Obligatorie(c, "PERSOANE_IN_INTRETINERE", col);
        }
        CompleteazaIdSectiuni(c.Tr, c.Q);
    }});

    r.Pas(72, Grupare::PasIntreg, [](ContextPas &c) {
        // The column comes before the triggers, as in step 73, so that it is there when they are
        // compiled.
        c.Sql("ALTER TABLE JUDETE ADD FC_HASH BIGINT;");
        CreeazaTriggerii(c, "JUDETE", Creare::Create, 72);
    });

    r.Pas(73, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE STRAZI ADD FC_HASH BIGINT;");
        CreeazaTriggerii(c, "STRAZI", Creare::Create, 73);
    });

    r.Pas(74, Grupare::PasIntreg, [](ContextPas &c) {
        for (const char *g : {"G_ID_ANCHETA_SOCIALA", "G_ID_CERERE", "G_ID_FISA_CALCUL"}) {
            c.Sql(QStringLiteral("CREATE GENERATOR %1;").arg(QLatin1String(g)));
            c.Sql(QStringLiteral("SET GENERATOR %1 TO 0").arg(QLatin1String(g)));
        }
        // DROP TRIGGER fails on a missing trigger, so the 20 named here must all exist.
        // COMPONENTA_PERSOANE_BI0 is the one made in step 62; once it is gone, it no longer
        // supplies a key that an insert leaves out.
        for (const char *t : {"AJUTOR_INCALZIRE_FISE_BI0", "AJUTOR_INCALZIRE_MARTOR_BI0", "ALOCATIE_COMPL_FISE_BI0",
                              "ALOCATIE_COMPL_MARTOR_BI0", "ALOCATIE_MONOPARENT_FISE_BI0",
                              "ALOCATIE_MONOPARENT_MARTOR_BI0", "CODURI_POSTALE_BI0", "COMPONENTA_PERSOANE_BI0",
                              "COPIII_SOLICITANTULUI_BI0", "L416_AJUTOR_URGENTA_FISE_BI0",
                              "L416_AJUTOR_URGENTA_MARTOR_BI0", "L416_AJ_INMORMANTARE_FISE_BI0",
                              "L416_AJ_INMORMANTARE_MARTOR_BI0", "L416_VMG_FISE_BI0", "L416_VMG_MARTOR_BI0",
                              "LOCALITATI_BI0", "SECTIUNI_ACCESE_BI0", "STRAZI_BI0", "UTILIZATORI_BI0", "PERSOANE_BI0"})
            c.Sql(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(t)));
        // Just the delete trigger is rewritten; the insert and update triggers of PERSOANE are not
        // touched by this call.
        CreeazaTriggerii(c, "PERSOANE", Creare::CreateOrAlter, 74, {Eveniment::Delete});
    });

    r.Pas(75, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD NUME_IN_CLAR_CERERE CHAR(10), ADD NUME_IN_CLAR_ANCHETA CHAR(10)");
    });

    r.Pas(76, Grupare::PasIntreg, [](ContextPas &c) {
        // Lifts the constraint that step 70 put on this column, so a child can again be stored
        // without a school locality.
        c.Sql(unealta::SqlStergeNotNull("COPIII_SOLICITANTULUI", "ID_LOCALITATE_SCOALA"));
    });

    r.Pas(77, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE ISTORIC_ADEVERINTE_VENIT ADD FC_HASH BIGINT");
        CreeazaTriggerii(c, "ISTORIC_ADEVERINTE_VENIT", Creare::Create, 77);
    });

    r.Pas(78, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("CREATE GENERATOR G_ID_PERSOANA_IN_INTRETINERE");
        c.Q.SetSQL("select max(id_persoana_in_intretinere) as \"MaxId\" from persoane_in_intretinere");
        c.Q.Open();
        // max() over an empty table still returns one row, holding NULL, which becomes 0 here.
        // With a highest id of 41 the generator is set to 41, and the next gen_id(..., 1) gives
        // 42, so new dependants do not collide with existing ones.
        const int maxId = c.Q.FieldByName("MaxId").IsNull() ? 0 : c.Q.FieldByName("MaxId").AsInteger();
        c.Q.Close();
        c.Sql(QStringLiteral("SET GENERATOR G_ID_PERSOANA_IN_INTRETINERE TO %1").arg(maxId));
    });

    r.Adauga({79, Grupare::FaraTranzactie, 0, 80, nullptr});

    r.Pas(80, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD FISA_CALCUL_VMG_AUTOMAT CHAR(1)");
    });
}

} // namespace schema::p050_095
