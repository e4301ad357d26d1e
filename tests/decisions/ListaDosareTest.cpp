/*
 * Checks how a monthly run sorts case files into decision lists, and the reasons, totals, order
 * and counts it gives with them. The tests write persons, case files, applications, sheets and
 * inquiries to the cache through the fixture, start a run for a month, then look the case files up
 * by id in the resulting lists. A record found in a list belongs to that run, so it is looked up
 * again after each new run. Two small tests call the date window and the rounding directly,
 * without the fixture.
 */
#include "BazaDecizii.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"

#include <algorithm>
#include <iterator>

namespace testdecizii {
namespace {

// These texts are compared whole, so a change of wording in the program has to be made here too.
const QString FaraCereri = QStringLiteral("Dosarul nu are cereri");
const QString AncheteInTermen =
    QStringLiteral("Dosarul nu are anchete sociale in termen - in ultimele 6 luni calendaristice!");
const QString AdvFortaMunca = QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la fortele de munca");
const QString AdvFinante = QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la finante");

// The one list (besides the complete one) that holds the case file, or Completa for none.
TLista ListaDosarului(const TListaDosare &L, int id)
{
    // Completa as an answer means "in no decision list". It does not prove that the complete list
    // holds the case file: one left out of that list as well gives the same answer.
    TLista gasita = TLista::Completa;
    int n = 0;
    // Starts at 1 to pass over the complete list, which shares its case files with the others.
    for (int i = 1; i < NrListe; ++i) {
        TDosar *d = nullptr;
        if (L.GetDosar(static_cast<TLista>(i), id, d)) {
            gasita = static_cast<TLista>(i);
            ++n;
        }
    }
    // The decision lists exclude one another. If two held the same case file, the later one would
    // be returned and this check would fail.
    EXPECT_LE(n, 1) << "case file " << id << " is in more than one list";
    return gasita;
}

// Ids in list order, so one comparison checks both what a list holds and how it is sorted.
std::vector<int> Chei(const TListaSortata &l)
{
    std::vector<int> v;
    for (const TDosar *d : l)
        v.push_back(d->id_dosar);
    return v;
}

TEST(FereastraAnchete, SixCalendarMonthsBeforeTheWorkingMonth)
{
    struct Caz
    {
        int luna, an;
        TDateTime inceput;
    };
    // The window opens on the first day of the month six months back. June 2024 is the edge: 6 - 6
    // gives month 0, which is December 2023, while July gives 1 and stays in January 2024.
    for (const Caz &c : {Caz{3, 2024, Zi(2023, 9, 1)}, Caz{6, 2024, Zi(2023, 12, 1)}, Caz{7, 2024, Zi(2024, 1, 1)},
                         Caz{1, 2024, Zi(2023, 7, 1)}, Caz{12, 2024, Zi(2024, 6, 1)}})
        EXPECT_EQ(InceputFereastraAnchete(c.luna, c.an), c.inceput) << c.luna << "/" << c.an;
}

class ListaDosareTest : public BazaDecizii
{
};

TEST_F(ListaDosareTest, EveryCaseFileLandsInTheListItsStageAndFileCallFor)
{
    // One row for each situation: the list expected and the id of the case file built for it. The
    // rows go through a single run, so they also show that case files do not disturb one another.
    struct Caz
    {
        const char *nume;
        TLista lista;
        // Filled with the id that the row's builder returns.
        int id = -1;
    };
    std::vector<Caz> cazuri;
    // Creates the holder, then lets fa build the case file. The number is the count of rows so far
    // plus one, so the row at index 3 is case file 4. Checks further down use indexes 3 and 6, so
    // new rows belong at the end.
    auto caz = [&](const char *nume, TLista l, auto &&fa) {
        const int p = persoana(QString::fromLatin1(nume), QStringLiteral("X"), QStringLiteral("1800101000001"));
        cazuri.push_back({nume, l, fa(p, static_cast<int>(cazuri.size()) + 1)});
    };
    // An application and an inquiry but no calculation sheet: the case file is unfinished, not
    // refused.
    caz("FaraFisa", TLista::Nefinalizate, [&](int p, int nr) {
        const int d = dosar(p, 1, "A", nr);
        cerere(d);
        ancheta(d, p, Zi(2024, 1, 15));
        return d;
    });
    // A calculated amount of 0 refuses a new case file even though it has 10 hours of work.
    caz("SumaZero", TLista::PtRespingere, [&](int p, int nr) { return complet(p, 1, "A", nr, Lei(0), Lei(10)); });
    // The other way round: 300 lei but no hours also refuses a new case file of type 1.
    caz("VmgFaraOreNou", TLista::PtRespingere, [&](int p, int nr) { return complet(p, 1, "A", nr, Lei(300), Lei(0)); });
    caz("VmgNou", TLista::InAsteptare, [&](int p, int nr) { return complet(p, 1, "A", nr, Lei(300), Lei(10)); });
    // Type 4 asks for no hours of work, so 80 lei and 0 hours still wait for a grant.
    caz("AsfFaraOreNou", TLista::InAsteptare, [&](int p, int nr) { return complet(p, 4, "A", nr, Lei(80), Lei(0)); });
    // Hours falling from 10 to 0 are a cessation, not a modification, although the amount stays at
    // 300 lei.
    caz("VmgFaraOreInPlata", TLista::Incetare,
        [&](int p, int nr) { return complet(p, 1, "P", nr, Lei(300), Lei(0), Lei(300), Lei(10)); });
    // Built step by step because the inquiry's date is what matters. Amount and hours equal those
    // in payment, so nothing else can move the case file out of the history.
    caz("AnchetaVeche", TLista::Suspendare, [&](int p, int nr) {
        const int d = dosar(p, 1, "P", nr, Lei(300), Lei(10));
        fisa(d, cerere(d), Lei(300), Lei(10));
        ancheta(d, p, Zi(2023, 8, 31));   // the day before the window
        return d;
    });
    // The first day of the window still counts: 1 September 2023 is in term for March 2024, so the
    // unchanged right goes to the history.
    caz("AnchetaLaLimita", TLista::Istoric, [&](int p, int nr) {
        const int d = dosar(p, 1, "P", nr, Lei(300), Lei(10));
        fisa(d, cerere(d), Lei(300), Lei(10));
        ancheta(d, p, Zi(2023, 9, 1));
        return d;
    });
    // Hours changed from 10 to 12 while suspended give a plain reinstatement. Just a changed
    // amount, as in the next row, makes it a reinstatement with modification.
    caz("SuspendatOre", TLista::RepunereInPlata,
        [&](int p, int nr) { return complet(p, 1, "S", nr, Lei(300), Lei(12), Lei(300), Lei(10)); });
    caz("SuspendatSuma", TLista::RepunereInPlataSiModificare,
        [&](int p, int nr) { return complet(p, 1, "S", nr, Lei(310), Lei(10), Lei(300), Lei(10)); });
    // A zero amount comes before reinstatement: the suspended right ceases.
    caz("SuspendatZero", TLista::Incetare,
        [&](int p, int nr) { return complet(p, 4, "S", nr, Lei(0), Lei(0), Lei(80), Lei(0)); });
    // Already suspended and still without an inquiry: there is nothing new to decide, so no
    // decision list takes it.
    caz("SuspendatFaraAncheta", TLista::Completa, [&](int p, int nr) {
        const int d = dosar(p, 1, "S", nr, Lei(300), Lei(10));
        fisa(d, cerere(d), Lei(300), Lei(10));
        return d;
    });
    caz("ModificatSuma", TLista::Modificare,
        [&](int p, int nr) { return complet(p, 1, "P", nr, Lei(320), Lei(10), Lei(300), Lei(10)); });
    caz("ModificatOre", TLista::Modificare,
        [&](int p, int nr) { return complet(p, 1, "P", nr, Lei(300), Lei(12), Lei(300), Lei(10)); });
    // Type 7 needs no inquiry: the same gap that suspends a type 1 in payment leaves this one
    // waiting for its grant.
    caz("SuplimentFaraAncheta", TLista::InAsteptare, [&](int p, int nr) {
        const int d = dosar(p, 7, "A", nr);
        fisa(d, cerere(d), Lei(50));
        return d;
    });
    caz("Incetat", TLista::Completa, [&](int p, int nr) { return complet(p, 1, "I", nr, Lei(300), Lei(10)); });
    caz("Neacordat", TLista::Completa, [&](int p, int nr) { return complet(p, 1, "N", nr, Lei(300), Lei(10)); });
    // No inquiry at all suspends like an old one, but with a reason of its own, checked further
    // down.
    caz("FaraAncheteInPlata", TLista::Suspendare, [&](int p, int nr) {
        const int d = dosar(p, 1, "P", nr, Lei(300), Lei(10));
        fisa(d, cerere(d), Lei(300), Lei(10));
        return d;
    });

    auto L = ruleaza(3, 2024);
    // The complete list holds each case file of the table, those without a decision included.
    EXPECT_EQ(L->Nr(TLista::Completa), static_cast<int>(cazuri.size()));
    for (const Caz &c : cazuri)
        EXPECT_EQ(ListaDosarului(*L, c.id), c.lista) << c.nume;
    EXPECT_EQ(L->NrDosareNeacordare(), 0);

    TDosar *d = nullptr;
    // Index 6 is "AnchetaVeche", whose inquiry is one day too old.
    ASSERT_TRUE(L->GetDosarSuspendare(cazuri[6].id, d));
    EXPECT_EQ(d->ElementeLipsaLaDosar, AncheteInTermen);
    // every suspension, cessation and refusal names the reason it was found, the inquiry included
    const QString sumaZero = QStringLiteral("Cuantumul calculat al ajutorului este 0");
    const QString oreZero = QStringLiteral("Numarul de ore de munca calculat este 0");
    // Expected reasons, tied to the rows above by name. An empty text means that the list needs no
    // reason, as for the history, a grant or a reinstatement at the same amount.
    const std::pair<const char *, QString> motive[] = {
        {"SumaZero", sumaZero},         {"VmgFaraOreNou", oreZero}, {"VmgFaraOreInPlata", oreZero},
        {"AnchetaVeche", AncheteInTermen}, {"SuspendatZero", sumaZero},
        {"FaraAncheteInPlata", QStringLiteral("Dosarul nu are anchete sociale inregistrate")},
        {"AnchetaLaLimita", QString()}, {"VmgNou", QString()},
        // a modification names what changed
        {"ModificatSuma", QStringLiteral("modificarea cuantumului de la 300,00 lei la 320,00 lei")},
        {"ModificatOre", QStringLiteral("modificarea numarului de ore de munca in folosul comunitatii de la 10 la 12")},
        {"SuspendatSuma", QStringLiteral("modificarea cuantumului de la 300,00 lei la 310,00 lei")},
        {"SuspendatOre", QString()}};
    for (const auto &[nume, motiv] : motive) {
        // Compared as std::string because two const char pointers would compare addresses, not
        // letters.
        const auto c = std::find_if(cazuri.begin(), cazuri.end(), [&](const Caz &x) { return x.nume == std::string(nume); });
        ASSERT_NE(c, cazuri.end()) << nume;
        TDosar *r = nullptr;
        ASSERT_TRUE(L->GetDosar(c->lista, c->id, r)) << nume;
        EXPECT_EQ(r->MotivSuspendare_Incetare, motiv) << nume;
    }
    // Index 3 is "VmgNou", a new case file with 300 lei and 10 hours.
    ASSERT_TRUE(L->GetDosarInAsteptare(cazuri[3].id, d));
    EXPECT_TRUE(d->VIZIBIL);
    // The application's own number, not the case file's, which is 4.
    EXPECT_EQ(d->cerere_nr, QStringLiteral("1/2024"));
    EXPECT_EQ(d->CuantumAjutor_CalculatCurent, Lei(300));
    EXPECT_EQ(d->NrOre_CalculatCurent, Lei(10));

    // a decision record is a clone: changing it leaves the master alone
    d->NrDispozitieInregistrataACUM = QStringLiteral("7");
    // The number written on the decision record must not show up here. If the two lists shared one
    // object, registering a decision would change the complete list as well.
    TDosar *m = nullptr;
    ASSERT_TRUE(L->GetDosarCompleta(cazuri[3].id, m));
    EXPECT_NE(m, d);
    EXPECT_EQ(m->NrDispozitieInregistrataACUM, QString());

    // The three waiting rows: "VmgNou" 300, "AsfFaraOreNou" 80 and "SuplimentFaraAncheta" 50,
    // together 430 lei.
    EXPECT_EQ(L->TotalSumeInAsteptare(), Lei(300 + 80 + 50));
    // "SumaZero" adds 0 and "VmgFaraOreNou" 300: a refused case file still counts with its
    // calculated amount.
    EXPECT_EQ(L->TotalSumePtRespingere(), Lei(300));
    EXPECT_TRUE(L->AmDosareDePusInInchidereaDeLuna());

    // The filter changes the VIZIBIL mark and takes no record out of the list, which is why filter
    // 0 can show them again.
    L->VizibilitateDosareInAsteptare(1);
    for (const TDosar *a : L->ListaDosareInAsteptare())
        EXPECT_EQ(a->VIZIBIL, a->TipDosar == QStringLiteral("VMG")) << a->NrDosar;
    L->VizibilitateDosareInAsteptare(0);
    for (const TDosar *a : L->ListaDosareInAsteptare())
        EXPECT_TRUE(a->VIZIBIL);
    try {
        // An unknown filter has to throw, not quietly show or hide everything.
        L->VizibilitateDosareInAsteptare(9);
        ADD_FAILURE() << "a filter outside 0 to 8 was accepted";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Se pare ca a aparut un tip nou de dosare, dar aici ai ratat sa-i implementezi cod"));
    }
}

TEST_F(ListaDosareTest, NewCaseFileWithoutApplicationsIsUnfinished)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int d = dosar(p, 1, "A", 1);
    // a sheet on an application of another case file: this one has none of its own
    const int alt = dosar(p, 6, "I", 2);
    // The sheet is tied to this case file but stands on the application of the other one.
    fisa(d, cerere(alt), Lei(300), Lei(10));
    ancheta(d, p, Zi(2024, 1, 15));
    auto L = ruleaza();
    TDosar *r = nullptr;
    ASSERT_TRUE(L->GetDosarNefinalizate(d, r));
    // Neither the sheet nor the inquiry is reported, so the lack of applications is the whole
    // text.
    EXPECT_EQ(r->ElementeLipsaLaDosar, FaraCereri);
    EXPECT_EQ(r->cerere_nr, QString());
}

TEST_F(ListaDosareTest, CertificatesCountUpToTheirLimit)
{
    // The first number is the months allowed for the labour office's certificate, the second for
    // the finance office's.
    configurare(3, 6);
    // Age is counted back from the day before the working month, with 30 days to a month. From 29
    // February 2024, 3 months are 90 days and reach 1 December 2023; 6 months are 180 days and
    // reach 2 September 2023.
    const TDateTime ajun = Zi(2024, 2, 29);
    const TDateTime limitaMunca = ajun.AddDays(-90);
    const TDateTime limitaFinante = ajun.AddDays(-180);

    const int fara = persoana(QStringLiteral("Fara"), QStringLiteral("Adeverinte"), QStringLiteral("1800101000001"));
    const int dFara = complet(fara, 1, "P", 1, Lei(300), Lei(10), Lei(300), Lei(10));
    const int laLimita = persoana(QStringLiteral("La"), QStringLiteral("Limita"), QStringLiteral("1800101000002"));
    // Both certificates are dated exactly on the limit, which still counts.
    adeverinte(laLimita, limitaMunca, limitaFinante);
    const int dLaLimita = complet(laLimita, 1, "A", 2, Lei(300), Lei(10));
    const int expirat = persoana(QStringLiteral("Expirat"), QStringLiteral("X"), QStringLiteral("1800101000003"));
    // an older certificate does not hide the newer one
    adeverinte(expirat, limitaMunca.AddDays(-1), limitaFinante);
    // This one is added after the newer, so taking the last certificate read instead of the latest
    // would show 40 days before the limit. The empty date means no finance certificate.
    adeverinte(expirat, limitaMunca.AddDays(-40), TDateTime());
    const int dExpirat = complet(expirat, 1, "A", 3, Lei(300), Lei(10));
    const int doarFinante = persoana(QStringLiteral("Doar"), QStringLiteral("Finante"), QStringLiteral("1800101000004"));
    adeverinte(doarFinante, TDateTime(), limitaFinante);
    const int dDoarFinante = complet(doarFinante, 4, "A", 4, Lei(80), Lei(0));

    auto L = ruleaza();
    TDosar *r = nullptr;
    ASSERT_TRUE(L->GetDosarSuspendare(dFara, r));
    // Both offices are missing, and the two reasons are joined by a comma, the labour office
    // first.
    EXPECT_EQ(r->MotivSuspendare_Incetare, AdvFortaMunca + QStringLiteral(", ") + AdvFinante);
    // For a right in payment the missing certificates are the reason for suspension, not elements
    // lacking from the file.
    EXPECT_EQ(r->ElementeLipsaLaDosar, QString());
    EXPECT_TRUE(L->GetDosarInAsteptare(dLaLimita, r));
    ASSERT_TRUE(L->GetDosarNefinalizate(dExpirat, r));
    // A new case file gets other words than a suspended one: "valabila" where the suspension says
    // "in termen".
    EXPECT_EQ(r->ElementeLipsaLaDosar,
              QStringLiteral("Dosarul nu are inregistrata adeverinta valabila de la fortele de munca"));
    // the master keeps the latest date; a decision record's clone does not carry it
    ASSERT_TRUE(L->GetDosarCompleta(dExpirat, r));
    EXPECT_EQ(r->DataAdeverintaForteleDeMunca, limitaMunca.AddDays(-1));
    // The finance certificate alone is not enough while both offices are asked for.
    EXPECT_TRUE(L->GetDosarNefinalizate(dDoarFinante, r));

    // 0 months: that office's certificate is not asked for
    configurare(0, 6);
    // This run makes new lists, so r is looked up again before it is used.
    L = ruleaza();
    EXPECT_TRUE(L->GetDosarInAsteptare(dDoarFinante, r));
    // Its labour certificate is still a day too old, but that office is no longer asked. The
    // finance one is on the limit and counts.
    EXPECT_TRUE(L->GetDosarInAsteptare(dExpirat, r));

    // unset (NULL, read as -1, as the configuration window also stores 0): no certificate is asked
    // for, rather than none being recent enough and every right in payment suspended
    configurare(-1, -1);
    L = ruleaza();
    // In payment with no certificate at all, and still in the history: a limit of -1 must not be
    // taken for a real one that no date can meet.
    EXPECT_TRUE(L->GetDosarIstoric(dFara, r));
    EXPECT_TRUE(L->GetDosarInAsteptare(dDoarFinante, r));
}

TEST_F(ListaDosareTest, FamilySizeCountsPartnerDependantsAndChildren)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ana"), QStringLiteral("2800101000001"));
    auto sd = std::make_shared<TPERSOANE_D>();
    sd->InitializarePozitieNoua();
    sd->ID_PERSOANA = p;
    // "N" says that the holder is not alone; the partner is the one named in D1_NUME.
    sd->D_TITULARUL_ESTE_SINGUR = QStringLiteral("N");
    sd->D1_NUME = QStringLiteral("Pop Vasile");
    adauga(*Cache->InfoPersoane->ListaPERSOANE_D, sd);
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = p;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Copil");
        c->MERGE_LA_GRADINITA = QStringLiteral("N");
        adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, c);
    }
    const int d = complet(p, 4, "A", 1, Lei(80), Lei(0));
    auto L = ruleaza();
    TDosar *r = nullptr;
    ASSERT_TRUE(L->GetDosarCompleta(d, r));
    // Counts the two children and leaves the partner out.
    EXPECT_EQ(r->NrPersoaneDintreCareCopii, 2);
    // The holder, the partner and two children: 1 + 1 + 2.
    EXPECT_EQ(r->NrPersoane, 4);
    EXPECT_EQ(r->NumeSiPrenume, QStringLiteral("Pop Ana"));
    EXPECT_EQ(r->TipDosar, QStringLiteral("ASF"));
}

