/*
 * Guards writes with the user's access rights and keeps ranked text suggestions per location.
 * TDrepturiAcces loads the rights and installs VerificaScrierea as the database's write check;
 * that check rereads the account, its rights and the database version, then refuses the write by
 * raising an error. CereDrept and VerificaDrept run the same check ahead of a section, one with a
 * message, the other with an exception. TSugestieSmart groups suggestions by location, and
 * SalveazaLista confirms the texts in use and adds their counts to the stored ranks.
 */
#include "UListaObiecteInitializate.h"
#include "core/util/EroareAplicatie.h"

#include "core/util/LoginGlobals.h"
#include "core/util/MesajRefuz.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <stdexcept>

std::unique_ptr<TDrepturiAcces> DrepturiAcces;
std::unique_ptr<TSugestieSmart> SugestieSmart;
// Optional hooks, called just before VerificaScrierea throws; an empty one is skipped.
std::function<void()> LaContInexistent;
std::function<void()> LaBazaMaiNoua;

namespace {
// The space keeps pairs apart: section 1 with user 23 gives "1 23", section 12 with user 3 gives
// "12 3".
QString cheieDrept(int sectiune, int utilizator)
{
    return QString::number(sectiune) + u' ' + QString::number(utilizator);
}
} // namespace

TDrepturiAcces::TDrepturiAcces(db::Query &Q) : m_baza(&Q.Db())
{
    Q.SetSQL(QStringLiteral("select id_sectiune, id_utilizator from drepturi_acces"));
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            TDreptAcces d{Q.FieldByName(QStringLiteral("id_sectiune")).AsInteger(),
                          Q.FieldByName(QStringLiteral("id_utilizator")).AsInteger()};
            const QString cheie = cheieDrept(d.id_sectiune, d.id_utilizator);
            // insert would silently replace an equal key, so a pair stored twice is raised as an
            // error instead.
            if (Dict.contains(cheie))
                throw db::Error(QStringLiteral("Dreptul de acces %1 apare de doua ori in DREPTURI_ACCES").arg(cheie));
            Dict.insert(cheie, d);
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    // a free function over the globals: it outlives these rights harmlessly, and asks nothing once they go
    m_baza->SetWriteCheck([](db::Transaction &tr) {
        if (DrepturiAcces && DrepturiAcces->Baza() == tr.Db())
            VerificaScrierea(tr);
    });
}

bool TDrepturiAcces::AmDreptDeAcces(int id_sectiune) const
{
    // -1 means that no account is logged in, and then every section is open.
    if (IdUtilizatorLogat == -1)
        return true;
    return Dict.contains(cheieDrept(id_sectiune, IdUtilizatorLogat));
}

bool TDrepturiAcces::RecitesteUtilizatorul(int id_utilizator, db::Transaction &tr)
{
    // the account and its rights in one read: no row at all means no account
    db::Query Q(*tr.Db(), tr);
    // The left join returns a single row with a null id_sectiune for an account without rights, so
    // such an account still counts as existing.
    Q.SetSQL(QStringLiteral("select d.id_sectiune from utilizatori u left join drepturi_acces d "
                            "on d.id_utilizator = u.id_utilizator where u.id_utilizator = :id_utilizator"));
    Q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(id_utilizator);
    bool exista = false;
    QList<int> sectiuni;
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            exista = true;
            const db::Field &f = Q.FieldByName(QStringLiteral("id_sectiune"));
            if (!f.IsNull())
                sectiuni << f.AsInteger();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    // Also runs when the account is gone; the empty list then removes its old rights from memory.
    puneDrepturile(id_utilizator, sectiuni);
    return exista;
}

void TDrepturiAcces::puneDrepturile(int id_utilizator, const QList<int> &sectiuni)
{
    // Drops this user's entries first, so a right withdrawn elsewhere disappears; other users'
    // entries stay. erase returns the next iterator, which keeps the walk valid.
    for (auto it = Dict.begin(); it != Dict.end();)
        it = it->id_utilizator == id_utilizator ? Dict.erase(it) : std::next(it);
    for (int s : sectiuni)
        Dict.insert(cheieDrept(s, id_utilizator), TDreptAcces{s, id_utilizator});
}

