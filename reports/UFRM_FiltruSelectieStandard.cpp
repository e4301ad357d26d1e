/*
 * Turns the clerk's choices into the SQL that selects persons, and runs that SQL to fill the lists
 * of the filter. One private method builds the condition in two forms: with named parameters for
 * the statements that are run, and with quoted values for the descriptive texts. A parameterised
 * statement needs FromWhere first and then Leaga on the same unchanged selection, because both
 * work out the same parameter names independently. The loading functions share the global query,
 * and each closes it when its rows are read.
 */
#include "UFRM_FiltruSelectieStandard.h"

#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"
#include "reports/DateRaportSQL.h"

#include <functional>

using namespace UFRM_FiltruSelectieStandard;

namespace {

// Ends inside an open where clause, so further conditions are attached with "and". The inner joins
// leave out a person whose postal code, street or locality has no matching row.
const QString Tabele = QStringLiteral(
    "from   persoane x1, localitati x2, strazi x3, coduri_postale x4 where   (x1.id_cod_postal = x4.id_cod_postal) and "
    "(x4.id_strada = x3.id_strada) and (x3.id_localitate = x2.id_localitate)");

// Doubles inner apostrophes so that the value stays one SQL literal: O'Neil becomes 'O''Neil'.
QString Citat(const QString &s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}


// The callback receives the position, not the value, so the same helper can write either the value
// or a parameter name numbered by that position.
template <class T>
QString Alaturate(const QList<T> &valori, const std::function<QString(int)> &valoare)
{
    QStringList l;
    for (int i = 0; i < valori.size(); ++i)
        l << valoare(i);
    return l.join(QStringLiteral(", "));
}

// Gives names such as :FLOC0 and :FLOC1. The colon belongs to the SQL text only; Leaga cuts it off
// with mid(1) before looking the parameter up.
QString Param(const char *prefix, int i)
{
    return QStringLiteral(":%1%2").arg(QLatin1String(prefix)).arg(i);
}

// A condition that is false for every row, used in place of a fragment too long to match.
const QString Nimeni = QStringLiteral(" (1 = 0) ");

bool Incape(const QString &fragment, int lungime)
{
    return fragment.size() <= lungime;
}

} // namespace

// Blanks are removed everywhere, inside a number too: "14 A" becomes 14A. A text with nothing but
// blanks and commas still gives one empty value, since split returns at least one element.
QStringList NumereCasa(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    while (t.startsWith(QLatin1Char(',')))   // leading commas name no number
        t.remove(0, 1);
    return t.split(QLatin1Char(','));
}

QString CompuneListaNumereCasa(const QString &text)
{
    QStringList l;
    for (const QString &n : NumereCasa(text))
        l << Citat(n);
    return l.join(QStringLiteral(", "));
}

// Builds the chosen conditions joined by "and", or an empty text when nothing narrows the
// selection. Any change to when a parameter is written here must be repeated in Leaga, which tests
// the same flags and lengths again.
QString SelectieStandard::conditie(bool cuParametri) const
{
    QString c;
    auto adauga = [&c](const QString &piesa) { c += (c.isEmpty() ? QString() : QStringLiteral(" and ")) + piesa; };
    if (DoarLocalitati)
        adauga(QStringLiteral(" (x2.id_localitate in (%1)) ")
                   .arg(Alaturate(Localitati, [&](int i) {
                       return cuParametri ? Param("FLOC", i) : QString::number(Localitati[i]);
                   })));
    // An empty street list is passed over, because "in ()" is not valid SQL.
    if (DoarStrazi && !Strazi.isEmpty()) {
        const QString s = Alaturate(Strazi, [&](int i) { return cuParametri ? Param("FSTR", i) : QString::number(Strazi[i]); });
        if (c.isEmpty())
            c = QStringLiteral(" (x3.id_strada in (%1)) ").arg(s);
        else
            c += QStringLiteral(" and (x3.id_strada in (%1))").arg(s);
    }
    if (DoarNumereCasa && !cuParametri)
        adauga(QStringLiteral(" (x1.nr in (%1)) ")
                   .arg(Alaturate(NumereCasa, [&](int i) { return Citat(NumereCasa[i]); })));
    // Numbers that are too long are left out, but the others keep their position in the list: if
    // the second of three is too long, the condition names :FNR0 and :FNR2, which are the names
    // Leaga binds. When none is left, the condition must match nobody; leaving it out would select
    // everybody.
    if (DoarNumereCasa && cuParametri) {
        QStringList p;
        for (int i = 0; i < NumereCasa.size(); ++i)
            if (Incape(NumereCasa[i], LungimeNrCasa))
                p << Param("FNR", i);
        adauga(p.isEmpty() ? Nimeni : QStringLiteral(" (x1.nr in (%1)) ").arg(p.join(QStringLiteral(", "))));
    }
    if (resedinta == ResedintaRomania)
        adauga(QStringLiteral(" (x1.adresa_afara = 'N') "));
    else if (resedinta == ResedintaAfara)
        adauga(QStringLiteral(" (x1.adresa_afara = 'D') "));
    // A fragment of 14 characters cannot occur in a CNP of 13, so the condition becomes false and
    // :FCNP does not appear in the statement.
    if (CnpContine && cuParametri && !Incape(FragmentCnp, LungimeCnp))
        adauga(Nimeni);
    else if (CnpContine)
        adauga(QStringLiteral(" (x1.CNP containing (%1)) ").arg(cuParametri ? QStringLiteral(":FCNP") : Citat(FragmentCnp)));
    if (NumeleContine && cuParametri && !Incape(FragmentNume, LungimeNume)) {
        adauga(Nimeni);
    } else if (NumeleContine) {
        const QString v = cuParametri ? QStringLiteral(":FNUME") : Citat(FragmentNume);
        // Both %1 marks take the same value, so :FNUME appears twice under one name. "containing"
        // finds the fragment anywhere in the field, regardless of case.
        adauga(QStringLiteral(" ((x1.nume containing (%1)) or (x1.prenume containing (%1))) ").arg(v));
    }
    return c;
}

