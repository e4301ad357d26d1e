/*
 * Supplies what a person's lists of children, dependants, household members, certificates,
 * employments and refusals add to the shared list template: which lines count, how they leave or
 * return, how they sort and which ids they take when written. Removing a line here sets its state
 * to slSters; the template's save later deletes the row if it has a key. Keys are drawn by the
 * inserts, so children and dependants must be saved before the household, and the household before
 * the certificates, employments and refusals that name its members. Copies made by the income
 * triggers are cleared after the income inserts and before the certificate save.
 */
#include "casemodel/UAsistentaInput_Linii.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"
#include "datamodel/Eroare.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace UAsistentaInput {

using namespace UStructuriDate;

// These accessors are the ListaCache arguments of the list templates. They go through Cache at
// every call, so a model list holds no reference to a cache list; Cache and its InfoPersoane must
// exist by the time a save runs.
TListaCOPIII_SOLICITANTULUI &ListaCacheCopii() { return *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI; }
TListaPERSOANE_IN_INTRETINERE &ListaCachePersoaneInIntretinere()
{
    return *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
}
TListaCOMPONENTA_PERSOANE &ListaCacheComponenta() { return *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE; }
TListaADEVERINTE_FINANTE &ListaCacheAdeverinteFinante() { return *Cache->InfoPersoane->ListaADEVERINTE_FINANTE; }
TListaADEVERINTE_FORTELE_DE_MUNCA &ListaCacheAdeverinteFM()
{
    return *Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA;
}
TListaISTORIC_ADEVERINTE_VENIT &ListaCacheAdeverinteVenit()
{
    return *Cache->InfoPersoane->ListaISTORIC_ADEVERINTE_VENIT;
}
TListaREFUZ_LOC_DE_MUNCA &ListaCacheRefuzLocDeMunca() { return *Cache->InfoPersoane->ListaREFUZ_LOC_DE_MUNCA; }
TListaANGAJARI &ListaCacheAngajari() { return *Cache->InfoPersoane->ListaANGAJARI; }
TListaREFUZ_CURS &ListaCacheRefuzCurs() { return *Cache->InfoPersoane->ListaREFUZ_CURS; }

// Removed lines stay in FLinii until the save deals with them, so this can be less than Count():
// three lines, one of them slSters, give 2.
int TListaCopiii::NrCopiiActivi() const
{
    int n = 0;
    for (const auto &l : FLinii)
        n += l->Stadiu != slSters;
    return n;
}

int TListaPersoaneInIntretinere::NrPersoaneActive() const
{
    int n = 0;
    for (const auto &l : FLinii)
        n += l->Stadiu != slSters;
    return n;
}

// Marks the lines instead of erasing them, because the save needs the row and its key to issue the
// delete. Household lines of the same people are separate and are not touched here;
// Toti_ALTUL_IesDinLista marks those.
void TListaPersoaneInIntretinere::TotiIesDinLista()
{
    for (const auto &l : FLinii)
        l->Stadiu = slSters;
}

// ---- household

TLinieComponentaFamilie *TComponentaFamilie::Add(std::unique_ptr<TLinieComponentaFamilie> X,
                                                 std::shared_ptr<TCOPIII_SOLICITANTULUI> Copil,
                                                 std::shared_ptr<TPERSOANE_IN_INTRETINERE> PersoanaInIntretinere,
                                                 bool Titular, bool Partener, std::shared_ptr<TPERSOANE_D> Persoana_d)
{
    // A non-null row decides the kind before the two flags are looked at, so a call with both a
    // child row and Titular set gives a child line. Persoana_d is kept only in the partner branch.
    if (Copil) {
        X->Copil = std::move(Copil);
        X->TipPersoana = tip_persoana::Copil;
    } else if (PersoanaInIntretinere) {
        X->PersoanaInIntretinere = std::move(PersoanaInIntretinere);
        X->TipPersoana = tip_persoana::Altul;
    } else if (Titular) {
        X->TipPersoana = tip_persoana::Titular;
    } else if (Partener) {
        X->Persoana_D = std::move(Persoana_d);
        X->TipPersoana = tip_persoana::Partener;
    } else {
        // Thrown before the line joins the list, so the household stays as it was and X is
        // destroyed with its unique_ptr.
        throw EroareDate(
            QStringLiteral("Nu cunosc tipul persoanei care se doreste a fi adaugata in componenta familiei."));
    }
    // The list owns the line from here on. The returned pointer survives later additions, since
    // the vector moves the unique_ptrs and not the lines they own.
    return TListaLinii::Add(std::move(X));
}

