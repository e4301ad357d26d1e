/*
 * Registers schema steps 96 to 109, which change a Firebird database mostly through DDL text
 * handed to a step context. Each step is a lambda that does its work through the ContextPas it is
 * given, or a null pointer where the number does nothing. The steps lean on one another in number
 * order: 100 sets NOT NULL rules that 103 partly lifts, and 107 creates a foreign key that 108
 * points at another table. The snapshot tables of 106 and 107 take their columns from the shared
 * list helpers, and file-local helpers choose the columns of step 100 and convert those of step
 * 101.
 */
#include "DecizieInAsteptare.h"
#include "Pasi.h"

#include "schema/UnealtaSchema.h"
#include "schema/migrations/Migrari.h"

#include "platform/db/Error.h"

namespace schema::p096 {

namespace {

// Tables whose FC_HASH becomes NOT NULL in step 100, in the order they are flagged.
const char *const kFcHashObligatoriu[] = {
    "ACTIVITATI_PRESTATE", "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA", "AJUTOR_INCALZIRE_FISE",
    "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_FISE", "ALOCATIE_COMPL_MARTOR", "ALOCATIE_MONOPARENT_FISE",
    "ALOCATIE_MONOPARENT_MARTOR", "ANCHETE_SOCIALE", "ANCHETE_SOCIALE_DOSAR", "CERERI_DOSAR", "CFG_AJUTOR_INCALZIRE",
    "CFG_AJUTOR_INCALZIRE_LINII", "CFG_SAL_MIN", "CODURI_POSTALE", "COMPONENTA_PERSOANE", "COPIII_SOLICITANTULUI",
    "DEBITE", "DISPOZITIA_PRIMARULUI", "FORMULE_ISR", "FORMULE_ISR_VALORI_ASF", "FORMULE_SALAR_MINIM",
    "INDEMN_PERS_HAND_MARTOR", "ISTORIC_ADEVERINTE_VENIT", "JUDETE", "L416_AJUTOR_URGENTA_FISE",
    "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_FISE", "L416_AJ_INMORMANTARE_MARTOR", "L416_VMG_FISE",
    "L416_VMG_MARTOR", "LISTA_DELEGATI", "STRAZI", "LISTA_FUNCTIONARI", "LOCALITATI", "ORAR_ZILNIC",
    "ORAR_ZILNIC_POZITII", "PERSOANELE_CARE_MUNCESC", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H", "PERSOANE_H1",
    "PERSOANE_H2", "PERSOANE_H3", "PERSOANE_H4", "PERSOANE_H5", "PERSOANE_H6", "PERSOANE_H7", "PERSOANE_H8",
    "PERSOANE_H9", "PERSOANE_H10", "PERSOANE_H11", "PERSOANE_H12", "PERSOANE_H13", "PERSOANE_H14", "PERSOANE_H15",
    "PERSOANE_H16", "PERSOANE_H17", "PERSOANE_IN_INTRETINERE", "LISTA_FISE_CALCUL_DOSAR",
};

// Gives the columns, besides FC_HASH, that step 100 makes NOT NULL in a table, chosen by the
// table's name. A table not matched here gets an empty list, so JUDETE has only its FC_HASH
// changed, while L416_VMG_MARTOR gets the five columns of martor and then FC_HASH.
QStringList coloaneObligatorii(const QString &tabela)
{
    static const QStringList martor{"SUSPENDAT", "NR_SUSPENDARE", "NR_DOSAR", "DATA_DOSAR", "STADIU_CURENT_DOSAR"};
    if (tabela == u"ADEVERINTE_FINANTE")
        return {"ID_PERSOANA", "SERIE", "NUMAR", "DATA_EMITERII", "EMISA_DE"};
    // The suffix takes in a whole family of tables, so the one exception has to be shut out here.
    // Otherwise it would also get NR_DOSAR, DATA_DOSAR and STADIU_CURENT_DOSAR and would not reach
    // its own test below.
    if (tabela.endsWith(QLatin1String("_MARTOR")) && tabela != u"INDEMN_PERS_HAND_MARTOR")
        return martor;
    if (tabela == u"INDEMN_PERS_HAND_MARTOR")
        return {"SUSPENDAT", "NR_SUSPENDARE"};
    if (tabela == u"ANCHETE_SOCIALE_DOSAR")
        return {"INFO_I", "INFO_J", "INFO_K", "INFO_L", "SE_APROBA"};
    if (tabela == u"CFG_SAL_MIN")
        return {"DATA_START", "DATA_STOP"};
    if (tabela == u"CODURI_POSTALE")
        return {"DE_LA_NR", "LA_NR"};
    if (tabela == u"COPIII_SOLICITANTULUI")
        return {"ID_LOCALITATE_SCOALA", "FRECVENTEAZA_SCOALA", "REPETENT"};
    if (tabela == u"DISPOZITIA_PRIMARULUI")
        return {"STARE", "NR_INREGISTRARE", "DATA_START_APLICARE", "DATA_INTOCMIRII"};
    if (tabela == u"FORMULE_SALAR_MINIM")
        return {"NR_ORE_LUNAR"};
    if (tabela == u"LISTA_FISE_CALCUL_DOSAR")
        return {"SE_ACORDA", "NR_ORDINE", "ESTE_ALOCATIE", "VENIT_TOTAL_FAMILIE", "NR_MEMBRII", "VENIT_NET_PER_MEMBRU",
                "ISR", "NR_COPII"};
    return {};
}

// Looks the type code up in Firebird's system tables and returns 0 when the table has no such
// column. The catalogue keeps unquoted names in upper case, so both arguments have to be given in
// upper case.
int tipColoana(db::Query &q, const QString &tabela, const QString &coloana)
{
    // read in the step's transaction; restores the query's text for the failure message
    const QString saved = q.SQL();
    q.SetSQL(QStringLiteral("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f "
                            "on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = :t and rf.rdb$field_name = :c"));
    q.ParamByName(QStringLiteral("t")).SetAsString(tabela);
    q.ParamByName(QStringLiteral("c")).SetAsString(coloana);
    q.Open();
    const int tip = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    // Parameter checking is off while the old text goes back, because that text may be DDL in
    // which a colon marks a PSQL variable and not a parameter. It is on again at return, whatever
    // it was on entry.
    q.SetParamCheck(false);
    q.SetSQL(saved);
    q.SetParamCheck(true);
    return tip;
}

// The timetable's start and stop columns end as TIME. Where an earlier step left
// them INTEGER, the stored number is kept as what the type change in place
// made of it: ten-thousandths of a second since midnight.
void OreCaTimp(ContextPas &c)
{
    for (const char *col : {"ORA_START", "ORA_STOP"}) {
        const QString coloana = QString::fromLatin1(col);
        const int tip = tipColoana(c.Q, QStringLiteral("ORAR_ZILNIC_POZITII"), coloana);
        // Code 13 is TIME in Firebird's catalogue, and 0 means the column was not found. Skipping
        // both means that a second run leaves converted columns as they are.
        if (tip == 0 || tip == 13)
            continue;
        // Read before the rebuild, because afterwards the catalogue describes the new column. The
        // answer decides whether NOT NULL is set again below.
        const bool obligatoriu = !unealta::ColoanaAcceptaNull(c.Q, QStringLiteral("ORAR_ZILNIC_POZITII"), coloana);
        // Codes 8, 7 and 16 are INTEGER, SMALLINT and the 64-bit integer. Ten stored units make a
        // millisecond, so 306000000 becomes 30600000 ms, which added to midnight gives 08:30:00.
        // Other types, such as text, go through a plain cast, which fails on a value that cannot
        // be read as a time.
        const QString expresie = tip == 8 || tip == 7 || tip == 16
            ? QStringLiteral("dateadd(millisecond, $COL / 10, time '00:00:00')")
            : QStringLiteral("cast($COL as time)");
        unealta::RefaColoana(c.Tr, c.Q, QStringLiteral("ORAR_ZILNIC_POZITII"), coloana, QStringLiteral("TIME"), expresie);
        if (obligatoriu)
            SeteazaNotNull(c, QStringLiteral("ORAR_ZILNIC_POZITII"), coloana);
    }
}

} // namespace

void AdaugaPasii_096_109(RegistruPasi &r)
{
    r.Pas(96, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("CREATE GENERATOR G_ID_FUNCIONAR;");
        c.Sql("SET GENERATOR G_ID_FUNCIONAR TO 0");
    });

