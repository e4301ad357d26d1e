/*
 * Builds, copies, reads back and stores the lists of children and dependants that belong to a
 * filed application or inquiry. Items come from the live personal file, from change request lines,
 * from a person's own database rows or from rows stored earlier. Column lists tie database names
 * to struct members, and the same lists generate the SQL, bind its parameters and drive the
 * reading, so the pieces stay in step. Populeaza fills a list from the live model or from storage,
 * and Salveaza inserts the items under the owner's id. For children, a flag on the list decides
 * whether Salveaza writes at all.
 */
#include "casemodel/snapshots/ListeBK.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "datamodel/TCache.h"
#include "platform/db/Query.h"

#include <functional>

namespace UAsistentaInput {

using namespace UStructuriDate;

namespace {

using C = DateCopilBK;
using P = DatePersoanaBK;

// The children's columns of both tables; the application's own five follow.
const std::vector<ColoanaBK> &ColoaneCopil()
{
    // LOCALITATE_SCOALA has to stay last: TListaCopriiCerere_BK::Load_OneTime drops the final
    // entry to get the 15 columns it reads straight from the person's stored children. Each string
    // is a column name in the SQL and also a parameter name, while the member may be spelled
    // differently, as with GRAD_RUDENIE and GRAD_RUDERINE.
    static const std::vector<ColoanaBK> c = {
        ColBK<C>("NUME", &C::NUME, 64), ColBK<C>("PRENUME", &C::PRENUME, 64), ColBK<C>("VARSTA", &C::VARSTA),
        ColBK<C>("CNP", &C::CNP, 13), ColBK<C>("SCOALA", &C::SCOALA, 64), ColBK<C>("CLASA", &C::CLASA, 10),
        ColBK<C>("REALIZEAZA_VENITURI_DIN_MUNCA", &C::REALIZEAZA_VENITURI_DIN_MUNCA),
        ColBK<C>("BENEFICIAZA_DE_ALTA_ASISTENTA", &C::BENEFICIAZA_DE_ALTA_ASISTENTA),
        ColBK<C>("TARA_ALTA_ASISTENTA", &C::TARA_ALTA_ASISTENTA, 64),
        ColBK<C>("TIP_ACT_IDENTITATE", &C::TIP_ACT_IDENTITATE),
        ColBK<C>("SERIE_ACT_IDENTITATE", &C::SERIE_ACT_IDENTITATE, 2),
        ColBK<C>("NR_ACT_IDENTITATE", &C::NR_ACT_IDENTITATE, 10), ColBK<C>("GRAD_RUDENIE", &C::GRAD_RUDERINE),
        ColBK<C>("TIP_SCOALA", &C::TIP_SCOALA), ColBK<C>("GRAD_DIZABILITATE", &C::GRAD_DIZABILITATE, 1),
        ColBK<C>("LOCALITATE_SCOALA", &C::LOCALITATE_SCOALA, 128),
    };
    return c;
}

const std::vector<ColoanaBK> &ColoaneCopilCerere()
{
    static const std::vector<ColoanaBK> c = [] {
        // Starts from a copy so that the shared columns keep their positions and the additions
        // come after them. The inquiry list itself must not grow, because its tables have no such
        // columns and the generated SQL would name them.
        std::vector<ColoanaBK> v = ColoaneCopil();
        v.push_back(ColBK<C>("PERSOANA_NOUA", &C::PERSOANA_NOUA, TipBK::DaNu));
        v.push_back(ColBK<C>("CI_ELIBERAT_DE", &C::CI_ELIBERAT_DE, 128));
        v.push_back(ColBK<C>("CI_ELIBERAT_LA_DATA", &C::CI_ELIBERAT_LA_DATA));
        v.push_back(ColBK<C>("RELATIE_RUDENIE", &C::RELATIE_RUDENIE));
        v.push_back(ColBK<C>("MOTIVUL_SCHIMBARII", &C::MOTIVUL_SCHIMBARII));
        return v;
    }();
    return c;
}

// Columns common to both dependant tables. Load_OneTime also looks up each of these names in
// persoane_in_intretinere, so a column added here must exist there as well as in the two snapshot
// tables.
const std::vector<ColoanaBK> &ColoanePersoana()
{
    static const std::vector<ColoanaBK> c = {
        ColBK<P>("NUME", &P::NUME, 64), ColBK<P>("PRENUME", &P::PRENUME, 64), ColBK<P>("CNP", &P::CNP, 13),
        ColBK<P>("TIP_BULETIN", &P::TIP_BULETIN, 4), ColBK<P>("SERIE_BULETIN", &P::SERIE_BULETIN, 10),
        ColBK<P>("NR_BULETIN", &P::NR_BULETIN, 24), ColBK<P>("BULETIN_ELIBERAT_DE", &P::BULETIN_ELIBERAT_DE, 128),
        ColBK<P>("BULETIN_ELIBERAT_LA_DATA", &P::BULETIN_ELIBERAT_LA_DATA),
        ColBK<P>("SERIE_PASAPORT", &P::SERIE_PASAPORT, 10), ColBK<P>("NR_PASAPORT", &P::NR_PASAPORT, 24),
        ColBK<P>("LOCALITATE", &P::LOCALITATE, 128), ColBK<P>("STRADA", &P::STRADA, 128),
        ColBK<P>("NR", &P::NR, 10), ColBK<P>("COD_POSTAL", &P::COD_POSTAL, 10), ColBK<P>("BLOC", &P::BLOC, 10),
        ColBK<P>("SC", &P::SC, 10), ColBK<P>("ETAJ", &P::ETAJ, 10), ColBK<P>("AP", &P::AP, 10),
        ColBK<P>("OFICIU_POSTAL", &P::OFICIU_POSTAL, 10), ColBK<P>("TELEFON", &P::TELEFON, 24),
        ColBK<P>("RESEDINTA_IN_AFARA_TARII", &P::RESEDINTA_IN_AFARA_TARII),
        ColBK<P>("TIP_ALTA_TARA", &P::TIP_ALTA_TARA), ColBK<P>("ALTA_TARA", &P::ALTA_TARA, 128),
        ColBK<P>("ALTA_LOCALITATE", &P::ALTA_LOCALITATE, 128), ColBK<P>("SITUATIA_SCOLARA", &P::SITUATIA_SCOLARA),
        ColBK<P>("SITUATIA_PROFESIONALA_DETALII", &P::SITUATIA_PROFESIONALA_DETALII, 128),
        ColBK<P>("BENEFICIAZA_DE_ALTA_ASISTENTA", &P::BENEFICIAZA_DE_ALTA_ASISTENTA),
        ColBK<P>("BENEFICIAZA_DE_ALTA_ASIST_DIN_T", &P::BENEFICIAZA_DE_ALTA_ASIST_DIN_T, 128),
        ColBK<P>("SITUATIA_PROFESIONALA", &P::SITUATIA_PROFESIONALA),
        ColBK<P>("LUCREAZA_IN_AFARA_TARII", &P::LUCREAZA_IN_AFARA_TARII),
        ColBK<P>("LUCREAZA_IN_AFARA_TARII_TARA", &P::LUCREAZA_IN_AFARA_TARII_TARA, 128),
        ColBK<P>("GRAD_DIZABILITATE", &P::GRAD_DIZABILITATE, 1),
    };
    return c;
}

const std::vector<ColoanaBK> &ColoanePersoanaCerere()
{
    static const std::vector<ColoanaBK> c = [] {
        // Same scheme as for children: the shared columns first, then the three that only the
        // application table has.
        std::vector<ColoanaBK> v = ColoanePersoana();
        v.push_back(ColBK<P>("PERSOANA_NOUA", &P::PERSOANA_NOUA, TipBK::DaNu));
        v.push_back(ColBK<P>("RELATIE_RUDENIE", &P::RELATIE_RUDENIE));
        v.push_back(ColBK<P>("MOTIVUL_SCHIMBARII", &P::MOTIVUL_SCHIMBARII));
        return v;
    }();
    return c;
}

// One of the four child tables: its name, key, owner and key generator.
struct TabelaLista
{
    // Filled by position with four pointers of the same type, so swapped names would still compile
    // and only show up as wrong SQL.
    const char *Tabela, *Cheie, *Proprietar, *Generator;
};

// Key and owner names differ from table to table, which is why the SQL builders take them from
// here instead of spelling them out.
constexpr TabelaLista kCopiiCerere{"BK_CERERE_COPII", "ID_BK_CERERE_COPII", "ID_BK_CERERE", "G_ID_BK_CERERE_COPII"};
constexpr TabelaLista kCopiiAncheta{"BK_ANCHETA_COPII", "ID_BK_ANCHETA_COPII", "ID_BK_ANCHETA", "G_ID_BK_ANCHETA_COPII"};
constexpr TabelaLista kPersoaneCerere{"BK_CERERE_PERSOANE_INTR", "ID_BK_CERERE_PERSOANE", "ID_BK_CERERE",
                                      "G_ID_BK_CERERE_PERSOANE"};
constexpr TabelaLista kPersoaneAncheta{"BK_ANCHETA_PERSOANE_INTR", "ID_BK_ANCHETA_PERSOANE", "ID_BK_ANCHETA",
                                       "G_ID_BK_ANCHETA_PERSOANE"};

// Builds one parameterised insert, with names and values growing in the same order. For
// kCopiiCerere it begins INSERT INTO BK_CERERE_COPII (ID_BK_CERERE_COPII, ID_BK_CERERE, NUME, ...)
// VALUES (GEN_ID(G_ID_BK_CERERE_COPII, 1), :ID_BK_FK, :NUME, ...).
QString InsertLista(const TabelaLista &t, const std::vector<ColoanaBK> &coloane)
{
    QStringList nume{QLatin1String(t.Cheie), QLatin1String(t.Proprietar)};
    // The database makes the key: GEN_ID advances the generator by 1 and returns the new value, so
    // 40 becomes 41 and the row gets 41. The owner's parameter has one fixed name for all four
    // tables, so ScrieLista can bind it without knowing the table.
    QStringList valori{QStringLiteral("GEN_ID(%1, 1)").arg(QLatin1String(t.Generator)), QStringLiteral(":ID_BK_FK")};
    for (const ColoanaBK &c : coloane) {
        nume << QLatin1String(c.Coloana);
        valori << QLatin1Char(':') + QLatin1String(c.Coloana);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(t.Tabela), nume.join(QStringLiteral(", ")), valori.join(QStringLiteral(", ")));
}

// Puts the key in field 0, the owner in field 1 and the data columns from field 2 on, the layout
// CitesteLista relies on. The owner's column name doubles as the parameter name, as in
// ID_BK_CERERE = :ID_BK_CERERE. There is no order by, so the row order is left to the database.
QString SelectLista(const TabelaLista &t, const std::vector<ColoanaBK> &coloane)
{
    QStringList nume{QLatin1String(t.Cheie), QLatin1String(t.Proprietar)};
    for (const ColoanaBK &c : coloane)
        nume << QLatin1String(c.Coloana);
    return QStringLiteral("select %1 from %2 where %3 = :%3")
        .arg(nume.join(QStringLiteral(", ")), QLatin1String(t.Tabela), QLatin1String(t.Proprietar));
}

// Reads the rows of one owner and passes each finished item to adauga, which takes ownership.
// Nothing is cleared first, so the rows are appended to what the list already holds. If a row
// fails, the items added before it stay in the list and the exception goes on to the caller.
template <class Item>
void CitesteLista(TListaBK<Item> &lista, const TabelaLista &t, const std::vector<ColoanaBK> &coloane,
                  db::Query &Q, int id, const std::function<void(std::unique_ptr<Item>)> &adauga)
{
    Q.SetSQL(SelectLista(t, coloane));
    Q.ParamByName(QLatin1String(t.Proprietar)).SetAsInteger(id);
    Q.Open();
    try {
        while (!Q.Eof()) {
            auto x = std::make_unique<Item>();
            // The key member has a different name in the two item types. With if constexpr the
            // branch not taken is discarded, so it need not compile for the other type.
            if constexpr (std::is_same_v<Item, TCopilCerere_BK>) {
                x->ID_BK_CERERE_COPII = Q.Fields(0).AsInteger();
            } else {
                x->ID_BK_CERERE_PERSOANE = Q.Fields(0).AsInteger();
            }
            // For inquiry tables this member receives the ID_BK_ANCHETA value, since the item has
            // one owner field for both kinds.
            x->ID_BK_CERERE = Q.Fields(1).AsInteger();
            // Reading is by position from field 2, so coloane must be the very list the select was
            // built from. For an application's child, fields 2 to 17 are the 16 shared columns and
            // field 18 is PERSOANA_NOUA.
            coloanebk::Citeste(coloane, *x, Q, 2);
            adauga(std::move(x));
            Q.Next();
        }
    } catch (...) {
        // The query belongs to the caller, so it is closed before the exception leaves and does
        // not stay open on a half-read result.
        Q.Close();
        throw;
    }
    Q.Close();
}

// Inserts every item as a new row under the given owner. The ids held in the items are neither
// used nor updated: the key comes from the generator and the owner from id. No transaction is
// started or committed here, so after a failure midway the fate of the earlier rows rests with the
// caller.
template <class Item>
void ScrieLista(const std::vector<std::unique_ptr<Item>> &items, const TabelaLista &t,
                const std::vector<ColoanaBK> &coloane, db::Query &QBaza, int id)
{
    // The statement is prepared once and run per item: three children mean one Prepare and three
    // ExecSQL calls, with all parameters bound again each time.
    db::Query *Qs = &constructiebk::Interogare(QBaza, InsertLista(t, coloane));
    Qs->Prepare();
    for (const auto &x : items) {
        Qs->ParamByName(QStringLiteral("ID_BK_FK")).SetAsInteger(id);
        coloanebk::Leaga(coloane, *x, *Qs);
        Qs->ExecSQL();
    }
}

// Turns a locality id into its name through the cached nomenclature. Without a cache, or with an
// id it does not find, the result is an empty string and not an error.
QString DenumireLocalitate(int id)
{
    TListaLOCALITATI::PtrRand l;
    if (Cache && Cache->NomenclaturaAdrese->ListaLOCALITATI.GetLOCALITATI(id, l))
        return l->DENUMIRE;
    return QString();
}

} // namespace

// Hands out the same lists that Populeaza and Salveaza use. The references point to function
// statics, so callers may keep them.
const std::vector<ColoanaBK> &ColoaneCopilBK(bool PentruAncheta)
{
    return PentruAncheta ? ColoaneCopil() : ColoaneCopilCerere();
}

const std::vector<ColoanaBK> &ColoanePersoanaBK(bool PentruAncheta)
{
    return PentruAncheta ? ColoanePersoana() : ColoanePersoanaCerere();
}

// ---- children

void TListaCopriiCerere_BK::AdaugaCopilDinCM(const LinieCopilCM &CopilCM, bool PERSOANA_NOUA)
{
    // The flag covers the whole list, not one item: once it is set, Salveaza inserts everything
    // the list holds.
    FacInsert = true;
    auto x = std::make_unique<TCopilCerere_BK>();
    x->NUME = CopilCM.NUME;
    x->PRENUME = CopilCM.PRENUME;
    x->VARSTA = CopilCM.VARSTA;
    x->CNP = CopilCM.CNP;
    x->SCOALA = CopilCM.SCOALA;
    x->CLASA = CopilCM.CLASA;
    x->REALIZEAZA_VENITURI_DIN_MUNCA = CopilCM.REALIZEAZA_VENITURI_DIN_MUNCA;
    x->BENEFICIAZA_DE_ALTA_ASISTENTA = CopilCM.BENEFICIAZA_DE_ALTA_ASISTENTA;
    x->TARA_ALTA_ASISTENTA = CopilCM.TARA_ALTA_ASISTENTA;
    x->TIP_ACT_IDENTITATE = CopilCM.TIP_ACT_IDENTITATE;
    x->SERIE_ACT_IDENTITATE = CopilCM.SERIE_ACT_IDENTITATE;
    x->NR_ACT_IDENTITATE = CopilCM.NR_ACT_IDENTITATE;
    x->TIP_SCOALA = CopilCM.TIP_SCOALA;
    x->GRAD_DIZABILITATE = CopilCM.GRAD_DIZABILITATE;
    // The member's spelling differs from the source field's; the column list maps it to
    // GRAD_RUDENIE.
    x->GRAD_RUDERINE = CopilCM.GRAD_RUDENIE;
    x->LOCALITATE_SCOALA = DenumireLocalitate(CopilCM.ID_LOCALITATE_SCOALA);
    // Children get 3 here, in Load_OneTime and in Populeaza alike, while the dependants' loaders
    // use 2. The value is stored only in the application table.
    x->RELATIE_RUDENIE = 3;
    // Comes from the caller, not from the change line. Children loaded from the person's rows or
    // the live model keep the default, false.
    x->PERSOANA_NOUA = PERSOANA_NOUA;
    x->MOTIVUL_SCHIMBARII = CopilCM.MOTIVUL_SCHIMBARII;
    Add(std::move(x));
}

// Makes a deep copy, so the two lists share no items. Row ids and the insert flag are copied too:
// the clone of a list read from storage is likewise skipped by Salveaza.
void TListaCopriiCerere_BK::CloneazaDinElementul(const TListaCopriiCerere_BK &ListaCopriiCerere_BK)
{
    // Without this test, Clear would destroy the source items before the loop could copy them.
    if (this == &ListaCopriiCerere_BK)
        return;
    Clear();
    FacInsert = ListaCopriiCerere_BK.FacInsert;
    for (const auto &s : ListaCopriiCerere_BK.FItems) {
        auto x = std::make_unique<TCopilCerere_BK>();
        x->CloneazaDinElementul(*s);
        Add(std::move(x));
    }
}

// Appends the children stored for a person. Two queries are needed because each locality lookup
// runs while the cursor over the children is still open.
void TListaCopriiCerere_BK::Load_OneTime(db::Query &QBaza, db::Query &Q2, int id_persoana)
{
    db::Query *Qs = &QBaza;
    FacInsert = true;
    // the stored child's own columns, by name; the school's locality is a name in the snapshot
    static const std::vector<ColoanaBK> citite(ColoaneCopil().begin(), ColoaneCopil().end() - 1);
    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select   * from   copiii_solicitantului where   id_persoana = :id_persoana"));
    Qs->ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Qs->Open();
    try {
        while (!Qs->Eof()) {
            auto x = std::make_unique<TCopilCerere_BK>();
            // Reading goes by name because select * promises no particular column order.
            coloanebk::CitesteDupaNume(citite, *x, *Qs);
            const db::Field &loc = Qs->FieldByName(QStringLiteral("ID_LOCALITATE_SCOALA"));
            // A child with no school locality skips the lookup and keeps an empty name.
            if (!loc.IsNull()) {
                db::Query &L = constructiebk::Interogare(
                    Q2, QStringLiteral("select denumire from localitati where id_localitate = :id_localitate"));
                L.ParamByName(QStringLiteral("id_localitate")).SetAsInteger(loc.AsInteger());
                L.Open();
                try {
                    x->LOCALITATE_SCOALA = L.FieldByName(QStringLiteral("denumire")).AsString();
                } catch (...) {
                    // Closes only the inner query; the rethrown exception then reaches the outer
                    // handler, which closes the children's cursor.
                    L.Close();
                    throw;
                }
                L.Close();
            }
            x->RELATIE_RUDENIE = 3;
            Add(std::move(x));
            Qs->Next();
        }
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();
}

// With a person given, Q, the id and PentruAncheta are not used, so Q may be null; without one, Q
// is dereferenced and must be valid. Neither path clears the list, so call Clear first when
// refilling it.
void TListaCopriiCerere_BK::Populeaza(const TPersoana_InFisaPersonala *PersoanaLoco, db::Query *Q, int ID_BK_ANCHETA,
                                      bool PentruAncheta)
{
    if (PersoanaLoco) {
        FacInsert = true;
        const TListaCopiii &copii = PersoanaLoco->InfoPersoana->ListaCopiii;
        for (int i = 0; i < copii.Count(); ++i) {
            const TCopil *l = copii.GetItem(i);
            if (l->Stadiu == slSters)
                continue;   // a child removed in the file is not filed
            const TCOPIII_SOLICITANTULUI &r = *l->COPIII_SOLICITANTULUI;
            auto x = std::make_unique<TCopilCerere_BK>();
            // The live record is an unrelated type, so the fields are copied one by one. A new
            // shared column needs a line here and in AdaugaCopilDinCM, besides its entry in the
            // column list.
            x->NUME = r.NUME;
            x->PRENUME = r.PRENUME;
            x->VARSTA = r.VARSTA;
            x->CNP = r.CNP;
            x->SCOALA = r.SCOALA;
            x->CLASA = r.CLASA;
            x->REALIZEAZA_VENITURI_DIN_MUNCA = r.REALIZEAZA_VENITURI_DIN_MUNCA;
            x->BENEFICIAZA_DE_ALTA_ASISTENTA = r.BENEFICIAZA_DE_ALTA_ASISTENTA;
            x->TARA_ALTA_ASISTENTA = r.TARA_ALTA_ASISTENTA;
            x->TIP_ACT_IDENTITATE = r.TIP_ACT_IDENTITATE;
            x->SERIE_ACT_IDENTITATE = r.SERIE_ACT_IDENTITATE;
            x->NR_ACT_IDENTITATE = r.NR_ACT_IDENTITATE;
            x->GRAD_RUDERINE = r.GRAD_RUDENIE;
            x->TIP_SCOALA = r.TIP_SCOALA;
            x->GRAD_DIZABILITATE = r.GRAD_DIZABILITATE;
            x->LOCALITATE_SCOALA = DenumireLocalitate(r.ID_LOCALITATE_SCOALA);
            x->RELATIE_RUDENIE = 3;
            Add(std::move(x));
        }
        return;
    }
    // These rows already exist in the database, so Salveaza must not insert them a second time.
    FacInsert = false;
    // Table and column list are picked by the same flag and must change together: the
    // application's columns against an inquiry table would give a select with unknown columns.
    CitesteLista<TCopilCerere_BK>(*this, PentruAncheta ? kCopiiAncheta : kCopiiCerere,
                                  PentruAncheta ? ColoaneCopil() : ColoaneCopilCerere(), *Q, ID_BK_ANCHETA,
                                  [this](std::unique_ptr<TCopilCerere_BK> x) { Add(std::move(x)); });
}

// Writes only lists marked for insertion. The flag stays set afterwards, so call this once per
// list: each further call would insert all items again under new keys.
void TListaCopriiCerere_BK::Salveaza(db::Query &Q, int ID_BK_CERERE, bool PentruAncheta)
{
    if (!FacInsert)
        return;
    ScrieLista(FItems, PentruAncheta ? kCopiiAncheta : kCopiiCerere,
               PentruAncheta ? ColoaneCopil() : ColoaneCopilCerere(), Q, ID_BK_CERERE);
}

// ---- dependants

void TListaPersoaneInIntretinere_BK::AdaugaDinObiect(const LiniePersoanaCM &PersoanaInIntretinereCM, bool)
{
    auto x = std::make_unique<TPersoanaInIntretinere_bk>();
    // Assigns only the base part, so all personal data arrives in one step while both row ids keep
    // their -1.
    static_cast<DatePersoanaBK &>(*x) = PersoanaInIntretinereCM.Date;
    Add(std::move(x));
}

void TListaPersoaneInIntretinere_BK::CloneazaDinElementul(
    const TListaPersoaneInIntretinere_BK &ListaPersoaneInIntretinere_BK)
{
    // Guards against emptying the source, as in the children's list.
    if (this == &ListaPersoaneInIntretinere_BK)
        return;
    Clear();
    _FacInsert = ListaPersoaneInIntretinere_BK._FacInsert;
    for (const auto &s : ListaPersoaneInIntretinere_BK.FItems) {
        auto x = std::make_unique<TPersoanaInIntretinere_bk>();
        x->CloneazaDinElementul(*s);
        Add(std::move(x));
    }
}

void TListaPersoaneInIntretinere_BK::Load_OneTime(db::Query &QBaza, int id_persoana)
{
    db::Query *Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select   * from   persoane_in_intretinere where   id_persoana = :id_persoana"));
    Qs->ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Qs->Open();
    try {
        while (!Qs->Eof()) {
            auto x = std::make_unique<TPersoanaInIntretinere_bk>();
            // All shared columns can be read directly here. A dependant's locality is already
            // text, so no second query is needed.
            coloanebk::CitesteDupaNume(ColoanePersoana(), *x, *Qs);
            x->RELATIE_RUDENIE = 2;
            Add(std::move(x));
            Qs->Next();
        }
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();
}

void TListaPersoaneInIntretinere_BK::Populeaza(const TPersoana_InFisaPersonala *PersoanaLoco, db::Query *Q,
                                               int ID_BK_CERERE, bool PentruAncheta)
{
    if (PersoanaLoco) {
        _FacInsert = true;
        const TListaPersoaneInIntretinere &lista = PersoanaLoco->InfoPersoana->ListaPersoaneInIntretinere;
        for (int i = 0; i < lista.Count(); ++i) {
            const TPersoanaInIntretinere *l = lista.GetItem(i);
            // Dependants deleted in the live file are left out, just like children.
            if (l->Stadiu == slSters)
                continue;
            const TPERSOANE_IN_INTRETINERE &r = *l->PERSOANE_IN_INTRETINERE;
            auto x = std::make_unique<TPersoanaInIntretinere_bk>();
            // Copied field by field from the live record; a new shared column must be added here
            // too, whereas Load_OneTime picks it up from the column list.
            x->NUME = r.NUME;
            x->PRENUME = r.PRENUME;
            x->CNP = r.CNP;
            x->TIP_BULETIN = r.TIP_BULETIN;
            x->SERIE_BULETIN = r.SERIE_BULETIN;
            x->NR_BULETIN = r.NR_BULETIN;
            x->BULETIN_ELIBERAT_DE = r.BULETIN_ELIBERAT_DE;
            x->BULETIN_ELIBERAT_LA_DATA = r.BULETIN_ELIBERAT_LA_DATA;
            x->SERIE_PASAPORT = r.SERIE_PASAPORT;
            x->NR_PASAPORT = r.NR_PASAPORT;
            x->LOCALITATE = r.LOCALITATE;
            x->STRADA = r.STRADA;
            x->NR = r.NR;
            x->COD_POSTAL = r.COD_POSTAL;
            x->BLOC = r.BLOC;
            x->SC = r.SC;
            x->ETAJ = r.ETAJ;
            x->AP = r.AP;
            x->OFICIU_POSTAL = r.OFICIU_POSTAL;
            x->TELEFON = r.TELEFON;
            x->RESEDINTA_IN_AFARA_TARII = r.RESEDINTA_IN_AFARA_TARII;
            x->TIP_ALTA_TARA = r.TIP_ALTA_TARA;
            x->ALTA_TARA = r.ALTA_TARA;
            x->ALTA_LOCALITATE = r.ALTA_LOCALITATE;
            x->SITUATIA_SCOLARA = r.SITUATIA_SCOLARA;
            x->SITUATIA_PROFESIONALA_DETALII = r.SITUATIA_PROFESIONALA_DETALII;
            x->BENEFICIAZA_DE_ALTA_ASISTENTA = r.BENEFICIAZA_DE_ALTA_ASISTENTA;
            x->BENEFICIAZA_DE_ALTA_ASIST_DIN_T = r.BENEFICIAZA_DE_ALTA_ASIST_DIN_T;
            x->SITUATIA_PROFESIONALA = r.SITUATIA_PROFESIONALA;
            x->LUCREAZA_IN_AFARA_TARII = r.LUCREAZA_IN_AFARA_TARII;
            x->LUCREAZA_IN_AFARA_TARII_TARA = r.LUCREAZA_IN_AFARA_TARII_TARA;
            x->GRAD_DIZABILITATE = r.GRAD_DIZABILITATE;
            x->RELATIE_RUDENIE = 2;
            Add(std::move(x));
        }
        return;
    }
    _FacInsert = false;
    // The callback captures this and is used only during the call, so the items go straight into
    // this list.
    CitesteLista<TPersoanaInIntretinere_bk>(
        *this, PentruAncheta ? kPersoaneAncheta : kPersoaneCerere,
        PentruAncheta ? ColoanePersoana() : ColoanePersoanaCerere(), *Q, ID_BK_CERERE,
        [this](std::unique_ptr<TPersoanaInIntretinere_bk> x) { Add(std::move(x)); });
}

void TListaPersoaneInIntretinere_BK::Salveaza(db::Query &Q, int ID_BK_CERERE, bool PentruAnchete)
{
    // An empty list returns before any statement is built or prepared.
    if (FItems.empty())
        return;
    ScrieLista(FItems, PentruAnchete ? kPersoaneAncheta : kPersoaneCerere,
               PentruAnchete ? ColoanePersoana() : ColoanePersoanaCerere(), Q, ID_BK_CERERE);
}

} // namespace UAsistentaInput
