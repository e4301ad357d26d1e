/*
 * Edits one position of a schedule template and stores it when OK is pressed. InitializareForm
 * fills the record first, then lets the base dialog show it; the base's fields write straight back
 * into that record. The base's OK handler calls Salveaza after its own checks and closes the
 * dialog only when that returns true.
 */
#include "UAdaugaPozitieMacrouOrarZilnic.h"

#include "USearch_TitulariDosare.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "worktime/OrarZilnic.h"

using namespace UStructuriDate;

TAdaugaPozitieMacrouOrarZilnic::TAdaugaPozitieMacrouOrarZilnic(QWidget *parent) : TDialogPozitieOrar(parent)
{
    setObjectName(QStringLiteral("AdaugaPozitieMacrouOrarZilnic"));
}

void TAdaugaPozitieMacrouOrarZilnic::InitializareForm(const TMACROU_ORAR_POZITII *Pozitie, int ID_MACROU_ORAR)
{
    facInsert = Pozitie == nullptr;
    if (Pozitie) {
        MACROU_ORAR_POZITII = *Pozitie;
        Populeaza(QStringLiteral("Modifica pozitie"), QStringLiteral("Modifica"));
    } else {
        MACROU_ORAR_POZITII.InitializarePozitieNoua();
        // The dialog has no field for the template, so a new position gets its id here; a stored
        // one keeps the id it was copied with.
        MACROU_ORAR_POZITII.ID_MACROU = ID_MACROU_ORAR;
        Populeaza(QStringLiteral("Adauga pozitie la macroul selectat"), QStringLiteral("Adauga"));
    }
}

void TAdaugaPozitieMacrouOrarZilnic::BtnCautareClick()
{
    TForm_Search_TitulariDosare f(this);
    ArataFereastraModala(f);
}

bool TAdaugaPozitieMacrouOrarZilnic::Salveaza()
{
    TListaMACROU_ORAR_POZITII &lista = Cache->Orar->ListaMACROU_ORAR_POZITII;
    const TMACROU_ORAR_POZITII &X = MACROU_ORAR_POZITII;
    bool suprapus = false;
    {
        PauzaValidare<TListaMACROU_ORAR_POZITII> p(lista);
        for (const auto &E : lista.Lista()) {
            // a stored position is not checked against what it held before the change
            if (E->ID_MACROU != X.ID_MACROU || E->ID_COMPONENTA_PERSOANE != X.ID_COMPONENTA_PERSOANE ||
                (!facInsert && E->ID_MACROU_ORAR_POZITII == X.ID_MACROU_ORAR_POZITII))
                continue;
            // One hit is enough to refuse the save; the message waits until the block has ended
            // and p is gone.
            if (IntervaleSeSuprapun(X.ORA_START, X.ORA_STOP, E->ORA_START, E->ORA_STOP))
                suprapus = true;
        }
    }
    if (suprapus) {
        ShowMessage(QStringLiteral(
            "Pentru persoana care munceste exista deja o activitate inregistrata intr-un interval orar care se "
            "suprapune cu intervalul curent.\r\nPentru a putea inregistra aceasta operatiune, va rugam revizuiti "
            "intervalul orar pentru aceasta activitate!"));
        return false;
    }
    // Errors are shown here and turned into false, because the base connects its OK button without
    // AfiseazaErorile.
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        if (facInsert) {
            const int cheie = lista.FaInsert(std::make_shared<TMACROU_ORAR_POZITII>(X), *GlobalQ);
            GlobalTR->Commit();
            // The key and the switch to update mode come after the commit, so a failed insert
            // leaves facInsert true and a second OK inserts again.
            MACROU_ORAR_POZITII.ID_MACROU_ORAR_POZITII = cheie;
            facInsert = false;
        } else {
            lista.FaUpdate(X, *GlobalQ);
            GlobalTR->Commit();
        }
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        return false;
    }
    return true;
}
