/*
 * Checks how a change request gets its numbers and its holder's case files, and what its save does
 * when something stands in the way. Rows are stored through the fixture, the cache is filled, and
 * the proposals, lists and messages are compared with values worked out from those rows. The later
 * tests load a request, disturb the database or the cache under it, and save it, expecting either
 * a refusal that leaves nothing written or a save under another number. A second workstation, B,
 * plays the other computer, so A has to be made current again before the request is saved.
 */
#include "BazaCerere.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/changerequest/TListaTipuriDosare.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/NumereDosar.h"

#include <optional>

using namespace UCerereDeModificareACereriiInitiale;
using namespace testcerere;

class IncarcareCerere : public BazaCerere
{
};

// Letters are passed over, leading zeros add nothing, and a text without digits gives 0. The 22
// digits of the last case are cut to the first 18, which still fit a 64-bit integer.
TEST(NumarCerere, SignificantDigits)
{
    EXPECT_EQ(NumarSemnificativ(QStringLiteral("A7")), 7);
    EXPECT_EQ(NumarSemnificativ(QStringLiteral("003")), 3);
    EXPECT_EQ(NumarSemnificativ(QStringLiteral("fara")), 0);
    EXPECT_EQ(NumarSemnificativ(QStringLiteral("1234567890123456789999")), 123456789012345678);
}

TEST_F(IncarcareCerere, NextCaseFileNumbers)
{
    cache();
    const NumereDosarUrmatoare gol = CalculeazaNrDosarUrmatoare();
    // With no case file stored, the eight series start at 1.
    for (int v : {gol.fmax_nr_dosar_vmg, gol.fmax_nr_dosar_urgenta, gol.fmax_nr_dosar_inmormantare,
                  gol.fmax_nr_dosar_asf_monoparental, gol.fmax_nr_dosar_asf_complementara, gol.fmax_nr_dosar_incalzire,
                  gol.fmax_nr_dosar_supliment_educational, gol.fmax_nr_dosar_supliment_energie})
        EXPECT_EQ(v, 1);

    const int t = titular(QStringLiteral("Pop"));
    const int alt = titular(QStringLiteral("Ion"));
    // Kind 1 holds 3, 12 and 7 across two holders, so its next number is 13: the largest plus one,
    // whoever owns it and whatever the order of entry. Kind 100 holds only 5 and gives 6, and the
    // kinds without a case file stay at 1.
    dosar(t, 1, 3);
    dosar(alt, 1, 12);
    dosar(t, 1, 7);
    dosar(t, 100, 5);
    dosar(t, 8, 40);    // has no number of its own and stops nothing
    dosar(t, 200, 50);
    const NumereDosarUrmatoare n = CalculeazaNrDosarUrmatoare();
    EXPECT_EQ(n.fmax_nr_dosar_vmg, 13);
    EXPECT_EQ(n.fmax_nr_dosar_supliment_energie, 6);
    EXPECT_EQ(n.fmax_nr_dosar_urgenta, 1);
    EXPECT_EQ(n.fmax_nr_dosar_asf_monoparental, 1);
}

