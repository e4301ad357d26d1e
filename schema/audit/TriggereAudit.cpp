/*
 * Builds the text of Firebird triggers as strings; nothing here runs SQL. Lit, Val, Ghilimele and
 * Concat make SQL expressions for the audit texts, and TextTrigger sets them into a complete
 * trigger described by a DefinitieTrigger. AdaugaCautare extends such a definition with a lookup
 * that leaves its result in the local variable n, so it has to run before TextTrigger.
 * TextLacatConfigurare stands apart: its trigger can flip CONFIGURARE.UAC, the column the audit
 * triggers read to decide whether to record.
 */
#include "TriggereAudit.h"

#include "LacatConfigurare.h"

namespace schema::audit {

// Doubles inner quotes so the text stays one SQL literal: D'Arc becomes 'D''Arc'. QString::replace
// edits in place, hence the copy of the const argument.
QString Lit(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString Val(const QString &expresie)
{
    // concatenating first turns any type into its text form; NULL stays NULL until coalesce
    return QStringLiteral("coalesce('' || %1, '')").arg(expresie);
}

// The quotes sit outside the coalesce, so a NULL value shows as an empty pair "" instead of wiping
// out the text.
QString Ghilimele(const QString &expresie)
{
    return QStringLiteral("'\"' || %1 || '\"'").arg(Val(expresie));
}

// In SQL a single NULL operand makes the whole concatenation NULL, so nullable pieces should come
// through Val or be tested beforehand. An empty list gives an empty string, which is not an SQL
// expression.
QString Concat(const QStringList &piese)
{
    return piese.join(QStringLiteral(" || "));
}

namespace {

QString eveniment(Eveniment ev)
{
    switch (ev) {
    case Eveniment::Insert: return QStringLiteral("INSERT");
    case Eveniment::Update: return QStringLiteral("UPDATE");
    case Eveniment::Delete: return QStringLiteral("DELETE");
    }
    return {};
}

} // namespace

QString TextTrigger(const DefinitieTrigger &t)
{
    // SQL expressions for user and computer, pasted into each scrie call; the colon forms refer to
    // the local variables declared below.
    QString u, c;
    switch (t.Id) {
    case Identitate::RandNou: u = QStringLiteral("new.utilizator"); c = QStringLiteral("new.calculator"); break;
    case Identitate::RandVechi: u = QStringLiteral("old.utilizator"); c = QStringLiteral("old.calculator"); break;
    case Identitate::TmpForDelete: u = QStringLiteral(":utilizator"); c = QStringLiteral(":calculator"); break;
    }

    QString s;
    s += QStringLiteral("%1 TRIGGER %2 FOR %3\n").arg(t.CreateOrAlter ? QStringLiteral("CREATE OR ALTER") : QStringLiteral("CREATE"), t.Nume, t.Tabela);
    s += QStringLiteral("ACTIVE BEFORE %1 POSITION %2\n").arg(eveniment(t.Ev)).arg(t.Pozitie);
    s += QStringLiteral("AS\n");
    s += QStringLiteral("declare variable uac integer;\n");
    // Only this identity source needs locals; the other two read the row directly.
    if (t.Id == Identitate::TmpForDelete) {
        s += QStringLiteral("declare variable utilizator varchar(64);\n");
        s += QStringLiteral("declare variable calculator varchar(64);\n");
    }
    s += t.Declaratii;
    if (!t.Teste.isEmpty()) {
        // one insert statement for all the rows the trigger writes keeps the text short
        s += QStringLiteral("declare procedure scrie (u varchar(64), c varchar(64), z integer, d varchar(32000))\n"
                            "as\n"
                            "begin\n"
                            "  insert into urmarire (id_urmarire, utilizator, calculator, moment, operatiune, zona, detaliu)\n"
                            "  values (gen_id(g_id_urmarire, 1), :u, :c, 'NOW', %1, :z, substring(:d from 1 for %2));\n"
                            "end\n").arg(t.Operatiune).arg(LungimeDetaliu);
    }
    s += QStringLiteral("begin\n");
    // A singleton select, so CONFIGURARE must hold at most one row. Recording happens only while
    // UAC is NULL; with no row at all the variable also stays NULL and recording is on.
    s += QStringLiteral("  select uac from configurare into :uac;\n");
    s += QStringLiteral("  if (uac is null) then\n  begin\n");
    s += t.Pregatire;
    if (t.Id == Identitate::TmpForDelete) {
        s += QStringLiteral("    utilizator = null;\n    calculator = null;\n");
        s += QStringLiteral("    select first 1 utilizator, calculator from tmp_for_delete into :utilizator, :calculator;\n");
    }
    QString ind = QStringLiteral("    ");
    // An update whose user starts with 'DELETE ' skips the tests and only loses that
    // seven-character prefix: 'DELETE ANA' is stored as 'ANA'.
    if (t.MarcajDelete) {
        s += QStringLiteral("    if (substring(new.utilizator from 1 for 7) <> 'DELETE ') then\n    begin\n");
        ind = QStringLiteral("      ");
    }
    // Column NUME with zone 3 and identity RandNou gives: if (old.NUME <> new.NUME) then execute
    // procedure scrie(new.utilizator, new.calculator, 3, ...). The detail is substituted last, so
    // a percent sign followed by a digit inside it is not taken for a placeholder.
    for (const Test &x : t.Teste) {
        const QString call = QStringLiteral("execute procedure scrie(%1, %2, %3, %4);").arg(u, c).arg(x.Zona).arg(x.Detaliu);
        if (x.Coloana.isEmpty())
            s += ind + call + u'\n';
        else
            s += ind + QStringLiteral("if (old.%1 <> new.%1) then %2\n").arg(x.Coloana, call);
    }
    // Must follow the scrie calls, which may still read these columns. A delete trigger has no new
    // row to assign to. With MarcajDelete this stays inside the logging branch, so the stripped
    // user name survives in the other one.
    if (t.StergeIdentitatea && t.Ev != Eveniment::Delete)
        s += ind + QStringLiteral("new.utilizator = null;\n") + ind + QStringLiteral("new.calculator = null;\n");
    if (t.MarcajDelete) {
        s += QStringLiteral("    end\n    else\n");
        s += QStringLiteral("      new.utilizator = substring(new.utilizator from 8 for 64);\n");
    }
    // Comes last because the identity may have been read from this same table.
    if (t.StergeTmpForDelete)
        s += QStringLiteral("    delete from tmp_for_delete where pentru_tabela = %1;\n").arg(Lit(t.Tabela));
    s += QStringLiteral("  end\nend");
    return s;
}

// Each accepted value stays in LACAT as the progress marker for the next update. Any other value,
// including a repeat of the current one or an update that leaves LACAT unchanged midway, resets it
// to 0 and the sequence starts over.
QString TextLacatConfigurare(bool comutaUac, bool createOrAlter)
{
    const auto &v = ValoriLacat;
    QString s;
    s += QStringLiteral("%1 TRIGGER CONFIGURARE_BU50 FOR CONFIGURARE\n").arg(createOrAlter ? QStringLiteral("CREATE OR ALTER") : QStringLiteral("CREATE"));
    s += QStringLiteral("ACTIVE BEFORE UPDATE POSITION 50\nAS\nbegin\n");
    s += QStringLiteral("  if (coalesce(old.lacat, 0) = 0 and new.lacat = %1) then\n    new.lacat = %1;\n").arg(v[0]);
    // Covers the middle steps, v[0] to v[1] up to v[2] to v[3]. The last pair is written
    // separately because it acts on UAC, so the bounds here depend on the array having five
    // values.
    for (int i = 1; i < 4; ++i)
        s += QStringLiteral("  else if (old.lacat = %1 and new.lacat = %2) then\n    new.lacat = %2;\n").arg(v[i - 1]).arg(v[i]);
    s += QStringLiteral("  else if (old.lacat = %1 and new.lacat = %2) then\n  begin\n").arg(v[3]).arg(v[4]);
    // The prefix turns both UAC lines into SQL comments. They form one if/else, so they must be
    // disabled together, and each must remain on a single line.
    const QString c = comutaUac ? QString() : QStringLiteral("--");
    s += QStringLiteral("    %1if (old.uac is null or old.uac = '0') then new.uac = '1';\n").arg(c);
    s += QStringLiteral("    %1else new.uac = null;\n").arg(c);
    s += QStringLiteral("    new.lacat = 0;\n  end\n");
    s += QStringLiteral("  else\n    new.lacat = 0;\nend");
    return s;
}

} // namespace schema::audit

namespace schema::audit {

// Appends to Declaratii and Pregatire, so call it once per definition: a second call would declare
// the same variables again. An empty code or "-" leaves the definition untouched.
void AdaugaCautare(DefinitieTrigger &t, const QString &cod, const QString &rand)
{
    if (cod.isEmpty() || cod == u"-")
        return;
    t.Declaratii += QStringLiteral("declare variable nr_dosar integer;\n"
                                   "declare variable nume_cautat varchar(300);\n"
                                   "declare variable n varchar(1024);\n");
    const QChar kind = cod.at(0);
    QString &p = t.Pregatire;
    // The left join keeps the case number even when no person matches. For the name, a NULL in
    // either part makes nume_cautat NULL, which later selects the fallback text.
    if (kind == u'K') {
        const QString coloana = cod == u"K6" ? QStringLiteral("p.cnp") : QStringLiteral("p.nume || ' ' || p.prenume");
        p += QStringLiteral("    select d.nr_dosar, %1 from dosare d left join persoane p on p.id_persoana = d.id_persoana\n"
                            "      where d.id_dosar = %2.id_dosar into :nr_dosar, :nume_cautat;\n").arg(coloana, rand);
    } else if (kind == u'P') {
        p += QStringLiteral("    select nume || ' ' || prenume from persoane where id_persoana = %1.id_persoana into :nume_cautat;\n").arg(rand);
    } else if (kind == u'C') {
        p += QStringLiteral("    select p.nume || ' ' || p.prenume from copiii_solicitantului c join persoane p on p.id_persoana = c.id_persoana\n"
                            "      where c.id_copil = %1.id_copil into :nume_cautat;\n").arg(rand);
    }
    const QString nr = Val(QStringLiteral(":nr_dosar"));
    const QString nume = Val(QStringLiteral(":nume_cautat"));
    // Uses the full text only if both number and name were found; otherwise n gets the fallback.
    auto ambele = [&](const QString &da, const QString &nu) {
        p += QStringLiteral("    if (nr_dosar is not null and nume_cautat is not null) then n = %1;\n    else n = %2;\n").arg(da, nu);
    };
    // The test guards against NULL, which is why callers can pass :nume_cautat without Val.
    auto numele = [&](const QString &da, const QString &nu) {
        p += QStringLiteral("    if (nume_cautat is not null) then n = %1;\n    else n = %2;\n").arg(da, nu);
    };
    const QString lipsa = Lit(QStringLiteral("fara inforamtii disponibile"));
    const QString directe = Lit(QStringLiteral("fara informatii directe"));
    const QString suplimentare = Lit(QStringLiteral("fara detalii suplimentare"));
    // K3, K6, P1 and C1 have no fallback: missing values read as empty, so K3 without a match
    // yields 'Dosar , la '.
    if (cod == u"K1")
        ambele(Concat({Lit("Dosar nr. "), nr, Lit(", la "), nume}), lipsa);
    else if (cod == u"K2")
        ambele(Concat({Lit(" Dosar nr. "), nr, Lit(", la "), nume}), lipsa);
    else if (cod == u"K3")
        p += QStringLiteral("    n = %1;\n").arg(Concat({Lit("Dosar "), nr, Lit(", la "), nume}));
    else if (cod == u"K4")
        ambele(Concat({Lit("Dosar "), nr, Lit(" la "), nume}), directe);
    else if (cod == u"K5")
        ambele(Concat({Lit("Dosar nr. "), nr, Lit(" la "), nume}), directe);
    else if (cod == u"K6")
        p += QStringLiteral("    n = %1;\n").arg(nume);
    else if (cod == u"P1" || cod == u"C1")
        p += QStringLiteral("    n = %1;\n").arg(nume);
    else if (cod == u"P2" || cod == u"C2")
        numele(QStringLiteral(":nume_cautat"), suplimentare);
    else if (cod == u"P3")
        numele(Concat({Lit(" la "), QStringLiteral(":nume_cautat")}), lipsa);
    else if (cod == u"P4")
        numele(QStringLiteral(":nume_cautat"), lipsa);
}

} // namespace schema::audit
