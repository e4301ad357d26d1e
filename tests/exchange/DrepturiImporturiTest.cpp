// The imports that write holders' certificates, employments and refusals, run by a clerk who may
// not change holders: refused where they write, with nothing written; with the right they write.
#include "BazaImport.h"

#include "datamodel/Eroare.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/Anexa2.h"
#include "exchange/PreluareAdeverinte.h"
#include "exchange/ui/UImportDateAJEPIS.h"
#include "exchange/ui/UPreluareAdeverinte_AJOFM_ANAF.h"

#include <QPushButton>

using namespace testimport;

namespace {

// The text the import windows show for a missing right. The import functions themselves throw
// instead, with MesajFaraAccesLaSalvare().
const QString FaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

// Adds to the import fixture a household and a clerk with id 4, whose rights each test chooses
// with drepturi(). The rights object and the logged-in id are globals, so TearDown clears both
// before the base class releases the cache.
class DrepturiImporturi : public BazaImport
{
protected:
    void SetUp() override
    {
        BazaImport::SetUp();
        g.Creeaza();
        A->Exec("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
                "UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', 'referent', '1', 'ana', 'PC')");
    }
    void TearDown() override
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        BazaImport::TearDown();
    }

    // The clerk's rights loaded as the start-up loads them.
    void drepturi(std::initializer_list<int> sectiuni)
    {
        // The earlier rights go first, so a second call in the same test replaces the set instead
        // of adding to it.
        A->Exec("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4");
        for (int s : sectiuni)
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "VALUES (4, %1, 'ana', 'PC')")
                        .arg(s));
        // The rows must be written before this point: the rights object is built from the
        // database, and a later change to the table calls for a new one.
        Scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    }

    // Rows of the holders' tables the imports write, in the database and in the cache.
    QList<int64_t> scrise()
    {
        // Eight numbers in a fixed order: five table counts, then three cache counts. The two
        // kinds of refusal are counted in the database alone. Comparing both sides shows a row
        // that reached one but not the other.
        const auto &info = *Cache->InfoPersoane;
        return {Numar("select count(*) from adeverinte_fortele_de_munca"), Numar("select count(*) from adeverinte_finante"),
                Numar("select count(*) from angajari"), Numar("select count(*) from refuz_loc_de_munca"),
                Numar("select count(*) from refuz_curs"),
                int64_t(info.ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().Count()),
                int64_t(info.ListaADEVERINTE_FINANTE->Lista().Count()), int64_t(info.ListaANGAJARI->Lista().Count())};
    }

    Gospodarie g;
};

// Does what the window does without its questions: fills the two lists from the current data and
// passes them on with a fixed date, 5 March 2024.
int genereaza(const char *pentru)
{
    UPreluareAdeverinte_AJOFM_ANAF::TListaTitulari titulari;
    UPreluareAdeverinte_AJOFM_ANAF::TListaComponentaPersoaneLoco componente;
    titulari.Populeaza();
    componente.Populeaza();
    return UPreluareAdeverinte_AJOFM_ANAF::GenereazaAdeverintele(QLatin1String(pentru), TDateTime::EncodeDate(2024, 3, 5),
                                                                titulari, componente);
}

// One import to run under both sets of rights. ruleaza is a plain function pointer, so the lambdas
// given for it cannot capture anything.
struct CazImport
{
    const char *import;
    void (*ruleaza)();
    QList<int64_t> cuDreptul;   // as scrise() counts them
};

// Lets GoogleTest name the import in its messages instead of dumping the bytes of the struct; it
// is found through the namespace of CazImport.
void PrintTo(const CazImport &c, std::ostream *os)
{
    *os << c.import;
}

class ImportFaraDrept : public DrepturiImporturi, public ::testing::WithParamInterface<CazImport>
{
};

} // namespace

