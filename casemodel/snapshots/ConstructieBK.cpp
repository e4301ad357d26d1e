/*
 * Supplies the steps the snapshot builds have in common: holding the cached lists still, lending
 * prepared statements, reading names and signatories, and choosing columns by prefix. The SQL
 * helpers get their query from Interogare, so the same code runs on the caller's query or on one
 * kept in the lent set. Results are closed before returning, except in DeschideSectiunea, whose
 * caller reads the open row and closes it.
 */
#include "casemodel/snapshots/ConstructieBK.h"

#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/NamedParams.h"

namespace UAsistentaInput::constructiebk {

using namespace UStructuriDate;

namespace {

// The order counts: the constructor treats index 0, the configuration row, apart from the address
// lists, and reporneste finds the stopped tables by index.
std::array<TabelaCache *, 4> TabelePauzate()
{
    return {&Cache->Configurari->CONFIGURARE, &Cache->NomenclaturaAdrese->ListaSTRAZI,
            &Cache->NomenclaturaAdrese->ListaLOCALITATI, &Cache->NomenclaturaAdrese->ListaJUDETE};
}

} // namespace

PauzaNomenclatura::PauzaNomenclatura()
{
    try {
        const auto t = TabelePauzate();
        t[0]->StopValidareHash(true);
        // Counted after the stop has succeeded, so that a failure restarts just the tables really
        // stopped.
        ++m_oprite;
        // the address lists with one read of their counters, then held as read
        TNomenclaturaAdrese &n = *Cache->NomenclaturaAdrese;
        // This must come before the loop, which then holds the lists in the state read here.
        ListaTabelaBaza::ReimprospateazaImpreuna({&n.ListaSTRAZI, &n.ListaLOCALITATI, &n.ListaJUDETE});
        for (size_t i = 1; i < t.size(); ++i) {
            t[i]->StopValidareHash(false);
            ++m_oprite;
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the restart is
        // made here.
        reporneste();
        throw;
    }
}

PauzaNomenclatura::~PauzaNomenclatura()
{
    reporneste();
}

void PauzaNomenclatura::reporneste()
{
    const auto t = TabelePauzate();
    // Goes backwards from the last table stopped: with m_oprite at 2, it restarts t[1], then t[0].
    // The count ends at 0, so a second call does nothing.
    for (; m_oprite > 0; --m_oprite)
        t[size_t(m_oprite - 1)]->StartValidareHash();
}

QString DenumireStrada(int id)
{
    TListaSTRAZI::PtrRand r;
    return Cache->NomenclaturaAdrese->ListaSTRAZI.GetSTRAZI(id, r) ? r->DENUMIRE : QString();
}

QString DenumireLocalitate(int id)
{
    TListaLOCALITATI::PtrRand r;
    return Cache->NomenclaturaAdrese->ListaLOCALITATI.GetLOCALITATI(id, r) ? r->DENUMIRE : QString();
}

QString DenumireJudet(int id)
{
    TListaJUDETE::PtrRand r;
    return Cache->NomenclaturaAdrese->ListaJUDETE.GetJUDETE(id, r) ? r->DENUMIRE : QString();
}

namespace {
// Kept per thread, so a set lent in one thread is not used by builds in another.
thread_local InterogariPregatite *Imprumutate = nullptr;
}

InterogariPregatite::InterogariPregatite()
    : m_anterior(Imprumutate)
{
    Imprumutate = this;
}

InterogariPregatite::~InterogariPregatite()
{
    // Gives back the set that was in force before, so nested sets must end in the reverse order of
    // their start.
    Imprumutate = m_anterior;
}

db::Query &Interogare(db::Query &Q, const QString &sql)
{
    if (!Imprumutate) {
        Q.SetSQL(sql);
        return Q;
    }
    auto it = Imprumutate->m_q.find(sql);
    if (it == Imprumutate->m_q.end()) {
        InterogariPregatite::Pregatita p;
        // The query stays tied to the connection and transaction of the first Q that asked for
        // this text. A set therefore belongs to a run on one connection and transaction.
        p.Q = std::make_unique<db::Query>(Q.Db(), Q.Tr());
        p.Q->SetSQL(sql);
        p.Parametri = db::ParseNamedParams(sql).Names;
        p.Parametri.removeDuplicates();
        it = Imprumutate->m_q.emplace(sql, std::move(p)).first;
    } else {
        // A result still open from the previous item is closed first; clearing the parameters then
        // keeps that item's values out of this one.
        it->second.Q->Close();
        for (const QString &n : it->second.Parametri)
            it->second.Q->ParamByName(n).Clear();
    }
    return *it->second.Q;
}

std::array<QString, 6> SemnaturiDinBaza(db::Query &Qb, const QString &DenumireRaport)
{
    db::Query &Q = Interogare(Qb, QStringLiteral(
        "select "
        "(select f.functia from lista_functionari f where f.id_funcionar = a1.id_functionar_1) as \"Functie1\", "
        "(select f.nume_si_prenume from lista_functionari f where f.id_funcionar = a1.id_functionar_1) as \"Funtionar1\", "
        "(select f.functia from lista_functionari f where f.id_funcionar = a1.id_functionar_2) as \"Functie2\", "
        "(select f.nume_si_prenume from lista_functionari f where f.id_funcionar = a1.id_functionar_2) as \"Funtionar2\", "
        "(select f.functia from lista_functionari f where f.id_funcionar = a1.id_functionar_3) as \"Functie3\", "
        "(select f.nume_si_prenume from lista_functionari f where f.id_funcionar = a1.id_functionar_3) as \"Funtionar3\" "
        "from semnaturi_pe_rapoarte a1 where a1.denumire_raport = :DenumireRaport"));
    Q.ParamByName(QStringLiteral("DenumireRaport")).SetAsString(DenumireRaport);
    Q.Open();
    std::array<QString, 6> s;
    try {
        if (!Q.Eof())
            for (int i = 0; i < 6; ++i)
                if (!Q.Fields(i).IsNull())
                    s[size_t(i)] = Q.Fields(i).AsString();
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return s;
}

db::Query &DeschideSectiunea(db::Query &Qb, const QString &tabela, int id_persoana, bool obligatoriu)
{
    // the table name is one of our own constants
    db::Query &Q = Interogare(Qb, QStringLiteral("select * from %1 where id_persoana = :id_persoana").arg(tabela));
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
    // The query is closed before raising, since the caller gets no reference to close. When the
    // row is optional, the caller must test Eof itself.
    if (obligatoriu && Q.Eof()) {
        Q.Close();
        throw EroareDate(QStringLiteral("Persoana cu id-ul %1 nu are date in tabela %2.")
                             .arg(id_persoana)
                             .arg(tabela.toUpper()));
    }
    return Q;
}

QString TextDinCautare(db::Query &Qb, const QString &sql, const QString &parametru, int valoare)
{
    db::Query &Q2 = Interogare(Qb, sql);
    // With an empty parameter name nothing is bound and `valoare` is ignored.
    if (!parametru.isEmpty())
        Q2.ParamByName(parametru).SetAsInteger(valoare);
    Q2.Open();
    QString s;
    try {
        if (!Q2.Eof() && !Q2.Fields(0).IsNull())
            s = Q2.Fields(0).AsString();
    } catch (...) {
        Q2.Close();
        throw;
    }
    Q2.Close();
    return s;
}

std::vector<ColoanaBK> ColoaneCuPrefix(const std::vector<ColoanaBK> &toate, const QString &prefix)
{
    std::vector<ColoanaBK> v;
    for (const ColoanaBK &c : toate) {
        const QString nume = QLatin1String(c.Coloana);
        // A name equal to the prefix is left out too, which keeps the at() below within the text.
        if (c.Tip == TipBK::Fara || !nume.startsWith(prefix) || nume.size() <= prefix.size())
            continue;
        // "G" takes the goods (G1, G2_5), not GRAD_… or GAZE_…
        if (!prefix.endsWith(QLatin1Char('_')) && !nume.at(prefix.size()).isDigit())
            continue;
        v.push_back(c);
    }
    return v;
}

std::vector<ColoanaBK> ColoaneSectiuneVenit(const std::vector<ColoanaBK> &toate, int sectiune)
{
    // The closing underscore keeps section 1 apart from 10 to 17: "H1_" does not match
    // "H10_1_VALOARE".
    return ColoaneCuPrefix(toate, QStringLiteral("H%1_").arg(sectiune));
}

Currency SumaVenituri(const std::vector<ColoanaBK> &toate, const RandBK &r)
{
    Currency s;
    // Takes the amounts by name, such as H14_1_VALOARE; the family totals, also amounts, do not
    // begin with H and stay out of the sum.
    for (const ColoanaBK &c : toate)
        if (c.Tip == TipBK::Suma && c.Coloana[0] == 'H' && QByteArray(c.Coloana).endsWith("_VALOARE"))
            s += r.*c.C;
    return s;
}

} // namespace UAsistentaInput::constructiebk
