// Saves of one person on several workstations at once: the change request, the person file's save and the
// numbers they file.
#include "BazaCerere.h"
#include "StatiiPeServer.h"

#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/SalvareCerere.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/NumereDosar.h"
#include "platform/db/Error.h"

using namespace statiiserver;
using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;
using UCerereDeModificareACereriiInitiale::RezultatSalvare;
using UCerereDeModificareACereriiInitiale::SalveazaCererea;

namespace {

const TDateTime kData = TDateTime::EncodeDate(2024, 5, 6);
constexpr int kNrDosar = 41;

class OrdineBlocari : public BazaCerere
{
protected:
    void TearDown() override
    {
        if (B) {
            std::swap(Cache, cacheB);
            ElibereazaCache();
            std::swap(Cache, cacheB);
        }
        BazaCerere::TearDown();
    }

    void statiaB()
    {
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        testdate::PeAltaStatie(*B, cacheB, *A, [] {
            GlobalTR->StartTransaction();
            CreeazaCache();
            GlobalTR->Commit();
        });
    }

    int cerereVeche(int titular, const QString &nr)
    {
        const int d = dosar(titular, 1, 7);
        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = d;
        c->NR_CERERE = nr;
        c->DATA_CERERE = kData;
        return adauga<TListaCERERI_DOSAR>(c);
    }

    void doiSalvatori(bool schimba);

    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<TCache> cacheB;
};

// A workstation of the test below, run as a process of its own on the server's database: "cerere" saves a
// change request of the holder with an income of H1 and of H17 and a new heating case file; "fisa" saves the
// holder's person file with a new surname and a new heating case file, as the person file's OK does.
TEST_F(OrdineBlocari, DISABLED_Statie)
{
    const auto [rol, t] = IntraCaStatie();
    MesajeInregistrate m;
    if (rol == QLatin1String("cerere")) {
        auto o = incarca(t);
        o->h(1, 1).Bifa = 1;
        o->h(1, 1).Valoare = Currency::FromLei(1200);
        o->h(17, 1).Bifa = 1;
        o->h(17, 1).Valoare = Currency::FromLei(300);
        o->ListaDosareNoi->QuickAdd(tdcmIncalzire, kNrDosar, kData, false, false, false, false, false, false, false,
                                    false, false);
        Gata();
        try {
            const RezultatSalvare r = SalveazaCererea(*o, t, 12, QStringLiteral("12"), kData);
            Raspunde(QStringLiteral("salvat %1").arg((*o->ListaDosareNoi)[0]->nr_dosar), m);
        } catch (const std::exception &e) {
            Raspunde(QStringLiteral("refuzat ") + MesajEroare(e), m);
        }
    } else {
        UAsistentaInput::TPersoana_InFisaPersonala f;
        f.InitializeazaPozitieExistenta(t);
        f.Persoana->NUME = QStringLiteral("Popescu");
        auto d = std::make_unique<UAsistentaInput::TDosarN>();
        d->AdaugaPozitieNouaSiGoala(6);
        d->DOSARE->NR_DOSAR = kNrDosar;
        int &nr = f.ListaDosare->Add(std::move(d))->DOSARE->NR_DOSAR;
        const NumereVazute vazute = NumereVazuteAcum();
        Gata();
        try {
            db::RollbackGuard g(*GlobalTR);
            GlobalTR->StartTransaction();
            const QString spus = RenumeroteazaDosareNoi(*GlobalQ, {&nr}, vazute);
            f.Salveaza(*GlobalQ);
            GlobalTR->Commit();
            if (!spus.isEmpty())
                ShowMessage(spus);
            Raspunde(QStringLiteral("salvat %1").arg(nr), m);
        } catch (const std::exception &e) {
            Raspunde(QStringLiteral("refuzat ") + MesajEroare(e), m);
        }
    }
    ElibereazaCache();
}

} // namespace

// The change request's sections written and the save waiting on a row a third attachment holds, the
// holder's person file saved meanwhile with a new case file of the same number: once the row is let go
// both end within a few seconds, neither waits on the other, and each is told what happened. Let go
// unchanged: both saved, the file's number moved and told. Changed there: the request refused as changed
// meanwhile, the file saved with its number.
void OrdineBlocari::doiSalvatori(bool schimba)
{
    SalvariPeServer s;
    if (s.Server.Gazda.isEmpty())
        GTEST_SKIP() << "no Firebird server could be started";
    const int t = titular(QStringLiteral("Pop"));
    A.reset();
    ASSERT_NO_FATAL_FAILURE(s.Porneste(tmp, "OrdineBlocari.DISABLED_Statie", {"cerere", "fisa"}, t));
    // the third workstation holds the holder's H17 row
    ASSERT_NO_FATAL_FAILURE(
        s.SalveazaPesteRandTinut(QStringLiteral("UPDATE PERSOANE_H17 SET H17_1_NR = 'X9', UTILIZATOR = 'c', "
                                                "CALCULATOR = 'PC3' WHERE ID_PERSOANA = %1")
                                     .arg(t),
                                 schimba));
    if (schimba) {
        EXPECT_EQ(s.Cerere, QStringLiteral("refuzat %1 |").arg(db::MesajConflict()));
        EXPECT_EQ(s.Fisa, QStringLiteral("salvat %1 |").arg(kNrDosar));
    } else {
        EXPECT_EQ(s.Cerere, QStringLiteral("salvat %1 |").arg(kNrDosar));
        EXPECT_TRUE(s.Fisa.startsWith(QStringLiteral("salvat %1 |").arg(kNrDosar + 1)) &&
                    s.Fisa.contains(QStringLiteral("%1 in loc de %2").arg(kNrDosar + 1).arg(kNrDosar)))
            << s.Fisa.toStdString();
    }
    // nothing lost: the file's surname and case file, the request's incomes and case file when saved
    const auto numar = [&](const QString &sql) { return testsupport::Scalar(s.Baza, sql.arg(t)); };
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Popescu' AND ID_PERSOANA = %1")), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(DISTINCT NR_DOSAR) FROM DOSARE WHERE ID_PERSOANA = %1")),
              schimba ? 1 : 2);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H1 WHERE H1_1_VALOARE = 1200 AND ID_PERSOANA = %1")),
              schimba ? 0 : 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H17 WHERE H17_1_NR = 'X9' AND ID_PERSOANA = %1")),
              schimba ? 1 : 0);
    s.Incheie();
}

