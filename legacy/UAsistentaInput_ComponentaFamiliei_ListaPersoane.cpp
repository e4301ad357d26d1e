/*
 * Keeps the members of one family in memory and brings the table COMPONENTA_PERSOANE in line with
 * them. m_dict owns the members, while m_lista is a sorted view of raw pointers that Sortare
 * rebuilds. A member's StadiuElement carries the pending work: loading sets seVechi, adding sets
 * seNou, removing sets seSters, and Salveaza turns the state into SQL. Members made in memory have
 * temporary ids, and temporary ids of children and dependants must be replaced by the real ones
 * before Salveaza.
 */
#include "legacy/UAsistentaInput_ComponentaFamiliei_ListaPersoane.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TabelePersoane.h"
#include "legacy/SectiuniSQL.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane {

namespace {

// These are the values stored in TIP_PERSOANA. They are compared exactly, so a different case
// counts as an unknown kind when loading.
const QString Titular = QStringLiteral("TITULAR");
const QString Partener = QStringLiteral("PARTENER");
const QString Altul = QStringLiteral("ALTUL");
const QString Copil = QStringLiteral("COPIL");

// Shared by the insert and the update. A column added here also needs its parameter bound in
// leagaRestul in Salveaza.
const QStringList &ColoaneScrise()
{
    static const QStringList c{"ID_PERSOANA", "ID_PERSOANA_IN_INTRETINERE", "ID_COPIL", "TIP_PERSOANA",
                               "DREPT_DE_MUNCA", "MUNCESTE"};
    return c;
}

// Built at first use and then kept. CompletareInsert appends the columns of the table's
// description that are not named here, and the writer's two columns if the table has them.
const QString &SqlInsert()
{
    static const QString s = [] {
        const QStringList numite = QStringList{QStringLiteral("ID_COMPONENTA_PERSOANE")} + ColoaneScrise();
        return sectiuni::CompletareInsert<UStructuriDate::TCOMPONENTA_PERSOANE>(numite).SQL(
            QStringLiteral("COMPONENTA_PERSOANE"), numite);
    }();
    return s;
}

// Gives "UPDATE COMPONENTA_PERSOANE SET ID_PERSOANA = :ID_PERSOANA, …, UTILIZATOR = :UTILIZATOR,
// CALCULATOR = :CALCULATOR WHERE ID_COMPONENTA_PERSOANE = :ID_COMPONENTA_PERSOANE".
const QString &SqlUpdate()
{
    static const QString s = sectiuni::TextUpdate(QStringLiteral("COMPONENTA_PERSOANE"), ColoaneScrise(),
                                                  QStringLiteral("ID_COMPONENTA_PERSOANE"));
    return s;
}

// "Nume Prenume" of the one row the name query finds; empty when it finds none.
QString numeDin(db::Query &q, const QString &param, int id)
{
    // Closes the query on the early return and on an exception too, so the next member can bind
    // and open it again.
    sectiuni::InchideLaIesire inchide(q);
    q.ParamByName(param).SetAsInteger(id);
    q.Open();
    if (q.Eof())
        return QString();
    // A NULL half reads as empty but the space stays, so a row with just the first field gives
    // that name and a trailing space.
    return sectiuni::Text(q.Fields(0)) + QLatin1Char(' ') + sectiuni::Text(q.Fields(1));
}

} // namespace

// Searches by the id the member was given in memory or loaded with, not by
// ID_COMPONENTA_PERSOANE_REAL. Members marked seSters are found as well.
TPersoanaComponenta *TComponentaFamilie::cauta(int id) const
{
    for (const auto &p : m_dict)
        if (p->ID_COMPONENTA_PERSOANE == id)
            return p.get();
    return nullptr;
}

// The loop runs on after a match so that the last one wins. Removed members stay in m_dict: after
// a partner is removed and another added there are two, and the later one is current. The test is
// a plain function pointer, which a lambda with captures cannot become, so the value is passed
// separately.
TPersoanaComponenta *TComponentaFamilie::ultimul(bool (*potrivire)(const TPersoanaComponenta &, int),
                                                 int valoare) const
{
    TPersoanaComponenta *gasit = nullptr;
    for (const auto &p : m_dict)
        if (potrivire(*p, valoare))
            gasit = p.get();
    return gasit;
}

