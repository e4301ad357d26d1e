/*
 * Loads, checks and saves the D, F and G pages of the form, each held in one table row per person.
 * The column lists are macros that give a kind letter and a name for each column; expanding them
 * with different helpers yields the select list, the reads, the new-form values and the bindings.
 * A load opens a query and passes the fields through the setters. A save does nothing unless
 * FacInsert or FacUpdate is set, then prepares an insert or an update, binds the members, executes
 * and calls dupaSalvare. F adds a heating code translated to and from four columns, an insurance
 * rule and a completeness check.
 */
#include "legacy/UAsistentaInput_SectiuniDFG.h"

#include "datamodel/TabeleSectiuni.h"
#include "legacy/SectiuniSQL.h"
#include "platform/db/Query.h"

namespace UAsistentaInput {

namespace {

using sectiuni::InchideLaIesire;
using sectiuni::InUmplere;

// Readers by kind. The nullable answer columns of D read NULL as "nothing answered"
// instead of stopping the whole page.
QString citeste_T(const db::Field &f) { return sectiuni::Text(f); }
int citeste_I(const db::Field &f) { return sectiuni::Intreg(f); }
int citeste_J(const db::Field &f) { return sectiuni::Intreg(f, -1); }
int citeste_P(const db::Field &f) { return sectiuni::Intreg(f, -1); }
// Only a stored 1 is true; NULL, 0 and 2 alike read as false.
bool citeste_B(const db::Field &f) { return !f.IsNull() && f.AsInteger() == 1; }
// NULL is false, but among stored texts only "N" and "n" are false. "D" reads as true, and so does
// any other text.
bool citeste_N(const db::Field &f)
{
    if (f.IsNull())
        return false;
    const QString t = f.AsString();
    return t != QLatin1String("N") && t != QLatin1String("n");
}
// "1" to "4" are answers of the current form and are kept; the old yes/no is normalised
QString citeste_S(const db::Field &f)
{
    const QString t = citeste_T(f);
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('4'))
        return t;
    // What is left counts as yes only for "D" or "d". For instance "3" was returned unchanged
    // above, "d" becomes DN(true), and "5" or "12" becomes DN(false).
    return sectiuni::DN(t == QLatin1String("D") || t == QLatin1String("d"));
}
// NULL becomes a default-built value here and in the date reader, so the setters receive a value
// and never see the NULL.
Currency citeste_C(const db::Field &f) { return f.IsNull() ? Currency() : f.AsCurrency(); }
TDateTime citeste_Z(const db::Field &f) { return f.IsNull() ? TDateTime() : f.AsDate(); }

// The macros paste the kind letter onto leaga_, citeste_ and VELOR_TIP_, so a new kind needs a
// binder, a reader and a type before a column list can use it. B is bound as the integer 1 or 0,
// while N is bound as the text from DN.
void leaga_T(db::Param &p, const QString &v) { p.SetAsString(v); }
void leaga_S(db::Param &p, const QString &v) { p.SetAsString(v); }
void leaga_I(db::Param &p, int v) { p.SetAsInteger(v); }
void leaga_J(db::Param &p, int v) { p.SetAsInteger(v); }
void leaga_P(db::Param &p, int v) { p.SetAsInteger(v); }
void leaga_B(db::Param &p, bool v) { p.SetAsInteger(v ? 1 : 0); }
void leaga_N(db::Param &p, bool v) { p.SetAsString(sectiuni::DN(v)); }
void leaga_C(db::Param &p, Currency v) { p.SetAsCurrency(v); }
void leaga_Z(db::Param &p, TDateTime v) { p.SetAsDate(v); }

QString nume(const char *n) { return QString::fromLatin1(n); }

// Leaves the query open on the person's row, or at the end when there is none; the caller has to
// deal with the empty case. Columns A and B of table T give "SELECT x1.A, x1.B FROM T x1 WHERE
// x1.id_persoana = :id_persoana". Table and column names are pasted in as text, so they must be
// names fixed in the code; only the id is bound.
void deschide(db::Query &Q, const QString &tabela, const QStringList &col, int id_persoana)
{
    QStringList x;
    for (const auto &c : col)
        x << QStringLiteral("x1.") + c;
    Q.Close();
    Q.SetSQL(QStringLiteral("SELECT %1 FROM %2 x1 WHERE x1.id_persoana = :id_persoana")
                 .arg(x.join(QStringLiteral(", ")), tabela));
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
}

// Prepares the insert (key, writer and the columns not named take the new-row values)
// or the update of the person's row; the caller binds the answer columns.
template <class Row>
void pregatesteScriere(db::Query &Q, bool insert, const QString &tabela, const QStringList &col, int id_persoana)
{
    // The query is lent and may still be open from an earlier use, so it is closed before its text
    // changes.
    Q.Close();
    if (insert) {
        // The key is put first here, so callers must leave ID_PERSOANA out of the columns they
        // pass or it would be named twice.
        QStringList numite{QStringLiteral("ID_PERSOANA")};
        numite << col;
        const sectiuni::CompletareInsert<Row> completare(numite);
        Q.SetSQL(completare.SQL(tabela, numite));
        completare.Leaga(Q, id_persoana);
    } else {
        Q.SetSQL(sectiuni::TextUpdate(tabela, col, QStringLiteral("ID_PERSOANA")));
        sectiuni::LeagaScriitor(Q);
    }
    // Both branches use a parameter with this name: a named column in the insert, the row's key in
    // the update.
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
}

// Expands to a chain of << operators, so it must follow a QStringList expression: QStringList()
// with columns A and B becomes QStringList() << nume("A") << nume("B").
#define VELOR_NUME(k, n) << nume(#n)

} // namespace