EroareContInexistent::EroareContInexistent() : EroareDate(MesajContInexistent()) {}

QString MesajContInexistent()
{
    return QStringLiteral("Contul dumneavoastra de utilizator (%1) nu mai exista: a fost sters de pe alt calculator."
                          "\r\nNu s-a salvat nimic. Programul se intoarce la fereastra de autentificare.")
        .arg(NumeUtilizatorLogat);
}

EroareBazaMaiNoua::EroareBazaMaiNoua(int versiuneBaza, int versiuneProgram)
    : EroareDate(MesajBazaMaiNoua(versiuneBaza, versiuneProgram))
{
}

QString MesajBazaMaiNoua(int versiuneBaza, int versiuneProgram)
{
    return QStringLiteral("Baza de date a fost adusa la zi de pe alt calculator, de o versiune mai noua a programului "
                          "(versiunea bazei de date: %1; acest program: %2).\r\nNu s-a salvat nimic. Inchideti "
                          "programul si porniti versiunea noua.")
        .arg(versiuneBaza)
        .arg(versiuneProgram);
}

QString MesajFaraAcces()
{
    return QStringLiteral("Nu aveti acces la aceasta sectiune");
}

QString MesajFaraAccesLaSalvare()
{
    return MesajFaraAcces() + QStringLiteral(". Nu s-a salvat nimic.");
}

EroareFaraDrept::EroareFaraDrept() : EroareDate(MesajFaraAccesLaSalvare()) {}

bool EsteRefuzDeScriere(const std::exception &e)
{
    return dynamic_cast<const EroareContInexistent *>(&e) || dynamic_cast<const EroareFaraDrept *>(&e) ||
           dynamic_cast<const EroareBazaMaiNoua *>(&e);
}

namespace {

// Zero, the value before SeteazaVersiuneaProgramului runs, switches the version check off.
int versiuneProgram = 0;

} // namespace

void SeteazaVersiuneaProgramului(int versiune)
{
    versiuneProgram = versiune;
}

int VersiuneaProgramului()
{
    return versiuneProgram;
}

void VerificaScrierea(db::Transaction &tr)
{
    if (!DrepturiAcces)
        return;
    const bool cont = IdUtilizatorLogat != -1;
    const bool versiune = versiuneProgram > 0;
    // With neither a logged-in account nor a program version there is nothing to compare, so no
    // query runs.
    if (!cont && !versiune)
        return;
    // one statement, kept prepared on the attachment: the account (a row or none), its rights, the version
    static const QString kContSiVersiune = QStringLiteral(
        "select (select max(c.db_ver) from configurare c) as db_ver, u.id_utilizator, d.id_sectiune "
        "from rdb$database left join utilizatori u on u.id_utilizator = :id_utilizator "
        "left join drepturi_acces d on d.id_utilizator = u.id_utilizator");
    // RDB$DATABASE is Firebird's one-row system table. Joining from it guarantees a row even for a
    // deleted account, whose id_utilizator then comes back null.
    static const QString kCont = QStringLiteral(
        "select u.id_utilizator, d.id_sectiune from rdb$database left join utilizatori u "
        "on u.id_utilizator = :id_utilizator left join drepturi_acces d on d.id_utilizator = u.id_utilizator");
    static const QString kVersiune = QStringLiteral("select max(db_ver) as db_ver from configurare");
    db::Query &Q = tr.Db()->KeptStatement(tr, cont ? (versiune ? kContSiVersiune : kCont) : kVersiune);
    if (cont)
        Q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(IdUtilizatorLogat);
    bool exista = false;
    int versiuneBaza = 0;
    QList<int> sectiuni;
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next()) {
            if (versiune)
                versiuneBaza = Q.FieldByName(QStringLiteral("db_ver")).AsInteger();
            if (!cont)
                continue;
            // An account with three rights returns three rows with the same id_utilizator; one
            // non-null value is enough.
            exista = exista || !Q.FieldByName(QStringLiteral("id_utilizator")).IsNull();
            if (const db::Field &f = Q.FieldByName(QStringLiteral("id_sectiune")); !f.IsNull())
                sectiuni << f.AsInteger();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    // The rights in memory are renewed before the refusals below, so AreDrept works on fresh data
    // even after one of them is thrown.
    if (cont)
        DrepturiAcces->puneDrepturile(IdUtilizatorLogat, sectiuni);
    // Only a newer database is refused: version 12 against program 11 throws, 11 against 11 or 10
    // against 11 passes. This test comes before the account test, so it wins when both fail.
    if (versiune && versiuneBaza > versiuneProgram) {
        if (LaBazaMaiNoua)
            LaBazaMaiNoua();
        throw NimicSalvat<EroareBazaMaiNoua>(versiuneBaza, versiuneProgram);
    }
    if (cont && !exista) {
        if (LaContInexistent)
            LaContInexistent();
        throw NimicSalvat<EroareContInexistent>();
    }
}

