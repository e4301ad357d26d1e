/*
 * Gives each test a Firebird database of its own and a station that works on it. The database is a
 * copy either of the template with the real schema or of a small seed built here from hand-written
 * statements, which is made once and then reused from disk. A Statie opens its own connection to
 * the copy and points the application's global queries and user name at itself, so the database
 * has to be prepared first, and with several stations the one activated last is the one the
 * application code works as.
 */
#include "BazaTest.h"

#include "core/util/LoginGlobals.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <stdexcept>

namespace testdate {

namespace {

// Generators the lists draw from that the upgrade chain does not create; until
// the schema does, each test database gets them so that those inserts can run.

int64_t Numar(db::Database &d, const QString &sql)
{
    return testsupport::Scalar(d, sql);
}

} // namespace

// The table counts as a single configuration row, so the insert happens only when it is empty; a
// template that already holds the row keeps its values. CopiazaSablonul comes first, so that the
// HASH row is there before other rows are written.
void PregatesteBazaReala(testsupport::TempDatabase &tmp)
{
    CopiazaSablonul(tmp);
    db::Database &d = tmp.Db();
    // the closing-documents row, as the start-up's run-once code inserts it
    if (Numar(d, QStringLiteral("SELECT COUNT(*) FROM CFG_DOCUMENTE_INCHIDERE")) == 0)
        testsupport::ExecCommitted(d, QStringLiteral(
            "INSERT INTO CFG_DOCUMENTE_INCHIDERE (VMG_DREPTURI_NOI, VMG_PERSOANE_APTE, VMG_BORDEROU_DISPOZITII, "
            "ASF_DREPTURI_NOI, ASF_BORDEROU_DISPOZITII, UTILIZATOR, CALCULATOR, FC_HASH) "
            "VALUES ('N', 'N', 'N', 'N', 'N', "
            "'AUTOMAT', 'AUTOMAT', 0)"));
}

namespace {

// The small hand-written seed of the rights and suggestions test of app/, whose rows
// the real schema refuses (no writer for the audit trail, required columns left out).

struct TabelaUrmarita
{
    // Used three times: as the table's column in HASH, in the names of its triggers and in the
    // trigger bodies. It must match the table created by Ddl.
    const char *Nume;
    // The primary key column, which the delete trigger records in HASH_DELETED.PK; that column is
    // INTEGER, so the key must be a single integer.
    const char *Cheie;
    // Must declare FC_HASH, since the triggers write it. The statements run in array order, so a
    // table stands after those it REFERENCES, as STRAZI does after LOCALITATI.
    const char *Ddl;
};

// Transcribed from the table descriptions; FC_HASH as the change tracking declares it.
const TabelaUrmarita Tabele[] = {
    {"JUDETE", "ID_JUDET",
     "CREATE TABLE JUDETE (ID_JUDET INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(64), COD_JUDET VARCHAR(8), "
     "RESEDINTA VARCHAR(64), COD_REG_COM VARCHAR(8), FC_HASH BIGINT)"},
    {"LOCALITATI", "ID_LOCALITATE",
     "CREATE TABLE LOCALITATI (ID_LOCALITATE INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(128) NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"STRAZI", "ID_STRADA",
     "CREATE TABLE STRAZI (ID_STRADA INTEGER NOT NULL PRIMARY KEY, "
     "ID_LOCALITATE INTEGER NOT NULL REFERENCES LOCALITATI (ID_LOCALITATE), DENUMIRE VARCHAR(128) NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"CODURI_POSTALE", "ID_COD_POSTAL",
     "CREATE TABLE CODURI_POSTALE (ID_COD_POSTAL INTEGER NOT NULL PRIMARY KEY, "
     "ID_STRADA INTEGER NOT NULL REFERENCES STRAZI (ID_STRADA), DE_LA_NR INTEGER, LA_NR INTEGER, "
     "COD_POSTAL INTEGER NOT NULL, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"LISTA_FUNCTIONARI", "ID_FUNCIONAR",
     "CREATE TABLE LISTA_FUNCTIONARI (ID_FUNCIONAR INTEGER NOT NULL PRIMARY KEY, "
     "NUME_SI_PRENUME VARCHAR(256) NOT NULL, FUNCTIA VARCHAR(256) NOT NULL, UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"SEMNATURI_PE_RAPOARTE", "ID_RAPORT",
     "CREATE TABLE SEMNATURI_PE_RAPOARTE (ID_RAPORT INTEGER NOT NULL PRIMARY KEY, "
     "DENUMIRE_RAPORT VARCHAR(128) NOT NULL, TIP_SEMNATURI INTEGER NOT NULL, "
     "ID_FUNCTIONAR_1 INTEGER REFERENCES LISTA_FUNCTIONARI (ID_FUNCIONAR), "
     "ID_FUNCTIONAR_2 INTEGER REFERENCES LISTA_FUNCTIONARI (ID_FUNCIONAR), "
     "ID_FUNCTIONAR_3 INTEGER REFERENCES LISTA_FUNCTIONARI (ID_FUNCIONAR), UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT DEFAULT 0 NOT NULL)"},
    {"SUGESTIE", "ID_SUGESTIE",
     "CREATE TABLE SUGESTIE (ID_SUGESTIE INTEGER NOT NULL PRIMARY KEY, LOCATIE VARCHAR(32) NOT NULL, "
     "TEXT VARCHAR(5000) NOT NULL, CLASIFICARE INTEGER NOT NULL, FC_HASH BIGINT NOT NULL)"},
    {"CFG_SAL_MIN", "ID_LINIE",
     "CREATE TABLE CFG_SAL_MIN (AN_CURENT INTEGER NOT NULL, PERS1 NUMERIC(15,2) NOT NULL, "
     "PERS2 NUMERIC(15,2) NOT NULL, PERS3 NUMERIC(15,2) NOT NULL, PERS4 NUMERIC(15,2) NOT NULL, "
     "PERS5 NUMERIC(15,2) NOT NULL, PERS_EXTRA NUMERIC(15,2) NOT NULL, DATA_START DATE NOT NULL, "
     "DATA_STOP DATE NOT NULL, ID_LINIE INTEGER NOT NULL PRIMARY KEY, UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"CFG_AJUTOR_INCALZIRE", "ID_CFG_AJUTOR_INCALZIRE",
     "CREATE TABLE CFG_AJUTOR_INCALZIRE (ID_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL PRIMARY KEY, "
     "DATA_START DATE NOT NULL, DATA_STOP DATE NOT NULL, "
     "LEGEA VARCHAR(512) DEFAULT 'Oug 70 din 31.08.2011 actualizata' NOT NULL, UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"CFG_AJUTOR_INCALZIRE_LINII", "ID_LINIE_CFG_AJUTOR_INCALZIRE",
     "CREATE TABLE CFG_AJUTOR_INCALZIRE_LINII (ID_LINIE_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL PRIMARY KEY, "
     "ID_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL REFERENCES CFG_AJUTOR_INCALZIRE (ID_CFG_AJUTOR_INCALZIRE) "
     "ON DELETE CASCADE, VALOARE_START NUMERIC(15,2) NOT NULL, VALOARE_STOP NUMERIC(15,2) NOT NULL, "
     "AJUTOR_ACORDAT NUMERIC(15,2) NOT NULL, AJUTOR_GAZE NUMERIC(15,2) DEFAULT 0 NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), ELECTRIC NUMERIC(15,2) DEFAULT 0 NOT NULL, "
     "VALOARE_STOP_FAM_MONO NUMERIC(15,2) DEFAULT 0 NOT NULL, FC_HASH BIGINT NOT NULL)"},
    {"FORMULE_ISR", "ID_FORMULA_ISR",
     "CREATE TABLE FORMULE_ISR (ID_FORMULA_ISR INTEGER NOT NULL PRIMARY KEY, DATA_START DATE NOT NULL, "
     "DATA_STOP DATE NOT NULL, VALOARE NUMERIC(15,2) NOT NULL, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), "
     "FC_HASH BIGINT NOT NULL)"},
    {"FORMULE_ISR_SE", "ID_FORMULE_ISR_SE",
     "CREATE TABLE FORMULE_ISR_SE (ID_FORMULE_ISR_SE INTEGER NOT NULL PRIMARY KEY, DATA_START DATE NOT NULL, "
     "DATA_STOP DATE NOT NULL, VALOARE NUMERIC(15,2) NOT NULL, LIMITA_VENIT NUMERIC(15,2) NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"FORMULE_ISR_VALORI_ASF", "ID_LINIE",
     "CREATE TABLE FORMULE_ISR_VALORI_ASF (ID_LINIE INTEGER NOT NULL PRIMARY KEY, DATA_START DATE NOT NULL, "
     "DATA_STOP DATE NOT NULL, "
     "P1_START_INTERVAL_1 NUMERIC(15,2) NOT NULL, P1_STOP_INTERVAL_1 NUMERIC(15,2) NOT NULL, "
     "P1_START_INTERVAL_2 NUMERIC(15,2) NOT NULL, P1_STOP_INTERVAL_2 NUMERIC(15,2) NOT NULL, "
     "P1_INTERVAL_1_1_COPIL NUMERIC(15,4) NOT NULL, P1_INTERVAL_1_2_COPII NUMERIC(15,4) NOT NULL, "
     "P1_INTERVAL_1_3_COPII NUMERIC(15,4) NOT NULL, P1_INTERVAL_1_4_COPII NUMERIC(15,4) NOT NULL, "
     "P1_INTERVAL_2_1_COPIL NUMERIC(15,4) NOT NULL, P1_INTERVAL_2_2_COPIL NUMERIC(15,4) NOT NULL, "
     "P1_INTERVAL_2_3_COPIL NUMERIC(15,4) NOT NULL, P1_INTERVAL_2_4_COPIL NUMERIC(15,4) NOT NULL, "
     "P2_START_INTERVAL_1 NUMERIC(15,2) NOT NULL, P2_STOP_INTERVAL_1 NUMERIC(15,2) NOT NULL, "
     "P2_START_INTERVAL_2 NUMERIC(15,2) NOT NULL, P2_STOP_INTERVAL_2 NUMERIC(15,2) NOT NULL, "
     "P2_INTERVAL_1_1_COPIL NUMERIC(15,4) NOT NULL, P2_INTERVAL_1_2_COPII NUMERIC(15,4) NOT NULL, "
     "P2_INTERVAL_1_3_COPII NUMERIC(15,4) NOT NULL, P2_INTERVAL_1_4_COPII NUMERIC(15,4) NOT NULL, "
     "P2_INTERVAL_2_1_COPIL NUMERIC(15,4) NOT NULL, P2_INTERVAL_2_2_COPIL NUMERIC(15,4) NOT NULL, "
     "P2_INTERVAL_2_3_COPIL NUMERIC(15,4) NOT NULL, P2_INTERVAL_2_4_COPIL NUMERIC(15,4) NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM",
     "CREATE TABLE FORMULE_SALAR_MINIM (ID_FORMULA_SALAR_MINIM INTEGER NOT NULL PRIMARY KEY, "
     "DATA_START DATE NOT NULL, DATA_STOP DATE NOT NULL, VALOARE NUMERIC(15,2) NOT NULL, "
     "LEGEA VARCHAR(512) NOT NULL, NR_ORE_LUNAR NUMERIC(15,4) NOT NULL, UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT NOT NULL)"},
    {"UTILIZATORI", "ID_UTILIZATOR",
     "CREATE TABLE UTILIZATORI (ID_UTILIZATOR INTEGER NOT NULL PRIMARY KEY, NUME VARCHAR(64) NOT NULL, "
     "PRENUME VARCHAR(64), NUME_UTILIZATOR VARCHAR(64) NOT NULL, PAROLA VARCHAR(64) NOT NULL, "
     "FUNCTIE VARCHAR(64), LEGITIMATIE VARCHAR(64), UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), "
     "FC_HASH BIGINT DEFAULT 0 NOT NULL)"},
    {"SECTIUNI_ACCESE", "ID_SECTIUNE",
     "CREATE TABLE SECTIUNI_ACCESE (ID_SECTIUNE INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(128) NOT NULL, "
     "GRUPA_ACCES INTEGER REFERENCES SECTIUNI_ACCESE (ID_SECTIUNE), UTILIZATOR VARCHAR(64), "
     "CALCULATOR VARCHAR(64), FC_HASH BIGINT DEFAULT 0 NOT NULL)"},
    {"POZE_HEADER", "ID_POZA_HEADER",
     "CREATE TABLE POZE_HEADER (ID_POZA_HEADER INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(128) NOT NULL, "
     "STEMA_ROMANIEI CHAR(1) NOT NULL, STEMA_PRIMARIEI CHAR(1) NOT NULL, FORMAT_DISPOZITIE CHAR(1) NOT NULL, "
     "UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), FC_HASH BIGINT DEFAULT 0 NOT NULL)"},
    {"LISTA_DELEGATI", "ID_DELEGAT",
     "CREATE TABLE LISTA_DELEGATI (ID_DELEGAT INTEGER NOT NULL PRIMARY KEY, NUME VARCHAR(64) NOT NULL, "
     "PRENUME VARCHAR(64) NOT NULL, CNP VARCHAR(13) NOT NULL, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), "
     "FC_HASH BIGINT NOT NULL)"},
};

// Created before everything else, because the trigger bodies call g_hash and a trigger that names
// an unknown generator does not compile.
const char *Generatoare[] = {
    "G_HASH", "G_ID_JUDET", "G_ID_LOCALITATE", "G_ID_STRADA", "G_ID_COD_POSTAL", "G_ID_FUNCIONAR",
    "G_ID_RAPORT", "G_ID_SUGESTIE", "G_ID_LINIE", "G_ID_CFG_AJUTOR_INCALZIRE", "G_ID_LINIE_CFG_AJUTOR_INCALZIRE",
    "G_ID_FORMULA_ISR", "G_ID_FORMULE_ISR_SE", "G_ID_FORMULA_SALAR_MINIM", "G_ID_UTILIZATOR", "G_ID_SECTIUNE",
    "G_ID_POZA_HEADER", "G_ID_POZE_DETALII", "G_ID_DELEGAT", "G_ID_PERSOANA", "G_ID_PERSOANA_B",
    "G_ID_PERSOANA_C", "G_NR_DOCUMENT",
};

// Tables without the three standard triggers. They are created after Tabele because POZE_DETALII
// and DREPTURI_ACCES reference tables from there, and before the triggers because the delete
// triggers write to HASH_DELETED.
const char *AlteTabele[] = {
    "CREATE TABLE HASH_DELETED (FC_HASH BIGINT NOT NULL, DEN_TABELA VARCHAR(64) NOT NULL, PK INTEGER NOT NULL)",
    "CREATE TABLE HASH_IN_LUCRU (TRANZACTIE BIGINT NOT NULL PRIMARY KEY, HASH_START BIGINT NOT NULL, "
    "CONEXIUNE BIGINT, MOMENT TIMESTAMP)",
    "CREATE TABLE TMP_FOR_DELETE (UTILIZATOR VARCHAR(64) NOT NULL, CALCULATOR VARCHAR(64) NOT NULL, "
    "PENTRU_TABELA VARCHAR(32) NOT NULL)",
    "CREATE TABLE POZE_DETALII (ID_POZE_DETALII INTEGER NOT NULL PRIMARY KEY, "
    "ID_POZA_HEADER INTEGER NOT NULL REFERENCES POZE_HEADER (ID_POZA_HEADER) ON DELETE CASCADE, "
    "DATE_POZA VARCHAR(3200) NOT NULL)",
    "CREATE TABLE DREPTURI_ACCES (ID_UTILIZATOR INTEGER NOT NULL REFERENCES UTILIZATORI (ID_UTILIZATOR), "
    "ID_SECTIUNE INTEGER NOT NULL REFERENCES SECTIUNI_ACCESE (ID_SECTIUNE), UTILIZATOR VARCHAR(64), "
    "CALCULATOR VARCHAR(64))",
    "CREATE TABLE CONFIGURARE (DENUMIRE_UNITATE VARCHAR(128), LOCALITATE VARCHAR(64), STRADA VARCHAR(64), "
    "NUMAR VARCHAR(16), COD_POSTAL VARCHAR(16), ID_JUDET INTEGER, COD_FISCAL VARCHAR(32), "
    "SALARIUL_MINIM NUMERIC(15,2), LEGE_SALAR VARCHAR(256), AN_CURENT INTEGER, EXE_VER VARCHAR(32), "
    "NR_ORE_LUNAR_CURR NUMERIC(15,2), TRIBUNALUL_ARONDAT VARCHAR(256), ISR NUMERIC(15,2), "
    "EXE_VER_ANTE VARCHAR(32), NR_LUNI_VAL_ADV_FINANTE INTEGER, NR_LUNI_VAL_ADV_F_MUNCA INTEGER, "
    "NUME_SI_PRENUME_CERERE_MANUAL CHAR(1), STOP_TRIGGER_AUTOMAT CHAR(1), VARSTA_MINIMA_MUNCA INTEGER, "
    "NUME_IN_CLAR_CERERE CHAR(10), NUME_IN_CLAR_ANCHETA CHAR(10), FISA_CALCUL_VMG_AUTOMAT CHAR(1), "
    "TELEFON VARCHAR(64), FAX VARCHAR(64), MAIL VARCHAR(128), SITE VARCHAR(128), ULTIMA_RULARE_AUTOMATA DATE, "
    "SE_RULEAZA_AUTOMAT CHAR(1), VALIDEZ_NR_DOSAR CHAR(1), ULTIMA_INITIALIZARE_ORE_MUNCA INTEGER, UAC CHAR(1), "
    "LACAT INTEGER, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), ACTUALIZARE_IN_CURS VARCHAR(128), "
    "RANG INTEGER DEFAULT 4, HCL_URGENTA_NR INTEGER, HCL_URGENTA_DATA DATE, AM_CONFIGURARI_WEB CHAR(1), "
    "FTP_LOCATIE VARCHAR(256), FTP_USER VARCHAR(64), FTP_PAROLA VARCHAR(64), WEB_FORMAT CHAR(1), "
    "WEB_LINK1_1 VARCHAR(64), WEB_LINK1_2 VARCHAR(64), WEB_LINK1_3 VARCHAR(64), WEB_LINK1_4 VARCHAR(64), "
    "WEB_LINK2 VARCHAR(64), WEB_LINK3 VARCHAR(64), INTEGRATCUREGISTRATURA CHAR(1), "
    "REGISTRATURA_LOCATIE_DB VARCHAR(512), SUPL_CU_ANCHETE_ASOC_AUTOMAT CHAR(1), DB_VER INTEGER, FC_HASH BIGINT)",
    "CREATE TABLE CFG_DOCUMENTE_INCHIDERE (VMG_DREPTURI_NOI CHAR(1) NOT NULL, VMG_PERSOANE_APTE CHAR(1) NOT NULL, "
    "VMG_BORDEROU_DISPOZITII CHAR(1) NOT NULL, ASF_DREPTURI_NOI VARCHAR(1) NOT NULL, "
    "ASF_BORDEROU_DISPOZITII CHAR(1) NOT NULL, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64), "
    "ANEXA_3 CHAR(1) DEFAULT 'D' NOT NULL, ANEXA_4 CHAR(1) DEFAULT 'D' NOT NULL, "
    "ANEXA_5 CHAR(1) DEFAULT 'D' NOT NULL, ANEXA_6 CHAR(1) DEFAULT 'D' NOT NULL, "
    "ANEXA_7 CHAR(1) DEFAULT 'D' NOT NULL, ANEXA_14 CHAR(1) DEFAULT 'D' NOT NULL, "
    "ANEXA_1A CHAR(1) DEFAULT 'D' NOT NULL, ANEXA_1B CHAR(1) DEFAULT 'D' NOT NULL, "
    "ANEXA_1C CHAR(1) DEFAULT 'D' NOT NULL, ANEXA_1D CHAR(1) DEFAULT 'D' NOT NULL, "
    "FC_HASH BIGINT DEFAULT 0 NOT NULL)",
};

// Change tracking for one table. An insert or update takes the next number from g_hash and stores
// it both in the row and in the table's column of HASH: if the next number is 41, a changed JUDETE
// row gets FC_HASH 41 and HASH.JUDETE becomes 41. A reader can then tell from HASH which tables
// have changed. A deleted row can carry no number, so HASH_DELETED keeps it with the table and the
// key.
QStringList Declansatoare(const QString &tabela, const QString &cheie)
{
    // The update has no WHERE, because HASH holds one row with a column per table.
    const QString corp = QStringLiteral("AS\nbegin\n  new.fc_hash = gen_id(g_hash, 1);\n"
                                        "  update hash x set x.%1 = new.fc_hash;\nend")
                             .arg(tabela);
    // They have to be BEFORE triggers: only there can new.fc_hash be assigned. This also lets an
    // insert leave out FC_HASH although the column is NOT NULL.
    return {
        QStringLiteral("CREATE trigger %1_BI0 for %1\nactive before insert position 0\n").arg(tabela) + corp,
        QStringLiteral("CREATE trigger %1_BU0 for %1\nactive before update position 0\n").arg(tabela) + corp,
        QStringLiteral("CREATE trigger %1_BD0 for %1\nactive before delete position 0\nAS\nbegin\n"
                       "  insert into hash_deleted (fc_hash, den_tabela, pk) values ((gen_id(g_hash, 1)), '%1', "
                       "old.%2);\nend")
            .arg(tabela, cheie.toLower()),
    };
}

// The whole schema as a list in the order it must run: generators, tables, HASH, triggers, then
// the first rows. CaleSeed also derives the file name from this text, so it must come out the same
// on each run.
QStringList InstructiuniSchema()
{
    QStringList sql;
    for (const char *g : Generatoare)
        sql << QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(g));
    // Collected along with the tables, so that a table added to Tabele gets its HASH column, its
    // triggers and its starting zero without further edits.
    QStringList coloaneHash;
    for (const auto &t : Tabele) {
        sql << QString::fromLatin1(t.Ddl);
        coloaneHash << QStringLiteral("%1 BIGINT").arg(QLatin1String(t.Nume));
    }
    coloaneHash << QStringLiteral("CONFIGURARE BIGINT") << QStringLiteral("CFG_DOCUMENTE_INCHIDERE BIGINT DEFAULT 0 NOT NULL");
    for (const char *t : AlteTabele)
        sql << QString::fromLatin1(t);
    // After the tables whose names it collects, and before the triggers, whose bodies update it.
    sql << QStringLiteral("CREATE TABLE HASH (%1)").arg(coloaneHash.join(QStringLiteral(", ")));
    for (const auto &t : Tabele)
        sql << Declansatoare(QString::fromLatin1(t.Nume), QString::fromLatin1(t.Cheie));
    // The same body as in Declansatoare, with %1 left open for the two tables below, which get an
    // update trigger only.
    const QString corpUnic = QStringLiteral("AS\nbegin\n  new.fc_hash = gen_id(g_hash, 1);\n"
                                            "  update hash x set x.%1 = new.fc_hash;\nend");
    sql << QStringLiteral("CREATE trigger CONFIGURARE_BU0 for CONFIGURARE\nactive before update position 0\n")
               + corpUnic.arg(QStringLiteral("CONFIGURARE"));
    // Fires on update only, which is why the INSERT further down gives FC_HASH itself.
    sql << QStringLiteral("CREATE trigger CFG_DOCUMENTE_INCHIDERE_BIU0 for CFG_DOCUMENTE_INCHIDERE\n"
                          "active before update position 0\n")
               + corpUnic.arg(QStringLiteral("CFG_DOCUMENTE_INCHIDERE"));

