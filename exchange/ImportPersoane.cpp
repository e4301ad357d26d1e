/*
 * Imports persons and their children from a workbook into an empty persons table, using the column
 * map chosen by the clerk. Preluare drives it inside one transaction: the sheet is read into
 * memory, then localities, streets and postal codes are written, then the persons, then the
 * children. The order is fixed, because each stage stores in ListaPersoane the ids the next one
 * needs. An error at any of these stages undoes the whole import and is passed on to the caller.
 */
#include "ImportPersoane.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/ScriereRanduriNoi.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"
#include "platform/files/Error.h"
#include "platform/files/Foaie.h"

#include <algorithm>
#include <iterator>

using namespace UStructuriDate;

namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

namespace {

// the person's cells read as text, with the person row's column and its width; a cell that
// must hold something refuses a blank, naming its row and column, the others read it as empty
const struct
{
    // The target name, looked up in the column map to find the sheet column.
    const char *Tinta;
    QString TPersoana::*Camp;
    // Null where the text is not copied straight into the person row: locality and street are
    // stored as ids, and the identity document as its kind.
    QString TPERSOANE::*Coloana;
    int Latime;
    // Applies to the cell once a column is chosen; it does not by itself demand that one be
    // chosen.
    bool Obligatorie = false;
} kTexte[] = {
    {"NUME", &TPersoana::Nume, &TPERSOANE::NUME, 64, true},
    {"PRENUME", &TPersoana::Prenume, &TPERSOANE::PRENUME, 64, true},
    {"LOCALITATE", &TPersoana::Localitate, nullptr, 0, true},
    {"STRADA", &TPersoana::Strada, nullptr, 0, true},
    {"CNP", &TPersoana::CNP, &TPERSOANE::CNP, 13, true},
    {"NR", &TPersoana::NR, &TPERSOANE::NR, 10},
    {"BL", &TPersoana::BL, &TPERSOANE::BL, 10},
    {"SC", &TPersoana::SC, &TPERSOANE::SC, 10},
    {"ET", &TPersoana::ET, &TPERSOANE::ET, 10},
    {"AP", &TPersoana::AP, &TPERSOANE::AP, 10},
    {"TIP_BULETIN", &TPersoana::TIP_BULETIN, nullptr, 0},   // written as its kind, see TipBuletin
    {"SERIE_BULETIN", &TPersoana::SERIE_BULETIN, &TPERSOANE::SERIE_BULETIN, 10},
    {"NR_BULETIN", &TPersoana::NR_BULETIN, &TPERSOANE::NR_BULETIN, 24},
    {"BULETIN_ELIBERAT_DE", &TPersoana::BULETIN_ELIBERAT_DE, &TPERSOANE::BULETIN_ELIBERAT_DE, 128},
    {"SERIE_PASAPORT", &TPersoana::SERIE_PASAPORT, &TPERSOANE::SERIE_PASAPORT, 10},
    {"NR_PASAPORT", &TPersoana::NR_PASAPORT, &TPERSOANE::NR_PASAPORT, 24},
    {"OFICIUL_POSTAL", &TPersoana::OFICIUL_POSTAL, &TPERSOANE::OFICIUL_POSTAL, 128},
    {"TELEFON", &TPersoana::TELEFON, &TPERSOANE::TELEFON, 32},
};

// a child's thirteen fields, in the order of NumeColoaneCopil
struct CampCopil
{
    // Exactly one of the two pointers is set in each entry, and it decides whether the cell is
    // read as text or as a whole number.
    QString TCopil::*Text = nullptr;
    int TCopil::*Intreg = nullptr;
};
// Matched to the column names by index alone: entry 2, VARSTA, takes the third name of
// NumeColoaneCopil. Inserting or moving an entry in one list only would load cells into the wrong
// fields.
const CampCopil kCampuriCopil[] = {
    {&TCopil::NUME}, {&TCopil::PRENUME}, {nullptr, &TCopil::VARSTA}, {&TCopil::CNP},
    {nullptr, &TCopil::TIP_ACT_IDENTITATE}, {&TCopil::SERIE_ACT_IDENTITATE}, {&TCopil::NR_ACT_IDENTITATE},
    {nullptr, &TCopil::TIP_SCOALA}, {&TCopil::SCOALA}, {&TCopil::CLASA},
    {nullptr, &TCopil::REALIZEAZA_VENITURI_DIN_MUNCA}, {nullptr, &TCopil::BENEFICIAZA_DE_ALTA_ASISTENTA},
    {&TCopil::TARA_ALTA_ASISTENTA},
};

// The sheet column of a target name: 0 when none is chosen; a chosen name the sheet lacks stops.
int coloana(const files::Foaie &foaie, const TListaCorelareColoane &harta, const QString &tinta)
{
    const QString ales = harta.Get_DenumireXLS_DupaDenumirea_DB(tinta);
    // Zero can stand for "not chosen" because the sheet lookup also uses 0 for no column.
    if (ales.isEmpty())
        return 0;
    const int c = foaie.ColoanaDupaNume(ales);
    // The three texts go into one arg call, so a percent sign inside a column name is not taken
    // for a placeholder.
    if (c == 0)
        throw files::Error(QStringLiteral("Coloana \"%1\", aleasa pentru \"%2\", nu exista in foaia \"%3\".")
                               .arg(ales, tinta, foaie.Nume));
    return c;
}

// Progress is optional: with no callback set, the import runs silently.
void anunta(const TSayImport &Say, int poz, int total, const QString &text, const QDateTime &start)
{
    if (Say)
        Say(poz, total, text, start);
}

} // namespace