namespace {

// The logged-in account read again where the brief of CereDrept and VerificaDrept says: in the shared
// transaction's one check when it runs, else in a short transaction of its own. Raises as VerificaScrierea.
void citesteContul()
{
    if (!DrepturiAcces || !GlobalTR)
        return;
    db::Transaction &tr = *GlobalTR;
    if (tr.Active()) {
        // the write check of this transaction, which its first write would make anyway
        if (DrepturiAcces->Baza() == tr.Db())
            tr.CheckWrites();
        else
            VerificaScrierea(tr);
        return;
    }
    if (IdUtilizatorLogat == -1 && versiuneProgram <= 0)
        return;
    db::Transaction citire(*tr.Db());
    // VerificaScrierea can throw before Commit; the guard covers that exit.
    db::RollbackGuard g(citire);
    citire.StartTransaction();
    VerificaScrierea(citire);
    citire.Commit();
}

} // namespace

bool AreDrept(Sectiune s)
{
    // With no rights loaded, access is granted just when no account is logged in.
    return DrepturiAcces ? DrepturiAcces->AmDreptDeAcces(s) : IdUtilizatorLogat == -1;
}

bool CereDrept(Sectiune s)
{
    // Tells whether a refusal interrupts a save, which decides the final message. A transaction
    // opened by citesteContul itself does not count, as it is not GlobalTR.
    const bool laSalvare = GlobalTR && GlobalTR->Active();
    try {
        // The account and version refusals become a message and false; other exceptions, such as
        // database errors, reach the caller.
        citesteContul();
    } catch (const EroareBazaMaiNoua &e) {
        ShowMessage(e.Message());
        return false;
    } catch (const EroareContInexistent &e) {
        ShowMessage(e.Message());
        return false;
    }
    if (AreDrept(s))
        return true;
    ShowMessage(laSalvare ? MesajFaraAccesLaSalvare() : MesajFaraAcces());
    return false;
}

// Raising counterpart of CereDrept: it shows no message itself and lets a refusal reach the caller
// as an exception.
void VerificaDrept(Sectiune s)
{
    citesteContul();
    if (!AreDrept(s))
        throw NimicSalvat<EroareFaraDrept>();
}

void TLinieSugestieSmart::SetClasificare(int v)
{
    // Compared before the assignment, so setting the same value does not mark the line as
    // modified.
    if (v != fClasificare)
        fTipLinie = TTipLinieLoco::tllModificat;
    fClasificare = v;
}

void TLiniePozitieSugestieSmart::AdaugaLinie(const UStructuriDate::TSUGESTIE &s)
{
    auto l = std::make_unique<TLinieSugestieSmart>();
    l->fid_sugestie = s.ID_SUGESTIE;
    l->fLocatie = s.LOCATIE;
    l->fText = s.TEXT;
    l->fClasificare = s.CLASIFICARE;
    // Stored rows have positive ids; zero and the provisional -1 and -2 mark a line as new.
    l->fTipLinie = s.ID_SUGESTIE <= 0 ? TTipLinieLoco::tllNou : TTipLinieLoco::tllVechi;
    Dict.emplace(s.ID_SUGESTIE, std::move(l));
}

void TLiniePozitieSugestieSmart::Sortare()
{
    // Filled when empty with pointers borrowed from Dict, which owns the lines; they stay valid
    // only while those lines remain there.
    if (m_afisare.empty())
        for (auto &[id, l] : Dict)
            m_afisare.push_back(l.get());
    // Higher rank first, then ComparaText, then lower id: ranks 5, 3, 3 put the 5 on top and let
    // the text decide between the others.
    std::stable_sort(m_afisare.begin(), m_afisare.end(), [](const TLinieSugestieSmart *a, const TLinieSugestieSmart *b) {
        if (a->fClasificare != b->fClasificare)
            return a->fClasificare > b->fClasificare;
        const int t = UStructuriDate::ComparaText(a->fText, b->fText);
        if (t != 0)
            return t < 0;
        return a->fid_sugestie < b->fid_sugestie;
    });
}