TEST_F(ListaDosareTest, EqualNamesSortByCnpThenNumber)
{
    const int a = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000002"));
    const int b = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int c = persoana(QStringLiteral("Avram"), QStringLiteral("Ion"), QStringLiteral("1800101000009"));
    const int d1 = complet(a, 1, "P", 5, Lei(300), Lei(10), Lei(300), Lei(10));
    const int d2 = complet(b, 1, "P", 9, Lei(300), Lei(10), Lei(300), Lei(10));
    const int d3 = complet(b, 1, "P", 3, Lei(300), Lei(10), Lei(300), Lei(10));
    const int d4 = complet(c, 1, "P", 7, Lei(300), Lei(10), Lei(300), Lei(10));
    auto L = ruleaza();
    // Avram comes first by name. Of the Pops, the CNP ending in 1 goes before the one ending in 2
    // whatever the numbers, and within it case file 3 goes before 9.
    const std::vector<int> asteptat{d4, d3, d2, d1};
    EXPECT_EQ(Chei(L->ListaDosareCompleta()), asteptat);
    EXPECT_EQ(Chei(L->ListaDosareIstoric()), asteptat);
    // The rights go on unchanged, and the history alone gives the closing nothing to do.
    EXPECT_FALSE(L->AmDosareDePusInInchidereaDeLuna());
}