TEST_F(IncarcareCerere, CaseFilesInPaymentAndTheirBoxes)
{
    const int t = titular(QStringLiteral("Pop"));
    // The second case file has the later date, the higher number and the higher id, so the test
    // shows that one of the two is kept but not which of these decides.
    const int vechi = dosar(t, 1, 3);
    const int nou = dosar(t, 1, 4, TDateTime::EncodeDate(2021, 2, 3));
    const int asf = dosar(t, 5, 9);
    const int energie = dosar(t, 100, 2);
    dosar(t, 200, 2);
    cache();

    TListaDosare l;
    l.PopuleazaListele(t);
    ASSERT_EQ(l.ListaVMG().size(), 1u);
    EXPECT_EQ(l.ListaVMG()[0]->id_dosar, nou);
    EXPECT_NE(nou, vechi);
    ASSERT_EQ(l.ListaSuplimentEnergie().size(), 1u);
    EXPECT_EQ(l.ListaSuplimentEnergie()[0]->id_dosar, energie);

    const auto bife = BifeDosareInPlata(l);
    // Three case files are in the lists but only two get a box: the energy supplement has none,
    // which is why a click on its name is refused further down.
    ASSERT_EQ(bife.size(), 2u);
    EXPECT_EQ(bife[0].Nume, QStringLiteral("VMG_%1").arg(nou));
    EXPECT_EQ(bife[0].Titlu, "Dosarul VMG - 4, din 03.02.2021");
    EXPECT_EQ(bife[1].Nume, QStringLiteral("ALOCATII_%1").arg(asf));
    EXPECT_FALSE(l.AmBifeActive());

    // The id after the underscore is read as a number, so a leading zero still finds the case
    // file. A kind without boxes raises EroareDate, while an id that is no number raises
    // EroareAplicatie.
    BifaDosarInPlataClick(l, QStringLiteral("VMG_0%1").arg(nou), true);
    EXPECT_TRUE(l.ListaVMG()[0]->Bifat);
    EXPECT_THROW(BifaDosarInPlataClick(l, QStringLiteral("ENERGIE_%1").arg(energie), true), EroareDate);
    EXPECT_THROW(BifaDosarInPlataClick(l, QStringLiteral("VMG_x"), true), EroareAplicatie);
    // The two refused clicks leave the earlier tick in place.
    EXPECT_TRUE(l.AmBifeActive());

    // The flags don't simply mirror the lists: the energy supplement is in its list and
    // AreSuplimentEnergie is still false.
    const DosareExistente e = DosareExistenteDin(l);
    EXPECT_TRUE(e.AreVMG);
    EXPECT_TRUE(e.AreASF);
    EXPECT_FALSE(e.AreIncalzire);
    EXPECT_FALSE(e.AreSuplimentEnergie);

    // A kind 8 case file makes the loading of the lists itself throw, instead of being left out of
    // them.
    const int t8 = titular(QStringLiteral("Opt"));
    dosar(t8, 8, 1);
    TListaDosare l8;
    EXPECT_THROW(l8.PopuleazaListele(t8), EroareDate);
}

TEST_F(IncarcareCerere, IncompleteCaseFilesRefuseTheLoading)
{
    const int t = titular(QStringLiteral("Pop"));
    const int bun = titular(QStringLiteral("Ion"));
    // Two case files, each lacking both number and date, make four faults, but the message has two
    // lines: a fault is named once per kind, not once per case file.
    dosar(t, 1, 0, TDateTime());
    dosar(t, 1, 0, TDateTime());
    dosar(t, 7, 0, TDateTime());   // not checked
    dosar(bun, 1, 5);
    cache();

    const QString m = MesajRefuzIncarcare(VerificaDosareleTitularului(t));
    EXPECT_EQ(m.count(QStringLiteral("     - ")), 2);
    EXPECT_TRUE(m.contains(QStringLiteral("Exista dosar VMG care nu are numar de inregistrare\r\n")));
    EXPECT_TRUE(m.contains(QStringLiteral("Exista dosar VMG care nu este datat\r\n")));
    EXPECT_TRUE(m.endsWith(QStringLiteral("==============================\r\nVa rugam intrati in fisa personala a "
                                          "titularului de dosar si completati numerele si datele dosarelor lipsa, "
                                          "dupa care reveniti la aceasta operatiune")));
    // An empty message means there is nothing to refuse, so a caller can test the text alone.
    EXPECT_TRUE(MesajRefuzIncarcare(VerificaDosareleTitularului(bun)).isEmpty());
}

TEST_F(IncarcareCerere, DefaultRequestNumber)
{
    cache();
    // The series is set to 0 so that the numbers below can be foretold. Every call of
    // NumarCerereImplicit uses up a value, so the calls can't be reordered or repeated without
    // changing the results.
    A->Exec(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 0"));
    EXPECT_EQ(NumarCerereImplicit(), 1);
    const int t = titular(QStringLiteral("Pop"));
    const int d = dosar(t, 1, 1);
    // After 1 is used up, 2 is free, 3 is skipped because "003" counts as 3, and then come 4 and
    // 5. So "4/2024" does not take the number 4, and the large "12" does not push the series up to
    // 13.
    for (const char *nr : {"12", "A7", "003", "4/2024"}) {
        auto r = std::make_shared<TCERERI_DOSAR>();
        r->InitializarePozitieNoua();
        r->ID_DOSAR = d;
        r->NR_CERERE = QString::fromLatin1(nr);
        r->DATA_CERERE = TDateTime::EncodeDate(2022, 1, 1);
        adauga<TListaCERERI_DOSAR>(r);
    }
    // the series' next values no stored application bears, never past the largest one's digits
    EXPECT_EQ(NumarCerereImplicit(), 2);
    EXPECT_EQ(NumarCerereImplicit(), 4);
    EXPECT_EQ(NumarCerereImplicit(), 5);
}

TEST_F(IncarcareCerere, MissingSectionRowIsNamed)
{
    // Two sections are missing, yet the message names only PERSOANE_H9: the loading stops at the
    // first one it misses.
    const int t = titular(QStringLiteral("Pop"), {QStringLiteral("PERSOANE_H9"), QStringLiteral("PERSOANE_H12")});
    cache();
    UHelper_CerereDeModificareACereriiInitiale::TObiect o;
    try {
        o.IncarcaDinCache(t);
        ADD_FAILURE() << "loaded";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("<mesaj intern>:\r\nNu am putut identifica corect un PERSOANE_H9"));
    }
    // An id with no holder behind it is refused with the same type of exception, not loaded as an
    // empty request.
    EXPECT_THROW(o.IncarcaDinCache(t + 1000), EroareDate);
}