// ---- D

void TD::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    // The guard lives until the function ends, so every setter call below runs while it holds
    // FacModificariInInitializare. It has to be declared before the first setter.
    InUmplere u(FacModificariInInitializare);
    // Declared before the query is opened, so it also goes out of scope when a later field read
    // throws.
    InchideLaIesire inchide(Q);
    // Unlike the save, the load names the key as well, because the page takes ID_PERSOANA from the
    // row.
    const QStringList col = QStringList{QStringLiteral("ID_PERSOANA")} VELOR_COLOANE_D(VELOR_NUME);
    deschide(Q, QStringLiteral("PERSOANE_D"), col, id_persoana);
    // Must come before the first field read, which needs a current row.
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE_D"));
    SetID_PERSOANA(Q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger());
// For a column n of kind B this expands to Setn(citeste_B(Q.FieldByName("n"))). The macro is
// undefined afterwards because G defines its own version.
#define VELOR_CITESTE(k, n) Set##n(citeste_##k(Q.FieldByName(nume(#n))));
    VELOR_COLOANE_D(VELOR_CITESTE)
#undef VELOR_CITESTE
}

void TD::IntializareFisaNoua()
{
    // Makes the next Salveaza pass its first test and choose the insert.
    FacInsert = true;
    InUmplere u(FacModificariInInitializare);
// Gives each column the empty value of its kind. The macro stays defined because the G page uses
// it too. The particular defaults have to follow the expansion, which would otherwise overwrite
// them.
#define VELOR_NOU(k, n) Set##n(VELOR_TIP_##k{});
    VELOR_COLOANE_D(VELOR_NOU)
    SetD_TITULARUL_ESTE_SINGUR(QStringLiteral("D"));
    SetD1_GRAD_DIZABILITATE(true);
    // -1 replaces the zero-like value just set, here and for the county id, so an unchosen entry
    // differs from an id of 0.
    SetD2_COD_POSTAL(-1);
    SetD2_ID_JUDET(-1);
}

// D has no completeness rules. The caller still gets a list object, an empty one, and need not
// test for null.
ListaPozitii TD::EsteComplet() const { return std::make_unique<TListaPozitiiIncomplete>(); }
ListaMotive TD::PotSalva() const { return std::make_unique<QStringList>(); }

void TD::Salveaza(int id_persoana, db::Query &Q)
{
    // An untouched page costs no database work. When both flags are set the insert wins, because
    // FacInsert alone chooses the statement below.
    if (!FacInsert && !FacUpdate)
        return;
    const QStringList col = QStringList() VELOR_COLOANE_D(VELOR_NUME);
    pregatesteScriere<UStructuriDate::TPERSOANE_D>(Q, FacInsert, QStringLiteral("PERSOANE_D"), col, id_persoana);
// Binds straight from the member, whose name is the column name with an F in front, so
// F_GOSPODARESTE is taken from FF_GOSPODARESTE. Binding goes by name, so the order of the columns
// does not matter.
#define VELOR_LEAGA(k, n) leaga_##k(Q.ParamByName(nume(#n)), F##n);
    VELOR_COLOANE_D(VELOR_LEAGA)
    Q.ExecSQL();
    // Reached only when ExecSQL returns. If it throws, this call is skipped and the function
    // itself has changed neither flag.
    dupaSalvare();
}