// The same import runs twice on one database. The refused run must leave all eight counts at zero,
// which is also what makes the counts after the second run the work of that run alone.
TEST_P(ImportFaraDrept, WritesHoldersRowsOnlyWithTheRightToChangeHolders)
{
    const CazImport &c = GetParam();
    drepturi({25, 9, 26, 13, 14, 15, 24});   // every right but the one to change holders
    try {
        c.ruleaza();
        // Reached when the import returns normally, so a missing exception is a failure and not a
        // silent pass.
        ADD_FAILURE() << "not refused";
    } catch (const UStructuriDate::EroareDate &e) {
        EXPECT_EQ(e.Message(), MesajFaraAccesLaSalvare());
    }
    EXPECT_EQ(scrise(), QList<int64_t>(8, 0));
    EXPECT_TRUE(Texte().isEmpty()) << "the refusal is the caller's to show: " << Texte().join("|").toStdString();
    EXPECT_FALSE(GlobalTR->Active());

    // 19 is the right the first list lacked; 25 was there before.
    drepturi({25, 19});
    c.ruleaza();
    EXPECT_EQ(scrise(), c.cuDreptul);
    EXPECT_TRUE(Texte().isEmpty()) << Texte().join("|").toStdString();
}

// The counts follow scrise(). For Anexa2, {4, 0, 1, 1, 1, 4, 0, 1} means four work certificates,
// one employment, one job refusal and one course refusal in the tables, then four certificates and
// one employment in the cache.
INSTANTIATE_TEST_SUITE_P(
    Importuri, ImportFaraDrept,
    ::testing::Values(
        CazImport{"Anexa2", [] { UImportDateAJEPIS::StartWork(Fixtura("anexa2.xlsx"), {}); }, {4, 0, 1, 1, 1, 4, 0, 1}},
        // a caller running the steps in its own transaction reaches the same check
        CazImport{"Anexa2Pasi",
                  [] {
                      UImportDateAJEPIS::TAnexa2 anexa;
                      anexa.Populeaza(Fixtura("anexa2.xlsx"), {});
                      // When a step throws, Commit is not reached and the guard ends the
                      // transaction, as the test's check on GlobalTR->Active() requires.
                      db::RollbackGuard garda(*GlobalTR);
                      GlobalTR->StartTransaction();
                      anexa.AdaugCererileNoi_TitulariDosare({}, *GlobalQ);
                      anexa.AdaugaDataDeAngajare({}, *GlobalQ);
                      GlobalTR->Commit();
                  },
                  {1, 0, 1, 0, 0, 1, 0, 1}},
        CazImport{"ANAF", [] { genereaza("ANAF"); }, {0, 4, 0, 0, 0, 0, 4, 0}},
        CazImport{"AJOFM", [] { genereaza("AJOFM"); }, {4, 0, 0, 0, 0, 4, 0, 0}}),
    [](const ::testing::TestParamInfo<CazImport> &i) { return std::string(i.param.import); });

// The windows' buttons are disabled; reached anyway they tell the clerk once, before any other
// question, and write nothing.
TEST_F(DrepturiImporturi, TheImportWindowsRefuseBeforeAskingAnything)
{
    drepturi({25});
    {
        TImportDateAJEPIS w;
        w.AlegeFisier = [](QWidget *) { return Fixtura("anexa2.xlsx"); };
        w.RzBitBtn1->click();
        EXPECT_FALSE(w.RzBitBtn4->isEnabled());
        // Called directly, because click() on a disabled button does nothing in Qt and the check
        // inside the handler would not be reached.
        w.RzBitBtn4Click();
        EXPECT_EQ(Texte(), QStringList{FaraAcces});
        EXPECT_NE(w.result(), QDialog::Accepted);
        EXPECT_FALSE(w.RzBitBtn4->isEnabled()) << "a refused run leaves the button as it was";
    }
    for (const char *pentru : {"AJOFM", "ANAF"}) {
        SCOPED_TRACE(pentru);
        // Each window must give exactly one message, so those of the window before are dropped.
        mesaje.Inregistrator.Goleste();
        TPreluareAdeverinte_AJOFM_ANAF w;
        w.InitilaizareForm(QLatin1String(pentru));
        EXPECT_FALSE(w.RzBitBtn1->isEnabled());
        // no tick: a run would first ask whether to register everyone
        w.RzBitBtn1Click();
        EXPECT_EQ(Texte(), QStringList{FaraAcces});
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(scrise(), QList<int64_t>(8, 0));

    // The counterpart: with right 19 the same buttons are enabled, so the refusals above come from
    // the right and not from an empty window.
    drepturi({25, 19});
    TImportDateAJEPIS a;
    EXPECT_TRUE(a.RzBitBtn4->isEnabled());
    TPreluareAdeverinte_AJOFM_ANAF p;
    p.InitilaizareForm(QStringLiteral("AJOFM"));
    EXPECT_TRUE(p.RzBitBtn1->isEnabled());
}
