// Every window a clerk can open carries its Romanian title, never the name of its class.
#include "benefits/calculation/ui/TFisaCalcul_Alocatii.h"
#include "benefits/calculation/ui/TFisaCalcul_Incalzire.h"
#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "benefits/calculation/ui/TFisaCalcul_Suplimente.h"
#include "benefits/calculation/ui/TRecalculeGenerale.h"
#include "benefits/calculation/ui/TRecalculeGenerale_2.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "benefits/documents/ui/TAnchetaSociala_InlocuiesteCererea.h"
#include "benefits/documents/ui/TAnchetaSociala_L416_VMG.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "benefits/documents/ui/TVizualizarePozitiiIncomplete.h"
#include "benefits/tools/ui/TFormColectareDateGenDosareIncalzire.h"
#include "benefits/tools/ui/TGenDisareIncalizrePtToateVMG.h"
#include "benefits/tools/ui/TListaCompletaCereri.h"
#include "benefits/tools/ui/TModificareCerereMasiva.h"
#include "casemodel/ui/TAdaugaDocumentScanat.h"
#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UFormUrmarireActvitate.h"
#include "configuration/ui/UNomenclatura.h"
#include "configuration/ui/UOperatiuniService.h"
#include "configuration/ui/USemnaturi.h"
#include "app/MeniuPrincipal.h"
#include "app/UAutoActualizare.h"
#include "app/UListaPersoane.h"
#include "app/USelectieLunaDeLucru.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TDispozitiiSingulare.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TInchidereLuna.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_ExportCentralizat.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "exchange/ui/TExportXML_ANPIS.h"
#include "exchange/ui/UImportDateAJEPIS.h"
#include "exchange/ui/UListaColoaneCititeDinXLS.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"
#include "personfile/ui/TCautarePersoana.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/ui/UVexoProccesWizard.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa16.h"
#include "reports/ui/TRaport_Form_AvertizareExpirareAdeverinte.h"
#include "reports/ui/TRaport_Form_AvertizareVarstaCopii.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "reports/ui/TRaport_Statistic1.h"
#include "reports/ui/URapoarteGenerale.h"
#include "tests/coreapp/BazaPornire.h"
#include "tests/datamodel/BazaTest.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"
#include "worktime/ui/USearch_TitulariDosare.h"

#include <QDialog>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace titluriferestre {

// Adds no state or set-up of its own: whatever the windows find when they are built comes from
// BazaPornire. The derived name gives these tests a gtest suite of their own.
class TitluriFerestre : public BazaPornire
{
};

// Turns a window type into a factory with one common signature, so that a single table can hold
// classes which share nothing but their QDialog base. F has to derive from QDialog and accept a
// null pointer as its constructor argument; a class that does not is rejected by the compiler, not
// at run time.
template <class F>
std::function<std::unique_ptr<QDialog>()> Fereastra()
{
    // Nothing is built while the table is being filled, only when the factory is called. The null
    // parent leaves the returned pointer as the sole owner, and deleting through QDialog is
    // correct because its destructor is virtual.
    return [] { return std::make_unique<F>(nullptr); };
}

// "FisaCalcul_L416_VMG", "ConfigSec", "na": words glued by capitals or underscores, or next to nothing
bool ArataCaONumeDeClasa(const QString &t)
{
    // The anchors make the pattern cover the whole title, and \S allows no space, so only a single
    // word can match. It needs a small letter directly followed by a capital: "ConfigSec" matches
    // at "gS", while "Export XML ANPIS" fails on its spaces and "Asistent" has no capital inside.
    // Being static, the expression is built once and reused on later calls.
    static const QRegularExpression lipit(QStringLiteral("^\\S*[a-z][A-Z]\\S*$"));
    // Each condition is enough by itself. The length test catches "na" and the empty title, which
    // the pattern cannot match. An underscore is refused even in a title with spaces, where the
    // pattern does not apply. "Anexa 7" passes all three: seven characters, no underscore, and a
    // space in the middle.
    return t.size() < 3 || t.contains(QLatin1Char('_')) || lipit.match(t).hasMatch();
}

} // namespace titluriferestre

using namespace titluriferestre;

