/*
 * Loads and saves the income pages PERSOANE_H1 to PERSOANE_H17 and keeps a history of the declared
 * certificates. One class, THn, serves all of these pages: its number picks the table and its
 * element codes give the column names, so the SQL is put together at run time. TH holds the pages
 * beside H0 and passes each call on to them in turn. A page is first started as new or loaded, and
 * its flags later choose between insert, update and nothing. TH::Salveaza then carries the
 * declared elements into ISTORIC_ADEVERINTE_VENIT.
 */
#include "legacy/UAsistentaInput_TH.h"

#include "datamodel/ElementeVenit.h"
#include "datamodel/TabeleVenituri.h"
#include "legacy/SectiuniSQL.h"
#include "platform/db/Query.h"

namespace UAsistentaInput_TH {

namespace {

// Each code gives five columns: the bare code for the yes/no mark, then the code with each of the
// four endings. Loading and saving build the column lists from here but read and bind each ending
// by hand, so a new one needs both.
const char *const Sufixe[] = {"", "_SERIA", "_NR", "_DATA", "_VALOARE"};

// The page number is known only at run time while the row type is a template argument, so this
// list unrolls into one case per table. It must cover the same 1 to 17 as TH::creeaza.
#define VELOR_TABELE_H(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17)

QString textInsert(int n, const QStringList &numite)
{
    switch (n) {
#define VELOR_CAZ(k) case k: return sectiuni::CompletareInsert<UStructuriDate::TPERSOANE_H##k>(numite).SQL(QStringLiteral("PERSOANE_H" #k), numite);
        VELOR_TABELE_H(VELOR_CAZ)
#undef VELOR_CAZ
    }
    throw db::Error(QStringLiteral("PERSOANE_H%1 nu exista").arg(n));
}

void leagaCompletare(int n, const QStringList &numite, db::Query &Q, int id)
{
    switch (n) {
#define VELOR_CAZ(k) case k: sectiuni::CompletareInsert<UStructuriDate::TPERSOANE_H##k>(numite).Leaga(Q, id); return;
        VELOR_TABELE_H(VELOR_CAZ)
#undef VELOR_CAZ
    }
}

} // namespace

THn::THn(int n) : m_n(n)
{
    for (const auto &e : UStructuriDate::ElementeVenitSectiune(n)) {
        // H5_11 belongs to the table only; H8_10 lives in the page's memory only
        if (e.DupaCheie && n != 8)
            continue;
        // m_toateCodurile covers what the page holds in memory, m_coduri only what goes into the
        // SQL. An element flagged DupaCheie is in neither, except on page 8, where it gets a place
        // in memory but no column.
        m_toateCodurile.push_back(e.Cod());
        if (!e.DupaCheie)
            m_coduri.push_back(e.Cod());
    }
    m_el.resize(m_toateCodurile.size());
}

void THn::marcheaza(int k)
{
    // Elements beyond K() are not bound by Salveaza, so a change to them is no reason for an
    // update.
    if (k <= K() && !m_inUmplere && !FacInsert)
        FacUpdate = true;
}

void THn::SetID_PERSOANA(int v)
{
    m_idPersoana = v;
    if (!m_inUmplere && !FacInsert)
        FacUpdate = true;
}

// The setters do not compare with the old value: writing the same one again on a loaded page still
// marks it for an update.
void THn::SetDeclarat(int k, bool v) { el(k).Declarat = v; marcheaza(k); }
void THn::SetSeria(int k, const QString &v) { el(k).Seria = v; marcheaza(k); }
void THn::SetNr(int k, const QString &v) { el(k).Nr = v; marcheaza(k); }
void THn::SetData(int k, TDateTime v) { el(k).Data = v; marcheaza(k); }
void THn::SetValoare(int k, Currency v) { el(k).Valoare = v; marcheaza(k); }

ListaPozitii THn::EsteComplet() const { return std::make_unique<UAsistentaInput::TListaPozitiiIncomplete>(); }
ListaMotive THn::PotSalva() const { return std::make_unique<QStringList>(); }

void THn::IntializareFisaNoua()
{
    FacInsert = true;
    sectiuni::InUmplere u(m_inUmplere);
    for (int k = 1; k <= K(); ++k) {
        SetDeclarat(k, false);
        SetSeria(k, QString());
        SetNr(k, QString());
        SetData(k, TDateTime());
        SetValoare(k, Currency());
    }
}

void THn::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    // Held during the whole load, because the setters below call marcheaza; without it a page just
    // read would be written back at the next save.
    sectiuni::InUmplere u(m_inUmplere);
    QStringList col;
    for (const auto &c : m_coduri)
        for (const char *s : Sufixe)
            col << QStringLiteral("x1.") + c + QString::fromLatin1(s);
    sectiuni::InchideLaIesire inchide(Q);
    Q.Close();
    Q.SetSQL(QStringLiteral("SELECT %1 FROM PERSOANE_H%2 x1 WHERE x1.id_persoana = :id_persoana")
                 .arg(col.join(QStringLiteral(", ")))
                 .arg(m_n));
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE_H%1").arg(m_n));
    for (int k = 1; k <= K(); ++k) {
        const QString &c = m_coduri[static_cast<size_t>(k - 1)];
        const auto &f = Q.FieldByName(c);
        SetDeclarat(k, !f.IsNull() && f.AsInteger() == 1);
        SetSeria(k, Q.FieldByName(c + QStringLiteral("_SERIA")).AsString());
        SetNr(k, Q.FieldByName(c + QStringLiteral("_NR")).AsString());
        SetData(k, Q.FieldByName(c + QStringLiteral("_DATA")).AsDate());
        SetValoare(k, Q.FieldByName(c + QStringLiteral("_VALOARE")).AsCurrency());
    }
}