// Compares addresses, so the caller must pass the row object the line shares; a copy with the same
// values matches nothing.
void TComponentaFamilie::AltulIeseDinLista(const TPERSOANE_IN_INTRETINERE *PersoanaInIntretinere)
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Altul && l->PersoanaInIntretinere.get() == PersoanaInIntretinere)
            l->Stadiu = slSters;
}

void TComponentaFamilie::CopilulIeseDinLista(const TCOPIII_SOLICITANTULUI *COPIII_SOLICITANTULUI)
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Copil && l->Copil.get() == COPIII_SOLICITANTULUI)
            l->Stadiu = slSters;
}

void TComponentaFamilie::PartenerulIeseDinLista()
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Partener)
            l->Stadiu = slSters;
}

void TComponentaFamilie::Toti_ALTUL_IesDinLista()
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Altul)
            l->Stadiu = slSters;
}

namespace {

// A removed line no longer remembers its earlier state, so the key tells it: -1 means the row was
// never stored and must be inserted, while any other key means it exists and is updated.
TStareLinie StareReintrare(const TLinieComponentaFamilie &l)
{
    return l.COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE == -1 ? slNou : slModificat;
}

QString NumeSiPrenume(const QString &Nume, const QString &Prenume)
{
    return Nume + QLatin1Char(' ') + Prenume;
}

} // namespace

void TComponentaFamilie::PartenerulReintraInLista()
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Partener)
            l->Stadiu = StareReintrare(*l);
}

// Updates the partner lines already present, bringing back removed ones, and builds a new line
// only when there is none. Reusing the old line keeps its key, so a partner who left and returned
// before the save is updated rather than deleted and inserted again.
void TComponentaFamilie::ModificaInfoPartener(const QString &Nume, const QString &Prenume,
                                              std::shared_ptr<TPERSOANE_D> Persoana_d)
{
    bool gasit = false;
    for (const auto &l : FLinii) {
        if (l->TipPersoana != tip_persoana::Partener)
            continue;
        gasit = true;
        l->Stadiu = StareReintrare(*l);
        l->COMPONENTA_PERSOANE->NUME_SI_PRENUME = NumeSiPrenume(Nume, Prenume);
    }
    if (gasit)
        return;
    auto l = std::make_unique<TLinieComponentaFamilie>();
    l->Stadiu = slNou;
    l->COMPONENTA_PERSOANE->NUME_SI_PRENUME = NumeSiPrenume(Nume, Prenume);
    // TIP_PERSOANA is the text kept in the row; the model's own TipPersoana is a different string,
    // which Add sets below.
    l->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("PARTENER");
    // The two null rows and the false Titular flag are what lead Add to its partner branch.
    Add(std::move(l), nullptr, nullptr, false, true, std::move(Persoana_d));
}

void TComponentaFamilie::ModificaInfoTitular(const QString &Nume, const QString &Prenume)
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Titular)
            l->COMPONENTA_PERSOANE->NUME_SI_PRENUME = NumeSiPrenume(Nume, Prenume);
}

void TComponentaFamilie::ModificaInfoCopil(const TCOPIII_SOLICITANTULUI &COPIII_SOLICITANTULUI)
{
    // The line of that very row already shows its names; a copy edited elsewhere
    // reaches the lines of its CNP, never every child without a CNP.
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Copil && l->Copil.get() == &COPIII_SOLICITANTULUI)
            return;
    if (COPIII_SOLICITANTULUI.CNP.isEmpty())
        return;
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Copil && l->Copil && l->Copil->CNP == COPIII_SOLICITANTULUI.CNP) {
            // The child row is shared with the line, so the new names show wherever the model
            // holds this same row.
            l->Copil->NUME = COPIII_SOLICITANTULUI.NUME;
            l->Copil->PRENUME = COPIII_SOLICITANTULUI.PRENUME;
        }
}

