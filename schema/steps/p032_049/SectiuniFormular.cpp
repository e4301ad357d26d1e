/*
 * Builds the Firebird statements, as text, that create the PERSOANE_G, PERSOANE_H and PERSOANE_F
 * section tables, link them to PERSOANE, widen PERSOANE itself and redefine the procedure
 * SET_CFG_ALL_FINAL. No SQL runs here: the caller gets a QString and has to send it, a table's
 * CREATE before its foreign key. The income tables take their shape from kSectiuni and
 * LatimeSerie. The procedure is generated from the single ordered list in valoriCfg, which keeps
 * its outputs, working variables, resets and comparisons in step.
 */
#include "SectiuniFormular.h"

#include <iterator>

namespace schema::p032_049 {

namespace {

// Pairs of section number and item count. CreeazaPersoaneH finds a section by its number, not its
// position, so {2, 21} gives PERSOANE_H2 its 21 items wherever the pair stands.
const SectiuneVenit kSectiuni[] = {{1, 3},  {2, 21}, {3, 1},  {4, 5},  {5, 10}, {6, 4},  {7, 4},  {8, 9}, {9, 4},
                                   {10, 2}, {11, 1}, {12, 5}, {13, 1}, {14, 3}, {15, 2}, {16, 1}, {17, 4}};

// Both values go into one arg call, so a percent sign in the column text is not taken for another
// placeholder. The list must not be empty; the callers here start theirs with ID_PERSOANA.
QString tabela(const QString &nume, const QStringList &coloane)
{
    return QStringLiteral("CREATE TABLE %1 (\n    %2)").arg(nume, coloane.join(QStringLiteral(",\n    ")));
}

// Leaves the null rule to the two users: CreeazaPersoaneG appends NOT NULL,
// AdaugaColoanePersoane33 keeps the columns nullable.
QStringList bunuriG2()
{
    QStringList c;
    for (int k = 1; k <= 75; ++k)
        c << QStringLiteral("G2_%1 NUMERIC(15,2)").arg(k);
    return c;
}

} // namespace

// Hands out the static array itself, so the pointer stays valid for the whole run and must not be
// freed.
const SectiuneVenit *SectiuniVenit(int &cate)
{
    cate = static_cast<int>(std::size(kSectiuni));
    return kSectiuni;
}

// Does not check that the item exists: anything but (2, 1), (10, 1) and (10, 2) gives 10, unknown
// sections included.
int LatimeSerie(int sectiune, int item)
{
    if ((sectiune == 2 && item == 1) || (sectiune == 10 && item == 1))
        return 11;
    if (sectiune == 10 && item == 2)
        return 24;
    return 10;
}

// Yields 105 columns: the person id, 29 group columns and the 75 amounts. All are NOT NULL without
// a default, so an insert has to supply each one.
QString CreeazaPersoaneG()
{
    QStringList c = {QStringLiteral("ID_PERSOANA INTEGER NOT NULL")};
    // the goods groups of section G: group number and its sub-items (0: a single column)
    const std::pair<int, int> grupe[] = {{1, 0}, {2, 2}, {3, 9}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 8}, {9, 0}};
    for (auto [g, n] : grupe) {
        // Group 1 gives the bare G1, group 3 gives G31 to G39. The digits are joined without a
        // separator, so names stay unambiguous only while both numbers are below 10; G21 of group
        // 2 is not the G2_1 of bunuriG2.
        if (n == 0)
            c << QStringLiteral("G%1 INTEGER NOT NULL").arg(g);
        for (int k = 1; k <= n; ++k)
            c << QStringLiteral("G%1%2 INTEGER NOT NULL").arg(g).arg(k);
    }
    for (const QString &g2 : bunuriG2())
        c << g2 + QStringLiteral(" NOT NULL");
    return tabela(QStringLiteral("PERSOANE_G"), c);
}