// One table drives the whole check, and all windows are built within a single fixture instance, so
// whatever one leaves behind in shared state is there for the next. The checks in the loop are
// non-fatal: a wrong title is reported and the remaining windows are still examined. A new window
// is covered by adding a row.
TEST_F(TitluriFerestre, EveryWindowCarriesItsRomanianTitle)
{
    // The rows are filled by position, so the order of these members matters. The last one has a
    // default, which lets a row stop after its title.
    struct Caz
    {
        // Used only to name the row in a failure message and never compared with anything, so it
        // may carry a remark, as "TAdaugaStrada (modify)" does.
        const char *clasa;
        // Held as a factory and not as a finished window, so that the loop decides when each
        // window is created and destroyed.
        std::function<std::unique_ptr<QDialog>()> f;
        // Read through QLatin1String, which takes each byte as one character. The titles must
        // therefore stay plain ASCII: a Romanian letter with a diacritic, stored as two UTF-8
        // bytes, would be read as two characters and would not equal the real title.
        const char *titlu;
        bool inceput = false;   // the title goes on with the maker's credit line
    };
    // Proves the detector on five bad names before it is used on real titles. Further down it is
    // only expected to answer false, which a detector that never fires would also do, so a miss
    // here is fatal. "FisaPersonala" is caught at "aP", "ConfigSec" at "gS", the third already by
    // its underscore, and the last two by their length.
    for (const char *nume : {"FisaPersonala", "ConfigSec", "FisaCalcul_L416_VMG", "na", ""})
        ASSERT_TRUE(ArataCaONumeDeClasa(QLatin1String(nume))) << nume;
    // The comparison respects case and punctuation, so rows that look alike are not
    // interchangeable: TRaport_Anexa4 ends in "Anexa 4" and TRaport_ASF_Anexa4 in "ANEXA 4" after
    // the same words. The class is written twice in a row, as text and as template argument, and
    // only the template argument decides which window is built.
    const Caz cazuri[] = {
        // the program's own windows
        {"TForm1", Fereastra<TForm1>(), "Asistenta sociala", true},
        {"TListaPersoane", Fereastra<TListaPersoane>(), "Lista persoane asistate social", true},
        {"TSelectieLunaDeLucru", Fereastra<TSelectieLunaDeLucru>(), "Luna de lucru"},
        {"TVexoProccesWizard", Fereastra<TVexoProccesWizard>(), "Asistent"},
        {"TDownloadFileFromWEB", Fereastra<TDownloadFileFromWEB>(), "Actualizare automata"},
        // person file and its windows
        {"TFisaPersonala", Fereastra<TFisaPersonala>(), "Fisa personala"},
        {"TCautarePersoana", Fereastra<TCautarePersoana>(), "Cautare persoana"},
        {"TIstoricOreDeMunca", Fereastra<TIstoricOreDeMunca>(), "Istoricul orelor de munca"},
        {"TAdaugaOreMunciteEfectiv", Fereastra<TAdaugaOreMunciteEfectiv>(), "Adauga ore de munca"},
        {"TGestionareListaLocalitatiProgram", Fereastra<TGestionareListaLocalitatiProgram>(),
         "Gestionarea listei de localitati"},
        {"TAdaugaDocumentScanat", Fereastra<TAdaugaDocumentScanat>(), "Scaneaza document"},
        // benefits: calculation sheets, tools, documents, change requests
        {"TFisaCalcul_L416_VMG", Fereastra<TFisaCalcul_L416_VMG>(), "Fisa de calcul VMG"},
        {"TFisaCalcul_Alocatii", Fereastra<TFisaCalcul_Alocatii>(),
         "Fisa de calcul alocatie pentru sustinerea familiei"},
        {"TFisaCalcul_Incalzire", Fereastra<TFisaCalcul_Incalzire>(), "Fisa de calcul ajutor pentru incalzire"},
        {"TFisaCalcul_Suplimente", Fereastra<TFisaCalcul_Suplimente>(), "Fisa de calcul supliment pentru energie"},
        {"TRecalculeGenerale", Fereastra<TRecalculeGenerale>(), "Recalculare generala a dosarelor"},
        {"TRecalculeGenerale_2", Fereastra<TRecalculeGenerale_2>(), "Recalculare dosare"},
        {"TListaSpecialaCereri", Fereastra<TListaSpecialaCereri>(), "Lista completa cereri"},
        {"TModificareCerereMasiva", Fereastra<TModificareCerereMasiva>(), "Modificare cerere"},
        {"TGenDisareIncalizrePtToateVMG", Fereastra<TGenDisareIncalizrePtToateVMG>(),
         "Generator automat dosare incalzire pentru toti titularii de dosare VMG"},
        {"TFormColectareDateGenDosareIncalzire", Fereastra<TFormColectareDateGenDosareIncalzire>(),
         "Date pentru generarea dosarelor de incalzire"},
        {"TCerere_L416_VMG", Fereastra<TCerere_L416_VMG>(), "Genereaza cerere"},
        {"TCerere_SuplimentPrescolari", Fereastra<TCerere_SuplimentPrescolari>(),
         "Cerere stimulent educational prescolari"},
        {"TAnchetaSociala_L416_VMG", Fereastra<TAnchetaSociala_L416_VMG>(), "Gestionare anchete sociale"},
        {"TAnchetaSociala_InlocuiesteCererea", Fereastra<TAnchetaSociala_InlocuiesteCererea>(),
         "Operatiuni speciale - stergere cereri legate"},
        {"TVizualizarePozitiiIncomplete", Fereastra<TVizualizarePozitiiIncomplete>(),
         "Lista informatiilor incomplete"},
        {"TCerereDeModificareACereriiInitiale", Fereastra<TCerereDeModificareACereriiInitiale>(),
         "Formular colectare date pentru cererea de modificare a situatiei familiale a titularului de dosar (e)"},
        {"TSincDateMutareCopilLaPersInIntretinere", Fereastra<TSincDateMutareCopilLaPersInIntretinere>(),
         "Colectare date suplimentare pentru mutarea copilului ca persoana in intretinere"},
        // decisions and the monthly closing
        {"TDispozitiaPrimarului", Fereastra<TDispozitiaPrimarului>(), "Dispozitia primarului"},
        {"TDispozitiaPrimarului_Documente", Fereastra<TDispozitiaPrimarului_Documente>(), "Generare dispozitii"},
        {"TDispozitiaPrimaruluiAlocatii", Fereastra<TDispozitiaPrimaruluiAlocatii>(),
         "Dispozitie alocatie pentru sustinerea familiei"},
        {"TDispozitiaPrimaruluiDeModificare", Fereastra<TDispozitiaPrimaruluiDeModificare>(),
         "Dispozitie de modificare"},
        {"TInchidereLuna", Fereastra<TInchidereLuna>(), "Operatiune de inchidere a lunii"},
        {"TCfgListaDocumenteInchidereLuna", Fereastra<TCfgListaDocumenteInchidereLuna>(),
         "Configurare lista documente generabile"},
        {"TAnexa5", Fereastra<TAnexa5>(), "Anexa 5 - Borderou documente stabilire plati noi VMG"},
        {"TAnexa7", Fereastra<TAnexa7>(), "Anexa 7"},
        {"TRaport_Anexa4", Fereastra<TRaport_Anexa4>(), "Colectare date generare raport Anexa 4"},
        {"TRaport_Form_ExportCentralizat", Fereastra<TRaport_Form_ExportCentralizat>(), "Export centralizat"},
        {"TForm_Raport_CentralizatorNumarDosare", Fereastra<TForm_Raport_CentralizatorNumarDosare>(),
         "Centralizator numar dosare per titulari de dosare"},
        {"TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate",
         Fereastra<TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate>(),
         "Persoanele apte de munca si activitatile prestate"},
        // reports
        {"TRapoarteGenerale", Fereastra<TRapoarteGenerale>(), "Rapoarte generale"},
        {"TAnexa6", Fereastra<TAnexa6>(), "Anexa 6 -> Situatie centralizatoare plati VMG"},
        {"TAnexa14", Fereastra<TAnexa14>(), "Anexa14 -> Borderou dispozitii modificare VMG"},
        {"TRaport_ASF_Anexa3", Fereastra<TRaport_ASF_Anexa3>(), "Colectare date generare raport ANEXA 3"},
        {"TRaport_ASF_Anexa4", Fereastra<TRaport_ASF_Anexa4>(), "Colectare date generare raport ANEXA 4"},
        {"TRaport_Anexa16", Fereastra<TRaport_Anexa16>(), "Colectare date pentru a genera ANEXA 16"},
        {"TRaport_Anexa17", Fereastra<TRaport_Anexa17>(), "Colectare date generator anexa 17"},
        {"TRaport_Incalzire_Anexa1b", Fereastra<TRaport_Incalzire_Anexa1b>(),
         "Anexa 1 - Situatia ajutoarelor pentru incalzire"},
        {"TRaport_Statistic1", Fereastra<TRaport_Statistic1>(), "Raport statistic 1"},
        {"TRaport_Form_AvertizareVarstaCopii", Fereastra<TRaport_Form_AvertizareVarstaCopii>(),
         "Avertizare varsta copii"},
        {"TRaport_Form_AvertizareExpirareAdeverinteFinante",
         Fereastra<TRaport_Form_AvertizareExpirareAdeverinteFinante>(), "Avertizare expirare adeverinte finante"},
        {"TRaport_Form_AdeverinteEpxirare_ForteleDeMunca",
         Fereastra<TRaport_Form_AdeverinteEpxirare_ForteleDeMunca>(),
         "Avertizare expirare adeverinte fortele de munca"},
        // imports and exports
        {"TExportXML_ANPIS", Fereastra<TExportXML_ANPIS>(), "Export XML ANPIS"},
        {"TImportDateAJEPIS", Fereastra<TImportDateAJEPIS>(), "Import date venite de la AJEPIS"},
        {"TListaColoaneCititeDinXLS", Fereastra<TListaColoaneCititeDinXLS>(), "Selectati coloana atribuita"},
        // community work and kindergarten
        {"TForm_CompuneOrarZilnic", Fereastra<TForm_CompuneOrarZilnic>(), "Compune orarul zilnic de munca"},
        {"TForm_IstoricOrareActivitateZilnice", Fereastra<TForm_IstoricOrareActivitateZilnice>(),
         "Istoricul activitatilor zilnice inregistrate"},
        {"TForm_Search_TitulariDosare", Fereastra<TForm_Search_TitulariDosare>(),
         "Cautare avansata titulari de dosare"},
        {"TMacrouriOrareZilnice", Fereastra<TMacrouriOrareZilnice>(), "Macrouri orare zilnice"},
        {"TListaCuPrezenteLaGradinita", Fereastra<TListaCuPrezenteLaGradinita>(), "Lista prezentelor la gradinita"},
        {"TListaTitulariPtStimulentePrescolari", Fereastra<TListaTitulariPtStimulentePrescolari>(),
         "Lista titularilor cu copii pentru primirea stimulentelor pentru prescolari"},
        {"TCereInfoDosar", Fereastra<TCereInfoDosar>(), "Numarul si data dosarului"},
        // configuration
        {"TConfigSec", Fereastra<TConfigSec>(), "Configurari"},
        {"TFormUrmarireActvitate", Fereastra<TFormUrmarireActvitate>(),
         "Urmarire activitate pentru utilizatori in program"},
        {"TCereUserSiPassDeService", Fereastra<TCereUserSiPassDeService>(),
         "Acces la sectiuni sensibile ale programului"},
        {"TOperatiuniSQL", Fereastra<TOperatiuniSQL>(), "Operatiuni rezervate service"},
        {"TForm_ConfigurareSemnaturiPeRapoarte", Fereastra<TForm_ConfigurareSemnaturiPeRapoarte>(),
         "Configurarea casetei de semnaturi pentru rapoarte"},
        {"TAdaugaSesiune_AjutorulDeIncalzire", Fereastra<TAdaugaSesiune_AjutorulDeIncalzire>(),
         "Sesiune de configurari pentru ajutorul de incalzire"},
        // a street modified keeps no design name for a caption
        {"TAdaugaStrada (modify)",
         [] {
             // The plain factory is not enough here, because the title under test is the one found
             // after InitializareForm. The pointer keeps the concrete type until that call is
             // made, since QDialog has no such method.
             auto d = std::make_unique<TAdaugaStrada>(nullptr);
             // The record is newly made and nobody fills it in, and the expected title stops right
             // after "localitatea " with no name behind it. That final space takes part in the
             // comparison, so trimming it in the table would fail the row.
             d->InitializareForm(std::make_shared<UStructuriDate::TSTRAZI>(), -1);
             // A unique_ptr cannot be copied, so ownership is moved into a pointer to the base
             // class, the type that the table's factories return.
             return std::unique_ptr<QDialog>(std::move(d));
         },
         "Modificati strada din localitatea "},
    };
    // Rows are taken by reference, which avoids copying the stored factory on each pass.
    for (const Caz &c : cazuri) {
        // The window is built but never shown or executed, so the test needs no clicks and does
        // not block. It sees the title as construction left it, or InitializareForm in the street
        // row; a title set only on showing would not count. The window is destroyed at the end of
        // the pass, before the next one is created.
        const std::unique_ptr<QDialog> w = c.f();
        const QString t = w->windowTitle();
        // A prefix row accepts any ending: "Asistenta sociala" followed by more text passes for
        // TForm1, whereas one extra character fails an exact row. The prefix branch prints the
        // title itself, because EXPECT_TRUE would otherwise report only a false value. The gtest
        // macros are written to work unbraced in an if/else, so the else belongs to this if.
        if (c.inceput)
            EXPECT_TRUE(t.startsWith(QLatin1String(c.titlu))) << c.clasa << ": " << t.toStdString();
        else
            EXPECT_EQ(t, QLatin1String(c.titlu)) << c.clasa;
        // Looks at the real title, whichever branch ran above. For exact rows this also guards the
        // table: a class name such as "ConfigSec" copied into the title column would satisfy the
        // equality and still fail here. For prefix rows it also covers the unchecked ending, where
        // an underscore would be refused.
        EXPECT_FALSE(ArataCaONumeDeClasa(t)) << c.clasa << ": " << t.toStdString();
    }
    // Building the windows must not have produced any recorded message. The check comes once,
    // after the loop, so a failure lists the texts joined by a bar but does not say which window
    // caused them.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}