// Names and CNPs in the text order whatever their letters, case, diacritics or digits; holders alike in
// both have their case files ordered together, by number.
TEST_F(ListaDosareTest, ListsFollowTheTextOrderOfNamesAndCnps)
{
    struct Titular
    {
        const char *nume, *prenume, *cnp;
    };
    // Pairs that are easy to order wrongly: cedilla and comma forms of one letter, capitals and
    // small letters, and CNPs that are short, empty or hold a letter. The same Albu appears twice
    // as two persons, so their four case files must be ordered together by number.
    const Titular titulari[] = {
        {"Ştefan", "Ion", "1800101000001"}, {"Ștefan", "Ion", "1800101000001"}, {"Stan", "Ion", "1800101000001"},
        {"stan", "Ion", "1800101000001"},   {"Ţepeş", "Vlad", "1800101000001"}, {"Tudor", "Ana", "1800101000001"},
        {"Ălbu", "Ana", "1800101000001"},   {"Albu", "Ana", "1800101000001"},   {"Albu", "Ana", "180010100000"},
        {"Albu", "Ana", ""},                {"Albu", "Ana", "1800101X00001"},   {"Albu", "Ana", "2"},
        {"Albu", "Ana", "1800101000001"},   {"Albé", "Ana", "1800101000001"},
    };
    // Numbers go down as case files are added, so a list left in the order of insertion would fail
    // on holders with the same name and CNP.
    int nr = 100;
    for (const Titular &t : titulari) {
        const int p = persoana(QString::fromUtf8(t.nume), QString::fromUtf8(t.prenume), QString::fromLatin1(t.cnp));
        complet(p, 1, "P", nr--, Lei(300), Lei(10), Lei(300), Lei(10));
        complet(p, 1, "P", nr--, Lei(300), Lei(10), Lei(300), Lei(10));
    }
    auto L = ruleaza();
    // Takes the run's own records and sorts them again with ComparaText. The test therefore holds
    // the lists to that function and does not judge the function itself.
    std::vector<const TDosar *> asteptat(L->ListaDosareCompleta().begin(), L->ListaDosareCompleta().end());
    // 14 holders with two case files each make 28. A list with some missing would otherwise be
    // compared with its own sorted copy and pass.
    ASSERT_EQ(asteptat.size(), 2 * std::size(titulari));
    std::sort(asteptat.begin(), asteptat.end(), [](const TDosar *a, const TDosar *b) {
        if (int c = ComparaText(a->NumeSiPrenume, b->NumeSiPrenume))
            return c < 0;
        // Reached when the names compare equal, which may be so for texts that are not identical.
        if (int c = ComparaText(a->CNP, b->CNP))
            return c < 0;
        return a->NrDosar < b->NrDosar;
    });
    std::vector<int> chei;
    for (const TDosar *d : asteptat)
        chei.push_back(d->id_dosar);
    EXPECT_EQ(Chei(L->ListaDosareCompleta()), chei);
    EXPECT_EQ(Chei(L->ListaDosareIstoric()), chei);
}

