/*
 * Keeps the working copy of one person's data for a change request: loads it from the cached
 * section lists, recalculates family size and incomes, and writes back the sections that changed.
 * A table of property descriptions drives loading, comparing and writing for the ordinary
 * sections; the 17 income categories use a flat array reached through h(). IncarcaDinCache comes
 * first, then AmTerminatDeImplementatInitialele fixes the values that changes are measured
 * against, and Salveaza comes last. The row versions remembered at loading go along with each
 * write, so both ends must agree on the section numbers.
 */
#include "benefits/changerequest/TObiect.h"

#include "core/util/AritmeticaCalcul.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/TabeleVenituri.h"

#include <vector>

namespace UHelper_CerereDeModificareACereriiInitiale {

using namespace UStructuriDate;

namespace {

// One refresh from the change counters, so a save sees rows others changed.
template <class Lista>
void Reimprospateaza(Lista &lista)
{
    lista.StopValidareHash(true);
    lista.StartValidareHash();
}

// Directa copies between a property and a column of the same type. DoarTest is neither loaded nor
// written but still counts as a change of its section; Nelegata does not even count. The others
// translate between a coded column and the form's value.
enum class Conversie { Directa, DoarTest, Nelegata, DaNu, Cetatenie, Dizabilitate, TextInIntreg };

// One property of the working copy: where it is loaded from and saved to.
struct DescriereProprietate
{
    const char *Nume;
    int Sectiune;
    const char *Coloana;
    Conversie Conv;
    // The P overloads set exactly one of these five pointers, and the one set tells the property's
    // type. Code that walks the table tests them in this order and takes Steag when the others are
    // null.
    Pereche<int> TObiect::*Intreg = nullptr;
    Pereche<QString> TObiect::*Text = nullptr;
    Pereche<TDateTime> TObiect::*Data = nullptr;
    Pereche<Currency> TObiect::*Bani = nullptr;
    Pereche<RaspunsDaNu> TObiect::*Steag = nullptr;
};

// The overloads differ only in the type of the member pointer, so the compiler picks the right
// slot from the property's declaration.
DescriereProprietate P(const char *n, int s, const char *c, Conversie v, Pereche<int> TObiect::*m)
{
    DescriereProprietate d{n, s, c, v};
    d.Intreg = m;
    return d;
}
DescriereProprietate P(const char *n, int s, const char *c, Conversie v, Pereche<QString> TObiect::*m)
{
    DescriereProprietate d{n, s, c, v};
    d.Text = m;
    return d;
}
DescriereProprietate P(const char *n, int s, const char *c, Conversie v, Pereche<TDateTime> TObiect::*m)
{
    DescriereProprietate d{n, s, c, v};
    d.Data = m;
    return d;
}
DescriereProprietate P(const char *n, int s, const char *c, Conversie v, Pereche<Currency> TObiect::*m)
{
    DescriereProprietate d{n, s, c, v};
    d.Bani = m;
    return d;
}
DescriereProprietate P(const char *n, int s, const char *c, Conversie v, Pereche<RaspunsDaNu> TObiect::*m)
{
    DescriereProprietate d{n, s, c, v};
    d.Steag = m;
    return d;
}

const std::vector<DescriereProprietate> &Descrieri()
{
// Column names become plain text here, so a misspelt one compiles and shows up only when
// ColoanaDupaNume throws.
#define VELOR_DESCRIE(tip, nume, sectiune, coloana, conversie) \
    P(#nume, sectiune, #coloana, Conversie::conversie, &TObiect::nume),
    static const std::vector<DescriereProprietate> d{VELOR_PROPRIETATI_OBIECT(VELOR_DESCRIE)};
#undef VELOR_DESCRIE
    return d;
}

// Number of income lines in each category, 82 in all. IndexVenit derives positions from it, so
// changing one count shifts every later category in fVenituri.
constexpr std::array<int, 17> ElementePeCategorie{3, 21, 1, 5, 11, 4, 4, 10, 4, 2, 1, 5, 1, 3, 2, 1, 4};

// Position of a line in the flat array: the lines of all earlier categories plus k - 1. For H4_2
// that is 3 + 21 + 1 + 1 = 26. A pair outside the table throws instead of reading a neighbour's
// line.
int IndexVenit(int n, int k)
{
    if (n < 1 || n > 17 || k < 1 || k > ElementePeCategorie[n - 1])
        throw EroareDate(QStringLiteral("<mesaj intern>\r\nNu exista venitul H%1_%2").arg(n).arg(k));
    int i = 0;
    for (int c = 1; c < n; ++c)
        i += ElementePeCategorie[c - 1];
    return i + k - 1;
}

// Returns a reference into the row type's own description, which therefore has to outlive the
// call.
template <class R>
const Coloana &ColoanaDupaNume(const char *nume)
{
    const QString n = QString::fromLatin1(nume);
    for (const auto &c : R::Descriere().Coloane)
        if (c.Nume == n)
            return c;
    throw EroareDate(QStringLiteral("<mesaj intern>\r\nTabela %1 nu are coloana %2").arg(R::Descriere().Tabela, n));
}

[[noreturn]] void TipNepotrivit(const DescriereProprietate &d)
{
    throw EroareDate(QStringLiteral("<mesaj intern>\r\nProprietatea %1 nu se potriveste cu coloana %2")
                         .arg(QString::fromLatin1(d.Nume), QString::fromLatin1(d.Coloana)));
}

// A row type counts as an income section when it offers a static Campuri(), which lists its lines.
template <class R>
constexpr bool EsteVenit = requires { R::Campuri(); };

// Calls f(list, section) for the 23 section lists, in save order.
template <class F>
void PentruSectiuni(F &&f)
{
    // Each list has its own type, so f must be a generic callable. The holder's section comes
    // first, and SalveazaSectiune relies on that order for its locking.
    TInfoPersoane &i = *Cache->InfoPersoane;
    f(*Cache->ListaPERSOANE, sPERSOANE);
    f(*i.ListaPERSOANE_B, sB);
    f(*i.ListaPERSOANE_C, sC);
    f(*i.ListaPERSOANE_D, sD);
    f(*i.ListaPERSOANE_F, sF);
    f(*i.ListaPERSOANE_G, sG);
// Category n has section number sH1 + n - 1, so the 17 numbers must be consecutive; other methods
// invert this to find n.
#define VELOR_SECTIUNE_H(n) f(*i.ListaPERSOANE_H##n, sH1 + n - 1);
    VELOR_SECTIUNE_H(1) VELOR_SECTIUNE_H(2) VELOR_SECTIUNE_H(3) VELOR_SECTIUNE_H(4) VELOR_SECTIUNE_H(5)
    VELOR_SECTIUNE_H(6) VELOR_SECTIUNE_H(7) VELOR_SECTIUNE_H(8) VELOR_SECTIUNE_H(9) VELOR_SECTIUNE_H(10)
    VELOR_SECTIUNE_H(11) VELOR_SECTIUNE_H(12) VELOR_SECTIUNE_H(13) VELOR_SECTIUNE_H(14) VELOR_SECTIUNE_H(15)
    VELOR_SECTIUNE_H(16) VELOR_SECTIUNE_H(17)
#undef VELOR_SECTIUNE_H
}

QString NumeTabela(int s)
{
    // Indexed by section number, so the sections before sH1 must count from 0 in exactly this
    // order.
    static const char *const n[] = {"PERSOANE", "B", "C", "D", "F", "G"};
    return s < sH1 ? (s == sPERSOANE ? QStringLiteral("PERSOANE") : QStringLiteral("PERSOANE_") + QLatin1String(n[s]))
                   : QStringLiteral("PERSOANE_H%1").arg(s - sH1 + 1);
}

QString MesajLipsaLaSalvare(int s)
{
    if (s == sPERSOANE)
        return QStringLiteral("<mesaj inter>\r\nIncerc sa obtin o persoana dar nu o reusesc!!!");
    QString t = NumeTabela(s);
    t.replace(QStringLiteral("PERSOANE_"), QStringLiteral("PERSOANA_"));
    return QStringLiteral("<mesaj inter>\r\nIncerc sa obtin o %1 dar nu o reusesc!!!").arg(t);
}

// The partner's postal code as its column takes it; the form keeps "-1" for none.
bool CodPostalIntreg(const QString &text, int &valoare)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        valoare = -1;
        return true;
    }
    bool ok = false;
    // On a text such as "12a" toInt gives 0 and clears ok, so valoare means nothing unless the
    // result is true.
    valoare = t.toInt(&ok);
    return ok;
}

}  // namespace

// Until IncarcaDinCache runs, no section has a row version to save against.
TObiect::TObiect() { fVersiuni.fill(-1); }
TObiect::~TObiect() = default;

VenitCM &TObiect::h(int n, int k) { return fVenituri[static_cast<size_t>(IndexVenit(n, k))]; }
const VenitCM &TObiect::h(int n, int k) const { return fVenituri[static_cast<size_t>(IndexVenit(n, k))]; }

// Copies one row into the properties of its section. It sets fValoare directly and leaves the
// initial values to AmTerminatDeImplementatInitialele.
template <class R>
void TObiect::IncarcaSectiune(const R &r, int sectiune)
{
    if constexpr (EsteVenit<R>) {
        const int n = sectiune - sH1 + 1;
        for (const auto &c : R::Campuri()) {
            VenitCM &v = h(n, c.Numar);
            v.Bifa.fValoare = r.*c.Stegulet;
            v.Seria.fValoare = r.*c.Seria;
            v.Nr.fValoare = r.*c.Nr;
            v.Data.fValoare = r.*c.Data;
            v.Valoare.fValoare = r.*c.Valoare;
        }
        return;
    }
    for (const auto &d : Descrieri()) {
        if (d.Sectiune != sectiune)
            continue;
        switch (d.Conv) {
        case Conversie::DoarTest:
        case Conversie::Nelegata:
            break;
        case Conversie::Directa: {
            const auto &c = ColoanaDupaNume<R>(d.Coloana);
            // Property and column must agree in type; a pair that does not fit throws rather than
            // being skipped, so a wrong table entry cannot lose a value silently.
            if (d.Intreg && c.Tip == TipColoana::Integer)
                (this->*d.Intreg).fValoare = r.*c.Intreg;
            else if (d.Text && c.Tip == TipColoana::Text)
                (this->*d.Text).fValoare = r.*c.Text;
            else if (d.Data && (c.Tip == TipColoana::Data || c.Tip == TipColoana::Ora))
                (this->*d.Data).fValoare = r.*c.Moment;
            else if (d.Bani && c.Tip == TipColoana::Suma)
                (this->*d.Bani).fValoare = r.*c.Bani;
            else
                TipNepotrivit(d);
            break;
        }
        case Conversie::DaNu: {
            // Only an exact "D" is yes and only a blank text is unanswered; anything else reads as
            // no.
            const QString &t = r.*ColoanaDupaNume<R>(d.Coloana).Text;
            (this->*d.Steag).fValoare = t == QLatin1String("D")    ? RaspunsDaNu::Da
                                        : t.trimmed().isEmpty() ? RaspunsDaNu::Nedat
                                                                : RaspunsDaNu::Nu;
            break;
        }
        case Conversie::Cetatenie: {
            // Two yes/no columns become one list choice, with Romanian taking precedence: D and D
            // give 1, N and D give 2, N and N give 3.
            const bool ro = r.*ColoanaDupaNume<R>("A_CETATENIE_ROMANA").Text == QStringLiteral("D");
            const bool ue = r.*ColoanaDupaNume<R>("A_CETATENIE_UE").Text == QStringLiteral("D");
            // never answered (both empty) shows the list's prompt, not "Non UE"
            const bool nedat = (r.*ColoanaDupaNume<R>("A_CETATENIE_ROMANA").Text).isEmpty()
                               && (r.*ColoanaDupaNume<R>("A_CETATENIE_UE").Text).isEmpty();
            (this->*d.Intreg).fValoare = ro ? 1 : ue ? 2 : nedat ? 0 : 3;
            break;
        }
        case Conversie::Dizabilitate: {
            // never declared (empty) is 0, the list's prompt, not a disability
            const QString &t = r.*ColoanaDupaNume<R>(d.Coloana).Text;
            (this->*d.Intreg).fValoare = t == QLatin1String("N") ? 1 : t.trimmed().isEmpty() ? 0 : 2;
            break;
        }
        case Conversie::TextInIntreg:
            (this->*d.Text).fValoare = QString::number(r.*ColoanaDupaNume<R>(d.Coloana).Intreg);
            break;
        }
    }
}

// The reverse of IncarcaSectiune, applied to a copy of the stored row, so columns that no property
// describes keep their content. Direct columns and income lines are written whether or not each
// one changed.
template <class R>
void TObiect::ScrieSectiune(R &r, int sectiune) const
{
    if constexpr (EsteVenit<R>) {
        const int n = sectiune - sH1 + 1;
        for (const auto &c : R::Campuri()) {
            const VenitCM &v = h(n, c.Numar);
            r.*c.Stegulet = v.Bifa.fValoare;
            r.*c.Seria = v.Seria.fValoare;
            r.*c.Nr = v.Nr.fValoare;
            r.*c.Data = v.Data.fValoare;
            r.*c.Valoare = v.Valoare.fValoare;
        }
        return;
    }
    for (const auto &d : Descrieri()) {
        if (d.Sectiune != sectiune)
            continue;
        switch (d.Conv) {
        case Conversie::DoarTest:
        case Conversie::Nelegata:
            break;
        case Conversie::Directa: {
            const auto &c = ColoanaDupaNume<R>(d.Coloana);
            if (d.Intreg && c.Tip == TipColoana::Integer)
                r.*c.Intreg = (this->*d.Intreg).fValoare;
            else if (d.Text && c.Tip == TipColoana::Text)
                r.*c.Text = (this->*d.Text).fValoare;
            else if (d.Data && (c.Tip == TipColoana::Data || c.Tip == TipColoana::Ora))
                r.*c.Moment = (this->*d.Data).fValoare;
            else if (d.Bani && c.Tip == TipColoana::Suma)
                r.*c.Bani = (this->*d.Bani).fValoare;
            else
                TipNepotrivit(d);
            break;
        }
        // The coded answers are written only when the clerk changed them, and never as unanswered:
        // a column the clerk left alone keeps what is stored, another program's value included.
        case Conversie::DaNu: {
            const RaspunsDaNu v = (this->*d.Steag).fValoare;
            if (v != RaspunsDaNu::Nedat && (this->*d.Steag).Modificat())
                r.*ColoanaDupaNume<R>(d.Coloana).Text = v == RaspunsDaNu::Da ? QStringLiteral("D") : QStringLiteral("N");
            break;
        }
        case Conversie::Cetatenie: {
            if (!(this->*d.Intreg).Modificat())
                break;
            const int v = (this->*d.Intreg).fValoare;   // 0 to 3, checked before the save
            if (v == 0)
                break;   // the prompt chosen again: nothing declared, the stored answer stays
            // Both columns are set together so that they cannot contradict each other: 1 gives D
            // and N, 2 gives N and D, 3 gives N and N.
            r.*ColoanaDupaNume<R>("A_CETATENIE_ROMANA").Text = v == 1 ? QStringLiteral("D") : QStringLiteral("N");
            r.*ColoanaDupaNume<R>("A_CETATENIE_UE").Text = v == 2 ? QStringLiteral("D") : QStringLiteral("N");
            break;
        }
        case Conversie::Dizabilitate: {
            const int v = (this->*d.Intreg).fValoare;
            // 0 is the list's prompt: nothing was declared, so the stored answer stays
            if (v != 0 && (this->*d.Intreg).Modificat())
                r.*ColoanaDupaNume<R>(d.Coloana).Text = v == 1 ? QStringLiteral("N") : QStringLiteral("D");
            break;
        }
        case Conversie::TextInIntreg: {
            // For the partner's postal code, VerificaInainteDeSalvare has already refused a text
            // that is not a number; a blank one is stored as -1.
            int v = -1;
            CodPostalIntreg((this->*d.Text).fValoare, v);
            r.*ColoanaDupaNume<R>(d.Coloana).Intreg = v;
            break;
        }
        }
    }
}

// Loads the person in two passes over all the sections: the first refreshes each list and makes
// sure its row exists, the second copies the values. A missing row therefore throws before any
// property has been overwritten.
void TObiect::IncarcaDinCache(int id)
{
    id_persoana = id;
    // Taken as the request opens and const from then on, so a later comparison still has the
    // numbers of that moment.
    Vazute = std::make_shared<const NumereVazute>(NumereVazuteAcum());
    // every row must be there before any is read
    PentruSectiuni([&](auto &lista, int s) {
        Reimprospateaza(lista);
        typename std::decay_t<decltype(lista)>::PtrRand r;
        if (lista.Get(id, r))
            return;
        if (s == sPERSOANE)
            throw EroareDate(QStringLiteral("<mesaj intern>:\r\nSe initializeaza acest form fara un id_persoana valid "
                                            "(care sa existe in baza de date!)"));
        throw EroareDate(QStringLiteral("<mesaj intern>:\r\nNu am putut identifica corect un ") + NumeTabela(s));
    });
    PentruSectiuni([&](auto &lista, int s) {
        typename std::decay_t<decltype(lista)>::PtrRand r;
        lista.Get(id, r);
        IncarcaSectiune(*r, s);
        // SalveazaSectiune gives this version back with the write, which is how a row changed
        // elsewhere in the meantime is noticed.
        fVersiuni[static_cast<size_t>(s)] = r->VersiuneCopiata;
    });
    // The county comes from the configuration, not the person's rows, and is set last so that it
    // replaces anything loaded.
    a2_id_judet = Cache->Configurari->CONFIGURARE.ID_JUDET;
}