// Keeps ID_COMPONENTA_PERSOANE unique in m_dict; a duplicate throws and the rejected member is
// destroyed. Pointers to members already held stay valid, because the vector moves the owners and
// not the members.
void TComponentaFamilie::adauga(std::unique_ptr<TPersoanaComponenta> p)
{
    if (cauta(p->ID_COMPONENTA_PERSOANE))
        throw EroareAplicatie(QStringLiteral("Membrul familiei cu id-ul %1 exista deja in lista.")
                                  .arg(p->ID_COMPONENTA_PERSOANE));
    m_dict.push_back(std::move(p));
}

// The -1 in the three link fields means none. The person is filled in at save time from the
// argument of Salveaza, and both work flags start as "D".
std::unique_ptr<TPersoanaComponenta> TComponentaFamilie::membruNou(const QString &tip)
{
    auto p = std::make_unique<TPersoanaComponenta>();
    p->ID_COMPONENTA_PERSOANE = Get_new_id_nou_si_negativ();
    p->ID_PERSOANA = -1;
    p->ID_PERSOANA_IN_INTRETINERE = -1;
    p->ID_COPIL = -1;
    p->TIP_PERSOANA = tip;
    p->DREPT_DE_MUNCA = QStringLiteral("D");
    p->MUNCESTE = QStringLiteral("D");
    p->StadiuElement = seNou;
    return p;
}

// Q stays open on the member rows while one of the other four queries looks up each name, so the
// five must be separate objects. The name queries are prepared once, before the loop, and reused
// for each row. m_lista is left empty: call Sortare afterwards.
void TComponentaFamilie::PopuleazaDict(db::Query &Q, db::Query &Q_Titular, db::Query &Q_Partener,
                                       db::Query &Q_ALTUL, db::Query &Q_COPIL, int id_persoana)
{
    // the sorted list points into the members that leave here
    m_lista.clear();
    m_dict.clear();

    Q_Titular.SetSQL(QStringLiteral("select nume, prenume from persoane where id_persoana = :id_persoana"));
    Q_Titular.Prepare();
    Q_Partener.SetSQL(QStringLiteral("select d1_nume, d1_prenume from persoane_d where id_persoana = :id_persoana"));
    Q_Partener.Prepare();
    Q_ALTUL.SetSQL(QStringLiteral("select nume, prenume from persoane_in_intretinere "
                                  "where id_persoana_in_intretinere = :id_persoana_in_intretinere"));
    Q_ALTUL.Prepare();
    Q_COPIL.SetSQL(QStringLiteral("select nume, prenume from copiii_solicitantului where id_copil = :id_copil"));
    Q_COPIL.Prepare();

    sectiuni::InchideLaIesire inchide(Q);
    Q.Close();
    Q.SetSQL(QStringLiteral("SELECT ID_COMPONENTA_PERSOANE, ID_PERSOANA, ID_PERSOANA_IN_INTRETINERE, ID_COPIL, "
                            "TIP_PERSOANA, DREPT_DE_MUNCA, MUNCESTE FROM COMPONENTA_PERSOANE "
                            "WHERE ID_PERSOANA = :id_persoana ORDER BY ID_COMPONENTA_PERSOANE"));
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
    for (; !Q.Eof(); Q.Next()) {
        auto p = std::make_unique<TPersoanaComponenta>();
        p->ID_COMPONENTA_PERSOANE = Q.FieldByName(QStringLiteral("ID_COMPONENTA_PERSOANE")).AsInteger();
        p->ID_PERSOANA = Q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger();
        // NULL becomes -1, the same "none" that membruNou uses and that Salveaza turns back into
        // NULL.
        p->ID_PERSOANA_IN_INTRETINERE = sectiuni::Intreg(Q.FieldByName(QStringLiteral("ID_PERSOANA_IN_INTRETINERE")), -1);
        p->ID_COPIL = sectiuni::Intreg(Q.FieldByName(QStringLiteral("ID_COPIL")), -1);
        p->TIP_PERSOANA = sectiuni::Text(Q.FieldByName(QStringLiteral("TIP_PERSOANA")));
        p->DREPT_DE_MUNCA = sectiuni::Text(Q.FieldByName(QStringLiteral("DREPT_DE_MUNCA")));
        p->MUNCESTE = sectiuni::Text(Q.FieldByName(QStringLiteral("MUNCESTE")));
        // The member table holds no names, so the kind decides where to look. Holder and partner
        // are both found by the holder's ID_PERSOANA, in persoane and persoane_d; the other two
        // kinds go by their own link ids.
        if (p->TIP_PERSOANA == Titular)
            p->nume_si_prenume = numeDin(Q_Titular, QStringLiteral("id_persoana"), p->ID_PERSOANA);
        else if (p->TIP_PERSOANA == Partener)
            p->nume_si_prenume = numeDin(Q_Partener, QStringLiteral("id_persoana"), p->ID_PERSOANA);
        else if (p->TIP_PERSOANA == Altul)
            p->nume_si_prenume =
                numeDin(Q_ALTUL, QStringLiteral("id_persoana_in_intretinere"), p->ID_PERSOANA_IN_INTRETINERE);
        else if (p->TIP_PERSOANA == Copil)
            p->nume_si_prenume = numeDin(Q_COPIL, QStringLiteral("id_copil"), p->ID_COPIL);
        else
            throw EroareAplicatie(QStringLiteral("Nu stiu de unde preiau numele si prenumele persoanelor apte de "
                                                 "munca pentru tipul de persoana: \"%1\"")
                                      .arg(p->TIP_PERSOANA));
        p->StadiuElement = seVechi;
        // Not inserted by this object, so Salveaza falls back on the loaded
        // ID_COMPONENTA_PERSOANE.
        p->ID_COMPONENTA_PERSOANE_REAL = -1;
        if (p->TIP_PERSOANA == Partener)
            are_partener = true;
        if (p->TIP_PERSOANA == Altul)
            are_alte_persoane_in_intretinere = true;
        adauga(std::move(p));
    }
}

