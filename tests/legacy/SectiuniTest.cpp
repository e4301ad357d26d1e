/*
 * Runs the section objects of a person's form against a test database and compares what they write
 * with what the tables hold. A case starts from a blank section or from a person made by
 * persoanaNoua, saves under that person's id, and checks the rows by plain SQL through numar and
 * text. The completeness checks work on the fields in memory alone. Several cases save the same
 * object twice, since the second save must update rows instead of adding more.
 */
#include "tests/legacy/BazaLegacy.h"

#include "legacy/UAsistentaInput_TH.h"

using namespace UAsistentaInput;
using UAsistentaInput_TH::TH;
using UAsistentaInput_TH::THn;

namespace {

class LegacySectiuni : public testlegacy::BazaLegacy
{
};

TEST_F(LegacySectiuni, A1InsertsPersonWithEmptyHRowThenUpdates)
{
    // GEN_ID with a step of 0 reads the generator without advancing it, so the id handed out by
    // the insert below must be exactly one higher.
    const int64_t inainte = numar(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA, 0) FROM RDB$DATABASE"));
    TA1 a1;
    a1.InitializareFisaNoua();
    a1.Nume = QStringLiteral("Pop");
    a1.id_cod_postal = -1;
    // An id of 0 asks for an insert and the new id comes back; the later call with that id updates
    // the same row and returns it unchanged.
    const int id = a1.Salveaza(0, Q());
    EXPECT_EQ(id, inainte + 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H WHERE ID_PERSOANA = %1").arg(id)), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT TIP_BULETIN FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "BI");
    // The -1 in memory means no postal code and is stored as NULL, which text() shows as "<NULL>".
    EXPECT_EQ(text(QStringLiteral("SELECT ID_COD_POSTAL FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "<NULL>");
    EXPECT_EQ(text(QStringLiteral("SELECT GRAD_DIZABILITATE FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "N");

    a1.Prenume = QStringLiteral("Ion");
    EXPECT_EQ(a1.Salveaza(id, Q()), id);
    EXPECT_EQ(text(QStringLiteral("SELECT PRENUME FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "Ion");
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), 1);
}

TEST_F(LegacySectiuni, A1IdentityDocumentCodes)
{
    const int id = persoanaNoua();
    // TIP_BULETIN is NOT NULL on this schema; the NULL reading is covered by the conversion itself
    TA1 a1;
    EXPECT_EQ(TA1::TipActDinText(QString(), true), 0);

    exec(QStringLiteral("UPDATE PERSOANE SET TIP_BULETIN = 'CR', UTILIZATOR = \'ana\', CALCULATOR = \'pc\' WHERE ID_PERSOANA = %1").arg(id));
    a1.InitializarePaginaExistenta(id, Q());
    EXPECT_EQ(a1.TipActIdentitate, 8);

    exec(QStringLiteral("UPDATE PERSOANE SET TIP_BULETIN = 'XX', UTILIZATOR = \'ana\', CALCULATOR = \'pc\' WHERE ID_PERSOANA = %1").arg(id));
    try {
        a1.InitializarePaginaExistenta(id, Q());
        FAIL() << "an unknown document kind must stop the load";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Nu stiu gestiona tipul actului de identitate: \"XX\"");
    }
    // The load ended in an exception, yet the shared query must not stay open for whoever uses it
    // next.
    EXPECT_FALSE(Q().Active());

    // Kind 9 makes the save throw. The name is changed along with it to show that nothing of a
    // refused save reaches the row, which still says "Pop".
    a1.TipActIdentitate = 9;
    a1.Nume = QStringLiteral("Altul");
    EXPECT_THROW(a1.Salveaza(id, Q()), std::exception);
    EXPECT_EQ(text(QStringLiteral("SELECT NUME FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "Pop");
}

TEST_F(LegacySectiuni, A1AndA2Checks)
{
    TA1 a1;
    a1.InitializareFisaNoua();
    a1.Nume = QStringLiteral("Pop");
    a1.Prenume = QStringLiteral("Ion");
    a1.CNP = QStringLiteral("abc");
    a1.ActIdentitateSeria = QStringLiteral("XV");
    a1.ActIdentitateNr = QStringLiteral("123");
    // Series and number are filled but the issuer is not, which gives one message for the whole
    // document.
    EXPECT_EQ(explicatii(*a1.EsteComplet()), QStringList{"A1/Date incomplete pentru actul de identitate"});
    a1.ActIdentitateEliberatDe = QStringLiteral("SPCLEP");
    EXPECT_EQ(a1.EsteComplet()->Count(), 0);

    TA2 a2;
    a2.InitializareFisaNoua();
    const auto L = a2.EsteComplet();
    ASSERT_EQ(L->Count(), 2);
    EXPECT_TRUE(L->GetItem(0)->Meniu.GetItem(0)->TextDeInfo.contains("localitatea"));
    EXPECT_TRUE(L->GetItem(1)->Meniu.GetItem(0)->TextDeInfo.contains("strada"));
    EXPECT_EQ(L->GetItem(0)->TipVerificare, "Cerere");
    EXPECT_EQ(L->GetItem(0)->Meniu.GetItem(0)->Pozitie, "Info");
    EXPECT_EQ(*a2.PotSalva(), (QStringList{"In sectiunea A2 nu ati selectat localitatea din adresa titularului!",
                                           "In sectiunea A2 nu ati selectat strada din adresa titularului!"}));
}

TEST_F(LegacySectiuni, A2AndA6RoundTrip)
{
    const int id = persoanaNoua();
    // The lower-case 'd' must be read as yes, and the save writes it back as the capital "D".
    exec(QStringLiteral("UPDATE PERSOANE SET A_CETATENIE_ROMANA = 'd', UTILIZATOR = \'ana\', CALCULATOR = \'pc\' WHERE ID_PERSOANA = %1")
             .arg(id));
    TA2 a2;
    a2.InitializarePaginaExistenta(id, Q());
    EXPECT_EQ(a2.id_cod_postal, -1);
    EXPECT_EQ(a2.CodPostal, 0);
    a2.id_cod_postal = -1;
    a2.Salveaza(id, Q());
    EXPECT_EQ(text(QStringLiteral("SELECT ID_COD_POSTAL FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "<NULL>");

    TA6 a6;
    a6.InitializarePaginaExistenta(id, Q());
    EXPECT_TRUE(a6.Cetatenie_romana);
    a6.Salveaza(id, Q());
    EXPECT_EQ(text(QStringLiteral("SELECT A_CETATENIE_ROMANA FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)), "D");
}

TEST_F(LegacySectiuni, PaymentSectionChecks)
{
    TI i;
    i.IntializareFisaNoua();
    // Payment mode 2 asks for the account's holder, number and bank, in that order; mode 1 asks
    // for none of them.
    i.ModPlata = 2;
    const auto L = i.EsteComplet();
    ASSERT_EQ(L->Count(), 3);
    EXPECT_EQ(L->GetItem(0)->Explicatie, "Cine este titularul contului?");
    EXPECT_EQ(L->GetItem(1)->Explicatie, "Nu aveti inregistrat nr. cont");
    EXPECT_EQ(L->GetItem(2)->Explicatie, "Nu ati introdus banca");
    i.ModPlata = 1;
    EXPECT_EQ(i.EsteComplet()->Count(), 0);
}

TEST_F(LegacySectiuni, IncomeSectionNewSavedTwiceKeepsOneRowAndOneHistoryRow)
{
    const int id = persoanaNoua();
    TH h;
    h.IntializareFisaNoua();
    // Raw currency counts ten-thousandths, so 12345000 is 1234.50 and 6172500 is 617.25.
    h.H0->VenitLunarTotal = Currency::FromRaw(12345000);
    h.H0->VenitLunarPerPersoana = Currency::FromRaw(6172500);
    h.H(2).SetDeclarat(14, true);
    h.H(2).SetSeria(14, QStringLiteral("AB"));
    h.H(2).SetValoare(14, Currency::FromLei(100));
    h.Salveaza(id, Q());

    // Saved again without a reload: the second save has to find the rows of the first, including
    // the history row, which goes from AB and 100 to CD and 200.
    h.H(2).SetSeria(14, QStringLiteral("CD"));
    h.H(2).SetValoare(14, Currency::FromLei(200));
    h.Salveaza(id, Q());

    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H%1 WHERE ID_PERSOANA = %2").arg(n).arg(id)), 1)
            << n;
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_PERSOANA = %1").arg(id)), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT TIP_ADEVERINTA || '/' || SERIE_ADEVERINTA || '/' || CAST(VALOARE AS "
                                  "VARCHAR(20)) FROM ISTORIC_ADEVERINTE_VENIT WHERE ID_PERSOANA = %1")
                       .arg(id)),
              "H2_14/CD/200.00");
    EXPECT_EQ(text(QStringLiteral("SELECT H2_14_SERIA FROM PERSOANE_H2 WHERE ID_PERSOANA = %1").arg(id)), "CD");

    TH citit;
    citit.InitializarePaginaExistenta(id, Q());
    EXPECT_EQ(citit.H0->VenitLunarTotal, Currency::FromRaw(12345000));
    EXPECT_EQ(citit.H0->VenitLunarPerPersoana, Currency::FromRaw(6172500));
    EXPECT_TRUE(citit.H(2).Element(14).Declarat);
    EXPECT_FALSE(citit.H(2).Element(13).Declarat);
}

TEST_F(LegacySectiuni, IncomePageWritesOnlyWhenChanged)
{
    const int id = persoanaNoua();
    TH h;
    h.IntializareFisaNoua();
    h.Salveaza(id, Q());
    // The 2 is a marker put in behind the objects' back: it loads as not declared, and a real
    // write of the page turns it into 0.
    exec(QStringLiteral("UPDATE PERSOANE_H5 SET H5_3 = 2, UTILIZATOR = \'ana\', CALCULATOR = \'pc\' WHERE ID_PERSOANA = %1").arg(id));

    THn p5(5), p8(8);
    EXPECT_EQ(p5.K(), 10);
    EXPECT_EQ(p8.K(), 9);
    EXPECT_EQ(p8.NumarElemente(), 10);
    p5.InitializarePaginaExistenta(id, Q());
    p8.InitializarePaginaExistenta(id, Q());
    EXPECT_FALSE(p5.Element(3).Declarat);

    // The counter must stand still over both saves: p5 was only loaded, and a new series on
    // element 10 of page 8 does not count as a change to be stored.
    const auto inainte = GlobalQ->Db().StatementCount();
    p8.SetSeria(10, QStringLiteral("memorie"));
    p5.Salveaza(id, Q());
    p8.Salveaza(id, Q());
    EXPECT_EQ(GlobalQ->Db().StatementCount(), inainte);

    // Setting a value to itself still counts as a change. The whole page is then written, so H5_3
    // goes from 2 to 0 though only element 1 was set.
    p5.SetValoare(1, p5.Element(1).Valoare);
    p5.Salveaza(id, Q());
    EXPECT_GT(GlobalQ->Db().StatementCount(), inainte);
    EXPECT_EQ(numar(QStringLiteral("SELECT H5_3 FROM PERSOANE_H5 WHERE ID_PERSOANA = %1").arg(id)), 0);
}

} // namespace
