/*
 * Runs several annexes over case files with a history of grants, suspensions, reinstatements and
 * endings, and compares each row with the decision that should count. The helpers build that
 * history: decide() writes a new sheet and a decision on it, while incalzire() and supliment()
 * create the case files. Holders live alone in their sections while the sheets state larger
 * households, so a row built from the wrong source shows at once. Rows are checked on the lists
 * first, and the windows are then previewed, with previzualizari counting the previews and text()
 * giving the printed content.
 */
#include "BazaPrevizualizare.h"

#include "platform/ui/UKebEditors.h"
#include "reports/DateRaportSQL.h"
#include "reports/URaport_Anexa13.h"
#include "reports/URaport_Anexa16.h"
#include "reports/URaport_Incalzire_Anexa1b.h"
#include "reports/ui/TFrm_SituatieLunara_Anexa10.h"
#include "reports/ui/TRaport_Anexa13.h"

#include <QComboBox>

using namespace testanexe;

// The papers that state who is granted and how much must print the decision in force, its amount, and the
// household of the sheet the amount was computed on, whatever happened to the case file before or after.

namespace {

class AnexeInVigoare : public BazaPrevizualizare
{
protected:
    void TearDown() override
    {
        // AziRapoarte is the clock the reports read, and it outlives a test. The Annex 10 test
        // replaces it, so the real date is put back here; otherwise later tests would run on the
        // fixed day.
        AziRapoarte = [] { return QDate::currentDate(); };
        BazaPrevizualizare::TearDown();
    }

    // A heating-aid holder in payment who heats with solid fuel and lives alone today.
    int incalzire(const char *nume, const char *cnp)
    {
        const int p = titular(QLatin1String(nume), 3, QLatin1String(cnp));
        // One member in the sections, against 2, 3 or 6 on the sheets below.
        sectiuneaD(p, "1");
        return dosar(p, tdAjutorIncalzire);
    }

    // A decision on a fresh sheet stating the household and its income per member.
    void decide(int dosar, int tip, const QString &stare, TDateTime zi, int suma, const char *nr, int membri = 0,
                Currency venit = Currency(), int cerere = -1)
    {
        // Without an application the decision gets a new one of its own. The parameter hides the
        // method of the same name, hence this->.
        if (cerere == -1)
            cerere = this->cerere(dosar, QStringLiteral("F"), Zi(2019, 1, 1));
        // Each decision has its own sheet, so amount, household and income can be traced to one
        // decision number.
        const int f = fisa(dosar, Currency::FromLei(suma), Currency::FromLei(membri), Currency(), cerere, venit);
        dispozitie({dosar, f, tip, stare, zi, Currency::FromLei(suma), QLatin1String(nr)});
    }

    // An energy-supplement case file whose application asks for the electricity supplement.
    std::pair<int, int> supliment(int persoana)
    {
        // Returns the case file and its application. Pass the application on to decide(), which
        // would otherwise write another one that does not ask for the electricity supplement.
        const int d = dosar(persoana, tdSuplimentEnergieLemne);
        int c = 0;
        scrie([&](db::Query &q) {
            auto r = testdosare::Cerere(d, QStringLiteral("C"), Zi(2023, 1, 10));
            r->SUPL_ENERGIE_ELECTICA_30 = QStringLiteral("D");
            // The insert yields the application's id, carried out of the lambda through the
            // captured c.
            c = TListaCERERI_DOSAR(false).FaInsert(r, q);
        });
        return {d, c};
    }
};

} // namespace

