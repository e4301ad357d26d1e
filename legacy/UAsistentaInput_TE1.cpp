/*
 * Loads, checks and writes back the children of one applicant, one row of COPIII_SOLICITANTULUI
 * per child. TE1 owns the children and steers; TCopil reads, checks and saves its own line. The
 * line's state together with its stored id decides whether a save does nothing, deletes, updates
 * or inserts. Children added on the form live under negative temporary ids; the id drawn from the
 * generator at the insert is kept beside the temporary one, so look-ups go on working. New and
 * deleted children are also marked in the household list.
 */
#include "legacy/UAsistentaInput_TE1.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "datamodel/TabelePersoane.h"
#include "legacy/SectiuniSQL.h"
#include "platform/db/Query.h"

namespace UAsistentaInput_TE1 {

namespace {

using sectiuni::Verificare;
using UAsistentaInput_ComponentaFamiliei_ListaPersoane::TPersoanaComponenta;

// The order is tied to conditii in TCopil::EsteComplet: entry i is reported when condition i
// holds. The static_assert there compares only the lengths, so two swapped entries would compile
// and show the wrong message.
const Verificare VerificariCopil[] = {
    {"E1", "Nu ati introdus numele pentru acest copil",
     "In sectiunea \"E1\" exista inregistrat un copil, dar nu i-ati specificat numele."},
    {"E1", "Nu ati introdus prenumele pentru acest copil",
     "In sectiunea \"E1\" exista inregistrat un copil, dar nu i-ati specificat prenumele."},
    {"E1", "Nu ati introdus CNP-ul pentru acest copil",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost introdus CNP-ul."},
    {"E1", "Nu ati introdus varsta pentru acest copil",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost specificata varsta."},
    {"E1", "Acest copil are act de identitate si nu i-a fost selectat tipul",
     "In sectiunea \"E1\" exista inregistrat un copil cu varsta peste 14 ani, dar nu i-ati inregistrat informatii "
     "cu privire la tipul actului de identitate."},
    {"E1", "Acest copil are act de identitate si nu i-a fost introudsa seria",
     "In sectiunea \"E1\" exista inregistrat un copil cu varsta peste 14 ani, dar nu i-ati inregistrat informatii "
     "cu privire la seria actului de identitate."},
    {"E1", "Acest copil are act de identitate si nu i-a fost introudsa numarul",
     "In sectiunea \"E1\" exista inregistrat un copil cu varsta peste 14 ani, dar nu i-ati inregistrat informatii "
     "cu privire la numarul actului de identitate."},
    {"E1", "Nu ati clarificat situatia scolara pentru acest copil",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost clarificata situatia scolara."},
    {"E1", "Nu ati selectat scoala",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost inregistrata scoala la care acesta "
     "invata."},
    {"E1", "Nu ati selectat clasa",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost inregistrata clasa in care acesta invata."},
    {"E1", "Acest copil realizeaza venituri din munca?",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i-a fost clarificat daca realizeaza venituri din "
     "munca sau nu."},
    {"E1", "Acest copil beneficiaza de alte surse de ajutor social?",
     "In sectiunea \"E1\" exista inregistrat un copil caruia nu i s-a inregistrat informatii referitoare la "
     "primirea vreunei alte forme de asistenta sociala."},
    {"E1", "Din ce alta tara beneficiaza copilul de asistenta?",
     "In sectiunea \"E1\" exista inregistrat un copil caruia i s-a inregistrat faptul ca beneficiaza de o forma de "
     "ajutor social din afara tarii, dar nu ati specificat tara."},
};

// The written columns after the key, in the statement's order.
const QStringList &Coloane()
{
    // The same names serve as columns and as the parameters that leaga binds. A column added here
    // needs a line in leaga too, and to be read back also one in the SELECT of
    // TE1::InitializarePaginaExistenta and one in TCopil::InitializarePaginaExistenta. ID_COPIL
    // stays out because the update needs it as its key.
    static const QStringList c{"ID_PERSOANA", "NUME", "PRENUME", "VARSTA", "CNP", "TIP_ACT_IDENTITATE",
                               "SERIE_ACT_IDENTITATE", "NR_ACT_IDENTITATE", "TIP_SCOALA", "SCOALA", "CLASA",
                               "REALIZEAZA_VENITURI_DIN_MUNCA", "BENEFICIAZA_DE_ALTA_ASISTENTA",
                               "TARA_ALTA_ASISTENTA", "GRAD_RUDENIE", "GRAD_DIZABILITATE", "ID_LOCALITATE_SCOALA",
                               "DATA_NASTERII", "FRECVENTEAZA_SCOALA", "REPETENT"};
    return c;
}

const QStringList &NumiteInsert()
{
    static const QStringList n = QStringList{QStringLiteral("ID_COPIL")} + Coloane();
    return n;
}

// The live table has more NOT NULL columns than the form writes: they take the new-row values.
const sectiuni::CompletareInsert<UStructuriDate::TCOPIII_SOLICITANTULUI> &Completare()
{
    static const sectiuni::CompletareInsert<UStructuriDate::TCOPIII_SOLICITANTULUI> c(NumiteInsert());
    return c;
}

const QString &SqlInsert()
{
    static const QString s = Completare().SQL(QStringLiteral("COPIII_SOLICITANTULUI"), NumiteInsert());
    return s;
}

const QString &SqlUpdate()
{
    static const QString s =
        sectiuni::TextUpdate(QStringLiteral("COPIII_SOLICITANTULUI"), Coloane(), QStringLiteral("ID_COPIL"));
    return s;
}

QString DenumireLocalitate(int id)
{
    UStructuriDate::TListaLOCALITATI::PtrRand l;
    if (Cache && Cache->NomenclaturaAdrese->ListaLOCALITATI.GetLOCALITATI(id, l))
        return l->DENUMIRE;
    return QString();
}

const QString MesajCazRatat = QStringLiteral("Aici ai ratat un caz la implementare!");

} // namespace

// ---- one child

void TCopil::InitializarePaginaExistenta(db::Query &Q)
{
    using sectiuni::Intreg;
    using sectiuni::Text;
    const auto f = [&](const char *n) -> const db::Field & { return Q.FieldByName(QString::fromLatin1(n)); };
    id_copil = f("ID_COPIL").AsInteger();
    id_copil_real_nou = id_copil;
    id_persoana = f("ID_PERSOANA").AsInteger();
    Nume = Text(f("NUME"));
    Prenume = Text(f("PRENUME"));
    // A missing age becomes -1 and not 0, since 0 is a valid age for a baby; EsteComplet and
    // PotSalva test for Varsta < 0.
    Varsta = Intreg(f("VARSTA"), -1);
    cnp = Text(f("CNP"));
    TipActIdentitate = Intreg(f("TIP_ACT_IDENTITATE"));
    SerieActIdentitate = Text(f("SERIE_ACT_IDENTITATE"));
    NrActIdentitate = Text(f("NR_ACT_IDENTITATE"));
    TipScoala = Intreg(f("TIP_SCOALA"));
    Scoala = Text(f("SCOALA"));
    clasa = Text(f("CLASA"));
    RealizeazaVenituriDinMunca = Intreg(f("REALIZEAZA_VENITURI_DIN_MUNCA"), -1);
    BeneficiazaDeAltaAsistenta = Intreg(f("BENEFICIAZA_DE_ALTA_ASISTENTA"));
    TaraAltaAsistenta = Text(f("TARA_ALTA_ASISTENTA"));
    GradRudenie = Intreg(f("GRAD_RUDENIE"));
    // only an explicit "N" means no disability; NULL and anything else read as yes
    const QString grad = Text(f("GRAD_DIZABILITATE"));
    GradDizabilitate = grad != QLatin1String("N") && grad != QLatin1String("n");
    id_localitate_scoala = Intreg(f("ID_LOCALITATE_SCOALA"), -1);
    const auto &data = f("DATA_NASTERII");
    DataNasterii = data.IsNull() ? TDateTime() : data.AsDate();
    FRECVENTEAZA_SCOALA = Intreg(f("FRECVENTEAZA_SCOALA")) == 1;
    REPETENT = Intreg(f("REPETENT")) == 1;
    denumire_localitate_scoala = DenumireLocalitate(id_localitate_scoala);
    // A line just read counts as unchanged and Salveaza skips it. Left at the default tlNou, it
    // would be rewritten at each save.
    tip_linie = tlVechi;
}

ListaPozitii TCopil::EsteComplet() const
{
    auto L = std::make_unique<UAsistentaInput::TListaPozitiiIncomplete>();
    // Identity papers are asked for from the age of 14 on: at 13 the three checks stay quiet, at
    // 14 an empty type, series or number is each reported.
    const bool cuAct = Varsta >= 14;
    // School and class are asked for with codes above 1 other than 5. Code 0 has its own check, 1
    // and 5 pass without a school, and 2 with both Scoala and clasa empty gives two entries.
    const bool cuScoala = TipScoala > 1 && TipScoala != 5;
    const bool conditii[] = {
        Nume.isEmpty(),
        Prenume.isEmpty(),
        cnp.isEmpty() || cnp == QLatin1String("0"),
        Varsta < 0,
        cuAct && TipActIdentitate == 0,
        cuAct && SerieActIdentitate.isEmpty(),
        cuAct && NrActIdentitate.isEmpty(),
        TipScoala == 0,
        cuScoala && Scoala.isEmpty(),
        cuScoala && clasa.isEmpty(),
        RealizeazaVenituriDinMunca == -1,
        BeneficiazaDeAltaAsistenta == 0,
        BeneficiazaDeAltaAsistenta > 2 && TaraAltaAsistenta.isEmpty(),
    };
    static_assert(std::size(conditii) == std::size(VerificariCopil));
    for (size_t i = 0; i < std::size(conditii); ++i)
        if (conditii[i])
            sectiuni::Adauga(*L, VerificariCopil[i]);
    return L;
}

// Narrower than EsteComplet: only name, first name and age count. A child of 8 with both names but
// no CNP gets an empty list here and is still reported as incomplete there.
ListaMotive TCopil::PotSalva() const
{
    auto L = std::make_unique<QStringList>();
    if (Nume.isEmpty())
        L->append(QStringLiteral("Pentru acest copil nu ati introdus numele"));
    if (Prenume.isEmpty())
        L->append(QStringLiteral("Pentru acest copil nu ati introdus prenumele"));
    if (Varsta < 0)
        L->append(QStringLiteral("Pentru acest copil nu ati introdus varsta"));
    return L;
}

void TCopil::Cloneaza(const TCopil &Element)
{
    if (this == &Element)
        return;
    // the stored id is this model's own record of the row, not a field of the form
    const int stocat = id_copil_real_nou;
    *this = Element;
    // An edited copy may have been taken before the row was inserted and so carry 0. If the held
    // child has a temporary id and 57 recorded, taking over that 0 would make the next save insert
    // the child a second time.
    id_copil_real_nou = stocat;
}

int TCopil::idStocat() const
{
    // The recorded id comes first because a child added on the form keeps its negative id_copil:
    // -1 with 57 recorded gives 57, while -1 with 0 recorded gives 0, meaning no row yet.
    if (id_copil_real_nou > 0)
        return id_copil_real_nou;
    return id_copil > 0 ? id_copil : 0;
}

// Binds what the insert and the update share. ID_COPIL is left to the caller, as it comes from the
// generator in one case and from idStocat in the other.
void TCopil::leaga(db::Query &q, int id_persoana_) const
{
    const auto p = [&](const char *n) -> db::Param & { return q.ParamByName(QString::fromLatin1(n)); };
    p("ID_PERSOANA").SetAsInteger(id_persoana_);
    p("NUME").SetAsString(Nume);
    p("PRENUME").SetAsString(Prenume);
    p("VARSTA").SetAsInteger(Varsta);
    p("CNP").SetAsString(cnp);
    p("TIP_ACT_IDENTITATE").SetAsInteger(TipActIdentitate);
    p("SERIE_ACT_IDENTITATE").SetAsString(SerieActIdentitate);
    p("NR_ACT_IDENTITATE").SetAsString(NrActIdentitate);
    p("TIP_SCOALA").SetAsInteger(TipScoala);
    p("SCOALA").SetAsString(Scoala);
    p("CLASA").SetAsString(clasa);
    p("REALIZEAZA_VENITURI_DIN_MUNCA").SetAsInteger(RealizeazaVenituriDinMunca);
    p("BENEFICIAZA_DE_ALTA_ASISTENTA").SetAsInteger(BeneficiazaDeAltaAsistenta);
    p("TARA_ALTA_ASISTENTA").SetAsString(TaraAltaAsistenta);
    p("GRAD_RUDENIE").SetAsInteger(GradRudenie);
    p("GRAD_DIZABILITATE").SetAsString(sectiuni::DN(GradDizabilitate));
    // the school's locality refers to the nomenclature: none is NULL
    sectiuni::LeagaCheie(p("ID_LOCALITATE_SCOALA"), id_localitate_scoala);
    p("DATA_NASTERII").SetAsDate(DataNasterii);
    p("FRECVENTEAZA_SCOALA").SetAsInteger(FRECVENTEAZA_SCOALA ? 1 : 0);
    p("REPETENT").SetAsInteger(REPETENT ? 1 : 0);
}

// Looks at the state first and at the stored id second. A child added and then edited before the
// first save is tlModificat with id -1 and nothing stored, so it still reaches the insert; the
// same child deleted instead touches no table. The state is not reset afterwards.
void TCopil::Salveaza(int id_persoana_, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4)
{
    if (tip_linie == tlVechi)
        return;
    if (tip_linie != tlNou && id_copil == 0)
        throw EroareAplicatie(MesajCazRatat);
    // a child this model inserted in an earlier save is written again, not inserted twice
    const int stocat = idStocat();
    if (tip_linie == tlSters) {
        if (stocat > 0) {
            sectiuni::Pregateste(Q3, QStringLiteral("DELETE FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = :ID_COPIL"));
            Q3.ParamByName(QStringLiteral("ID_COPIL")).SetAsInteger(stocat);
            Q3.ExecSQL();
            // Forgetting the recorded id keeps a further save from deleting this child again. For
            // a loaded child it would change nothing, as idStocat falls back to the positive
            // id_copil; the repeated delete then finds no row.
            if (id_copil < 0)
                id_copil_real_nou = 0;
        }
        return;
    }
    if (stocat > 0) {
        sectiuni::Pregateste(Q2, SqlUpdate());
        leaga(Q2, id_persoana_);
        Q2.ParamByName(QStringLiteral("ID_COPIL")).SetAsInteger(stocat);
        sectiuni::LeagaScriitor(Q2);
        Q2.ExecSQL();
        return;
    }
    // RDB$DATABASE is Firebird's one-row system table, so the generator moves by exactly one step.
    // A rollback does not undo that step: a failed insert leaves a gap in the ids.
    sectiuni::Pregateste(Q4, QStringLiteral("SELECT GEN_ID(G_ID_COPIL, 1) AS \"NextId\" FROM RDB$DATABASE"));
    int nou = 0;
    {
        sectiuni::InchideLaIesire inchide(Q4);
        Q4.Open();
        nou = static_cast<int>(Q4.FieldByName(QStringLiteral("NextId")).AsInt64());
    }
    sectiuni::Pregateste(Q, SqlInsert());
    Completare().Leaga(Q, id_persoana_);
    leaga(Q, id_persoana_);
    Q.ParamByName(QStringLiteral("ID_COPIL")).SetAsInteger(nou);
    Q.ExecSQL();
    // Recorded only after ExecSQL has returned, so an insert that throws leaves the child without
    // a stored id and the next save tries the insert again.
    id_copil_real_nou = nou;
}

// ---- the section

void TE1::adauga(std::unique_ptr<TCopil> c)
{
    // The id is read and the raw pointer stored before the move empties c. Dict owns the child,
    // m_lista only points to it and keeps the order, so both must change together.
    const int id = c->id_copil;
    if (Dict.count(id))
        throw EroareAplicatie(QStringLiteral("Copilul cu id-ul %1 exista deja in lista.").arg(id));
    m_lista.push_back(c.get());
    Dict.emplace(id, std::move(c));
}

void TE1::InitializarePaginaExistenta(int id_persoana, db::Query &Q, db::Query &)
{
    m_lista.clear();
    Dict.clear();
    next_id_copil_nou = 0;
    sectiuni::InchideLaIesire inchide(Q);
    Q.Close();
    Q.SetSQL(QStringLiteral("SELECT ID_COPIL, ID_PERSOANA, NUME, PRENUME, VARSTA, CNP, TIP_ACT_IDENTITATE, "
                            "SERIE_ACT_IDENTITATE, NR_ACT_IDENTITATE, TIP_SCOALA, SCOALA, CLASA, "
                            "REALIZEAZA_VENITURI_DIN_MUNCA, BENEFICIAZA_DE_ALTA_ASISTENTA, TARA_ALTA_ASISTENTA, "
                            "GRAD_RUDENIE, GRAD_DIZABILITATE, ID_LOCALITATE_SCOALA, DATA_NASTERII, "
                            "FRECVENTEAZA_SCOALA, REPETENT FROM COPIII_SOLICITANTULUI "
                            "WHERE ID_PERSOANA = :id_persoana ORDER BY ID_COPIL"));
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
    for (; !Q.Eof(); Q.Next()) {
        auto c = std::make_unique<TCopil>();
        c->InitializarePaginaExistenta(Q);
        adauga(std::move(c));
    }
}

void TE1::IntializareFisaNoua()
{
    m_lista.clear();
    Dict.clear();
    next_id_copil_nou = 0;
}

bool TE1::GetCopil(int id_copil, TCopil *&ouCopil) const
{
    const auto it = Dict.find(id_copil);
    if (it == Dict.end())
        return false;
    ouCopil = it->second.get();
    return true;
}

void TE1::AdaugaCopilNou(std::unique_ptr<TCopil> Copil, TComponentaFamilie &ComponentaFamilie)
{
    // A negative id is only a request for a temporary one and gets replaced: with the counter at
    // -2 the child becomes -3. An id of 0 or more is kept along with the line's state, and adauga
    // refuses it if it is already held.
    if (Copil->id_copil < 0) {
        // checked before the counter moves, so a refused child costs no temporary id
        if (Dict.count(next_id_copil_nou - 1))
            throw EroareAplicatie(QStringLiteral("Copilul cu id-ul %1 exista deja in lista.")
                                      .arg(next_id_copil_nou - 1));
        Copil->id_copil = GetNext_id_copil_nou();
        Copil->tip_linie = tlNou;
    }
    TCopil &c = *Copil;
    // The move leaves Copil empty, but c still refers to the same child, now owned by Dict. The
    // household member is built only after this succeeds, so a refused child leaves no member
    // behind.
    adauga(std::move(Copil));

    auto m = std::make_unique<TPersoanaComponenta>();
    m->ID_COMPONENTA_PERSOANE = ComponentaFamilie.Get_new_id_nou_si_negativ();
    m->ID_PERSOANA = c.id_persoana;
    m->ID_PERSOANA_IN_INTRETINERE = -1;
    m->ID_COPIL = c.id_copil;
    m->TIP_PERSOANA = QStringLiteral("COPIL");
    m->DREPT_DE_MUNCA = QStringLiteral("N");
    m->MUNCESTE = QStringLiteral("N");
    m->StadiuElement = UAsistentaInput_ComponentaFamiliei_ListaPersoane::seNou;
    ComponentaFamilie.AdaugaLaDict_Extern(std::move(m), true);
}

// The state is set before the copy so that it reaches the held child with the other fields. Of the
// states only tlSters is passed on to the household, where the member is found by the id_copil it
// was given in AdaugaCopilNou.
void TE1::ModificaCopil(TCopil &Copil, TTipLinie TipStare, TComponentaFamilie &ComponentaFamilie)
{
    Copil.tip_linie = TipStare;
    TCopil *stocat = nullptr;
    if (GetCopil(Copil.id_copil, stocat))
        stocat->Cloneaza(Copil);
    TPersoanaComponenta *membru = nullptr;
    if (TipStare == tlSters && ComponentaFamilie.GetPozitieDupa_id_copil(Copil.id_copil, membru))
        membru->StadiuElement = UAsistentaInput_ComponentaFamiliei_ListaPersoane::seSters;
}

ListaPozitii TE1::EsteComplet() const
{
    auto L = std::make_unique<UAsistentaInput::TListaPozitiiIncomplete>();
    // a line marked for deletion leaves the form: nothing of it is asked for any more
    for (const TCopil *c : m_lista)
        if (c->tip_linie != tlSters)
            L->AdaugaListaCompleta(*c->EsteComplet());
    return L;
}

ListaMotive TE1::PotSalva() const
{
    auto L = std::make_unique<QStringList>();
    for (const TCopil *c : m_lista)
        if (c->tip_linie != tlSters)
            L->append(*c->PotSalva());
    return L;
}

void TE1::Salveaza(int id_persoana, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4)
{
    for (db::Query *q : {&Q, &Q2, &Q3, &Q4})
        q->Unprepare();
    sectiuni::MarcajStergere marcaj(Q3, QStringLiteral("COPIII_SOLICITANTULUI"));
    for (TCopil *c : m_lista) {
        c->id_persoana = id_persoana;
        // The mark has to be in place before the child's own Salveaza runs the delete. A child
        // removed before it was ever stored has no row and does not call for it.
        if (c->tip_linie == tlSters && c->idStocat() > 0)
            marcaj.Asigura();
        c->Salveaza(id_persoana, Q, Q2, Q3, Q4);
    }
    marcaj.Ridica();
}

std::unique_ptr<TE1> TE1::Cloneaza(const TE1 &Element) const
{
    // The copy is taken from Element, not from this object. Children keep their states and stored
    // ids, so saving the clone acts on the same rows, and the counter comes along so that the next
    // temporary id does not meet a copied one.
    auto e = std::make_unique<TE1>();
    e->next_id_copil_nou = Element.next_id_copil_nou;
    for (const TCopil *c : Element.m_lista)
        e->adauga(std::make_unique<TCopil>(*c));
    return e;
}

} // namespace UAsistentaInput_TE1