TEST_F(ListaDosareTest, OnlyCessationsStillCallForDecisions)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    // Amount and hours both fall to 0 from 300 lei and 10 hours in payment.
    complet(p, 1, "P", 1, Lei(0), Lei(0), Lei(300), Lei(10));
    auto L = ruleaza();
    EXPECT_EQ(L->NrDosarePtIncetare(), 1);
    // One cessation is enough, with no grant, refusal or modification beside it.
    EXPECT_TRUE(L->AmDosareDePusInInchidereaDeLuna());
}

// Type 200 has no calculation and no decision: the run leaves it out and names it once.
TEST_F(ListaDosareTest, ElectricitySupplementIsLeftOutAndCounted)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int vmg = complet(p, 1, "A", 1, Lei(300), Lei(10));
    const int nou = dosar(p, 200, "A", 2);
    // a migrated one in payment, with a sheet of its own
    const int inPlata = complet(p, 200, "P", 3, Lei(50), Lei(0), Lei(50));
    auto L = ruleaza();
    // The new one and the one in payment both count, with or without a sheet.
    EXPECT_EQ(L->NrDosareTip200(), 2);
    EXPECT_EQ(L->TextDosareTip200(),
              QStringLiteral("2 dosare de tip 200 (supliment pentru energie electrica) nu au fost luate in calcul: "
                             "acest tip nu are calcul si nu primeste dispozitii"));
    EXPECT_EQ(Chei(L->ListaDosareCompleta()), std::vector<int>{vmg});
    TDosar *d = nullptr;
    // Left out of the complete list too, unlike a case file that simply has no decision this
    // month.
    EXPECT_FALSE(L->GetDosarCompleta(nou, d));
    EXPECT_FALSE(L->GetDosarCompleta(inPlata, d));
    EXPECT_EQ(Chei(L->ListaDosareInAsteptare()), std::vector<int>{vmg});
    // A count of 0 gives no text, so there is no message to show.
    EXPECT_TRUE(TextDosareFaraDecizii(0).isEmpty());
    // Leaving case files out of the run must not disturb the cache's own list or its index.
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}

