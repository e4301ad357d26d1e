/*
 * Checks TObiect, which holds the values of a change request, from plain arithmetic in memory to
 * saves in the database. The database tests store a person, call cache(), load the object with
 * incarca, assign properties and call salveaza. Changes are tracked by section, and a save is
 * expected to write the tables of changed sections and no others. scrise names the tables written
 * since marcheazaScriitorii, so that call has to come after the setup and before the save under
 * test.
 */
#include "BazaCerere.h"

#include <functional>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace testcerere;

class ObiectCerere : public BazaCerere
{
};

TEST(ObiectCalcule, PerMemberRoundsHalfToEven)
{
    struct Caz
    {
        int64_t suma, membri, asteptat;
    };
    // Exact halves go to the even neighbour: 5/2 = 2.5 gives 2, 15/2 = 7.5 gives 8, 25/2 = 12.5
    // gives 12 and -15/2 = -7.5 gives -8. The last two are not halves and round to the nearest:
    // 10/3 gives 3 and 20/3 gives 7.
    for (const Caz &c : {Caz{5, 2, 2}, Caz{15, 2, 8}, Caz{25, 2, 12}, Caz{7, 2, 4}, Caz{-15, 2, -8}, Caz{10, 3, 3},
                         Caz{20, 3, 7}}) {
        EXPECT_EQ(ImparteRotunjitLaPar(Currency::FromRaw(c.suma), static_cast<int>(c.membri)).Raw(), c.asteptat)
            << c.suma << "/" << c.membri;
    }
}

TEST(ObiectCalcule, IncomeTotals)
{
    TObiect o;
    o.h(14, 1).Valoare = Currency::FromLei(100);
    o.h(14, 3).Valoare = Currency::FromLei(50);
    // Code 2 alone makes a family of two, with no lists filled and no separate call for the family
    // size, so 150 lei give 75 per member.
    o.d_titularul_este_singur = QStringLiteral("2");
    o.CalculeazaVenituri();
    EXPECT_EQ(o.VenitLunarTotalAlFamiliei, Currency::FromLei(150));
    // Rows of section 14 feed the family total and must leave the VMG total at zero.
    EXPECT_EQ(o.VenitLunarTotalAlFaimilieiPentruVMG_2016, Currency());
    EXPECT_EQ(o.VenitLunarPerMembruDeFamilie, Currency::FromLei(75));
    EXPECT_EQ(o.VenitLunarPerMembruDeFamilieVMG_2016, Currency());

    // Sections 1 and 17 feed the VMG total: 3 + 2 = 5 raw units. Divided by two members that is
    // 2.5, which rounds to the even 2. The family total stays at 150 lei, so TotalVenituri is the
    // sum of both.
    o.h(1, 1).Valoare = Currency::FromRaw(3);
    o.h(17, 4).Valoare = Currency::FromRaw(2);
    o.CalculeazaVenituri();
    EXPECT_EQ(o.VenitLunarTotalAlFaimilieiPentruVMG_2016, Currency::FromRaw(5));
    EXPECT_EQ(o.VenitLunarPerMembruDeFamilieVMG_2016, Currency::FromRaw(2));
    EXPECT_EQ(o.TotalVenituri(), Currency::FromLei(150) + Currency::FromRaw(5));
    // A row that does not exist is refused with an exception; h must not return a blank entry for
    // it.
    EXPECT_THROW(o.h(3, 2), EroareDate);
}

