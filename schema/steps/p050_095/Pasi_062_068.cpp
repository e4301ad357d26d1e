/*
 * Puts change tracking on the tables and gives the PERSOANE_ sections their own keys. Step 62 adds
 * the FC_HASH columns, the HASH and HASH_DELETED tables and G_HASH, then the first triggers; step
 * 63 adds triggers for further tables. Step 64 creates sections B and C and adds empty id columns
 * to the older sections, step 65 fills those and makes them primary keys, and steps 66 to 68
 * create the insert, update and delete triggers in turn. The order is column, data, constraint,
 * trigger, and the later steps build on what the earlier ones left.
 */
#include "Pasi.h"

#include "schema/migrations/Migrari.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p050_095 {

namespace {

using namespace schema::urmarire;

// Decides only which tables get the FC_HASH column in step 62; which ones get triggers is read
// from TabeleUrmarite(). It names the 27 BK_ tables, so steps 59 and 60 must have run before it is
// used.
const QStringList &tabeleCuFcHash62()
{
    static const QStringList t = [] {
        QStringList l = {"ACTIVITATI_PRESTATE", "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA",
                         "AJUTOR_INCALZIRE_FISE", "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_FISE",
                         "ALOCATIE_MONOPARENT_FISE", "ALOCATIE_MONOPARENT_MARTOR", "ANCHETE_SOCIALE",
                         "ANCHETE_SOCIALE_DOSAR", "BK_ADEVERINTE_FINANTE", "BK_ADEVERINTE_FORTELE_DE_MUNCA",
                         "BK_COPIII_SOLICITANTULUI", "BK_PERSOANE", "BK_PERSOANELE_CARE_MUNCESC", "BK_PERSOANE_D",
                         "BK_PERSOANE_F", "BK_PERSOANE_G", "BK_PERSOANE_H", "BK_PERSOANE_H1"};
        for (int s : {10, 11, 12, 13, 14, 15, 16, 17, 2, 3, 4, 5, 6, 7, 8, 9})
            l << QStringLiteral("BK_PERSOANE_H%1").arg(s);
        l << "BK_PERSOANE_IN_INTRETINERE" << "CERERI_DOSAR" << "CFG_AJUTOR_INCALZIRE" << "CFG_AJUTOR_INCALZIRE_LINII"
          << "CFG_SAL_MIN" << "CODURI_POSTALE" << "COMPONENTA_PERSOANE" << "CONFIGURARE" << "COPIII_SOLICITANTULUI"
          << "DEBITE" << "DISPOZITIA_PRIMARULUI" << "FORMULE_ISR" << "FORMULE_ISR_VALORI_ASF" << "FORMULE_SALAR_MINIM"
          << "INDEMN_PERS_HAND_MARTOR" << "L416_AJUTOR_URGENTA_FISE" << "L416_AJUTOR_URGENTA_MARTOR"
          << "L416_AJ_INMORMANTARE_FISE" << "L416_AJ_INMORMANTARE_MARTOR" << "L416_VMG_FISE" << "L416_VMG_MARTOR"
          << "LISTA_DELEGATI" << "LISTA_FISE_CALCUL_DOSAR" << "LISTA_FUNCTIONARI" << "LOCALITATI" << "ORAR_ZILNIC"
          << "ORAR_ZILNIC_POZITII" << "PERSOANE" << "PERSOANELE_CARE_MUNCESC" << "PERSOANE_IN_INTRETINERE"
          << "ALOCATIE_COMPL_MARTOR";
        return l;
    }();
    return t;
}

// B and C are kept apart from SectiuniVechi() because step 64 creates them empty with their keys
// in place, while the older sections may hold rows and need the fill of step 65. Use this list
// where both groups are treated alike.
QStringList sectiuniToate()
{
    return QStringList{"B", "C"} + SectiuniVechi();
}

} // namespace

