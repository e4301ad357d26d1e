/*
 * Builds a seed database with the case-file tables once, then gives each caller a copy of it.
 * PregatesteBaza gets the seed's path from CaleSeed, which on first need runs the statements of
 * InstructiuniSchema over an ordinary test database and stores the result under a name derived
 * from those statements. Later calls and other processes reuse that file. The copy is made by
 * pointing VELOR_TEMPLATE_DB at the seed for the length of one CopyTemplate call; the variable
 * belongs to the whole process, so callers must not overlap on several threads.
 */
#include "BazaDosare.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <stdexcept>

namespace testdosare {

namespace {

// One table to create. The two arrays below use Ddl differently: entries of Straine hold a
// complete statement, while those of Tabele stop before the closing parenthesis and are finished
// by Scriitor.
struct Tabela
{
    // Also becomes the name of the table's column in HASH and the text stored in hash_deleted, so
    // it must be spelled in upper case exactly as the system tables report it.
    const char *Nume;
    // The primary key column, whose value the delete trigger records.
    const char *Cheie;
    const char *Generator;
    // Null for PREZENTE_GRADINITA alone, whose statement comes from ddlPrezente.
    const char *Ddl;
};

// Ends every CREATE TABLE of Tabele: it starts with a comma and closes the column list. A new
// entry must therefore finish after its last column or constraint, with neither a trailing comma
// nor a parenthesis. The default of 0 on FC_HASH is only a starting value, since the insert
// trigger overwrites it.
const char *Scriitor = ", FC_HASH BIGINT DEFAULT 0 NOT NULL, UTILIZATOR VARCHAR(64), CALCULATOR VARCHAR(64))";

// Person-side tables that other families own; created only where the seed lacks them.
const Tabela Straine[] = {
    {"PERSOANE", "ID_PERSOANA", nullptr,
     "CREATE TABLE PERSOANE (ID_PERSOANA INTEGER NOT NULL PRIMARY KEY, NUME VARCHAR(64), PRENUME VARCHAR(64))"},
    {"COPIII_SOLICITANTULUI", "ID_COPIL", "G_ID_COPIL",
     "CREATE TABLE COPIII_SOLICITANTULUI (ID_COPIL INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE)"},
    {"COMPONENTA_PERSOANE", "ID_COMPONENTA_PERSOANE", "G_ID_COMPONENTA_PERSOANE",
     "CREATE TABLE COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE)"},
};

// The tables as version 149 leaves them, in an order their references allow.
const Tabela Tabele[] = {
    {"DOSARE", "ID_DOSAR", "G_ID_DOSAR",
     "CREATE TABLE DOSARE (ID_DOSAR INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE, NR_DOSAR INTEGER NOT NULL, "
     "DATA_DOSAR DATE NOT NULL, TIP_DOSAR INTEGER NOT NULL, STADIU CHAR(1) NOT NULL, "
     "SUMA_IN_PLATA NUMERIC(15,2) DEFAULT 0 NOT NULL, ORE_MUNCITE NUMERIC(15,2) DEFAULT 0 NOT NULL"},
    {"CERERI_DOSAR", "ID_CERERE", "G_ID_CERERE",
     "CREATE TABLE CERERI_DOSAR (ID_CERERE INTEGER NOT NULL PRIMARY KEY, "
     "ID_DOSAR INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR) ON DELETE CASCADE, NR_CERERE VARCHAR(24) NOT NULL, "
     "DATA_CERERE DATE NOT NULL, PERSOANA_DECLARA VARCHAR(5000) NOT NULL, VERSIUNE INTEGER DEFAULT 2 NOT NULL, "
     "ARE_VMG CHAR(1) DEFAULT 'N' NOT NULL, ARE_ALOCATIE CHAR(1) DEFAULT 'N' NOT NULL, "
     "ARE_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL, VREA_VMG CHAR(1) DEFAULT 'N' NOT NULL, "
     "VREA_ALOCATIE CHAR(1) DEFAULT 'N' NOT NULL, VREA_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL, "
     "ARE_SUPLIMENT_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL, ARE_SUPLIMENT_ENERGIE CHAR(1) DEFAULT 'N' NOT NULL, "
     "VREA_SUPLIMENT_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL, VREA_SUPLIMENT_ENERGIE CHAR(1) DEFAULT 'N' NOT NULL, "
     "SUPL_ENERGIE_ELECTICA_30 CHAR(1) DEFAULT 'N' NOT NULL, SUPL_COMBUSTIBILI_SOLIZI_20 CHAR(1) DEFAULT 'N' NOT NULL, "
     "SUPL_ENERGIE_TERMICA_CENTR_20 CHAR(1) DEFAULT 'N' NOT NULL, SUPL_ENERGIE_TERMICA_10 CHAR(1) DEFAULT 'N' NOT NULL"},
    {"CERERI_DOSAR_LINK", "ID_CERERI_DOSAR_LINL", "G_ID_CERERI_DOSAR_LINL",
     "CREATE TABLE CERERI_DOSAR_LINK (ID_CERERI_DOSAR_LINL INTEGER NOT NULL PRIMARY KEY, "
     "ID_CERERE INTEGER NOT NULL REFERENCES CERERI_DOSAR (ID_CERERE) ON DELETE CASCADE, ID_DOSAR INTEGER NOT NULL, "
     "ID_DOSAR_AJUTOR_INCALZIRE INTEGER, ID_DOSAR_ALOCATIE_COMPLEMENTARA INTEGER, "
     "ID_DOSAR_ALOCATIE_MONOPARENTALA INTEGER, ID_DOSAR_INDEMNIZATIE_HANDICAP INTEGER, "
     "ID_DOSAR_AJ_INMORMANTARE INTEGER, ID_DOSAR_AJUTOR_URGENTA INTEGER, ID_DOSAR_VMG INTEGER, "
     "ID_DOSAR_SUPLIMENT_EDUCATIONAL INTEGER"},
    {"ANCHETE_SOCIALE_DOSAR", "ID_ANCHETA_SOCIALA", "G_ID_ANCHETA_SOCIALA",
     "CREATE TABLE ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE, "
     "ID_DOSAR INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR) ON DELETE CASCADE, DATA_ANCHETA DATE NOT NULL, "
     "NR_DOCUMENT VARCHAR(24) NOT NULL, ID_CERERE INTEGER NOT NULL, INFO_I VARCHAR(5000) NOT NULL, "
     "INFO_J VARCHAR(5000) NOT NULL, INFO_K VARCHAR(5000) NOT NULL, INFO_L VARCHAR(5000) NOT NULL, "
     "SE_APROBA CHAR(1) NOT NULL, VERSIUNE INTEGER DEFAULT 2 NOT NULL"},
    {"ANCHETE_ASOCIATE", "ID_ANCHETA_ASOCIATA", "G_ID_ANCHETA_ASOCIATA",
     "CREATE TABLE ANCHETE_ASOCIATE (ID_ANCHETA_ASOCIATA INTEGER NOT NULL PRIMARY KEY, "
     "ID_ANCHETA_SOCIALA INTEGER NOT NULL REFERENCES ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA) ON DELETE CASCADE, "
     "ID_DOSAR_NOU INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR), "
     "ID_DOSAR_VECHI INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR)"},
    {"LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL", "G_ID_FISA_CALCUL",
     "CREATE TABLE LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL INTEGER NOT NULL PRIMARY KEY, "
     "ID_DOSAR INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR) ON DELETE CASCADE, "
     "ID_CERERE INTEGER NOT NULL REFERENCES CERERI_DOSAR (ID_CERERE) ON DELETE CASCADE, "
     "DATA_INTOCMIRII DATE NOT NULL, NR_1 INTEGER NOT NULL, NR_2_0 NUMERIC(15,2) NOT NULL, "
     "NR_2_A NUMERIC(15,2) NOT NULL, NR_2_B NUMERIC(15,2) NOT NULL, NR_2_C NUMERIC(15,2) NOT NULL, "
     "NR_3 NUMERIC(15,2) NOT NULL, NR_4 NUMERIC(15,2) NOT NULL, NR_5 NUMERIC(15,2) NOT NULL, "
     "NR_6 NUMERIC(15,2) NOT NULL, NR_ORE_LEGE INTEGER NOT NULL, CUANTUM_AJUTOR NUMERIC(15,2) NOT NULL, "
     "SALARIUL_MINIM_PE_TARA NUMERIC(15,2) NOT NULL, NR_ORE_MUNCA_CALCULAT NUMERIC(15,4) NOT NULL, "
     "LEGEA_APLICATA VARCHAR(128) NOT NULL, SE_ACORDA CHAR(1) NOT NULL, NR_ORE_LEGE_CURR NUMERIC(15,2) NOT NULL, "
     "ID_FISA_CALCUL_PARINTE INTEGER REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) ON DELETE CASCADE, "
     "NR_ORDINE INTEGER NOT NULL, ESTE_ALOCATIE CHAR(1) NOT NULL, VENIT_TOTAL_FAMILIE NUMERIC(15,2) NOT NULL, "
     "NR_MEMBRII NUMERIC(15,2) NOT NULL, VENIT_NET_PER_MEMBRU NUMERIC(15,2) NOT NULL, ISR NUMERIC(15,2) NOT NULL, "
     "NR_COPII NUMERIC(15,2) NOT NULL, NR_COPII_CARE_PRIMESC_SE INTEGER DEFAULT 0 NOT NULL, "
     "MULTIPLICATOR_ISR_PT_SE NUMERIC(15,2) DEFAULT 0 NOT NULL, VALOARE_TICHET_SE NUMERIC(15,2) DEFAULT 0 NOT NULL"},
    {"DISPOZITIA_PRIMARULUI", "ID_DISPOZITIE", "G_ID_DISPOZITIE",
     "CREATE TABLE DISPOZITIA_PRIMARULUI (ID_DISPOZITIE INTEGER NOT NULL PRIMARY KEY, "
     "ID_FISA_CALCUL INTEGER NOT NULL REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) ON DELETE CASCADE, "
     "STARE VARCHAR(32) NOT NULL, NR_INREGISTRARE VARCHAR(24) NOT NULL, "
     "DATA_START_APLICARE DATE DEFAULT '30.12.1899' NOT NULL, DATA_INTOCMIRII DATE DEFAULT '30.12.1899' NOT NULL, "
     "NR_INREGISTRARE_INT INTEGER NOT NULL, TIP_DOSAR INTEGER NOT NULL, "
     "ID_DOSAR INTEGER REFERENCES DOSARE (ID_DOSAR) ON DELETE SET NULL, NUME_PRIMAR VARCHAR(256) NOT NULL, "
     "NR_CERERE VARCHAR(24) NOT NULL, DATA_CERERE DATE DEFAULT '30.12.1899' NOT NULL, "
     "DATA_START_ACORDARE DATE DEFAULT '30.12.1899' NOT NULL, CUANTUM_AJUTOR NUMERIC(15,2) NOT NULL, "
     "SEMNATURA2_NUME VARCHAR(256) NOT NULL, SEMNATURA2_FUNCTIE VARCHAR(256) NOT NULL"},
    {"LUNI_INCHISE", "ID_LUNA_INCHISA", "G_ID_LUNA_INCHISA",
     "CREATE TABLE LUNI_INCHISE (ID_LUNA_INCHISA INTEGER NOT NULL PRIMARY KEY, LUNA INTEGER NOT NULL"},
    {"SITUATIE_LUNARA", "ID_SITUATIE_LUNARA", "G_ID_SITUATIE_LUNARA",
     "CREATE TABLE SITUATIE_LUNARA (ID_SITUATIE_LUNARA INTEGER NOT NULL PRIMARY KEY, AN INTEGER NOT NULL, "
     "LUNA INTEGER NOT NULL, "
     "ID_DISPOZITIE INTEGER NOT NULL REFERENCES DISPOZITIA_PRIMARULUI (ID_DISPOZITIE) ON DELETE CASCADE, "
     "CUANTUM_AJUTOR NUMERIC(15,2) NOT NULL, STARE VARCHAR(10) NOT NULL, "
     "ID_DOSAR INTEGER NOT NULL REFERENCES DOSARE (ID_DOSAR) ON DELETE CASCADE, "
     "NR_ORE NUMERIC(15,2) DEFAULT 0 NOT NULL"},
    {"PREZENTE_GRADINITA", "ID_PREZENTE_GRADINITA", "G_ID_PREZENTE_GRADINITA", nullptr},   // built below
    {"ACTIVITATI_PRESTATE", "ID_ACTIVITATE", "G_ID_ACTIVITATE",
     "CREATE TABLE ACTIVITATI_PRESTATE (ID_ACTIVITATE INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(512) NOT NULL"},
    {"ORE_MUNCITE", "ID_ORE_MUNCITE", "G_ID_ORE_MUNCITE",
     "CREATE TABLE ORE_MUNCITE (ID_ORE_MUNCITE INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE, "
     "ID_COMPONENTA_PERSOANE INTEGER REFERENCES COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE) ON DELETE CASCADE, "
     "ID_FISA_CALCUL INTEGER NOT NULL REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) ON DELETE CASCADE, "
     "LUNA INTEGER NOT NULL, TOTAL_ORE INTEGER NOT NULL, ORE_MUNCITE INTEGER NOT NULL, DATA DATE NOT NULL"},
    {"ISTORIC_ORE_MUNCITE", "ID_ISTORIC_ORE_MUNCITE", "G_ID_ISTORIC_ORE_MUNCITE",
     "CREATE TABLE ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE INTEGER NOT NULL PRIMARY KEY, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA), "
     "ID_ACTIVITATE INTEGER NOT NULL REFERENCES ACTIVITATI_PRESTATE (ID_ACTIVITATE), DATA DATE NOT NULL, "
     "NR_ORE INTEGER NOT NULL"},
    {"MACROU_ORAR", "ID_MACROU_ORAR", "G_ID_MACROU_ORAR",
     "CREATE TABLE MACROU_ORAR (ID_MACROU_ORAR INTEGER NOT NULL PRIMARY KEY, DENUMIRE VARCHAR(128) NOT NULL"},
    {"MACROU_ORAR_POZITII", "ID_MACROU_ORAR_POZITII", "G_ID_MACROU_ORAR_POZITII",
     "CREATE TABLE MACROU_ORAR_POZITII (ID_MACROU_ORAR_POZITII INTEGER NOT NULL PRIMARY KEY, "
     "ID_MACROU INTEGER NOT NULL REFERENCES MACROU_ORAR (ID_MACROU_ORAR) ON DELETE CASCADE, "
     "ID_ACTIVITATE INTEGER NOT NULL REFERENCES ACTIVITATI_PRESTATE (ID_ACTIVITATE) ON DELETE CASCADE, "
     "ID_COMPONENTA_PERSOANE INTEGER NOT NULL REFERENCES COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE) "
     "ON DELETE CASCADE, ORA_START TIME NOT NULL, ORA_STOP TIME NOT NULL, LOCATIE VARCHAR(256) NOT NULL"},
    {"ORAR_ZILNIC", "ID_ORAR", "G_ID_ORAR",
     "CREATE TABLE ORAR_ZILNIC (ID_ORAR INTEGER NOT NULL PRIMARY KEY, DATA DATE NOT NULL"},
    {"ORAR_ZILNIC_POZITII", "ID_ORAR_POZITIE", "G_ID_ORAR_POZITIE",
     "CREATE TABLE ORAR_ZILNIC_POZITII (ID_ORAR_POZITIE INTEGER NOT NULL PRIMARY KEY, "
     "ID_ORAR INTEGER NOT NULL REFERENCES ORAR_ZILNIC (ID_ORAR) ON DELETE CASCADE, "
     "ID_PERSOANA INTEGER NOT NULL REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE, "
     "ID_COMPONENTA_PERSOANE INTEGER NOT NULL REFERENCES COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE) "
     "ON DELETE CASCADE, ORA_START TIME NOT NULL, ORA_STOP TIME NOT NULL, NR_ORE INTEGER NOT NULL, "
     "ID_ACTIVITATE INTEGER NOT NULL REFERENCES ACTIVITATI_PRESTATE (ID_ACTIVITATE) ON DELETE CASCADE, "
     "LOCATIE VARCHAR(256) NOT NULL"},
};

// Returns an open statement like the entries of Tabele, to be closed by Scriitor.
QString ddlPrezente()
{
    QString s = QStringLiteral(
        "CREATE TABLE PREZENTE_GRADINITA (ID_PREZENTE_GRADINITA INTEGER NOT NULL PRIMARY KEY, "
        "ID_COPIL INTEGER NOT NULL REFERENCES COPIII_SOLICITANTULUI (ID_COPIL) ON DELETE CASCADE, "
        "LUNA INTEGER NOT NULL, AN INTEGER NOT NULL");
    // Adds Z1 to Z31, one column for each possible day. They are all NOT NULL, so a row for
    // February needs values for Z29 to Z31 as well.
    for (int z = 1; z <= 31; ++z)
        s += QStringLiteral(", Z%1 CHAR(1) NOT NULL").arg(z);
    // One row per child, month and year. The writer columns are appended after this constraint,
    // which Firebird allows, as columns and constraints may be mixed in the list.
    return s + QStringLiteral(", CONSTRAINT UNQ_PREZENTE_GRADINITA UNIQUE (ID_COPIL, LUNA, AN)");
}

// The waiting decision of a case file that has none, when one of its sheets is saved.
const char *DeclansatorFisa =
    "CREATE TRIGGER LISTA_FISE_CALCUL_DOSAR_AI0 FOR LISTA_FISE_CALCUL_DOSAR\n"
    "ACTIVE AFTER INSERT OR UPDATE POSITION 0\n"
    "AS\n"
    "  declare variable f1 integer;\n"
    "  declare variable f2 integer;\n"
    "  declare variable primar varchar(256);\n"
    "  declare variable s2_nume varchar(256);\n"
    "  declare variable s2_functie varchar(256);\n"
    "  declare variable ultima integer;\n"
    "  declare variable tip integer;\n"
    "  declare variable nr_cerere varchar(24);\n"
    "  declare variable data_cerere date;\n"
    "begin\n"
    "  select id_functionar_1, id_functionar_2 from semnaturi_pe_rapoarte\n"
    "    where denumire_raport = 'Dispozitia primarului' into :f1, :f2;\n"
    "  primar = '';\n"
    "  s2_nume = '';\n"
    "  s2_functie = '';\n"
    "  if (f1 is not null) then\n"
    "    select coalesce(nume_si_prenume, '') from lista_functionari where id_funcionar = :f1 into :primar;\n"
    "  if (f2 is not null) then\n"
    "    select coalesce(nume_si_prenume, ''), coalesce(functia, '') from lista_functionari\n"
    "      where id_funcionar = :f2 into :s2_nume, :s2_functie;\n"
    "  select max(id_dispozitie) from dispozitia_primarului where id_dosar = new.id_dosar into :ultima;\n"
    "  select tip_dosar from dosare where id_dosar = new.id_dosar into :tip;\n"
    "  select nr_cerere, data_cerere from cereri_dosar where id_cerere = new.id_cerere\n"
    "    into :nr_cerere, :data_cerere;\n"
    "  if (ultima is null) then\n"
    "    insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare,\n"
    "      data_start_aplicare, data_intocmirii, nr_inregistrare_int, tip_dosar, id_dosar, nume_primar,\n"
    "      nr_cerere, data_cerere, data_start_acordare, cuantum_ajutor, semnatura2_nume, semnatura2_functie,\n"
    "      utilizator, calculator)\n"
    "    values (gen_id(g_id_dispozitie, 1), new.id_fisa_calcul, 'ASTEPTARE', '0', '30.12.1899', '30.12.1899', 0,\n"
    "      :tip, new.id_dosar, :primar, :nr_cerere, :data_cerere, '12.12.1899', new.cuantum_ajutor, :s2_nume,\n"
    "      :s2_functie, new.utilizator, new.calculator);\n"
    "end";

// Gives a table the two triggers that make its changes traceable. Both draw from the single
// generator g_hash, so numbers rise across all tables. If it stands at 41, saving a DOSARE row
// puts 42 both in the row's FC_HASH and in HASH.DOSARE; deleting a row next stores 43 in
// hash_deleted with the table name and the old key.
QStringList Declansatoare(const QString &tabela, const QString &cheie)
{
    // The save trigger has to be a BEFORE trigger, because new.fc_hash can no longer be assigned
    // once the row is stored. Lower case is harmless for identifiers, which Firebird folds when
    // unquoted, but the quoted '%1' in the delete trigger is data and keeps the case it is given.
    return {
        QStringLiteral("CREATE TRIGGER %1_BIU0 FOR %1\nACTIVE BEFORE INSERT OR UPDATE POSITION 0\nAS\nbegin\n"
                       "  new.fc_hash = gen_id(g_hash, 1);\n  update hash x set x.%2 = new.fc_hash;\nend")
            .arg(tabela, tabela.toLower()),
        QStringLiteral("CREATE TRIGGER %1_BD0 FOR %1\nACTIVE BEFORE DELETE POSITION 0\nAS\nbegin\n"
                       "  insert into hash_deleted (fc_hash, den_tabela, pk) values ((gen_id(g_hash, 1)), '%1', "
                       "old.%2);\nend")
            .arg(tabela, cheie.toLower()),
    };
}

// Lists the statements in the order they must run, for a database that already has the given
// tables. Every statement may rely on the ones before it having been committed.
QStringList InstructiuniSchema(const QStringList &tabeleExistente)
{
    QStringList sql;
    for (const auto &t : Straine) {
        // Only the tables of Straine may already be there. Those of Tabele are created without
        // asking, so a starting database that held DOSARE, for instance, would make the build
        // fail. The comparison is case-sensitive.
        if (tabeleExistente.contains(QString::fromLatin1(t.Nume)))
            continue;
        sql << QString::fromLatin1(t.Ddl);
    }
    for (const auto &t : Tabele) {
        const QString ddl = t.Ddl ? QString::fromLatin1(t.Ddl) : ddlPrezente();
        sql << QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(t.Generator));
        sql << ddl + QString::fromLatin1(Scriitor);
        // Must precede the triggers: the save trigger updates this HASH column, and Firebird
        // rejects a trigger body that names a column it cannot find.
        sql << QStringLiteral("ALTER TABLE HASH ADD %1 BIGINT DEFAULT 0 NOT NULL").arg(QLatin1String(t.Nume));
        sql << Declansatoare(QString::fromLatin1(t.Nume), QString::fromLatin1(t.Cheie));
    }
    // Comes last because its body reads and writes several of the tables, among them
    // DISPOZITIA_PRIMARULUI, which is created after the sheets it is attached to. It also reads
    // semnaturi_pe_rapoarte and lista_functionari, which the starting database has to provide. It
    // fires on each insert or update of a sheet but adds a decision only when the case file has
    // none, so a second sheet of the same case adds nothing. The decision's own save trigger then
    // stamps the new row.
    sql << QString::fromLatin1(DeclansatorFisa);
    return sql;
}

// Names of all relations that are not Firebird's own, trimmed so that they compare equal to the
// names in Straine.
QStringList TabeleExistente(db::Database &d)
{
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS N FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
    q.Open();
    QStringList r;
    while (!q.Eof()) {
        r << q.FieldByName(QStringLiteral("N")).AsString();
        q.Next();
    }
    q.Close();
    // Nothing was written, and the transaction is over before the caller starts changing the
    // schema.
    tr.Rollback();
    return r;
}

// Returns the path of a finished seed, building it if no process has done so yet.
QString CaleSeed()
{
    // The initialiser runs once per process, and other threads wait for it. If it throws, the
    // variable stays uninitialised and the next call tries again.
    static const QString cale = [] {
        QStringList toate;
        for (const auto &t : Straine)
            toate << QString::fromLatin1(t.Ddl);
        // The empty list stands for a database without any of the tables, so the text to be hashed
        // depends on the statements alone and not on what the starting database contains.
        toate << InstructiuniSchema(QStringList());
        // The digest serves as a version mark: a change to any statement gives another file name
        // and so a new seed, while an older file is simply no longer looked up. Twelve hex digits
        // keep 48 bits of it.
        const QByteArray semn =
            QCryptographicHash::hash(toate.join(QLatin1Char(';')).toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        const QString sablon = qEnvironmentVariable("VELOR_TEMPLATE_DB");
        // Beside the template when one is set, so that processes sharing the template also share
        // the seed; otherwise in the temporary directory.
        const QString dir = sablon.isEmpty() ? QDir::tempPath() : QFileInfo(sablon).absolutePath();
        const QString p = QDir(dir).filePath(QStringLiteral("dosare-seed-%1.fdb").arg(QString::fromLatin1(semn)));
        // Test programs may run in parallel. The first to get the lock builds the seed while the
        // others wait here, and the lock is released when the lambda returns or throws.
        QLockFile lacat(p + QStringLiteral(".lock"));
        // Zero switches off expiry by age, which by default comes after 30 seconds; a slow build
        // would otherwise lose its lock to a waiting process.
        lacat.setStaleLockTime(0);
        if (!lacat.lock())
            throw std::runtime_error("cannot lock the seed database");
        // Tested only with the lock held, so a process that waited finds the finished file instead
        // of building a second one.
        if (QFile::exists(p))
            return p;
        // The seed is assembled under a name of its own in the same directory and renamed at the
        // end, so the final name never refers to a half-copied file.
        const QString temp = p + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
        // QFile::copy refuses to overwrite, and a file may remain from an interrupted process that
        // had the same process id.
        QFile::remove(temp);
        {
            testsupport::TempDatabase baza;
            // The qualification matters: the function of the same name in this namespace calls
            // CaleSeed, which would enter the initialiser again while it is still running.
            testdate::PregatesteBaza(baza);
            // The existing tables are read once, before the first statement runs. Each statement
            // is then committed by itself, since the next may refer to the table or column it
            // created.
            for (const QString &s : InstructiuniSchema(TabeleExistente(baza.Db())))
                testsupport::ExecCommitted(baza.Db(), s);
            // Closed before the copy so that the file on disk is complete and no longer in use.
            baza.Db().Close();
            if (!QFile::copy(baza.Path(), temp))
                throw std::runtime_error("cannot copy the seed database");
        }
        // The target cannot have appeared in the meantime, as it was absent when checked and the
        // lock is still held.
        if (!QFile::rename(temp, p))
            throw std::runtime_error("cannot place the seed database");
        return p;
    }();
    return cale;
}

} // namespace

void PregatesteBaza(testsupport::TempDatabase &tmp)
{
    // Must come before the variable is changed: CaleSeed reads VELOR_TEMPLATE_DB to choose the
    // seed's directory, and with the seed's own path there it would start from the wrong file.
    const QString seed = CaleSeed();
    const QByteArray vechi = qgetenv("VELOR_TEMPLATE_DB");
    qputenv("VELOR_TEMPLATE_DB", seed.toLocal8Bit());
    // The old value is put back on both ways out, so that other fixtures in the same process still
    // copy the ordinary template; the bare throw passes the original exception on unchanged.
    try {
        tmp.CopyTemplate();
    } catch (...) {
        qputenv("VELOR_TEMPLATE_DB", vechi);
        throw;
    }
    qputenv("VELOR_TEMPLATE_DB", vechi);
}

} // namespace testdosare