void THn::Salveaza(int id_persoana, db::Query &Q)
{
    if (!FacInsert && !FacUpdate)
        return;
    QStringList col;
    for (const auto &c : m_coduri)
        for (const char *s : Sufixe)
            col << c + QString::fromLatin1(s);
    Q.Close();
    // The insert has to name the key along with the columns. The update takes col alone, since its
    // key goes in separately; either way the parameter is ID_PERSOANA, so one binding below serves
    // both.
    QStringList numite{QStringLiteral("ID_PERSOANA")};
    numite << col;
    if (FacInsert) {
        Q.SetSQL(textInsert(m_n, numite));
        leagaCompletare(m_n, numite, Q, id_persoana);
    } else {
        Q.SetSQL(sectiuni::TextUpdate(QStringLiteral("PERSOANE_H%1").arg(m_n), col, QStringLiteral("ID_PERSOANA")));
        sectiuni::LeagaScriitor(Q);
    }
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
    for (int k = 1; k <= K(); ++k) {
        const QString &c = m_coduri[static_cast<size_t>(k - 1)];
        const auto &e = Element(k);
        Q.ParamByName(c).SetAsInteger(e.Declarat ? 1 : 0);
        Q.ParamByName(c + QStringLiteral("_SERIA")).SetAsString(e.Seria);
        Q.ParamByName(c + QStringLiteral("_NR")).SetAsString(e.Nr);
        Q.ParamByName(c + QStringLiteral("_DATA")).SetAsDate(e.Data);
        Q.ParamByName(c + QStringLiteral("_VALOARE")).SetAsCurrency(e.Valoare);
    }
    // The flags change only after this returns: if it throws, a new page still counts as new and
    // the next save inserts it.
    Q.ExecSQL();
    // the row now exists: a later save writes it again instead of a second insert
    if (FacInsert) {
        FacInsert = false;
        FacUpdate = true;
    }
}

void TH::creeaza()
{
    // Building new objects drops the values and flags of the former pages. EsteComplet, PotSalva
    // and Salveaza use H0 and Pagini without a null test, so one of the two initialising methods
    // has to run before them.
    H0 = std::make_unique<UAsistentaInput::TH0>();
    for (int n = 1; n <= 17; ++n)
        Pagini[static_cast<size_t>(n - 1)] = std::make_unique<THn>(n);
}

void TH::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    creeaza();
    H0->InitializarePaginaExistenta(id_persoana, Q);
    for (auto &p : Pagini)
        p->InitializarePaginaExistenta(id_persoana, Q);
}

void TH::IntializareFisaNoua()
{
    creeaza();
    H0->IntializareFisaNoua();
    for (auto &p : Pagini)
        p->IntializareFisaNoua();
}

ListaPozitii TH::EsteComplet() const
{
    auto L = std::make_unique<UAsistentaInput::TListaPozitiiIncomplete>();
    L->AdaugaListaCompleta(*H0->EsteComplet());
    for (const auto &p : Pagini)
        L->AdaugaListaCompleta(*p->EsteComplet());
    return L;
}

ListaMotive TH::PotSalva() const
{
    auto L = std::make_unique<QStringList>(*H0->PotSalva());
    for (const auto &p : Pagini)
        L->append(*p->PotSalva());
    return L;
}

