/*
 * Registers schema steps 139 to 148, which continue from the case-file structure built in the
 * earlier steps. Step 139 gives a fixed list of tables the user and computer columns and then runs
 * the audit triggers for them; 140 to 144 only run SQL texts supplied by other functions. From 145
 * on the steps mostly widen the person and request tables, with two small helpers producing column
 * definitions that AdaugaColoane turns into a statement. New columns from those helpers are NOT
 * NULL with a default, so rows already stored remain valid.
 */
#include "DecizieInAsteptare.h"
#include "Pasi.h"

#include "schema/UnealtaSchema.h"
#include "schema/audit/AuditCompletare.h"
#include "schema/audit/TriggereAudit.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p096 {

namespace {

// Tables that receive the audit identity columns in step 139, in order.
const char *const kIdentitate139[] = {
    "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA", "AJUTOR_INCALZIRE_FISE", "AJUTOR_INCALZIRE_MARTOR",
    "ALOCATIE_COMPL_FISE", "ALOCATIE_COMPL_MARTOR", "ALOCATIE_MONOPARENT_FISE", "ALOCATIE_MONOPARENT_MARTOR",
    "ANCHETE_SOCIALE_DOSAR", "ANGAJARI", "CERERI_DOSAR", "CERERI_DOSAR_LINK", "CFG_AJUTOR_INCALZIRE",
    "CFG_AJUTOR_INCALZIRE_LINII", "CFG_HCL", "CFG_SAL_MIN", "COMPONENTA_PERSOANE", "COPIII_SOLICITANTULUI", "DEBITE",
    "DISPOZITIA_PRIMARULUI", "DOSARE", "DREPTURI_ACCES", "FORMULE_ISR", "FORMULE_ISR_SE", "FORMULE_ISR_VALORI_ASF",
    "INDEMN_PERS_HAND_MARTOR", "ISTORIC_ADEVERINTE_VENIT", "ISTORIC_ORE_MUNCITE", "L416_AJUTOR_URGENTA_FISE",
    "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_FISE", "L416_AJ_INMORMANTARE_MARTOR", "L416_VMG_FISE",
    "L416_VMG_MARTOR", "LISTA_FISE_CALCUL_DOSAR", "LUNI_INCHISE", "MACROU_ORAR", "MACROU_ORAR_POZITII", "ORAR_ZILNIC",
    "ORAR_ZILNIC_POZITII", "ORE_MUNCITE", "PERSOANELE_CARE_MUNCESC", "PERSOANE_IN_INTRETINERE", "PLATI",
    "PREZENTE_GRADINITA", "REFUZ_CURS", "REFUZ_LOC_DE_MUNCA", "SECTIUNI_ACCESE", "SITUATIE_LUNARA",
    "SUPLIMENTPRESCOLAR_FISE", "SUPLIMENTPRESCOLAR_MARTOR", "UTILIZATORI",
};

// Step 145 adds these to both PERSOANE and PERSOANE_D through one loop, so a name added here
// reaches both tables with the same type. It must not be edited for databases that have already
// run the step, as they would not get the change.
const char *const kLucratAfara[] = {"A_LUCRAT_IN_AFARA_TARA1", "A_LUCRAT_IN_AFARA_PERIOADA1", "A_LUCRAT_IN_AFARA_TARA2",
                                     "A_LUCRAT_IN_AFARA_PERIOADA2"};

// Despite its name the length is a parameter, and 64 is only the default; step 145 passes 32. For
// example varchar64({"F_POD_GAZE"}) yields one entry, F_POD_GAZE VARCHAR(64) DEFAULT '' NOT NULL,
// without the ADD keyword. Entries keep the order of the names, and an empty list gives an empty
// result.
QStringList varchar64(std::initializer_list<const char *> nume, int lungime = 64)
{
    QStringList out;
    for (const char *n : nume)
        out << QStringLiteral("%1 VARCHAR(%2) DEFAULT '' NOT NULL").arg(QLatin1String(n)).arg(lungime);
    return out;
}

// The flags start as 'N', so requests stored before the column existed count as not having or not
// asking for the supplement.
QStringList steaguri(std::initializer_list<const char *> nume)
{
    QStringList out;
    for (const char *n : nume)
        out << QStringLiteral("%1 CHAR(1) DEFAULT 'N' NOT NULL").arg(QLatin1String(n));
    return out;
}

} // namespace

