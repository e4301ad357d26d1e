// The filed social inquiry: built from the live model, built once from the stored tables, saved and read back.
#include "FixturaCopii.h"

#include "datamodel/Eroare.h"

namespace testcopii {
namespace {

class CopiiAncheta : public FixturaCopii
{
};

TEST_F(CopiiAncheta, TheEnergySupplementSignsAsTheHeatingInquiryAndAReadBackKeepsTheTransaction)
{
    // Signatures are configured under the heating inquiry's name, while the copy below is built
    // for "Supliment energie". They must exist before the copy is constructed, since it has them
    // right after construction.
    semneaza(QStringLiteral("Ancheta incalzire"), QStringLiteral("Asistent"), QStringLiteral("Ana Asistent"));
    const auto [persoana, cerere] = cerereSalvata(tdAjutorIncalzire, QStringLiteral("2"), 1, 1);
    const int ancheta = anchetaSalvata(persoana, tdAjutorIncalzire);

    auto m = std::make_unique<TPersoana_InFisaPersonala>();
    m->InitializeazaPozitieExistenta(persoana);
    // Set on the loaded model and not saved with it. The copy built from the model carries the
    // value, but the copy read back further down has it empty.
    m->InfoPersoana->PERSOANE_F->F_POD_GAZE = QStringLiteral("POD1");
    m->CalculeazaVenituri();
    // The id -1 goes with a build from the live model; a real inquiry id, as used below, reads the
    // filed copy instead.
    TBKAnchetaSociala_BK a(-1, QStringLiteral("Supliment energie"), m.get(), QStringLiteral("A7"), Zi(2024, 3, 7),
                           QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l"), 2);
    EXPECT_EQ(a.FUNCTIE1, QStringLiteral("Asistent"));
    EXPECT_EQ(a.FUNCTIONAR1, QStringLiteral("Ana Asistent"));
    EXPECT_EQ(a.TITULAR_JUDET, a.DENUMIRE_JUDET);
    EXPECT_EQ(a.F_POD_GAZE, QStringLiteral("POD1"));
    EXPECT_EQ(a.nr_copii, 1);
    EXPECT_EQ(a.nr_total_persoane_adulte, 2) << "code 2: the couple, the dependant not counted";
    EXPECT_EQ(a.ULTIMELEL_SE_ACORDA, 2);
    EXPECT_EQ(a.ListaCopii->Count(), 1);
    try {
        // The kind has to match exactly: without the blank in "Supliment energie" the constructor
        // throws.
        TBKAnchetaSociala_BK x(-1, QStringLiteral("SuplimentEnergie"), m.get());
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aici ai uitat sa implementezi ceva!"));
    }

    inTranzactie([&] { a.Save(*GlobalQ, ancheta, true); });
    // Saving does not write the new key back into the object, so -1 remains after the row exists.
    EXPECT_EQ(a.ID_BK_ANCHETA, -1);
    // The stored row carries version 2 and zeros in H5_11 and H8_10, although the copy read back
    // below reports versiune 0.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA WHERE ID_ANCHETA = %1 AND VERSIUNE = 2 AND "
                                   "H5_11 = 0 AND H8_10 = 0").arg(ancheta)),
              1);

    // Opened by the test so that the read finds a transaction already running, which it must use
    // without ending it.
    GlobalTR->StartTransaction();
    {
        TBKAnchetaSociala_BK l(ancheta);
        EXPECT_TRUE(GlobalTR->Active()) << "a transaction already open stays open";
        EXPECT_EQ(l.FUNCTIONAR1, QStringLiteral("Ana Asistent"));
        EXPECT_EQ(l.TipDosar, QStringLiteral("Supliment energie"));
        EXPECT_TRUE(l.F_POD_GAZE.isEmpty());
        EXPECT_EQ(l.versiune, 0);
        EXPECT_EQ(l.INFO_K, QStringLiteral("k"));
        EXPECT_EQ(l.ListaCopii->Count(), 1);
        EXPECT_GT(l.ListaCopii->GetItem(0)->ID_BK_CERERE_COPII, 0) << "read back with its stored key";
        EXPECT_FALSE(l.ListaCopii->GetItem(0)->PERSOANA_NOUA);
        // The generator's value is taken before and after the second save; if it is unchanged, no
        // key was drawn for another row.
        const int64_t g = generator("G_ID_BK_ANCHETA");
        l.Save(*GlobalQ, ancheta, true);
        EXPECT_EQ(generator("G_ID_BK_ANCHETA"), g) << "a stored copy is never filed again";
    }
    GlobalTR->Rollback();
    try {
        // An id with no filed copy throws and names the id, instead of giving an empty inquiry.
        TBKAnchetaSociala_BK lipsa(ancheta + 1000);
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nu exista copia depusa pentru documentul cu id-ul %1").arg(ancheta + 1000));
    }
}

