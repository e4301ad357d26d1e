/*
 * Checks a change request and stores it in one transaction, together with any new case files it
 * opens. SalveazaCererea makes the refusals that need no transaction, then ScrieCererea asks for
 * the rights again, settles the numbers, saves the working copy and writes the rows of each new
 * case file. The FeluriNoi table gives each kind its stored code, its text and the right it needs.
 * VerificaCererea is not part of the save: its checks on number, date and ticks are the caller's
 * to make beforehand.
 */
#include "benefits/changerequest/SalvareCerere.h"

#include "benefits/changerequest/CititorObiect.h"
#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/SumeCerere.h"
#include "benefits/changerequest/TObiect.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace UCerereDeModificareACereriiInitiale {

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UStructuriDate;

namespace {

// TipDosar is the code stored in DOSARE.TIP_DOSAR, while Tip exists only in the working copy's
// lines.
struct FelNou
{
    TTipDosarCM Tip;
    int TipDosar;
    const char *Text;
    Sectiune Drept;   // the right whose folder of the person file holds the kind
};

// A kind without a row here cannot be saved: Cauta returns null for it and the functions that ask
// for its code, right or text raise.
constexpr FelNou FeluriNoi[] = {
    {tdcmVMG, 1, "VMG", Sectiune::VmgSiAjutoare},
    {tdcmASF_Monoparental, 4, "Alocatie monoparentala", Sectiune::Alocatii},
    {tdcmASF_Complementara, 4, "Alocatie complementara", Sectiune::Alocatii},
    {tdcmUrgenta, 2, "Ajutorul de urgenta", Sectiune::VmgSiAjutoare},
    {tdcmInmormantare, 3, "Ajutorul de inmormantare", Sectiune::VmgSiAjutoare},
    {tdcmIncalzire, 6, "Ajutorul de incalzire", Sectiune::AjutorulDeIncalzire},
    {tdcmEducational, 7, "Supliment educational", Sectiune::AjutorulDeIncalzire},
    {tdcmEnergie, 100, "Supliment energie", Sectiune::AjutorulDeIncalzire},
};

const FelNou *Cauta(TTipDosarCM tip)
{
    for (const FelNou &f : FeluriNoi)
        if (f.Tip == tip)
            return &f;
    return nullptr;
}

// The form in which the ARE_, VREA_ and SUPL_ flags of CERERI_DOSAR are stored.
QString DN(bool b) { return b ? QStringLiteral("D") : QStringLiteral("N"); }

// The application number, offered or typed, checked again under the numbers' lock against every stored
// application and inquiry: one stored gives way to the series' next free number. A typed number never moves
// the series. Returns what the clerk is told, empty when the number stood.
QString VerificaNumarulCererii(db::Query &Q, int64_t &numar)
{
    if (!NumarDocumentStocat(Q, numar))
        return QString();
    // Kept for the message, since numar is overwritten next. QString::arg fills the lowest marker
    // first, so %1 receives the new number and %2 this one, even in the text where %2 stands
    // first.
    const int64_t propus = numar;
    numar = NumarDocumentLiber(Q);
    // "meanwhile" only for a number free when this workstation offered it
    return (NumarDocumentPropusAici(Q, propus)
                ? QStringLiteral("Numarul de cerere propus a fost dat intre timp altui document, de pe alt "
                                 "calculator. Cererea a primit numarul %1 in loc de %2.")
                : QStringLiteral("Numarul de cerere %2 era deja dat altui document. Cererea a primit numarul %1."))
        .arg(numar)
        .arg(propus);
}

// Declared ahead because SalveazaCererea calls it before its definition; the unnamed namespace
// reopened below is the same one.
RezultatSalvare ScrieCererea(TObiect &Obiect, int id_persoana, int64_t numar, const QString &textNumar,
                             TDateTime DataCerere);

}  // namespace

int TipDosarDinCM(TTipDosarCM tip)
{
    if (const FelNou *f = Cauta(tip))
        return f->TipDosar;
    throw EroareDate(QStringLiteral("Se pare ca a aparut un tip nou de dosare, iar aici ai uitat sa-i scrii codul!"));
}

Sectiune DreptTipDosarCM(TTipDosarCM tip)
{
    if (const FelNou *f = Cauta(tip))
        return f->Drept;
    throw EroareDate(QStringLiteral("Se pare ca a aparut un tip nou de dosare, iar aici ai uitat sa-i scrii codul!"));
}

// Answers false for a missing right but still raises for a kind that FeluriNoi lacks. Without new
// case files the first right is enough. ScrieCererea asks for the same rights again inside the
// transaction.
bool AmDrepturileCererii(const TObiect &Obiect)
{
    if (!AreDrept(Sectiune::AdaugaModificaTitulari))
        return false;
    if (Obiect.ListaDosareNoi)
        for (int i = 0; i < Obiect.ListaDosareNoi->Count(); ++i)
            if (!AreDrept(DreptTipDosarCM((*Obiect.ListaDosareNoi)[i]->tip_dosar)))
                return false;
    return true;
}

