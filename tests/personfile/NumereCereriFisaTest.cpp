// Application and inquiry numbers on two workstations: the person file's new documents, numbered from the
// series as their forms number them, against a change request that offers or is typed a number.

#include "tests/casemodel/FixturaModel.h"

#include "benefits/calculation/NumarFisaCalcul.h"
#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/changerequest/TListaDosareNoi.h"
#include "benefits/changerequest/TObiect.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TGeneratoare.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

using namespace testmodel;
using namespace UHelper_CerereDeModificareACereriiInitiale;

// the series and the largest application, as in a town that takes the proposed numbers
constexpr int64_t kUltimulDat = 99910000;
const TDateTime kDataCereri = Zi(2024, 5, 6);

class NumereCereriFisa : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
        auto pop = persoanaNoua(QStringLiteral("Pop"));
        adaugaCerere(*dosarNou(*pop, 1), QString::number(kUltimulDat), kDataCereri);
        id = salveaza(*pop);
        auto ion = persoanaNoua(QStringLiteral("Ionescu"));
        adaugaCerere(*dosarNou(*ion, 1), QStringLiteral("7"), kDataCereri);
        altTitular = salveaza(*ion);
        A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO %1").arg(kUltimulDat));
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bob"));
        peB([] {
            GlobalTR->StartTransaction();
            CreeazaCache();
            GlobalTR->Commit();
        });
    }
    void TearDown() override
    {
        if (B)
            peB([] { ElibereazaCache(); });
        B.reset();
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FixturaModel::TearDown();
    }

    template <class F>
    void peB(F &&f)
    {
        testdate::PeAltaStatie(*B, cacheB, *A, std::forward<F>(f));
    }

    std::unique_ptr<TFisaPersonala> deschide()
    {
        auto f = std::make_unique<TFisaPersonala>();
        f->InitializareForm(id);
        return f;
    }

    // The stored VMG case file as the window holds it.
    static TDosarN &dosarVmg(TFisaPersonala &f) { return *f.ListaDosare.GetItem(0)->Frame->ListaFise.GetItem(0)->FRM->DosarN; }

    // A new application on the window, numbered as the application form numbers it, with its filed copy.
    static TCerereN &cerereNoua(TFisaPersonala &f)
    {
        TCerereN &c = *adaugaCerere(dosarVmg(f), QString::number(NumarDocumentPropus()), kDataCereri);
        c.BKCerere = std::make_shared<TBKCerere_BK>();
        c.BKCerere->Initializare(-2);
        c.BKCerere->NR_CERERE = c.CERERI_DOSAR->NR_CERERE;
        return c;
    }

    // A new inquiry on the window, numbered as the inquiry form numbers it.
    static TANCHETE_SOCIALE_DOSAR &anchetaNoua(TFisaPersonala &f)
    {
        TDosarN &d = dosarVmg(f);
        auto a = std::make_unique<TAnchetaSocialaN>();
        TANCHETE_SOCIALE_DOSAR &r = *a->ANCHETE_SOCIALE_DOSAR;
        r.ID_PERSOANA = d.DOSARE->ID_PERSOANA;
        r.ID_DOSAR = d.DOSARE->ID_DOSAR;
        r.ID_CERERE = d.ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE;
        r.DATA_ANCHETA = kDataCereri;
        r.NR_DOCUMENT = QString::number(NumarDocumentPropus());
        return *d.ListaAncheteSociale->Add(std::move(a))->ANCHETE_SOCIALE_DOSAR;
    }

    // A change request of the other holder on B filing a new heating case file, saved with the number the
    // window offers, or `tastat`; the number it was saved under.
    int64_t cererePeB(const QString &tastat = QString())
    {
        int64_t salvat = 0;
        peB([&] {
            auto o = std::make_unique<TObiect>();
            o->ListeDate = std::make_unique<TListeDate>(altTitular);
            o->ListaDosareNoi = std::make_unique<TListaDosareNoi>();
            o->IncarcaDinCache(altTitular);
            o->AmTerminatDeImplementatInitialele();
            o->ListaDosareNoi->QuickAdd(tdcmIncalzire, 60 + ++cereriPeB, kDataCereri, false, false, false, false, false,
                                        false, false, false, false);
            const int64_t oferit = UCerereDeModificareACereriiInitiale::NumarCerereImplicit();
            const QString text = tastat.isEmpty() ? QString::number(oferit) : tastat;
            salvat = UCerereDeModificareACereriiInitiale::SalveazaCererea(*o, altTitular, NumarDocumentSemnificativ(text),
                                                                          text, kDataCereri)
                         .NumarCerere;
        });
        return salvat;
    }

    // Numbers of the series stored for two documents.
    int64_t numereDeDouaOri()
    {
        return numar(QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT N FROM (SELECT TRIM(NR_CERERE) N FROM CERERI_DOSAR UNION ALL "
            "SELECT TRIM(NR_DOCUMENT) FROM ANCHETE_SOCIALE_DOSAR) GROUP BY N HAVING COUNT(*) > 1)"));
    }

    QStringList spuse() { return mesaje.Inregistrator.Texte(); }

    int id = -1, altTitular = -1, cereriPeB = 0;
    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<TCache> cacheB;
    MesajeInregistrate mesaje;
};

} // namespace

