// The filed application: built from the live model, saved, read back, and built once from the stored tables.
#include "FixturaCopii.h"

#include "datamodel/Eroare.h"

namespace testcopii {
namespace {

// Each test gets a person from the inherited model() or cerereSalvata(), turns it into a
// TBKCerere_BK along one of three paths (from the live model, from a filed row, or from the stored
// tables through Load_OneTime), then checks the object's fields or the BK_CERERE rows. Saving and
// Load_OneTime run in the caller's transaction, so the tests wrap them in inTranzactie(). The
// using declaration keeps the inherited salveaza(model) visible, which the overload for a copy
// would otherwise hide.
class CopiiCerere : public FixturaCopii
{
protected:
    using FixturaCopii::salveaza;

    // Every column field set to a value of its own, as long as its column allows.
    static void umple(TBKCerere_BK &c)
    {
        // Raised before use, so the first column gets 1. Dates repeat every 28 positions and flags
        // only alternate with the parity of n.
        int n = 0;
        for (const ColoanaBK &col : TBKCerere_BK::Coloane()) {
            ++n;
            switch (col.Tip) {
            case TipBK::Intreg: c.*col.I = n; break;
            // The number comes right after the first letter so that narrow columns still differ: n
            // = 12 in a column of 5 gives "ţ12ab". The non-ASCII letter makes a width counted in
            // bytes show up as a difference from one counted in characters.
            case TipBK::Text: c.*col.S = QStringLiteral("ţ%1abcdefghijklmnop").arg(n).left(col.Latime); break;
            // The remainder keeps the day between 1 and 28: n = 27 gives 28 January, n = 28 gives
            // 1 January.
            case TipBK::Data: c.*col.D = Zi(2020, 1, 1 + n % 28); break;
            // Raw amounts carry four decimals, so n = 3 gives 31234, that is 3.1234. The last two
            // digits are there to be lost when the amount is stored with two decimals.
            case TipBK::Suma: c.*col.C = Currency::FromRaw(n * 10000 + 1234); break;
            case TipBK::Steag:
            case TipBK::DaNu: c.*col.B = n % 2; break;
            case TipBK::Fara: break;
            }
        }
    }