QString LimiteazaStringLaNrCaractere(const QString &TextLung, int Lungime)
{
    return TextLung.size() > Lungime ? TextLung.left(Lungime) : TextLung;
}

QString TipBuletin(const QString &text)
{
    // The first four characters must equal one of the forms as a whole. "b.i. vechi" gives "B.I."
    // and matches; "BI 12" gives "BI 1", which does not, and so becomes "C.I.", as an empty text
    // does.
    const QString t = text.left(4).toUpper();
    for (const char *bi : {"BI", "B I", "B I ", "B.I."})
        if (t == QLatin1String(bi))
            return QStringLiteral("B.I.");
    return QStringLiteral("C.I.");
}

QString PrimaLinieInterdictie()
{
    return QStringLiteral("In baza de date exista deja introduse persoane.");
}

void TListaCopiii::AdaugaElementLaLista(const TCopil &Copil)
{
    // Both names are required, so unused child slots end here. The list keeps a copy, which is why
    // the child's ID_PERSOANA must be set before this call.
    if (!Copil.NUME.trimmed().isEmpty() && !Copil.PRENUME.trimmed().isEmpty())
        m_copii.push_back(Copil);
}

// Returns the new ids in the order of the list. ID_PERSOANA is written as it stands in each child,
// so the persons must have been inserted already.
std::vector<int> TListaCopiii::ScrieListaInDB(db::Query &Qgen, db::Query &Qins)
{
    exchange::ScriereRanduriNoi<TCOPIII_SOLICITANTULUI> scriere(Qgen, Qins);
    std::vector<int> ids;
    for (const TCopil &c : m_copii) {
        TCOPIII_SOLICITANTULUI r;
        r.InitializarePozitieNoua();
        r.ID_PERSOANA = c.ID_PERSOANA;
        r.NUME = c.NUME.trimmed();
        r.PRENUME = c.PRENUME.trimmed();
        r.VARSTA = c.VARSTA;
        r.CNP = c.CNP.trimmed();
        r.TIP_ACT_IDENTITATE = c.TIP_ACT_IDENTITATE;
        r.SERIE_ACT_IDENTITATE = c.SERIE_ACT_IDENTITATE.trimmed();
        r.NR_ACT_IDENTITATE = c.NR_ACT_IDENTITATE.trimmed();
        r.TIP_SCOALA = c.TIP_SCOALA;
        r.SCOALA = c.SCOALA.trimmed();
        r.CLASA = c.CLASA.trimmed();
        r.REALIZEAZA_VENITURI_DIN_MUNCA = c.REALIZEAZA_VENITURI_DIN_MUNCA;
        r.BENEFICIAZA_DE_ALTA_ASISTENTA = c.BENEFICIAZA_DE_ALTA_ASISTENTA;
        r.TARA_ALTA_ASISTENTA = c.TARA_ALTA_ASISTENTA.trimmed();
        ids.push_back(scriere.Insereaza(r));
    }
    return ids;
}