void TComponentaFamilie::ModificaInfoAltul(const QString &Nume, const QString &Prenume,
                                           const TPERSOANE_IN_INTRETINERE *PersoanaInIntretinere)
{
    for (const auto &l : FLinii)
        if (l->TipPersoana == tip_persoana::Altul && l->PersoanaInIntretinere.get() == PersoanaInIntretinere) {
            l->PersoanaInIntretinere->NUME = Nume;
            l->PersoanaInIntretinere->PRENUME = Prenume;
            // Fits a line without a key too: the save inserts an slModificat line whose key is -1.
            l->Stadiu = slModificat;
        }
}

TLinieComponentaFamilie *TComponentaFamilie::CautaDupaId(int ID_COMPONENTA_PERSOANE) const
{
    // Rows not yet stored all carry -1, so without this test the first unsaved line would be
    // returned as if it had been found.
    if (ID_COMPONENTA_PERSOANE == -1)
        return nullptr;
    for (const auto &l : FLinii)
        if (l->COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE == ID_COMPONENTA_PERSOANE)
            return l.get();
    return nullptr;
}

// The template's save calls this just before an insert or update, and an insert copies the row
// afterwards, so the id set here reaches the database. The child or dependant must already have
// its key by then, otherwise -1 is copied.
void TComponentaFamilie::InainteDeScriere(TLinieComponentaFamilie &l)
{
    TCOMPONENTA_PERSOANE &r = *l.COMPONENTA_PERSOANE;
    if (l.TipPersoana == tip_persoana::Copil && l.Copil)
        JurnalSalvare::Seteaza(r.ID_COPIL, l.Copil->ID_COPIL);
    else if (l.TipPersoana == tip_persoana::Altul && l.PersoanaInIntretinere)
        JurnalSalvare::Seteaza(r.ID_PERSOANA_IN_INTRETINERE, l.PersoanaInIntretinere->ID_PERSOANA_IN_INTRETINERE);
}

// ---- certificates

namespace {

// Newest date first, then the larger id (a row never stored, -1, after the stored ones).
int ComparaDataSiId(TDateTime da, TDateTime db, int ia, int ib)
{
    // A negative result puts the first argument first. With equal dates, ids 12 and 7 give -1 and
    // 12 leads; ids -1 and 7 give 1 and the unsaved row follows.
    if (da != db)
        return da > db ? -1 : 1;
    if (ia != ib)
        return ia > ib ? -1 : 1;
    return 0;
}

} // namespace

void TAdeverinteFinante::Sortare()
{
    SorteazaDupa([](const TADEVERINTE_FINANTE &a, const TADEVERINTE_FINANTE &b) {
        int c = ComparaDataSiId(a.DATA_EMITERII, b.DATA_EMITERII, a.ID_ADEVERINTA_FINANTE,
                                                     b.ID_ADEVERINTA_FINANTE);
        // Reached only when date and id are both equal, as with two unsaved rows of the same day;
        // series and then number settle their order.
        if (c == 0)
            c = ComparaText(a.SERIE, b.SERIE);
        if (c == 0)
            c = ComparaText(a.NUMAR, b.NUMAR);
        // Must be a strict "less than": the sort requires that two equal rows each report not
        // being before the other.
        return c < 0;
    });
}

void TAdeverinteForteleDeMunca::Sortare()
{
    SorteazaDupa([](const TADEVERINTE_FORTELE_DE_MUNCA &a, const TADEVERINTE_FORTELE_DE_MUNCA &b) {
        int c = ComparaDataSiId(a.DATA_EMITERII, b.DATA_EMITERII, a.ID_ADEVERINTA_FM,
                                                              b.ID_ADEVERINTA_FM);
        if (c == 0)
            c = ComparaText(a.SERIE, b.SERIE);
        if (c == 0)
            c = ComparaText(a.NUMAR, b.NUMAR);
        return c < 0;
    });
}

void TRefuzLocDeMunca::Sortare()
{
    SorteazaDupa([](const TREFUZ_LOC_DE_MUNCA &a, const TREFUZ_LOC_DE_MUNCA &b) {
        // No text breaks a tie here; two unsaved refusals of the same day keep the order they had,
        // because the sort is stable.
        return ComparaDataSiId(a.DATA, b.DATA, a.ID_REFUZ_LOC_DE_MUNCA, b.ID_REFUZ_LOC_DE_MUNCA) < 0;
    });
}

