/*
 * Assigns functions and lambdas to the hook variables of other modules, so a window can be opened
 * by code that does not know its class. LeagaModulele runs the registrations, points both session
 * hooks at the same request to go back to the login, then sets the window openers. An opener of a
 * modal window builds it on the stack, loads it, runs it, and gives its result, if it has one, as
 * a bool and an out parameter.
 */
#include "Legaturi.h"

#include "app/IntoarcereLaAutentificare.h"
#include "app/UListaPersoane.h"
#include "app/URegFunctiiKebInRapoarte.h"
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "benefits/pages/DuplicatDispozitie.h"
#include "benefits/pages/ui/PaginaBeneficiu.h"
#include "casemodel/ui/TAdaugaDocumentScanat.h"
#include "configuration/ui/PaginaImportPersoane.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "exchange/ui/FereastraImportPersoane.h"
#include "exchange/ui/TFRM_Export_PresAsJ.h"
#include "personfile/ui/TCautarePersoana.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/ui/FerestreModale.h"
#include "reports/ui/URapoarteGenerale.h"
#include "schema/SchemaStep.h"

void LeagaModulele()
{
    InregistreazaFunctiiKeb();
    InregistreazaPaginileBeneficiilor();
    InstaleazaDialogScanare();
    LaContInexistent = CereIntoarcereaLaAutentificare;
    // a database brought to a later version elsewhere gets no write of this program: back to the login,
    // whose own check tells the clerk to start the new version
    LaBazaMaiNoua = CereIntoarcereaLaAutentificare;
    SeteazaVersiuneaProgramului(schema::VersiuneCurenta);

    // every window that opens the person file comes through here: without the right to change
    // holders it does not open (its own save refuses as well)
    FerestrePersoane.FisaPersonala = [](QWidget *parinte, int id_persoana, int &id_persoana_out) {
        // Asked before the window is built, so a refusal loads nothing and leaves id_persoana_out
        // untouched.
        if (!CereDrept(Sectiune::AdaugaModificaTitulari))
            return false;
        TFisaPersonala f(parinte);
        f.InitializareForm(id_persoana);
        if (ArataFereastraModala(f) != QDialog::Accepted)
            return false;
        // Written on acceptance alone: a caller that gets false still has its own id.
        id_persoana_out = f.id_persoana_out;
        return true;
    };
    CadreRapoarte.ExportTotal = [](QWidget *owner) -> QWidget * { return new TFRM_ExportTotal(owner); };
    InregistreazaCadrePresAsJ(CadreRapoarte);
    // The frame is made without a parent, so whoever calls the factory has to place it or delete
    // it.
    FabricaImportPersoane = [] { return new TConfigFrame_ConfigurariSpeciale_ImportPersoane; };
    paginibeneficii::TiparesteDuplicatDispozitie = [](QWidget *parinte, int id_dispozitie, const QString &cale) {
        // The order changes here: the hook takes the parent first, the function called takes the
        // id first.
        TiparesteDuplicatulDispozitiei(id_dispozitie, parinte, cale);
    };
    DeschideFisaPersonalaDinDispozitii = [](QWidget *parinte, int id_persoana) {
        // Receives the out id, which this hook's callers do not get. FisaPersonala is looked up at
        // each call, so a replacement set later is used here too.
        int id = id_persoana;
        return FerestrePersoane.FisaPersonala && FerestrePersoane.FisaPersonala(parinte, id_persoana, id);
    };

    FerestrePersoane.IstoricOreDeMunca = [](QWidget *parinte, int id_persoana) {
        TIstoricOreDeMunca f(parinte);
        f.InitializareForm(id_persoana);
        ArataFereastraModala(f);
    };
    FerestrePersoane.CerereDeModificare = [](QWidget *parinte, int id_persoana) {
        TCerereDeModificareACereriiInitiale f(parinte);
        f.Initializare(id_persoana);
        return ArataFereastraModala(f) == QDialog::Accepted;
    };
    FerestrePersoane.CautarePersoana = [](QWidget *parinte, int &id_persoana_out) {
        TCautarePersoana f(parinte);
        if (ArataFereastraModala(f) != QDialog::Accepted)
            return false;
        id_persoana_out = f.id_persoana_out;
        return true;
    };
}