// ---- F

namespace {

// EsteComplet picks these by position, counted from 1, so the order is part of the logic. Entries
// 2 to 13 are pairs, rooms then area, for the six kinds of dwelling; an entry inserted in the
// middle would shift every later message.
const sectiuni::Verificare VerificariF[] = {
    {"F", "Impreuna cu cine gospodareste proprietatile?",
     "In sectiunea \"F\" nu ati specificat impreuna cu cine gospodareste proprietatile emitentul cererii."},
    {"F", "Cate camere are casa cu curte?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o casa cu curte, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are casa cu curte?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o casa cu curte, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Cate camere are casa fara curte?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o casa fara curte, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are casa fara curte?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o casa fara curte, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Cate camere are apartamentul?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate un apartament la bloc, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are apartamentul?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate un apartament la bloc, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Cate camere are locuinta sociala?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta sociala, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are locuinta sociala?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta sociala, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Cate camere are locuinta de serviciu?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta de servici, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are locuinta de serviciu?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta de servici, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Cate camere are locuinta de necesitate?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta de necesitate, dar nu s-a inregistrat numarul de camere ale proprietatii."},
    {"F", "Ce suprafata are locuinta de necesitate?",
     "In sectiunea \"F\" ati specificat faptul ca persoana care inregistreaza cererea detine in proprietate o locuinta de necesitate, dar nu s-a inregistrat suprafata proprietatii."},
    {"F", "Care este regimul termic al locuintei?", "In sectiunea \"F\" nu ati specificat regimul termic al locuintei."},
    {"F", "Care este tipul locuintei?", "In sectiunea \"F\" nu ati specificat tipul locuintei"},
    {"F", "Care este regimul juridic al locuintei?", "In sectiunea \"F\" nu ati specificat regimul juridic al locuintei."},
    {"F", "Specificati cu exactitate regimul juridic al locuintei",
     "In sectiunea \"F\" nu ati specificat cu exactitate regimul juridic al locuintei."},
    {"F", "Specificati cu exactitate modul de dobandire al locuintei",
     "In sectiunea \"F\" nu ati specificat cu exactitate modul de dobandire al locuintei."},
};

// Derived from the heating code, or read only to derive it, or subject to the insurance rule.
bool specialF(const QString &c)
{
    // The last two tests match prefixes, so a new column whose name begins with F_INCALZIRE_ or
    // F_ASIGURARE is also left out of the generic read and must be handled by hand in the load.
    return c == QLatin1String("F_REG_TERMIC") || c.startsWith(QLatin1String("F_INCALZIRE_")) ||
           c.startsWith(QLatin1String("F_ASIGURARE"));
}

} // namespace

// Turns the heating code into the four F_INCALZIRE_ texts, at most one of them a yes. Code 8
// selects index 3 and gives no, no, no, yes; code 0 selects -1, which matches no index, so all
// four are no. Any other code returns false and leaves the array untouched.
bool TF::ColoaneIncalzire(int cod, QString (&col)[4])
{
    int da;
    switch (cod) {
    case 0: da = -1; break;
    case 1: da = 0; break;
    case 2: da = 1; break;
    case 3: da = 2; break;
    case 8: da = 3; break;
    default: return false;
    }
    for (int i = 0; i < 4; ++i)
        col[i] = sectiuni::DN(i == da);
    return true;
}