TEST_F(ObiectCerere, NewCaseFilesQuickAddFlags)
{
    TListaDosareNoi l;
    db::Query *q = &A->DM->Q;
    // An empty list has nothing to save and says so by returning false.
    EXPECT_FALSE(l.Salveaza(*q, 1));
    const TDateTime zi = TDateTime::EncodeDate(2024, 3, 1);
    // The nine flags go by position, which makes them easy to shift by one. The first, fifth and
    // eighth are set here, and the three EXPECT_TRUE checks below look for them in the fields.
    l.QuickAdd(tdcmASF_Complementara, 7, zi, true, false, false, false, true, false, false, true, false);
    l.QuickAdd(tdcmUrgenta, 8, zi, false, false, false, false, false, false, false, false, false);
    l.QuickAdd(tdcmEducational, 9, zi, false, false, false, false, false, false, false, false, false);
    ASSERT_EQ(l.Count(), 3);
    // Puts the five wishes into one string of 0 and 1, in the order written here, so a single
    // comparison also catches a flag that should have stayed off.
    auto vrea = [](const TLinieDosarNou *d) {
        return QStringLiteral("%1%2%3%4%5")
            .arg(d->VREA_VMG)
            .arg(d->VREA_ALOCATIE)
            .arg(d->VREA_INCALZIRE)
            .arg(d->VREA_SUPLIMENT_INCALZIRE)
            .arg(d->VREA_SUPLIMENT_ENERGIE);
    };
    // The wishes follow from the type of case file and not from the flags: the second and third
    // lines were both added with all flags false, yet they differ. "01000" is VREA_ALOCATIE alone
    // and "00010" is VREA_SUPLIMENT_INCALZIRE alone.
    EXPECT_EQ(vrea(l[0]), "01000");
    EXPECT_EQ(vrea(l[1]), "00000");
    EXPECT_EQ(vrea(l[2]), "00010");
    // Unsaved lines have no keys yet, and the two markers differ: -1 for id_dosar, 0 for id_fisa.
    EXPECT_EQ(l[0]->id_dosar(), -1);
    EXPECT_EQ(l[0]->id_fisa(), 0);
    EXPECT_TRUE(l[0]->ARE_VMG);
    EXPECT_TRUE(l[0]->ARE_SUPLIMENT_INCALZIRE);
    EXPECT_TRUE(l[0]->SUPL_ENERGIE_ELECTICA_30);
    EXPECT_EQ(l[0]->nr_dosar, 7);
    EXPECT_TRUE(l.Salveaza(*q, 1));
}