    r.Pas(97, Grupare::PasIntreg, [](ContextPas &c) {
        // Only the person is required. The other five links may stay null, and a null foreign key
        // is not checked, so a document can belong to a person alone.
        c.Sql(R"sql(CREATE TABLE DOCUMENTE_SCANATE (
    ID_DOCUMENTE_SCANATE   INTEGER NOT NULL,
    ID_PERSOANA            INTEGER NOT NULL,
    ID_CERERE              INTEGER,
    ID_ANCHETA             INTEGER,
    ID_FISA_CALCUL         INTEGER,
    ID_ADEVERINTA_FINANTE  INTEGER,
    ID_ADEVERINT_FM        INTEGER,
    DOCUMENT               VARCHAR(3200) NOT NULL
))sql");
        c.Sql("ALTER TABLE DOCUMENTE_SCANATE ADD CONSTRAINT PK_DOCUMENTE_SCANATE PRIMARY KEY (ID_DOCUMENTE_SCANATE)");
        // Own column, parent table, parent column. The parent column is spelled out because the
        // names differ in the last row: ID_ADEVERINT_FM points at ID_ADEVERINTA_FM.
        const char *const fk[][3] = {
            {"ID_PERSOANA", "PERSOANE", "ID_PERSOANA"},
            {"ID_CERERE", "CERERI_DOSAR", "ID_CERERE"},
            {"ID_ANCHETA", "ANCHETE_SOCIALE", "ID_ANCHETA"},
            {"ID_FISA_CALCUL", "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL"},
            {"ID_ADEVERINTA_FINANTE", "ADEVERINTE_FINANTE", "ID_ADEVERINTA_FINANTE"},
            {"ID_ADEVERINT_FM", "ADEVERINTE_FORTELE_DE_MUNCA", "ID_ADEVERINTA_FM"},
        };
        // The bound has to follow the number of rows in fk. Row 0 gives FK_DOCUMENTE_SCANATE_1 on
        // ID_PERSOANA. Deleting any one parent row deletes the document's row, even while its
        // other parents remain.
        for (int i = 0; i < 6; ++i)
            c.Sql(QStringLiteral("ALTER TABLE DOCUMENTE_SCANATE ADD CONSTRAINT FK_DOCUMENTE_SCANATE_%1 FOREIGN KEY (%2) "
                                 "REFERENCES %3 (%4) ON DELETE CASCADE")
                      .arg(i + 1).arg(QLatin1String(fk[i][0]), QLatin1String(fk[i][1]), QLatin1String(fk[i][2])));
        c.Sql("CREATE GENERATOR G_ID_DOCUMENTE_SCANATE;");
        c.Sql("SET GENERATOR G_ID_DOCUMENTE_SCANATE TO 0");
    });

    // Steps 98 and 99 passed the timetable columns through text and integer types
    // on their way to TIME; step 101 makes them TIME, so these two change nothing.
    r.Pas(98, Grupare::PasIntreg, nullptr);
    r.Pas(99, Grupare::PasIntreg, nullptr);

    r.Adauga({100, Grupare::PasIntreg, 102, 101, [](ContextPas &c) {
        // Comes before the loop because a column that still holds nulls does not meet the NOT NULL
        // rule it gets below.
        CompleteazaNulurileFcHash(c.Tr, c.Q);
        for (const char *t : kFcHashObligatoriu) {
            const QString tabela = QString::fromLatin1(t);
            for (const QString &col : coloaneObligatorii(tabela))
                SeteazaNotNull(c, tabela, col);
            SeteazaNotNull(c, tabela, QStringLiteral("FC_HASH"));
        }
    }});

    r.Pas(101, Grupare::PasIntreg, [](ContextPas &c) { OreCaTimp(c); });

    r.Pas(102, Grupare::PasIntreg, [](ContextPas &c) { c.Sql(TextListaFiseAi0(102)); });

    r.Pas(103, Grupare::PasIntreg, [](ContextPas &c) {
        // Takes back one rule of step 100, so a child may again have no school locality.
        // FRECVENTEAZA_SCOALA and REPETENT keep their NOT NULL.
        StergeNotNull(c, QStringLiteral("COPIII_SOLICITANTULUI"), QStringLiteral("ID_LOCALITATE_SCOALA"));
    });

    r.Pas(104, Grupare::PasIntreg, nullptr);
    r.Pas(105, Grupare::PasIntreg, nullptr);

    r.Pas(106, Grupare::PasIntreg, [](ContextPas &c) {
        // The column helpers take the key and parent names as arguments, so the same lists serve
        // this step and step 107 with different keys. BK_CERERE comes first because the other two
        // tables refer to it.
        c.Sql(QStringLiteral("CREATE TABLE BK_CERERE (\n  ") + ColoaneBkCerere().join(QStringLiteral(",\n  ")) + u')');
        c.Sql(QStringLiteral("CREATE TABLE BK_CERERE_PERSOANE_INTR (\n  ")
              + ColoaneBkPersoaneIntr(QStringLiteral("ID_BK_CERERE_PERSOANE"), QStringLiteral("ID_BK_CERERE")).join(QStringLiteral(",\n  ")) + u')');
        c.Sql(QStringLiteral("CREATE TABLE BK_CERERE_COPII (\n  ")
              + ColoaneBkCopii(QStringLiteral("ID_BK_CERERE_COPII"), QStringLiteral("ID_BK_CERERE")).join(QStringLiteral(",\n  ")) + u')');
        // Primary keys go in before foreign keys, since Firebird accepts a reference only to a
        // primary or unique key. The cascades then chain: deleting a CERERI_DOSAR row removes its
        // BK_CERERE rows, and with them their children and dependants.
        c.Sql("ALTER TABLE BK_CERERE ADD CONSTRAINT PK_BK_CERERE PRIMARY KEY (ID_BK_CERERE)");
        c.Sql("ALTER TABLE BK_CERERE_COPII ADD CONSTRAINT PK_BK_CERERE_COPII PRIMARY KEY (ID_BK_CERERE_COPII)");
        c.Sql("ALTER TABLE BK_CERERE_PERSOANE_INTR ADD CONSTRAINT PK_BK_CERERE_PERSOANE_INTR PRIMARY KEY (ID_BK_CERERE_PERSOANE)");
        c.Sql("ALTER TABLE BK_CERERE ADD CONSTRAINT FK_BK_CERERE_1 FOREIGN KEY (ID_CERERE) REFERENCES CERERI_DOSAR (ID_CERERE) ON DELETE CASCADE");
        c.Sql("ALTER TABLE BK_CERERE_COPII ADD CONSTRAINT FK_BK_CERERE_COPII_1 FOREIGN KEY (ID_BK_CERERE) REFERENCES BK_CERERE (ID_BK_CERERE) ON DELETE CASCADE");
        c.Sql("ALTER TABLE BK_CERERE_PERSOANE_INTR ADD CONSTRAINT FK_BK_CERERE_PERSOANE_INTR_1 FOREIGN KEY (ID_BK_CERERE) REFERENCES BK_CERERE (ID_BK_CERERE) ON DELETE CASCADE");
        for (const char *g : {"G_ID_BK_CERERE", "G_ID_BK_CERERE_COPII", "G_ID_BK_CERERE_PERSOANE"}) {
            c.Sql(QStringLiteral("CREATE GENERATOR %1").arg(QLatin1String(g)));
            c.Sql(QStringLiteral("SET GENERATOR %1 TO 0").arg(QLatin1String(g)));
        }
        c.CommitRetaining();
    });

    r.Pas(107, Grupare::PasIntreg, [](ContextPas &c) {
        // Same layout as step 106, a parent snapshot with two child tables, but each table here is
        // finished with its key and generator before the next is created.
        c.Sql(QStringLiteral("CREATE TABLE BK_ANCHETA (\n  ") + ColoaneBkAncheta().join(QStringLiteral(",\n  ")) + u')');
        c.Sql("ALTER TABLE BK_ANCHETA ADD CONSTRAINT PK_BK_ANCHETA PRIMARY KEY (ID_BK_ANCHETA)");
        c.Sql("ALTER TABLE BK_ANCHETA ADD CONSTRAINT FK_BK_ANCHETA_1 FOREIGN KEY (ID_ANCHETA) REFERENCES ANCHETE_SOCIALE (ID_ANCHETA) ON DELETE CASCADE");
        c.Sql("CREATE GENERATOR G_ID_BK_ANCHETA;");
        c.Sql("SET GENERATOR G_ID_BK_ANCHETA TO 0;");
        c.Sql(QStringLiteral("CREATE TABLE BK_ANCHETA_COPII (\n  ")
              + ColoaneBkCopii(QStringLiteral("ID_BK_ANCHETA_COPII"), QStringLiteral("ID_BK_ANCHETA")).join(QStringLiteral(",\n  ")) + u')');
        c.Sql("ALTER TABLE BK_ANCHETA_COPII ADD CONSTRAINT PK_BK_ANCHETA_COPII PRIMARY KEY (ID_BK_ANCHETA_COPII)");
        c.Sql("ALTER TABLE BK_ANCHETA_COPII ADD CONSTRAINT FK_BK_ANCHETA_COPII_1 FOREIGN KEY (ID_BK_ANCHETA) REFERENCES BK_ANCHETA (ID_BK_ANCHETA) ON DELETE CASCADE");
        c.Sql("CREATE GENERATOR G_ID_BK_ANCHETA_COPII");
        c.Sql("SET GENERATOR G_ID_BK_ANCHETA_COPII TO 0");
        c.Sql(QStringLiteral("CREATE TABLE BK_ANCHETA_PERSOANE_INTR (\n  ")
              + ColoaneBkPersoaneIntr(QStringLiteral("ID_BK_ANCHETA_PERSOANE"), QStringLiteral("ID_BK_ANCHETA")).join(QStringLiteral(",\n  ")) + u')');
        c.Sql("ALTER TABLE BK_ANCHETA_PERSOANE_INTR ADD CONSTRAINT PK_BK_ANCHETA_PERSOANE_INTR PRIMARY KEY (ID_BK_ANCHETA_PERSOANE)");
        c.Sql("ALTER TABLE BK_ANCHETA_PERSOANE_INTR ADD CONSTRAINT FK_BK_ANCHETA_PERSOANE_INTR_1 FOREIGN KEY (ID_BK_ANCHETA) REFERENCES BK_ANCHETA (ID_BK_ANCHETA) ON DELETE CASCADE");
        c.Sql("CREATE GENERATOR G_ID_BK_ANCHETA_PERSOANE");
        c.Sql("SET GENERATOR G_ID_BK_ANCHETA_PERSOANE TO 0");
    });

    r.Pas(108, Grupare::PasIntreg, [](ContextPas &c) {
        // Moves the snapshot's parent from ANCHETE_SOCIALE to ANCHETE_SOCIALE_DOSAR, so deletes
        // now cascade from the latter. The new key cannot be created while BK_ANCHETA holds an
        // ID_ANCHETA with no matching ID_ANCHETA_SOCIALA.
        c.Sql("ALTER TABLE BK_ANCHETA DROP CONSTRAINT FK_BK_ANCHETA_1");
        // The drop is committed first because the constraint added next reuses the same name.
        c.CommitRetaining();
        c.Sql("alter table BK_ANCHETA add constraint FK_BK_ANCHETA_1 foreign key (ID_ANCHETA) references ANCHETE_SOCIALE_DOSAR(ID_ANCHETA_SOCIALA) on delete CASCADE");
    });

    // The series values are cut to 10 characters. The columns keep their declared
    // length of 11: narrowing them means rebuilding columns that the income-history
    // triggers read, and the values already fit.
    r.Pas(109, Grupare::PasIntreg, [](ContextPas &c) {
        const std::pair<const char *, const char *> serii[] = {
            {"PERSOANE_H2", "H2_1_SERIA"}, {"PERSOANE_H10", "H10_1_SERIA"}, {"PERSOANE_H10", "H10_2_SERIA"}};
        // Each column is committed by itself, so a failure on the last one leaves the first two
        // already done.
        for (const auto &s : serii) {
            NormalizeazaSerii(c.Q, QString::fromLatin1(s.first), QString::fromLatin1(s.second));
            c.CommitRetaining();
        }
    });
}

} // namespace schema::p096