// A case file already decided for a later month, or by a single decision in force after this run's decisions
// would be, is that decision's: March leaves it out of every list and counts it. The month it was decided
// for, and decisions in force by April's first day, leave it to the run as before.
TEST_F(ListaDosareTest, ACaseFileDecidedAfterTheMonthIsLeftOutAndCounted)
{
    int nr = 0;
    // in payment without an inquiry in term: its month suspends it
    const auto decis = [&](TDateTime intocmita, TDateTime start) {
        ++nr;
        const int p = persoana(QStringLiteral("Titular%1").arg(nr), QStringLiteral("Ion"),
                               QStringLiteral("180010100000%1").arg(nr));
        const int d = dosar(p, 4, "P", nr, Lei(80));
        auto z = std::make_shared<TDISPOZITIA_PRIMARULUI>();
        z->InitializarePozitieNoua();
        z->ID_DOSAR = d;
        z->ID_FISA_CALCUL = fisa(d, cerere(d), Lei(80));
        z->TIP_DOSAR = 4;
        z->STARE = QStringLiteral("ACORDARE");
        z->NR_INREGISTRARE = QString::number(nr);
        z->NR_INREGISTRARE_INT = nr;
        z->DATA_INTOCMIRII = intocmita;
        z->DATA_START_APLICARE = intocmita;
        z->DATA_START_ACORDARE = start;
        z->CUANTUM_AJUTOR = Lei(80);
        adauga(Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI, z);
        return d;
    };
    // Drawn up for April and in force from 1 May, so it lies past the March run's limit of 1
    // April.
    const int deAprilie = decis(Zi(2024, 4, 30), Zi(2024, 5, 1));
    const int singulara = decis(Zi(2024, 4, 5), Zi(2024, 4, 5));   // paid from the month after, May
    // In force on 1 April itself: the limit is still within the run's reach, so the case file is
    // judged as usual.
    const int deMartie = decis(Zi(2024, 3, 31), Zi(2024, 4, 1));
    const int deFebruarie = decis(Zi(2024, 2, 29), Zi(2024, 3, 1));
    const std::vector<int> toate{deAprilie, singulara, deMartie, deFebruarie};

    auto L = ruleaza(3, 2024);
    // No decision list holds them, although they too lack an inquiry and would otherwise be
    // suspended.
    for (const int d : {deAprilie, singulara})
        EXPECT_EQ(ListaDosarului(*L, d), TLista::Completa) << d;
    for (const int d : {deMartie, deFebruarie})
        EXPECT_EQ(ListaDosarului(*L, d), TLista::Suspendare) << d;
    // The two left out stay in the complete list, which makes them visible there without a
    // decision.
    EXPECT_EQ(Chei(L->ListaDosareCompleta()), toate);
    EXPECT_EQ(L->NrDosareDeciseUlterior(), 2);
    EXPECT_EQ(L->TextDosareDeciseUlterior(),
              "2 dosare au deja dispozitii care intra in vigoare dupa 01.04.2024, date dupa luna Martie 2024: nu au "
              "fost luate in calcul, ca dispozitiile lunii Martie 2024 sa nu le contrazica");

    // For April the limit moves to 1 May. The decision starting that day and the single one of 5
    // April are no longer later than the month, so the missing inquiry suspends all four.
    auto aprilie = ruleaza(4, 2024);
    EXPECT_EQ(aprilie->NrDosareDeciseUlterior(), 0);
    EXPECT_TRUE(aprilie->TextDosareDeciseUlterior().isEmpty());
    for (const int d : toate)
        EXPECT_EQ(ListaDosarului(*aprilie, d), TLista::Suspendare) << d;
}

