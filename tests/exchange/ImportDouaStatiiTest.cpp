#include "BazaImport.h"

#include "datamodel/Eroare.h"
#include "datamodel/RevendicareLucrare.h"
#include "exchange/Anexa2.h"
#include "exchange/ImportPersoane.h"
#include "platform/files/Foaie.h"
#include "tests/support/ServerPropriu.h"

#include <QElapsedTimer>

using namespace testimport;
using namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane;

namespace {

// A second workstation of the same clerk on the same database, with its own attachment and cache,
// made the current one only for what `PeB` runs. With the parameter true both workstations reach the
// database through a server, as on a town hall's network.
class ImportDouaStatii : public BazaImport, public ::testing::WithParamInterface<bool>
{
protected:
    // False when the server the parameter asks could not start.
    bool PornesteB()
    {
        if (GetParam()) {
            QString gazda = testsupport::ServerComun();
            if (gazda.isEmpty()) {
                propriu = std::make_unique<testsupport::ServerPropriu>();
                gazda = propriu->Gazda;
            }
            if (gazda.isEmpty())
                return false;
            ElibereazaCache();
            A.reset();
            tmp.Db().Close();   // the server opens the file from now on
            baza = gazda + u':' + tmp.Path();
            A = std::make_unique<testdate::Statie>(baza, cont, QStringLiteral("ana"));
            GlobalTR->StartTransaction();
            CreeazaCache();
            GlobalTR->Commit();
        }
        B = GetParam() ? std::make_unique<testdate::Statie>(baza, cont, QStringLiteral("ana"))
                       : std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        std::swap(Cache, cacheB);
        B->DM->TR.StartTransaction();
        CreeazaCache();
        B->DM->TR.Commit();
        std::swap(Cache, cacheB);
        A->Activeaza();
        return true;
    }

    void TearDown() override
    {
        if (cacheB) {
            std::swap(Cache, cacheB);
            ElibereazaCache();
            std::swap(Cache, cacheB);
        }
        B.reset();
        BazaImport::TearDown();
        if (propriu)
            A.reset();   // before its server stops
    }

    template <class F>
    void PeB(F &&f)
    {
        testdate::PeAltaStatie(*B, cacheB, *A, std::forward<F>(f));
    }

    // What a second run started meanwhile is told; it must be told at once.
    template <class F>
    QString Refuz(F f)
    {
        QString spus = QStringLiteral("<nimic>");
        PeB([&] {
            QElapsedTimer ceas;
            ceas.start();
            try {
                f();
            } catch (const UStructuriDate::EroareDate &e) {
                spus = e.Message();
            }
            EXPECT_LT(ceas.elapsed(), 10000);
        });
        return spus;
    }

    const QStringList cont{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
    QString baza;
    std::unique_ptr<testsupport::ServerPropriu> propriu;
    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<UStructuriDate::TCache> cacheB;
};

TListaCorelareColoane HartaPersoane()
{
    TListaCorelareColoane h;
    h.PopuleazaManualLista();
    for (const auto &[tinta, coloana] : std::initializer_list<std::pair<const char *, const char *>>{
             {"NUME", "Nume"}, {"PRENUME", "Prenume"}, {"CNP", "CNP"}, {"LOCALITATE", "Localitate"},
             {"STRADA", "Strada"}, {"COD_POSTAL", "Cod postal"}})
        h.Alege(tinta, coloana);
    return h;
}

} // namespace

// The persons workbook imported on two workstations at once: the second is told, and the persons,
// localities and streets are there once.
TEST_P(ImportDouaStatii, ThePersonsImportRunsOnceAtATime)
{
    if (!PornesteB())
        GTEST_SKIP() << "no Firebird server could be started";
    const files::Foaie foaie = files::CitesteFoaie(Fixtura("persoane.xlsx"), QStringLiteral("Sheet1"));
    const TListaCorelareColoane h = HartaPersoane();
    QString spus;
    TImportPersoane a;
    ASSERT_TRUE(a.Preluare(foaie, h, [&](int, int, const QString &text, const QDateTime &) {
        if (spus.isEmpty() && text == QLatin1String("Preiau persoanele"))
            spus = Refuz([&] {
                TImportPersoane b;
                b.Preluare(foaie, h);
            });
    }));
    // on a server the holding computer is named after the text
    EXPECT_TRUE(spus.startsWith(MesajLucrareOcupata(QStringLiteral("Importul persoanelor")))) << spus.toStdString();
    EXPECT_EQ(Numar("select count(*) from persoane"), 3);
    EXPECT_EQ(Numar("select count(*) from localitati where denumire in ('Vale', 'vale')"), 2);
    EXPECT_EQ(Numar("select count(*) from strazi"), 3);

    // once the first has ended, the second finds the persons and writes nothing
    bool scris = true;
    PeB([&] {
        TImportPersoane b;
        scris = b.Preluare(foaie, h);
    });
    EXPECT_FALSE(scris);
    EXPECT_EQ(Numar("select count(*) from persoane"), 3);
    EXPECT_EQ(Numar("select count(*) from (select cnp from persoane group by cnp having count(*) > 1)"), 0);
}

// The employment agency's workbook imported on two workstations at once, then once more on the
// second: every certificate, employment and refusal is held once.
TEST_P(ImportDouaStatii, TheEmploymentAgencyImportRunsOnceAtATime)
{
    Gospodarie g;
    g.Creeaza();
    if (!PornesteB())
        GTEST_SKIP() << "no Firebird server could be started";
    const QString fisier = Fixtura("anexa2.xlsx");
    QString spus;
    UImportDateAJEPIS::StartWork(fisier, [&](const QString &text, int element, int, int) {
        if (spus.isEmpty() && element == 1 && text.startsWith(QLatin1String("Adaug informatiile legate de angajari")))
            spus = Refuz([&] { UImportDateAJEPIS::StartWork(fisier, {}); });
    });
    // on a server the holding computer is named after the text
    EXPECT_TRUE(spus.startsWith(MesajLucrareOcupata(QStringLiteral("Importul anexei 2")))) << spus.toStdString();
    const int64_t adeverinte = Numar("select count(*) from adeverinte_fortele_de_munca");
    EXPECT_EQ(adeverinte, 4);

    PeB([&] { UImportDateAJEPIS::StartWork(fisier, {}); });
    EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), adeverinte);
    EXPECT_EQ(Numar("select count(*) from angajari"), 1);
    EXPECT_EQ(Numar("select count(*) from refuz_loc_de_munca"), 1);
    EXPECT_EQ(Numar("select count(*) from refuz_curs"), 1);
}

INSTANTIATE_TEST_SUITE_P(Motoare, ImportDouaStatii, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "Server" : "Local"; });