QString TextTipDosarCM(TTipDosarCM tip)
{
    if (const FelNou *f = Cauta(tip))
        return QLatin1String(f->Text);
    throw EroareDate(QStringLiteral("Ai adaugat un tip nou de dosar, iar aici ai uitat sa-i implementezi codul!!!"));
}

// The match is exact, case included. These texts are not those of TextTipDosarCM: "ASF" gives
// tdcmASF_Complementara, whose text there is "Alocatie complementara", so one function does not
// undo the other.
TTipDosarCM TipDosarDinTextDialog(const QString &text)
{
    static const std::pair<const char *, TTipDosarCM> texte[] = {
        {"VMG", tdcmVMG},
        {"ASF", tdcmASF_Complementara},
        {"Incalzire", tdcmIncalzire},
        {"Supliment educational", tdcmEducational},
        {"Supliment energie", tdcmEnergie},
    };
    for (const auto &[t, tip] : texte)
        if (text == QLatin1String(t))
            return tip;
    throw EroareDate(QStringLiteral(
        "Se pare ca a aparut un tip nou de dosar, iar aici, din diverse motive, ai uitat sa-i implementezi cod!!!"));
}

// Returns only the first problem found, and an empty text when there is none. The number and its
// text are tested separately, so a positive number with an empty text is refused too.
QString VerificaCererea(int64_t numar, const QString &textNumar, bool faraData, const TListaDosare &dosare)
{
    if (numar <= 0)
        return QStringLiteral("Nu ati specificat un numar valid pentru aceasta cerere");
    if (textNumar.isEmpty())
        return QStringLiteral("Nu ati specificat numarul cererii");
    if (faraData)
        return QStringLiteral("Nu ati specificat data la care se inregistreaza aceasta cerere");
    if (!dosare.AmBifeActive())
        return QStringLiteral("Se incearca inregistrarea unei cereri care nu apartine niciunui dosar.\r\n"
                              "Bifati din lista dosarelor active pe acelea la care se va atasa prezenta cerere");
    return QString();
}

// Returns the first refusal, or an empty text. Each new number is compared with the cached case
// files and then with the lines before it: among 12, 15 and 12, if the cache has neither, the
// third line is refused because of the first.
QString NumarDosarNouRefuzat(const TListaDosareNoi &dosare)
{
    // With any other setting, duplicate numbers are not refused here.
    if (Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR != QLatin1String("D"))
        return QString();
    for (int i = 0; i < dosare.Count(); ++i) {
        const int nr = dosare[i]->nr_dosar;
        QString refuz = Cache->ListaCuDosare->NumarulDeDosarEsteDuplicat(nr);
        // two new case files of one request under one number are as much a duplicate
        for (int j = 0; refuz.isEmpty() && j < i; ++j)
            if (dosare[j]->nr_dosar == nr)
                refuz = TListaCuDosare::MesajNumarDuplicat(nr, TipDosarDinCM(dosare[j]->tip_dosar));
        if (!refuz.isEmpty())
            return refuz;
    }
    return QString();
}

// Whatever is refused here is refused before the transaction starts, so there is nothing to roll
// back.
RezultatSalvare SalveazaCererea(TObiect &Obiect, int id_persoana, int64_t numar, const QString &textNumar,
                                TDateTime DataCerere)
{
    Obiect.VerificaInainteDeSalvare();
    RefuzaSumeNegative(Obiect);
    if (Obiect.ListaDosareNoi) {
        // Called only for its exception: an unknown kind stops the save here instead of halfway
        // through the writes.
        for (int i = 0; i < Obiect.ListaDosareNoi->Count(); ++i)
            TipDosarDinCM((*Obiect.ListaDosareNoi)[i]->tip_dosar);
        const QString refuz = NumarDosarNouRefuzat(*Obiect.ListaDosareNoi);
        if (!refuz.isEmpty())
            throw EroareDate(refuz);
    }
    // a save rolled back leaves the lists as they were: each list puts back the rows it wrote
    return ScrieCererea(Obiect, id_persoana, numar, textNumar, DataCerere);
}