void AdaugaPasii_139_148(RegistruPasi &r)
{
    r.Pas(139, Grupare::PasIntreg, [](ContextPas &c) {
        // The columns come before the triggers, whose text may refer to them. They are nullable,
        // so rows written earlier simply have no known user or computer. A listed table must not
        // have either column yet, because Firebird rejects a duplicate and the step would stop
        // there.
        for (const char *t : kIdentitate139)
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD UTILIZATOR VARCHAR(64), ADD CALCULATOR VARCHAR(64)").arg(QLatin1String(t)));
        for (const QString &t : audit::TriggereCompletare(139))
            c.Sql(t);
    });

    // The step number selects which texts are returned, and they are run in the order of the
    // returned list. Step 141 works the same way with its own number.
    r.Pas(140, Grupare::PasIntreg, [](ContextPas &c) {
        for (const QString &t : audit::TriggereCompletare(140))
            c.Sql(t);
    });

    r.Pas(141, Grupare::PasIntreg, [](ContextPas &c) {
        for (const QString &t : audit::TriggereCompletare(141))
            c.Sql(t);
    });

    r.Pas(142, Grupare::PasIntreg, [](ContextPas &c) { c.Sql(audit::TextLacatConfigurare(false, true)); });

    r.Pas(143, Grupare::PasIntreg, [](ContextPas &c) {
        // The text of TextListaFiseAi0 is set here and again in step 144, so a database that runs
        // both ends up with the one for 144.
        c.Sql(audit::TextListaFiseBi100(true));
        c.Sql(TextListaFiseAi0(143));
    });

    r.Pas(144, Grupare::PasIntreg, [](ContextPas &c) { c.Sql(TextListaFiseAi0(144)); });

    r.Pas(145, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CFG_AJUTOR_INCALZIRE_LINII ADD ELECTRIC NUMERIC(15,2) DEFAULT 0 NOT NULL, "
              "ADD VALOARE_STOP_FAM_MONO NUMERIC(15,2) DEFAULT 0 NOT NULL");
        for (const char *t : {"PERSOANE", "PERSOANE_D"}) {
            QStringList cols{QStringLiteral("A_LUCRAT_IN_AFARA_TARII INTEGER DEFAULT 0 NOT NULL")};
            for (const char *n : kLucratAfara)
                cols << QStringLiteral("%1 VARCHAR(32) DEFAULT '' NOT NULL").arg(QLatin1String(n));
            c.Sql(AdaugaColoane(QString::fromLatin1(t), cols));
        }
        // Ten columns in two groups of five, one with the prefix TIT_ and one without. Names do
        // not match those in PERSOANE throughout: A_LUCRAT_AFARA here stands beside
        // A_LUCRAT_IN_AFARA_TARII there, so code that copies between the tables has to map them
        // one by one. The length 32 is passed to match the text columns added to PERSOANE above.
        c.Sql(AdaugaColoane(QStringLiteral("BK_CERERE"),
                            QStringList{QStringLiteral("TIT_A_LUCRAT_IN_AFARA_TARII INTEGER DEFAULT 0 NOT NULL")}
                                + varchar64({"TIT_A_LUCRAT_AFARA_TARA1", "TIT_A_LUCRAT_AFARA_PERIOADA1",
                                             "TIT_A_LUCRAT_AFARA_TARA2", "TIT_A_LUCRAT_AFARA_PERIOADA2"}, 32)
                                + QStringList{QStringLiteral("A_LUCRAT_AFARA INTEGER DEFAULT 0 NOT NULL")}
                                + varchar64({"A_LUCRAT_IN_AFARA_TARA1", "A_LUCRAT_IN_AFARA_TARA2",
                                             "A_LUCRAT_IN_AFARA_PERIOADA1", "A_LUCRAT_IN_AFARA_PERIOADA2"}, 32)));
        // Links one inquiry to two case files, a new one and an old one. Unlike the tables of the
        // earlier steps, FC_HASH has a default here, so an insert may leave it out.
        c.Sql(R"sql(CREATE TABLE ANCHETE_ASOCIATE (
    ID_ANCHETA_ASOCIATA  INTEGER NOT NULL,
    ID_ANCHETA_SOCIALA   INTEGER NOT NULL,
    ID_DOSAR_NOU         INTEGER NOT NULL,
    ID_DOSAR_VECHI       INTEGER NOT NULL,
    FC_HASH              BIGINT DEFAULT 0 NOT NULL,
    UTILIZATOR           VARCHAR(64),
    CALCULATOR           VARCHAR(64)
))sql");
        c.Sql("ALTER TABLE ANCHETE_ASOCIATE ADD CONSTRAINT PK_ANCHETE_ASOCIATE PRIMARY KEY (ID_ANCHETA_ASOCIATA)");
        c.Sql("ALTER TABLE ANCHETE_ASOCIATE ADD CONSTRAINT FK_ANCHETE_ASOCIATE_1 FOREIGN KEY (ID_ANCHETA_SOCIALA) "
              "REFERENCES ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA) ON DELETE CASCADE");
        // The two keys to DOSARE have no ON DELETE rule, so a case file cannot be deleted while a
        // row here still names it as new or old. Deleting the inquiry, by contrast, removes the
        // link row through the cascade above.
        c.Sql("ALTER TABLE ANCHETE_ASOCIATE ADD CONSTRAINT FK_ANCHETE_ASOCIATE_2 FOREIGN KEY (ID_DOSAR_NOU) REFERENCES DOSARE (ID_DOSAR)");
        c.Sql("ALTER TABLE ANCHETE_ASOCIATE ADD CONSTRAINT FK_ANCHETE_ASOCIATE_3 FOREIGN KEY (ID_DOSAR_VECHI) REFERENCES DOSARE (ID_DOSAR)");
        c.Sql("ALTER TABLE HASH ADD ANCHETE_ASOCIATE BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("ANCHETE_ASOCIATE"), urmarire::Creare::Create, 145);
        c.Sql("CREATE GENERATOR G_ID_ANCHETA_ASOCIATA");
        c.Sql("ALTER TABLE CONFIGURARE ADD SUPL_CU_ANCHETE_ASOC_AUTOMAT CHAR(1)");
        c.Sql(AdaugaColoane(QStringLiteral("CERERI_DOSAR"), steaguri({"ARE_SUPLIMENT_INCALZIRE", "ARE_SUPLIMENT_ENERGIE",
                                                                     "VREA_SUPLIMENT_INCALZIRE", "VREA_SUPLIMENT_ENERGIE"})));
    });

    // Both tables get the same four flags from one list, so a request keeps the same column names
    // in either of them.
    r.Pas(146, Grupare::PasIntreg, [](ContextPas &c) {
        for (const char *t : {"BK_CERERE", "CERERI_DOSAR"})
            c.Sql(AdaugaColoane(QString::fromLatin1(t), steaguri({"SUPL_ENERGIE_ELECTICA_30", "SUPL_COMBUSTIBILI_SOLIZI_20",
                                                                  "SUPL_ENERGIE_TERMICA_CENTR_20", "SUPL_ENERGIE_TERMICA_10"})));
    });

    r.Pas(147, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(AdaugaColoane(QStringLiteral("BK_PERSOANE_F"), varchar64({"F_POD_GAZE", "F_POD_ENERGIE"})));
        c.Sql(AdaugaColoane(QStringLiteral("PERSOANE_F"), varchar64({"F_POD_GAZE", "F_POD_ENERGIE"})));
        // BK_CERERE gets only the gas column here, while the two person tables above get both gas
        // and energy.
        c.Sql(AdaugaColoane(QStringLiteral("BK_CERERE"), varchar64({"F_POD_GAZE"})));
    });

    // This step is registered with its full record through Adauga instead of Pas, because it sets
    // two further fields, both 149. The new generators start at 0. Each is created only if the
    // catalogue does not have it yet, since CREATE GENERATOR fails on a name that exists.
    r.Adauga({148, Grupare::PasIntreg, 149, 149, [](ContextPas &c) {
        c.Sql(AdaugaColoane(QStringLiteral("BK_CERERE"),
                            varchar64({"ENERGIE_TERMICA_FURNIZOR", "ENERGIE_TERMICA_COD_TIP_CONTR", "ENERGIE_TERMICA_CNP_TITULAR",
                                       "GAZE_NATURALE_FURNIZOR", "GAZE_NATURALE_COD_CLIENT", "GAZE_NATURALE_CNP_TITULAR",
                                       "GAZE_NATURALE_POD", "ENERGIE_ELECTRICA_FURNIZOR", "ENERGIE_ELECTRICA_COD_CLIENT",
                                       "ENERGIE_ELECTRICA_CNP_TITULAR", "ENERGIE_ELECTRICA_POD"})));
        // keys of these tables are drawn from generators no earlier step creates; the run-once
        // driver keeps them past the keys its codes write
        for (const char *g : {"G_ID_JUDET", "G_ID_PERSOANA_CARE_MUNCESTE", "G_ID_LINIE", "G_ID_CFG_AJUTOR_INCALZIRE",
                              "G_ID_LINIE_CFG_AJUTOR_INCALZIRE", "G_ID_FORMULA_ISR", "G_ID_FORMULA_SALAR_MINIM"})
            if (!unealta::ExistaGenerator(c.Q, QLatin1String(g)))
                c.Sql(QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(g)));
    }});
}

} // namespace schema::p096