    // An exception from Save leaves inTranzactie() before its commit, so a failed save is not
    // committed.
    void salveaza(TBKCerere_BK &c, int id_cerere, int versiune, bool oneTime = false)
    {
        inTranzactie([&] { c.Save(*GlobalQ, id_cerere, versiune, oneTime); });
    }
};

TEST_F(CopiiCerere, BuiltFromTheModelItCountsTheFamilyAndSignsAsTheHeatingApplicationForEnergy)
{
    // The clerk is attached to the heating report, while the copy below is built with the kind
    // SuplimentEnergie. Finding this clerk in FUNCTIE1 shows that the energy kind takes its
    // signatures from that report.
    semneaza(QStringLiteral("Cerere incalzire"), QStringLiteral("Primar"), QStringLiteral("Ion Primar"));
    // Gives the institution a known county, which the check of TITULAR_JUDET reads back with the
    // same MAX(ID_JUDET).
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET ID_JUDET = (SELECT MAX(ID_JUDET) FROM JUDETE)"));
    auto m = model(QStringLiteral("2"), 3, 1);
    m->InfoPersoana->ListaCopiii.GetItem(2)->Stadiu = slSters;   // removed in the file: neither counted nor filed
    // The answer is 0 but a country stays filled in, and the live build must then file the country
    // as empty. The section D country set below has to come through as it is.
    m->Persoana->A_LUCRAT_IN_AFARA_TARII = 0;
    m->Persoana->A_LUCRAT_IN_AFARA_TARA1 = QStringLiteral("Italia");
    m->InfoPersoana->PERSOANE_D->A_LUCRAT_IN_AFARA_TARA1 = QStringLiteral("Spania");
    m->InfoPersoana->PERSOANE_H2->H2_7_VALOARE = Currency::FromLei(250);
    // model() already computed the totals once, before the 250 was entered, so they are computed
    // again here.
    m->CalculeazaVenituri();

    TBKCerere_BK c;
    // Builds from the live model without reading a filed copy. The result carries version 3 and
    // key -1, while the version a stored row gets comes from the argument of Save.
    c.Initializare(-1, QStringLiteral("SuplimentEnergie"), m.get(), QStringLiteral("12"), Zi(2024, 3, 5),
                   QStringLiteral("declar"), true, false, false, true, QStringLiteral("Termo"));
    EXPECT_EQ(c.nr_copii, 2);
    // The four are the titular, two remaining children and one dependant; taking away the children
    // leaves 2.
    EXPECT_EQ(c.nr_total_persoane_adulte, 2) << "4 members, 2 of them children";
    EXPECT_EQ(c.ListaCopii->Count(), 2);
    EXPECT_EQ(c.ListaPersoaneInIntretinere->Count(), 1);
    EXPECT_EQ(c.NR_ALTE_PERSOANE, 1);
    EXPECT_EQ(c.FUNCTIE1, QStringLiteral("Primar"));
    EXPECT_EQ(c.FUNCTIONAR1, QStringLiteral("Ion Primar"));
    EXPECT_EQ(c.TITULAR_JUDET.toStdString(),
              testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT DENUMIRE FROM JUDETE WHERE ID_JUDET = "
                                                           "(SELECT MAX(ID_JUDET) FROM JUDETE)"))
                  .value(0)
                  .toStdString())
        << "the institution's county, not the person's";
    EXPECT_FALSE(c.TITULARUL_A_LUCRAT_IN_AFARA_TARII);
    EXPECT_TRUE(c.TITULARUL_A_LUCRAT_AFARA_TARA1.isEmpty());
    EXPECT_EQ(c.A_LUCRAT_IN_AFARA_TARA1, QStringLiteral("Spania"));
    EXPECT_EQ(c.H2_7_VALOARE, Currency::FromLei(250));
    EXPECT_EQ(c.VenitLunarTotalAlFamiliei, Currency::FromLei(250));
    EXPECT_EQ(c.Versiune, 3);
    EXPECT_EQ(c.ID_BK_CERERE, -1);
    EXPECT_TRUE(c.SUPL_ENERGIE_TERMICA_10 && c.SUPL_ENERGIE_ELECTICA_30 && !c.SUPL_COMBUSTIBILI_SOLIZI_20);
    EXPECT_EQ(c.ENERGIE_TERMICA_FURNIZOR, QStringLiteral("Termo"));
    EXPECT_EQ(c.ULTIMA_ZI_IN_LITERE, QStringLiteral("05 martie 2024"));

    TBKCerere_BK gresit;
    try {
        // An unknown kind must stop the build with a data error. ADD_FAILURE is reached only if
        // nothing was thrown.
        gresit.Initializare(-1, QStringLiteral("416-VMG"), m.get(), QString(), Zi(2024, 3, 5));
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aici ai uitat sa implementezi ceva!"));
    }
    TBKCerere_BK faraTip;
    // An empty kind is accepted, unlike an unknown one, and leaves the signatory blank.
    faraTip.Initializare(-1, QString(), m.get(), QString(), Zi(2024, 3, 5));
    EXPECT_TRUE(faraTip.FUNCTIE1.isEmpty());
}