    // Columns that need an explicit 0, because they are declared without a default.
    // CFG_DOCUMENTE_INCHIDERE is left out, since its column defaults to 0.
    QStringList zerouri;
    for (const auto &t : Tabele)
        zerouri << QString::fromLatin1(t.Nume);
    zerouri << QStringLiteral("CONFIGURARE");
    // The triggers only update HASH and never insert into it, so this single row must exist or
    // their numbers would be lost. For two columns the text would read VALUES (0, 0).
    sql << QStringLiteral("INSERT INTO HASH (%1) VALUES (%2)")
               .arg(zerouri.join(QStringLiteral(", ")), QStringList(zerouri.size(), QStringLiteral("0")).join(QStringLiteral(", ")));
    sql << QStringLiteral("INSERT INTO CONFIGURARE (DENUMIRE_UNITATE, AN_CURENT, LACAT, UAC, EXE_VER) "
                          "VALUES ('Primaria Test', 2024, 7, NULL, '1.0.0.0')");
    sql << QStringLiteral("INSERT INTO CFG_DOCUMENTE_INCHIDERE (VMG_DREPTURI_NOI, VMG_PERSOANE_APTE, "
                          "VMG_BORDEROU_DISPOZITII, ASF_DREPTURI_NOI, ASF_BORDEROU_DISPOZITII, FC_HASH) "
                          "VALUES ('N', 'N', 'N', 'N', 'N', 0)");
    return sql;
}

// Built once per run and shared by the test processes (each ctest test is one);
// named after its statements, so a changed schema builds a new one.
QString CaleSeed()
{
    // A static initialiser runs once per process, so later calls return the path at once. If it
    // throws, nothing is stored and the next call tries again.
    static const QString cale = [] {
        const QStringList sql = InstructiuniSchema();
        // Twelve hex digits of the hash serve only to tell schemas apart: a changed statement
        // gives another name, and an old seed is not picked up by mistake.
        const QByteArray semn =
            QCryptographicHash::hash(sql.join(QLatin1Char(';')).toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        // Kept beside the template when one is configured, otherwise in the temporary folder. An
        // empty variable counts as not set.
        const QString sablon = qEnvironmentVariable("VELOR_TEMPLATE_DB");
        const QString dir = sablon.isEmpty() ? QDir::tempPath() : QFileInfo(sablon).absolutePath();
        const QString p = QDir(dir).filePath(QStringLiteral("datamodel-seed-%1.fdb").arg(QString::fromLatin1(semn)));
        QLockFile lacat(p + QStringLiteral(".lock"));
        // Zero turns off expiry by age, so a build that takes longer than the default thirty
        // seconds does not lose its lock to a waiting process.
        lacat.setStaleLockTime(0);
        if (!lacat.lock())
            throw std::runtime_error("cannot lock the seed database");
        // Checked only once the lock is held: while this process waited, another may have finished
        // the same seed.
        if (QFile::exists(p))
            return p;
        // Built under a name of its own and renamed when complete, so that p never names a
        // half-built database, even if the process is killed midway. A leftover with the same
        // process number is removed first.
        const QString temp = p + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
        QFile::remove(temp);
        {
            db::Database d;
            d.SetDatabaseName(temp);
            d.Params() << QStringLiteral("user_name=SYSDBA");
            d.CreateDatabase();
            // Each statement is committed by itself, because Firebird lets later statements use a
            // new table only after the commit that created it.
            for (const QString &s : sql)
                testsupport::ExecCommitted(d, s);
            // The connection must be closed before the rename, so that the file is complete on
            // disk and no longer in use.
            d.Close();
        }
        // QFile::rename does not overwrite, so it fails if p exists; the check made under the lock
        // has ruled that out.
        if (!QFile::rename(temp, p))
            throw std::runtime_error("cannot place the seed database");
        return p;
    }();
    return cale;
}

} // namespace

// Gives the test the small seed in place of the real schema, by pointing the variable that names
// the template at the seed for the length of one copy.
void PregatesteBaza(testsupport::TempDatabase &tmp)
{
    const QByteArray vechi = qgetenv("VELOR_TEMPLATE_DB");
    // CaleSeed() is evaluated before the variable is changed, so on its first call it still sees
    // the real template's folder.
    qputenv("VELOR_TEMPLATE_DB", CaleSeed().toLocal8Bit());
    try {
        tmp.CopyTemplate();
    } catch (...) {
        // Restored on failure too. Otherwise the seed would stay the template for the rest of the
        // process, and a later PregatesteBazaReala would copy it.
        qputenv("VELOR_TEMPLATE_DB", vechi);
        throw;
    }
    qputenv("VELOR_TEMPLATE_DB", vechi);
}

// Copies the template and makes sure that HASH has its row. Without one, the triggers' updates
// would match nothing and raise no error, and changes would go unseen.
void CopiazaSablonul(testsupport::TempDatabase &tmp)
{
    tmp.CopyTemplate();
    db::Database &d = tmp.Db();
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM HASH"));
    q.Open();
    const bool areRand = q.Fields(0).AsInteger() > 0;
    q.Close();
    if (!areRand) {
        QStringList coloane;
        // The column names come from the system tables, so the row fits whatever tables the
        // template tracks. Firebird pads these names with blanks, hence the TRIM.
        q.SetSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'HASH'"));
        q.Open();
        while (!q.Eof()) {
            coloane << q.Fields(0).AsString();
            q.Next();
        }
        q.Close();
        // As many zeros as columns, in the same order: three columns give VALUES (0, 0, 0).
        q.SetSQL(QStringLiteral("INSERT INTO HASH (%1) VALUES (%2)")
                     .arg(coloane.join(QStringLiteral(", ")),
                          QStringList(coloane.size(), QStringLiteral("0")).join(QStringLiteral(", "))));
        q.ExecSQL();
    }
    tr.Commit();
}

// Opens a separate connection to the test's database, as a second computer would. The new station
// becomes the active one at once.
Statie::Statie(const testsupport::TempDatabase &tmp, const QString &utilizator) : Utilizator(utilizator)
{
    DM = std::make_unique<db::DataModule>(tmp.Path(), QStringList{QStringLiteral("user_name=SYSDBA")});
    Activeaza();
}

// The same for a database given by name, with the caller's own connection parameters.
Statie::Statie(const QString &nume, const QStringList &parametri, const QString &utilizator) : Utilizator(utilizator)
{
    DM = std::make_unique<db::DataModule>(nume, parametri);
    Activeaza();
}

// Work not committed is rolled back before the connection closes. Exceptions are swallowed because
// one that leaves a destructor ends the program. The globals are not reset, so another station has
// to be activated before they are used again.
Statie::~Statie()
{
    try {
        if (DM->TR.Active())
            DM->TR.Rollback();
        DM->DB.Close();
    } catch (...) {
    }
}

// Switches the application code to this station: it works through these global pointers, so
// whatever runs next uses this connection and signs with this user. A test with two stations calls
// it before each one's turn. The pointers lead into DM and are valid only as long as the station
// lives.
void Statie::Activeaza()
{
    db::DataModule &m = *DM;
    GlobalTR = &m.TR;
    GlobalQ = &m.Q;
    GlobalQ1 = &m.Q1;
    GlobalQ2 = &m.Q2;
    GlobalQ3 = &m.Q3;
    GlobalQ4 = &m.Q4;
    GlobalQ5 = &m.Q5;
    GlobalQ6 = &m.Q6;
    GlobalQ7 = &m.Q7;
    GlobalQ8 = &m.Q8;
    GlobalQ9 = &m.Q9;
    GlobalQ10 = &m.Q10;
    GlobalQ11 = &m.Q11;
    GlobalQ_HASH = &m.Q_HASH;
    GlobalQ_REZERVAT_HASH = &m.Q_REZERVAT_HASH;
    NumeUtilizatorLogat = Utilizator;
}

// Runs outside TR, in a transaction of its own, so it neither commits nor sees work still pending
// there.
void Statie::Exec(const QString &sql)
{
    testsupport::ExecCommitted(DM->DB, sql);
}

// An update can name its author in the UTILIZATOR and CALCULATOR columns, but a DELETE cannot, so
// a row in TMP_FOR_DELETE says who deletes from which table. The marker, the delete and the
// marker's removal share one transaction, so other connections never see the marker, and a failure
// undoes all three.
void Statie::Sterge(const QString &tabela, const QString &sql)
{
    db::Transaction tr(DM->DB);
    db::RollbackGuard g(tr);
    tr.StartTransaction();
    db::Query q(DM->DB, tr);
    q.SetSQL(QStringLiteral("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)"));
    q.ParamByName(QStringLiteral("u")).SetAsString(Utilizator);
    q.ParamByName(QStringLiteral("c")).SetAsString(QStringLiteral("PC"));
    q.ParamByName(QStringLiteral("t")).SetAsString(tabela);
    q.ExecSQL();
    q.SetSQL(sql);
    q.ExecSQL();
    // Removed by table name alone, so that no marker is left to sign a later delete from the same
    // table.
    q.SetSQL(QStringLiteral("delete from tmp_for_delete where pentru_tabela = :t"));
    q.ParamByName(QStringLiteral("t")).SetAsString(tabela);
    q.ExecSQL();
    tr.Commit();
}

// Reads the first column of the first row in a transaction of its own, so changes still
// uncommitted in TR are not seen. Nothing is written, so it ends with a rollback.
int64_t Statie::Int64(const QString &sql)
{
    db::Transaction tr(DM->DB);
    tr.StartTransaction();
    db::Query q(DM->DB, tr);
    q.SetSQL(sql);
    q.Open();
    const int64_t v = q.Fields(0).AsInt64();
    q.Close();
    tr.Rollback();
    return v;
}

} // namespace testdate