TEST_F(AnexeInVigoare, HeatingAnnexesPrintTheReinstatedAmountAndTheSheetsHousehold)
{
    // granted, suspended, reinstated at another amount on a sheet of six
    const int repus = incalzire("Repus", "3");
    decide(repus, tdAjutorIncalzire, stare::Acordare, Zi(2020, 1, 10), 57, "40", 2, Currency::FromLei(100));
    decide(repus, tdAjutorIncalzire, stare::Suspendare, Zi(2022, 3, 10), 57, "41", 2, Currency::FromLei(100));
    // The third decision is the one in force: 320 lei for six members, with an income of 320,67
    // each (3206700 in ten-thousandths). The first amount, 57, must not appear anywhere.
    decide(repus, tdAjutorIncalzire, stare::Repunere, Zi(2023, 5, 10), 320, "42", 6, Currency::FromRaw(3206700));

    const int modificat = incalzire("Modificat", "1");
    decide(modificat, tdAjutorIncalzire, stare::Acordare, Zi(2021, 1, 10), 100, "60", 2, Currency::FromLei(300));
    decide(modificat, tdAjutorIncalzire, stare::Suspendare, Zi(2022, 1, 10), 100, "61", 2, Currency::FromLei(300));
    // Here one decision both reinstates and changes the amount, so 200 and three members replace
    // 100 and two.
    decide(modificat, tdAjutorIncalzire, stare::RepunereSiModificare, Zi(2023, 1, 10), 200, "62", 3,
           Currency::FromLei(210));

    const int plin = incalzire("Plin", "2");
    decide(plin, tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 1), 160, "50", 2, Currency::FromLei(150));
    incarca();

    // One table serves both annexes, compared index by index, so both must give the rows in this
    // order, which is not the order they were written in.
    const struct
    {
        const char *titular, *nr;
        int suma, membri;
        Currency venit;
    } asteptate[] = {{"Modificat Ion", "62", 200, 3, Currency::FromLei(210)},
                     {"Plin Ion", "50", 160, 2, Currency::FromLei(150)},
                     {"Repus Ion", "42", 320, 6, Currency::FromRaw(3206700)}};

    URaport_Anexa13::TListaDosare a13;
    a13.Populeaza();
    // The sizes are asserted before the loop, which indexes both lists with the same i.
    ASSERT_EQ(a13.Lista.size(), std::size(asteptate));
    URaport_Incalzire_Anexa1b::TListaLiniiRaport a1c;
    ASSERT_TRUE(a1c.Populeaza(3, 1));
    ASSERT_EQ(a1c.Lista.size(), std::size(asteptate));
    for (size_t i = 0; i < std::size(asteptate); ++i) {
        const auto &e = asteptate[i];
        const auto &r = *a13.Lista[i];
        EXPECT_EQ(r.nume_si_prenume, e.titular);
        EXPECT_EQ(r.nr_dispozitie, e.nr) << e.titular;
        EXPECT_EQ(r.cuantum_ajutor, Currency::FromLei(e.suma)) << e.titular;
        EXPECT_EQ(r.nr_membri_in_familie, e.membri) << e.titular;
        EXPECT_EQ(r.venit_lunar_per_membru_de_familie, e.venit) << e.titular;
        // Annex 1c: the members the sheet shared the income over, not the family its sections hold today
        const auto &l = *a1c.Lista[i];
        EXPECT_EQ(l.Titular, e.titular);
        EXPECT_EQ(l.NrMembri, e.membri) << e.titular;
        EXPECT_EQ(l.VenitLunarPerMembru, e.venit) << e.titular;
    }
    // 200 + 160 + 320 = 680; the superseded amounts are not added.
    EXPECT_EQ(a13.TotalSume(), Currency::FromLei(680));

    // Annex 17 prints the same rows, and its total is theirs
    TRaport_Anexa17 w;
    w.RzComboBox1->setCurrentIndex(6);
    w.RzNumericEdit1->SetText(QStringLiteral("2024"));
    w.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    const QString t = text();
    // From Repus: the decision's number, the amount and the income per member, followed by the
    // total of the three rows.
    for (const char *s : {"Primarul comunei, Primarescu Ion", "42", "320,00", "320,67", "680,00"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    // Neither the grant nor the suspension of Repus may leave its amount in the printed text.
    EXPECT_FALSE(t.contains("57,00"));
}

TEST_F(AnexeInVigoare, Annex16ListsTheBeneficiariesOnceWithTheirSheetsHousehold)
{
    // Each holder is alone in section D, so an expected household of 2, 3 or 4 can come only from
    // the sheet.
    auto om = [&](const char *nume, const char *cnp) {
        const int p = persoana({QLatin1String(nume), QStringLiteral("Ion"), QLatin1String(cnp)});
        sectiuneaD(p, "1");
        return p;
    };
    const int t = tdSuplimentEnergieLemne;
    // no application snapshot: the household is the sheet's
    auto [beneficiar, c1] = supliment(om("Beneficiar", "1"));
    decide(beneficiar, t, stare::Acordare, Zi(2024, 1, 20), 100, "7", 3, Currency::FromLei(45), c1);

    auto [refuzat, c2] = supliment(om("Refuzat", "2"));
    // The refusal carries an amount of 50, so it is the decision's state that has to keep this
    // holder out, not a zero.
    decide(refuzat, t, stare::Respingere, Zi(2024, 1, 20), 50, "8", 2, Currency(), c2);

    auto [suspendat, c3] = supliment(om("Suspendat", "3"));
    decide(suspendat, t, stare::Acordare, Zi(2023, 11, 20), 70, "9", 2, Currency(), c3);
    // The suspension repeats the 70 lei of the grant; the row must still be missing.
    decide(suspendat, t, stare::Suspendare, Zi(2024, 2, 20), 70, "10", 2, Currency(), c3);

    auto [incetat, c4] = supliment(om("Incetat", "4"));
    decide(incetat, t, stare::Acordare, Zi(2023, 11, 20), 80, "11", 2, Currency(), c4);
    // Likewise the ending keeps the amount of 80, yet the right is no longer paid.
    decide(incetat, t, stare::Incetare, Zi(2024, 2, 20), 80, "12", 2, Currency(), c4);

    // two case files of one person: the ended one and the one in force
    const int dublu = om("Dublu", "5");
    auto [vechi, c5] = supliment(dublu);
    // The ended case file is written first. Taking the person's first case file would print 30 lei
    // and number 14 or 13, instead of 90 and number 15.
    decide(vechi, t, stare::Acordare, Zi(2022, 11, 20), 30, "13", 2, Currency(), c5);
    decide(vechi, t, stare::Incetare, Zi(2023, 6, 20), 30, "14", 2, Currency(), c5);
    auto [nou, c6] = supliment(dublu);
    decide(nou, t, stare::Acordare, Zi(2024, 1, 20), 90, "15", 4, Currency::FromLei(60), c6);

    auto [repus, c7] = supliment(om("Repus", "6"));
    decide(repus, t, stare::Acordare, Zi(2023, 1, 20), 40, "16", 2, Currency(), c7);
    decide(repus, t, stare::Suspendare, Zi(2023, 5, 20), 40, "17", 2, Currency(), c7);
    // A reinstatement counts as in force again, with its own amount: 60, not the earlier 40.
    decide(repus, t, stare::Repunere, Zi(2023, 9, 20), 60, "18", 2, Currency::FromLei(75), c7);
    incarca();

    // Three of the seven case files remain, and the person with two of them appears once.
    const struct
    {
        const char *titular, *nr;
        int suma, membri;
        Currency venit;
    } asteptate[] = {{"Beneficiar Ion", "7", 100, 3, Currency::FromLei(45)},
                     {"Dublu Ion", "15", 90, 4, Currency::FromLei(60)},
                     {"Repus Ion", "18", 60, 2, Currency::FromLei(75)}};
    URaport_Anexa16::TListaLiniiRaport l;
    l.Populeaza();
    ASSERT_EQ(l.Lista.size(), std::size(asteptate));
    for (size_t i = 0; i < std::size(asteptate); ++i) {
        const auto &e = asteptate[i];
        const auto &r = *l.Lista[i];
        EXPECT_EQ(r.nume_si_prenume, e.titular);
        EXPECT_EQ(r.NrDispozitiePrimar, e.nr) << e.titular;
        EXPECT_EQ(r.CuantumAjutor, Currency::FromLei(e.suma)) << e.titular;
        EXPECT_EQ(r.nr_membri_in_familie, e.membri) << e.titular;
        EXPECT_EQ(r.VenitLunarPerMembru, e.venit) << e.titular;
    }
    // 100 + 90 + 60 = 250.
    EXPECT_EQ(l.TotalSume(), Currency::FromLei(250));
}

TEST_F(AnexeInVigoare, Annex10ListsHouseholdsPaidForTheMonthWithThatMonthsActivitiesOfTheHeadingsYear)
{
    AziRapoarte = [] { return QDate(2026, 3, 15); };   // the working year (2024) is behind the clock
    A->Exec("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
            "ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) VALUES (60, 'Anexa 10', 3, 1, 2, 3, 'ana', 'PC')");
    // One counter serves the two lambdas below. They fill different tables, so the gaps it leaves
    // in each do no harm and the ids stay unique.
    int id = 0;
    // Registers the holder as the one who works, which is why the holder and the worker have the
    // same name in the row.
    auto munceste = [&](int persoana) {
        A->Exec(QStringLiteral("INSERT INTO PERSOANELE_CARE_MUNCESC (ID_PERSOANA_CARE_MUNCESTE, ID_PERSOANA, STATUT, "
                               "UTILIZATOR, CALCULATOR) VALUES (%1, %2, 'TITULAR', 'ana', 'PC')")
                    .arg(++id)
                    .arg(persoana));
    };
    // Each string holds two SQL values, the id and the quoted name, and is placed whole into the
    // statement.
    for (const char *a : {"1, 'Curatenie'", "2, 'Zapada'", "3, 'Spatii verzi'"})
        A->Exec(QStringLiteral("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                               "VALUES (%1, 'ana', 'PC')")
                    .arg(QLatin1String(a)));
    // Each entry is worth 3 hours, and its date is written as day.month.year.
    auto lucrat = [&](int persoana, int activitate, const char *data) {
        A->Exec(QStringLiteral("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, "
                               "DATA, NR_ORE, UTILIZATOR, CALCULATOR) VALUES (%1, %2, %3, '%4', 3, 'ana', 'PC')")
                    .arg(++id)
                    .arg(persoana)
                    .arg(activitate)
                    .arg(QLatin1String(data)));
    };

    // ended in 2017: not paid in June 2024, whatever it did that month
    const int incetat = persoana({"Incetat", "Ion", "1"});
    const int d1 = dosar(incetat, tdVMG, stadiu::Incetat);
    decide(d1, tdVMG, stare::Acordare, Zi(2017, 3, 10), 200, "1");
    decide(d1, tdVMG, stare::Incetare, Zi(2017, 9, 5), 0, "2");
    munceste(incetat);
    // Work in the requested month is recorded for this holder too, so only the ended right can
    // explain the missing row.
    lucrat(incetat, 1, "05.06.2024");

    const int platit = persoana({"Platit", "Ion", "2"});
    decide(dosar(platit, tdVMG), tdVMG, stare::Acordare, Zi(2024, 1, 10), 300, "3");
    munceste(platit);
    // Two entries in the requested month make 3 + 3 = 6 hours. The next two use other activities,
    // so counting either would change both the hours and the list of activities.
    lucrat(platit, 1, "05.06.2024");
    lucrat(platit, 1, "20.06.2024");
    lucrat(platit, 2, "03.07.2024");   // another month
    lucrat(platit, 3, "10.06.2026");   // the same month of the clock's year
    incarca();

    TFrm_SituatieLunara_Anexa10 f(nullptr);
    f.OnClickDown(nullptr);
    f.RzComboBox1->setCurrentIndex(5);   // Iunie
    f.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    // The heading takes the working year, not the year of the replaced clock.
    EXPECT_EQ(f.AlteDate.Get(0, "AnulCalcul").AsText(), "2024");
    ASSERT_EQ(f.LiniiTabel.RowCount(), 1);
    EXPECT_EQ(f.LiniiTabel.Get(0, "NUMETITULAR").AsText(), "Platit");
    EXPECT_EQ(f.LiniiTabel.Get(0, "NUMEMUNCITOR").AsText(), "Platit");
    EXPECT_EQ(f.LiniiTabel.Get(0, "NR_ORE_EFECTUATE").AsText(), "6,00");
    // The activity was done on two days but is listed once.
    EXPECT_EQ(f.LiniiTabel.Get(0, "LISTAACTIVITATIPRESTATE").AsText(), "- Curatenie");
    EXPECT_TRUE(text().contains("in luna iunie, anul 2024"));
}