TEST_F(CopiiCerere, SavedAndReadBackEveryFieldReturnsAndAReadBackCopyIsNeverFiledAgain)
{
    const auto [persoana, cerere] = cerereSalvata(1);
    TBKCerere_BK c;
    // Initializare(-2) gives an empty copy with null lists, which umple() then fills column by
    // column.
    c.Initializare(-2);
    umple(c);
    c.id_cerere = -1;
    // Differs on purpose from the 2 passed to Save below, so reading back 2 proves that the
    // argument wins over the field.
    c.Versiune = 3;
    c.NR_BULETIN = QStringLiteral("123456789012345");            // longer than its column
    c.D1_ACT_IDENTITATE_NR = QStringLiteral("12345678");
    c.H3_1_VALOARE = Currency::FromRaw(1234567);                  // 123.4567
    // Empty lists in place of the null ones: a copy whose family lists exist but hold nobody.
    c.ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    c.ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    // Save leaves the key in the object as it was, so after saving the object cannot be used to
    // find its new row by key.
    const int cheie = c.ID_BK_CERERE;
    salveaza(c, cerere, 2);
    EXPECT_EQ(c.ID_BK_CERERE, cheie) << "the key is not written back";

    // Checks stored values that differ from what the object suggests: DATA is the server's current
    // day, and TOTAL_VENIT_FAMILIE stays 0 although H3_1_VALOARE alone is over 123.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1 AND VERSIUNE = 2 AND H5_11 = 0 "
                                   "AND DATA = CURRENT_DATE AND TOTAL_VENIT_FAMILIE = 0").arg(cerere)),
              1);
    TBKCerere_BK l;
    l.Initializare(cerere);
    EXPECT_EQ(l.id_cerere, cerere);
    EXPECT_EQ(l.Versiune, 2);
    EXPECT_EQ(l.NR_BULETIN, QStringLiteral("1234567890"));
    EXPECT_EQ(l.D1_ACT_IDENTITATE_NR, QStringLiteral("123456"));
    // 123.4567 is rounded to 123.46, not cut to 123.45.
    EXPECT_EQ(l.H3_1_VALOARE, Currency::FromRaw(1234600));
    // The loop below compares each field with c, so the two texts already checked as shortened are
    // taken over first. The amount needs no such step because the loop rounds the expected value
    // itself.
    c.NR_BULETIN = l.NR_BULETIN;
    c.D1_ACT_IDENTITATE_NR = l.D1_ACT_IDENTITATE_NR;
    for (const ColoanaBK &col : TBKCerere_BK::Coloane()) {
        const std::string n = col.Coloana;
        // These two do not come from the object: the row gets its own key and the version passed
        // to Save.
        if (n == "ID_BK_CERERE" || n == "VERSIUNE")
            continue;
        switch (col.Tip) {
        case TipBK::Intreg: EXPECT_EQ(l.*col.I, c.*col.I) << n; break;
        case TipBK::Text: EXPECT_EQ(l.*col.S, c.*col.S) << n; break;
        case TipBK::Data: EXPECT_EQ(l.*col.D, c.*col.D) << n; break;
        // The expected amount goes through the writer's own rounding: 31234 from umple() is
        // expected back as 31200.
        case TipBK::Suma: EXPECT_EQ(l.*col.C, coloanebk::DouaZecimale(c.*col.C)) << n; break;
        case TipBK::Steag:
        case TipBK::DaNu: EXPECT_EQ(l.*col.B, c.*col.B) << n; break;
        case TipBK::Fara: break;
        }
    }

    // generator() asks for GEN_ID with step 0, which reads the value without advancing it.
    // Generators stand outside transactions, so a key drawn by Save would show even after a
    // rollback.
    const int64_t g = generator("G_ID_BK_CERERE");
    inTranzactie([&] {
        // A marker text in the shared query: if Save set a statement of its own, the marker would
        // be gone afterwards.
        GlobalQ->SetSQL(QStringLiteral("select 1 from rdb$database"));
        l.Save(*GlobalQ, cerere, 2, true);
        EXPECT_EQ(GlobalQ->SQL(), QStringLiteral("select 1 from rdb$database")) << "no statement ran";
    });
    EXPECT_EQ(generator("G_ID_BK_CERERE"), g);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(cerere)), 1);
}

