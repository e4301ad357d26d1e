/*
 * Registers schema steps 121 to 138, which send their SQL through the step context one statement
 * at a time. Several steps form a chain: 123 ties monthly situations to seven per-benefit
 * case-file tables, 124 brings in the single DOSARE table, 127 moves the decisions over and drops
 * the old columns, and 128 adds foreign keys that rely on the moved data. Order inside a step
 * matters, because Firebird refuses to drop what a trigger, procedure or constraint still uses, or
 * to reference what does not exist yet. The helpers at the top only build SQL text.
 */
#include "DecizieInAsteptare.h"
#include "Pasi.h"

#include "schema/UnealtaSchema.h"
#include "schema/audit/TriggereAudit.h"
#include "schema/migrations/Migrari.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p096 {

using urmarire::Creare;
using UE = urmarire::Eveniment;

namespace {

// Gives the three tables of step 122 one shape; they differ only in table name, key column and
// date column. The single arg call fills %1 to %3 together, so an argument is never rescanned for
// placeholders. The text declares no primary or foreign key, so the caller must add both. FC_HASH
// is NOT NULL without a default, so a row needs a value for it from the insert or from a trigger.
QString tabelaCopiiPersoana(const QString &tabela, const QString &cheie, const QString &data)
{
    return QStringLiteral("CREATE TABLE %1 (\n"
                          "    %2 INTEGER NOT NULL,\n"
                          "    ID_PERSOANA INTEGER NOT NULL,\n"
                          "    ID_COMPONENTA_PERSOANE INTEGER NOT NULL,\n"
                          "    %3 DATE NOT NULL,\n"
                          "    FC_HASH BIGINT NOT NULL\n)").arg(tabela, cheie, data);
}

// The constraint name comes from table and number, so a number can be used once per table at a
// time. The referenced column belongs inside referinta, in brackets. For example fk("ANGAJARI", 2,
// "ID_PERSOANA", "PERSOANE (ID_PERSOANA)") gives ALTER TABLE ANGAJARI ADD CONSTRAINT FK_ANGAJARI_2
// FOREIGN KEY (ID_PERSOANA) REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE. A caller that
// leaves out the rule therefore makes child rows vanish with their parent.
QString fk(const QString &tabela, int nr, const QString &coloana, const QString &referinta, const QString &regula = QStringLiteral("CASCADE"))
{
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT FK_%1_%2 FOREIGN KEY (%3) REFERENCES %4 ON DELETE %5")
        .arg(tabela).arg(nr).arg(coloana, referinta, regula);
}

// Fills in a trigger definition and lets audit::TextTrigger turn it into SQL; step 127 runs the
// result right after the tracking triggers of the same table. In both definitions of this file
// Operatiune goes with the event, 2 for Update and 3 for Delete, so change the two together.
QString textCfgDocumenteBu100()
{
    audit::DefinitieTrigger t;
    t.Nume = QStringLiteral("CFG_DOCUMENTE_INCHIDERE_BU100");
    t.Tabela = QStringLiteral("CFG_DOCUMENTE_INCHIDERE");
    t.Ev = audit::Eveniment::Update;
    t.Operatiune = 2;
    t.CreateOrAlter = true;
    t.Teste = {{QString(), audit::Lit(QStringLiteral("setul de documente emise in mod automat la inchiderea de luna")), 500}};
    return audit::TextTrigger(t);
}

} // namespace

// The delete-audit trigger of PERSOANE from step 137 on: the identity comes from TMP_FOR_DELETE.
QString TextPersoaneBd100(bool stergeTmp)
{
    // A delete trigger has only the old row to read, and that row cannot tell who is deleting it,
    // which is why the identity is looked up in a table. The audit text is put together from the
    // same old row: with A in nume and B in prenume it names the holder as (A B).
    audit::DefinitieTrigger t;
    t.Nume = QStringLiteral("PERSOANE_BD100");
    t.Tabela = QStringLiteral("PERSOANE");
    t.Ev = audit::Eveniment::Delete;
    t.Operatiune = 3;
    t.Id = audit::Identitate::TmpForDelete;
    t.StergeTmpForDelete = stergeTmp;
    t.CreateOrAlter = true;
    t.Teste = {{QString(), audit::Concat({audit::Lit("titularul de dosar ("), audit::Val("old.nume"), audit::Lit(" "),
                                          audit::Val("old.prenume"), audit::Lit(")")}), 2}};
    return audit::TextTrigger(t);
}

