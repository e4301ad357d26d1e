/*
 * Exercises the search for persons at three levels: CautaPersoane called directly with tables of
 * criteria, the search window built on it, and the persons window, which opens that search and the
 * history of hours. SetUp stores two localities, three streets and four persons and only then
 * builds the cache, from which the searches read. The cache, the hook for modal windows and
 * FerestrePersoane are global, so TearDown resets them after each test.
 */
#include "app/Legaturi.h"
#include "app/PasiIncarcare.h"
#include "app/UListaPersoane.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "personfile/TCautarePersoanaLogica.h"
#include "personfile/ui/TCautarePersoana.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/ui/FerestreModale.h"
#include "tests/datamodel/BazaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace UStructuriDate;

namespace {

// Localities Deva (1, streets 10 and 11) and Orastie (2, street 20), five persons, the cache loaded.
class CautarePersoana : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        for (const char *s : {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (1, 'Deva', 'ana', 'PC')",
                              "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (2, 'Orastie', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (10, 1, 'Ionescu', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (11, 1, 'Garii', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (20, 2, 'Mare', 'ana', 'PC')"})
            A->Exec(QString::fromLatin1(s));
        TListaPERSOANE l(false);
        A->Activeaza();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        popescu = l.FaInsert(persoana("POPESCU", "ION", "1800101200011", 1, 10), *GlobalQ);
        marin = l.FaInsert(persoana("Marin", "Elena", "2850202200022", 1, 11), *GlobalQ);
        dobre = l.FaInsert(persoana("Dobre", "Vasile", "1790303200033", 2, 20), *GlobalQ);
        // Has neither locality nor street, and -1 as a criterion means not asked, so it must not
        // find her. Her surname is also the name of the street where Popescu lives, which tells a
        // name match from an address match.
        ionescu = l.FaInsert(persoana("Ionescu", "Maria", "2900101200044", -1, -1), *GlobalQ);
        // Committed before the cache is built, whose own transaction starts afterwards and so sees
        // the new rows.
        GlobalTR->Commit();
        IdUtilizatorLogat = -1;
        GlobalTR->StartTransaction();
        CreeazaCache();
        CompuneInformatiilePersoanelor();
        GlobalTR->Commit();
    }
    void TearDown() override
    {
        // The hook of the last test refers to that test's local variables, so it must not be
        // callable after the test ends.
        FerestrePersoane = {};
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
    }

    static std::shared_ptr<TPERSOANE> persoana(const char *nume, const char *prenume, const char *cnp, int loc,
                                               int strada)
    {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        // QLatin1String reads single-byte text, so the letters with comma or cedilla cannot come
        // in this way; the spelling test sets such names on the object afterwards.
        p->NUME = QLatin1String(nume);
        p->PRENUME = QLatin1String(prenume);
        p->CNP = QLatin1String(cnp);
        p->ID_LOCALITATE = loc;
        p->ID_STRADA = strada;
        return p;
    }

    QList<int> gasite(const QString &nume, const QString &cnp, int loc, int strada)
    {
        QList<int> r;
        for (const auto &p : CautaPersoane(*Cache->ListaPERSOANE, nume, cnp, loc, strada))
            r << p->ID_PERSOANA;
        // Sorted, so the order in which CautaPersoane lists persons is not checked. Expected lists
        // must name the ids in ascending order, which is the order of insertion.
        std::sort(r.begin(), r.end());
        return r;
    }

    static QStringList elemente(const QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    testsupport::TempDatabase tmp;
    // Declared after tmp and so destroyed before it: the station is gone by the time the temporary
    // database goes.
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    int popescu = -1, marin = -1, dobre = -1, ionescu = -1;
};

} // namespace