// The change request saved first draws its number from the series: the application form opened after it
// proposes the next one, and the OK keeps it without a word.
TEST_F(NumereCereriFisa, ARequestSavedFirstLeavesTheFormsTheNextNumber)
{
    ASSERT_EQ(cererePeB(), kUltimulDat + 1);
    auto f = deschide();
    TCerereN &c = cerereNoua(*f);
    EXPECT_EQ(c.CERERI_DOSAR->NR_CERERE, QString::number(kUltimulDat + 2));
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(spuse().isEmpty()) << spuse().join("|").toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '%1'").arg(kUltimulDat + 2)), 1);
    EXPECT_EQ(numereDeDouaOri(), 0);
}

// The form opened first proposed the number the change request then is typed and saves on the other
// workstation: the file's document gives way to the next free number, and its clerk is told which, after
// the save; an application's filed copy bears the number it got.
TEST_F(NumereCereriFisa, AFormOpenedFirstGivesWayToTheRequestSavedBeforeItsOk)
{
    struct Caz
    {
        const char *nume;
        bool ancheta;
        const char *mesaj;
    };
    for (const Caz &caz : {Caz{"application", false, "Numarul de cerere propus a fost dat intre timp altui document, de "
                                                      "pe alt calculator. Cererea noua a primit numarul %1 in loc de %2."},
                           Caz{"inquiry", true, "Numarul de ancheta sociala propus a fost dat intre timp altui document, "
                                                "de pe alt calculator. Ancheta sociala noua a primit numarul %1 in loc "
                                                "de %2."}}) {
        SCOPED_TRACE(caz.nume);
        mesaje.Inregistrator.Goleste();
        auto f = deschide();
        TCerereN *c = nullptr;
        TANCHETE_SOCIALE_DOSAR *a = nullptr;
        QString *nr = nullptr;
        if (caz.ancheta) {
            a = &anchetaNoua(*f);
            nr = &a->NR_DOCUMENT;
        } else {
            c = &cerereNoua(*f);
            nr = &c->CERERI_DOSAR->NR_CERERE;
        }
        const int64_t propus = nr->toLongLong();
        ASSERT_EQ(cererePeB(*nr), propus);
        f->RzBitBtn1Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // the series' next free number: past the one the request's window drew for its offer
        const int64_t dat = propus + 2;
        ASSERT_EQ(spuse().size(), 1) << spuse().join("|").toStdString();
        EXPECT_EQ(spuse()[0], QString::fromLatin1(caz.mesaj).arg(dat).arg(propus));
        EXPECT_EQ(*nr, QString::number(dat));
        EXPECT_EQ(numereDeDouaOri(), 0);
        if (c) {
            const int idCerere = c->CERERI_DOSAR->ID_CERERE;
            EXPECT_EQ(numar(QStringLiteral("SELECT CAST(NR_CERERE AS BIGINT) FROM CERERI_DOSAR WHERE ID_CERERE = %1")
                                .arg(idCerere)),
                      dat);
            EXPECT_EQ(numar(QStringLiteral("SELECT CAST(NR_CERERE AS BIGINT) FROM BK_CERERE WHERE ID_CERERE = %1")
                                .arg(idCerere)),
                      dat);
        } else {
            EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ANCHETE_SOCIALE_DOSAR WHERE NR_DOCUMENT = '%1'")
                                .arg(dat)),
                      1);
        }
    }
}

// Two new documents of one OK typed under one number, or under a number stored long before: the later one
// takes the next free number of the series; a number no document holds stands.
TEST_F(NumereCereriFisa, ADocumentOfTheSameSaveOrAStoredOneHoldsTheNumber)
{
    auto f = deschide();
    TCerereN &c = cerereNoua(*f);
    c.CERERI_DOSAR->NR_CERERE = QStringLiteral("0007");   // the other holder's application "7"
    TANCHETE_SOCIALE_DOSAR &a = anchetaNoua(*f);
    a.NR_DOCUMENT = QStringLiteral("555");
    TANCHETE_SOCIALE_DOSAR &b = anchetaNoua(*f);
    b.NR_DOCUMENT = QStringLiteral("5/55");
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(c.CERERI_DOSAR->NR_CERERE, QString::number(kUltimulDat + 4));
    EXPECT_EQ(a.NR_DOCUMENT, QStringLiteral("555"));
    EXPECT_EQ(b.NR_DOCUMENT, QString::number(kUltimulDat + 5));
    ASSERT_EQ(spuse().size(), 1);
    EXPECT_TRUE(spuse()[0].contains(QStringLiteral("Cererea noua a primit numarul %1 in loc de 0007.").arg(kUltimulDat + 4)))
        << spuse()[0].toStdString();
    EXPECT_TRUE(spuse()[0].contains(QStringLiteral("Ancheta sociala noua a primit numarul %1 in loc de 5/55.").arg(kUltimulDat + 5)))
        << spuse()[0].toStdString();
}