// Tabele already holds the "where", hence the joining "and".
QString SelectieStandard::FromWhere() const
{
    const QString c = conditie(true);
    return c.isEmpty() ? Tabele : Tabele + QStringLiteral(" and ") + c;
}

QString SelectieStandard::OrderBy() const
{
    switch (ordonare) {
    case DupaAdresa: return QStringLiteral("order by x2.denumire, x3.denumire, x1.nr, x4.cod_postal, x1. bl, x1.sc, x1.et, x1.ap");
    case DupaNume: return QStringLiteral("order by x1.nume, x1.prenume");
    case DupaCNP: return QStringLiteral("order by x1.cnp");
    }
    return QString();
}

// Must run after SetSQL with the text from FromWhere and before Open. The length checks repeat
// those of conditie, so a parameter that was left out of the statement is not looked up here.
void SelectieStandard::Leaga(db::Query &q) const
{
    if (DoarLocalitati)
        for (int i = 0; i < Localitati.size(); ++i)
            q.ParamByName(Param("FLOC", i).mid(1)).SetAsInteger(Localitati[i]);
    if (DoarStrazi)
        for (int i = 0; i < Strazi.size(); ++i)
            q.ParamByName(Param("FSTR", i).mid(1)).SetAsInteger(Strazi[i]);
    if (DoarNumereCasa)
        for (int i = 0; i < NumereCasa.size(); ++i)
            if (Incape(NumereCasa[i], LungimeNrCasa))
                q.ParamByName(Param("FNR", i).mid(1)).SetAsString(NumereCasa[i]);
    if (CnpContine && Incape(FragmentCnp, LungimeCnp))
        q.ParamByName(QStringLiteral("FCNP")).SetAsString(FragmentCnp);
    if (NumeleContine && Incape(FragmentNume, LungimeNume))
        q.ParamByName(QStringLiteral("FNUME")).SetAsString(FragmentNume);
}

// Uses the quoted form of the condition, so the texts can be read without parameters. OUT_SQL
// selects the ids and is ordered; OUT_SQL_DE_COMPETITIE starts at "from" and has no order.
TexteFiltru SelectieStandard::Texte() const
{
    TexteFiltru t;
    t.TOTAL_CONDITIE = conditie(false);
    t.TOTAL_ORDERBY = OrderBy();
    t.OUT_SQL = QStringLiteral("select   x1.id_persoana ") + Tabele;
    t.OUT_SQL_DE_COMPETITIE = Tabele;
    if (!t.TOTAL_CONDITIE.isEmpty()) {
        t.OUT_SQL += QStringLiteral(" and ") + t.TOTAL_CONDITIE;
        t.OUT_SQL_DE_COMPETITIE += QStringLiteral(" and ") + t.TOTAL_CONDITIE;
    }
    // No blank is needed before "order by", as the text so far ends in a closing parenthesis or a
    // blank.
    t.OUT_SQL += t.TOTAL_ORDERBY;
    return t;
}