// Starts a family with the holder alone. It does not clear m_dict, so it belongs on an empty
// object.
void TComponentaFamilie::IntializareFisaNoua()
{
    auto p = membruNou(Titular);
    adauga(std::move(p));
}

// Takes ownership of the member. To add many, pass true for IgnorSortarea and call Sortare once at
// the end; until then m_lista lacks them.
void TComponentaFamilie::AdaugaLaDict_Extern(std::unique_ptr<TPersoanaComponenta> PersoanaComponenta,
                                             bool IgnorSortarea)
{
    adauga(std::move(PersoanaComponenta));
    if (!IgnorSortarea)
        Sortare();
}

void TComponentaFamilie::AdaugaPartener(const QString &Nume_si_prenume)
{
    // With a partner present just the shown name changes. The state is left alone because the name
    // is not a column of this table and there is nothing to write.
    if (are_partener) {
        TPersoanaComponenta *p = nullptr;
        if (GetPartener(p))
            p->nume_si_prenume = Nume_si_prenume;
        return;
    }
    auto p = membruNou(Partener);
    p->nume_si_prenume = Nume_si_prenume;
    adauga(std::move(p));
    are_partener = true;
}

// The id may still be temporary; Adaugaid_urile_noi_persoane_in_intretinere swaps it once the
// dependant has a real one.
void TComponentaFamilie::AdaugaPersoanaInIntretinere(int ID_PERSOANA_IN_INTRETINERE_relativ)
{
    auto p = membruNou(Altul);
    p->ID_PERSOANA_IN_INTRETINERE = ID_PERSOANA_IN_INTRETINERE_relativ;
    adauga(std::move(p));
    are_alte_persoane_in_intretinere = true;
}

// Members are marked and not erased: Salveaza still needs their ids for the DELETE, and m_lista
// may point to them.
void TComponentaFamilie::marcheazaSterse(const QString &tip)
{
    for (auto &p : m_dict)
        if (p->TIP_PERSOANA == tip)
            p->StadiuElement = seSters;
}

void TComponentaFamilie::Marcheaza_DELETE_PartenerulTitularului()
{
    if (!are_partener)
        return;
    marcheazaSterse(Partener);
    // Clearing the flag makes the next AdaugaPartener create a new member instead of renaming the
    // removed one.
    are_partener = false;
}

// Does nothing unless the flag shows that a dependant was loaded or added since the last call that
// marked them.
void TComponentaFamilie::Marcheaza_DELETE_ToatePersoaneleAflateInIntretinere()
{
    if (!are_alte_persoane_in_intretinere)
        return;
    marcheazaSterse(Altul);
    are_alte_persoane_in_intretinere = false;
}

