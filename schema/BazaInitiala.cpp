/*
 * Creates a Firebird database file holding two tables, one configuration row and the list of
 * counties. Each schema statement is committed in a transaction of its own, then the rows go in
 * together in a single one. Errors are not caught here: a failure part-way can leave an unfinished
 * file, which CreeazaBazaInitialaIntreaga removes.
 */
#include "BazaInitiala.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace schema {

namespace {

// The upgrade steps address columns by the system names Firebird hands out in
// creation order: these eighteen columns must be the first of the database,
// CONFIGURARE's first eight in this order (SALARIUL_MINIM the eighth).
const char *const kConfigurare = R"sql(CREATE TABLE CONFIGURARE (
DENUMIRE_UNITATE VARCHAR(128),
LOCALITATE VARCHAR(128),
STRADA VARCHAR(128),
NUMAR VARCHAR(10),
COD_POSTAL VARCHAR(10),
ID_JUDET INTEGER,
COD_FISCAL VARCHAR(32),
SALARIUL_MINIM NUMERIC(9,2),
LEGE_SALAR VARCHAR(512),
AN_CURENT INTEGER,
EXE_VER VARCHAR(32),
DB_VER INTEGER,
NR_ORE_LUNAR NUMERIC(15,2)))sql";

// These five columns follow the thirteen of CONFIGURARE and complete the eighteen named above, so
// a column added to either table would shift the system names handed out after it. ID_JUDET is NOT
// NULL because the primary key added later requires it.
const char *const kJudete = R"sql(CREATE TABLE JUDETE (
ID_JUDET INTEGER NOT NULL,
DENUMIRE VARCHAR(64),
COD_JUDET VARCHAR(2),
RESEDINTA VARCHAR(64),
COD_REG_COM VARCHAR(2)))sql";

struct Judet
{
    // Not a running index: the numbers go from 40 to 51, so a county's place in the array does not
    // give its id.
    int id;
    const char *denumire;
    const char *cod;
    const char *resedinta;
};

// Keyed by the county number of the personal numeric code and the trade register.
const Judet kJudeteRomania[] = {
    {1, "Alba", "AB", "Alba Iulia"},
    {2, "Arad", "AR", "Arad"},
    {3, "Argeş", "AG", "Piteşti"},
    {4, "Bacău", "BC", "Bacău"},
    {5, "Bihor", "BH", "Oradea"},
    {6, "Bistriţa-Năsăud", "BN", "Bistriţa"},
    {7, "Botoşani", "BT", "Botoşani"},
    {8, "Braşov", "BV", "Braşov"},
    {9, "Brăila", "BR", "Brăila"},
    {10, "Buzău", "BZ", "Buzău"},
    {11, "Caraş-Severin", "CS", "Reşiţa"},
    {12, "Cluj", "CJ", "Cluj-Napoca"},
    {13, "Constanţa", "CT", "Constanţa"},
    {14, "Covasna", "CV", "Sfântu Gheorghe"},
    {15, "Dâmboviţa", "DB", "Târgovişte"},
    {16, "Dolj", "DJ", "Craiova"},
    {17, "Galaţi", "GL", "Galaţi"},
    {18, "Gorj", "GJ", "Târgu Jiu"},
    {19, "Harghita", "HR", "Miercurea Ciuc"},
    {20, "Hunedoara", "HD", "Deva"},
    {21, "Ialomiţa", "IL", "Slobozia"},
    {22, "Iaşi", "IS", "Iaşi"},
    {23, "Ilfov", "IF", "Buftea"},
    {24, "Maramureş", "MM", "Baia Mare"},
    {25, "Mehedinţi", "MH", "Drobeta-Turnu Severin"},
    {26, "Mureş", "MS", "Târgu Mureş"},
    {27, "Neamţ", "NT", "Piatra Neamţ"},
    {28, "Olt", "OT", "Slatina"},
    {29, "Prahova", "PH", "Ploieşti"},
    {30, "Satu Mare", "SM", "Satu Mare"},
    {31, "Sălaj", "SJ", "Zalău"},
    {32, "Sibiu", "SB", "Sibiu"},
    {33, "Suceava", "SV", "Suceava"},
    {34, "Teleorman", "TR", "Alexandria"},
    {35, "Timiş", "TM", "Timişoara"},
    {36, "Tulcea", "TL", "Tulcea"},
    {37, "Vaslui", "VS", "Vaslui"},
    {38, "Vâlcea", "VL", "Râmnicu Vâlcea"},
    {39, "Vrancea", "VN", "Focşani"},
    {40, "Bucureşti", "B", "Bucureşti"},
    {51, "Călăraşi", "CL", "Călăraşi"},
    {52, "Giurgiu", "GR", "Giurgiu"},
};

} // namespace

void CreeazaBazaInitiala(const QString &path)
{
    db::Database d;
    d.SetDatabaseName(path);
    d.Params() << QStringLiteral("user_name=SYSDBA");
    d.CreateDatabase();
    db::Transaction tr(d);
    db::Query q(d, tr);
    // The commit after each statement makes the new table visible to the next one, which alters it
    // or inserts into it.
    auto exec = [&](const char *sql) {
        tr.StartTransaction();
        // Switched off before the text is set, so that a colon in it is not taken for a parameter,
        // then on again for the inserts below, which bind by name.
        q.SetParamCheck(false);
        q.SetSQL(QString::fromUtf8(sql));
        q.SetParamCheck(true);
        q.ExecSQL();
        tr.Commit();
    };
    // CONFIGURARE must come first, since the system names of the columns follow creation order.
    exec(kConfigurare);
    exec(kJudete);
    exec("ALTER TABLE JUDETE ADD CONSTRAINT PK_JUDETE PRIMARY KEY (ID_JUDET)");

    tr.StartTransaction();
    q.SetSQL(QStringLiteral("insert into configurare (db_ver) values (:db_ver)"));
    // The starting version from which the upgrade chain continues; the other twelve columns stay
    // NULL.
    q.ParamByName(QStringLiteral("db_ver")).SetAsInteger(2);
    q.ExecSQL();
    q.SetSQL(QStringLiteral("insert into judete (id_judet, denumire, cod_judet, resedinta, cod_reg_com) "
                            "values (:id, :denumire, :cod, :resedinta, :reg)"));
    // The statement is set once and run 42 times with new values; every parameter is set again on
    // each pass, so nothing carries over from the previous county.
    for (const Judet &j : kJudeteRomania) {
        q.ParamByName(QStringLiteral("id")).SetAsInteger(j.id);
        q.ParamByName(QStringLiteral("denumire")).SetAsString(QString::fromUtf8(j.denumire));
        q.ParamByName(QStringLiteral("cod")).SetAsString(QString::fromUtf8(j.cod));
        q.ParamByName(QStringLiteral("resedinta")).SetAsString(QString::fromUtf8(j.resedinta));
        // Padded to two digits: 7 becomes "07", 51 stays "51". The column holds two characters, so
        // an id must stay below 100.
        q.ParamByName(QStringLiteral("reg")).SetAsString(QStringLiteral("%1").arg(j.id, 2, 10, QLatin1Char('0')));
        q.ExecSQL();
    }
    tr.Commit();
    // Detached before returning, because the caller next renames the file into its final place.
    d.Close();
}

} // namespace schema