// An OK that fails after its number moved writes nothing and shows the number the clerk was given; the OK
// that goes through judges it again and tells the move once.
TEST_F(NumereCereriFisa, ANumberMovedUnderAFailedSaveIsToldAtTheSaveThatGoesThrough)
{
    auto f = deschide();
    TCerereN &c = cerereNoua(*f);
    const int64_t propus = c.CERERI_DOSAR->NR_CERERE.toLongLong();
    ASSERT_EQ(cererePeB(c.CERERI_DOSAR->NR_CERERE), propus);
    f->PersoanaLoco->Persoana->NUME = QStringLiteral("Popescu");   // the save writes the person's row
    A->DM->TR.SetLockTimeout(1);
    {
        db::Transaction tr(B->DM->DB);
        tr.StartTransaction();
        db::Query q(B->DM->DB, tr);
        q.SetSQL(QStringLiteral("UPDATE PERSOANE SET TELEFON = '1', UTILIZATOR = 'bob', CALCULATOR = 'PC' "
                                "WHERE ID_PERSOANA = %1")
                     .arg(id));
        q.ExecSQL();
        A->Activeaza();
        f->RzBitBtn1Click();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(c.CERERI_DOSAR->NR_CERERE, QString::number(propus));
        EXPECT_EQ(c.BKCerere->NR_CERERE, QString::number(propus));
        tr.Rollback();
    }
    A->Activeaza();
    mesaje.Inregistrator.Goleste();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_EQ(spuse().size(), 1) << spuse().join("|").toStdString();
    EXPECT_TRUE(spuse()[0].contains(QStringLiteral("in loc de %1.").arg(propus))) << spuse()[0].toStdString();
    EXPECT_GT(c.CERERI_DOSAR->NR_CERERE.toLongLong(), propus);
    EXPECT_EQ(numereDeDouaOri(), 0);
}

// A registry number typed with its date ("1234/15.01.2025", its digits past the 32-bit range) is stored and
// left alone: an OK whose number gives way afterwards takes the series' next free number, not one past those
// digits; and a series that some older run already moved past 2,147,483,647 still proposes and checks.
TEST_F(NumereCereriFisa, ARegistryNumberWithItsDateNeitherLeapsTheSeriesNorStopsTheForms)
{
    ASSERT_EQ(cererePeB(QStringLiteral("1234/15.01.2025")), 123415012025);
    auto f = deschide();
    TCerereN &c = cerereNoua(*f);
    const int64_t propus = c.CERERI_DOSAR->NR_CERERE.toLongLong();
    EXPECT_LT(propus, kUltimulDat + 10);
    c.CERERI_DOSAR->NR_CERERE = QStringLiteral("7");   // stored long before
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(c.CERERI_DOSAR->NR_CERERE, QString::number(propus + 1));
    ASSERT_EQ(spuse().size(), 1);
    EXPECT_EQ(spuse()[0], QStringLiteral("Numarul de cerere era deja dat altui document. Cererea noua a primit "
                                         "numarul %1 in loc de 7.")
                              .arg(propus + 1));
    EXPECT_EQ(numereDeDouaOri(), 0);

    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 123415012024"));
    A->Activeaza();
    auto g = deschide();
    TCerereN &d = cerereNoua(*g);
    EXPECT_EQ(d.CERERI_DOSAR->NR_CERERE, QStringLiteral("123415012026")) << "past the number stored";
    EXPECT_EQ(Cache->Generatoare->Get_value_G_NR_DOCUMENT(), 123415012027);
    d.CERERI_DOSAR->NR_CERERE = QStringLiteral("1234/15.01.2025");
    mesaje.Inregistrator.Goleste();
    g->RzBitBtn1Click();
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(d.CERERI_DOSAR->NR_CERERE, QStringLiteral("123415012028"));
    EXPECT_EQ(numereDeDouaOri(), 0);
}

// Two new sheets filed in one OK, each proposed the same order number by its dialog: the later one takes the
// next free number and the clerk is told; no two sheets bear one number.
TEST_F(NumereCereriFisa, TwoNewSheetsOfOneOkGetTwoOrderNumbers)
{
    auto f = deschide();
    TDosarN &dn = dosarVmg(*f);
    const int cerere = dn.ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE;
    const int propus = UProceduriCalcul::UrmatorulNrOrdineFisa();
    TFisaCalculN *prima = adaugaFisa(dn, kDataCereri, cerere);
    TFisaCalculN *aDoua = adaugaFisa(dn, kDataCereri, cerere);
    prima->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = aDoua->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = propus;
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(prima->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE, propus);
    EXPECT_EQ(aDoua->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE, propus + 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT NR_ORDINE) FROM LISTA_FISE_CALCUL_DOSAR")), 0);
    ASSERT_EQ(spuse().size(), 1);
    EXPECT_EQ(spuse()[0], QStringLiteral("Numarul de ordine era deja dat altei fise de calcul. Fisa noua a primit "
                                         "numarul %1 in loc de %2.")
                              .arg(propus + 1)
                              .arg(propus));
}