// When nothing is found the output pointer keeps its old value, so test the result first. The
// other Get methods below behave the same way.
bool TComponentaFamilie::GetPersoanaComponenta(int ID_COMPONENTA_PERSOANA,
                                               TPersoanaComponenta *&ouPersoanaComponenta) const
{
    TPersoanaComponenta *p = cauta(ID_COMPONENTA_PERSOANA);
    if (p)
        ouPersoanaComponenta = p;
    return p != nullptr;
}

bool TComponentaFamilie::GetPartener(TPersoanaComponenta *&ouPersoanaComponenta) const
{
    TPersoanaComponenta *p =
        ultimul([](const TPersoanaComponenta &m, int) { return m.TIP_PERSOANA == Partener; }, 0);
    if (p)
        ouPersoanaComponenta = p;
    return p != nullptr;
}

// The first temporary id of a child (-1) is also every other member's "no child" (and
// likewise for dependants): lookups and id replacements consider the role's own members only.
bool TComponentaFamilie::GetPozitieDupa_id_copil(int id_copil, TPersoanaComponenta *&ouPersoanaComponenta) const
{
    TPersoanaComponenta *p = ultimul(
        [](const TPersoanaComponenta &m, int v) { return m.TIP_PERSOANA == Copil && m.ID_COPIL == v; }, id_copil);
    if (p)
        ouPersoanaComponenta = p;
    return p != nullptr;
}

bool TComponentaFamilie::GetPozitieDupa_id_persoana_in_intretinere(int id_persoana_in_intretinere,
                                                                   TPersoanaComponenta *&ouPersoanaComponenta) const
{
    TPersoanaComponenta *p = ultimul(
        [](const TPersoanaComponenta &m, int v) { return m.TIP_PERSOANA == Altul && m.ID_PERSOANA_IN_INTRETINERE == v; },
        id_persoana_in_intretinere);
    if (p)
        ouPersoanaComponenta = p;
    return p != nullptr;
}

// Call this before Salveaza, which stores an id of 0 or less as NULL. If a child with temporary id
// -3 is saved as 120, its member's ID_COPIL goes from -3 to 120.
void TComponentaFamilie::Adaugaid_urile_noi_copil(int id_copil_vechi_si_negativ, int id_nou_fabricat)
{
    for (auto &p : m_dict)
        if (p->TIP_PERSOANA == Copil && p->ID_COPIL == id_copil_vechi_si_negativ)
            p->ID_COPIL = id_nou_fabricat;
}

void TComponentaFamilie::Adaugaid_urile_noi_persoane_in_intretinere(int id_persoana_in_intretinere,
                                                                    int id_persoana_in_intretinere_nou_real)
{
    for (auto &p : m_dict)
        if (p->TIP_PERSOANA == Altul && p->ID_PERSOANA_IN_INTRETINERE == id_persoana_in_intretinere)
            p->ID_PERSOANA_IN_INTRETINERE = id_persoana_in_intretinere_nou_real;
}

// Rebuilds the view from m_dict, members marked seSters included. It has to run again after a
// member is added without sorting.
void TComponentaFamilie::Sortare()
{
    m_lista.clear();
    for (const auto &p : m_dict)
        m_lista.push_back(p.get());
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const TPersoanaComponenta *a, const TPersoanaComponenta *b) {
        if (int c = UStructuriDate::ComparaText(a->TIP_PERSOANA, b->TIP_PERSOANA))
            return c < 0;
        if (int c = UStructuriDate::ComparaText(a->DREPT_DE_MUNCA, b->DREPT_DE_MUNCA))
            return c < 0;
        // The id settles ties, which puts temporary ids first: -2 comes before 15 when kind and
        // right to work are equal.
        return a->ID_COMPONENTA_PERSOANE < b->ID_COMPONENTA_PERSOANE;
    });
}

