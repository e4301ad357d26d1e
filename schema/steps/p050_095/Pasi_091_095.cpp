/*
 * Registers schema steps 91 to 95, each a lambda that sends DDL through the context it is handed.
 * Steps 91 to 93 add columns, step 94 drops a list of stored procedures, and step 95 creates the
 * timetable macro tables and the worked hours table and reshapes ORAR_ZILNIC_POZITII. The lambdas
 * capture nothing, so what one step leaves for the next lives in the database alone. Inside a step
 * the order counts: a table comes before its keys, and HASH columns and generators come before the
 * triggers of the table they serve.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p050_095 {

namespace {

using namespace schema::urmarire;

// Step 94 walks this list from top to bottom, so the order here is also the order of the drops.
const char *const kProceduri[] = {
    "LISTA_DOSARE_PT_MODIFICARE", "LISTA_DOSARE_PT_SUSPENDARE", "RAM_SIT_CENTRALIZ_ANEXA8", "EXPORT_CNT_TOTAL",
    "EXPORT_CNT_AJINMORMANTARE", "EXPORT_CNT_AJSOC", "EXPORT_CNT_AJURGENTA", "EXPORT_CNT_AJUTORINCALZIRE",
    "EXPORT_CNT_ALOCCOMPL", "EXPORT_CNT_ALOCMONOPARENT", "EXPORT_POZ_AJINMORMANTARE", "EXPORT_POZ_AJSOC",
    "EXPORT_POZ_AJURGENTA", "EXPORT_POZ_AJUTORINCALZIRE", "EXPORT_POZ_ALOCCOMPL", "EXPORT_POZ_ALOCMONOPARENT",
    "GET_CFG_ISR", "GET_CFG_ISR_VALORI", "GET_CFG_VENIT_MINIM_PER_FAMILIE", "GOLESTE_BAZA",
    "INFO_UNITATE_COMPLET_RAPOARTE", "NR_LUNI_IN_INTERVAL", "PROCEDURA_1_DE_PROBA",
};

// A stored time of day that the old INTEGER column held in the server's TIME
// units (1/10,000 s since midnight), as the type change reads it.
const char *const kOraDinIntreg =
    "CASE WHEN $COL BETWEEN 0 AND 863999999 THEN DATEADD(MILLISECOND, $COL / 10, TIME '00:00:00') "
    "ELSE TIME '00:00:00' END";

} // namespace

// The number given to Pas is repeated in the CreeazaTriggerii calls of steps 92 and 95, so the two
// must be changed together.
void AdaugaPasii_091_095(RegistruPasi &r)
{
    r.Pas(91, Grupare::PasIntreg, [](ContextPas &c) {
        // Rows already in the table take the default, 30 December 1899, because a required column
        // cannot be left NULL. Firebird reads a date written with dots as day.month.year.
        c.Sql("ALTER TABLE PERSOANE_D ADD D1_BULETI_ELIBERAT_LA_DATA DATE DEFAULT '30.12.1899' NOT NULL");
    });

    r.Pas(92, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE SEMNATURI_PE_RAPOARTE ADD FC_HASH BIGINT DEFAULT 0 NOT NULL");
        // The column goes in first, so that trigger text naming FC_HASH has something to compile
        // against.
        CreeazaTriggerii(c, "SEMNATURI_PE_RAPOARTE", Creare::Create, 92);
    });

    r.Pas(93, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE COPIII_SOLICITANTULUI ADD BULETIN_ELIBERAT_LA_DATA DATE DEFAULT '30.12.1899' NOT NULL, "
              "ADD BULETIN_ELIBERAT_DE VARCHAR(64) DEFAULT '' NOT NULL");
        // Unlike the two columns above, these have neither a default nor NOT NULL, so existing
        // rows hold NULL and readers must expect it.
        c.Sql("ALTER TABLE CONFIGURARE ADD ULTIMA_RULARE_AUTOMATA DATE, ADD SE_RULEAZA_AUTOMAT CHAR(1)");
    });

    r.Pas(94, Grupare::PasIntreg, [](ContextPas &c) {
        for (const char *p : kProceduri) {
            // a procedure already dropped by hand does not stop the chain
            if (unealta::ExistaProcedura(c.Q, QLatin1String(p)))
                c.Sql(QStringLiteral("DROP PROCEDURE %1").arg(QLatin1String(p)));
        }
    });

    r.Pas(95, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE MACROU_ORAR (
    ID_MACROU_ORAR  INTEGER NOT NULL,
    DENUMIRE        VARCHAR(64) NOT NULL,
    FC_HASH         BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE MACROU_ORAR ADD CONSTRAINT PK_MACROU_ORAR PRIMARY KEY (ID_MACROU_ORAR)");
        c.Sql("CREATE GENERATOR G_ID_MACROU_ORAR;");
        // With the generator at 0, the first gen_id(G_ID_MACROU_ORAR, 1) returns 1.
        c.Sql("SET GENERATOR G_ID_MACROU_ORAR TO 0;");
        c.Sql("ALTER TABLE HASH ADD MACROU_ORAR BIGINT DEFAULT 0 NOT NULL");
        c.Sql("ALTER TABLE HASH ADD CERERI_DOSAR_INFO BIGINT DEFAULT 0 NOT NULL");
        CreeazaTriggerii(c, "MACROU_ORAR", Creare::CreateOrAlter, 95);

        c.Sql(R"sql(CREATE TABLE MACROU_ORAR_POZITII (
    ID_MACROU_ORAR_POZITII  INTEGER NOT NULL,
    ID_MACROU               INTEGER NOT NULL,
    ID_ACTIVITATE           INTEGER NOT NULL,
    ID_COMPONENTA_PERSOANE  INTEGER NOT NULL,
    ORA_START               TIME NOT NULL,
    ORA_STOP                TIME NOT NULL,
    LOCATIE                 VARCHAR(1024) NOT NULL,
    FC_HASH                 BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE MACROU_ORAR_POZITII ADD CONSTRAINT PK_MACROU_ORAR_POZITII PRIMARY KEY (ID_MACROU_ORAR_POZITII)");
        // Each row holds the constraint suffix, the local column, the parent table and the parent
        // key. The first one yields FK_MACROU_ORAR_POZITII_1 FOREIGN KEY (ID_MACROU) REFERENCES
        // MACROU_ORAR (ID_MACROU_ORAR), which needs the primary key added to MACROU_ORAR above.
        const char *const fk[][4] = {
            {"1", "ID_MACROU", "MACROU_ORAR", "ID_MACROU_ORAR"},
            {"2", "ID_ACTIVITATE", "ACTIVITATI_PRESTATE", "ID_ACTIVITATE"},
            {"3", "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE", "ID_COMPONENTA_PERSOANE"},
        };
        for (const auto &k : fk)
            c.Sql(QStringLiteral("ALTER TABLE MACROU_ORAR_POZITII ADD CONSTRAINT FK_MACROU_ORAR_POZITII_%1 FOREIGN KEY (%2) "
                                 "REFERENCES %3 (%4) ON DELETE CASCADE ON UPDATE CASCADE")
                      .arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), QLatin1String(k[3])));
        c.Sql("CREATE GENERATOR G_ID_MACROU_ORAR_POZITII;");
        c.Sql("SET GENERATOR G_ID_MACROU_ORAR_POZITII TO 0;");
        c.Sql("ALTER TABLE HASH ADD MACROU_ORAR_POZITII BIGINT DEFAULT 0 NOT NULL");
        CreeazaTriggerii(c, "MACROU_ORAR_POZITII", Creare::CreateOrAlter, 95);

        c.Sql("ALTER TABLE ORAR_ZILNIC_POZITII ADD LOCATIE VARCHAR(1024) DEFAULT '' NOT NULL");
        // Positions count from 1 and are taken at this moment, with the seven columns dropped
        // further down still in the table. Running this after the drops would put FC_HASH in a
        // different place.
        c.Sql("alter table ORAR_ZILNIC_POZITII   alter FC_HASH position 13;");
        // the server will not turn INTEGER into TIME in place: the columns are rebuilt
        // by name, with commit points of their own, then required again
        for (const char *col : {"ORA_START", "ORA_STOP"}) {
            // a run cut off after this column's rebuild has left it TIME already
            if (unealta::TipulColoanei(c.Q, "ORAR_ZILNIC_POZITII", QLatin1String(col)) != 13)
                unealta::RefaColoana(c.Tr, c.Q, "ORAR_ZILNIC_POZITII", QLatin1String(col), "TIME",
                                     QLatin1String(kOraDinIntreg));
            // This runs even when the rebuild was skipped, since an interrupted run may have
            // stopped between the two. The conversion leaves no NULL behind: 306000000 becomes
            // 30600000 ms, or 08:30:00, while NULL and 864000000 both fail the BETWEEN test and
            // become midnight.
            Obligatorie(c, "ORAR_ZILNIC_POZITII", QLatin1String(col));
        }
        for (const char *col : {"ID_FISA_CALCUL_DOSAR", "ID_DISPOZITIE", "ID_DOSAR_VMG", "ID_DOSAR_AJUTOR_URGENTA",
                                "ID_DOSAR_AJUTOR_INMORMANTARE", "ID_DOSAR_ASF", "ID_DOSAR_AJUTOR_INCALZIRE"})
            c.Sql(QStringLiteral("ALTER TABLE ORAR_ZILNIC_POZITII DROP %1").arg(QLatin1String(col)));
        c.Sql("ALTER TABLE CONFIGURARE   ADD VALIDEZ_NR_DOSAR CHAR(1)");

        // ID_COMPONENTA_PERSOANE is the one nullable column. A foreign key does not check NULL, so
        // hours can be stored without a component.
        c.Sql(R"sql(CREATE TABLE ORE_MUNCITE (
    ID_ORE_MUNCITE          INTEGER NOT NULL,
    ID_PERSOANA             INTEGER NOT NULL,
    ID_COMPONENTA_PERSOANE  INTEGER,
    ID_FISA_CALCUL          INTEGER NOT NULL,
    LUNA                    INTEGER NOT NULL,
    TOTAL_ORE               INTEGER NOT NULL,
    ORE_MUNCITE             INTEGER NOT NULL,
    DATA                    DATE NOT NULL,
    FC_HASH                 BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE ORE_MUNCITE ADD CONSTRAINT PK_ORE_MUNCITE PRIMARY KEY (ID_ORE_MUNCITE)");
        // These keys cascade deletes but not updates, so changing a parent key that is still
        // referenced is refused, whereas MACROU_ORAR_POZITII would follow the change.
        const char *const fkOre[][4] = {
            {"1", "ID_PERSOANA", "PERSOANE", "ID_PERSOANA"},
            {"2", "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE", "ID_COMPONENTA_PERSOANE"},
            {"3", "ID_FISA_CALCUL", "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL"},
        };
        for (const auto &k : fkOre)
            c.Sql(QStringLiteral("ALTER TABLE ORE_MUNCITE ADD CONSTRAINT FK_ORE_MUNCITE_%1 FOREIGN KEY (%2) "
                                 "REFERENCES %3 (%4) ON DELETE CASCADE")
                      .arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), QLatin1String(k[3])));
        c.Sql("ALTER TABLE HASH ADD ORE_MUNCITE BIGINT DEFAULT 0 NOT NULL");
        c.Sql("CREATE GENERATOR G_ID_ORE_MUNCITE;");
        c.Sql("ALTER TABLE CONFIGURARE ADD ULTIMA_INITIALIZARE_ORE_MUNCA INTEGER");
        CreeazaTriggerii(c, "ORE_MUNCITE", Creare::Create, 95);
    });
}

} // namespace schema::p050_095