void TAngajariAI::Sortare()
{
    SorteazaDupa([](const TANGAJARI &a, const TANGAJARI &b) {
        return ComparaDataSiId(a.LA_DATA, b.LA_DATA, a.ID_ANGAJARE, b.ID_ANGAJARE) < 0;
    });
}

void TRefuzCurs::Sortare()
{
    SorteazaDupa([](const TREFUZ_CURS &a, const TREFUZ_CURS &b) {
        return ComparaDataSiId(a.LA_DATA, b.LA_DATA, a.ID_REFUZ_CURS, b.ID_REFUZ_CURS) < 0;
    });
}

namespace {

// Gathers the defects of one office's certificates. The flags are only ever switched on, so one
// faulty certificate is enough and later good ones don't clear it.
struct Defecte
{
    bool FaraIdentificare = false, FaraData = false, FaraEmitent = false;

    template <class Row>
    void Verifica(const Row &r)
    {
        // Counts as unidentified only when both are empty; a certificate with just a series or
        // just a number passes.
        FaraIdentificare |= r.SERIE.isEmpty() && r.NUMAR.isEmpty();
        // A date left at the TDateTime default, or anything before it, counts as missing.
        FaraData |= r.DATA_EMITERII <= TDateTime();
        FaraEmitent |= r.EMISA_DE.isEmpty();
    }
};

} // namespace

// Checks the labour and finance certificates separately and reports each kind of defect once per
// office, however many certificates have it, so there are at most six entries. The result is never
// null; with no defects nothing is added to it.
std::unique_ptr<TListaPozitiiIncomplete> TAdeverinte::EsteComplet() const
{
    // removed lines count for neither office: they are deleted at the save
    Defecte fm, fin;
    for (int i = 0; i < AdeverinteForteleDeMunca.Count(); ++i) {
        const auto *l = AdeverinteForteleDeMunca.GetItem(i);
        if (l->Stadiu != slSters)
            fm.Verifica(*l->ADEVERINTE_FORTELE_DE_MUNCA);
    }
    for (int i = 0; i < AdeverinteFinante.Count(); ++i) {
        const auto *l = AdeverinteFinante.GetItem(i);
        if (l->Stadiu != slSters)
            fin.Verifica(*l->ADEVERINTE_FINANTE);
    }
    auto r = std::make_unique<TListaPozitiiIncomplete>();
    const QString sectiune = QStringLiteral("Adeverinte fortele de munca");
    auto adauga = [&](bool defect, const char *text) {
        if (defect)
            r->QuickAdd(QStringLiteral("Cerere"), sectiune, QStringLiteral("Informatii incomplete"),
                        QStringLiteral("Info"), QString::fromLatin1(text));
    };
    adauga(fm.FaraIdentificare,
           "In sectiunea adeverintelor de la fortele de munca exista adeverinte fara date de identificare");
    adauga(fm.FaraData, "In sectiunea adeverintelor de la fortele de munca exista adeverinte fara data emiterii");
    adauga(fm.FaraEmitent,
           "In sectiunea adeverintelor de la fortele de munca exista adeverinte fara informatii despre emitent");
    adauga(fin.FaraIdentificare, "In sectiunea adeverintelor de la finante exista adeverinte fara date de identificare");
    adauga(fin.FaraData, "In sectiunea adeverintelor de la finante exista adeverinte fara data emiterii");
    adauga(fin.FaraEmitent,
           "In sectiunea adeverintelor de la finante exista adeverinte fara informatii despre emitent");
    return r;
}