// Q1 inserts, Q2 updates, Q3 handles deletes with their marker and Q4 fetches new ids, so each can
// keep its statement prepared across members. The states are not reset afterwards. A new member
// with temporary id -2 is inserted, say as 340; a second save finds 340 in
// ID_COMPONENTA_PERSOANE_REAL and updates that row.
void TComponentaFamilie::Salveaza(int id_persoana, db::Query &Q1, db::Query &Q2, db::Query &Q3, db::Query &Q4)
{
    // The caller lends these queries with whatever they last ran, so the first use here prepares
    // afresh.
    for (db::Query *q : {&Q1, &Q2, &Q3, &Q4})
        q->Unprepare();
    sectiuni::MarcajStergere marcaj(Q3, QStringLiteral("COMPONENTA_PERSOANE"));

    for (auto &p : m_dict) {
        // a member this model inserted earlier is written again, not inserted twice
        const int stocat = p->ID_COMPONENTA_PERSOANE_REAL > 0 ? p->ID_COMPONENTA_PERSOANE_REAL
                           : p->ID_COMPONENTA_PERSOANE > 0    ? p->ID_COMPONENTA_PERSOANE
                                                              : 0;
        // Binds what insert and update have in common. The row id is bound by each branch, as it
        // comes from a different place.
        const auto leagaRestul = [&](db::Query &q, int idPersoana) {
            q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(idPersoana);
            sectiuni::LeagaCheie(q.ParamByName(QStringLiteral("ID_PERSOANA_IN_INTRETINERE")),
                                 p->ID_PERSOANA_IN_INTRETINERE);
            sectiuni::LeagaCheie(q.ParamByName(QStringLiteral("ID_COPIL")), p->ID_COPIL);
            q.ParamByName(QStringLiteral("TIP_PERSOANA")).SetAsString(p->TIP_PERSOANA);
            q.ParamByName(QStringLiteral("DREPT_DE_MUNCA")).SetAsString(p->DREPT_DE_MUNCA);
            q.ParamByName(QStringLiteral("MUNCESTE")).SetAsString(p->MUNCESTE);
            sectiuni::LeagaScriitor(q);
        };
        switch (p->StadiuElement) {
        case seVechi:
            break;
        case seNou:
        case seModificat:
            if (stocat > 0) {
                sectiuni::Pregateste(Q2, SqlUpdate());
                Q2.ParamByName(QStringLiteral("ID_COMPONENTA_PERSOANE")).SetAsInteger(stocat);
                // a member made in memory has no person of its own: it was inserted under the argument
                leagaRestul(Q2, p->ID_PERSOANA > 0 ? p->ID_PERSOANA : id_persoana);
                Q2.ExecSQL();
            } else {
                // RDB$DATABASE has exactly one row in Firebird, so the generator advances once per
                // call. Generators stand outside transactions: a rollback leaves a gap and does
                // not hand out the number again.
                sectiuni::Pregateste(Q4, QStringLiteral("SELECT GEN_ID(G_ID_COMPONENTA_PERSOANE, 1) AS NEXT_ID "
                                                        "FROM RDB$DATABASE"));
                int nou = 0;
                {
                    // The inner block closes Q4 before the insert and leaves it ready for the next
                    // new member.
                    sectiuni::InchideLaIesire inchide(Q4);
                    Q4.Open();
                    nou = static_cast<int>(Q4.FieldByName(QStringLiteral("NEXT_ID")).AsInt64());
                }
                sectiuni::Pregateste(Q1, SqlInsert());
                Q1.ParamByName(QStringLiteral("ID_COMPONENTA_PERSOANE")).SetAsInteger(nou);
                leagaRestul(Q1, id_persoana);
                Q1.ExecSQL();
                // The temporary id stays in ID_COMPONENTA_PERSOANE so that lookups by it keep
                // working; the real one is kept beside it.
                p->ID_COMPONENTA_PERSOANE_REAL = nou;
            }
            break;
        case seSters:
            // A member added and removed before any save has no row, so nothing is sent for it.
            if (stocat > 0) {
                // This must come before the DELETE is prepared, as the marker uses Q3 too and
                // replaces its statement. From the second delete on it returns at once and the
                // prepared DELETE is reused.
                marcaj.Asigura();
                sectiuni::Pregateste(Q3, QStringLiteral("DELETE FROM COMPONENTA_PERSOANE WHERE "
                                                        "ID_COMPONENTA_PERSOANE = :ID_COMPONENTA_PERSOANE"));
                Q3.ParamByName(QStringLiteral("ID_COMPONENTA_PERSOANE")).SetAsInteger(stocat);
                Q3.ExecSQL();
                // Without this a later save would try to delete the same inserted row again, since
                // the member stays in m_dict as seSters.
                if (p->ID_COMPONENTA_PERSOANE_REAL > 0)
                    p->ID_COMPONENTA_PERSOANE_REAL = 0;
            }
            break;
        }
    }
    // Comes after the last delete, because the audit needs the marker during each of them. It does
    // nothing when no row was deleted.
    marcaj.Ridica();
}

} // namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane
