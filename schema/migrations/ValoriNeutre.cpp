/*
 * Builds and runs the UPDATE statements that replace NULLs with a neutral value, in two fills. The
 * first is driven by text lists of columns per table and type, with a few values of its own; the
 * second has a separate list of tables and literals and also sets FC_HASH. Both produce a list of
 * statements, in which a select stands for a column that must not be invented, and hand it to one
 * runner. The runner executes the updates and turns the rows found by the selects into lines of
 * the closing note.
 */
#include "Migrari.h"
#include "NotaMigrari.h"

#include "core/util/TDateTime.h"
#include "platform/db/Error.h"

#include <QHash>
#include <vector>

namespace schema {

namespace {

// The empty date: day 0 of the date count, as the day.month.year formatter writes it.
QString dataZero()
{
    // Firebird reads a date text with dots as day.month.year, so the separator is part of what
    // makes the literal valid.
    return TDateTime::FromDays(0).ToDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// One column to fill. An empty Valoare asks for the neutral value of Tip, which TextValoareNeutra
// chooses.
struct Intrare
{
    QString Tabela;
    QString Coloana;
    QString Tip;
    QString Valoare;
};

// One table's columns as "TYPE: COL COL …; TYPE: …".
void adaugaTabela(std::vector<Intrare> &out, const QString &tabela, const QString &coloane)
{
    // "VARCHAR: SERIE NUMAR; DATE: DATA_EMITERII" gives three entries: SERIE and NUMAR as VARCHAR,
    // DATA_EMITERII as DATE. Empty parts are skipped, so a closing semicolon or doubled blanks do
    // no harm.
    for (const QString &grup : coloane.split(u';', Qt::SkipEmptyParts)) {
        // Each group needs its colon: without one, the whole group would be taken as the type and
        // its words as columns.
        const int sep = grup.indexOf(u':');
        // The trim removes the blank that follows a semicolon; TextValoareNeutra compares the type
        // exactly and raises for " DATE".
        const QString tip = grup.left(sep).trimmed();
        for (const QString &col : grup.mid(sep + 1).split(u' ', Qt::SkipEmptyParts))
            out.push_back({tabela, col, tip, QString()});
    }
}

// Shared by six case tables, so a column added here must exist in all of them.
const QString kMartor = QStringLiteral("VARCHAR: NR_SUSPENDARE STADIU_CURENT_DOSAR; INTEGER: NR_DOSAR; DATE: SUSPENDAT DATA_DOSAR");
const QString kAdeverinteFinante = QStringLiteral("VARCHAR: SERIE NUMAR EMISA_DE; DATE: DATA_EMITERII");
const QString kCopii = QStringLiteral(
    "VARCHAR: CNP SERIE_ACT_IDENTITATE NR_ACT_IDENTITATE SCOALA CLASA TARA_ALTA_ASISTENTA; CHAR: GRAD_DIZABILITATE;"
    "INTEGER: TIP_ACT_IDENTITATE TIP_SCOALA REALIZEAZA_VENITURI_DIN_MUNCA BENEFICIAZA_DE_ALTA_ASISTENTA GRAD_RUDENIE "
    "ID_LOCALITATE_SCOALA FRECVENTEAZA_SCOALA REPETENT; DATE: DATA_NASTERII");
// %1: F_REGIM_JURIDIC_ALTELE in PERSOANE, D_TITULARUL_ESTE_SINGUR in its snapshot
const QString kPersoane = QStringLiteral(
    "VARCHAR: PRENUME CNP NR BL SC ET AP TIP_BULETIN SERIE_BULETIN BULETIN_ELIBERAT_DE NR_BULETIN SERIE_PASAPORT "
    "NR_PASAPORT OFICIUL_POSTAL TELEFON ADRESA_AFARA STARE_CIVILA_ALTA SITUATIA_SCOLARA_ACT_DOVEDITOR "
    "BENEFICIAZA_DE_ALTA_AS_TARA SITUATIA_PROFESIONALA_ALTELE LUCREAZA_IN_AFARA_TARII_TARA TITULAR_CONT NUMAR_CONT "
    "BANCA ALTA_TARA ALTA_LOCALITATE OBSERVATII %1 GRAD_DIZABILITATE MOBIL FAX MAIL A_CETATENIE_ROMANA "
    "A_CETATENIE_UE A_CETATENIE_TARA; CHAR: B_AJUTOR_SOCIAL B_ASF B_AJUTOR_INCALZIRE;"
    "INTEGER: STARE_CIVILA SITUATIA_SCOLARA BENEFICIAZA_DE_ALTA_ASISTENTA SITUATIA__PROFESIONALA "
    "LUCREAZA_IN_AFARA_TARII IN_CALITATE_DE_REPREZENTANT_AL MOD_PLATA TARA_UE A_STARE_CIVILA H0;"
    "DATE: BULETIN_ELIBERAT_LA_DATA");
const QString kPersoaneD = QStringLiteral(
    "VARCHAR: D_TITULARUL_ESTE_SINGUR D1_NUME D1_PRENUME D1_CNP D1_TIP_ACT_IDENTITATE D1_ACT_IDENTITIATE_SERIA "
    "D1_ACT_IDENTITATE_NR D1_ACT_IDENTITATE_ELIBERAT_DE D1_SERIE_PASAPORT D1_NR_PASAPORT D1_GRAD_DIZABILITATE D2_NR "
    "D2_BLOC D2_SCARA D2_ETAJ D2_APARTAMEN D2_OFICIU_POSTAL D2_TELEFON D3_TARA D3_ALTA_LOCALITATE D4_ACT_DOVEDITOR "
    "D5_TARA_ALTA_ASISTENTA D6_DETALII D7_TARA D2_LOCALITATE D2_STRADA;"
    "INTEGER: D3_RESEDINTA_AFARA D3_STATUT_AFARA__ALTA_TARA D4_SITUATIA_SCOLARA D5_BENEFICIAZA_DE_ALTA_AS "
    "D6_SITUATIA_PROFESIONALA D7_LUCREAZA_AFARA D2_COD_POSTAL");
const QString kInIntretinere = QStringLiteral(
    "VARCHAR: PRENUME CNP TIP_BULETIN SERIE_BULETIN NR_BULETIN BULETIN_ELIBERAT_DE SERIE_PASAPORT NR_PASAPORT "
    "LOCALITATE STRADA NR COD_POSTAL BLOC SC ETAJ AP OFICIU_POSTAL TELEFON ALTA_TARA ALTA_LOCALITATE "
    "SITUATIE_SCOLARA_ACT_DOVEDITOR BENEFICIAZA_DE_ALTA_ASIST_DIN_T SITUATIA_PROFESIONALA_DETALII "
    "LUCREAZA_IN_AFARA_TARII_TARA GRAD_DIZABILITATE;"
    "INTEGER: RESEDINTA_IN_AFARA_TARII TIP_ALTA_TARA SITUATIA_SCOLARA BENEFICIAZA_DE_ALTA_ASISTENTA "
    "SITUATIA_PROFESIONALA LUCREAZA_IN_AFARA_TARII; DATE: BULETIN_ELIBERAT_LA_DATA");

// Income items of the old PERSOANE_H snapshot: section number and item count.
const std::pair<int, int> kItemiBkPersoaneH[] = {{3, 1}, {4, 5}, {5, 10}, {6, 4}, {7, 4}, {8, 9}, {9, 4}, {10, 2},
                                                 {11, 1}, {12, 5}, {13, 1}, {14, 3}, {15, 2}, {16, 1}, {17, 4}};

// Writes the column list in the form that adaugaTabela reads. The pair {4, 5} stands for H4_1 to
// H4_5, and each item brings five columns: H4_1, H4_1_SERIA, H4_1_NR, H4_1_DATA and H4_1_VALOARE.
// The 56 items and the two totals make 282 columns.
QString coloaneBkPersoaneH()
{
    QString text = QStringLiteral("NUMERIC: H0_VENIT_LUNAR_TOTAL H0_VENIT_LUNAR_PERS;");
    for (auto [n, m] : kItemiBkPersoaneH)
        for (int k = 1; k <= m; ++k)
            text += QStringLiteral("INTEGER: H%1_%2; VARCHAR: H%1_%2_SERIA H%1_%2_NR; DATE: H%1_%2_DATA; NUMERIC: H%1_%2_VALOARE;")
                        .arg(n).arg(k);
    return text;
}

QString fara(QString coloane, const QStringList &scoase)
{
    // The blank in front and the blank or semicolon behind make sure that only a whole name goes:
    // taking out SCOALA would leave TIP_SCOALA alone. Two forms are needed because a name may
    // stand inside its group or at its end, as REPETENT does. A name that closes the text without
    // a semicolon is not found.
    for (const QString &c : scoase)
        coloane.replace(u' ' + c + u' ', QStringLiteral(" ")).replace(u' ' + c + u';', QStringLiteral(";"));
    return coloane;
}

// The entries that carry a value of their own; every other entry writes the neutral value of its type.
const QHash<QString, QString> &valoriDate()
{
    // Keys are "TABLE.COLUMN" in the exact spelling of the column lists; a key that matches no
    // entry has no effect. The BK_ tables are separate names: PERSOANE.B_ASF gets 'N', while
    // BK_PERSOANE.B_ASF gets an empty text. A value for a DATE column would be ignored by
    // TextValoareNeutra.
    static const QHash<QString, QString> v = {
        {QStringLiteral("AJUTOR_INCALZIRE_MARTOR.NR_DOSAR"), QStringLiteral("-1")},
        {QStringLiteral("ALOCATIE_COMPL_MARTOR.NR_DOSAR"), QStringLiteral("-1")},
        {QStringLiteral("ALOCATIE_MONOPARENT_MARTOR.NR_DOSAR"), QStringLiteral("-1")},
        {QStringLiteral("CODURI_POSTALE.DE_LA_NR"), QStringLiteral("-1")},
        {QStringLiteral("CODURI_POSTALE.LA_NR"), QStringLiteral("-1")},
        {QStringLiteral("ANCHETE_SOCIALE_DOSAR.SE_APROBA"), QStringLiteral("N")},
        {QStringLiteral("COMPONENTA_PERSOANE.DREPT_DE_MUNCA"), QStringLiteral("N")},
        {QStringLiteral("COMPONENTA_PERSOANE.MUNCESTE"), QStringLiteral("N")},
        {QStringLiteral("COPIII_SOLICITANTULUI.GRAD_DIZABILITATE"), QStringLiteral("N")},
        {QStringLiteral("PERSOANE.B_AJUTOR_SOCIAL"), QStringLiteral("N")},
        {QStringLiteral("PERSOANE.B_ASF"), QStringLiteral("N")},
        {QStringLiteral("PERSOANE.B_AJUTOR_INCALZIRE"), QStringLiteral("N")},
        {QStringLiteral("PERSOANE_IN_INTRETINERE.GRAD_DIZABILITATE"), QStringLiteral("N")},
        {QStringLiteral("PERSOANE_IN_INTRETINERE.TIP_BULETIN"), QStringLiteral("BI")},
        {QStringLiteral("DISPOZITIA_PRIMARULUI.STARE"), QStringLiteral("ACORDARE")},
    };
    return v;
}

// Columns whose only fill would be an arbitrary existing row's key: they stay
// NULL and the rows are listed in the closing note instead.
struct Neinventat
{
    QString Tabela;
    QString Coloana;
    // The column whose values identify the unfilled rows in the note.
    QString Cheie;
};

const Neinventat kLocalitateScoala{QStringLiteral("COPIII_SOLICITANTULUI"), QStringLiteral("ID_LOCALITATE_SCOALA"),
                                  QStringLiteral("ID_COPIL")};
const Neinventat kPersoanaAdeverinta{QStringLiteral("ADEVERINTE_FINANTE"), QStringLiteral("ID_PERSOANA"),
                                    QStringLiteral("ID_ADEVERINTA_FINANTE")};

// Returns the entry for a column that must stay NULL, or nullptr for one that may be filled. Table
// and column must both match, so the school locality in BK_COPIII_SOLICITANTULUI is filled with 0
// like other integers.
const Neinventat *neinventat(const QString &tabela, const QString &coloana)
{
    for (const Neinventat *n : {&kLocalitateScoala, &kPersoanaAdeverinta})
        if (n->Tabela == tabela && n->Coloana == coloana)
            return n;
    return nullptr;
}

QString selectRamase(const Neinventat &n)
{
    // For the school locality this gives "select ID_COPIL from COPIII_SOLICITANTULUI where
    // ID_LOCALITATE_SCOALA is null order by ID_COPIL". ruleaza recognises the statement by this
    // exact text, so both sides must build it here.
    return QStringLiteral("select %1 from %2 where %3 is null order by %1").arg(n.Cheie, n.Tabela, n.Coloana);
}

const std::vector<Intrare> &intrariNulurile()
{
    // Built on the first call and then kept, so later calls return the same list. The order of the
    // t calls, and of the columns in each, is the order in which the statements run.
    static const std::vector<Intrare> intrari = [] {
        std::vector<Intrare> out;
        auto t = [&](const char *tabela, const QString &coloane) { adaugaTabela(out, QLatin1String(tabela), coloane); };
        t("UTILIZATORI", QStringLiteral("VARCHAR: PRENUME FUNCTIE LEGITIMATIE"));
        t("ADEVERINTE_FINANTE", kAdeverinteFinante);
        t("AJUTOR_INCALZIRE_MARTOR", kMartor);
        t("ALOCATIE_COMPL_MARTOR", kMartor);
        t("ALOCATIE_MONOPARENT_MARTOR", kMartor);
        t("ANCHETE_SOCIALE_DOSAR", QStringLiteral("VARCHAR: INFO_I INFO_J INFO_K INFO_L; CHAR: SE_APROBA"));
        t("BK_ADEVERINTE_FINANTE", kAdeverinteFinante);
        // The two names are removed from the shared list, so no fill is attempted for them in this
        // table.
        t("BK_COPIII_SOLICITANTULUI", fara(kCopii, {QStringLiteral("FRECVENTEAZA_SCOALA"), QStringLiteral("REPETENT")}));
        t("BK_PERSOANE", kPersoane.arg(QStringLiteral("D_TITULARUL_ESTE_SINGUR")));
        t("BK_PERSOANE_D", kPersoaneD);
        t("BK_PERSOANE_H", coloaneBkPersoaneH());
        t("BK_PERSOANE_IN_INTRETINERE", kInIntretinere);
        t("CFG_SAL_MIN", QStringLiteral("DATE: DATA_START DATA_STOP"));
        t("CODURI_POSTALE", QStringLiteral("INTEGER: DE_LA_NR LA_NR"));
        t("COMPONENTA_PERSOANE", QStringLiteral("CHAR: DREPT_DE_MUNCA MUNCESTE"));
        t("COPIII_SOLICITANTULUI", kCopii);
        t("DISPOZITIA_PRIMARULUI", QStringLiteral("VARCHAR: STARE NR_INREGISTRARE; DATE: DATA_START_APLICARE DATA_INTOCMIRII"));
        t("DISPOZITIA_PRIMARULUI_ISTORIC", QStringLiteral("VARCHAR: STARE NR_INREGISTRARE;"
                                                          "DATE: DATA_START_APLICARE DATA_INTOCMIRII INREGISTRARE_IN_ISTORIC_LA_DATA"));
        t("INDEMN_PERS_HAND_MARTOR", QStringLiteral("VARCHAR: NR_SUSPENDARE; DATE: SUSPENDAT"));
        t("L416_AJUTOR_URGENTA_MARTOR", kMartor);
        t("L416_AJ_INMORMANTARE_MARTOR", kMartor);
        t("L416_VMG_MARTOR", kMartor);
        // A type may head several groups; INTEGER and NUMERIC alternate here to keep the columns
        // in this order.
        t("LISTA_FISE_CALCUL_DOSAR", QStringLiteral("VARCHAR: SE_ACORDA ESTE_ALOCATIE;"
                                                    "INTEGER: NR_ORDINE; NUMERIC: VENIT_TOTAL_FAMILIE; INTEGER: NR_MEMBRII;"
                                                    "NUMERIC: VENIT_NET_PER_MEMBRU ISR; INTEGER: NR_COPII"));
        t("PERSOANE", kPersoane.arg(QStringLiteral("F_REGIM_JURIDIC_ALTELE")));
        t("PERSOANE_D", kPersoaneD);
        t("PERSOANE_H", QStringLiteral("NUMERIC: H0_VENIT_LUNAR_TOTAL H0_VENIT_LUNAR_PERS"));
        t("PERSOANE_IN_INTRETINERE", kInIntretinere);
        const auto &valori = valoriDate();
        // Runs after all tables are in, looking each column up once. value() gives an empty text
        // for a missing key: CODURI_POSTALE.LA_NR gets "-1", while
        // LISTA_FISE_CALCUL_DOSAR.NR_ORDINE stays empty and later becomes 0.
        for (Intrare &i : out)
            i.Valoare = valori.value(i.Tabela + u'.' + i.Coloana);
        return out;
    }();
    return intrari;
}

// The fill of one column in CompleteazaNulurileFcHash: the literal, or none for a key it must not invent.
struct UmplereFcHash
{
    QString Coloana;
    // Holds finished SQL, quotes included. Only a truly empty text means "do not fill"; the
    // literal for an empty string is two quotes and so is not empty.
    QString Literal;
};

QStringList tabeleFcHash()
{
    // This list decides which tables the second fill visits and in what order. A table that has
    // columns in umplereFcHash but no name here would get no statement at all.
    QStringList t = QStringLiteral(
        "ACTIVITATI_PRESTATE ADEVERINTE_FINANTE ADEVERINTE_FORTELE_DE_MUNCA AJUTOR_INCALZIRE_FISE "
        "AJUTOR_INCALZIRE_MARTOR ALOCATIE_COMPL_FISE ALOCATIE_COMPL_MARTOR ALOCATIE_MONOPARENT_FISE "
        "ALOCATIE_MONOPARENT_MARTOR ANCHETE_SOCIALE ANCHETE_SOCIALE_DOSAR CERERI_DOSAR CFG_AJUTOR_INCALZIRE "
        "CFG_AJUTOR_INCALZIRE_LINII CFG_SAL_MIN CODURI_POSTALE COMPONENTA_PERSOANE COPIII_SOLICITANTULUI DEBITE "
        "DISPOZITIA_PRIMARULUI FORMULE_ISR FORMULE_ISR_VALORI_ASF FORMULE_SALAR_MINIM INDEMN_PERS_HAND_MARTOR "
        "ISTORIC_ADEVERINTE_VENIT JUDETE L416_AJUTOR_URGENTA_FISE L416_AJUTOR_URGENTA_MARTOR "
        "L416_AJ_INMORMANTARE_FISE L416_AJ_INMORMANTARE_MARTOR L416_VMG_FISE L416_VMG_MARTOR LISTA_DELEGATI "
        "LISTA_FISE_CALCUL_DOSAR LISTA_FUNCTIONARI LOCALITATI ORAR_ZILNIC ORAR_ZILNIC_POZITII "
        "PERSOANELE_CARE_MUNCESC PERSOANE_F PERSOANE_G PERSOANE_H").split(u' ');
    // the income sections in the order of their names: H1, H10 … H17, H2 … H9
    t << QStringLiteral("PERSOANE_H1");
    for (int n = 10; n <= 17; ++n)
        t << QStringLiteral("PERSOANE_H%1").arg(n);
    for (int n = 2; n <= 9; ++n)
        t << QStringLiteral("PERSOANE_H%1").arg(n);
    t << QStringLiteral("PERSOANE_IN_INTRETINERE") << QStringLiteral("STRAZI");
    return t;
}

QHash<QString, QList<UmplereFcHash>> umplereFcHash()
{
    // Two SQL quotes, not an empty QString, which would mark the column as one to leave NULL.
    const QString gol = QStringLiteral("''");
    const QString zero = QStringLiteral("0");
    const QString data = u'\'' + dataZero() + u'\'';
    // The hash gives no order among tables, which tabeleFcHash supplies, but each table's list
    // keeps the order of the adauga calls. For the six tables in martori that is NR_SUSPENDARE,
    // STADIU_CURENT_DOSAR, NR_DOSAR, SUSPENDAT, DATA_DOSAR.
    QHash<QString, QList<UmplereFcHash>> u;
    auto adauga = [&](const QString &tabela, const QString &coloane, const QString &literal) {
        for (const QString &c : coloane.split(u' ', Qt::SkipEmptyParts))
            u[tabela].append({c, literal});
    };
    const QStringList martori = QStringLiteral("AJUTOR_INCALZIRE_MARTOR ALOCATIE_COMPL_MARTOR ALOCATIE_MONOPARENT_MARTOR "
                                               "L416_AJUTOR_URGENTA_MARTOR L416_AJ_INMORMANTARE_MARTOR L416_VMG_MARTOR")
                                    .split(u' ');
    adauga(QStringLiteral("ADEVERINTE_FINANTE"), QStringLiteral("SERIE NUMAR EMISA_DE"), gol);
    for (const QString &m : martori)
        adauga(m, QStringLiteral("NR_SUSPENDARE STADIU_CURENT_DOSAR"), gol);
    adauga(QStringLiteral("INDEMN_PERS_HAND_MARTOR"), QStringLiteral("NR_SUSPENDARE"), gol);
    adauga(QStringLiteral("ANCHETE_SOCIALE_DOSAR"), QStringLiteral("INFO_I INFO_J INFO_K INFO_L SE_APROBA"), gol);
    adauga(QStringLiteral("DISPOZITIA_PRIMARULUI"), QStringLiteral("STARE NR_INREGISTRARE"), gol);
    adauga(QStringLiteral("LISTA_FISE_CALCUL_DOSAR"), QStringLiteral("SE_ACORDA ESTE_ALOCATIE"), gol);
    // The literals differ from the first fill in places: a NULL NR_DOSAR in
    // AJUTOR_INCALZIRE_MARTOR becomes -1 in CompleteazaNulurile but 0 here. As both touch only
    // NULLs, the fill that runs first decides the stored value.
    for (const QString &m : martori)
        adauga(m, QStringLiteral("NR_DOSAR"), zero);
    adauga(QStringLiteral("CODURI_POSTALE"), QStringLiteral("DE_LA_NR LA_NR"), zero);
    adauga(QStringLiteral("COPIII_SOLICITANTULUI"), QStringLiteral("FRECVENTEAZA_SCOALA REPETENT"), zero);
    adauga(QStringLiteral("FORMULE_SALAR_MINIM"), QStringLiteral("NR_ORE_LUNAR"), zero);
    adauga(QStringLiteral("LISTA_FISE_CALCUL_DOSAR"),
           QStringLiteral("NR_ORDINE VENIT_TOTAL_FAMILIE NR_MEMBRII VENIT_NET_PER_MEMBRU ISR NR_COPII"), zero);
    for (const QString &m : martori)
        adauga(m, QStringLiteral("SUSPENDAT DATA_DOSAR"), data);
    adauga(QStringLiteral("INDEMN_PERS_HAND_MARTOR"), QStringLiteral("SUSPENDAT"), data);
    adauga(QStringLiteral("CFG_SAL_MIN"), QStringLiteral("DATA_START DATA_STOP"), data);
    adauga(QStringLiteral("DISPOZITIA_PRIMARULUI"), QStringLiteral("DATA_START_APLICARE DATA_INTOCMIRII"), data);
    adauga(QStringLiteral("ADEVERINTE_FINANTE"), QStringLiteral("DATA_EMITERII"), data);
    // no arbitrary person for an orphan certificate, no arbitrary school locality for a child
    adauga(QStringLiteral("ADEVERINTE_FINANTE"), QStringLiteral("ID_PERSOANA"), QString());
    adauga(QStringLiteral("COPIII_SOLICITANTULUI"), QStringLiteral("ID_LOCALITATE_SCOALA"), QString());
    return u;
}

// Runs a fill's statements; the select that stands for a column left NULL
// lists its rows in the closing note.
void ruleaza(db::Query &q, const QString &cheieNota, const QStringList &comenzi)
{
    QStringList nota;
    for (const QString &sql : comenzi) {
        // Stays null for an ordinary update. A statement equal to one of the two selects is tied
        // to its entry, which supplies the table, column and key names for the note.
        const Neinventat *n = nullptr;
        for (const Neinventat *c : {&kLocalitateScoala, &kPersoanaAdeverinta})
            if (sql == selectRamase(*c))
                n = c;
        if (!n) {
            RuleazaComanda(q, sql);
            continue;
        }
        q.SetSQL(sql);
        // The keys are read in full and the query closed before the next statement reuses it. If
        // children 12 and 40 have no school locality, the line ends in "ID_COPIL: 12, 40".
        QStringList chei;
        for (q.Open(); !q.Eof(); q.Next())
            chei << q.Fields(0).AsString();
        q.Close();
        if (!chei.isEmpty())
            nota << QStringLiteral("%1.%2 a ramas necompletat (fara valoare inventata) pentru %3: %4")
                        .arg(n->Tabela, n->Coloana, n->Cheie, chei.join(QStringLiteral(", ")));
    }
    // Called with an empty list too, which removes the lines of an earlier run once no row is left
    // unfilled. If a statement raises, this point is not reached and the earlier lines stay.
    SeteazaNota(cheieNota, nota);
}

} // namespace

QStringList ColoaneFaraValoareInventata()
{
    QStringList out;
    // Gives "COPIII_SOLICITANTULUI.ID_LOCALITATE_SCOALA" and "ADEVERINTE_FINANTE.ID_PERSOANA".
    for (const Neinventat *n : {&kLocalitateScoala, &kPersoanaAdeverinta})
        out << n->Tabela + u'.' + n->Coloana;
    return out;
}

QString TextValoareNeutra(const QString &tabela, const QString &coloana, const QString &tip, const QString &valoare)
{
    QString literal;
    // The text goes between the quotes as it stands, so valoare must not contain an apostrophe. An
    // empty valoare gives '' for text types and 0 for numbers, "-1" gives -1 for a number, and
    // DATE takes day zero whatever valoare holds.
    if (tip == u"VARCHAR" || tip == u"CHAR")
        literal = u'\'' + valoare + u'\'';
    else if (tip == u"INTEGER" || tip == u"NUMERIC")
        literal = valoare.isEmpty() ? QStringLiteral("0") : valoare;
    else if (tip == u"DATE")
        literal = u'\'' + dataZero() + u'\'';
    else
        throw db::Error(QStringLiteral("Nu stiu gestiona valoarea neutra pentru tipul de date := \"%1\"").arg(tip));
    // The condition protects existing values and makes a second run change nothing.
    return QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(tabela, coloana, literal);
}

void ValoareNeutra(db::Query &q, const QString &tabela, const QString &coloana, const QString &tip, const QString &valoare)
{
    RuleazaComanda(q, TextValoareNeutra(tabela, coloana, tip, valoare));
}

void RuleazaComanda(db::Query &q, const QString &sql)
{
    q.SetSQL(sql);
    q.ExecSQL();
}

QStringList ComenziCompleteazaNulurile(bool cuCopii)
{
    QStringList out;
    for (const Intrare &i : intrariNulurile()) {
        // With no rows in the table there is nothing to fill or list, so its statements are left
        // out. BK_COPIII_SOLICITANTULUI is another name and is still filled.
        if (i.Tabela == u"COPIII_SOLICITANTULUI" && !cuCopii)
            continue;
        // In this fill only the school locality takes this branch, because
        // ADEVERINTE_FINANTE.ID_PERSOANA is not in its column lists.
        if (const Neinventat *n = neinventat(i.Tabela, i.Coloana))
            out << selectRamase(*n);
        else
            out << TextValoareNeutra(i.Tabela, i.Coloana, i.Tip, i.Valoare);
    }
    return out;
}

void CompleteazaNulurile(db::Transaction &, db::Query &q)
{
    q.SetSQL(QStringLiteral("select count(*) as \"CNT\" from COPIII_SOLICITANTULUI"));
    q.Open();
    // A missing row, a NULL count and 0 are treated alike: the table is left out of the fill.
    const bool cuCopii = !q.Eof() && !q.FieldByName(QStringLiteral("CNT")).IsNull()
                         && q.FieldByName(QStringLiteral("CNT")).AsInteger() > 0;
    q.Close();
    ruleaza(q, QStringLiteral("CompleteazaNulurile"), ComenziCompleteazaNulurile(cuCopii));
}

QStringList ComenziCompleteazaNulurileFcHash()
{
    const auto umpleri = umplereFcHash();
    QStringList out;
    for (const QString &tabela : tabeleFcHash()) {
        // A table without columns of its own gives an empty list here and receives only the
        // FC_HASH statement.
        for (const UmplereFcHash &u : umpleri.value(tabela)) {
            // The result of neinventat is used without a check, so every column that umplereFcHash
            // gives an empty literal must also be one that neinventat knows. Both present ones
            // are; a new one needs an entry there as well.
            if (u.Literal.isEmpty())
                out << selectRamase(*neinventat(tabela, u.Coloana));
            else
                out << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(tabela, u.Coloana, u.Literal);
        }
        // Comes after the table's other columns and applies to each table in the list, so all of
        // them must already have an FC_HASH column.
        out << QStringLiteral("UPDATE %1 SET FC_HASH = 0 WHERE FC_HASH IS NULL").arg(tabela);
    }
    return out;
}

void CompleteazaNulurileFcHash(db::Transaction &, db::Query &q)
{
    // The separate note key lets both fills report without replacing each other's lines; a child
    // with no school locality can therefore appear under both.
    ruleaza(q, QStringLiteral("CompleteazaNulurileFcHash"), ComenziCompleteazaNulurileFcHash());
}

} // namespace schema