// The lambdas capture nothing and work only with the context handed to them, so a step can rely on
// nothing but the database state left by the steps before it.
void AdaugaPasii_121_138(RegistruPasi &r)
{
    r.Pas(121, Grupare::PasIntreg, [](ContextPas &c) {
        // Firebird gives existing rows the default of a column added as NOT NULL, so users already
        // stored get 0 and the constraint holds at once.
        c.Sql("ALTER TABLE UTILIZATORI ADD FC_HASH BIGINT DEFAULT 0 NOT NULL");
        for (const char *col : {"PRENUME", "FUNCTIE", "LEGITIMATIE"})
            SeteazaNotNull(c, QStringLiteral("UTILIZATORI"), QString::fromLatin1(col));
        urmarire::CreeazaTriggerii(c, QStringLiteral("UTILIZATORI"), Creare::Create, 121);
        c.Sql("ALTER TABLE SECTIUNI_ACCESE ADD FC_HASH BIGINT DEFAULT 0 NOT NULL");
        // The triggers of this table are made in two calls because the modes differ: plain CREATE
        // fails if the trigger name is already taken, while CREATE OR ALTER replaces a trigger
        // that is there.
        urmarire::CreeazaTriggerii(c, QStringLiteral("SECTIUNI_ACCESE"), Creare::Create, 121, {UE::InsertUpdate});
        urmarire::CreeazaTriggerii(c, QStringLiteral("SECTIUNI_ACCESE"), Creare::CreateOrAlter, 121, {UE::Delete});
        // The rename frees the name UTILIZATOR. Step 139 adds an audit column of that name to this
        // very table, and the ALTER would fail on a duplicate column if the old one still had it.
        c.Sql("ALTER TABLE UTILIZATORI ALTER UTILIZATOR TO NUME_UTILIZATOR");
    });

    // Rows of these three tables hang on both a person and a component row, and deleting either
    // parent removes them. In all three, constraint 1 is the component and constraint 2 the
    // person.
    r.Pas(122, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(tabelaCopiiPersoana("REFUZ_LOC_DE_MUNCA", "ID_REFUZ_LOC_DE_MUNCA", "DATA"));
        c.Sql(tabelaCopiiPersoana("ANGAJARI", "ID_ANGAJARE", "LA_DATA"));
        c.Sql(tabelaCopiiPersoana("REFUZ_CURS", "ID_REFUZ_CURS", "LA_DATA"));
        c.Sql("ALTER TABLE REFUZ_LOC_DE_MUNCA ADD CONSTRAINT PK_REFUZ_LOC_DE_MUNCA PRIMARY KEY (ID_REFUZ_LOC_DE_MUNCA)");
        c.Sql(fk("REFUZ_LOC_DE_MUNCA", 2, "ID_PERSOANA", "PERSOANE (ID_PERSOANA)"));
        c.Sql("ALTER TABLE ANGAJARI ADD CONSTRAINT PK_ANGAJARI PRIMARY KEY (ID_ANGAJARE)");
        c.Sql(fk("ANGAJARI", 2, "ID_PERSOANA", "PERSOANE (ID_PERSOANA)"));
        c.Sql("ALTER TABLE REFUZ_CURS ADD CONSTRAINT PK_REFUZ_CURS PRIMARY KEY (ID_REFUZ_CURS)");
        c.Sql(fk("REFUZ_LOC_DE_MUNCA", 1, "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE)"));
        c.Sql(fk("ANGAJARI", 1, "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE)"));
        c.Sql(fk("REFUZ_CURS", 1, "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE)"));
        c.Sql(fk("REFUZ_CURS", 2, "ID_PERSOANA", "PERSOANE (ID_PERSOANA)"));
        c.Sql("CREATE GENERATOR G_ID_REFUZ_LOC_DE_MUNCA");
        c.Sql("CREATE GENERATOR G_ID_ANGAJARE");
        c.Sql("CREATE GENERATOR G_ID_REFUZ_CURS");
        // The HASH column named after a table is added before the tracking triggers of that table,
        // here and for the other tables this file creates and tracks. Keep that order: a trigger
        // body that names a column cannot be compiled before the column exists.
        c.Sql("ALTER TABLE HASH ADD REFUZ_LOC_DE_MUNCA BIGINT DEFAULT 0 NOT NULL, ADD ANGAJARI BIGINT DEFAULT 0 NOT NULL, "
              "ADD REFUZ_CURS BIGINT DEFAULT 0 NOT NULL");
        // The outer loop runs over events, so the insert and update triggers of all three tables
        // come first and the three delete triggers follow, six calls in total.
        for (UE ev : {UE::InsertUpdate, UE::Delete})
            for (const char *t : {"REFUZ_LOC_DE_MUNCA", "ANGAJARI", "REFUZ_CURS"})
                urmarire::CreeazaTriggerii(c, QString::fromLatin1(t), Creare::CreateOrAlter, 122, {ev});
    });

    // A monthly situation has one mandatory decision and seven optional case-file columns, one per
    // benefit. They are nullable since a row need not have a case file in each table, and the
    // table itself does not check how many are filled.
    r.Pas(123, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("CREATE GENERATOR G_ID_SITUATIE_LUNARA");
        c.Sql(R"sql(CREATE TABLE SITUATIE_LUNARA (
    ID_SITUATIE_LUNARA               INTEGER NOT NULL,
    AN                               INTEGER NOT NULL,
    LUNA                             INTEGER NOT NULL,
    ID_DISPOZITIE                    INTEGER NOT NULL,
    ID_DOSAR_VMG                     INTEGER,
    ID_DOSAR_INCALZIRE               INTEGER,
    ID_DOSAR_ALOCATIE_COMPLEMENTARA  INTEGER,
    ID_DOSAR_ALOCATIE_MONOPARENTALA  INTEGER,
    ID_DOSAR_AJ_INMORMANTARE         INTEGER,
    ID_DOSAR_AJUTOR_URGENTA          INTEGER,
    ID_DOSAR_SUPLIMENTEDUCATIONAL    INTEGER,
    CUANTUM_AJUTOR                   NUMERIC(15,2) NOT NULL,
    STARE                            VARCHAR(10) NOT NULL,
    FC_HASH                          BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE SITUATIE_LUNARA ADD CONSTRAINT PK_SITUATIE_LUNARA PRIMARY KEY (ID_SITUATIE_LUNARA)");
        c.Sql(fk("SITUATIE_LUNARA", 1, "ID_DISPOZITIE", "DISPOZITIA_PRIMARULUI (ID_DISPOZITIE)"));
        const char *const perBeneficiu[][2] = {
            {"ID_DOSAR_VMG", "L416_VMG_MARTOR"}, {"ID_DOSAR_INCALZIRE", "AJUTOR_INCALZIRE_MARTOR"},
            {"ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ALOCATIE_COMPL_MARTOR"},
            {"ID_DOSAR_ALOCATIE_MONOPARENTALA", "ALOCATIE_MONOPARENT_MARTOR"},
            {"ID_DOSAR_AJ_INMORMANTARE", "L416_AJ_INMORMANTARE_MARTOR"},
            {"ID_DOSAR_AJUTOR_URGENTA", "L416_AJUTOR_URGENTA_MARTOR"},
            {"ID_DOSAR_SUPLIMENTEDUCATIONAL", "SUPLIMENTPRESCOLAR_MARTOR"},
        };
        // Number 1 is taken by the decision, so the benefit keys run from 2 to 8: i = 0 gives
        // FK_SITUATIE_LUNARA_2 on ID_DOSAR_VMG, i = 6 gives FK_SITUATIE_LUNARA_8 on
        // ID_DOSAR_SUPLIMENTEDUCATIONAL. The bound 7 is written by hand and must follow the number
        // of rows in perBeneficiu.
        for (int i = 0; i < 7; ++i)
            c.Sql(fk("SITUATIE_LUNARA", i + 2, QString::fromLatin1(perBeneficiu[i][0]),
                     QString::fromLatin1(perBeneficiu[i][1]) + QStringLiteral(" (ID_DOSAR)")));
        c.Sql("ALTER TABLE HASH ADD SITUATIE_LUNARA BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("SITUATIE_LUNARA"), Creare::Create, 123);
    });

    // Replaces the per-benefit case-file references with one ID_DOSAR that points to DOSARE, where
    // TIP_DOSAR tells the kinds apart. Decisions keep their old columns until step 127, which
    // still has data to move.
    r.Pas(124, Grupare::PasIntreg, [](ContextPas &c) {
        // The foreign keys that step 123 put on these columns go with them, since Firebird removes
        // a single-column foreign key together with its column.
        for (const char *col : {"ID_DOSAR_VMG", "ID_DOSAR_INCALZIRE", "ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ID_DOSAR_ALOCATIE_MONOPARENTALA",
                                "ID_DOSAR_AJ_INMORMANTARE", "ID_DOSAR_AJUTOR_URGENTA", "ID_DOSAR_SUPLIMENTEDUCATIONAL"})
            c.Sql(QStringLiteral("ALTER TABLE SITUATIE_LUNARA DROP %1").arg(QLatin1String(col)));
        c.Sql("ALTER TABLE SITUATIE_LUNARA ADD ID_DOSAR INTEGER NOT NULL");
        c.Sql(R"sql(CREATE TABLE DOSARE (
    ID_DOSAR     INTEGER NOT NULL,
    ID_PERSOANA  INTEGER NOT NULL,
    NR_DOSAR     INTEGER NOT NULL,
    DATA_DOSAR   DATE NOT NULL,
    TIP_DOSAR    INTEGER NOT NULL,
    STADIU       CHAR(1) NOT NULL,
    FC_HASH      BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE DOSARE ADD CONSTRAINT PK_DOSARE PRIMARY KEY (ID_DOSAR)");
        c.Sql(fk("DOSARE", 1, "ID_PERSOANA", "PERSOANE (ID_PERSOANA)"));
        c.Sql("ALTER TABLE HASH ADD DOSARE BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("DOSARE"), Creare::Create, 124);
        StergeNotNull(c, QStringLiteral("CERERI_DOSAR"), QStringLiteral("ID_FISA"));
        StergeNotNull(c, QStringLiteral("CERERI_DOSAR"), QStringLiteral("TIP_DOSAR"));
        for (const char *col : {"TIP_DOSAR", "ID_FISA", "ID_PERSOANA", "ID_FISA_L416_VMG", "ID_FISA_L416_AJUTOR_URGENTA",
                                "ID_FISA_L416_AJ_INMORMANTARE", "ID_FISA_ALOCATIE_COMPL", "ALOCATIE_MONOPARENT_FISE",
                                "AJUTOR_INCALZIRE_FISE", "ID_SUPLIMENTPRESCOLAR_FISE"})
            c.Sql(QStringLiteral("ALTER TABLE CERERI_DOSAR DROP %1").arg(QLatin1String(col)));
        c.Sql("ALTER TABLE ANCHETE_SOCIALE_DOSAR DROP ID_FISA");
        c.Sql("ALTER TABLE ANCHETE_SOCIALE_DOSAR DROP TIP_DOSAR");
        // Procedures go before the columns of LISTA_FISE_CALCUL_DOSAR below, because a procedure
        // that still reads a column would block its removal.
        for (const char *p : {"GESTIONEAZA_DEBITAREA_ALL", "GESTIONEAZA_DEBITAREA_PERSOANA", "RAP_BORDEROUL_LUNAR_AJ_INC",
                              "RAP_BORDEROUL_LUNAR_AJ_INM", "RAP_BORDEROUL_LUNAR_AJ_URG", "RAP_BORDEROUL_LUNAR_ASF",
                              "RAP_BORDEROUL_LUNAR_VMG", "RAP_EXP_VMG"})
            c.Sql(QStringLiteral("DROP PROCEDURE %1").arg(QLatin1String(p)));
        // The fragment starts without ADD because both callers put it in front; the later columns
        // carry their own. The decisions and their history get the same nine columns, so extend
        // both through this text. ID_DOSAR and TIP_DOSAR start as 1 on existing rows only to
        // satisfy NOT NULL; step 127 writes the real values on decisions whose sheet has a case
        // file.
        const QString noi = QStringLiteral(
            "TIP_DOSAR INTEGER DEFAULT 1 NOT NULL, ADD ID_DOSAR INTEGER DEFAULT 1 NOT NULL, "
            "ADD NUME_PRIMAR VARCHAR(128) DEFAULT '' NOT NULL, ADD NR_CERERE VARCHAR(24) DEFAULT '' NOT NULL, "
            "ADD DATA_CERERE DATE DEFAULT '30.12.1899' NOT NULL, ADD DATA_START_ACORDARE DATE DEFAULT '30.12.1899' NOT NULL, "
            "ADD CUANTUM_AJUTOR NUMERIC(15,2) DEFAULT 0 NOT NULL, ADD SEMNATURA2_NUME VARCHAR(128) DEFAULT '' NOT NULL, "
            "ADD SEMNATURA2_FUNCTIE VARCHAR(128) DEFAULT '' NOT NULL");
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD ") + noi);
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD ") + noi);
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD NR_INREGISTRARE_INT INTEGER DEFAULT 1 NOT NULL");
        // The trigger text is chosen by step number and is put in place before the columns are
        // dropped, since a trigger body that still used one of them would block the drop.
        c.Sql(TextListaFiseAi0(124));
        c.Sql("ALTER TABLE LISTA_FISE_CALCUL_DOSAR DROP ID_PERSOANA");
        c.Sql("ALTER TABLE LISTA_FISE_CALCUL_DOSAR DROP ID_FISA");
        // Commits what has been done so far and goes on in the same transaction context. From here
        // on the step can no longer be undone as a whole: if a later statement fails, the changes
        // above stay in the database.
        c.CommitRetaining();
        c.Sql("ALTER TABLE LISTA_FISE_CALCUL_DOSAR DROP ID_DOSAR_VMG");
        c.CommitRetaining();
        for (const char *col : {"ID_DOSAR_AJUTOR_URGENTA", "ID_DOSAR_AJUTOR_INMORMANTARE", "ID_DOSAR_ASF",
                                "ID_DOSAR_AJUTOR_INCALZIRE", "ID_DOSAR_SUPLIMENT_SE"})
            c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR DROP %1").arg(QLatin1String(col)));
        c.Sql(TextDispozitiaAi0());
        // the hours computed on a sheet keep four decimals; Firebird widens the precision with the scale
        SchimbaTip(c, QStringLiteral("LISTA_FISE_CALCUL_DOSAR"), QStringLiteral("NR_ORE_MUNCA_CALCULAT"), QStringLiteral("NUMERIC(18,4)"));
        // the history table may never have had this column: then there is nothing to relax
        if (unealta::ExistaColoana(c.Q, QStringLiteral("DISPOZITIA_PRIMARULUI_ISTORIC"), QStringLiteral("ID_DOSAR_SUPLIMENTEDUCATIONAL")))
            StergeNotNull(c, QStringLiteral("DISPOZITIA_PRIMARULUI_ISTORIC"), QStringLiteral("ID_DOSAR_SUPLIMENTEDUCATIONAL"));
        // Number 2 is free again because ID_DOSAR_VMG took its constraint with it above. The key
        // has to come after the primary key of DOSARE, which it refers to.
        c.Sql(fk("SITUATIE_LUNARA", 2, "ID_DOSAR", "DOSARE (ID_DOSAR)"));
    });

    r.Pas(125, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD ACTUALIZARE_IN_CURS VARCHAR(128)");
    });

    r.Pas(126, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE IST_RAP_ANEXA_7 (
    COD_LUNA  INTEGER NOT NULL,
    NR_CRT    INTEGER NOT NULL,
    NUME      VARCHAR(128) NOT NULL,
    PRENUME   VARCHAR(128) NOT NULL,
    CNP       VARCHAR(13) NOT NULL,
    ADRESA    VARCHAR(128) NOT NULL
))sql");
    });

    // Moves data first and changes structure afterwards, as the old columns are still needed at
    // the start. In the update below, the exists condition leaves out decisions without a sheet
    // and case file; without it the subselects would give null for two NOT NULL columns. The
    // subselects also need id_fisa_calcul to be unique among the sheets, because Firebird raises
    // an error when such a subselect finds two rows.
    r.Pas(127, Grupare::PasIntreg, [](ContextPas &c) {
        // These four calls work directly on the transaction and query of the context. They have to
        // be done before step 128, whose foreign keys to DOSARE and PERSOANE cannot be created
        // while a child row has no parent.
        ConsolideazaDosarele(c.Tr, c.Q);
        StergeAncheteFaraPersoana(c.Tr, c.Q);
        StergeAncheteFaraDosar(c.Tr, c.Q);
        StergeCereriFaraDosar(c.Tr, c.Q);
        // Decisions made before the one case-file table name their case file only in
        // the per-benefit columns dropped below: they take it, and its type, from their sheet.
        c.Sql(R"sql(update dispozitia_primarului d
  set d.id_dosar = (select f.id_dosar from lista_fise_calcul_dosar f where f.id_fisa_calcul = d.id_fisa_calcul),
      d.tip_dosar = (select x.tip_dosar from lista_fise_calcul_dosar f join dosare x on x.id_dosar = f.id_dosar
                     where f.id_fisa_calcul = d.id_fisa_calcul)
  where exists (select 1 from lista_fise_calcul_dosar f join dosare x on x.id_dosar = f.id_dosar
                where f.id_fisa_calcul = d.id_fisa_calcul))sql");
        c.Sql("ALTER TABLE HASH ADD CFG_DOCUMENTE_INCHIDERE BIGINT DEFAULT 0 NOT NULL");
        // This table and POZE_HEADER are created with UTILIZATOR and CALCULATOR already in place,
        // so they must stay out of the list of step 139 that adds these two columns.
        c.Sql(R"sql(CREATE TABLE CFG_DOCUMENTE_INCHIDERE (
    VMG_DREPTURI_NOI         CHAR(1) NOT NULL,
    VMG_PERSOANE_APTE        CHAR(1) NOT NULL,
    VMG_BORDEROU_DISPOZITII  CHAR(1) NOT NULL,
    ASF_DREPTURI_NOI         VARCHAR(1) NOT NULL,
    ASF_BORDEROU_DISPOZITII  CHAR(1) NOT NULL,
    FC_HASH                  BIGINT NOT NULL,
    UTILIZATOR               VARCHAR(64),
    CALCULATOR               VARCHAR(64)
))sql");
        urmarire::CreeazaTriggerii(c, QStringLiteral("CFG_DOCUMENTE_INCHIDERE"), Creare::Create, 127);
        c.Sql(textCfgDocumenteBu100());
        // ANCHETE_SOCIALE is taken apart from the outside in: its triggers, then its HASH column,
        // then the foreign key of the scanned documents, which is made anew on
        // ANCHETE_SOCIALE_DOSAR, and only then the table. The new key needs each non-null
        // ID_ANCHETA to exist in ANCHETE_SOCIALE_DOSAR.
        c.Sql("DROP TRIGGER ANCHETE_SOCIALE_BI0");
        c.Sql("DROP TRIGGER ANCHETE_SOCIALE_BU0");
        c.Sql("DROP TRIGGER ANCHETE_SOCIALE_BD0");
        c.Sql("ALTER TABLE HASH DROP ANCHETE_SOCIALE");
        c.Sql("ALTER TABLE DOCUMENTE_SCANATE DROP CONSTRAINT FK_DOCUMENTE_SCANATE_3");
        c.Sql("ALTER TABLE DOCUMENTE_SCANATE ADD CONSTRAINT FK_DOCUMENTE_SCANATE_3 FOREIGN KEY (ID_ANCHETA) "
              "REFERENCES ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA) ON DELETE CASCADE");
        c.Sql("DROP TABLE ANCHETE_SOCIALE");
        c.Sql("ALTER TABLE DOSARE ADD SUMA_IN_PLATA NUMERIC(15,2) DEFAULT 0 NOT NULL, ADD ORE_MUNCITE NUMERIC(15,2) DEFAULT 0 NOT NULL");
        c.Sql("ALTER TABLE SITUATIE_LUNARA ADD NR_ORE NUMERIC(15,2) DEFAULT 0 NOT NULL");
        c.Sql("ALTER TABLE CONFIGURARE ADD RANG INTEGER DEFAULT 4");
        c.Sql(R"sql(CREATE TABLE POZE_HEADER (
    ID_POZA_HEADER     INTEGER NOT NULL,
    DENUMIRE           VARCHAR(128) NOT NULL,
    STEMA_ROMANIEI     CHAR(1) NOT NULL,
    STEMA_PRIMARIEI    CHAR(1) NOT NULL,
    FORMAT_DISPOZITIE  CHAR(1) NOT NULL,
    FC_HASH            BIGINT NOT NULL,
    UTILIZATOR         VARCHAR(64),
    CALCULATOR         VARCHAR(64)
))sql");
        c.Sql("ALTER TABLE HASH ADD POZE_HEADER BIGINT DEFAULT 0 NOT NULL");
        c.Sql("ALTER TABLE POZE_HEADER ADD CONSTRAINT PK_POZE_HEADER PRIMARY KEY (ID_POZA_HEADER)");
        urmarire::CreeazaTriggerii(c, QStringLiteral("POZE_HEADER"), Creare::Create, 127);
        c.Sql("CREATE GENERATOR G_ID_POZA_HEADER");
        // One header can own several detail rows, each with at most 3200 characters of DATE_POZA,
        // and they are deleted with the header. Unlike the header, this table gets no HASH column
        // and no tracking triggers in this step.
        c.Sql(R"sql(CREATE TABLE POZE_DETALII (
    ID_POZE_DETALII  INTEGER NOT NULL,
    ID_POZA_HEADER   INTEGER NOT NULL,
    DATE_POZA        VARCHAR(3200) NOT NULL
))sql");
        c.Sql("ALTER TABLE POZE_DETALII ADD CONSTRAINT PK_POZE_DETALII PRIMARY KEY (ID_POZE_DETALII)");
        c.Sql(fk("POZE_DETALII", 1, "ID_POZA_HEADER", "POZE_HEADER (ID_POZA_HEADER)"));
        c.Sql("CREATE GENERATOR G_ID_POZE_DETALII");
        // Constraint 2 is left in place. Number 1 is used again in step 128 for the key on
        // ID_DOSAR, so it has to go here.
        for (int i : {1, 3, 4, 5, 6, 7, 8})
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI DROP CONSTRAINT FK_DISPOZITIA_PRIMARULUI_%1").arg(i));
        // The history constraints have no underscore before the number, running from
        // FK_DISPOZITIA_PRIMARULUI_IST3 to FK_DISPOZITIA_PRIMARULUI_IST8, so their names do not
        // follow the pattern of fk.
        for (int i = 3; i <= 8; ++i)
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC DROP CONSTRAINT FK_DISPOZITIA_PRIMARULUI_IST%1").arg(i));
        // The insert and update triggers get their new text and the delete trigger goes before the
        // commit, so that the column drops that follow meet no trigger still depending on them.
        c.Sql(TextDispozitiaAi0());
        c.Sql(TextDispozitiaAu0());
        c.Sql("DROP TRIGGER DISPOZITIA_PRIMARULUI_AD0");
        c.CommitRetaining();
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC DROP ID_DOSAR_VMG");
        c.CommitRetaining();
        // ID_DOSAR_SUPLIMENTEDUCATIONAL is not in this list, although it is in the one for
        // DISPOZITIA_PRIMARULUI below. Some databases lack it in the history table, where dropping
        // it would fail; where it exists, step 124 has made it nullable, so history rows can be
        // written without it.
        for (const char *col : {"ID_DOSAR_INCALZIRE", "ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ID_DOSAR_ALOCATIE_MONOPARENTALA",
                                "ID_DOSAR_AJ_INMORMANTARE", "ID_DOSAR_AJUTOR_URGENTA"})
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC DROP %1").arg(QLatin1String(col)));
        c.CommitRetaining();
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI DROP ID_DOSAR_VMG");
        c.CommitRetaining();
        for (const char *col : {"ID_DOSAR_INCALZIRE", "ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ID_DOSAR_ALOCATIE_MONOPARENTALA",
                                "ID_DOSAR_AJ_INMORMANTARE", "ID_DOSAR_AJUTOR_URGENTA", "ID_DOSAR_SUPLIMENTEDUCATIONAL"})
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI DROP %1").arg(QLatin1String(col)));
        c.Sql(TextListaFiseAi0(127));
    });

    // From here on DOSARE is the root of the case data: deleting a case file also deletes its
    // requests, inquiries and calculation sheets. As DOSARE itself cascades from PERSOANE,
    // deleting a person sets off the whole chain.
    r.Pas(128, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(fk("CERERI_DOSAR", 1, "ID_DOSAR", "DOSARE (ID_DOSAR)"));
        c.Sql(fk("ANCHETE_SOCIALE_DOSAR", 2, "ID_DOSAR", "DOSARE (ID_DOSAR)"));
        c.Sql(fk("ANCHETE_SOCIALE_DOSAR", 1, "ID_PERSOANA", "PERSOANE (ID_PERSOANA)"));
        c.Sql(fk("LISTA_FISE_CALCUL_DOSAR", 2, "ID_DOSAR", "DOSARE (ID_DOSAR)"));
        // A sheet can go by two routes, with its case file or with the request it was made for.
        c.Sql(fk("LISTA_FISE_CALCUL_DOSAR", 3, "ID_CERERE", "CERERI_DOSAR (ID_CERERE)"));
        c.Sql(fk("DISPOZITIA_PRIMARULUI", 1, "ID_DOSAR", "DOSARE (ID_DOSAR)", QStringLiteral("SET NULL")));
    });

    r.Pas(129, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD HCL_URGENTA_NR INTEGER, ADD HCL_URGENTA_DATA DATE");
    });

    r.Pas(130, Grupare::PasIntreg, [](ContextPas &c) {
        // Because of the default, configuration rows that already exist start with 'D' in the new
        // flags; steps 131, 132 and 136 add theirs in the same way.
        c.Sql("ALTER TABLE CFG_DOCUMENTE_INCHIDERE ADD ANEXA_3 CHAR(1) DEFAULT 'D' NOT NULL, ADD ANEXA_4 CHAR(1) DEFAULT 'D' NOT NULL");
        SchimbaTip(c, QStringLiteral("DISPOZITIA_PRIMARULUI"), QStringLiteral("STARE"), QStringLiteral("VARCHAR(32)"));
        // the history and the monthly situations copy the state: the longest decision text must fit there too
        SchimbaTip(c, QStringLiteral("DISPOZITIA_PRIMARULUI_ISTORIC"), QStringLiteral("STARE"), QStringLiteral("VARCHAR(32)"));
        // Step 123 created this column as VARCHAR(10), so a longer state could not be stored here
        // before.
        SchimbaTip(c, QStringLiteral("SITUATIE_LUNARA"), QStringLiteral("STARE"), QStringLiteral("VARCHAR(32)"));
        c.Sql("ALTER TABLE CONFIGURARE ADD AM_CONFIGURARI_WEB CHAR(1), ADD FTP_LOCATIE VARCHAR(256), ADD FTP_USER VARCHAR(64), "
              "ADD FTP_PAROLA VARCHAR(64), ADD WEB_FORMAT CHAR(1), ADD WEB_LINK1_1 VARCHAR(64), ADD WEB_LINK1_2 VARCHAR(64), "
              "ADD WEB_LINK1_3 VARCHAR(64), ADD WEB_LINK1_4 VARCHAR(64), ADD WEB_LINK2 VARCHAR(64), ADD WEB_LINK3 VARCHAR(64)");
        c.Sql(R"sql(CREATE TABLE LUNI_INCHISE (
    ID_LUNA_INCHISA  INTEGER NOT NULL,
    LUNA             INTEGER NOT NULL,
    FC_HASH          BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE LUNI_INCHISE ADD CONSTRAINT PK_LUNI_INCHISE PRIMARY KEY (ID_LUNA_INCHISA)");
        c.Sql("CREATE GENERATOR G_ID_LUNA_INCHISA");
        c.Sql("ALTER TABLE HASH ADD LUNI_INCHISE BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("LUNI_INCHISE"), Creare::Create, 130);
    });

    // "RDB$4886" is tied to no column this schema can name; only the flags are added.
    r.Pas(131, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CFG_DOCUMENTE_INCHIDERE ADD ANEXA_5 CHAR(1) DEFAULT 'D' NOT NULL, "
              "ADD ANEXA_6 CHAR(1) DEFAULT 'D' NOT NULL, ADD ANEXA_7 CHAR(1) DEFAULT 'D' NOT NULL");
    });

    r.Pas(132, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CFG_DOCUMENTE_INCHIDERE ADD ANEXA_14 CHAR(1) DEFAULT 'D' NOT NULL");
    });

    r.Pas(133, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE SUGESTIE (
    ID_SUGESTIE  INTEGER NOT NULL,
    LOCATIE      VARCHAR(32) NOT NULL,
    TEXT         VARCHAR(5000) NOT NULL,
    CLASIFICARE  INTEGER NOT NULL,
    FC_HASH      BIGINT NOT NULL
))sql");
        c.Sql("ALTER TABLE SUGESTIE ADD CONSTRAINT PK_SUGESTIE PRIMARY KEY (ID_SUGESTIE)");
        c.Sql("CREATE GENERATOR G_ID_SUGESTIE");
        // Firebird starts a new generator at 0 anyway; the statement makes the start explicit, so
        // the first value drawn with an increment of 1 is 1.
        c.Sql("SET GENERATOR G_ID_SUGESTIE TO 0");
        c.Sql("ALTER TABLE HASH ADD SUGESTIE BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("SUGESTIE"), Creare::Create, 133);
    });

    r.Pas(134, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD INTEGRATCUREGISTRATURA CHAR(1), ADD REGISTRATURA_LOCATIE_DB VARCHAR(512)");
    });

    // Changes no table, only the trigger text on the calculation sheets, which replaces the one
    // set in step 127.
    r.Pas(135, Grupare::PasIntreg, [](ContextPas &c) { c.Sql(TextListaFiseAi0(135)); });

    r.Pas(136, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CFG_DOCUMENTE_INCHIDERE ADD ANEXA_1A CHAR(1) DEFAULT 'D' NOT NULL, ADD ANEXA_1B CHAR(1) DEFAULT 'D' NOT NULL, "
              "ADD ANEXA_1C CHAR(1) DEFAULT 'D' NOT NULL, ADD ANEXA_1D CHAR(1) DEFAULT 'D' NOT NULL");
    });

    // The table has to exist before the trigger is created, because Firebird compiles the trigger
    // body at that moment and rejects a table it does not know. The three columns say who is
    // deleting, from which computer, and for which table the row is meant.
    r.Pas(137, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE TMP_FOR_DELETE (
    UTILIZATOR     VARCHAR(64) NOT NULL,
    CALCULATOR     VARCHAR(64) NOT NULL,
    PENTRU_TABELA  VARCHAR(32) NOT NULL
))sql");
        c.Sql(TextPersoaneBd100(true));
    });

    r.Pas(138, Grupare::PasIntreg, [](ContextPas &c) {
        // The default text also lands in the configuration rows already stored, so they name a law
        // without a separate update.
        c.Sql("ALTER TABLE CFG_AJUTOR_INCALZIRE ADD LEGEA VARCHAR(512) DEFAULT 'Oug 70 din 31.08.2011 actualizata' NOT NULL");
        c.Sql("ALTER TABLE CFG_AJUTOR_INCALZIRE_LINII ADD AJUTOR_GAZE NUMERIC(15,2) DEFAULT 0 NOT NULL");
    });
}

} // namespace schema::p096