TEST_F(OrdineBlocari, TwoSavesOfOnePersonWaitOnlyForTheOneAheadWhenItsRowIsLetGoUnchanged)
{
    doiSalvatori(false);
}

TEST_F(OrdineBlocari, TwoSavesOfOnePersonWaitOnlyForTheOneAheadWhenItsRowWasChanged)
{
    doiSalvatori(true);
}

// Two change requests of two holders opened on two workstations are offered two numbers of the series (not
// the digits of "9977/2022" plus one); one is typed the other's offer: saved after it, it gives way to the
// series' next free number and its clerk is told which; the first keeps its own.
TEST_F(OrdineBlocari, TwoRequestsUnderOneApplicationNumberAreSavedUnderTwo)
{
    const int t1 = titular(QStringLiteral("Pop")), t2 = titular(QStringLiteral("Ionescu"));
    cerereVeche(titular(QStringLiteral("Alt")), QStringLiteral("9977/2022"));
    cache();
    statiaB();
    A->Activeaza();
    const int64_t oferit = UCerereDeModificareACereriiInitiale::NumarCerereImplicit();
    EXPECT_LT(oferit, 9977);
    auto oA = incarca(t1);
    std::unique_ptr<TObiect> oB;
    int64_t oferitB = 0;
    testdate::PeAltaStatie(*B, cacheB, *A, [&] {
        oferitB = UCerereDeModificareACereriiInitiale::NumarCerereImplicit();
        oB = incarca(t2);
    });
    ASSERT_EQ(oferitB, oferit + 1);
    oA->ListaDosareNoi->QuickAdd(tdcmIncalzire, 50, kData, false, false, false, false, false, false, false, false,
                                 false);
    oB->ListaDosareNoi->QuickAdd(tdcmIncalzire, 51, kData, false, false, false, false, false, false, false, false,
                                 false);
    {
        MesajeInregistrate m;
        EXPECT_EQ(SalveazaCererea(*oA, t1, oferit, QString::number(oferit), kData).NumarCerere, oferit);
        EXPECT_TRUE(m.Inregistrator.Texte().isEmpty());
    }
    testdate::PeAltaStatie(*B, cacheB, *A, [&] {
        MesajeInregistrate m;
        EXPECT_EQ(SalveazaCererea(*oB, t2, oferit, QString::number(oferit), kData).NumarCerere, oferitB + 1);
        ASSERT_EQ(m.Inregistrator.Texte().size(), 1);
        EXPECT_EQ(m.Inregistrator.Texte()[0],
                  QStringLiteral("Numarul de cerere %1 era deja dat altui document. Cererea a primit numarul %2.")
                      .arg(oferit)
                      .arg(oferitB + 1));
    });
    const auto nr = [&](int t) {
        return A->Int64(QStringLiteral("SELECT CAST(C.NR_CERERE AS BIGINT) FROM CERERI_DOSAR C JOIN DOSARE D ON "
                                       "D.ID_DOSAR = C.ID_DOSAR WHERE D.ID_PERSOANA = %1")
                            .arg(t));
    };
    EXPECT_EQ(nr(t1), oferit);
    EXPECT_EQ(nr(t2), oferitB + 1);
}

// A save that fails reads nothing again: the lists put back the rows it wrote, and a list it did not
// write keeps what it held, another workstation's change included, until its own next refresh.
TEST_F(OrdineBlocari, AFailedSaveReadsAgainOnlyWhatItWrote)
{
    const int t = titular(QStringLiteral("Pop"));
    const int alt = titular(QStringLiteral("Alt"));
    cache();
    auto o = incarca(t);
    o->a1_nume = QStringLiteral("Popescu");
    o->h(1, 1).Bifa = 1;
    // the save fails on the goods section, gone meanwhile, after the person row was written
    A->Sterge(QStringLiteral("PERSOANE_G"), QStringLiteral("DELETE FROM PERSOANE_G WHERE ID_PERSOANA = %1").arg(t));
    o->g1 = 1;
    A->Exec(QStringLiteral("UPDATE PERSOANE_H5 SET H5_1_NR = 'nou', UTILIZATOR = 'x', CALCULATOR = 'PC2' "
                           "WHERE ID_PERSOANA = %1")
                .arg(alt));
    A->Activeaza();
    EXPECT_THROW(SalveazaCererea(*o, t, 12, QStringLiteral("12"), kData), EroareDate);
    std::shared_ptr<TPERSOANE> p;
    ASSERT_TRUE(Cache->ListaPERSOANE->Get(t, p));
    EXPECT_EQ(p->NUME, "Pop");
    TListaPERSOANE_H5 &h5 = *Cache->InfoPersoane->ListaPERSOANE_H5;
    {
        PauzaValidare<TListaPERSOANE_H5> pauza(h5, false);
        TListaPERSOANE_H5::PtrRand r;
        ASSERT_TRUE(h5.Get(alt, r));
        EXPECT_EQ(r->H5_1_NR, QString()) << "a list the save never wrote was read again";
    }
}