void TImportPersoane::CitestePersoane(const files::Foaie &foaie, const TListaCorelareColoane &harta,
                                      const TSayImport &Say)
{
    ListaPersoane.clear();
    // These three columns must be chosen, since every person's address ids are built from them.
    // Other targets may stay unchosen.
    for (const char *obligatorie : {"LOCALITATE", "STRADA", "COD_POSTAL"})
        if (coloana(foaie, harta, QLatin1String(obligatorie)) == 0)
            throw files::Error(QStringLiteral("Nu ati ales coloana din fisier pentru \"%1\".").arg(QLatin1String(obligatorie)));
    // Columns are resolved once, before any row is read, so a wrong map stops at once and the row
    // loop works with plain numbers.
    int colText[std::size(kTexte)];
    for (size_t i = 0; i < std::size(kTexte); ++i)
        colText[i] = coloana(foaie, harta, QLatin1String(kTexte[i].Tinta));
    const int colCod = coloana(foaie, harta, QStringLiteral("COD_POSTAL"));
    int colCopil[10][std::size(kCampuriCopil)];
    for (int n = 0; n < 10; ++n) {
        const QStringList nume = NumeColoaneCopil(n + 1);
        for (size_t k = 0; k < std::size(kCampuriCopil); ++k)
            colCopil[n][k] = coloana(foaie, harta, nume[qsizetype(k)]);
    }

    // Row 1 holds the column names, so a sheet of 41 rows has 40 persons. The lower bound keeps
    // the total from becoming -1 on a sheet with no rows.
    const int total = std::max(foaie.NrRanduri() - 1, 0);
    const QDateTime start = QDateTime::currentDateTime();
    for (int r = 2; r <= foaie.NrRanduri(); ++r) {
        anunta(Say, r - 1, total, QStringLiteral("Citesc datele din XLS"), start);
        auto p = std::make_unique<TPersoana>();
        p->Rand = r;
        // A target without a column is skipped and its field keeps its initial value.
        for (size_t i = 0; i < std::size(kTexte); ++i)
            if (colText[i])
                p.get()->*kTexte[i].Camp = kTexte[i].Obligatorie ? files::TextCelula(foaie, r, colText[i])
                                                                 : files::TextCelulaOptionala(foaie, r, colText[i]);
        // No test for 0 is needed: the check at the top has already refused a map without
        // COD_POSTAL.
        p->cod_postal = files::IntregCelula(foaie, r, colCod);
        for (int n = 0; n < 10; ++n) {
            // A fresh child for each slot, so that cells left empty cannot inherit values from the
            // previous one.
            TCopil c;
            for (size_t k = 0; k < std::size(kCampuriCopil); ++k) {
                const int col = colCopil[n][k];
                if (col == 0 || foaie.CelulaLa(r, col).EsteGoala())
                    continue;   // an empty child cell takes the default
                if (kCampuriCopil[k].Text)
                    c.*kCampuriCopil[k].Text = files::TextCelula(foaie, r, col);
                else
                    c.*kCampuriCopil[k].Intreg = files::IntregCelula(foaie, r, col);
            }
            // Done for all ten slots, even blank ones; AdaugaElementLaLista sorts them out when
            // the children are written.
            p->ListaCopiiPerPersoana.Add(c);
        }
        ListaPersoane.push_back(std::move(p));
    }
}