// Call once the loaded values and any defaults are in place. Calling it after the clerk has edited
// would make those edits the starting point, and Salveaza would skip their sections.
void TObiect::AmTerminatDeImplementatInitialele()
{
    for (const auto &d : Descrieri()) {
        if (d.Intreg)
            (this->*d.Intreg).IaInitiala();
        else if (d.Text)
            (this->*d.Text).IaInitiala();
        else if (d.Data)
            (this->*d.Data).IaInitiala();
        else if (d.Bani)
            (this->*d.Bani).IaInitiala();
        else
            (this->*d.Steag).IaInitiala();
    }
    for (VenitCM &v : fVenituri) {
        v.Bifa.IaInitiala();
        v.Seria.IaInitiala();
        v.Nr.IaInitiala();
        v.Data.IaInitiala();
        v.Valoare.IaInitiala();
    }
}

// Decides whether a section is written at all. For income it compares all five fields of each line
// in the category; elsewhere one changed property is enough, including a DoarTest one that has no
// column of its own to write.
bool TObiect::SectiuneModificata(int sectiune) const
{
    if (sectiune >= sH1) {
        const int n = sectiune - sH1 + 1;
        for (int k = 1; k <= ElementePeCategorie[static_cast<size_t>(n - 1)]; ++k) {
            const VenitCM &v = h(n, k);
            if (v.Bifa.Modificat() || v.Seria.Modificat() || v.Nr.Modificat() || v.Data.Modificat() ||
                v.Valoare.Modificat())
                return true;
        }
        return false;
    }
    for (const auto &d : Descrieri()) {
        if (d.Sectiune != sectiune || d.Conv == Conversie::Nelegata)
            continue;
        const bool m = d.Intreg ? (this->*d.Intreg).Modificat()
                       : d.Text ? (this->*d.Text).Modificat()
                       : d.Data ? (this->*d.Data).Modificat()
                       : d.Bani ? (this->*d.Bani).Modificat()
                                : (this->*d.Steag).Modificat();
        if (m)
            return true;
    }
    return false;
}

// Family size from the code in d_titularul_este_singur: the children, plus 1 for codes 0, 1 and 3
// or 2 for codes 2 and 4, plus the dependants for 3 and 4 only. Three children and two dependants
// under code 4 give 3 + 2 + 2 = 7. Without ListeDate both counts are zero, and an unknown code
// throws.
void TObiect::CalculeazaNrTotalPersoaneInFamilie()
{
    // lines the clerk removed are no longer in the family
    const int C = ListeDate ? ListeDate->ListaCopii.NumarActive() : 0;
    const int P = ListeDate ? ListeDate->ListaPersoaneInIntretinere.NumarActive() : 0;
    const QString &d = d_titularul_este_singur.Valoare();
    if (d.isEmpty() || d == QLatin1String("0") || d == QLatin1String("1"))
        nr_total_persoane_in_familie = C + 1;
    else if (d == QLatin1String("2"))
        nr_total_persoane_in_familie = C + 2;
    else if (d == QLatin1String("3"))
        nr_total_persoane_in_familie = C + P + 1;
    else if (d == QLatin1String("4"))
        nr_total_persoane_in_familie = C + P + 2;
    else
        throw EroareDate(QStringLiteral("Nu stiu calcula numarul de persoane din familie!"));
}

// Fills two totals and their shares per family member. They differ only in category 14, which
// counts in the general total but not in the VMG one.
void TObiect::CalculeazaVenituri()
{
    auto suma = [this](int dela, int panala) {
        Currency s;
        for (int n = dela; n <= panala; ++n)
            for (int k = 1; k <= ElementePeCategorie[static_cast<size_t>(n - 1)]; ++k)
                s += h(n, k).Valoare.Valoare();
        return s;
    };
    Currency T = suma(1, 13);
    // Copied before category 14 is added, so the order of these lines is what keeps it out of the
    // VMG total.
    Currency V = T;
    T += suma(14, 14);
    const Currency restul = suma(15, 17);
    T += restul;
    V += restul;
    VenitLunarTotalAlFamiliei = T;
    VenitLunarTotalAlFaimilieiPentruVMG_2016 = V;
    // Must come before the divisions, which use the member count it sets; lines added or removed
    // since the last call are picked up here.
    CalculeazaNrTotalPersoaneInFamilie();
    VenitLunarPerMembruDeFamilie = ImparteRotunjitLaPar(T, nr_total_persoane_in_familie);
    VenitLunarPerMembruDeFamilieVMG_2016 = ImparteRotunjitLaPar(V, nr_total_persoane_in_familie);
}