TEST_F(ObiectCerere, LoadsEveryColumnAndSavesNothingUnchanged)
{
    const int t = titular(QStringLiteral("Pop"));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET A_CETATENIE_ROMANA = 'N', A_CETATENIE_UE = 'D', ADRESA_AFARA = 'D', "
                           "GRAD_DIZABILITATE = 'D', ALTA_TARA = 'Italia', UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                .arg(t));
    A->Exec(QStringLiteral("UPDATE PERSOANE_D SET D2_COD_POSTAL = 400123, UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(t));
    A->Exec(QStringLiteral("UPDATE PERSOANE_H5 SET H5_11_VALOARE = 12.5, H5_11_SERIA = 'AB', UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                .arg(t));
    marcheazaScriitorii();
    cache();
    auto o = incarca(t);
    EXPECT_EQ(o->a1_nume.Valoare(), "Pop");
    // Two columns fold into one answer: A_CETATENIE_ROMANA 'N' with A_CETATENIE_UE 'D' gives 2.
    EXPECT_EQ(o->a6_cetatenie.Valoare(), 2);
    EXPECT_EQ(o->a3_resedinta_afara.Valoare(), RaspunsDaNu::Da);
    // A stored 'D' loads as 2; 1 stands for 'N', and 0 for no answer.
    EXPECT_EQ(o->a7_grad_dizabilitate.Valoare(), 2);
    EXPECT_EQ(o->a3_alta_tara.Valoare(), "Italia");
    EXPECT_EQ(o->d2_cod_postal.Valoare(), "400123");
    // Currency keeps four decimals in its raw value, so 12.5 is 125000.
    EXPECT_EQ(o->h(5, 11).Valoare.Valoare(), Currency::FromRaw(125000));
    EXPECT_EQ(o->h(5, 11).Seria.Valoare(), "AB");
    EXPECT_TRUE(o->f_pod_gaze.Valoare().isEmpty());
    // The county is not read from the person's row but comes from the configuration.
    EXPECT_EQ(o->a2_id_judet.Valoare(), Cache->Configurari->CONFIGURARE.ID_JUDET);

    // Loading assigns a value to the properties too, and that must not count as a change in any
    // section.
    for (int s = 0; s < NumarSectiuni; ++s)
        EXPECT_FALSE(o->SectiuneModificata(s)) << s;
    EXPECT_FALSE(salveaza(*o));
    EXPECT_TRUE(scrise().isEmpty()) << scrise().join(u' ').toStdString();

    // the same value again is no change; a change of letter case is
    o->a1_nume = QStringLiteral("Pop");
    EXPECT_FALSE(o->SectiuneModificata(sPERSOANE));
    o->a1_nume = QStringLiteral("POP");
    EXPECT_TRUE(o->SectiuneModificata(sPERSOANE));
}

TEST_F(ObiectCerere, SavesOnlyChangedSectionsWithTheirConversions)
{
    const int t = titular(QStringLiteral("Pop"));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET GRAD_DIZABILITATE = 'D', UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(t));
    marcheazaScriitorii();
    cache();
    auto o = incarca(t);

    o->h(12, 1).Valoare = Currency::FromLei(40);
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(scrise(), QStringList{"PERSOANE_H12"});
    // The amount is stored in lei, not in raw units.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT H12_1_VALOARE FROM PERSOANE_H12 WHERE ID_PERSOANA = %1").arg(t)), 40);

    // only the county, which has no column: the person row is written unchanged
    o = incarca(t);
    // Starts the record of writes afresh; otherwise PERSOANE_H12 from the previous save would
    // still be listed.
    marcheazaScriitorii();
    o->a2_id_judet = 99;
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(scrise(), QStringList{"PERSOANE"});

    o = incarca(t);
    marcheazaScriitorii();
    o->a6_cetatenie = 2;
    o->a7_grad_dizabilitate = 0;   // the prompt: the stored answer stays
    o->a3_resedinta_afara = RaspunsDaNu::Da;
    // "-1" is accepted as a postal code and stored as the number -1, unlike the text "12a" refused
    // in a later test.
    o->d2_cod_postal = QStringLiteral("-1");
    o->d1_nume = QStringLiteral("Maria");
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(scrise(), (QStringList{"PERSOANE", "PERSOANE_D"}));
    // Gives 1 for 'D' and 0 for anything else, including 'N', an empty string and NULL. A 0
    // therefore shows that the answer is not yes, but not which other value is stored.
    auto text = [&](const char *col, const char *tab) {
        return A->Int64(QStringLiteral("SELECT CASE WHEN %1 = 'D' THEN 1 ELSE 0 END FROM %2 WHERE ID_PERSOANA = %3")
                            .arg(QLatin1String(col), QLatin1String(tab))
                            .arg(t));
    };
    EXPECT_EQ(text("A_CETATENIE_ROMANA", "PERSOANE"), 0);
    EXPECT_EQ(text("A_CETATENIE_UE", "PERSOANE"), 1);
    EXPECT_EQ(text("ADRESA_AFARA", "PERSOANE"), 1);
    // Still 'D', because assigning 0 must not overwrite a stored answer.
    EXPECT_EQ(text("GRAD_DIZABILITATE", "PERSOANE"), 1);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT D2_COD_POSTAL FROM PERSOANE_D WHERE ID_PERSOANA = %1").arg(t)), -1);

    o = incarca(t);
    // Unlike 0, the value 1 is a real answer and replaces the stored 'D'.
    o->a7_grad_dizabilitate = 1;
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(text("GRAD_DIZABILITATE", "PERSOANE"), 0);
}

TEST_F(ObiectCerere, AnswersNeverGivenStayEmptyWhenAnotherPropertyChanges)
{
    // a migrated person: the coded answers were never given
    const int t = titular(QStringLiteral("Pop"));
    A->Exec(QStringLiteral("UPDATE PERSOANE SET GRAD_DIZABILITATE = '', A_CETATENIE_ROMANA = '', A_CETATENIE_UE = '', "
                           "ADRESA_AFARA = '', UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                .arg(t));
    marcheazaScriitorii();
    cache();
    auto o = incarca(t);
    EXPECT_EQ(o->a6_cetatenie.Valoare(), 0) << "shown as the list's prompt, not as a citizenship";
    EXPECT_EQ(o->a7_grad_dizabilitate.Valoare(), 0) << "shown as the list's prompt, not as a disability";
    EXPECT_EQ(o->a3_resedinta_afara.Valoare(), RaspunsDaNu::Nedat);
    o->a2_telefon = QStringLiteral("0740000000");
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(scrise(), QStringList{"PERSOANE"});
    // COALESCE accepts NULL as well as an empty string, since both mean that no answer was given.
    const QString cond = QStringLiteral("ID_PERSOANA = %1 AND TELEFON = '0740000000' AND COALESCE(GRAD_DIZABILITATE, '') = '' "
                                        "AND COALESCE(A_CETATENIE_ROMANA, '') = '' AND COALESCE(A_CETATENIE_UE, '') = '' "
                                        "AND COALESCE(ADRESA_AFARA, '') = ''")
                             .arg(t);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ") + cond), 1);

    // an answer the clerk gives is written, the others still stay empty
    o = incarca(t);
    o->a7_grad_dizabilitate = 1;
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND GRAD_DIZABILITATE = 'N' "
                                      "AND COALESCE(A_CETATENIE_ROMANA, '') = ''").arg(t)),
              1);
    // the prompt chosen again declares nothing
    o = incarca(t);
    // The property passes through a real answer and returns to the prompt. What is saved must
    // follow the final value, with no trace of the 3.
    o->a6_cetatenie = 3;
    o->a6_cetatenie = 0;
    // Without this change the section would have nothing to save, and the empty columns below
    // would prove nothing.
    o->a2_telefon = QStringLiteral("0740000001");
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 "
                                      "AND COALESCE(A_CETATENIE_ROMANA, '') = '' AND COALESCE(A_CETATENIE_UE, '') = ''")
                           .arg(t)),
              1);
    o = incarca(t);
    // 1 is stored as the pair 'D' and 'N', the reverse of the pair that loads as 2.
    o->a6_cetatenie = 1;
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND A_CETATENIE_ROMANA = 'D' "
                                      "AND A_CETATENIE_UE = 'N' AND COALESCE(ADRESA_AFARA, '') = ''").arg(t)),
              1);
    // "Nu" from unanswered is an answer, though the loaded value was no "Da" either
    o = incarca(t);
    o->a3_resedinta_afara = RaspunsDaNu::Nu;
    EXPECT_TRUE(o->SectiuneModificata(sPERSOANE));
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND ADRESA_AFARA = 'N'").arg(t)),
              1);
}