// Returns true only after the commit. False means that the right was missing or that persons
// already exist; other failures leave as exceptions.
bool TImportPersoane::Preluare(const files::Foaie &foaie, const TListaCorelareColoane &harta, const TSayImport &Say)
{
    // the import adds holders: asked here, so that no window passes it
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return false;
    // The declaration order matters: locals are destroyed in reverse, so the transaction guard
    // goes before the claim on the job, and the call bound lasts longest.
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    // one import at a time: a second workstation's run would count no person either, both being uncommitted
    const RevendicareLucrare rulare(*GlobalTR->Db(), Lucrare::ImportPersoane,
                                    MesajLucrareOcupata(QStringLiteral("Importul persoanelor")));
    // started before the guard: a transaction already open is the caller's, not ours to roll back
    GlobalTR->StartTransaction();
    db::RollbackGuard garda(*GlobalTR);
    // Errors met before this point, such as a failed claim on the job, pass to the caller without
    // the message below.
    try {
        // the page offered the import when it was built; the table may have been filled since
        GlobalQ->SetSQL(QStringLiteral("select count(*) as \"CNT\" from persoane"));
        GlobalQ->Open();
        const int64_t existente = GlobalQ->FieldByName(QStringLiteral("CNT")).AsInt64();
        GlobalQ->Close();
        if (existente != 0) {
            // The transaction is ended before the message appears, so it is not held open while
            // the clerk reads it.
            GlobalTR->Rollback();
            ShowMessage(PrimaLinieInterdictie());
            return false;
        }
        // Reading happens inside the try as well, so an unchosen column or an unreadable cell ends
        // in the same rollback and message as a failed write.
        CitestePersoane(foaie, harta, Say);
        scrieNomenclatura(Say);
        scriePersoane(Say);
        scrieCopiii(Say);
        GlobalTR->Commit();
        return true;
    } catch (...) {
        // If the transaction has already ended there is nothing to undo, and the message about an
        // untouched database is not shown.
        if (GlobalTR->Active()) {
            GlobalTR->Rollback();
            ShowMessage(QStringLiteral("Am intamplinat o problema la inregistrarea listei de persoane (GENERAL)!!!\r\n"
                                       "Am lasat baza de date NEATINSA.\r\n\r\nVa rugam incercati din nou!"));
        }
        // Rethrows the original error, so the caller still gets the precise text, for instance the
        // column that was not found.
        throw;
    }
}

// Works down three levels, each in the same rhythm: collect from all persons, write the list, then
// look up the ids. A street is keyed by its locality's id and a postal code by its street's id, so
// no level can start before the one above has its ids.
void TImportPersoane::scrieNomenclatura(const TSayImport &Say)
{
    const int n = int(ListaPersoane.size());
    // Six passes over the persons, two for each level. With 50 persons the total is 300, and the
    // street ids are looked up at positions 151 to 200.
    const int total = 6 * n;
    int poz = 1;
    const QDateTime start = QDateTime::currentDateTime();
    // Runs one pass and reports each person; poz is captured by reference, so the count continues
    // from pass to pass.
    const auto trece = [&](const std::function<void(TPersoana &)> &f) {
        for (const auto &p : ListaPersoane) {
            anunta(Say, poz, total, QStringLiteral("Generez si preiau nomenclatura stradala"), start);
            f(*p);
            ++poz;
        }
    };
    db::Query &Q = *GlobalQ, &Q1 = *GlobalQ1, &Q2 = *GlobalQ2;
    ListaLocalitati.Clear();
    trece([&](TPersoana &p) { ListaLocalitati.QuickAdd(p.Localitate); });
    ListaLocalitati.ScrieListaInDB(Q, Q1, Q2);
    // Must follow the write above, and must precede the street pass, which uses id_localitate as
    // part of its key.
    trece([&](TPersoana &p) { p.id_localitate = ListaLocalitati.Get_IdLocalitate_DupaDenumire(p.Localitate); });
    ListaStrazi.Clear();
    trece([&](TPersoana &p) { ListaStrazi.QuickAdd(p.id_localitate, p.Strada); });
    ListaStrazi.ScrieListaInDB(Q, Q1, Q2);
    trece([&](TPersoana &p) { p.id_strada = ListaStrazi.Get_Id_Strada_DupaDenumireSiIdLocaliate(p.Strada, p.id_localitate); });
    ListaCoduriPostale.Clear();
    trece([&](TPersoana &p) { ListaCoduriPostale.QuickAdd(p.id_strada, p.cod_postal); });
    ListaCoduriPostale.ScrieListaInDB(Q, Q1, Q2);
    trece([&](TPersoana &p) {
        p.id_cod_postal = ListaCoduriPostale.Get_IdCodPostal_DupaCodPostalSiIdStrada(p.cod_postal, p.id_strada);
    });
}