TEST_F(CopiiCerere, LoadingNamesAMissingCopyAndTakesTheFirstOfSeveral)
{
    const auto [persoana, cerere] = cerereSalvata(1);
    // cerereSalvata() stores the application without a filed copy, so loading by its id finds no
    // row and must name that id in the error.
    TBKCerere_BK lipsa;
    try {
        lipsa.Initializare(cerere);
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu exista copia depusa pentru documentul cu id-ul %1").arg(cerere));
    }
    // The failed load must not leave its transaction open, since the saves below start their own
    // on the same GlobalTR.
    EXPECT_FALSE(GlobalTR->Active());
    // Two separate objects saved for the same application and version give two rows. Loading does
    // not fail on the duplicate but takes the one saved first.
    for (const char *nume : {"Primul", "Al doilea"}) {
        TBKCerere_BK c;
        c.Initializare(-2);
        c.TITULAR_NUME = QLatin1String(nume);
        salveaza(c, cerere, 2);
    }
    TBKCerere_BK l;
    l.Initializare(cerere);
    EXPECT_EQ(l.TITULAR_NUME, QStringLiteral("Primul"));
}

TEST_F(CopiiCerere, TheApplicationListFilesItsSnapshotWithTheApplicationAsVersionTwo)
{
    auto m = model(QStringLiteral("2"), 1, 1);
    TDosarN *d = dosarNou(*m, tdVMG);
    TCerereN *cerere = adaugaCerere(*d, QStringLiteral("C9"), Zi(2024, 3, 9));
    TBKCerere_BK formular;
    formular.Initializare(-1, QStringLiteral("416"), m.get(), QStringLiteral("C9"), Zi(2024, 3, 9));
    // The copy is attached before the model is saved, and no Save is called on it here: saving the
    // model is what files it. Initializare(-2) gives an empty target and CloneazaDinElementul
    // fills it from the form.
    cerere->BKCerere = std::make_shared<TBKCerere_BK>();
    cerere->BKCerere->Initializare(-2);
    cerere->BKCerere->CloneazaDinElementul(formular);
    salveaza(*m);
    // Read only after the save, when the application has its stored id.
    const int id = cerere->CERERI_DOSAR->ID_CERERE;
    EXPECT_EQ(numar(QStringLiteral("SELECT VERSIUNE FROM BK_CERERE WHERE ID_CERERE = %1").arg(id)), 2);
    // The list rows hang on the key of the copy and not on the application, hence the join. One
    // child and one dependant went in, so each list must have one row.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE_COPII c JOIN BK_CERERE b ON b.ID_BK_CERERE = "
                                   "c.ID_BK_CERERE WHERE b.ID_CERERE = %1").arg(id)),
              1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE_PERSOANE_INTR c JOIN BK_CERERE b ON "
                                   "b.ID_BK_CERERE = c.ID_BK_CERERE WHERE b.ID_CERERE = %1").arg(id)),
              1);
}