namespace {

// The result carries the number and text really stored, which can differ from those passed in.
// id_cerere is that of the last new case file and keeps its initial value when there is none.
RezultatSalvare ScrieCererea(TObiect &Obiect, int id_persoana, int64_t numar, const QString &textNumar,
                             TDateTime DataCerere)
{
    RezultatSalvare r;
    db::Transaction &tr = *GlobalTR;
    db::Query &Q = *GlobalQ;
    // Stands before StartTransaction, so an exception from any later step, a refused right
    // included, meets the guard while unwinding.
    db::RollbackGuard garda(tr);
    tr.StartTransaction();
    // asked in the save's own transaction, before its first write: a right taken away elsewhere holds here
    VerificaDrept(Sectiune::AdaugaModificaTitulari);
    if (Obiect.ListaDosareNoi)
        for (int i = 0; i < Obiect.ListaDosareNoi->Count(); ++i)
            VerificaDrept(DreptTipDosarCM((*Obiect.ListaDosareNoi)[i]->tip_dosar));
    QString spuse;
    // A missing list and an empty one are treated alike; the blocks below use the list without
    // testing it again because of this.
    const bool dosareNoi = Obiect.ListaDosareNoi && Obiect.ListaDosareNoi->Count() > 0;
    // stored as typed ("4576/2020"); a bare number when no text came
    QString textCopie = textNumar.trimmed().isEmpty() ? QString::number(numar) : textNumar.trimmed();
    // Without new case files the number is not compared with the stored ones and goes back as it
    // came.
    if (dosareNoi) {
        // the numbers first, before any write: the lock order of every save that files numbers
        IaNumerele(Q);
        std::vector<int *> numere;
        // Pointers, so that renumbering can change the lines themselves; NR_DOSAR is read from
        // those lines further down.
        for (int i = 0; i < Obiect.ListaDosareNoi->Count(); ++i)
            numere.push_back(&(*Obiect.ListaDosareNoi)[i]->nr_dosar);
        spuse = Obiect.Vazute ? RenumeroteazaDosareNoi(Q, numere, *Obiect.Vazute) : RenumeroteazaDosareNoi(Q, numere);
        const QString cerere = VerificaNumarulCererii(Q, numar);
        if (!cerere.isEmpty()) {
            spuse += (spuse.isEmpty() ? QString() : QStringLiteral("\r\n")) + cerere;
            textCopie = QString::number(numar);   // the text typed is kept, unless the number moved
        }
    }
    // Set after the check, so the caller learns the final number and text.
    r.NumarCerere = numar;
    r.TextCerere = textCopie;
    r.Salvat = Obiect.Salveaza(Q);
    const QString &nr = textCopie;
    // The request is written once for each new case file: two of them give two DOSARE rows, two
    // CERERI_DOSAR rows and two copies, all with the same request text and date.
    if (dosareNoi) {
        for (int i = 0; i < Obiect.ListaDosareNoi->Count(); ++i) {
            const TLinieDosarNou &l = *(*Obiect.ListaDosareNoi)[i];
            auto d = std::make_shared<TDOSARE>();
            d->InitializarePozitieNoua();
            d->ID_PERSOANA = id_persoana;
            d->NR_DOSAR = l.nr_dosar;
            d->DATA_DOSAR = l.DinData;
            d->TIP_DOSAR = TipDosarDinCM(l.tip_dosar);
            d->STADIU = QStringLiteral("A");
            // The case file goes in first because its id is needed for ID_DOSAR of the request
            // row.
            const int id_dosar = Cache->ListaCuDosare->ListaDOSARE.FaInsert(d, Q);

            auto c = std::make_shared<TCERERI_DOSAR>();
            c->InitializarePozitieNoua();
            c->ID_DOSAR = id_dosar;
            c->NR_CERERE = nr;
            c->DATA_CERERE = DataCerere;
            c->PERSOANA_DECLARA = QString();
            c->VERSIUNE = 4;
            c->ARE_VMG = DN(l.ARE_VMG);
            c->ARE_ALOCATIE = DN(l.ARE_ALOCATIE);
            c->ARE_INCALZIRE = DN(l.ARE_INCALZIRE);
            c->ARE_SUPLIMENT_INCALZIRE = DN(l.ARE_SUPLIMENT_INCALZIRE);
            c->ARE_SUPLIMENT_ENERGIE = DN(l.ARE_SUPLIMENT_ENERGIE);
            c->VREA_VMG = DN(l.VREA_VMG);
            c->VREA_ALOCATIE = DN(l.VREA_ALOCATIE);
            c->VREA_INCALZIRE = DN(l.VREA_INCALZIRE);
            c->VREA_SUPLIMENT_INCALZIRE = DN(l.VREA_SUPLIMENT_INCALZIRE);
            c->VREA_SUPLIMENT_ENERGIE = DN(l.VREA_SUPLIMENT_ENERGIE);
            c->SUPL_ENERGIE_ELECTICA_30 = DN(l.SUPL_ENERGIE_ELECTICA_30);
            c->SUPL_COMBUSTIBILI_SOLIZI_20 = DN(l.SUPL_COMBUSTIBILI_SOLIZI_20);
            c->SUPL_ENERGIE_TERMICA_CENTR_20 = DN(l.SUPL_ENERGIE_TERMICA_CENTR_20);
            c->SUPL_ENERGIE_TERMICA_10 = DN(l.SUPL_ENERGIE_TERMICA_10);
            // The copy saved below is tied to this id, so the request row must be inserted before
            // it.
            r.id_cerere = Cache->ListaCuDosare->ListaCERERI_DOSAR.FaInsert(c, Q);

            UAsistentaInput::TBKCerere_BK bk;
            TCititorObiect cititor(Obiect);
            bk.Initializare_CerereDeModificare(cititor, QString(), textCopie, DataCerere);
            bk.Save(Q, r.id_cerere, 4, true);
        }
    }
    // Reached only when every row has been written, so the working copy and the new case files are
    // stored together or not at all.
    tr.Commit();
    // Shown after the commit, so the transaction does not stay open while the clerk reads, and no
    // number is announced that a failed save would take back.
    if (!spuse.isEmpty())
        ShowMessage(spuse);
    return r;
}

}  // namespace

}  // namespace UCerereDeModificareACereriiInitiale
