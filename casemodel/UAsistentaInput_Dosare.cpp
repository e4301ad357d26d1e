/*
 * Loads the documents of a case file from the cached tables into editable lines and writes the
 * changed lines back. Each line holds its own copy of a row and a StareLinie, which decides
 * between insert, update, delete and nothing when saving. TListaDosare::Salveaza first writes the
 * moved inquiries and sheets of all files, then saves file by file: the file's row, its
 * applications, its inquiries, its sheets, since each may need an id drawn before it. Ids written
 * into the model go through JurnalSalvare, so a failed save can put them back.
 */
#include "casemodel/UAsistentaInput_Dosare.h"

#include "casemodel/IndexListe.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"

#include <QDateTime>
#include <algorithm>

namespace UAsistentaInput {

using namespace UStructuriDate;

namespace {

TListaCuDosare &Dosare() { return *Cache->ListaCuDosare; }

int IdFisaDin(const TDISPOZITIA_PRIMARULUI &r) { return r.ID_FISA_CALCUL; }

// IndexLista takes its key reader as a template argument, so the kind must be known when
// compiling. Each kind gets its own reader, and with it its own index.
template <int Tip>
int IdDosarLink(const TCERERI_DOSAR_LINK &l)
{
    return IdDosarDinLink(l, Tip);
}

// The links whose column for the case file's kind names case file K; none for the energy supplements.
const std::vector<std::shared_ptr<TCERERI_DOSAR_LINK>> &LinkuriSpre(TListaCERERI_DOSAR_LINK &l, int tip, int K)
{
    using I = IndexLista<TCERERI_DOSAR_LINK>;
    // This turns the run-time kind into one of those readers; a new linked kind needs a case here.
    // The result refers into a shared index that is rebuilt when the list changes, so use it at
    // once and do not keep it.
    switch (tip) {
    case 1: return I::Randuri<&IdDosarLink<1>>(l, K);
    case 2: return I::Randuri<&IdDosarLink<2>>(l, K);
    case 3: return I::Randuri<&IdDosarLink<3>>(l, K);
    case 4: return I::Randuri<&IdDosarLink<4>>(l, K);
    case 5: return I::Randuri<&IdDosarLink<5>>(l, K);
    case 6: return I::Randuri<&IdDosarLink<6>>(l, K);
    case 7: return I::Randuri<&IdDosarLink<7>>(l, K);
    case 8: return I::Randuri<&IdDosarLink<8>>(l, K);
    default: {
        static const std::vector<std::shared_ptr<TCERERI_DOSAR_LINK>> niciunul;
        return niciunul;
    }
    }
}

std::unique_ptr<TCerereN> CerereIncarcata(const TCERERI_DOSAR &r)
{
    auto l = std::make_unique<TCerereN>();
    l->StareLinie = slVechi;
    // The row is copied, so edits in the model do not reach the cached list before a save, and
    // dropping the model drops them.
    l->CERERI_DOSAR = std::make_shared<TCERERI_DOSAR>(r);
    l->DocumentScanat = std::make_unique<TDocumentScanat>(
        tdocCerere, r.NR_CERERE + QStringLiteral(", din ") + GrupConversiiData::DateToTextRo(r.DATA_CERERE));
    return l;
}

// Newest date first, then the smaller id.
bool InainteDupaDataSiId(TDateTime da, int ia, TDateTime db, int ib)
{
    // Of two rows with the same date, id 4 comes before id 7, and a row not yet stored, with id
    // -1, comes before both.
    if (da != db)
        return da > db;
    return ia < ib;
}

} // namespace

// ---- sheets

bool TFisaCalculN::EsteInPlata() const
{
    // The sheet counts as in payment as soon as one of its dispositions is in the state Acordare;
    // with no dispositions it does not. The pause lasts until the return, so it covers the whole
    // lookup.
    auto &lista = Dosare().ListaDISPOZITIA_PRIMARULUI;
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> pauza(lista);
    for (const auto &d : IndexLista<TDISPOZITIA_PRIMARULUI>::Randuri<&IdFisaDin>(lista, LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL))
        if (d->STARE == stare::Acordare)
            return true;
    return false;
}

// ---- sorts

void TListaCereri::Sortare()
{
    // Unsaved applications of the same date all carry id -1 and compare as equal; the stable sort
    // keeps them in the order they were added.
    std::stable_sort(FLinii.begin(), FLinii.end(), [](const auto &a, const auto &b) {
        return InainteDupaDataSiId(a->CERERI_DOSAR->DATA_CERERE, a->CERERI_DOSAR->ID_CERERE,
                                   b->CERERI_DOSAR->DATA_CERERE, b->CERERI_DOSAR->ID_CERERE);
    });
}

void TListaAncheteSocialeN::Sortare()
{
    std::stable_sort(FLinii.begin(), FLinii.end(), [](const auto &a, const auto &b) {
        return InainteDupaDataSiId(a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA, a->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA,
                                   b->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA, b->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA);
    });
}

void TListaFiseCalculN::Sortare()
{
    std::stable_sort(FLinii.begin(), FLinii.end(), [](const auto &a, const auto &b) {
        return InainteDupaDataSiId(a->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII, a->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL,
                                   b->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII, b->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL);
    });
}

void TListaAncheteSocialeAsociate::Sortare()
{
    // Only the id counts here, largest first, so links not yet stored, with id -1, come last.
    std::stable_sort(FLinii.begin(), FLinii.end(), [](const auto &a, const auto &b) {
        return a->ANCHETE_ASOCIATE->ID_ANCHETA_ASOCIATA > b->ANCHETE_ASOCIATE->ID_ANCHETA_ASOCIATA;
    });
}

// ---- saves

int TListaCereri::Salveaza(int id_persoana, int id_dosar_loco, db::Query &Q, bool doarStergeri)
{
    auto &lista = Dosare().ListaCERERI_DOSAR;
    // R becomes the largest id among the applications that remain, or -1 when there are none. With
    // 12 kept, 15 just inserted and 20 deleted it is 15, and TDosarN::Salveaza gives that id to
    // new sheets that name no application.
    int R = -1;
    for (const auto &l : FLinii) {
        TCERERI_DOSAR &r = *l->CERERI_DOSAR;
        int d = -1;
        // An unchanged row is not written, but its id is still needed: its scan may be new, and it
        // counts towards R.
        if (l->StareLinie == slVechi) {
            d = r.ID_CERERE;
        } else if (l->StareLinie == slSters) {
            // A line added and removed before any save has no row to delete. In both cases d stays
            // -1, so nothing is written for its scan below.
            if (r.ID_CERERE != -1)
                lista.FaDelete(r, Q);
        } else if (doarStergeri) {
            continue;   // a removed case file takes no new or changed documents
        } else if (l->StareLinie == slNou || r.ID_CERERE == -1) {
            // The owner is set before the copy is made, so the inserted row carries it; the drawn
            // key can only be set afterwards. Both go through the journal, because after a
            // rollback a key left in the model would make the next save treat the row as stored.
            JurnalSalvare::Seteaza(r.ID_DOSAR, id_dosar_loco);
            const int nou = lista.FaInsert(std::make_shared<TCERERI_DOSAR>(r), Q);
            JurnalSalvare::Seteaza(r.ID_CERERE, nou);
            d = nou;
            // This waits for the insert because it is saved under the application's new id.
            if (l->BKCerere)
                l->BKCerere->Save(Q, d, 2, false);
        } else {
            lista.FaUpdate(r, Q);
            d = r.ID_CERERE;
        }
        // The scan rows name the document's id, so they are written after the document itself.
        if (d != -1 && !doarStergeri && l->DocumentScanat)
            l->DocumentScanat->SalveazaScanareainDB(Q, d, id_persoana);
        R = std::max(R, d);
    }
    return R;
}

void TListaAncheteSocialeN::Salveaza(int id_persoana, int id_dosar_loco, db::Query &Q, bool doarStergeri)
{
    auto &lista = Dosare().ListaANCHETE_SOCIALE_DOSAR;
    for (const auto &l : FLinii) {
        TANCHETE_SOCIALE_DOSAR &r = *l->ANCHETE_SOCIALE_DOSAR;
        int d = -1;
        if (l->StareLinie == slVechi) {
            d = r.ID_ANCHETA_SOCIALA;
        } else if (l->StareLinie == slSters) {
            if (r.ID_ANCHETA_SOCIALA != -1)
                lista.FaDelete(r, Q);
        } else if (doarStergeri) {
            continue;
        } else if (l->StareLinie == slNou || r.ID_ANCHETA_SOCIALA == -1) {
            // The person and the case file are filled in only on insert; an update writes the row
            // with the owners it already has.
            JurnalSalvare::Seteaza(r.ID_PERSOANA, id_persoana);
            JurnalSalvare::Seteaza(r.ID_DOSAR, id_dosar_loco);
            // the case file's applications are saved first: one chosen unsaved has its id by now
            if (r.ID_CERERE == -1 && l->CerereNesalvata && l->CerereNesalvata->ID_CERERE != -1)
                JurnalSalvare::Seteaza(r.ID_CERERE, l->CerereNesalvata->ID_CERERE);
            const int nou = lista.FaInsert(std::make_shared<TANCHETE_SOCIALE_DOSAR>(r), Q);
            JurnalSalvare::Seteaza(r.ID_ANCHETA_SOCIALA, nou);
            d = nou;
        } else {
            lista.FaUpdate(r, Q);
            d = r.ID_ANCHETA_SOCIALA;
        }
        if (d != -1 && !doarStergeri && l->DocumentScanat)
            l->DocumentScanat->SalveazaScanareainDB(Q, d, id_persoana);
    }
}

void TListaAncheteSocialeN::SalveazaPrioritare(db::Query &Q)
{
    // The flag alone decides, whatever the StareLinie. An inquiry without an id is left for
    // Salveaza to insert, and one marked slModificat is simply updated again there.
    for (const auto &l : FLinii)
        if (l->db_update_prioritar && l->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA != -1)
            Dosare().ListaANCHETE_SOCIALE_DOSAR.FaUpdate(*l->ANCHETE_SOCIALE_DOSAR, Q);
}

void TListaFiseCalculN::Salveaza(int id_persoana, int id_dosar, int id_cerere_supliment_educational, db::Query &Q,
                                 bool doarStergeri)
{
    auto &lista = Dosare().ListaLISTA_FISE_CALCUL_DOSAR;
    for (const auto &l : FLinii) {
        TLISTA_FISE_CALCUL_DOSAR &r = *l->LISTA_FISE_CALCUL_DOSAR;
        int d = -1;
        if (l->StareLinie == slVechi) {
            d = r.ID_FISA_CALCUL;
        } else if (l->StareLinie == slSters) {
            if (r.ID_FISA_CALCUL != -1)
                lista.FaDelete(r, Q);
        } else if (doarStergeri) {
            continue;
        } else if (l->StareLinie == slNou || r.ID_FISA_CALCUL == -1) {
            JurnalSalvare::Seteaza(r.ID_DOSAR, id_dosar);
            // A new sheet keeps the application chosen for it; only one without a choice takes the
            // id passed in, which is the largest of the file's applications.
            if (r.ID_CERERE == -1)
                JurnalSalvare::Seteaza(r.ID_CERERE, id_cerere_supliment_educational);
            const int nou = lista.FaInsert(std::make_shared<TLISTA_FISE_CALCUL_DOSAR>(r), Q);
            JurnalSalvare::Seteaza(r.ID_FISA_CALCUL, nou);
            d = nou;
        } else {
            lista.FaUpdate(r, Q);
            d = r.ID_FISA_CALCUL;
        }
        if (d != -1 && !doarStergeri && l->DocumentScanat)
            l->DocumentScanat->SalveazaScanareainDB(Q, d, id_persoana);
    }
}

void TListaFiseCalculN::SalveazaPrioritare(db::Query &Q)
{
    for (const auto &l : FLinii)
        if (l->db_update_prioritar && l->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL != -1)
            Dosare().ListaLISTA_FISE_CALCUL_DOSAR.FaUpdate(*l->LISTA_FISE_CALCUL_DOSAR, Q);
}

// The reused inquiry and the two case files come from the caller and are put into the row only on
// insert. An update writes the ids the row already holds, and unchanged links are left alone.
void TListaAncheteSocialeAsociate::Salveaza(int, int id_dosar_loco, int id_dosar_vechi, int id_ancheta_refolosita,
                                            db::Query &Q)
{
    auto &lista = Dosare().ListaANCHETE_ASOCIATE;
    for (const auto &l : FLinii) {
        TANCHETE_ASOCIATE &r = *l->ANCHETE_ASOCIATE;
        if (l->StareLinie == slSters) {
            if (r.ID_ANCHETA_ASOCIATA != -1)
                lista.FaDelete(r, Q);
        } else if (l->StareLinie == slNou || (l->StareLinie == slModificat && r.ID_ANCHETA_ASOCIATA == -1)) {
            JurnalSalvare::Seteaza(r.ID_ANCHETA_SOCIALA, id_ancheta_refolosita);
            JurnalSalvare::Seteaza(r.ID_DOSAR_NOU, id_dosar_loco);
            JurnalSalvare::Seteaza(r.ID_DOSAR_VECHI, id_dosar_vechi);
            const int nou = lista.FaInsert(std::make_shared<TANCHETE_ASOCIATE>(r), Q);
            JurnalSalvare::Seteaza(r.ID_ANCHETA_ASOCIATA, nou);
        } else if (l->StareLinie == slModificat) {
            lista.FaUpdate(r, Q);
        }
    }
}

// ---- case files

namespace {

const QStringList &ColoaneDecizii()
{
    static const QStringList c{QStringLiteral("STADIU"), QStringLiteral("SUMA_IN_PLATA"), QStringLiteral("ORE_MUNCITE")};
    return c;
}

} // namespace

void TDosarN::AdaugaPozitieNouaSiGoala(int TipDosar)
{
    // The new file starts with a suggested number, the current date and four empty lists, so
    // documents can be added to it straight away.
    Stadiu = slNou;
    DOSARE = RandNou<TDOSARE>();
    DOSARE->TIP_DOSAR = TipDosar;
    DOSARE->NR_DOSAR = Dosare().SugestieNumarDosar();
    DOSARE->DATA_DOSAR = TDateTime::FromDateTime(QDateTime::currentDateTime());
    ListaCereri = std::make_unique<TListaCereri>();
    ListaAncheteSociale = std::make_unique<TListaAncheteSocialeN>();
    ListaAncheteSocialeAsociate = std::make_unique<TListaAncheteSocialeAsociate>();
    ListaFiseCalcul = std::make_unique<TListaFiseCalculN>();
}

void TDosarN::PopuleazaListeleCuDocumenteleDinDisar()
{
    TListaCuDosare &c = Dosare();
    const int K = DOSARE->ID_DOSAR;

    // The applications, inquiries and sheets are built anew on each call, so edits not yet saved
    // in these three lists are lost when it runs again.
    ListaCereri = std::make_unique<TListaCereri>();
    for (const auto &r : RanduriDosar(c.ListaCERERI_DOSAR, K))
        ListaCereri->Add(CerereIncarcata(*r));
    ListaCereri->Sortare();
    {
        // Linked applications are added after the sort, so they stand behind the file's own, in
        // the order of the links.
        for (const auto &link : LinkuriSpre(c.ListaCERERI_DOSAR_LINK, DOSARE->TIP_DOSAR, K)) {
            bool listata = false;   // an application both owned and linked shows once
            for (int i = 0; i < ListaCereri->Count() && !listata; ++i)
                listata = ListaCereri->GetItem(i)->CERERI_DOSAR->ID_CERERE == link->ID_CERERE;
            TListaCERERI_DOSAR::PtrRand cerere;
            // A link whose application is not in the cached list is passed over.
            if (!listata && c.ListaCERERI_DOSAR.GetCERERI_DOSAR(link->ID_CERERE, cerere))
                ListaCereri->Add(CerereIncarcata(*cerere));
        }
    }

    ListaAncheteSociale = std::make_unique<TListaAncheteSocialeN>();
    for (const auto &r : RanduriDosar(c.ListaANCHETE_SOCIALE_DOSAR, K)) {
        auto l = std::make_unique<TAnchetaSocialaN>();
        l->StareLinie = slVechi;
        l->ANCHETE_SOCIALE_DOSAR = std::make_shared<TANCHETE_SOCIALE_DOSAR>(*r);
        l->DocumentScanat = std::make_unique<TDocumentScanat>(
            tdocAncheta, r->NR_DOCUMENT + QLatin1Char(' ') + GrupConversiiData::DateToTextRo(r->DATA_ANCHETA));
        ListaAncheteSociale->Add(std::move(l));
    }
    ListaAncheteSociale->Sortare();

    ListaFiseCalcul = std::make_unique<TListaFiseCalculN>();
    for (const auto &r : RanduriDosar(c.ListaLISTA_FISE_CALCUL_DOSAR, K)) {
        auto l = std::make_unique<TFisaCalculN>();
        l->StareLinie = slVechi;
        l->LISTA_FISE_CALCUL_DOSAR = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>(*r);
        l->DocumentScanat = std::make_unique<TDocumentScanat>(
            tdocFisaCalcul,
            QString::number(r->NR_ORDINE) + QLatin1Char(' ') + GrupConversiiData::DateToTextRo(r->DATA_INTOCMIRII));
        ListaFiseCalcul->Add(std::move(l));
    }
    ListaFiseCalcul->Sortare();

    // Unlike the other three, this list is kept if it exists and is not filled from the tables
    // here.
    if (!ListaAncheteSocialeAsociate)
        ListaAncheteSocialeAsociate = std::make_unique<TListaAncheteSocialeAsociate>();
}

void TDosarN::Salveaza(int id_persoana, db::Query &Q)
{
    if (!DOSARE)
        return;
    auto &lista = Dosare().ListaDOSARE;
    TDOSARE &r = *DOSARE;
    if (Stadiu == slSters) {
        if (r.ID_DOSAR == -1)
            return;   // never stored: nothing of it is
        // its removed documents go first, so the case file's own delete meets no reference
        if (ListaCereri)
            ListaCereri->Salveaza(id_persoana, r.ID_DOSAR, Q, true);
        if (ListaAncheteSociale)
            ListaAncheteSociale->Salveaza(id_persoana, r.ID_DOSAR, Q, true);
        // With doarStergeri set, only lines marked slSters are written. No sheet is inserted, so
        // there is no application id to give and -1 will do.
        if (ListaFiseCalcul)
            ListaFiseCalcul->Salveaza(id_persoana, r.ID_DOSAR, -1, Q, true);
        lista.FaDelete(r, Q);
        return;
    }
    if (Stadiu == slNou || (Stadiu == slModificat && r.ID_DOSAR == -1)) {
        JurnalSalvare::Seteaza(r.ID_PERSOANA, id_persoana);
        // A new file enters the table in the stage Nou, whatever the model held; the journal
        // restores the earlier value if the save fails.
        JurnalSalvare::Seteaza(r.STADIU, stadiu::Nou);
        const int nou = lista.FaInsert(std::make_shared<TDOSARE>(r), Q);
        // The documents saved below take their ID_DOSAR from this field, so it must hold the drawn
        // key before they are reached.
        JurnalSalvare::Seteaza(r.ID_DOSAR, nou);
    } else if (Stadiu == slModificat) {
        // the stage, the amount in payment and the hours are the decisions' to write: the file
        // writes back the clerk's columns with those as stored now
        TDOSARE scris = r;
        // The stored values are fetched into a copy, so the row in the model keeps what it had.
        lista.PastreazaStocate(scris, ColoaneDecizii(), Q);
        lista.FaUpdate(scris, Q);
    }
    // An unchanged file still gets here, since its documents have states of their own.
    // Applications come first: a new inquiry may wait for the id of one of them, and N goes to the
    // sheets.
    int N = -1;
    if (ListaCereri)
        N = ListaCereri->Salveaza(id_persoana, r.ID_DOSAR, Q);
    if (ListaAncheteSociale)
        ListaAncheteSociale->Salveaza(id_persoana, r.ID_DOSAR, Q);
    if (ListaFiseCalcul)
        ListaFiseCalcul->Salveaza(id_persoana, r.ID_DOSAR, N, Q);
}

void TListaDosare::RefuzaFiseFaraCerere() const
{
    for (const auto &d : FDosare) {
        // Files being removed are passed over, as they take no new sheets.
        if (!d->DOSARE || d->Stadiu == slSters || !d->ListaFiseCalcul)
            continue;
        bool areCerere = false;
        // An application added but not yet saved counts, because it will have an id by the time
        // the sheets are written.
        for (int i = 0; d->ListaCereri && i < d->ListaCereri->Count(); ++i)
            areCerere = areCerere || d->ListaCereri->GetItem(i)->StareLinie != slSters;
        if (areCerere)
            continue;
        for (int i = 0; i < d->ListaFiseCalcul->Count(); ++i) {
            const TFisaCalculN &f = *d->ListaFiseCalcul->GetItem(i);
            const bool noua = f.StareLinie == slNou ||
                              (f.StareLinie == slModificat && f.LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL == -1);
            // What is refused is a new sheet that names no application in a file that has none
            // left: TListaCereri::Salveaza would return -1 and the sheet would be stored with
            // that. The message says nothing was saved, so this check has to run before Salveaza.
            if (!noua || f.LISTA_FISE_CALCUL_DOSAR->ID_CERERE != -1)
                continue;
            const int tip = d->DOSARE->TIP_DOSAR;
            // The kind brings its own trailing space, since the message joins %1 directly to "cu";
            // for an unknown kind the text closes up without a gap.
            const QString fel = EsteTipDosarCunoscut(tip) ? QStringLiteral("de ") + DenumireTipDosar(tip) + QLatin1Char(' ')
                                                          : QString();
            throw NimicSalvat<EroareDate>(
                QStringLiteral("Dosarul %1cu numarul %2 are o fisa de calcul noua, dar nicio cerere: "
                               "cererile lui au fost sterse.\r\nAdaugati o cerere la acest dosar sau "
                               "renuntati la fisa de calcul noua. Nu s-a salvat nimic.")
                    .arg(fel)
                    .arg(d->DOSARE->NR_DOSAR));
        }
    }
}

void TListaDosare::Salveaza(int id_persoana, db::Query &Q)
{
    // inquiries and sheets moved to another application are written before any
    // application is deleted, since deleting one takes its sheets with it
    for (const auto &d : FDosare) {
        if (d->ListaAncheteSociale)
            d->ListaAncheteSociale->SalveazaPrioritare(Q);
        if (d->ListaFiseCalcul)
            d->ListaFiseCalcul->SalveazaPrioritare(Q);
    }
    // This is a second loop, not part of the first, so that a deletion in the first file cannot
    // come before a priority write in the last one.
    for (const auto &d : FDosare)
        d->Salveaza(id_persoana, Q);
}

} // namespace UAsistentaInput