TEST_F(CautarePersoana, AnyCriterionFindsThePersonOnce)
{
    struct Caz
    {
        const char *nume, *cnp;
        int loc, strada;
        QList<int> asteptate;
        const char *de_ce;
    };
    // The criteria add up rather than narrow: "elena" with locality 2 gives Marin by name and
    // Dobre by place. The name is looked for in surname, blank and first name together, so "escu
    // ion" hits POPESCU ION but not Ionescu Maria. Locality 1 with street 10 also brings Marin,
    // who lives in street 11 of that locality.
    const Caz cazuri[] = {
        {"", "", -1, -1, {}, "nothing asked lists nobody"},
        {"escu ion", "", -1, -1, {popescu}, "the end of the surname, a blank, the start of the first name"},
        {"ESCU Ion", "", -1, -1, {popescu}, "any case"},
        {"ionescu", "", -1, -1, {ionescu}, "the surname alone, not the street of that name"},
        {"", "0101200", -1, -1, {popescu, ionescu}, "a CNP fragment anywhere"},
        {"", "0101 200", -1, -1, {}, "the CNP fragment must match exactly"},
        {"elena", "", 2, -1, {marin, dobre}, "the name's matches and everyone of the locality"},
        {"", "", -1, 11, {marin}, "a street"},
        {"", "", 1, 10, {popescu, marin}, "the locality already takes in its streets"},
        {"popescu", "1790303", -1, -1, {popescu, dobre}, "alternatives, not all at once"},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(gasite(QLatin1String(c.nume), QLatin1String(c.cnp), c.loc, c.strada), c.asteptate) << c.de_ce;
}

// The keyboard types the comma-below letters, the database holds the cedilla ones: every
// spelling finds the same persons, and a name without the letter is not among them.
TEST_F(CautarePersoana, CommaBelowAndCedillaSpellingsFindTheSamePersons)
{
    int stefanescu = -1, turcanu = -1;
    {
        // Stored after SetUp built the cache, so the search must also see persons added later.
        TListaPERSOANE l(false);
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        auto p = persoana("", "", "1800101200055", -1, -1);
        p->NUME = QStringLiteral("Ștefanescu");   // sent as the cedilla letters
        p->PRENUME = QStringLiteral("Ion");
        stefanescu = l.FaInsert(p, *GlobalQ);
        p = persoana("", "", "2800101200066", -1, -1);
        p->NUME = QStringLiteral("Ţurcanu");
        p->PRENUME = QStringLiteral("ştefania");
        turcanu = l.FaInsert(p, *GlobalQ);
        // The id is not kept: each result is compared as a whole, so this person turning up for
        // any of the spellings would fail the case.
        l.FaInsert(persoana("Stefan", "Fara Sedila", "1800101200077", -1, -1), *GlobalQ);
        GlobalTR->Commit();
    }
    // The first five spellings find two persons, one by the surname and Ţurcanu by her first name.
    // "ȚURCANU ș" reaches across the blank into the first name.
    const struct
    {
        QString nume;
        QList<int> asteptate;
    } cazuri[] = {
        {QStringLiteral("Ștefan"), {stefanescu, turcanu}},
        {QStringLiteral("ștefan"), {stefanescu, turcanu}},
        {QStringLiteral("ȘTEFAN"), {stefanescu, turcanu}},
        {QStringLiteral("Ştefan"), {stefanescu, turcanu}},
        {QStringLiteral("ştefan"), {stefanescu, turcanu}},
        {QStringLiteral("ȚURCANU ș"), {turcanu}},
        {QStringLiteral("ţurcanu Ş"), {turcanu}},
        {QStringLiteral("ștefanescu"), {stefanescu}},
    };
    for (const auto &c : cazuri)
        EXPECT_EQ(gasite(c.nume, QString(), -1, -1), c.asteptate) << c.nume.toStdString();
}

TEST_F(CautarePersoana, TheWindowListsChoosesAndResetsTheStreet)
{
    TCautarePersoana w;
    EXPECT_EQ(w.windowTitle(), "Cautare persoana");
    // Entry 0 is a prompt and means no locality, so index 1 is Deva and 2 is Orastie.
    EXPECT_EQ(elemente(w.RzComboBox1), (QStringList{"   ---== Selectati o localitate ==---", "Deva", "Orastie"}));
    EXPECT_EQ(elemente(w.RzComboBox2), QStringList{"  ---== Selectati o localitate ==---"});

    w.RzComboBox1->setCurrentIndex(1);
    // The streets stand by name, not by id: Garii is 11 and Ionescu is 10.
    EXPECT_EQ(elemente(w.RzComboBox2), (QStringList{"   ---== Selectati o strada ==---", "Garii", "Ionescu"}));
    w.RzComboBox2->setCurrentIndex(2);
    w.RzComboBox1->setCurrentIndex(2);
    EXPECT_EQ(elemente(w.RzComboBox2), (QStringList{"   ---== Selectati o strada ==---", "Mare"}));
    EXPECT_EQ(w.RzComboBox2->currentIndex(), 0) << "another locality resets the street";

    w.RzComboBox1->setCurrentIndex(0);
    // With the prompt chosen again and no text entered, nothing is asked, and the result is nobody
    // rather than everybody.
    w.BtnCauta->click();
    EXPECT_TRUE(w.Rezultate().empty());

    w.RzEdit2->setText("escu ion");
    w.BtnCauta->click();
    ASSERT_EQ(w.Rezultate().size(), 1u);
    EXPECT_EQ(w.VTGetText(0, 0), "1800101200011");
    EXPECT_EQ(w.VTGetText(0, 1), "POPESCU ION");
    EXPECT_EQ(w.VTGetText(0, 2), "Deva, Str. Ionescu");

    w.RzBitBtn1->click();   // OK without a row
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.id_persoana_out, -1);
    w.SelecteazaRand(0);
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.id_persoana_out, popescu);
}

