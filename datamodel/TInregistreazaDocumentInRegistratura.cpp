/*
 * Registers documents in batches. A Start method chooses the mode, the first QuickAddDocument
 * after it opens the batch from its own Parser, and later calls add to that batch until Commit
 * saves it or RollBack undoes it. fAmInceput marks an open batch, so clearing it makes the next
 * document begin a new one.
 */
#include "TInregistreazaDocumentInRegistratura.h"

#include "core/util/URelatiaCuRegistrii.h"

std::unique_ptr<TInregistreazaDocumentInRegistratura> InregistreazaDocumentInRegistratura;

TInregistreazaDocumentInRegistratura::TInregistreazaDocumentInRegistratura()
{
    CreeazaLocatiaDBRegistratura();
    QString locatie;
    LocatieDBRegistratura->CitesteCreandCheia(locatie);
    // A location made only of blanks counts as no link.
    fAmLegaturi = !locatie.trimmed().isEmpty();
}

TInregistreazaDocumentInRegistratura::~TInregistreazaDocumentInRegistratura() = default;

void TInregistreazaDocumentInRegistratura::StartPreluareDocumente()
{
    fPreluareDocumenteNormal = true;
    fMasivCuOSinguraTranzactie = false;
    fNrDocumenteMasiv = 0;
    fAmInceput = false;
}

void TInregistreazaDocumentInRegistratura::StartPreluareDocumenteMasivLaOSinguraTranzactie(int NrDocumenteDeAcelasiTip)
{
    fMasivCuOSinguraTranzactie = true;
    fPreluareDocumenteNormal = false;
    fNrDocumenteMasiv = NrDocumenteDeAcelasiTip;
    fAmInceput = false;
}

int TInregistreazaDocumentInRegistratura::QuickAddDocument(const QString &Parser)
{
    if (!fAmInceput) {
        // Prepared aside, so if Initializari throws, m_lot and fAmInceput stay unchanged and the
        // next call starts over.
        auto lot = std::make_unique<TListaDocumenteIntegrare>();
        lot->Initializari(Parser, fMasivCuOSinguraTranzactie ? fNrDocumenteMasiv : 0);
        m_lot = std::move(lot);
        fAmInceput = true;
    }
    return m_lot->QuickAdd(Parser);
}

void TInregistreazaDocumentInRegistratura::Commit()
{
    if (m_lot)
        m_lot->Salveaza();
    fAmInceput = false;
}

void TInregistreazaDocumentInRegistratura::RollBack()
{
    if (m_lot)
        m_lot->FaRolBack();
    m_lot.reset();
    fAmInceput = false;
}
