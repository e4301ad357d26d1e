/*
 * Registers schema steps 50 to 58 and 61, each as a function that sends its statements through the
 * ContextPas it receives. Step 52 carries the most logic: it ties decisions to six kinds of case,
 * creates their history table and installs the triggers. That step and triggerIstoric both read
 * kCazuri, so the decision columns, their foreign keys and the trigger's column lists agree.
 * Within a step the order follows dependencies: tables and columns before constraints, and a new
 * generator before the trigger that uses it.
 */
#include "Pasi.h"

#include "schema/migrations/Migrari.h"

namespace schema::p050_095 {

namespace {

// Used by position: step 52 takes constraint numbers from the same index, so reordering the
// entries would give the foreign keys other names. A seventh entry would also need nrFk, the loop
// bounds and the history table extended.
const char *const kCazuri[][2] = {
    // decision column, case table
    {"ID_DOSAR_VMG", "L416_VMG_MARTOR"},
    {"ID_DOSAR_INCALZIRE", "AJUTOR_INCALZIRE_MARTOR"},
    {"ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ALOCATIE_COMPL_MARTOR"},
    {"ID_DOSAR_ALOCATIE_MONOPARENTALA", "ALOCATIE_MONOPARENT_MARTOR"},
    {"ID_DOSAR_AJ_INMORMANTARE", "L416_AJ_INMORMANTARE_MARTOR"},
    {"ID_DOSAR_AJUTOR_URGENTA", "L416_AJUTOR_URGENTA_MARTOR"},
};

// A history trigger of the decisions: a row with the decision as it now stands.
QString triggerIstoric(const QString &nume, const QString &eveniment, bool sters)
{
    // A delete trigger has no new row to read, so sters selects the old one; it also puts the
    // constant 'S' in place of the stored state.
    const QString r = sters ? QStringLiteral("old.") : QStringLiteral("new.");
    // cols and vals run in parallel, so a name added to one needs its value at the same position
    // in the other. Both end with 14 entries, one for each column of
    // DISPOZITIA_PRIMARULUI_ISTORIC.
    QStringList cols = {"id_dispozitie_istoric", "id_dispozitie", "id_fisa_calcul", "stare", "nr_inregistrare",
                        "data_start_aplicare", "data_intocmirii"};
    QStringList vals = {"gen_id(g_id_dispozitie_istoric, 1)", r + "id_dispozitie", r + "id_fisa_calcul",
                        sters ? QStringLiteral("'S'") : r + "stare", r + "nr_inregistrare",
                        r + "data_start_aplicare", r + "data_intocmirii"};
    for (const auto &c : kCazuri) {
        cols << QString::fromLatin1(c[0]).toLower();
        vals << r + QString::fromLatin1(c[0]).toLower();
    }
    cols << "inregistrare_in_istoric_la_data";
    // Firebird converts the text 'NOW' to the current date when it is stored in the DATE column.
    vals << "'NOW'";
    return QStringLiteral("CREATE OR ALTER trigger %1 for dispozitia_primarului\n"
                          "active after %2 position 0\n"
                          "AS\n"
                          "begin\n"
                          "  insert into dispozitia_primarului_istoric (%3)\n"
                          "  values (%4);\n"
                          "end")
        .arg(nume, eveniment, cols.join(", "), vals.join(", "));
}

} // namespace

// The step numbers jump from 58 to 61; Pasi.h declares AdaugaPasii_059_060 as a function of its
// own.
void AdaugaPasii_050_061(RegistruPasi &r)
{
    r.Pas(50, Grupare::PeComanda, [](ContextPas &c) {
        // The flags are nullable and have no default, so persons already stored hold null until
        // something writes them.
        c.Sql("ALTER TABLE PERSOANE ADD B_AJUTOR_SOCIAL CHAR(1), ADD B_ASF CHAR(1), ADD B_AJUTOR_INCALZIRE CHAR(1)");
    });

    r.Pas(51, Grupare::PeComanda, [](ContextPas &c) {
        // The same six tables as the second column of kCazuri, written out separately, so a change
        // to one list does not reach the other.
        for (const char *t : {"L416_VMG_MARTOR", "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_MARTOR",
                              "ALOCATIE_MONOPARENT_MARTOR", "L416_AJ_INMORMANTARE_MARTOR", "L416_AJUTOR_URGENTA_MARTOR"})
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD STADIU_CURENT_DOSAR CHAR(1)").arg(QLatin1String(t)));
    });

    r.Pas(52, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD STOP_TRIGGER_AUTOMAT CHAR(1)");
        QStringList add;
        // All six go into one ALTER TABLE, as ADD ID_DOSAR_VMG INTEGER, ADD ID_DOSAR_INCALZIRE
        // INTEGER and so on. They are nullable, so decisions already stored pass the foreign keys
        // added next.
        for (const auto &k : kCazuri)
            add << QStringLiteral("ADD %1 INTEGER").arg(QLatin1String(k[0]));
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI " + add.join(", "));
        // Constraint numbers by kCazuri index, with 2 left out: entry 1, ID_DOSAR_INCALZIRE,
        // becomes FK_DISPOZITIA_PRIMARULUI_3. The cascade removes a decision when its case is
        // deleted.
        const int nrFk[] = {1, 3, 4, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD CONSTRAINT FK_DISPOZITIA_PRIMARULUI_%1 "
                                 "FOREIGN KEY (%2) REFERENCES %3 (ID_DOSAR) ON DELETE CASCADE")
                      .arg(nrFk[i])
                      .arg(QLatin1String(kCazuri[i][0]), QLatin1String(kCazuri[i][1])));
        // triggerIstoric names each of these columns in its insert, so a column renamed or missing
        // here would make the CREATE TRIGGER statements below fail.
        c.Sql(R"sql(CREATE TABLE DISPOZITIA_PRIMARULUI_ISTORIC (
    ID_DISPOZITIE_ISTORIC            INTEGER NOT NULL,
    ID_DISPOZITIE                    INTEGER NOT NULL,
    ID_FISA_CALCUL                   INTEGER NOT NULL,
    STARE                            VARCHAR(10),
    NR_INREGISTRARE                  VARCHAR(24),
    DATA_START_APLICARE              DATE,
    DATA_INTOCMIRII                  DATE,
    ID_DOSAR_VMG                     INTEGER,
    ID_DOSAR_INCALZIRE               INTEGER,
    ID_DOSAR_ALOCATIE_COMPLEMENTARA  INTEGER,
    ID_DOSAR_ALOCATIE_MONOPARENTALA  INTEGER,
    ID_DOSAR_AJ_INMORMANTARE         INTEGER,
    ID_DOSAR_AJUTOR_URGENTA          INTEGER,
    INREGISTRARE_IN_ISTORIC_LA_DATA  DATE
))sql");
        // The name stops at 31 characters, the classic Firebird limit for identifiers; ISTORIC in
        // full would make 32.
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD CONSTRAINT PK_DISPOZITIA_PRIMARULUI_ISTORI "
              "PRIMARY KEY (ID_DISPOZITIE_ISTORIC)");
        // Without USING INDEX the supporting index would take the constraint's name. Here it has
        // its own, which a statement about the index must use.
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD CONSTRAINT FK_DISPOZITIA_PRIMARULUI_IST1 "
              "FOREIGN KEY (ID_DISPOZITIE) REFERENCES DISPOZITIA_PRIMARULUI (ID_DISPOZITIE) ON DELETE CASCADE "
              "USING INDEX FK_DISPOZITIA_PRIMARULUI_ISTORI");
        c.Sql("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD CONSTRAINT FK_DISPOZITIA_PRIMARULUI_IST2 "
              "FOREIGN KEY (ID_FISA_CALCUL) REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) ON DELETE CASCADE");
        // Numbers 1 and 2 belong to the decision and the calculation sheet above, so the cases
        // start at 3: ID_DOSAR_VMG gets IST3 and ID_DOSAR_AJUTOR_URGENTA gets IST8.
        for (int i = 0; i < 6; ++i)
            c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ADD CONSTRAINT FK_DISPOZITIA_PRIMARULUI_IST%1 "
                                 "FOREIGN KEY (%2) REFERENCES %3 (ID_DOSAR) ON DELETE CASCADE")
                      .arg(i + 3)
                      .arg(QLatin1String(kCazuri[i][0]), QLatin1String(kCazuri[i][1])));
        // The trigger bodies call gen_id on this generator, and Firebird resolves the name when
        // the trigger is created, so it has to exist first.
        c.Sql("CREATE GENERATOR G_ID_DISPOZITIE_ISTORIC");
        c.Sql(triggerIstoric("dispozitia_primarului_ai0", "insert", false));
        c.Sql(triggerIstoric("dispozitia_primarului_au0", "update", false));
        c.Sql(triggerIstoric("dispozitia_primarului_ad0", "delete", true));
        // Comes after the case columns because the trigger body names them. A new calculation
        // sheet then inserts a decision in state ASTEPTARE, and that insert fires
        // dispozitia_primarului_ai0, which writes a history row. The flag is false because this
        // step adds no id_dosar_suplimenteducational column. The ID_DISPOZITIE generator is not
        // created here and must already exist.
        c.Sql(TriggerDecizieInAsteptare("ID_DISPOZITIE", false));
    });

    r.Pas(53, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql("ALTER TABLE CONFIGURARE ADD VARSTA_MINIMA_MUNCA INTEGER");
        c.Sql("ALTER TABLE COMPONENTA_PERSOANE ADD DREPT_DE_MUNCA CHAR(1), ADD MUNCESTE CHAR(1)");
    });

    r.Pas(54, Grupare::PeComanda, [](ContextPas &c) {
        // An id given by the insert is kept, and only a null one draws from the generator. This
        // step does not create g_id_copil, so it must already exist.
        c.Sql(R"sql(CREATE OR ALTER trigger copiii_solicitantului_bi0 for copiii_solicitantului
active before insert position 0
AS
begin
  if (new.id_copil is null) then
    new.id_copil = gen_id(g_id_copil, 1);
end)sql");
    });

    r.Pas(55, Grupare::PeComanda, [](ContextPas &c) {
        // G_ID_ORAR must precede the trigger that uses it. This step adds no such trigger for
        // ORAR_ZILNIC_POZITII, so an insert there has to bring its own ID_ORAR_POZITIE.
        c.Sql("CREATE GENERATOR G_ID_ORAR");
        c.Sql("CREATE GENERATOR G_ID_ORAR_POZITIE");
        c.Sql("CREATE TABLE ORAR_ZILNIC (\n    ID_ORAR  INTEGER NOT NULL,\n    DATA     DATE NOT NULL\n)");
        c.Sql("ALTER TABLE ORAR_ZILNIC ADD CONSTRAINT PK_ORAR_ZILNIC PRIMARY KEY (ID_ORAR)");
        c.Sql(R"sql(CREATE OR ALTER trigger orar_zilnic_bi0 for orar_zilnic
active before insert position 0
AS
begin
  if (new.id_orar is null) then
    new.id_orar = gen_id(g_id_orar, 1);
end)sql");
        // ID_DOSAR_VMG is the one required case column: a position cannot be stored without such a
        // case, while the other four case links may stay null.
        c.Sql(R"sql(CREATE TABLE ORAR_ZILNIC_POZITII (
    ID_ORAR_POZITIE               INTEGER NOT NULL,
    ID_ORAR                       INTEGER NOT NULL,
    ID_PERSOANA                   INTEGER NOT NULL,
    ID_COMPONENTA_PERSOANE        INTEGER NOT NULL,
    ORA_START                     INTEGER NOT NULL,
    ORA_STOP                      INTEGER NOT NULL,
    NR_ORE                        INTEGER NOT NULL,
    ID_ACTIVITATE                 INTEGER NOT NULL,
    ID_FISA_CALCUL_DOSAR          INTEGER NOT NULL,
    ID_DISPOZITIE                 INTEGER NOT NULL,
    ID_DOSAR_VMG                  INTEGER NOT NULL,
    ID_DOSAR_AJUTOR_URGENTA       INTEGER,
    ID_DOSAR_AJUTOR_INMORMANTARE  INTEGER,
    ID_DOSAR_ASF                  INTEGER,
    ID_DOSAR_AJUTOR_INCALZIRE     INTEGER
))sql");
        c.Sql("ALTER TABLE ORAR_ZILNIC_POZITII ADD CONSTRAINT PK_ORAR_ZILNIC_POZITII PRIMARY KEY (ID_ORAR_POZITIE)");
        // Each row holds the constraint number, local column, referenced table and referenced
        // column. The number is part of the name, so the row order changes only the order of the
        // statements.
        const char *const fk[][4] = {
            {"1", "ID_ORAR", "ORAR_ZILNIC", "ID_ORAR"},
            {"10", "ID_DOSAR_AJUTOR_INCALZIRE", "AJUTOR_INCALZIRE_MARTOR", "ID_DOSAR"},
            {"11", "ID_COMPONENTA_PERSOANE", "COMPONENTA_PERSOANE", "ID_COMPONENTA_PERSOANE"},
            {"2", "ID_PERSOANA", "PERSOANE", "ID_PERSOANA"},
            {"3", "ID_ACTIVITATE", "ACTIVITATI_PRESTATE", "ID_ACTIVITATE"},
            {"4", "ID_FISA_CALCUL_DOSAR", "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL"},
            {"5", "ID_DISPOZITIE", "DISPOZITIA_PRIMARULUI", "ID_DISPOZITIE"},
            {"6", "ID_DOSAR_VMG", "L416_VMG_MARTOR", "ID_DOSAR"},
            {"7", "ID_DOSAR_AJUTOR_URGENTA", "L416_AJUTOR_URGENTA_MARTOR", "ID_DOSAR"},
            {"8", "ID_DOSAR_AJUTOR_INMORMANTARE", "L416_AJ_INMORMANTARE_MARTOR", "ID_DOSAR"},
            {"9", "ID_DOSAR_ASF", "ALOCATIE_COMPL_MARTOR", "ID_DOSAR"},
        };
        // The cascade applies to all eleven links, so deleting an activity, for example, also
        // deletes the schedule positions that use it.
        for (const auto &k : fk)
            c.Sql(QStringLiteral("ALTER TABLE ORAR_ZILNIC_POZITII ADD CONSTRAINT FK_ORAR_ZILNIC_POZITII_%1 "
                                 "FOREIGN KEY (%2) REFERENCES %3 (%4) ON DELETE CASCADE")
                      .arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), QLatin1String(k[3])));
        // Only ID_PERSOANA is required. The step adds no primary or unique key, so the table
        // itself does not limit a person to one row.
        c.Sql(R"sql(CREATE TABLE PERSOANE_D (
    ID_PERSOANA                    INTEGER NOT NULL,
    D_TITULARUL_ESTE_SINGUR        CHAR(1),
    D1_NUME                        VARCHAR(64),
    D1_PRENUME                     VARCHAR(64),
    D1_CNP                         VARCHAR(13),
    D1_TIP_ACT_IDENTITATE          VARCHAR(4),
    D1_ACT_IDENTITIATE_SERIA       VARCHAR(10),
    D1_ACT_IDENTITATE_NR           VARCHAR(24),
    D1_ACT_IDENTITATE_ELIBERAT_DE  VARCHAR(24),
    D1_SERIE_PASAPORT              VARCHAR(10),
    D1_NR_PASAPORT                 VARCHAR(24),
    D1_GRAD_DIZABILITATE           CHAR(1),
    D2_ID_COD_POSTAL               INTEGER,
    D2_NR                          VARCHAR(10),
    D2_BLOC                        VARCHAR(10),
    D2_SCARA                       VARCHAR(10),
    D2_ETAJ                        VARCHAR(10),
    D2_APARTAMEN                   VARCHAR(10),
    D2_OFICIU_POSTAL               VARCHAR(128),
    D2_TELEFON                     VARCHAR(32),
    D2_ID_JUDET                    INTEGER,
    D3_RESEDINTA_AFARA             INTEGER,
    D3_STATUT_AFARA__ALTA_TARA     INTEGER,
    D3_TARA                        VARCHAR(64),
    D3_ALTA_LOCALITATE             VARCHAR(64),
    D4_SITUATIA_SCOLARA            INTEGER,
    D4_ACT_DOVEDITOR               VARCHAR(64),
    D5_BENEFICIAZA_DE_ALTA_AS      INTEGER,
    D5_TARA_ALTA_ASISTENTA         VARCHAR(64),
    D6_SITUATIA_PROFESIONALA       INTEGER,
    D6_DETALII                     VARCHAR(128),
    D7_LUCREAZA_AFARA              INTEGER,
    D7_TARA                        VARCHAR(64)
))sql");
        c.Sql("ALTER TABLE PERSOANE_D ADD CONSTRAINT FK_PERSOANE_D_1 FOREIGN KEY (ID_PERSOANA) "
              "REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE");
    });

    r.Pas(56, Grupare::PeComanda, [](ContextPas &c) {
        // The new address columns are added before the two migrations and D2_ID_COD_POSTAL is
        // dropped after them, so old and new columns are both present while they run. Moving the
        // drop up would discard the old values first.
        c.Sql("ALTER TABLE PERSOANE_D ADD D2_LOCALITATE VARCHAR(128), ADD D2_STRADA VARCHAR(128), ADD D2_COD_POSTAL INTEGER");
        // each migration commits in a transaction of its own and reports its own failure
        RuleazaMetaTrigger1(c.Tr, c.Q);
        RuleazaMetaTrigger2(c.Tr, c.Q);
        c.Sql("ALTER TABLE PERSOANE_D DROP D2_ID_COD_POSTAL");
    });

    r.Pas(57, Grupare::PeComanda, [](ContextPas &c) {
        // The columns come before their keys and start out null, so certificates already stored
        // pass the check. Deleting a COMPONENTA_PERSOANE row later deletes the certificates linked
        // to it.
        c.Sql("ALTER TABLE ADEVERINTE_FINANTE ADD ID_COMPONENTA_PERSOANE INTEGER");
        c.Sql("ALTER TABLE ADEVERINTE_FORTELE_DE_MUNCA ADD ID_COMPONENTA_PERSOANE INTEGER");
        c.Sql("ALTER TABLE ADEVERINTE_FORTELE_DE_MUNCA ADD CONSTRAINT FK_ADEVERINTE_FORTELE_DE_MUNCA2 "
              "FOREIGN KEY (ID_COMPONENTA_PERSOANE) REFERENCES COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE) "
              "ON DELETE CASCADE");
        c.Sql("ALTER TABLE ADEVERINTE_FINANTE ADD CONSTRAINT FK_ADEVERINTE_FINANTE_2 "
              "FOREIGN KEY (ID_COMPONENTA_PERSOANE) REFERENCES COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE) "
              "ON DELETE CASCADE");
    });

    r.Pas(58, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql("ALTER TABLE CERERI_DOSAR ADD ID_FISA_L416_VMG INTEGER, ADD ID_FISA_L416_AJUTOR_URGENTA INTEGER, "
              "ADD ID_FISA_L416_AJ_INMORMANTARE INTEGER, ADD ID_FISA_ALOCATIE_COMPL INTEGER, "
              "ADD ALOCATIE_MONOPARENT_FISE INTEGER, ADD AJUTOR_INCALZIRE_FISE INTEGER");
        // In the last two rows the local column has the same name as its target table:
        // AJUTOR_INCALZIRE_FISE refers to ID_FISA_AJUTOR_INCALZIRE in the table
        // AJUTOR_INCALZIRE_FISE. The constraint numbers skip 2, as they do for the decisions in
        // step 52.
        const char *const fk[][4] = {
            {"1", "ID_FISA_L416_VMG", "L416_VMG_FISE", "ID_FISA_L416_VMG"},
            {"3", "ID_FISA_L416_AJUTOR_URGENTA", "L416_AJUTOR_URGENTA_FISE", "ID_FISA_L416_AJUTOR_URGENTA"},
            {"4", "ID_FISA_L416_AJ_INMORMANTARE", "L416_AJ_INMORMANTARE_FISE", "ID_FISA_L416_AJ_INMORMANTARE"},
            {"5", "ID_FISA_ALOCATIE_COMPL", "ALOCATIE_COMPL_FISE", "ID_FISA_ALOCATIE_COMPL"},
            {"6", "ALOCATIE_MONOPARENT_FISE", "ALOCATIE_MONOPARENT_FISE", "ID_FISA_ALOCATIE_MONOPARENT"},
            {"7", "AJUTOR_INCALZIRE_FISE", "AJUTOR_INCALZIRE_FISE", "ID_FISA_AJUTOR_INCALZIRE"},
        };
        for (const auto &k : fk)
            c.Sql(QStringLiteral("ALTER TABLE CERERI_DOSAR ADD CONSTRAINT FK_CERERI_DOSAR_%1 "
                                 "FOREIGN KEY (%2) REFERENCES %3 (%4) ON DELETE CASCADE")
                      .arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), QLatin1String(k[3])));
    });

    r.Pas(61, Grupare::PeComanda, [](ContextPas &c) {
        // Both are nullable integers, unlike the CHAR(1) flags of steps 50 to 53, and children
        // already stored start with null.
        c.Sql("ALTER TABLE COPIII_SOLICITANTULUI ADD FRECVENTEAZA_SCOALA INTEGER, ADD REPETENT INTEGER");
    });
}

} // namespace schema::p050_095
