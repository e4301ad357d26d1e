/*
 * Builds up the preschool supplement tables, the certificate history triggers and further settings
 * in steps 81 to 90. New tables follow one order: table, keys, HASH column, triggers. Foreign keys
 * chain them together, so deleting a person also removes the supplement dossier, its sheets and
 * the requests tied to those sheets. Step 84 gets its SQL from triggerIstoricVenit(), one trigger
 * for each of the 17 income sections. Step 90 uses the generator created in step 87, so these
 * steps have to run in number order.
 */
#include "Pasi.h"

#include "schema/tracking/Urmarire.h"

namespace schema::p050_095 {

namespace {

using namespace schema::urmarire;

// The ticked certificates of a new income-section row go into the certificate history.
QString triggerIstoricVenit(int sectiune)
{
    QStringList l;
    l << QStringLiteral("CREATE OR ALTER trigger persoane_h%1_ai0 for persoane_h%1").arg(sectiune)
      << "active after insert position 0" << "AS" << "begin";
    // Writes one independent test per article, so a row with three ticked articles adds three
    // history rows. A NULL tick makes the comparison unknown and adds nothing. Without articles
    // the body is an empty begin and end, which is still valid.
    for (int k = 1; k <= ArticoleInSectiune(sectiune); ++k) {
        const QString p = QStringLiteral("h%1_%2").arg(sectiune).arg(k);
        l << QStringLiteral("  if (new.%1 = 1) then").arg(p)
          << "    insert into istoric_adeverinte_venit (id_istoric_adeverinte_venit, id_persoana, tip_adeverinta,"
             " serie_adeverinta, nr_adeverinta, data_adeverinta, valoare)"
          << QStringLiteral("    values (gen_id(G_ID_ISTORIC_ADEVERINTE_VENIT, 1), new.id_persoana, 'H%1_%2',"
                            " new.%3_seria, new.%3_nr, new.%3_data, new.%3_valoare);")
                 .arg(sectiune)
                 .arg(k)
                 .arg(p);
    }
    l << "end";
    return l.join(u'\n');
}

} // namespace

void AdaugaPasii_081_090(RegistruPasi &r)
{
    r.Pas(81, Grupare::PasIntreg, [](ContextPas &c) {
        // The default lets a NOT NULL column be added to a table with rows: existing rows read 0
        // and need no separate fill.
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI ADD NR_INREGISTRARE_INT INTEGER DEFAULT 0 NOT NULL");
    });

    r.Pas(82, Grupare::PasIntreg, [](ContextPas &c) {
        // ID_DOSAR is the key that later steps refer to, from the sheets, the decisions and the
        // calculation list. SUSPENDAT and NR_SUSPENDARE are the only columns that may be NULL.
        c.Sql(R"sql(CREATE TABLE SUPLIMENTPRESCOLAR_MARTOR (
    ID_DOSAR       INTEGER NOT NULL,
    ID_PERSOANA    INTEGER NOT NULL,
    SUSPENDAT      DATE,
    NR_SUSPENDARE  VARCHAR(10),
    NR_DOSAR       INTEGER NOT NULL,
    DATA_DOSAR     DATE NOT NULL,
    FC_HASH        BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE SUPLIMENTPRESCOLAR_MARTOR ADD CONSTRAINT PK_SUPLIMENTPRESCOLAR_MARTOR PRIMARY KEY (ID_DOSAR)");
        c.Sql("ALTER TABLE SUPLIMENTPRESCOLAR_MARTOR ADD CONSTRAINT FK_SUPLIMENTPRESCOLAR_MARTOR_1 FOREIGN KEY "
              "(ID_PERSOANA) REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE");
        c.Sql("ALTER TABLE HASH ADD SUPLIMENTPRESCOLAR_MARTOR BIGINT");
        CreeazaTriggerii(c, "SUPLIMENTPRESCOLAR_MARTOR", Creare::CreateOrAlter, 82);
    });

    r.Pas(83, Grupare::PasIntreg, [](ContextPas &c) {
        // Existing children read 'X' after this, so the constraint holds without an update.
        c.Sql("ALTER TABLE COPIII_SOLICITANTULUI ADD MERGE_LA_GRADINITA CHAR(1) DEFAULT 'X' NOT NULL");
    });

    r.Pas(84, Grupare::PasIntreg, [](ContextPas &c) {
        // The triggers fire on insert only, so a box ticked later by an update adds no history.
        // PERSOANE_H1 to PERSOANE_H17, the history table and its generator must exist before this
        // step.
        for (int s = 1; s <= 17; ++s)
            c.Sql(triggerIstoricVenit(s));
    });

    r.Pas(85, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD TELEFON VARCHAR(64), ADD FAX VARCHAR(64), ADD MAIL VARCHAR(128), "
              "ADD SITE VARCHAR(128)");
        c.Sql("ALTER TABLE ISTORIC_ORE_MUNCITE ADD FC_HASH BIGINT DEFAULT 0 NOT NULL");
        c.Sql("CREATE GENERATOR G_ID_ISTORIC_ORE_MUNCITE");
        // The first value drawn with an increment of 1 is 10001. Unlike step 78, the start is
        // fixed and not read from the table.
        c.Sql("SET GENERATOR G_ID_ISTORIC_ORE_MUNCITE TO 10000");
        CreeazaTriggerii(c, "ISTORIC_ORE_MUNCITE", Creare::Create, 85);
    });