void TF::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InUmplere u(FacModificariInInitializare);
    InchideLaIesire inchide(Q);
    QStringList col = QStringList() VELOR_COLOANE_F(VELOR_NUME);
    // The heating code is not selected from the row; it is worked out below from the four heating
    // columns.
    col.removeAll(QStringLiteral("F_REG_TERMIC"));
    deschide(Q, QStringLiteral("PERSOANE_F"), col, id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE_F"));
#define VELOR_CITESTE(k, n) if (!specialF(nume(#n))) Set##n(citeste_##k(Q.FieldByName(nume(#n))));
    VELOR_COLOANE_F(VELOR_CITESTE)
#undef VELOR_CITESTE
    // the exact "D" of the first column that holds it chooses the code
    int cod = 0;
    // The inverse of ColoaneIncalzire: position 3 stands for code 8, not 4. The two mappings must
    // change together, or a loaded page would be saved with a different heating answer.
    const int coduri[4] = {1, 2, 3, 8};
    for (int i = 0; i < 4; ++i)
        if (citeste_T(Q.FieldByName(QStringLiteral("F_INCALZIRE_%1").arg(i + 1))) == QLatin1String("D")) {
            // The search stops at the first match, so N, D, N, D gives code 2. With no match the
            // code stays 0.
            cod = coduri[i];
            break;
        }
    SetF_REG_TERMIC(cod);
    // The insurance answer decides whether the policy columns count. 0 and 1 clear the four
    // details even if the row holds some, and 2 loads them. Any other value enters neither branch
    // and leaves the five members as they were.
    const int asigurare = citeste_I(Q.FieldByName(QStringLiteral("F_ASIGURARE")));
    if (asigurare == 0 || asigurare == 1) {
        SetF_ASIGURARE(asigurare);
        SetF_ASIGURARE_SOCIETATE(QString());
        SetF_ASIGURARE_NR_POLITA(QString());
        SetF_ASIGURARE_D_START(TDateTime());
        SetF_ASIGURARE_D_STOP(TDateTime());
    } else if (asigurare == 2) {
        SetF_ASIGURARE(2);
        SetF_ASIGURARE_SOCIETATE(citeste_T(Q.FieldByName(QStringLiteral("F_ASIGURARE_SOCIETATE"))));
        SetF_ASIGURARE_NR_POLITA(citeste_T(Q.FieldByName(QStringLiteral("F_ASIGURARE_NR_POLITA"))));
        SetF_ASIGURARE_D_START(citeste_Z(Q.FieldByName(QStringLiteral("F_ASIGURARE_D_START"))));
        SetF_ASIGURARE_D_STOP(citeste_Z(Q.FieldByName(QStringLiteral("F_ASIGURARE_D_STOP"))));
    }
}

void TF::IntializareFisaNoua()
{
    FacInsert = true;
    InUmplere u(FacModificariInInitializare);
// The F_INCALZIRE_ members are skipped because the save computes those columns from the heating
// code and does not use the members' values.
#define VELOR_NOU_F(k, n) if (!nume(#n).startsWith(QLatin1String("F_INCALZIRE_"))) Set##n(VELOR_TIP_##k{});
    VELOR_COLOANE_F(VELOR_NOU_F)
#undef VELOR_NOU_F
}

// Collects one entry for each unanswered question and returns an empty list when nothing is
// missing. It reads only the members, so it also works on a page not yet saved.
ListaPozitii TF::EsteComplet() const
{
    auto L = std::make_unique<TListaPozitiiIncomplete>();
    const auto verifica = [&](bool cond, int nr) {
        // Callers count from 1, the array from 0.
        if (cond)
            sectiuni::Adauga(*L, VerificariF[nr - 1]);
    };
    // Checks one kind of dwelling, with nr for the rooms and nr + 1 for the area. An apartment
    // with 0 rooms and an area of 50 adds entry 6 but not 7; a kind that is not ticked adds
    // nothing.
    const auto locuinta = [&](bool are, int camere, Currency suprafata, int nr) {
        verifica(are && camere < 1, nr);
        verifica(are && suprafata <= Currency(), nr + 1);
    };
    verifica(FF_GOSPODARESTE == 0, 1);
    locuinta(FF_SL_CASA_CU_CURTE, FF_SL_CASA_CU_CURTE_CAMERE, FF_SL_CASA_CU_CURTE_SUPRAFATA, 2);
    locuinta(FF_SL_CASA_FARA_CURTE, FF_SL_CASA_FARA_CURTE_CAMERE, FF_SL_CASA_FARA_CURTE_SUPRAFATA, 4);
    locuinta(FF_SL_CASA_AP, FF_SL_CASA_AP_CAMERE, FF_SL_CASA_AP_SUPRAFATA, 6);
    locuinta(FF_SL_LOC_SOC, FF_SL_LOC_SOC_CAMERE, FF_SL_LOC_SOC_SUPRAFATA, 8);
    locuinta(FF_SL_LOC_SERV, FF_SL_LOC_SERV_CAMERE, FF_SL_LOC_SERV_SUPRAFATA, 10);
    locuinta(FF_SL_LOC_NECES, FF_SL_LOC_NECES_CAMERE, FF_SL_LOC_NECES_SUPRAFATA, 12);
    // These three questions are dropped when the person has no dwelling. For heating 0 is a valid
    // answer and only a negative code is missing, while for the next two 0 means not answered.
    verifica(!FF_SL_FARA_LOCUINTA && FF_REG_TERMIC < 0, 14);
    verifica(!FF_SL_FARA_LOCUINTA && FF_TIP_LOCUINTA == 0, 15);
    verifica(!FF_SL_FARA_LOCUINTA && FF_REGIM_JURIDIC == 0, 16);
    // Choice 3 needs an explanation in words, here and for the way of acquiring. Neither check
    // depends on FF_SL_FARA_LOCUINTA.
    verifica(FF_REGIM_JURIDIC == 3 && FF_REGIM_JURIDIC_ALTELE.isEmpty(), 17);
    verifica(FF_MOD_DOBANDIRE == 3 && FF_MOD_DOBANDIRE_ALTELE.isEmpty(), 18);
    return L;
}