TEST_F(CopiiAncheta, TheOneTimeBuildTakesTheKindFromTheCaseFileAndTheTotalsByTheLiveRules)
{
    auto m = model(QStringLiteral("3"), 2, 1);
    // The three amounts add up to 120 + 40 + 20 = 180. The VMG total checked below is 140, which
    // is 120 + 20, so the H14 amount of 40 is left out of it.
    m->InfoPersoana->PERSOANE_H1->H1_1_VALOARE = Currency::FromLei(120);
    m->InfoPersoana->PERSOANE_H14->H14_1_VALOARE = Currency::FromLei(40);
    m->InfoPersoana->PERSOANE_H5->H5_11_VALOARE = Currency::FromLei(20);
    // Added before the save, because the one-time build takes the kind of inquiry from the stored
    // case file.
    dosarNou(*m, tdVMG);
    const int persoana = salveaza(*m);
    const int ancheta = anchetaSalvata(persoana, tdVMG);

    // The id -2 gives an object that has no lists yet; Load_OneTime fills it from the tables.
    TBKAnchetaSociala_BK a(-2);
    EXPECT_FALSE(a.ListaCopii);
    // Loading and saving share one transaction.
    inTranzactie([&] {
        a.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, ancheta);
        a.Save(*GlobalQ, ancheta, true);
    });
    // A tdVMG case file is filed under the kind "416".
    EXPECT_EQ(a.TipDosar, QStringLiteral("416"));
    EXPECT_EQ(a.NR_ANCHETA, QStringLiteral("A7"));
    EXPECT_EQ(a.ULTIMELEL_SE_ACORDA, 1);
    EXPECT_EQ(a.nr_copii, 2);
    EXPECT_EQ(a.nr_total_persoane_adulte, 2) << "code 3: the holder, the dependant, then the two children";
    EXPECT_EQ(a.VenitLunarTotalAlFamiliei, Currency::FromLei(180));
    EXPECT_EQ(a.VenitLunarTotalAlFaimilieiPentruVMG_2016, Currency::FromLei(140));
    // Two adults and two children make four members: 180 / 4 = 45, and for the VMG total 140 / 4 =
    // 35.
    EXPECT_EQ(a.VenitLunarPerMembruDeFamilie, Currency::FromLei(45));
    EXPECT_EQ(a.VenitLunarPerMembruDeFamilieVMG_2016, Currency::FromLei(35));
    // The child rows are tied to the copy's own key, so the inquiry id is reached by joining the
    // header row.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA_COPII c JOIN BK_ANCHETA b ON b.ID_BK_ANCHETA = "
                                   "c.ID_BK_ANCHETA WHERE b.ID_ANCHETA = %1").arg(ancheta)),
              2);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA_PERSOANE_INTR c JOIN BK_ANCHETA b ON "
                                   "b.ID_BK_ANCHETA = c.ID_BK_ANCHETA WHERE b.ID_ANCHETA = %1").arg(ancheta)),
              1);
    EXPECT_EQ(numar(QStringLiteral("SELECT H5_11_VALOARE FROM BK_ANCHETA WHERE ID_ANCHETA = %1").arg(ancheta)), 20);
}

} // namespace
} // namespace testcopii
