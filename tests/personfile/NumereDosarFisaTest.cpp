// The person file's save against a second workstation that files case files, or holds the numbers
// for a run, while the window is open.

#include "tests/casemodel/FixturaModel.h"

#include "benefits/calculation/NumarFisaCalcul.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace {

using namespace testmodel;

class NumereDosarFisa : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
        auto m = persoanaNoua(QStringLiteral("Pop"));
        adaugaCerere(*dosarNou(*m, 1), QStringLiteral("5"), Zi(2024, 5, 6));
        id = salveaza(*m);
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bob"));
        A->Activeaza();
    }
    void TearDown() override
    {
        B.reset();
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FixturaModel::TearDown();
    }

    std::unique_ptr<TFisaPersonala> deschide()
    {
        auto f = std::make_unique<TFisaPersonala>();
        f->InitializareForm(id);
        return f;
    }

    // A heating case file added on the window; its proposed number.
    static TDOSARE &dosarIncalzire(TFisaPersonala &f)
    {
        TFrameDateFolder *incalzire = f.ListaDosare.GetItem(2)->Frame;
        incalzire->OnClick(QStringLiteral("Ajutorul pentru incalzire"));
        return *incalzire->ListaFise.GetItem(incalzire->ListaFise.Count() - 1)->FRM->DosarN->DOSARE;
    }

    void dosarPeB(int nr)
    {
        B->Exec(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, TIP_DOSAR, DATA_DOSAR, STADIU, "
                               "UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_DOSAR, 1), %1, %2, 2, '2024-05-06', 'A', "
                               "'bob', 'PC')")
                    .arg(id)
                    .arg(nr));
        A->Activeaza();
    }

    int64_t dosareIncalzire() { return numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 6")); }

    int id = -1;
    std::unique_ptr<testdate::Statie> B;
    MesajeInregistrate mesaje;
};

} // namespace

// The number the window proposed is taken on the other workstation before OK: the case file gets the
// next free one and the clerk is told which, even when the cache has read that case file in meanwhile
// (another case file proposed, a page shown).
class NumarPropusLuat : public NumereDosarFisa, public ::testing::WithParamInterface<bool>
{
};

TEST_P(NumarPropusLuat, ANumberTakenElsewhereAfterItWasProposedGivesWayToTheNextFree)
{
    auto f = deschide();
    TDOSARE &d = dosarIncalzire(*f);
    const int propus = d.NR_DOSAR;
    ASSERT_GT(propus, 0);
    dosarPeB(propus);
    if (GetParam())
        Cache->ListaCuDosare->SugestieNumarDosar();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE TIP_DOSAR = 6")), propus + 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE NR_DOSAR = %1").arg(propus)), 1);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de %2").arg(propus + 1).arg(propus)))
        << mesaje.Inregistrator.Texte()[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(CacheRecitit, NumarPropusLuat, ::testing::Bool());

// While another workstation holds the numbers the save waits the lock wait and is refused, nothing written and the
// window kept; once the run has ended the same OK saves under the number proposed.
TEST_F(NumereDosarFisa, ARunHoldingTheNumbersRefusesTheSaveWithNothingWritten)
{
    auto f = deschide();
    const int propus = dosarIncalzire(*f).NR_DOSAR;
    std::optional<RevendicareLucrare> rulare(std::in_place, B->DM->DB, Lucrare::NumereDosare, QStringLiteral("x"));
    A->Activeaza();
    // the save waits the ordinary lock wait, in whole seconds
    GlobalTR->SetLockTimeout(1);
    f->RzBitBtn1Click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(MesajNumereOcupate()));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(dosareIncalzire(), 0);

    rulare.reset();
    GlobalTR->SetLockTimeout(30);
    mesaje.Inregistrator.Goleste();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE TIP_DOSAR = 6")), propus);
}