// Five columns per item follow the person id, so section 2 has 106 columns. A number missing from
// kSectiuni leaves itemi at 0 and yields a table with ID_PERSOANA alone, without an error.
QString CreeazaPersoaneH(int sectiune)
{
    int cate = 0;
    const SectiuneVenit *s = SectiuniVenit(cate);
    int itemi = 0;
    for (int i = 0; i < cate; ++i)
        if (s[i].Numar == sectiune)
            itemi = s[i].Itemi;
    QStringList c = {QStringLiteral("ID_PERSOANA INTEGER NOT NULL")};
    for (int k = 1; k <= itemi; ++k) {
        const QString h = QStringLiteral("H%1_%2").arg(sectiune).arg(k);
        c << h + QStringLiteral(" INTEGER NOT NULL")
          << QStringLiteral("%1_SERIA VARCHAR(%2) NOT NULL").arg(h).arg(LatimeSerie(sectiune, k))
          << h + QStringLiteral("_NR VARCHAR(24) NOT NULL")
          << h + QStringLiteral("_DATA DATE NOT NULL")
          << h + QStringLiteral("_VALOARE NUMERIC(15,2) NOT NULL");
    }
    return tabela(QStringLiteral("PERSOANE_H%1").arg(sectiune), c);
}

QString CreeazaPersoaneF()
{
    QStringList c = {QStringLiteral("ID_PERSOANA INTEGER"), QStringLiteral("F_GOSPODARESTE INTEGER")};
    // the kinds of home, each with its rooms and surface
    for (const char *fel : {"CASA_CU_CURTE", "CASA_FARA_CURTE", "CASA_AP", "LOC_SOC", "LOC_SERV", "LOC_NECES"}) {
        const QString f = QStringLiteral("F_SL_") + QLatin1String(fel);
        c << f + QStringLiteral(" INTEGER") << f + QStringLiteral("_CAMERE INTEGER")
          << f + QStringLiteral("_SUPRAFATA NUMERIC(15,2)");
    }
    c << QStringLiteral("F_SL_INSTITUTIONALIZAT INTEGER") << QStringLiteral("F_SL_FARA_LOCUINTA INTEGER")
      << QStringLiteral("F_REG_TERMIC INTEGER") << QStringLiteral("F_TIP_LOCUINTA INTEGER")
      << QStringLiteral("F_REGIM_JURIDIC INTEGER") << QStringLiteral("F_REGIM_JURIDIC_ALTELE VARCHAR(256)");
    for (int k = 1; k <= 4; ++k)
        c << QStringLiteral("F_INCALZIRE_%1 CHAR(1)").arg(k);
    c << QStringLiteral("F_MOD_DOBANDIRE INTEGER") << QStringLiteral("F_MOD_DOBANDIRE_ALTELE VARCHAR(256)")
      << QStringLiteral("F_ASIGURARE INTEGER") << QStringLiteral("F_ASIGURARE_SOCIETATE VARCHAR(256)")
      << QStringLiteral("F_ASIGURARE_NR_POLITA VARCHAR(256)") << QStringLiteral("F_ASIGURARE_D_START DATE")
      << QStringLiteral("F_ASIGURARE_D_STOP DATE") << QStringLiteral("F_INCALZIRE_FURNIZOR VARCHAR(256)")
      << QStringLiteral("F_INCALIZRE_COD_TITULAR VARCHAR(256)");
    // Must stay after the last column is appended, since a definition added below this loop would
    // be nullable.
    for (QString &col : c)
        col += QStringLiteral(" NOT NULL");
    return tabela(QStringLiteral("PERSOANE_F"), c);
}

// The suffix G gives FK_PERSOANE_G_1 on PERSOANE_G. Both tables must exist already; deleting a
// person then removes that person's section rows.
QString CheieStrainaSectiune(const QString &sufix)
{
    return QStringLiteral("ALTER TABLE PERSOANE_%1 ADD CONSTRAINT FK_PERSOANE_%1_1\n"
                          "FOREIGN KEY (ID_PERSOANA) REFERENCES PERSOANE (ID_PERSOANA)\n"
                          "ON DELETE CASCADE")
        .arg(sufix);
}

// Adds 84 columns, nine of section F and the 75 goods amounts, all nullable, so persons already
// stored simply hold null in them.
QString AdaugaColoanePersoane33()
{
    QStringList c = {QStringLiteral("F_MOD_DOBANDIRE INTEGER"),          QStringLiteral("F_MOD_DOBANDIRE_ALTELE VARCHAR(256)"),
                     QStringLiteral("F_ASIGURARE INTEGER"),              QStringLiteral("F_ASIGURARE_SOCIETATE VARCHAR(256)"),
                     QStringLiteral("F_ASIGURARE_NR_POLITA VARCHAR(256)"), QStringLiteral("F_ASIGURARE_D_START DATE"),
                     QStringLiteral("F_ASIGURARE_D_STOP DATE"),          QStringLiteral("F_INCALZIRE_FURNIZOR VARCHAR(256)"),
                     QStringLiteral("F_INCALIZRE_COD_TITULAR VARCHAR(256)")};
    c << bunuriG2();
    return QStringLiteral("ALTER TABLE PERSOANE\n    ADD ") + c.join(QStringLiteral(",\n    ADD "));
}