void TImportPersoane::scriePersoane(const TSayImport &Say)
{
    const int n = int(ListaPersoane.size());
    const QDateTime start = QDateTime::currentDateTime();
    exchange::ScriereRanduriNoi<TPERSOANE> scriere(*GlobalQ1, *GlobalQ2);
    int poz = 1;
    for (const auto &p : ListaPersoane) {
        TPERSOANE r;
        r.InitializarePozitieNoua();
        // Texts are cut to the width given in kTexte, so a name of 70 characters is stored as its
        // first 64 and the import goes on.
        for (const auto &t : kTexte)
            if (t.Coloana)
                r.*t.Coloana = LimiteazaStringLaNrCaractere(p.get()->*t.Camp, t.Latime);
        r.TIP_BULETIN = TipBuletin(p->TIP_BULETIN);
        r.ID_COD_POSTAL = p->id_cod_postal;
        // the address as the person file keeps it: street and locality beside the postal code
        r.ID_STRADA = p->id_strada;
        r.ID_LOCALITATE = p->id_localitate;
        anunta(Say, poz, n, QStringLiteral("Preiau persoanele"), start);
        ++poz;
        // The new id is kept on the person in memory; scrieCopiii needs it to tie the children to
        // their holder.
        p->id_persoana = scriere.Insereaza(r);
    }
}

// Two rounds over the children: the first stamps the holder's id, the second copies the named ones
// into the final list. It relies on scriePersoane having filled id_persoana.
void TImportPersoane::scrieCopiii(const TSayImport &Say)
{
    const int n = int(ListaPersoane.size());
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < n; ++i) {
        TPersoana &p = *ListaPersoane[size_t(i)];
        for (int j = 0; j < p.ListaCopiiPerPersoana.Count(); ++j) {
            p.ListaCopiiPerPersoana[j].ID_PERSOANA = p.id_persoana;
            anunta(Say, (i + 1) * (j + 1), 10 * n, QStringLiteral("Generez lista copii <nivel 1>"), start);
        }
    }
    // Emptied first, so that children left from an earlier run of the same object are not written
    // again.
    ListaCopiii.Clear();
    for (int i = 0; i < n; ++i) {
        TPersoana &p = *ListaPersoane[size_t(i)];
        for (int j = 0; j < p.ListaCopiiPerPersoana.Count(); ++j) {
            ListaCopiii.AdaugaElementLaLista(p.ListaCopiiPerPersoana[j]);
            anunta(Say, (i + 1) * (j + 1), 10 * n, QStringLiteral("Generez lista finala copiii"), start);
        }
    }
    anunta(Say, 1, 1, QStringLiteral("Scriu lista de copiii in baza de date"), QDateTime::currentDateTime());
    // The ids returned are not needed here, as nothing later in the import refers to a child's
    // row.
    ListaCopiii.ScrieListaInDB(*GlobalQ1, *GlobalQ2);
}

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