// The recalculation's four decimals against the two that DOSARE keeps: 169,9915 lei calculated for a
// holder paid 169,99 is the same amount, and so are 10,1249 hours against 10,12.
TEST_F(ListaDosareTest, AmountsAndHoursCompareAtTheCent)
{
    struct Caz
    {
        int64_t suma, ore;   // raw, 1/10,000 lei
        TLista lista;
        // The amount expected on the record after rounding, not the raw one.
        Currency salvat;
    };
    // The first row rounds back to what is in payment. In the second 169,9950 becomes 170,00 and
    // differs from 169,99. In the third the amount is the same, but 10,1250 hours become 10,13
    // against 10,12.
    const Caz cazuri[] = {
        {1699915, 101249, TLista::Istoric, Currency::FromRaw(1699900)},
        {1699950, 101200, TLista::Modificare, Currency::FromRaw(1700000)},   // half a cent goes up
        {1699900, 101250, TLista::Modificare, Currency::FromRaw(1699900)},
    };
    int nr = 0;
    // Case files of earlier rounds stay in the cache, so the checks look for the current id and
    // not at counts.
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.suma);
        const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        const int d = complet(p, 1, "P", ++nr, Currency::FromRaw(1699900), Currency::FromRaw(101200),
                              Currency::FromRaw(1699900), Currency::FromRaw(101200));
        // Puts the four-decimal results straight into the calculated set, so the comparison starts
        // from exactly these raw values.
        auto L = ruleaza(3, 2024, [&](UProceduriCalcul::TListaDosareLoco &set) {
            UProceduriCalcul::TDosarLoco *loco = nullptr;
            // A failed ASSERT leaves this lambda alone; the run and the checks after it still go
            // on.
            ASSERT_TRUE(set.GetPozitie(d, loco));
            loco->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR = Currency::FromRaw(c.suma);
            loco->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT = Currency::FromRaw(c.ore);
        });
        EXPECT_EQ(ListaDosarului(*L, d), c.lista);
        TDosar *r = nullptr;
        ASSERT_TRUE(L->GetDosarCompleta(d, r));
        // The record carries the rounded amount, the same one that was compared.
        EXPECT_EQ(r->CuantumAjutor_CalculatCurent, c.salvat);
    }
}