namespace {

// The values SET_CFG_ALL_FINAL follows day by day, with their types.
QList<std::pair<QString, QString>> valoriCfg()
{
    // The order matters: ten fixed values come first, then 24 interval values, 12 for each p.
    // AlterSetCfgAllFinal cuts the list at index 10, so a value inserted before the intervals must
    // move that index too.
    QList<std::pair<QString, QString>> v = {
        {QStringLiteral("SALAR"), QStringLiteral("NUMERIC(15,2)")},
        {QStringLiteral("ISR"), QStringLiteral("NUMERIC(15,2)")},
        {QStringLiteral("NR_ORE"), QStringLiteral("NUMERIC(15,2)")},
        {QStringLiteral("LEGEA_PT_SALAR_MINIM"), QStringLiteral("VARCHAR(512)")},
    };
    for (const char *p : {"PERS1", "PERS2", "PERS3", "PERS4", "PERS5", "PERS_EXTRA"})
        v.append({QLatin1String(p), QStringLiteral("NUMERIC(15,2)")});
    for (int p = 1; p <= 2; ++p) {
        for (int i = 1; i <= 2; ++i) {
            v.append({QStringLiteral("P%1_START_INTERVAL_%2").arg(p).arg(i), QStringLiteral("NUMERIC(15,2)")});
            v.append({QStringLiteral("P%1_STOP_INTERVAL_%2").arg(p).arg(i), QStringLiteral("NUMERIC(15,2)")});
        }
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 4; ++k) {
                // the first interval says COPII from two children on, the second always COPIL
                const QString copii = (i == 1 && k > 1) ? QStringLiteral("COPII") : QStringLiteral("COPIL");
                // The names double as columns of FORMULE_ISR_VALORI_ASF and must match them, as in
                // P1_INTERVAL_1_1_COPIL and P1_INTERVAL_1_2_COPII.
                v.append({QStringLiteral("P%1_INTERVAL_%2_%3_%4").arg(p).arg(i).arg(k).arg(copii), QStringLiteral("NUMERIC(15,4)")});
            }
    }
    return v;
}

// The default count of -1 makes mid run to the end of the list.
QStringList nume(const QList<std::pair<QString, QString>> &v, const QString &prefix, int from, int count = -1)
{
    QStringList out;
    for (const auto &p : v.mid(from, count))
        out << prefix + p.first;
    return out;
}

} // namespace