void AdaugaPasii_062_068(RegistruPasi &r)
{
    r.Pas(62, Grupare::PasApoiVersiune, [](ContextPas &c) {
        // The column is nullable, so tables that already hold rows accept it; those rows read NULL
        // in FC_HASH.
        for (const QString &t : tabeleCuFcHash62())
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD FC_HASH BIGINT;").arg(t));
        // HASH gets one BIGINT column for each name in ColoaneHashInitiale(). Tables that come
        // later have theirs added by their own step, as step 66 does for B and C.
        QStringList cols;
        for (const QString &h : ColoaneHashInitiale())
            cols << "    " + h + " BIGINT";
        c.Sql("CREATE TABLE HASH (\n" + cols.join(",\n") + "\n);");
        c.Sql("CREATE TABLE HASH_DELETED (     FC_HASH     BIGINT NOT NULL,     DEN_TABELA  VARCHAR(64) NOT NULL,"
              "     PK          INTEGER NOT NULL );");
        c.Sql("CREATE GENERATOR G_HASH;");
        c.Sql("SET GENERATOR G_HASH TO 0;");
        // Triggers are created last because the server compiles a trigger body on creation, so the
        // columns, tables and generators it names must exist by then. The Pas of an entry selects
        // the step that handles it: 62 here, 63 in the next.
        for (const TabelaUrmarita &t : TabeleUrmarite()) {
            if (t.Pas != 62)
                continue;
            CreeazaTriggerii(c, t.Tabela, Creare::Create, 62);
            // This extra trigger draws the key from G_ID_COMPONENTA_PERSOANE when an insert leaves
            // it NULL and keeps an id that was supplied. Step 74 drops it again.
            if (t.Tabela == u"COMPONENTA_PERSOANE")
                c.Sql(R"sql(CREATE OR ALTER trigger componenta_persoane_bi0 for componenta_persoane
active before insert position 0
AS
begin
  if (new.id_componenta_persoane is null) then new.id_componenta_persoane = gen_id(G_ID_COMPONENTA_PERSOANE, 1);
end)sql");
        }
    });

    r.Pas(63, Grupare::PasApoiVersiune, [](ContextPas &c) {
        for (const TabelaUrmarita &t : TabeleUrmarite())
            if (t.Pas == 63)
                CreeazaTriggerii(c, t.Tabela, Creare::Create, 63);
    });

    r.Pas(64, Grupare::PasIntreg, [](ContextPas &c) {
        // The columns of B and C can be NOT NULL at once because the tables start without rows.
        // They have no defaults, so an insert has to end up with a value in each one.
        c.Sql(R"sql(CREATE TABLE PERSOANE_B (
    ID_PERSOANA_B                  INTEGER NOT NULL,
    ID_PERSOANA                    INTEGER NOT NULL,
    BENEFICIAZA_DE_ALTA_ASISTENTA  INTEGER NOT NULL,
    BENEFICIAZA_DE_ALTA_AS_TARA    VARCHAR(64) NOT NULL,
    B_AJUTOR_SOCIAL                CHAR(1) NOT NULL,
    B_AJUTOR_INCALZIRE             CHAR(1) NOT NULL,
    B_ASF                          CHAR(1) NOT NULL,
    FC_HASH                        BIGINT NOT NULL
);)sql");
        c.Sql(R"sql(CREATE TABLE PERSOANE_C (
    ID_PERSOANA_C                  INTEGER NOT NULL,
    ID_PERSOANA                    INTEGER NOT NULL,
    SITUATIA_PROFESIONALA          INTEGER NOT NULL,
    SITUATIA_PROFESIONALA_ALTELE   VARCHAR(128) NOT NULL,
    LUCREAZA_IN_AFARA_TARII        INTEGER NOT NULL,
    LUCREAZA_IN_AFARA_TARII_TARA   VARCHAR(64) NOT NULL,
    FC_HASH                        BIGINT NOT NULL
);)sql");
        // The older sections may already have rows, so their new id is added as nullable; step 65
        // fills it before making it mandatory.
        for (const QString &s : SectiuniVechi())
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE_%1\n    ADD ID_PERSOANA_%1 INTEGER,\n    ADD FC_HASH BIGINT;").arg(s));
        for (const char *s : {"B", "C"})
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE_%1 ADD CONSTRAINT PK_PERSOANE_%1 PRIMARY KEY (ID_PERSOANA_%1);")
                      .arg(QLatin1String(s)));
        for (const char *s : {"B", "C"})
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE_%1 ADD CONSTRAINT FK_PERSOANE_%1_1 FOREIGN KEY (ID_PERSOANA) "
                                 "REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE;")
                      .arg(QLatin1String(s)));
        for (const QString &s : sectiuniToate())
            c.Sql(QStringLiteral("CREATE GENERATOR G_ID_PERSOANA_%1;").arg(s));
        for (const QString &s : sectiuniToate())
            c.Sql(QStringLiteral("SET GENERATOR G_ID_PERSOANA_%1 TO 0").arg(s));
    });

    r.Pas(65, Grupare::PasIntreg, [](ContextPas &c) {
        for (const QString &s : SectiuniVechi())
            CompleteazaIdPersoanaSectiune(c.Tr, c.Q, s);
        // the server checks the new keys at commit against rows of finished transactions
        // only (a retaining commit is not enough for the primary key): a full commit point
        c.Tr.Commit();
        AnuntaCommit();
        // The commit above closed the transaction, so a new one must be open before the next
        // statement. It also makes the filled ids permanent: a failure in the loop below no longer
        // rolls them back.
        c.Tr.StartTransaction();
        // NOT NULL has to come before the primary key, which the server refuses on a nullable
        // column. The filled ids must also be unique within the section, or the key cannot be
        // added.
        for (const QString &s : SectiuniVechi()) {
            Obligatorie(c, "PERSOANE_" + s, "ID_PERSOANA_" + s);
            c.Sql(QStringLiteral("alter table PERSOANE_%1 \nadd constraint PK_PERSOANE_%1 \nprimary key (ID_PERSOANA_%1) ")
                      .arg(s));
        }
    });

    r.Pas(66, Grupare::PasIntreg, [](ContextPas &c) {
        // HASH needs a column for each of the two tables created in step 64, and gets it before
        // their triggers are made.
        c.Sql("ALTER TABLE HASH\n    ADD PERSOANE_B BIGINT,\n    ADD PERSOANE_C BIGINT");
        for (const QString &s : sectiuniToate())
            CreeazaTriggerii(c, "PERSOANE_" + s, Creare::Create, 66, {Eveniment::Insert});
    });

    r.Pas(67, Grupare::PasIntreg, [](ContextPas &c) {
        // CreateOrAlter replaces a trigger of the same name if there is one, where Create would
        // fail. The insert triggers of step 66 are not part of this call.
        for (const QString &s : sectiuniToate())
            CreeazaTriggerii(c, "PERSOANE_" + s, Creare::CreateOrAlter, 67, {Eveniment::Update});
    });

    r.Pas(68, Grupare::PasIntreg, [](ContextPas &c) {
        for (const QString &s : sectiuniToate())
            CreeazaTriggerii(c, "PERSOANE_" + s, Creare::CreateOrAlter, 68, {Eveniment::Delete});
    });
}

} // namespace schema::p050_095
