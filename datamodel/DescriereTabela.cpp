/*
 * Turns a table's column descriptions into work on its rows: emptying, copying and comparing them,
 * reading them from query fields and binding them to parameters. Each operation switches on the
 * column's type to choose the one member pointer that applies, so no table needs code of its own
 * here. A read value passes from a field into the row, and binding takes it from the row to the
 * parameter named after the column. The set of loaded rows builds on the same copy and comparison
 * to tell whether a row was changed.
 */
#include "DescriereTabela.h"

#include <QSet>

#include "platform/db/Error.h"
#include "platform/db/Query.h"

namespace UStructuriDate {

bool IdentitateaStergeriiInRand(const QString &tabela)
{
    static const QStringList t{"ACTIVITATI_PRESTATE", "LOCALITATI", "STRAZI", "CODURI_POSTALE",
                               "LISTA_FUNCTIONARI", "SEMNATURI_PE_RAPOARTE", "LISTA_DELEGATI", "FORMULE_SALAR_MINIM"};
    return t.contains(tabela);
}

// Finds the key by its member pointer, not by its name, so the key must also be listed among the
// columns; otherwise this throws.
const Coloana &DescriereTabelaBaza::ColoanaCheie() const
{
    for (const auto &c : Coloane)
        if (c.Intreg == Cheie)
            return c;
    throw db::Error(QStringLiteral("Tabela %1 nu are coloana cheie declarata").arg(Tabela));
}

namespace coloane {

// An integer's empty value is -1, not 0, so 0 stays a real value. The type must agree with the
// member pointer that was set: the others are null and must not be applied to a row.
void PuneGol(const Coloana &c, RandBaza &r)
{
    switch (c.Tip) {
    case TipColoana::Integer: r.*c.Intreg = -1; break;
    case TipColoana::Text: (r.*c.Text).clear(); break;
    case TipColoana::Data:
    case TipColoana::Ora: r.*c.Moment = TDateTime(); break;
    case TipColoana::Suma: r.*c.Bani = Currency(); break;
    }
}

// Must recognise exactly what PuneGol stores, since Leaga relies on it to turn an empty value back
// into NULL.
bool EsteGol(const Coloana &c, const RandBaza &r)
{
    switch (c.Tip) {
    case TipColoana::Integer: return r.*c.Intreg == -1;
    case TipColoana::Text: return (r.*c.Text).isEmpty();
    case TipColoana::Data:
    case TipColoana::Ora: return (r.*c.Moment).IsZero();
    case TipColoana::Suma: return (r.*c.Bani).IsZero();
    }
    return false;
}

void Copiaza(const Coloana &c, RandBaza &dest, const RandBaza &src)
{
    switch (c.Tip) {
    case TipColoana::Integer: dest.*c.Intreg = src.*c.Intreg; break;
    case TipColoana::Text: dest.*c.Text = src.*c.Text; break;
    case TipColoana::Data:
    case TipColoana::Ora: dest.*c.Moment = src.*c.Moment; break;
    case TipColoana::Suma: dest.*c.Bani = src.*c.Bani; break;
    }
}

void Initializeaza(const DescriereTabelaBaza &d, RandBaza &r)
{
    for (const auto &c : d.Coloane)
        PuneGol(c, r);
    // The writer fields are not among the columns, so the loop above does not reach them.
    GolesteScriitor(d, r);
}

void CopiazaColoanele(const DescriereTabelaBaza &d, RandBaza &dest, const RandBaza &src)
{
    for (const auto &c : d.Coloane)
        Copiaza(c, dest, src);
}

void GolesteScriitor(const DescriereTabelaBaza &d, RandBaza &r)
{
    if (d.AreScriitor()) {
        (r.*d.Utilizator).clear();
        (r.*d.Calculator).clear();
    }
}

void TaieOraDinDate(const DescriereTabelaBaza &d, RandBaza &r)
{
    for (const auto &c : d.Coloane)
        if (c.Tip == TipColoana::Data)
            r.*c.Moment = (r.*c.Moment).DatePart();
}

void NullNepermis(const QString &tabela, const QString &coloana, const QString &cheie)
{
    throw db::Error(QStringLiteral("Tabela %1, coloana %2, cheia %3: valoare NULL nepermisa; "
                                   "citirea tabelei s-a oprit.")
                        .arg(tabela, coloana, cheie));
}

namespace {

// Short texts (flags, codes) repeat across the rows of every table: each row shares one copy
// instead of holding an allocation of its own, which at a hundred thousand rows is most of the
// memory a load adds and most of its time spent touching new pages.
QString textComun(QString s)
{
    // Longer texts are returned unshared, and once the set holds 8192 texts it still serves those
    // but takes no new ones, which bounds its memory.
    constexpr qsizetype MaxLungime = 4;
    constexpr qsizetype MaxTexte = 8192;
    if (s.isEmpty() || s.size() > MaxLungime)
        return s;
    static thread_local QSet<QString> comune;
    const auto it = comune.constFind(s);
    if (it != comune.cend())
        return *it;
    if (comune.size() < MaxTexte)
        comune.insert(s);
    return s;
}

void citesteValoarea(const Coloana &c, RandBaza &r, const db::Field &f)
{
    switch (c.Tip) {
    case TipColoana::Integer: r.*c.Intreg = f.AsInteger(); break;
    case TipColoana::Text: r.*c.Text = textComun(f.AsString()); break;
    case TipColoana::Data: r.*c.Moment = f.AsDate(); break;
    case TipColoana::Ora: r.*c.Moment = f.AsTime(); break;
    case TipColoana::Suma: r.*c.Bani = f.AsCurrency(); break;
    }
}

// false: a NULL the column does not admit
bool citesteNul(const Coloana &c, RandBaza &r, bool nulGol)
{
    // A NULL text is accepted even under Niciodata and becomes empty; Leaga then writes it back as
    // an empty text, not as NULL.
    if (c.Null == RegulaNull::Gol || nulGol)
        PuneGol(c, r);
    else if (c.Tip == TipColoana::Text)
        (r.*c.Text).clear();
    else
        return false;
    return true;
}

} // namespace

void Citeste(const Coloana &c, RandBaza &r, const db::Field &f, const QString &tabela, int cheie)
{
    if (f.IsNull()) {
        if (!citesteNul(c, r, false))
            NullNepermis(tabela, c.Nume, QString::number(cheie));
        // The key is turned into text only on failure, so an ordinary NULL costs no string.
        return;
    }
    citesteValoarea(c, r, f);
}

void Citeste(const Coloana &c, RandBaza &r, const db::Field &f, const QString &tabela, const QString &cheie,
             bool nulGol)
{
    if (f.IsNull()) {
        if (!citesteNul(c, r, nulGol))
            NullNepermis(tabela, c.Nume, cheie);
        return;
    }
    citesteValoarea(c, r, f);
}

void Leaga(const Coloana &c, const RandBaza &r, db::Query &q)
{
    db::Param &p = q.ParamByName(c.Nume);
    // Only a Gol column turns empty into NULL: an integer of -1 is bound as NULL there, but as -1
    // in a Niciodata column.
    if (c.Null == RegulaNull::Gol && EsteGol(c, r)) {
        p.Clear();
        return;
    }
    switch (c.Tip) {
    case TipColoana::Integer: p.SetAsInteger(r.*c.Intreg); break;
    case TipColoana::Text: p.SetAsString(r.*c.Text); break;
    case TipColoana::Data: p.SetAsDate(r.*c.Moment); break;
    case TipColoana::Ora: p.SetAsTime(r.*c.Moment); break;
    case TipColoana::Suma: p.SetAsCurrency(r.*c.Bani); break;
    }
}

bool Egale(const DescriereTabelaBaza &d, const RandBaza &a, const RandBaza &b)
{
    for (const auto &c : d.Coloane) {
        const bool la = [&] {
            switch (c.Tip) {
            case TipColoana::Integer: return a.*c.Intreg == b.*c.Intreg;
            case TipColoana::Text: return a.*c.Text == b.*c.Text;
            case TipColoana::Data:
            case TipColoana::Ora: return a.*c.Moment == b.*c.Moment;
            case TipColoana::Suma: return a.*c.Bani == b.*c.Bani;
            }
            return false;
        }();
        if (!la)
            return false;
    }
    return true;
}

} // namespace coloane

void RanduriIncarcate::retine(const DescriereTabelaBaza &d, const RandBaza &r)
{
    const int cheie = r.*d.Cheie;
    // An unsaved row has no key to be found by, so it is not kept and schimbat later reports it as
    // changed.
    if (cheie == -1 || !d.Nou)
        return;
    std::shared_ptr<RandBaza> c = d.Nou();
    coloane::CopiazaColoanele(d, *c, r);
    // The description's address is part of the key, so key 5 of two tables makes two entries;
    // retaining the same row again replaces its earlier copy.
    m_randuri[{&d, cheie}] = std::move(c);
}

bool RanduriIncarcate::schimbat(const DescriereTabelaBaza &d, const RandBaza &r) const
{
    const auto it = m_randuri.find({&d, r.*d.Cheie});
    // The lookup uses the row's present key: a row loaded as 5 and moved to 7 finds no entry,
    // unless 7 was loaded too, and counts as changed.
    return it == m_randuri.end() || !coloane::Egale(d, *it->second, r);
}

} // namespace UStructuriDate