// The generated procedure walks day by day, reads the day's values into N_ variables and compares
// them with the outputs, which hold the open period. With a start on 1 January and a new SALAR
// from 10 January, it returns 1 to 9 January with the old wage, then a period starting on 10
// January.
QString AlterSetCfgAllFinal()
{
    const auto v = valoriCfg();
    QStringList iesiri = {QStringLiteral("DATA_START DATE"), QStringLiteral("DATA_STOP DATE"),
                          QStringLiteral("VALOARE NUMERIC(15,2)"), QStringLiteral("TIP VARCHAR(10)")};
    QStringList variabile;
    QStringList copiaza;
    QStringList diferente;
    QStringList golire;
    for (const auto &[n, t] : v) {
        iesiri << n + u' ' + t;
        variabile << QStringLiteral("DECLARE VARIABLE N_%1 %2;").arg(n, t);
        copiaza << QStringLiteral("%1 = N_%1;").arg(n);
        // IS DISTINCT FROM treats null against a value as a change, where a plain inequality would
        // give unknown and miss it.
        diferente << QStringLiteral("N_%1 IS DISTINCT FROM %1").arg(n);
        // The first letter of the type picks the reset: VARCHAR becomes an empty string, anything
        // else 0.
        golire << (t.startsWith(u'V') ? QStringLiteral("N_%1 = '';") : QStringLiteral("N_%1 = 0;")).arg(n);
    }
    const QString bare = nume(v, QString(), 10).join(QStringLiteral(", "));
    const QString inBare = nume(v, QStringLiteral(":N_"), 10).join(QStringLiteral(", "));

    QString text;
    text += QStringLiteral("ALTER PROCEDURE SET_CFG_ALL_FINAL (\n    DIN_DATA DATE)\nRETURNS (\n    ");
    text += iesiri.join(QStringLiteral(",\n    "));
    text += QStringLiteral(")\nAS\nDECLARE VARIABLE ZI DATE;\nDECLARE VARIABLE ULTIMA_ZI DATE;\nDECLARE VARIABLE ZI_ORE DATE;\n");
    text += variabile.join(u'\n');
    // The walk ends on the later of the last configuration day and the last day in
    // FORMULE_NR_ORE_MUNCA. Without a start or an end the procedure exits and returns no rows. A
    // null DATA_START marks that no period is open yet.
    text += QStringLiteral(
        "\nBEGIN\n"
        "  SELECT MIN(DIN_DATA), MAX(PANA_IN_DATA) FROM GET_CFG_ALL(:DIN_DATA) INTO :ZI, :ULTIMA_ZI;\n"
        "  SELECT MAX(DATA_STOP) FROM FORMULE_NR_ORE_MUNCA WHERE DATA_STOP >= :DIN_DATA INTO :ZI_ORE;\n"
        "  IF (ZI_ORE IS NOT NULL AND (ULTIMA_ZI IS NULL OR ZI_ORE > ULTIMA_ZI)) THEN ULTIMA_ZI = ZI_ORE;\n"
        "  IF (ZI IS NULL OR ULTIMA_ZI IS NULL) THEN EXIT;\n"
        "  DATA_START = NULL;\n"
        "  TIP = 'PERIOADA';\n"
        "  WHILE (ZI <= ULTIMA_ZI) DO\n"
        "  BEGIN\n    ");
    // The resets must precede the day's reads: a SELECT INTO that finds no row leaves its
    // variables unchanged, so an uncovered day would otherwise repeat the previous day's values.
    text += golire.join(QStringLiteral("\n    "));
    text += QStringLiteral(
        "\n    SELECT FIRST 1 VALOARE, NR_ORE_LUNAR, LEGEA FROM FORMULE_SALAR_MINIM\n"
        "      WHERE DATA_START <= :ZI AND DATA_STOP >= :ZI INTO :N_SALAR, :N_NR_ORE, :N_LEGEA_PT_SALAR_MINIM;\n"
        "    SELECT FIRST 1 VALOARE FROM FORMULE_ISR WHERE DATA_START <= :ZI AND DATA_STOP >= :ZI INTO :N_ISR;\n"
        "    SELECT FIRST 1 PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA FROM CFG_SAL_MIN\n"
        "      WHERE DATA_START <= :ZI AND DATA_STOP >= :ZI\n"
        "      INTO :N_PERS1, :N_PERS2, :N_PERS3, :N_PERS4, :N_PERS5, :N_PERS_EXTRA;\n"
        "    SELECT FIRST 1 ");
    text += bare;
    text += QStringLiteral("\n      FROM FORMULE_ISR_VALORI_ASF WHERE DATA_START <= :ZI AND DATA_STOP >= :ZI\n      INTO ");
    text += inBare;
    text += QStringLiteral(";\n    IF (DATA_START IS NULL) THEN\n    BEGIN\n      ");
    text += copiaza.join(QStringLiteral("\n      "));
    text += QStringLiteral("\n      DATA_START = ZI;\n    END\n    ELSE IF (");
    text += diferente.join(QStringLiteral("\n          OR "));
    // SUSPEND must come before the copy, while the outputs still hold the period being closed.
    text += QStringLiteral(") THEN\n    BEGIN\n      DATA_STOP = ZI - 1;\n      VALOARE = SALAR;\n      SUSPEND;\n      ");
    text += copiaza.join(QStringLiteral("\n      "));
    // The loop returns a period only when a later day differs, so the last one is still open here
    // and is closed with ULTIMA_ZI.
    text += QStringLiteral("\n      DATA_START = ZI;\n    END\n    ZI = ZI + 1;\n  END\n"
                           "  DATA_STOP = ULTIMA_ZI;\n  VALOARE = SALAR;\n  SUSPEND;\nEND");
    return text;
}

} // namespace schema::p032_049