// The income tables' insert triggers copy every ticked item into the certificate history, so a
// certificate the clerk added (and copied into section H) before the person's first save would be
// recorded twice. Only a copy equal in every column to a line about to be written is dropped: an
// item ticked without a certificate line keeps the trigger's row, as stored databases have it.
void TAdeverinte::FaraCopiiDinTriggeriiVenitului(int id_persoana, db::Query &Q)
{
    std::vector<const TISTORIC_ADEVERINTE_VENIT *> noi;
    for (int i = 0; i < ListaAdeverinteVenit.Count(); ++i) {
        const TLinieAdeverinteVenit &l = *ListaAdeverinteVenit.GetItem(i);
        // The same condition under which the template's save inserts a line. Lines that will be
        // updated, deleted or left alone produce no second row, so they are not matched against
        // the copies.
        if (l.Stadiu == slNou || (l.Stadiu == slModificat && l.ISTORIC_ADEVERINTE_VENIT->ID_ISTORIC_ADEVERINTE_VENIT == -1))
            noi.push_back(l.ISTORIC_ADEVERINTE_VENIT.get());
    }
    if (noi.empty())
        return;

    struct Copie
    {
        // The key is held apart from the row because it doubles as a marker: -1 means this copy
        // has already been matched to a line.
        int id;
        TISTORIC_ADEVERINTE_VENIT r;
    };
    std::vector<Copie> copii;
    // Must be read before Salveaza writes these lines; afterwards their own rows would be in the
    // result and could be taken for copies. The ordering makes the smallest id go first among
    // equal copies.
    Q.SetSQL(QStringLiteral("SELECT ID_ISTORIC_ADEVERINTE_VENIT, TIP_ADEVERINTA, SERIE_ADEVERINTA, NR_ADEVERINTA, "
                            "DATA_ADEVERINTA, VALOARE FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_PERSOANA = :ID_PERSOANA "
                            "ORDER BY ID_ISTORIC_ADEVERINTE_VENIT"));
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            Copie c{Q.Fields(0).AsInteger(), {}};
            c.r.TIP_ADEVERINTA = Q.Fields(1).AsString();
            c.r.SERIE_ADEVERINTA = Q.Fields(2).AsString();
            c.r.NR_ADEVERINTA = Q.Fields(3).AsString();
            c.r.DATA_ADEVERINTA = Q.Fields(4).AsDate();
            c.r.VALOARE = Q.Fields(5).AsCurrency();
            copii.push_back(std::move(c));
        }
    } catch (...) {
        // Q belongs to the caller, so it is closed before the error travels on.
        Q.Close();
        throw;
    }
    // The rows are all in memory by now, which frees Q to run the deletes below.
    Q.Close();

    std::vector<int> dePierdut;
    for (const TISTORIC_ADEVERINTE_VENIT *n : noi) {
        // Takes the first unused copy that agrees in all five columns. Two identical new lines
        // against identical copies 41, 42 and 43 drop 41 and 42; 43 stays, as no line accounts for
        // it.
        auto it = std::find_if(copii.begin(), copii.end(), [n](const Copie &c) {
            return c.id != -1 && c.r.TIP_ADEVERINTA == n->TIP_ADEVERINTA && c.r.SERIE_ADEVERINTA == n->SERIE_ADEVERINTA &&
                   c.r.NR_ADEVERINTA == n->NR_ADEVERINTA && c.r.DATA_ADEVERINTA == n->DATA_ADEVERINTA &&
                   c.r.VALOARE == n->VALOARE;
        });
        if (it == copii.end())
            continue;
        dePierdut.push_back(it->id);
        it->id = -1;   // one copy per line
    }
    for (int id : dePierdut) {
        Q.SetSQL(QStringLiteral("DELETE FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_ISTORIC_ADEVERINTE_VENIT = :ID"));
        Q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        Q.ExecSQL();
    }
}

// Expects the household to be saved already: except for ListaAdeverinteVenit, these lists copy the
// member's id from the household line at the moment of writing. A null incarcate means stored
// slModificat lines are updated without checking whether the row really changed.
void TAdeverinte::Salveaza(int id_persoana, db::Query &Q, const RanduriIncarcate *incarcate)
{
    AdeverinteForteleDeMunca.Salveaza(id_persoana, Q, incarcate);
    AdeverinteFinante.Salveaza(id_persoana, Q, incarcate);
    ListaAdeverinteVenit.Salveaza(id_persoana, Q, incarcate);
    RefuzLocDeMunca.Salveaza(id_persoana, Q, incarcate);
    AngajariAI.Salveaza(id_persoana, Q, incarcate);
    RefuzCurs.Salveaza(id_persoana, Q, incarcate);
}

} // namespace UAsistentaInput