// Gives no reasons for any page state; the heating code is tested by Salveaza itself, which throws
// on an unknown one.
ListaMotive TF::PotSalva() const { return std::make_unique<QStringList>(); }

void TF::Salveaza(int id_persoana, db::Query &Q)
{
    // This comes before the heating test, so a page with no changes returns quietly whatever its
    // code is.
    if (!FacInsert && !FacUpdate)
        return;
    QString incalzire[4];
    // refused before the query is touched: nothing of the page reaches the database
    if (!ColoaneIncalzire(FF_REG_TERMIC, incalzire))
        throw db::Error(QStringLiteral("Ups. Nu stiu cum sa salvez valoarea %1 pentru regimul termic al locuintei!")
                            .arg(FF_REG_TERMIC));
    const QStringList col = QStringList() VELOR_COLOANE_F(VELOR_NUME);
    pregatesteScriere<UStructuriDate::TPERSOANE_F>(Q, FacInsert, QStringLiteral("PERSOANE_F"), col, id_persoana);
    // This expansion also binds the F_INCALZIRE_ members, which neither the load nor the new form
    // fills. The loop after it binds those four parameters again from the computed texts, so it
    // has to stay second.
    VELOR_COLOANE_F(VELOR_LEAGA)
    for (int i = 0; i < 4; ++i)
        Q.ParamByName(QStringLiteral("F_INCALZIRE_%1").arg(i + 1)).SetAsString(incalzire[i]);
    Q.ExecSQL();
    dupaSalvare();
}

// ---- G

void TG::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InUmplere u(FacModificariInInitializare);
    InchideLaIesire inchide(Q);
    // The two column lists, articles and quantities, are joined into one select and later into one
    // write, since both live in the same row.
    const QStringList col = QStringList() VELOR_ARTICOLE_G(VELOR_NUME) VELOR_CANTITATI_G(VELOR_NUME);
    deschide(Q, QStringLiteral("PERSOANE_G"), col, id_persoana);
    // a person without a row reads as nothing owned
    const bool rand = !Q.Eof();
// The conditional evaluates only one side, so without a row no field is looked up and each member
// gets the empty value of its kind, replacing what the page held before.
#define VELOR_CITESTE(k, n) Set##n(rand ? citeste_##k(Q.FieldByName(nume(#n))) : VELOR_TIP_##k{});
    VELOR_ARTICOLE_G(VELOR_CITESTE)
    VELOR_CANTITATI_G(VELOR_CITESTE)
#undef VELOR_CITESTE
}

void TG::IntializareFisaNoua()
{
    FacInsert = true;
    InUmplere u(FacModificariInInitializare);
    // The empty values are final here; unlike D, no column gets a special default afterwards.
    VELOR_ARTICOLE_G(VELOR_NOU)
    VELOR_CANTITATI_G(VELOR_NOU)
}

ListaPozitii TG::EsteComplet() const { return std::make_unique<TListaPozitiiIncomplete>(); }
ListaMotive TG::PotSalva() const { return std::make_unique<QStringList>(); }

void TG::Salveaza(int id_persoana, db::Query &Q)
{
    if (!FacInsert && !FacUpdate)
        return;
    // The key is again left to pregatesteScriere. Both lists must be named here and bound below,
    // or a parameter of the statement would be left without its value.
    const QStringList col = QStringList() VELOR_ARTICOLE_G(VELOR_NUME) VELOR_CANTITATI_G(VELOR_NUME);
    pregatesteScriere<UStructuriDate::TPERSOANE_G>(Q, FacInsert, QStringLiteral("PERSOANE_G"), col, id_persoana);
    VELOR_ARTICOLE_G(VELOR_LEAGA)
    VELOR_CANTITATI_G(VELOR_LEAGA)
    Q.ExecSQL();
    dupaSalvare();
}

} // namespace UAsistentaInput