void TListaLocalitati::PopuleazaLista()
{
    Lista.clear();
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select id_localitate, denumire from localitati order by denumire"));
    for (q.Open(); !q.Eof(); q.Next()) {
        auto l = std::make_unique<TLocalitate>();
        l->id_localitate = q.FieldByName(QStringLiteral("ID_LOCALITATE")).AsInteger();
        l->Denumire = TextCamp(q, "DENUMIRE", QStringLiteral("---"));
        Lista.push_back(std::move(l));
    }
    q.Close();
}

namespace {

// Appends to the list, so the callers clear it first. The statement must name one parameter L0, L1
// and so on for each locality id passed, and none when the list of ids is empty.
void CitesteStrazi(std::vector<std::unique_ptr<TStrada>> &lista, const QString &sql, const QList<int> &idLocalitati)
{
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(sql);
    for (int i = 0; i < idLocalitati.size(); ++i)
        q.ParamByName(QStringLiteral("L%1").arg(i)).SetAsInteger(idLocalitati[i]);
    for (q.Open(); !q.Eof(); q.Next()) {
        auto s = std::make_unique<TStrada>();
        s->id_strada = q.FieldByName(QStringLiteral("ID_STRADA")).AsInteger();
        s->id_localitate = q.FieldByName(QStringLiteral("ID_LOCALITATE")).AsInteger();
        s->Denumire = TextCamp(q, "DENUMIRE");
        lista.push_back(std::move(s));
    }
    q.Close();
}

} // namespace

void TListaStrazi::PopuleazaListaStraziGlobala()
{
    Lista.clear();
    CitesteStrazi(Lista, QStringLiteral("select id_strada, id_localitate, denumire from strazi order by denumire"), {});
}

void TListaStrazi::PopuleazaListaStraziDupaListaIdLocalitateSelectateAnterior(const QList<int> &ListaDeIdStrada)
{
    Lista.clear();
    // Without ids the statement would contain "in ()", which is not valid SQL, so the list just
    // stays empty.
    if (ListaDeIdStrada.isEmpty())
        return;
    QStringList p;
    for (int i = 0; i < ListaDeIdStrada.size(); ++i)
        p << QStringLiteral(":L%1").arg(i);
    CitesteStrazi(Lista,
                  QStringLiteral("select id_strada, id_localitate, denumire from strazi where id_localitate in (%1)")
                      .arg(p.join(QStringLiteral(", "))),
                  ListaDeIdStrada);
}

// Counts first, so that an empty selection ends without the second statement, which calls the
// address procedure for each person. Both statements use the same FromWhere text, and the
// parameters are bound again after the second SetSQL. The number in the message is that of the
// count statement, not the size of the list.
QString PopuleazaVTInfo(const SelectieStandard &s, TListaPersoane &lista)
{
    lista.Lista.clear();
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select count(x1.id_persoana) as \"CNT\" ") + s.FromWhere());
    s.Leaga(q);
    q.Open();
    const int cnt = q.FieldByName(QStringLiteral("CNT")).IsNull() ? 0 : q.FieldByName(QStringLiteral("CNT")).AsInteger();
    q.Close();
    if (cnt == 0)
        return QStringLiteral("Nu a fost identificat niciun contribuabil cu filtrele selectate");
    q.SetSQL(QStringLiteral("select   x1.id_persoana, x1.nume, x1.prenume, x1.CNP,   (select adresa from "
                            "ADRESA_MASIVA_O_PERSOANA(x1.id_persoana)) as \"ADRESA\" ") +
             s.FromWhere());
    s.Leaga(q);
    for (q.Open(); !q.Eof(); q.Next()) {
        auto p = std::make_unique<TPersoana>();
        p->id_persoana = q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger();
        p->nume = TextCamp(q, "NUME");
        const db::Field &prenume = q.FieldByName(QStringLiteral("PRENUME"));
        // A missing surname or first name leaves no stray blank: the one that exists stands alone.
        if (!prenume.IsNull())
            p->nume = p->nume.isEmpty() ? prenume.AsString() : p->nume + QLatin1Char(' ') + prenume.AsString();
        p->adresa = TextCamp(q, "ADRESA", QStringLiteral("---"));
        p->CNP = TextCamp(q, "CNP", QStringLiteral("---"));
        lista.Lista.push_back(std::move(p));
    }
    q.Close();
    return QStringLiteral("Au fost identificati un numar de %1 persoane").arg(cnt);
}
