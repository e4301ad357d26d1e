/*
 * Ties the class name of each configuration page to a factory that builds the page. Two sources
 * feed one map: a table of plain texts, all shown through TPaginaText, and the pages that have a
 * class of their own. FabricaPaginii is the one entry point from outside; it fills the map on its
 * first call and afterwards only looks names up. No page is created until the returned factory is
 * called, and each call builds a fresh page owned by the caller.
 */
#include "PaginaConfigurare.h"
#include "PaginaImportPersoane.h"
#include "UAjutorulDeIncalzire.h"
#include "UHcl.h"
#include "UIncalzire.h"
#include "UIsr.h"
#include "UNomenclatura.h"
#include "USemnaturi.h"
#include "UUnitate.h"
#include "UUtilizatori.h"
#include "UValoriSalariale.h"
#include "UWeb.h"

#include <map>

namespace {

// A page that only shows text. The members are bare pointers to string literals, which live as
// long as the program, so a record can be copied freely.
struct PaginaText
{
    // The key under which the page is registered, also handed to the page itself.
    const char *Clasa;
    const char *Titlu;
    const char *Text;
};

// The keys are compared letter by letter, so a spelling such as TConfigFrale_ConfigurariSpeciale
// has to match the name asked for exactly. The strings are read as Latin-1: keep them to plain
// letters, since Romanian characters outside that set would come out garbled.
const PaginaText kPaginiText[] = {
    {"TConfigFrame_Info", "Sectiunea de configurare a aplicatiei",
     "Aceasta sectiune contine configurarile globale ale aplicatiei. Accesul este limitat la utilizatorii de "
     "service si la utilizatorii care au drepturi in sectiunea de configurari.\n\n"
     "Sectiunile disponibile sunt:\n"
     " - configurarea unitatii (institutia);\n"
     " - nomenclatorul de adrese: localitatile, strazile fiecarei localitati si codurile postale ale fiecarei "
     "strazi;\n"
     " - utilizatorii programului;\n"
     " - caseta de semnaturi tiparita pe rapoarte."},
    {"TConfigFrame_Info_NomenclaturaStradala", "Sectiunea de configurare a aplicatiei",
     "Nomenclatorul de adrese elimina adresele eronate: aici se inregistreaza toate localitatile primariei, "
     "strazile fiecarei localitati si, pentru fiecare strada, unul sau mai multe coduri postale, deosebite prin "
     "numerele de casa."},
    {"TConfigFrame_AlteConfigurariLegislative", "Alte configurari legislative",
     "Aceasta sectiune urmareste modificarile legislative anuale: numarul mediu de ore al salariului minim brut, "
     "salariul minim brut si actul normativ care le stabileste.\n\n"
     "Daca aceste valori nu sunt configurate, fisele de calcul nu pot fi generate, calculate sau afisate."},
    {"TConfigFrame_HCL", "Configurare HCL",
     "Aceasta sectiune contine hotararile de consiliu local care stabilesc impunerile pe bunuri si venitul minim "
     "garantat per familie."},
    {"TConfigFrale_ConfigurariSpeciale", "Configurari speciale",
     "Configurari speciale, printre care importul listelor de persoane asistate, destinate personalului de "
     "service."},
    {"TConfigFrame_Info_Grafica", "Sectiunea de configurare grafica",
     "Siglele tiparite pe documente (sigla primariei si stema Romaniei) si alegerea formatului de dispozitie "
     "dintre cele pe care programul le contine."},
    {"TConfigFrame_Info_WEB", "Sectiunea de configurare WEB",
     "Legatura cu site-ul institutiei pentru publicarea dispozitiilor primarului: o locatie FTP pentru fisiere si "
     "accese separate pentru inregistrarile din bazele de date ale site-ului."},
    {"TConfigFrame_Info_Integrare", "Integrare cu alte aplicatii",
     "Caile de comunicare dintre acest program, \"Velor - Asistenta sociala\", si celelalte aplicatii ale "
     "primariei, pentru transmiterea de parametri si documente."},
};

// Pagina must derive from TConfigFrame and have a constructor that takes no arguments.
template <class Pagina>
FabricaPagina fabrica()
{
    // The conversion to the base pointer is spelled out so that the lambda returns the same type
    // for every page class.
    return [] { return std::unique_ptr<TConfigFrame>(std::make_unique<Pagina>()); };
}

// Every page class built so far; a page class missing here opens as an empty right side.
std::map<QString, FabricaPagina> registru()
{
    std::map<QString, FabricaPagina> r;
    // Each lambda keeps its own copy of the record, so one piece of code serves every row of the
    // table with that row's key, title and text.
    for (const PaginaText &p : kPaginiText)
        r[QLatin1String(p.Clasa)] = [p] {
            return std::unique_ptr<TConfigFrame>(std::make_unique<TPaginaText>(
                QLatin1String(p.Clasa), QLatin1String(p.Titlu), QLatin1String(p.Text)));
        };
    // Assignment through the index replaces an earlier entry without a word: a class registered
    // under a key of the text table would take the place of its text page. The name is typed
    // twice, as key and as template argument, and the compiler checks only the second.
    r[QStringLiteral("TConfigFrame_Nomenclatura_localitati")] = fabrica<TConfigFrame_Nomenclatura_localitati>();
    r[QStringLiteral("TConfigFrame_Nomenclatura_Strazi")] = fabrica<TConfigFrame_Nomenclatura_Strazi>();
    r[QStringLiteral("TConfigFrame_Nomenclatura_CoduriPostale")] = fabrica<TConfigFrame_Nomenclatura_CoduriPostale>();
    r[QStringLiteral("TConfigFrame_Utilizatori")] = fabrica<TConfigFrame_Utilizatori>();
    r[QStringLiteral("TConfigFrame_HCL_Incalzire")] = fabrica<TConfigFrame_HCL_Incalzire>();
    r[QStringLiteral("TConfigFrame_AjutorulDeIncalzire")] = fabrica<TConfigFrame_AjutorulDeIncalzire>();
    r[QStringLiteral("TConfigFrame_Configurar_WEB")] = fabrica<TConfigFrame_Configurar_WEB>();
    r[QStringLiteral("TConfigFrame_HCL_ListaActivitatilorPrestate")] =
        fabrica<TConfigFrame_HCL_ListaActivitatilorPrestate>();
    r[QStringLiteral("TConfigFrame_HCL_AcordareAjutorUrgenta")] = fabrica<TConfigFrame_HCL_AcordareAjutorUrgenta>();
    r[QStringLiteral("TConfigFrame_HCL_G")] = fabrica<TConfigFrame_HCL_G>();
    r[QStringLiteral("TConfigFrame_AlteConfigurari")] = fabrica<TConfigFrame_AlteConfigurari>();
    r[QStringLiteral("TConfigFrame_ConfigurareUnitate")] = fabrica<TConfigFrame_ConfigurareUnitate>();
    r[QStringLiteral("TConfigFrame_SiglaRomaniei")] = fabrica<TConfigFrame_SiglaRomaniei>();
    r[QStringLiteral("TConfigFrame_SiglaInstitutiei")] = fabrica<TConfigFrame_SiglaInstitutiei>();
    r[QStringLiteral("TConfigFrame_Integrare_Registratura")] = fabrica<TConfigFrame_Integrare_Registratura>();
    r[QStringLiteral("TConfigFrame_CasetaSemnaturiPeRapoarte")] = fabrica<TConfigFrame_CasetaSemnaturiPeRapoarte>();
    r[QStringLiteral("TTConfigFrame_ListaDelegatiPrimarie")] = fabrica<TTConfigFrame_ListaDelegatiPrimarie>();
    r[QStringLiteral("TConfigFrame_SalariulMinimBrut")] = fabrica<TConfigFrame_SalariulMinimBrut>();
    r[QStringLiteral("TConfigFrame_HCL_VenitulMinimPerFamilie")] = fabrica<TConfigFrame_HCL_VenitulMinimPerFamilie>();
    r[QStringLiteral("TCOnfigFrame_ISR")] = fabrica<TCOnfigFrame_ISR>();
    r[QStringLiteral("TConfigFrame_ISR_pt_ASF")] = fabrica<TConfigFrame_ISR_pt_ASF>();
    r[QStringLiteral("TConfigFrame_ISR_pt_SuplimentEducational")] =
        fabrica<TConfigFrame_ISR_pt_SuplimentEducational>();
    r[QStringLiteral("TConfigFrame_ConfigurariSpeciale_Pg1")] = fabrica<TConfigFrame_ConfigurariSpeciale_Pg1>();
    return r;
}

} // namespace

// Returns a copy of the factory, or an empty one for an unknown name, so the caller has to test
// the result before calling it.
FabricaPagina FabricaPaginii(const QString &clasa)
{
    // Built once, at the first call; the language guarantees a single initialisation even if two
    // threads arrive together. Being const, the map takes no pages later on.
    static const std::map<QString, FabricaPagina> r = registru();
    auto it = r.find(clasa);
    return it == r.end() ? FabricaPagina() : it->second;
}
