/*
 * Checks how addresses and report signatures are put together from lookup tables, against a real
 * database filled afresh for each test. The fixture inserts localities, streets and a postal code,
 * and each test then builds its own list object, so the rows are in place before anything is read.
 * The address tests also cover when a changed row is read again and when the held one is used.
 */
#include "BazaTest.h"

#include "datamodel/UStructuriDate.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;

// Members are destroyed in reverse order, so the workstation A goes before the temporary database
// it is connected to; keep tmp declared first.
class Nomenclatura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp);
        // county 20, Hunedoara, comes with the database
        for (const char *s : {
                 "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (1, 'Deva', 'ana', 'PC')",
                 "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (2, 'Simeria', 'ana', 'PC')",
                 "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (10, 1, 'Unirii', 'ana', 'PC')",
                 "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (11, 2, 'Garii', 'ana', 'PC')",
                 "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, CALCULATOR) "
                 "VALUES (100, 10, 1, 99, 330001, 'ana', 'PC')",
             })
            A->Exec(QString::fromLatin1(s));
    }

    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

TEST_F(Nomenclatura, ComposesAddressesWithAndWithoutParts)
{
    TNomenclaturaAdrese n;
    struct Caz
    {
        int jud, loc, str, cp;
        const char *nr, *bl, *sc, *et, *ap, *sector;
        const char *asteptat;
    };
    // -1 and empty text leave a part out. The parts come in a fixed order, with the county last
    // whatever its place in the arguments. The sector reads "Sector 3" when alone but "Sector. 3"
    // among other parts. A number of one blank counts as filled and follows the label "Nr. ",
    // hence the two spaces at the end.
    const Caz cazuri[] = {
        {-1, 1, 10, 100, "5", "B2", "", "", "7", "", "Deva, Str. Unirii, C.P. 330001, Nr. 5, Bl. B2, Ap. 7"},
        {-1, -1, -1, -1, "5", "", "", "", "", "", "Nr. 5"},
        {-1, -1, -1, -1, "", "B2", "", "", "", "", "Bl. B2"},
        {-1, -1, -1, -1, "", "", "", "", "", "", ""},
        {-1, 1, 11, -1, "", "", "", "", "", "", "Deva, Str. Garii"},   // a street of another locality
        {-1, -1, -1, -1, "", "", "", "", "", "3", "Sector 3"},
        {20, 1, -1, -1, "", "", "A", "2", "", "3", "Deva, Sc. A, Et. 2, Sector. 3, Jud. Hunedoara"},
        {-1, 77, 78, 79, " ", "", "", "", "", "", "Nr.  "},            // unknown ids left out; blanks kept
    };
    // The last argument tells a single address (false) from one of a mass run (true); with
    // unchanged data both must give the same text.
    for (const Caz &c : cazuri) {
        EXPECT_EQ(n.GetAdresa(c.jud, c.loc, c.str, c.cp, c.nr, c.bl, c.sc, c.et, c.ap, c.sector, false),
                  QString::fromUtf8(c.asteptat));
        EXPECT_EQ(n.GetAdresa(c.jud, c.loc, c.str, c.cp, c.nr, c.bl, c.sc, c.et, c.ap, c.sector, true),
                  QString::fromUtf8(c.asteptat));
    }
}

TEST_F(Nomenclatura, ASingleAddressRefreshesAMassOneDoesNot)
{
    // Built before the UPDATE, so it holds the old name, which the mass call below still has to
    // return.
    TNomenclaturaAdrese n;
    A->Exec("UPDATE LOCALITATI SET DENUMIRE = 'Deva Noua' WHERE ID_LOCALITATE = 1");
    n.ListaLOCALITATI.StopValidareHash(false);
    // Read after the UPDATE and StopValidareHash, so that only statements made by GetAdresa could
    // raise it.
    const uint64_t inainte = A->DM->DB.StatementCount();
    EXPECT_EQ(n.GetAdresa(-1, 1, -1, -1, "", "", "", "", "", "", true), "Deva");
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
    // The list was stopped by the test before the call, and a mass address must not switch its
    // validation back on.
    EXPECT_FALSE(n.ListaLOCALITATI.ValidezHASH());
    n.ListaLOCALITATI.StartValidareHash();
    // With validation running again, a single address notices the changed row and returns the new
    // name.
    EXPECT_EQ(n.GetAdresa(-1, 1, -1, -1, "", "", "", "", "", "", false), "Deva Noua");
    // The test never stopped the street list, so it must still be validating after both calls.
    EXPECT_TRUE(n.ListaSTRAZI.ValidezHASH());
}

TEST_F(Nomenclatura, SignaturesOfAReport)
{
    for (const char *s : {
             "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
             "VALUES (1, 'Pop Ion', 'Primar', 'ana', 'PC')",
             "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
             "VALUES (2, 'Ene Ana', 'Secretar', 'ana', 'PC')",
             "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
             "VALUES (3, 'Dan Ilie', 'Referent', 'ana', 'PC')",
             "INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, UTILIZATOR, CALCULATOR) "
             "VALUES (1, 'Anexa 3', 1, 1, 'ana', 'PC')",
             "INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
             "ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
             "VALUES (2, 'Fisa de calcul', 3, 1, 2, 3, 'ana', 'PC')",
             "INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
             "ID_FUNCTIONAR_2, UTILIZATOR, CALCULATOR) VALUES (3, 'Fisa de calcul', 3, 3, NULL, 'ana', 'PC')",
         })
        A->Exec(QString::fromLatin1(s));
    TSemnaturiPeRapoarte s;
    // Filled with "x" so that the first call proves it empties the positions the report does not
    // use, instead of leaving them as they were.
    QString f1 = "x", n1 = "x", f2 = "x", n2 = "x", f3 = "x", n3 = "x";
    s.GetSemnaturiPeRapoarte("Anexa 3", f1, n1, f2, n2, f3, n3);
    EXPECT_EQ(QStringList({f1, n1, f2, n2, f3, n3}), QStringList({"Primar", "Pop Ion", "", "", "", ""}));

    // two rows of one name: the later one wins where it names a clerk, the earlier stays elsewhere
    s.GetSemnaturiPeRapoarte("Fisa de calcul", f1, n1, f2, n2, f3, n3);
    // Row 3 names clerk 3 in the first position, which replaces clerk 1 from row 2. Its second is
    // NULL and its third is not given, so clerks 2 and 3 from row 2 remain there.
    EXPECT_EQ(QStringList({f1, n1, f2, n2, f3, n3}),
              QStringList({"Referent", "Dan Ilie", "Secretar", "Ene Ana", "Referent", "Dan Ilie"}));

    // Names match by exact case, and an unknown report throws instead of giving empty signatures.
    // FAIL is reached only when nothing was thrown; the message must quote the name as it was
    // asked for.
    try {
        s.GetSemnaturiPeRapoarte("anexa 3", f1, n1, f2, n2, f3, n3);
        FAIL() << "a name differing in case matched";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), "Raportul \"anexa 3\" nu exista configurat inca in baza de date!");
    }
}