// The proposed number is filed elsewhere, then OK fails on the person's row held by the other
// workstation's open save: nothing written. OK again once it is free: saved under the next number,
// and the clerk is told of the move against the number she was shown.
TEST_F(NumereDosarFisa, ANumberMovedUnderAFailedSaveIsToldAtTheSaveThatGoesThrough)
{
    auto f = deschide();
    const int propus = dosarIncalzire(*f).NR_DOSAR;
    dosarPeB(propus);
    f->PersoanaLoco->Persoana->NUME = QStringLiteral("Popescu");   // the save writes the person's row
    A->DM->TR.SetLockTimeout(1);
    {
        db::Transaction tr(B->DM->DB);
        tr.StartTransaction();
        db::Query q(B->DM->DB, tr);
        q.SetSQL(QStringLiteral("UPDATE PERSOANE SET TELEFON = '1', UTILIZATOR = 'bob', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(id));
        q.ExecSQL();
        A->Activeaza();
        f->RzBitBtn1Click();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(dosareIncalzire(), 0);
        tr.Rollback();
    }
    A->Activeaza();
    mesaje.Inregistrator.Goleste();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE TIP_DOSAR = 6")), propus + 1);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de %2").arg(propus + 1).arg(propus)))
        << mesaje.Inregistrator.Texte()[0].toStdString();
}

// A stored case file with no number is given one when its page shows it: that number is checked at
// the save as a new one is.
TEST_F(NumereDosarFisa, AStoredCaseFileGivenANumberOnTheWindowHasItCheckedToo)
{
    A->Exec(QStringLiteral("UPDATE DOSARE SET NR_DOSAR = 0 WHERE ID_PERSOANA = %1").arg(id));
    A->Activeaza();
    ElibereazaCache();
    CreeazaCache();
    auto f = deschide();
    TDosarN &dn = *f->ListaDosare.GetItem(0)->Frame->ListaFise.GetItem(0)->FRM->DosarN;
    ASSERT_EQ(dn.DOSARE->NR_DOSAR, 0);
    const int propus = Cache->ListaCuDosare->SugestieNumarDosar();
    dn.DOSARE->NR_DOSAR = propus;   // as the page proposes it
    dn.Stadiu = slModificat;
    dosarPeB(propus);
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE TIP_DOSAR = 1")), propus + 1);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de %2").arg(propus + 1).arg(propus)));
}

// A new sheet's order number, proposed when its window opened, is taken by a sheet saved on the
// other workstation before OK: the sheet gets the next free one and the clerk is told, even once the
// cache has read that sheet in.
TEST_F(NumereDosarFisa, ASheetsProposedOrderNumberTakenElsewhereGivesWayToTheNextFree)
{
    auto f = deschide();
    TDosarN &dn = *f->ListaDosare.GetItem(0)->Frame->ListaFise.GetItem(0)->FRM->DosarN;
    const int cerere = int(numar(QStringLiteral("SELECT ID_CERERE FROM CERERI_DOSAR")));
    TFisaCalculN *fisa = adaugaFisa(dn, Zi(2024, 5, 6), cerere);
    const int propus = UProceduriCalcul::UrmatorulNrOrdineFisa();
    fisa->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = propus;
    {
        // the other workstation's own list, on its own attachment
        B->Activeaza();
        auto alta = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        alta->InitializarePozitieNoua();
        alta->ID_DOSAR = dn.DOSARE->ID_DOSAR;
        alta->ID_CERERE = cerere;
        alta->NR_ORDINE = propus;
        alta->DATA_INTOCMIRII = Zi(2024, 5, 6);
        alta->ESTE_ALOCATIE = QStringLiteral("N");
        db::RollbackGuard g(B->DM->TR);
        B->DM->TR.StartTransaction();
        TListaLISTA_FISE_CALCUL_DOSAR(false).FaInsert(alta, B->DM->Q);
        B->DM->TR.Commit();
    }
    A->Activeaza();
    // another sheet window opened meanwhile reads the other workstation's sheet into the cache
    EXPECT_EQ(UProceduriCalcul::UrmatorulNrOrdineFisaDinCache(), propus + 1);
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE NR_ORDINE = %1").arg(propus)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE NR_ORDINE = %1").arg(propus + 1)),
              1);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de %2").arg(propus + 1).arg(propus)));
}