void TH::Salveaza(int id_persoana, db::Query &Q)
{
    H0->Salveaza(id_persoana, Q);
    for (auto &p : Pagini)
        p->Salveaza(id_persoana, Q);
    // This pass ignores the pages' flags, so a declared element reaches the history even when its
    // page was not written this time.
    for (const auto &p : Pagini)
        for (int k = 1; k <= p->NumarElemente(); ++k) {
            const auto &e = p->Element(k);
            if (e.Declarat)
                AdaugaInIstoric(p->Cod(k), e.Seria, e.Nr, e.Data, id_persoana, e.Valoare, Q);
        }
}

std::unique_ptr<TH> TH::Cloneaza(const TH &Element) const
{
    auto c = std::make_unique<TH>();
    // A TH that was never initialised holds no pages yet, and its clone is left equally empty.
    if (Element.H0)
        c->H0 = std::make_unique<UAsistentaInput::TH0>(*Element.H0);
    for (size_t i = 0; i < Pagini.size(); ++i)
        if (Element.Pagini[i])
            c->Pagini[i] = std::make_unique<THn>(*Element.Pagini[i]);
    return c;
}

void TH::AdaugaInIstoric(const QString &TipAdeverinta, const QString &serie_adeverinta, const QString &nr_adeverinta,
                         TDateTime DataAdeverinta, int id_persoana, Currency Valoare, db::Query &Q)
{
    // The count decides between a new entry and a rewrite for this person and certificate type:
    // the first save of a code finds 0 and inserts, the next finds 1 and updates that row with the
    // current series, number, date and value.
    int64_t cate = 0;
    {
        sectiuni::InchideLaIesire inchide(Q);
        Q.Close();
        Q.SetSQL(QStringLiteral("SELECT COUNT(*) AS CNT FROM ISTORIC_ADEVERINTE_VENIT "
                                "WHERE ID_PERSOANA = :ID_PERSOANA AND TIP_ADEVERINTA = :TIP_ADEVERINTA"));
        Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
        Q.ParamByName(QStringLiteral("TIP_ADEVERINTA")).SetAsString(TipAdeverinta);
        Q.Open();
        const auto &f = Q.FieldByName(QStringLiteral("CNT"));
        cate = (Q.Eof() || f.IsNull()) ? 0 : f.AsInt64();
    }
    if (cate == 0) {
        int id = 0;
        {
            sectiuni::InchideLaIesire inchide(Q);
            Q.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_ISTORIC_ADEVERINTE_VENIT, 1) AS \"MaxId\" FROM CONFIGURARE"));
            Q.Open();
            id = static_cast<int>(Q.FieldByName(QStringLiteral("MaxId")).AsInt64());
        }
        Q.SetSQL(QStringLiteral("INSERT INTO ISTORIC_ADEVERINTE_VENIT (ID_ISTORIC_ADEVERINTE_VENIT, ID_PERSOANA, "
                                "TIP_ADEVERINTA, SERIE_ADEVERINTA, NR_ADEVERINTA, DATA_ADEVERINTA, VALOARE) VALUES "
                                "(:ID, :ID_PERSOANA, :TIP_ADEVERINTA, :SERIE_ADEVERINTA, :NR_ADEVERINTA, "
                                ":DATA_ADEVERINTA, :VALOARE)"));
        // Only the insert has this parameter; the six bound after the branch occur in both
        // statements.
        Q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    } else {
        Q.SetSQL(QStringLiteral("UPDATE ISTORIC_ADEVERINTE_VENIT SET SERIE_ADEVERINTA = :SERIE_ADEVERINTA, "
                                "NR_ADEVERINTA = :NR_ADEVERINTA, DATA_ADEVERINTA = :DATA_ADEVERINTA, "
                                "VALOARE = :VALOARE WHERE ID_PERSOANA = :ID_PERSOANA "
                                "AND TIP_ADEVERINTA = :TIP_ADEVERINTA"));
    }
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
    Q.ParamByName(QStringLiteral("TIP_ADEVERINTA")).SetAsString(TipAdeverinta);
    Q.ParamByName(QStringLiteral("SERIE_ADEVERINTA")).SetAsString(serie_adeverinta);
    Q.ParamByName(QStringLiteral("NR_ADEVERINTA")).SetAsString(nr_adeverinta);
    Q.ParamByName(QStringLiteral("DATA_ADEVERINTA")).SetAsDate(DataAdeverinta);
    Q.ParamByName(QStringLiteral("VALOARE")).SetAsCurrency(Valoare);
    Q.ExecSQL();
}

} // namespace UAsistentaInput_TH
