#pragma once

#include "BaseStruct.h"

#include <memory>

// What the rest of the system calls to register its documents with the registry office.
class TInregistreazaDocumentInRegistratura
{
public:
    // Reads the database location; an empty one means there is no link, until the next start.
    TInregistreazaDocumentInRegistratura();
    ~TInregistreazaDocumentInRegistratura();

    bool AmLegaturaCuRegistratura() const { return fAmLegaturi; }
    void StartPreluareDocumente();
    void StartPreluareDocumenteMasivLaOSinguraTranzactie(int NrDocumenteDeAcelasiTip);
    // The registry number given to the document.
    int QuickAddDocument(const QString &Parser);
    void Commit();
    // Gives the numbers of the unsaved batch back as reusable ones.
    void RollBack();

private:
    bool fAmLegaturi = false;
    bool fMasivCuOSinguraTranzactie = false;
    bool fPreluareDocumenteNormal = false;
    int fNrDocumenteMasiv = 0;
    bool fAmInceput = false;
    std::unique_ptr<TListaDocumenteIntegrare> m_lot;
};

extern std::unique_ptr<TInregistreazaDocumentInRegistratura> InregistreazaDocumentInRegistratura;