TEST_F(CopiiCerere, TheOneTimeBuildReadsTheStoredTablesAndCountsTheFamilyAsTheLiveModelDoes)
{
    // Code 4 adds a partner, so the family has five members: titular, partner, two children and
    // one dependant.
    auto m = model(QStringLiteral("4"), 2, 1);
    // Neither 0 nor 1: it must not be read as yes, yet the country is still filed, unlike in the
    // live build above with answer 0.
    m->Persoana->A_LUCRAT_IN_AFARA_TARII = 2;
    m->Persoana->A_LUCRAT_IN_AFARA_TARA1 = QStringLiteral("Italia");
    m->InfoPersoana->PERSOANE_H1->H1_1_VALOARE = Currency::FromLei(100);
    m->InfoPersoana->PERSOANE_H5->H5_1_VALOARE = Currency::FromLei(30);
    m->InfoPersoana->PERSOANE_H14->H14_1_VALOARE = Currency::FromLei(50);
    m->InfoPersoana->PERSOANE_H8->H8_10_SERIA = QStringLiteral("XY");
    TDosarN *d = dosarNou(*m, tdAjutorIncalzire);
    TCerereN *cerere = adaugaCerere(*d, QStringLiteral("C3"), Zi(2024, 3, 3));
    const int persoana = salveaza(*m);
    const int id = cerere->CERERI_DOSAR->ID_CERERE;

    TBKCerere_BK c;
    c.Initializare(-2);
    // Both queries work inside the transaction opened here. The build gets only the two ids and
    // reads the rest from the tables, so the model has to be saved first.
    inTranzactie([&] { c.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, id); });
    EXPECT_EQ(c.TipDosar, QStringLiteral("Incalzire"));
    EXPECT_EQ(c.id_cerere, id);
    EXPECT_EQ(c.nr_copii, 2);
    EXPECT_EQ(c.NR_ALTE_PERSOANE, 1);
    EXPECT_EQ(c.nr_total_persoane_adulte, 3) << "code 4: two adults and the dependant";
    // 100 + 30 + 50 = 180. The VMG total leaves out the 50 from H14 and gives 130. Divided by five
    // members, these become 36 and 26.
    EXPECT_EQ(c.VenitLunarTotalAlFamiliei, Currency::FromLei(180));
    EXPECT_EQ(c.VenitLunarTotalAlFaimilieiPentruVMG_2016, Currency::FromLei(130));
    EXPECT_EQ(c.VenitLunarPerMembruDeFamilie, Currency::FromLei(36));
    EXPECT_EQ(c.VenitLunarPerMembruDeFamilieVMG_2016, Currency::FromLei(26));
    EXPECT_FALSE(c.TITULARUL_A_LUCRAT_IN_AFARA_TARII) << "only 1 means yes";
    EXPECT_EQ(c.TITULARUL_A_LUCRAT_AFARA_TARA1, QStringLiteral("Italia"));
    EXPECT_EQ(c.H8_10_SERIA, QStringLiteral("XY"));
    EXPECT_EQ(c.NR_CERERE, QStringLiteral("C3"));
    EXPECT_EQ(c.TITULAR_NUME, QStringLiteral("Pop"));

    // The copy already carries the application's id, yet it is written: holding that id does not
    // by itself make it a read-back copy, which Save would skip.
    salveaza(c, id, 2, true);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(id)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE_COPII c JOIN BK_CERERE b ON b.ID_BK_CERERE = "
                                   "c.ID_BK_CERERE WHERE b.ID_CERERE = %1").arg(id)),
              2);

    // kinds outside the known ones stop the build; the kindergarten files an empty kind
    const struct { int tip; const char *kind; } tipuri[] = {{7, ""}, {100, "SuplimentEnergie"}, {200, "SuplimentEnergie"},
                                                            {2, "416"}, {5, "277"}};
    for (const auto &t : tipuri) {
        // Only the kind of the stored case file changes between rounds, and a fresh object is
        // built each time, so no kind is left over from the round before.
        A->Exec(QStringLiteral("UPDATE DOSARE SET TIP_DOSAR = %1 WHERE ID_DOSAR = %2").arg(t.tip).arg(d->DOSARE->ID_DOSAR));
        TBKCerere_BK x;
        inTranzactie([&] { x.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, id); });
        EXPECT_EQ(x.TipDosar, QLatin1String(t.kind)) << t.tip;
    }
    A->Exec(QStringLiteral("UPDATE DOSARE SET TIP_DOSAR = 99 WHERE ID_DOSAR = %1").arg(d->DOSARE->ID_DOSAR));
    TBKCerere_BK x;
    try {
        inTranzactie([&] { x.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, id); });
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu gestiona un dosar de tipul: 99"));
    }

    TBKCerere_BK negasita;
    // An application id that does not exist raises no error: Load_OneTime still fills the children
    // list, and Save then writes no row.
    inTranzactie([&] {
        negasita.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, 987654);
        negasita.Save(*GlobalQ, 987654, 2, true);
    });
    EXPECT_EQ(negasita.ListaCopii->Count(), 2) << "the lists load before the application is looked up";
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = 987654")), 0);
}

} // namespace
} // namespace testcopii
