/*
 * Lists the persons who have a child going to kindergarten and saves a new case file for one of
 * them. PopuleazaDict fills the list from the cached tables and Sortare, a separate call, puts it
 * in display order; AreDosar answers from the cache too. SalveazaDosarNou does its checks,
 * renumbering and writes in one transaction on the shared GlobalTR and GlobalQ, and puts the
 * in-memory keys back when a step throws.
 */
#include "TitulariStimulentePrescolari.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "casemodel/JurnalSalvare.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"

#include <algorithm>
#include <unordered_set>

using namespace UStructuriDate;

namespace UListaTitulariPtStimulentePrescolari {

void TListaPozitii::PopuleazaDict()
{
    Dict.clear();
    Lista.clear();
    TListaCOPIII_SOLICITANTULUI &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p1(copii);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    // A set of parents, so that a person with two children at kindergarten still gives one row.
    std::unordered_set<int> cuCopiiLaGradinita;
    copii.ParcurgeMasterii([&](const TCOPIII_SOLICITANTULUI &c) {
        if (c.MERGE_LA_GRADINITA == QLatin1String("D"))
            cuCopiiLaGradinita.insert(c.ID_PERSOANA);
    });
    for (const auto &p : persoane.Lista()) {
        if (!cuCopiiLaGradinita.count(p->ID_PERSOANA))
            continue;
        auto x = std::make_unique<TPozitie>();
        x->id_persoana = p->ID_PERSOANA;
        x->NumeSiPrenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
        x->CNP = p->CNP;
        // Dict owns the row and Lista only points to it, so the pointer is taken before the move
        // empties x, and it is valid only until Dict is cleared.
        Lista.push_back(x.get());
        Dict[x->id_persoana] = std::move(x);
    }
}

void TListaPozitii::Sortare()
{
    // A key decides only when those before it compare equal; the id at the end gives two people
    // with the same name and CNP a fixed order.
    std::stable_sort(Lista.begin(), Lista.end(), [](const TPozitie *a, const TPozitie *b) {
        if (const int t = ComparaText(a->NumeSiPrenume, b->NumeSiPrenume))
            return t < 0;
        if (const int c = ComparaText(a->CNP, b->CNP))
            return c < 0;
        return a->id_persoana < b->id_persoana;
    });
}

bool AreDosar(int id_persoana)
{
    TListaDOSARE &dosare = Cache->ListaCuDosare->ListaDOSARE;
    PauzaValidare<TListaDOSARE> p(dosare);
    bool are = false;
    dosare.ParcurgeMasterii([&](const TDOSARE &d) { are = are || d.ID_PERSOANA == id_persoana; });
    return are;
}

QString SalveazaDosarNou(UAsistentaInput::TDosarN &Dosar, int id_persoana, int NrPropus)
{
    UAsistentaInput::JurnalSalvare jurnal;
    QString numarSchimbat;
    QString cerereMutata;
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        // asked in the save's own transaction: a right taken away on another workstation holds here
        VerificaDrept(Sectiune::AdaugaModificaTitulari);
        VerificaDrept(UCerereDeModificareACereriiInitiale::DreptTipDosarCM(
            UHelper_CerereDeModificareACereriiInitiale::tdcmEducational));

        // nr refers to the model's own field, so a renumbering changes the case file itself. With
        // 120 proposed, a file still at 120 goes through the first call and one typed as 125
        // through the second.
        int &nr = Dosar.DOSARE->NR_DOSAR;
        numarSchimbat = nr == NrPropus ? RenumeroteazaDosarePropuse(*GlobalQ, {&nr})
                                       : RenumeroteazaDosareNoi(*GlobalQ, {&nr});
        if (Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR == QLatin1String("D")) {
            // Takes the number from the model again, since the call above may have replaced it.
            // Returning here skips Commit.
            const QString refuz = TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(Dosar.DOSARE->NR_DOSAR, -1, *GlobalQ);
            if (!refuz.isEmpty())
                return refuz;
        }
        // the request's number is of the applications' series: one another window stored meanwhile gives way
        UAsistentaInput::NumereDocumenteNoi numere(Dosar);
        try {
            cerereMutata = numere.Verifica(*GlobalQ);
            Dosar.Salveaza(id_persoana, *GlobalQ);
            GlobalTR->Commit();
        } catch (...) {
            // numere no longer exists in the outer handler, so its numbers are put back here
            // before the error goes on.
            numere.PuneInapoi();
            throw;
        }
    } catch (...) {
        // the model's keys go back, so that the same case file can be saved again
        jurnal.Anuleaza();
        throw;
    }
    // The clerk hears of changed numbers only after the commit: a failed save announces nothing,
    // and no open message holds up the transaction.
    if (!numarSchimbat.isEmpty())
        ShowMessage(numarSchimbat);
    if (!cerereMutata.isEmpty())
        ShowMessage(cerereMutata);
    return QString();
}

} // namespace UListaTitulariPtStimulentePrescolari