TEST(SumaCumSePastreaza, TwoDecimalsHalfAwayFromZero)
{
    using UProceduriCalcul::SumaCumSePastreaza;
    EXPECT_EQ(SumaCumSePastreaza(Currency::FromRaw(1699915)), Currency::FromRaw(1699900));
    EXPECT_EQ(SumaCumSePastreaza(Currency::FromRaw(1699950)), Currency::FromRaw(1700000));
    // A half moves away from zero on the negative side as well: -169,9950 becomes -170,00, not
    // -169,99.
    EXPECT_EQ(SumaCumSePastreaza(Currency::FromRaw(-1699950)), Currency::FromRaw(-1700000));
    EXPECT_EQ(SumaCumSePastreaza(Currency::FromRaw(1699949)), Currency::FromRaw(1699900));
}

TEST_F(ListaDosareTest, UnknownStageStopsTheRunAndLeavesNoList)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    // Would be a modification, from 200 to 300 lei, if the run came to its end.
    const int inPlata = complet(p, 1, "P", 1, Lei(300), Lei(10), Lei(200), Lei(10));
    const int nou = complet(p, 1, "A", 2, Lei(300), Lei(10));
    // The stage that no rule knows, beside two case files that are in order.
    complet(p, 1, "X", 3, Lei(300), Lei(10));
    set.Populeaza();
    // Declared outside the try and filled directly, so the lists can still be looked at after the
    // exception.
    TListaDosare L;
    try {
        L.Populeaza(3, 2024, set);
        ADD_FAILURE() << "stage X was accepted";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Am primit tipul vechi al dosarului existent := \"X\" si nu stiu ce sa fac cu el"));
    }
    // Starts at 0 here: the complete list has to be empty too. A half-filled result could be taken
    // for a finished month, with case files silently absent.
    for (int i = 0; i < NrListe; ++i) {
        EXPECT_EQ(L.Nr(TLista(i)), 0) << "list " << i;
        // The totals have to go back to zero together with the lists.
        EXPECT_EQ(L.TotalSume(TLista(i)), Currency()) << "list " << i;
    }
    TDosar *d = nullptr;
    EXPECT_FALSE(L.GetDosarCompleta(inPlata, d) || L.GetDosarCompleta(nou, d) || L.GetDosarModificare(inPlata, d));
    EXPECT_FALSE(L.AmDosareDePusInInchidereaDeLuna());
}

// The run reads the cache only: its statements do not grow with the number of case files.
TEST_F(ListaDosareTest, StatementsDoNotGrowWithTheCaseFiles)
{
    // Returns the number of statements sent during one filling of the lists, as the difference
    // between two readings of the connection's counter.
    auto instructiuni = [&] {
        // a first run takes in what the writes before it left to refresh
        ruleaza();
        // A separate list over the same set, so the counter covers the filling alone and not the
        // reading of the set.
        TListaDosare L;
        const uint64_t inainte = A->DM->DB.StatementCount();
        L.Populeaza(3, 2024, set);
        return A->DM->DB.StatementCount() - inainte;
    };
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    complet(p, 1, "A", 1, Lei(300), Lei(10));
    // The count for a single case file is the measure. It need not be zero, it must just stay the
    // same.
    const uint64_t unul = instructiuni();
    for (int i = 2; i <= 6; ++i)
        complet(p, 1, "P", i, Lei(300), Lei(10), Lei(300), Lei(10));
    // With six case files, even one statement for each would raise the count by five.
    EXPECT_EQ(instructiuni(), unul);
}

} // namespace
} // namespace testdecizii