// Adds up the whole array at the moment of the call, without touching the stored totals or needing
// CalculeazaVenituri first.
Currency TObiect::TotalVenituri() const
{
    Currency s;
    for (const VenitCM &v : fVenituri)
        s += v.Valoare.Valoare();
    return s;
}

// Runs ahead of the first write. Section D is saved after the holder's row, B and C, so a bad
// postal code found only there would come when those statements had already run.
void TObiect::VerificaInainteDeSalvare() const
{
    if (a6_cetatenie.Modificat()) {
        const int v = a6_cetatenie.Valoare();
        if (v < 0 || v > 3)
            throw EroareDate(QStringLiteral("<mesaj intern>\r\na6_cetatenie are o problema de identificare!!!!\r\n"
                                            "Stiu gestiona doar valorile 0, 1, 2 si 3, iar eu am primit valoarea %1")
                                 .arg(v));
    }
    int cod = 0;
    // Checked only when section D is going to be written, since otherwise the text never reaches
    // its column.
    if (SectiuneModificata(sD) && !CodPostalIntreg(d2_cod_postal.Valoare(), cod))
        throw NimicSalvat<EroareDate>(
            QStringLiteral("Codul postal al partenerului (d2_cod_postal) \"%1\" nu este un numar "
                           "intreg. Nu s-a salvat nimic.")
                .arg(d2_cod_postal.Valoare()));
}

// Writes one section if it changed and tells whether it did. An unchanged section costs no
// statement and cannot conflict with someone else's save.
template <class Lista>
bool TObiect::SalveazaSectiune(Lista &lista, int sectiune, db::Query &Q)
{
    if (!SectiuneModificata(sectiune))
        return false;
    Reimprospateaza(lista);
    typename Lista::PtrRand r;
    if (!lista.Get(id_persoana, r))
        throw EroareDate(MesajLipsaLaSalvare(sectiune));
    // the cache takes the row from the list once its statement ran, and reads
    // it again if the transaction rolls back; the write is judged against the row
    // as the request loaded it, so that a change saved elsewhere since is refused
    auto copie = *r;
    // The refreshed row may be newer than the one the clerk saw. If the request loaded version 5
    // and another save made it 6, the copy still carries 5 and the update is refused.
    copie.VersiuneCopiata = fVersiuni[static_cast<size_t>(sectiune)];
    ScrieSectiune(copie, sectiune);
    // the holder's row before his other rows, as every save of a person takes them; section A is that row
    if (sectiune != sPERSOANE)
        TineTitularul(Q, id_persoana);
    lista.FaUpdate(copie, Q);
    if (sectiune == sPERSOANE)
        TitularulScris(Q, id_persoana);
    return true;
}

// Writes the changed sections, then the family lines, and returns true if anything was saved. It
// neither commits nor rolls back: an exception passes to the caller, who has to undo the sections
// already written.
bool TObiect::Salveaza(db::Query &Q)
{
    VerificaInainteDeSalvare();
    bool salvat = false;
    // The |= operator always evaluates its right side, so every section gets its turn; a
    // short-circuit || would stop saving after the first success.
    PentruSectiuni([&](auto &lista, int s) { salvat |= SalveazaSectiune(lista, s, Q); });
    if (ListeDate)
        salvat |= ListeDate->Salveaza(Q, id_persoana);
    // This call only reports whether new case files exist, so a request that changes nothing else
    // still counts as having something to save.
    if (ListaDosareNoi)
        salvat |= ListaDosareNoi->Salveaza(Q, id_persoana);
    return salvat;
}

// Zero members is refused here as an error before the division; 700 shared by 7 gives 100.
Currency ImparteRotunjitLaPar(Currency suma, int n)
{
    if (n == 0)
        throw EroareDate(QStringLiteral("Nu pot imparti venitul la zero persoane"));
    return AritmeticaCalcul::Fractie(suma, 1, n);
}

}  // namespace UHelper_CerereDeModificareACereriiInitiale