    r.Pas(86, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE SUPLIMENTPRESCOLAR_FISE (
    ID_SUPLIMENTPRESCOLAR_FISE  INTEGER NOT NULL,
    ID_DOSAR                    INTEGER NOT NULL,
    FC_HASH                     BIGINT NOT NULL
))sql");
        // The primary key must be in place before CERERI_DOSAR can refer to this table at the end
        // of the step.
        c.Sql("ALTER TABLE SUPLIMENTPRESCOLAR_FISE ADD CONSTRAINT PK_SUPLIMENTPRESCOLAR_FISE PRIMARY KEY "
              "(ID_SUPLIMENTPRESCOLAR_FISE)");
        c.Sql("ALTER TABLE SUPLIMENTPRESCOLAR_FISE ADD CONSTRAINT FK_SUPLIMENTPRESCOLAR_FISE_1 FOREIGN KEY (ID_DOSAR) "
              "REFERENCES SUPLIMENTPRESCOLAR_MARTOR (ID_DOSAR) ON DELETE CASCADE");
        c.Sql("CREATE GENERATOR G_ID_SUPLIMENTPRESCOLAR_FISE");
        c.Sql("SET GENERATOR G_ID_SUPLIMENTPRESCOLAR_FISE TO 10000");
        c.Sql("ALTER TABLE HASH ADD SUPLIMENTPRESCOLAR_FISE BIGINT DEFAULT 0 NOT NULL");
        CreeazaTriggerii(c, "SUPLIMENTPRESCOLAR_FISE", Creare::Create, 86);
        // The column stays nullable because existing requests have no such sheet, and a NULL
        // passes the foreign key. A default of 0 would need a sheet with id 0.
        c.Sql("ALTER TABLE CERERI_DOSAR ADD ID_SUPLIMENTPRESCOLAR_FISE INTEGER");
        c.Sql("ALTER TABLE CERERI_DOSAR ADD CONSTRAINT FK_CERERI_DOSAR_8 FOREIGN KEY (ID_SUPLIMENTPRESCOLAR_FISE) "
              "REFERENCES SUPLIMENTPRESCOLAR_FISE (ID_SUPLIMENTPRESCOLAR_FISE) ON DELETE CASCADE");
    });

    r.Pas(87, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("CREATE GENERATOR G_ID_DISPOZITIE");
        // The generator starts at 1, so the first gen_id(..., 1) returns 2.
        c.Sql("SET GENERATOR G_ID_DISPOZITIE TO 1");
    });

    // An empty function keeps number 88 registered as a step that can be called and does nothing,
    // while step 79 is registered with no function at all.
    r.Pas(88, Grupare::PasIntreg, [](ContextPas &) {});

    r.Pas(89, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("CREATE GENERATOR G_ID_FORMULE_ISR_SE;");
        c.Sql("SET GENERATOR G_ID_FORMULE_ISR_SE TO 0;");
        c.Sql(R"sql(CREATE TABLE FORMULE_ISR_SE (
    ID_FORMULE_ISR_SE  INTEGER NOT NULL,
    DATA_START         DATE NOT NULL,
    DATA_STOP          DATE NOT NULL,
    VALOARE            NUMERIC(15,2) NOT NULL,
    LIMITA_VENIT       NUMERIC(15,2) NOT NULL,
    FC_HASH            BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE FORMULE_ISR_SE ADD CONSTRAINT PK_FORMULE_ISR_SE PRIMARY KEY (ID_FORMULE_ISR_SE)");
        c.Sql("ALTER TABLE HASH ADD FORMULE_ISR_SE BIGINT DEFAULT 0 NOT NULL");
        CreeazaTriggerii(c, "FORMULE_ISR_SE", Creare::Create, 89);
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI ADD ID_DOSAR_SUPLIMENTEDUCATIONAL INTEGER");
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI ADD CONSTRAINT FK_DISPOZITIA_PRIMARULUI_8 FOREIGN KEY "
              "(ID_DOSAR_SUPLIMENTEDUCATIONAL) REFERENCES SUPLIMENTPRESCOLAR_MARTOR (ID_DOSAR) ON DELETE CASCADE");
        // The three figures default to 0, but the dossier id has no default and may be NULL, so
        // existing calculation lists satisfy the foreign key added next.
        c.Sql("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD NR_COPII_CARE_PRIMESC_SE INTEGER DEFAULT 0 NOT NULL, "
              "ADD MULTIPLICATOR_ISR_PT_SE NUMERIC(15,2) DEFAULT 0 NOT NULL, "
              "ADD VALOARE_TICHET_SE NUMERIC(15,2) DEFAULT 0 NOT NULL, ADD ID_DOSAR_SUPLIMENT_SE INTEGER");
        c.Sql("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD CONSTRAINT FK_LISTA_FISE_CALCUL_DOSAR_8 FOREIGN KEY "
              "(ID_DOSAR_SUPLIMENT_SE) REFERENCES SUPLIMENTPRESCOLAR_MARTOR (ID_DOSAR) ON DELETE CASCADE");
        c.Sql(TriggerDecizieInAsteptare("ID_DISPOZITIE", true));
        c.Sql("ALTER TABLE HASH ADD PREZENTE_GRADINITA BIGINT DEFAULT 0 NOT NULL;");
        QStringList cols = {"ID_PREZENTE_GRADINITA  INTEGER NOT NULL", "ID_COPIL  INTEGER NOT NULL",
                            "LUNA  INTEGER NOT NULL", "AN  INTEGER NOT NULL"};
        // Adds Z1 to Z31, one column for each possible day, giving 36 columns with the five
        // others. They are mandatory and have no default, so a row for a shorter month still needs
        // a value in Z31.
        for (int z = 1; z <= 31; ++z)
            cols << QStringLiteral("Z%1  CHAR(1) NOT NULL").arg(z);
        cols << "FC_HASH  BIGINT NOT NULL";
        c.Sql("CREATE TABLE PREZENTE_GRADINITA (\n    " + cols.join(",\n    ") + "\n)");
        // Allows one attendance row per child, month and year; a second insert for the same month
        // is refused, so later changes have to update the existing row.
        c.Sql("ALTER TABLE PREZENTE_GRADINITA ADD CONSTRAINT UNQ1_PREZENTE_GRADINITA UNIQUE (ID_COPIL, LUNA, AN)");
        c.Sql("ALTER TABLE PREZENTE_GRADINITA ADD CONSTRAINT PK_PREZENTE_GRADINITA PRIMARY KEY (ID_PREZENTE_GRADINITA)");
        // Attendance rows disappear together with the child they belong to.
        c.Sql("ALTER TABLE PREZENTE_GRADINITA ADD CONSTRAINT FK_PREZENTE_GRADINITA_1 FOREIGN KEY (ID_COPIL) "
              "REFERENCES COPIII_SOLICITANTULUI (ID_COPIL) ON DELETE CASCADE");
        c.Sql("CREATE GENERATOR G_ID_PREZENTE_GRADINITA;");
        c.Sql("SET GENERATOR G_ID_PREZENTE_GRADINITA TO 0;");
        CreeazaTriggerii(c, "PREZENTE_GRADINITA", Creare::Create, 89);
    });

    r.Pas(90, Grupare::PasIntreg, [](ContextPas &c) {
        // Builds the trigger with the same helper as step 89, this time passing G_ID_DISPOZITIE,
        // the generator created in step 87.
        c.Sql(TriggerDecizieInAsteptare("G_ID_DISPOZITIE", true));
    });
}

} // namespace schema::p050_095