QString TLiniePozitieSugestieSmart::PozitiaCurenta() const
{
    if (m_afisare.empty())
        return QString();
    return m_afisare.at(static_cast<size_t>(std::clamp(fPozitiaCurenta, 0, Count() - 1)))->fText;
}

QString TLiniePozitieSugestieSmart::PozitiaUrmatoare()
{
    if (m_afisare.empty())
        return QString();
    // Wraps at the end: with three lines the positions go 0, 1, 2, 0.
    fPozitiaCurenta = (fPozitiaCurenta + 1 >= Count()) ? 0 : fPozitiaCurenta + 1;
    // Copied before sorting, because the sort may put another line at this position.
    const QString text = m_afisare[static_cast<size_t>(fPozitiaCurenta)]->fText;
    Sortare();
    return text;
}

QString TLiniePozitieSugestieSmart::PozitiaAnterioara()
{
    if (m_afisare.empty())
        return QString();
    fPozitiaCurenta = (fPozitiaCurenta <= 0) ? Count() - 1 : fPozitiaCurenta - 1;
    const QString text = m_afisare[static_cast<size_t>(fPozitiaCurenta)]->fText;
    Sortare();
    return text;
}

void TLiniePozitieSugestieSmart::ConfirmaTextulCurent(const QString &Locatie)
{
    if (fTextulCurentFinal.isEmpty())
        return;
    bool gasit = false;
    // The walk does not stop at the first match, so each line with exactly this text gains one
    // rank. The comparison is case-sensitive.
    for (auto &[id, l] : Dict) {
        if (l->fText == fTextulCurentFinal) {
            l->fClasificare += 1;
            l->fConfirmariNesalvate += 1;
            l->fTipLinie = TTipLinieLoco::tllModificat;
            gasit = true;
        }
    }
    if (!gasit) {
        auto l = std::make_unique<TLinieSugestieSmart>();
        l->fTipLinie = TTipLinieLoco::tllNou;
        l->fid_sugestie = -1;
        l->fLocatie = Locatie;
        l->fText = fTextulCurentFinal;
        l->fClasificare = 1;
        l->fConfirmariNesalvate = 1;
        Dict.emplace(-1, std::move(l));
    }
}

namespace {

// Adds `cate` to the stored rank of the line's row (by its id, else the first row of its location and
// text); the id of the row counted, 0 when none is stored, -1 when the row stayed held by a save still
// open elsewhere past the wait (the count then waits for the next save: a rank never refuses one). A
// rank another save counted and committed meanwhile is counted on from what it stored.
int AdunaLaRang(const TLinieSugestieSmart &l, int cate, db::Query &Q)
{
    // For a provisional id the first subquery finds nothing and COALESCE falls back on location
    // and text. If that finds nothing either, the id compares with NULL, no row is updated and
    // RETURNING gives null, which becomes 0.
    db::Query &S = UStructuriDate::InstructiunePastrata(
        Q, QStringLiteral("UPDATE SUGESTIE SET CLASIFICARE = CLASIFICARE + :CATE WHERE ID_SUGESTIE = COALESCE("
                          "(SELECT ID_SUGESTIE FROM SUGESTIE WHERE ID_SUGESTIE = :ID), "
                          "(SELECT FIRST 1 ID_SUGESTIE FROM SUGESTIE WHERE LOCATIE = :LOCATIE AND TEXT = :TEXT "
                          "ORDER BY ID_SUGESTIE)) RETURNING ID_SUGESTIE"));
    // Tries 0, 1 and 2 are made; a conflict on the third gives -1. The parameters are set again on
    // each one.
    for (int incercare = 0;; ++incercare) {
        try {
            S.ParamByName(QStringLiteral("CATE")).SetAsInteger(cate);
            S.ParamByName(QStringLiteral("ID")).SetAsInteger(l.fid_sugestie);
            S.ParamByName(QStringLiteral("LOCATIE")).SetAsString(l.fLocatie);
            S.ParamByName(QStringLiteral("TEXT")).SetAsString(l.fText);
            S.ExecSQL();
            const int id = S.Fields(0).IsNull() ? 0 : S.Fields(0).AsInteger();
            S.Close();
            return id;
        } catch (const db::RowHeldError &) {
            // The statement is kept for reuse, so it is closed on each way out.
            S.Close();
            return -1;
        } catch (const db::ConflictError &) {
            S.Close();
            // the other save committed its count: asked again, the update counts on from it
            if (incercare >= 2)
                return -1;
        } catch (...) {
            S.Close();
            throw;
        }
    }
}

} // namespace