TEST_F(IncarcareCerere, ANewAllowanceFollowsKindFourAndATakenNumberStopsTheSave)
{
    using namespace UHelper_CerereDeModificareACereriiInitiale;
    const int t = titular(QStringLiteral("Pop"));
    const int alt = titular(QStringLiteral("Alt"));
    // The two kinds get different numbers so the result tells them apart: kind 4 gives 23 + 1 =
    // 24, while kind 5 would give 23.
    dosar(alt, 4, 23);
    dosar(alt, 5, 22);
    cache();
    const NumereDosarUrmatoare n = CalculeazaNrDosarUrmatoare();
    UAdaugaDosarNouLaCerereSuplimentara::TListaTipuriDosare tipuri;
    // The numbers are passed by position and share one type, so swapping the two allowances would
    // compile and show only in the check below.
    tipuri.Populeaza(false, false, false, false, false, n.fmax_nr_dosar_vmg, n.fmax_nr_dosar_asf_monoparental,
                     n.fmax_nr_dosar_asf_complementara, n.fmax_nr_dosar_urgenta, n.fmax_nr_dosar_inmormantare,
                     n.fmax_nr_dosar_incalzire, n.fmax_nr_dosar_supliment_educational,
                     n.fmax_nr_dosar_supliment_energie);
    ASSERT_EQ(tipuri[1].denumire, "ASF");
    EXPECT_EQ(tipuri[1].nr_dosar, 24) << "the allowance is saved as kind 4";

    // Switches on the check of case file numbers in the cached settings; it is put back to "N" at
    // the end of the test.
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("D");
    auto o = incarca(t);
    o->a1_nume = QStringLiteral("Popescu");
    // 23 is already borne by the other holder's kind 4 case file, and it was in the cache before
    // this request was loaded. Such a number is refused, not replaced by the next free one.
    o->ListaDosareNoi->QuickAdd(tdcmASF_Complementara, 23, TDateTime::EncodeDate(2024, 5, 6), false, false, false,
                                false, false, false, false, false, false);
    marcheazaScriitorii();
    A->Activeaza();
    try {
        SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6));
        ADD_FAILURE() << "saved";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), TListaCuDosare::MesajNumarDuplicat(23, 4));
    }
    // The surname was changed too, so an empty list shows that the refusal kept the person row
    // from being written as well. DOSARE is counted apart because scrise() doesn't look at it.
    EXPECT_TRUE(scrise().isEmpty());
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)), 0);

    (*o->ListaDosareNoi)[0]->nr_dosar = 24;
    // The same request object is saved again after the refusal, with only the number corrected, so
    // a refused save must leave it usable.
    SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 4").arg(t)), 24);
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("N");
}

TEST_F(IncarcareCerere, AFailedSaveLeavesTheCachedRowsAsStoredWithoutARefresh)
{
    const int t = titular(QStringLiteral("Pop"));
    cache();
    // Loaded while the goods row still exists; afterwards the loading itself would fail and the
    // save would never be reached.
    auto o = incarca(t);
    // the goods section is gone: the save fails after the person row was written
    A->Sterge(QStringLiteral("PERSOANE_G"), QStringLiteral("DELETE FROM PERSOANE_G WHERE ID_PERSOANA = %1").arg(t));
    A->Activeaza();
    o->a1_nume = QStringLiteral("Popescu");
    // Gives the save a change to write in the section whose row was deleted.
    o->g1 = 1;
    EXPECT_THROW(SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6)), EroareDate);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Pop'")), 1);
    std::shared_ptr<TPERSOANE> p;
    // The cached row is read without filling the cache again, so a surname left there by the
    // failed save would show as "Popescu".
    ASSERT_TRUE(Cache->ListaPERSOANE->Get(t, p));
    EXPECT_EQ(p->NUME, "Pop");
}

