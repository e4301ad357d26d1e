#include "schema/SchemaStep.h"

namespace schema {

namespace {

// One row per run that two workstations must never do at once; a run claims its work by locking its
// row. The keys are the ones the program's runs ask for.
const struct { int Id; const char *Denumire; } kLucrari[] = {
    {7, "Salvarea utilizatorilor"},
    {9, "Salvarea dispozitiilor, inchiderea de luna, recalcularea"},
    {13, "Importul anexei 2"},
    {14, "Preluarea adeverintelor"},
    {15, "Generarea dosarelor pentru incalzire"},
    {19, "Importul persoanelor"},
    {20, "Numerele de dosar, de cerere, de ancheta si de fisa de calcul"},
};

} // namespace

// From version 156 to 158: the runs' claims move to a table of their own, which no other table refers to,
// no trigger watches and no list reads, so that a save elsewhere never waits on a claim (they locked rows
// of the access sections, which every saved right refers to). A year keeps one HCL row, and the keys of
// the minimum-income and ISR lines are drawn from their generators from now on.
void AdaugaPasul_157(RegistruPasi &r)
{
    // whole steps: a step cut off at its commit leaves its work to a lost connection, which holds the settings
    // row with it, so the next start is told the database is held instead of meeting the step's rows
    r.Adauga({156, Grupare::PasIntreg, 157, 157, [](ContextPas &c) {
        c.Sql(QStringLiteral("CREATE TABLE LUCRARI_REZERVATE (ID_LUCRARE INTEGER NOT NULL, "
                             "DENUMIRE VARCHAR(100) NOT NULL, CONSTRAINT PK_LUCRARI_REZERVATE PRIMARY KEY (ID_LUCRARE))"));
        // Two workstations saving a new year at once could each insert it. Every reader took the first row
        // of the year in storage order, so that one stays and holds what the page showed and the
        // calculations used; the later ones go, each written to the audit trail by its delete trigger under
        // the upgrade's name.
        c.Sql(QStringLiteral(
            "EXECUTE BLOCK AS\n"
            "DECLARE VAZUTE VARCHAR(8000) = '|';\n"
            "BEGIN\n"
            "  INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, PENTRU_TABELA) VALUES ('ACTUALIZARE', '-', 'CFG_HCL');\n"
            "  FOR SELECT AN_CURENT FROM CFG_HCL AS CURSOR R DO\n"
            "  BEGIN\n"
            "    IF (POSITION('|' || R.AN_CURENT || '|' IN VAZUTE) > 0) THEN\n"
            "      DELETE FROM CFG_HCL WHERE CURRENT OF R;\n"
            "    ELSE\n"
            "      VAZUTE = VAZUTE || R.AN_CURENT || '|';\n"
            "  END\n"
            "  DELETE FROM TMP_FOR_DELETE WHERE PENTRU_TABELA = 'CFG_HCL';\n"
            "END"));
        c.Sql(QStringLiteral("ALTER TABLE CFG_HCL ADD CONSTRAINT UQ_CFG_HCL_AN_CURENT UNIQUE (AN_CURENT)"));
        c.Sql(QStringLiteral(
            "EXECUTE BLOCK AS\n"
            "DECLARE D BIGINT;\n"
            "BEGIN\n"
            "  D = MAXVALUE((SELECT COALESCE(MAX(ID_LINIE), 0) FROM CFG_SAL_MIN),\n"
            "               (SELECT COALESCE(MAX(ID_LINIE), 0) FROM FORMULE_ISR_VALORI_ASF)) - GEN_ID(G_ID_LINIE, 0);\n"
            "  IF (D > 0) THEN D = GEN_ID(G_ID_LINIE, D);\n"
            "  D = (SELECT COALESCE(MAX(ID_FORMULA_ISR), 0) FROM FORMULE_ISR) - GEN_ID(G_ID_FORMULA_ISR, 0);\n"
            "  IF (D > 0) THEN D = GEN_ID(G_ID_FORMULA_ISR, D);\n"
            "END"));
    }});
    // the table's rows in a transaction after the one that made it: the engine makes a table at its commit
    r.Adauga({157, Grupare::PasIntreg, 158, 158, [](ContextPas &c) {
        for (const auto &l : kLucrari)
            c.Sql(QStringLiteral("UPDATE OR INSERT INTO LUCRARI_REZERVATE (ID_LUCRARE, DENUMIRE) VALUES (%1, '%2') "
                                 "MATCHING (ID_LUCRARE)")
                      .arg(l.Id)
                      .arg(QLatin1String(l.Denumire)));
    }});
}

} // namespace schema