void TLiniePozitieSugestieSmart::SalveazaInDB(UStructuriDate::TListaSUGESTIE &lista, db::Query &Q)
{
    for (auto &intrare : Dict) {
        TLinieSugestieSmart &l = *intrare.second;
        switch (l.fTipLinie) {
        case TTipLinieLoco::tllVechi:
            continue;
        case TTipLinieLoco::tllNou:
        case TTipLinieLoco::tllModificat:
            break;
        default:
            throw EroareAplicatie(QStringLiteral(
                "Oare de ce am ajuns aici cu o valoare necunoscuta pentru identificatorul de salvare?!?!"));
        }
        // This also skips the empty placeholder that ListaPentruLocatia creates.
        if (l.fText.isEmpty() || l.fConfirmariNesalvate <= 0)
            continue;
        int id = AdunaLaRang(l, l.fConfirmariNesalvate, Q);
        // Nothing is reset here, so the unsaved count stays and is tried again at the next save.
        if (id < 0)
            continue;
        if (id == 0) {
            auto rand = std::make_shared<UStructuriDate::TSUGESTIE>();
            rand->LOCATIE = l.fLocatie;
            rand->TEXT = l.fText;
            rand->CLASIFICARE = l.fConfirmariNesalvate;
            id = lista.FaInsert(rand, Q);
        }
        // stored: a later save of this same set counts on this row instead of inserting the text again
        l.fid_sugestie = id;
        // Cleared because the count is now in the row; keeping it would add it a second time.
        l.fConfirmariNesalvate = 0;
        l.fTipLinie = TTipLinieLoco::tllVechi;
    }
}

TSugestieSmart::TSugestieSmart(UStructuriDate::TListaSUGESTIE &lista) : m_lista(lista)
{
    Populeaza();
}

void TSugestieSmart::Populeaza()
{
    // Destroys the existing sets, so references obtained from ListaPentruLocatia become invalid.
    Dict.clear();
    UStructuriDate::PauzaValidare<UStructuriDate::TListaSUGESTIE> pauza(m_lista);
    for (const auto &s : m_lista.Lista())
        AdaugaSugestie(*s);
}

void TSugestieSmart::AdaugaSugestie(const UStructuriDate::TSUGESTIE &s)
{
    auto &set = Dict[s.LOCATIE];
    if (!set)
        set = std::make_unique<TLiniePozitieSugestieSmart>(s.LOCATIE);
    set->AdaugaLinie(s);
}

TLiniePozitieSugestieSmart &TSugestieSmart::ListaPentruLocatia(const QString &Locatie)
{
    auto &set = Dict[Locatie];
    if (!set) {
        set = std::make_unique<TLiniePozitieSugestieSmart>(Locatie);
        UStructuriDate::TSUGESTIE gol;
        // -2 keeps the placeholder apart from a newly confirmed text, which uses -1. Its text
        // stays empty.
        gol.ID_SUGESTIE = -2;
        gol.LOCATIE = Locatie;
        gol.CLASIFICARE = 1;
        set->AdaugaLinie(gol);
    }
    set->Sortare();
    return *set;
}

void TSugestieSmart::SalveazaLista(db::Query &Q)
{
    for (auto &[locatie, set] : Dict) {
        // Confirm first: it raises the counts that SalveazaInDB then writes. With no final text it
        // does nothing, yet counts left from an earlier save are still written.
        set->ConfirmaTextulCurent(locatie);
        set->SalveazaInDB(m_lista, Q);
    }
}