// The number the request's window proposed is taken by a case file another workstation saved
// meanwhile: the new case file gets the next free number, and the clerk is told which; so too when the
// workstation's list was read again before the save (another window opened, a search), which brings that
// case file into the cache although the clerk never saw it.
TEST_F(IncarcareCerere, ANumberTakenMeanwhileElsewhereGivesWayToTheNextFree)
{
    using namespace UHelper_CerereDeModificareACereriiInitiale;
    const int alt = titular(QStringLiteral("Alt"));
    dosar(alt, 1, 23);
    struct Caz
    {
        bool recitita;
        int propus;
        int t;
    };
    // The second round proposes 26 because the first uses up 24, taken by B, and 25, given to the
    // new case file. B then takes 26 and the save has to settle on 27.
    const Caz cazuri[] = {{false, 24, titular(QStringLiteral("Pop"))}, {true, 26, titular(QStringLiteral("Ionescu"))}};
    cache();
    testdate::Statie B(tmp, QStringLiteral("ion"));
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.recitita);
        const int t = c.t;
        A->Activeaza();
        auto o = incarca(t);
        o->ListaDosareNoi->QuickAdd(tdcmASF_Complementara, c.propus, TDateTime::EncodeDate(2024, 5, 6), false,
                                    false, false, false, false, false, false, false, false);
        // Written by plain SQL on B's attachment, so A's cache does not learn of it by itself. It
        // is a kind 1 case file, and its number still displaces that of the new allowance, which
        // is of another kind.
        B.Exec(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, TIP_DOSAR, DATA_DOSAR, STADIU, "
                              "UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_DOSAR, 1), %1, %2, 1, '2024-05-06', 'A', "
                              "'ion', 'PC')")
                   .arg(alt)
                   .arg(c.propus));
        A->Activeaza();
        if (c.recitita)
            Cache->ListaCuDosare->ListaDOSARE.Lista();
        MesajeInregistrate m;
        SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6));
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)), c.propus + 1);
        // The new number must reach the request object as well as the stored row, or the window
        // would go on showing the one it proposed.
        EXPECT_EQ((*o->ListaDosareNoi)[0]->nr_dosar, c.propus + 1);
        // Stops the test here if the count is wrong, since the next line reads the first message.
        ASSERT_EQ(m.Inregistrator.Texte().size(), 1);
        EXPECT_TRUE(m.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de %2").arg(c.propus + 1).arg(c.propus)));
    }
}

// While another workstation holds the numbers, a request with a new case file is told so after the lock wait,
// not that the server does not answer, and writes nothing.
TEST_F(IncarcareCerere, ANewCaseFileWaitsForNoRunThatHoldsTheNumbers)
{
    using namespace UHelper_CerereDeModificareACereriiInitiale;
    const int t = titular(QStringLiteral("Pop"));
    cache();
    auto o = incarca(t);
    o->a1_nume = QStringLiteral("Popescu");
    o->ListaDosareNoi->QuickAdd(tdcmASF_Complementara, 24, TDateTime::EncodeDate(2024, 5, 6), false, false, false,
                                false, false, false, false, false, false);
    testdate::Statie B(tmp, QStringLiteral("ion"));
    // Kept in an optional so that the claim can be dropped in the middle of the test. It is held
    // on B's attachment, so A meets it as another computer's, and A's lock wait is cut to one
    // second to keep the test short.
    std::optional<RevendicareLucrare> rulare(std::in_place, B.DM->DB, Lucrare::NumereDosare, QStringLiteral("x"));
    A->Activeaza();
    // the save waits the ordinary lock wait, in whole seconds
    GlobalTR->SetLockTimeout(1);
    // Marked after the setup, so that only rows written by the save itself can show.
    marcheazaScriitorii();
    try {
        SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6));
        ADD_FAILURE() << "saved";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), MesajNumereOcupate());
    }
    EXPECT_TRUE(scrise().isEmpty());
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)), 0);

    // With the claim gone, the same request is saved under its proposed 24: the failed attempt
    // neither used up the number nor changed it.
    rulare.reset();
    GlobalTR->SetLockTimeout(30);
    SalveazaCererea(*o, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)), 24);
}