TEST_F(ObiectCerere, BadValuesAreRefusedBeforeAnyWrite)
{
    const int t = titular(QStringLiteral("Pop"));
    marcheazaScriitorii();
    cache();
    struct Caz
    {
        const char *nume;
        std::function<void(TObiect &)> schimba;
        const char *inMesaj;
    };
    // Each case joins a bad value with a good change in another section. The good half must not be
    // stored either, so the values have to be checked before the first section is written.
    const Caz cazuri[] = {
        {"citizenship", [](TObiect &o) { o.a6_cetatenie = 5; o.h(2, 1).Valoare = Currency::FromLei(1); },
         "a6_cetatenie"},
        {"postal code", [](TObiect &o) { o.d2_cod_postal = QStringLiteral("12a"); o.a1_nume = QStringLiteral("X"); },
         "d2_cod_postal"},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Loaded again for each case, so the bad value of the previous one is gone.
        auto o = incarca(t);
        c.schimba(*o);
        try {
            salveaza(*o);
            ADD_FAILURE() << "saved";
        } catch (const EroareDate &e) {
            // The message has to name the property at fault, which is why the exception is caught
            // here and not just expected.
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.inMesaj))) << e.Message().toStdString();
        }
        EXPECT_TRUE(scrise().isEmpty());
    }
}

TEST_F(ObiectCerere, MissingRowStopsTheSaveAndTheRollbackLeavesCacheEqual)
{
    const int t = titular(QStringLiteral("Pop"));
    cache();
    auto o = incarca(t);
    // The row disappears after the object was loaded, so the save is the first to find it missing.
    A->Sterge(QStringLiteral("PERSOANE_G"), QStringLiteral("DELETE FROM PERSOANE_G WHERE ID_PERSOANA = %1").arg(t));
    A->Activeaza();
    o->a1_nume = QStringLiteral("Popescu");
    // Brings section G into the save. With the name alone changed, the missing row would not be
    // looked for.
    o->g1 = 1;
    try {
        salveaza(*o);
        ADD_FAILURE() << "saved";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("<mesaj inter>\r\nIncerc sa obtin o PERSOANA_G dar nu o reusesc!!!"));
    }
    // The new name was part of the same save, so the failure in G must undo it as well.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Pop'")), 1);
    Cache->ListaPERSOANE->Lista();
    std::shared_ptr<TPERSOANE> p;
    ASSERT_TRUE(Cache->ListaPERSOANE->Get(t, p));
    // Checked apart from the database, because a rollback restores rows but does not by itself
    // restore objects held in memory.
    EXPECT_EQ(p->NUME, "Pop");
}