TEST_F(CautarePersoana, ThePersonsWindowOpensTheSearchAndTheHoursHistory)
{
    LeagaModulele();
    // The chain behind the hours: Dobre's case file 10, its request 20, and a calculation sheet
    // that points at both and carries 12 hours.
    A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, "
            "CALCULATOR) VALUES (10, " + QString::number(dobre) + ", 1, '01.03.2023', 1, 'A', 'ana', 'PC')");
    A->Exec("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, PERSOANA_DECLARA, UTILIZATOR, "
            "CALCULATOR) VALUES (20, 10, '77', '02.03.2023', '', 'ana', 'PC')");
    {
        A->Activeaza();
        TListaLISTA_FISE_CALCUL_DOSAR l(false);
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_DOSAR = 10;
        f->ID_CERERE = 20;
        f->ESTE_ALOCATIE = QStringLiteral("N");
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(12);
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        l.FaInsert(f, *GlobalQ);
        GlobalTR->Commit();
    }

    Cache->ListaCuDosare->ListaDOSARE.Lista();   // the persons window's check reads the case files unrefreshed
    TListaPersoane w;
    EXPECT_TRUE(w.BtnCautareAvansata->isEnabled());
    EXPECT_TRUE(w.BtnEvidentaOre->isEnabled());
    // Starting values that differ from the expected ones, so a hook that never ran shows in the
    // comparisons.
    int istoricPentru = -1;
    QString oreDatorate = "?";
    // Both buttons open their dialog through this one hook, which tells them apart by type. The
    // search is driven to its end by FacMrOk without being executed; the history is only read.
    ArataFereastraModala = [&](QDialog &d) {
        if (auto *c = dynamic_cast<TCautarePersoana *>(&d)) {
            c->RzEdit2->setText("dobre");
            c->CautaRezultate();
            c->SelecteazaRand(0);
            c->FacMrOk();
        } else if (auto *i = dynamic_cast<TIstoricOreDeMunca *>(&d)) {
            istoricPentru = i->id_persoana;
            oreDatorate = i->VTInfoGetText(0, 1);
        }
        return d.result();
    };
    // The order matters: the search selects Dobre in the persons window, and the hours button then
    // works for the person selected there.
    w.BtnCautareAvansata->click();
    EXPECT_EQ(w.IdPersoanaSelectata(), dobre);

    w.BtnEvidentaOre->click();
    EXPECT_EQ(istoricPentru, dobre);
    EXPECT_EQ(oreDatorate, "12,00");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
}
