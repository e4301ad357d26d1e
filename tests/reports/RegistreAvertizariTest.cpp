/*
 * Checks the warning lists and registers drawn from persons, children and certificates, comparing
 * the rows computed with the text of the previewed paper. Each test writes its rows to the
 * database first and calls incarca afterwards, then runs a report window or its calculation unit.
 * The tests that depend on the day put the fixture's fixed moment into the frame before clicking,
 * so periods such as 15 to 22 June 2024 hold on whatever day the tests run. Several tests click
 * once with a choice missing, to see the message and whether the window closes.
 */
#include "BazaPrevizualizare.h"

#include "core/util/EroareAplicatie.h"
#include "reports/UFRM_AvertizareVarstaCopii.h"
#include "reports/UFRM_RaportAvertizareExpirareAdeverinte.h"
#include "reports/UFRM_rap_NomenclatorStradal.h"
#include "reports/URaport_Statistic1.h"
#include "reports/ui/TFRM_rap_NomenclatorStradal.h"
#include "reports/ui/TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"
#include "reports/ui/TRaport_Form_AvertizareExpirareAdeverinte.h"
#include "reports/ui/TRaport_Form_AvertizareVarstaCopii.h"
#include "reports/ui/TRaport_Statistic1.h"

#include <QComboBox>
#include <QRadioButton>

using namespace testanexe;

namespace {

// Adds writers for children and certificates to the preview fixture. What they write belongs
// before incarca, as in the tests below.
class Registre : public BazaPrevizualizare
{
protected:
    // 15 June 2024, in the afternoon.
    const TDateTime Acum = TDateTime::FromDateTime(QDate(2024, 6, 15), QTime(15, 30));

    // The first name is the same for each child, so a report shows them as "Azi Copil" or "Sapte
    // Copil", and the surname tells them apart. A child attends school unless the caller passes 0.
    void copilNascut(int persoana, const QString &nume, const QDate &nastere, int scoala = 1)
    {
        scrie([&](db::Query &q) {
            auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
            c->InitializarePozitieNoua();
            c->ID_PERSOANA = persoana;
            c->NUME = nume;
            c->PRENUME = QStringLiteral("Copil");
            c->DATA_NASTERII = TDateTime::FromDate(nastere);
            c->FRECVENTEAZA_SCOALA = scoala;
            TListaCOPIII_SOLICITANTULUI(false).FaInsert(c, q);
        });
    }

    void adeverinta(const char *tabela, int id, int persoana, const QDate &emisa, const QString &componenta = "NULL")
    {
        // The two certificate tables name their key differently. A table other than
        // ADEVERINTE_FINANTE gets the FM key, so a third table would need its own case here.
        const QString cheie = QLatin1String(tabela) == QLatin1String("ADEVERINTE_FINANTE") ? QStringLiteral("ID_ADEVERINTA_FINANTE")
                                                                                           : QStringLiteral("ID_ADEVERINTA_FM");
        // The id fills both places of %3, the key and the certificate's number, so the certificate
        // with id 4 prints as number 4. The componenta text goes in without quotes, which makes
        // the default a real SQL NULL.
        A->Exec(QStringLiteral("INSERT INTO %1 (%2, ID_PERSOANA, SERIE, NUMAR, DATA_EMITERII, EMISA_DE, "
                               "ID_COMPONENTA_PERSOANE, UTILIZATOR, CALCULATOR) VALUES (%3, %4, 'AB', '%3', '%5', 'ANAF', "
                               "%6, 'ana', 'PC')")
                    .arg(QLatin1String(tabela), cheie)
                    .arg(id)
                    .arg(persoana)
                    .arg(emisa.toString(Qt::ISODate), componenta));
    }
};

} // namespace

// Covers holders whose certificates are tied to no family member, the default of adeverinta. Each
// of the two persons has certificates in one table only, so each list must show exactly one of
// them.
TEST_F(Registre, UnattachedCertificatesListEachHolderOnce)
{
    const int p = persoana({"Pop", "Ana", "2"});
    const int q = persoana({"Avram", "Ion", "1"});
    // Three certificates of one holder, dated 1, 2 and 3 January, must collapse into a single row.
    for (int i = 1; i <= 3; ++i)
        adeverinta("ADEVERINTE_FINANTE", i, p, QDate(2024, 1, i));
    adeverinta("ADEVERINTE_FORTELE_DE_MUNCA", 1, q, QDate(2024, 1, 1));
    incarca();

    TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite w;
    GlobalTR->StartTransaction();   // a shared transaction at work does not stop the list
    w.GenereazaListaPersoaneCuAdeverinteFiante();
    GlobalTR->Rollback();
    ASSERT_EQ(w.dsListaPersoane.RowCount(), 1);
    EXPECT_EQ(w.dsListaPersoane.Get(0, "_nume_si_prenume").AsText(), "Pop Ana");
    EXPECT_TRUE(text().contains("Pop Ana"));
    w.GenereazaListaPersoaneCuAdeverinteForteleDeMunca();
    // Still one row: the second list replaces the first in the same dataset and does not add to
    // it.
    ASSERT_EQ(w.dsListaPersoane.RowCount(), 1);
    EXPECT_EQ(w.dsListaPersoane.Get(0, "_cnp").AsText(), "1");
}

// Three persons cover the three cases: placed on a street, placed in a locality only, and placed
// nowhere. The first two are counted in Deva, while the third appears only in the database total
// that the message explains.
TEST_F(Registre, StreetRegisterCountsPlacedHoldersAndExplainsTheOthers)
{
    A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (2, 'Simeria', 'ana', 'PC')");
    const int p = persoana({"Pop", "Ana", "2"});
    copilNascut(p, "Pop", QDate(2015, 1, 1));
    const int farastrada = persoana({"FaraStrada", "Ion", "3", -1});
    const int fara = persoana({"Nicaieri", "Ion", "1"});
    // This child belongs to the holder without a locality, so the children's count stays at 1 for
    // Deva and in the total.
    copilNascut(fara, "Nicaieri", QDate(2015, 1, 1));
    // Takes the locality away before incarca, so that the loaded person has none.
    A->Exec(QStringLiteral("UPDATE PERSOANE SET ID_LOCALITATE = NULL, ID_STRADA = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                .arg(fara));
    incarca();
    TListaPERSOANE::PtrRand r;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(p, r));
    // The counts are set on the loaded person, so this has to follow incarca. Ana gets 1 + 1 = 2
    // case files and the holder without a street gets 1, which gives 3 for Deva and 2 for the
    // street.
    r->NrDosareVMG = 1;   // the start-up's derived counts
    r->NrDosareAjutorIncalzire = 1;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(farastrada, r));
    r->NrDosareVMG = 1;

    UFRM_rap_NomenclatorStradal::TRezultat rez;
    UFRM_rap_NomenclatorStradal::Calculeaza(rez);
    // Simeria has no inhabitants here and is listed all the same, with zeros.
    ASSERT_EQ(rez.Localitati.Lista.size(), 2u);
    const auto &deva = *rez.Localitati.Lista[0];
    EXPECT_EQ(deva.Denumire, "Deva");
    EXPECT_EQ(deva.nr_titulari_dosare, 2);
    EXPECT_EQ(deva.nr_copii, 1);
    EXPECT_EQ(deva.nr_dosare, 3);
    ASSERT_EQ(rez.Strazi.Lista.size(), 1u);
    EXPECT_EQ(rez.Strazi.Lista[0]->nr_titulari_dosare, 1);
    EXPECT_EQ(rez.Strazi.Lista[0]->nr_dosare, 2);
    EXPECT_EQ(rez.Total.nr_titulari_dosare, 2);
    EXPECT_EQ(rez.Total.nr_copii, 1);
    // All 3 persons are counted here, against the 2 in the total. The message quotes both numbers.
    EXPECT_EQ(rez.NrPersoane, 3);
    EXPECT_TRUE(rez.mesaj.startsWith("          Numarul total de persoane prinse in acest raport este 2, iar numarul total "
                                     "de persoane la nivelul bazei de date este 3."));

    TFRM_rap_NomenclatorStradal f;
    f.GenereazaRaport();
    ASSERT_EQ(f.dsLocalitati.RowCount(), 2);
    // A locality with nobody in it shows a written 0 and not a blank.
    for (const char *c : {"nr_persoane", "nr_copii", "nr_dosare"})
        EXPECT_EQ(f.dsLocalitati.Get(1, c).AsText(), "0") << c;
    EXPECT_EQ(f.dsStrazi.Get(0, "Denumire").AsText(), "   Unirii");
    const QString t = text();
    for (const char *s : {"NOMENCLATOR STRADAL", "Primaria Deva", "Adresa: Deva, Str. Piata Unirii, Nr. 4, C.P. 330152",
                          "Simeria", "Unirii", "Numarul total de persoane", "Numarul total de persoane prinse", "Pagina 2 din 2"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
}

// The week runs from 15 to 22 June 2024 with both ends in view: a birthday today counts, one of
// yesterday or of 23 June does not. The two children born in 2008 serve the last part, where the
// age is 16 and attending school matters.
TEST_F(Registre, ChildrenReachingTheAgeWithinThePeriodWithTheirCalendarBirthday)
{
    const int p = persoana({"Pop", "Ana", "2"});
    copilNascut(p, "Sapte", QDate(2017, 6, 18));      // 7 on 18 June 2024: within the week
    copilNascut(p, "Ieri", QDate(2017, 6, 14));       // 7 yesterday
    copilNascut(p, "Tarziu", QDate(2017, 6, 23));     // 7 in eight days
    copilNascut(p, "Azi", QDate(2017, 6, 15));        // 7 today
    copilNascut(p, "Elev", QDate(2008, 6, 20), 1);    // 16, at school
    copilNascut(p, "Acasa", QDate(2008, 6, 20), 0);   // 16, not at school
    incarca();

    TRaport_Form_AvertizareVarstaCopii w;
    w.FRM->Acum = Acum;
    // The period is still at its first, empty choice, so this click gives the message and no
    // preview.
    w.FRM->RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat intervalul in care se va implini varsta selectata!"});
    EXPECT_EQ(w.result(), int(QDialog::Accepted)) << "the window closes after the message";
    EXPECT_EQ(previzualizari, 0);

    // The second choice is one week, as the heading below shows: 15 to 22 June.
    w.FRM->RzComboBox1->setCurrentIndex(1);
    w.FRM->RzBitBtn1Click();
    ASSERT_EQ(w.FRM->DSDateRaport.RowCount(), 2);   // the children in the list's order
    EXPECT_EQ(w.FRM->DSDateRaport.Get(0, "CopilNumeSiPrenume").AsText(), "Azi Copil");
    EXPECT_EQ(w.FRM->DSDateRaport.Get(1, "CopilNumeSiPrenume").AsText(), "Sapte Copil");
    EXPECT_EQ(w.FRM->DSDateRaport.Get(1, "CopilDataNasterii").AsText(), "18 iun 2017");
    EXPECT_EQ(w.FRM->DSDateRaport.Get(1, "CopilDataImpliniriiVarstei").AsText(), "18 iun 2024");
    EXPECT_EQ(w.FRM->DSDateGeneraleRaport.Get(0, "Antet").AsText(),
              "Lista copiilor care vor implini varsta de 7 ani\r\nin perioada 15 iunie 2024 - 22 iunie 2024");
    EXPECT_EQ(w.FRM->DSDateGeneraleRaport.Get(0, "Functionar1").AsText(), "Primarescu Ion");
    EXPECT_TRUE(text().contains("AVERTIZARE VARSTA COPII"));

    // Both older children turn 16 on 20 June 2024, within the week still selected. Only the one
    // not at school is listed.
    w.FRM->RzRadioButton3->setChecked(true);
    w.FRM->RzBitBtn1Click();
    ASSERT_EQ(w.FRM->DSDateRaport.RowCount(), 1);
    EXPECT_EQ(w.FRM->DSDateRaport.Get(0, "CopilNumeSiPrenume").AsText(), "Acasa Copil");
}

// A certificate is listed when its issue date plus three months falls within the chosen period.
// The same four certificates go into both tables, so both windows must choose the same two.
TEST_F(Registre, CertificatesReachingThreeMonthsWithinTheWeek)
{
    const int p = persoana({"Pop", "Ana", "2"});
    // Two dates lie on the edges of the period and two just outside. Issued on 15 or 22 March, a
    // certificate expires on 15 or 22 June and is listed; 14 and 23 March miss the week by one day
    // each.
    const struct
    {
        int id;
        QDate emisa;
    } emise[] = {{1, QDate(2024, 3, 15)}, {2, QDate(2024, 3, 14)}, {3, QDate(2024, 3, 23)}, {4, QDate(2024, 3, 22)}};
    for (const auto &e : emise) {
        adeverinta("ADEVERINTE_FORTELE_DE_MUNCA", e.id, p, e.emisa);
        adeverinta("ADEVERINTE_FINANTE", e.id, p, e.emisa);
    }
    incarca();

    // The period is moved back to issue dates: 15 to 22 June less three months gives 15 to 22
    // March.
    const auto i = UFRM_RaportAvertizareExpirareAdeverinte::IntervalEmitere(Acum, 1);
    EXPECT_EQ(i.D1.ToDate(), QDate(2024, 3, 15));
    EXPECT_EQ(i.D2.ToDate(), QDate(2024, 3, 22));

    TRaport_Form_AdeverinteEpxirare_ForteleDeMunca m;
    m.FRM->Acum = Acum;
    m.FRM->RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat perioada pana la care se vor face verificarile!"});
    // The result stays 0 after the message, unlike the window for children's ages, which is
    // accepted in the same situation.
    EXPECT_EQ(m.result(), 0);
    m.FRM->RzComboBox1->setCurrentIndex(1);
    // Taken just before the click, so that only the statements of the report itself are counted.
    const uint64_t inainte = A->DM->DB.StatementCount();
    m.FRM->RzBitBtn1Click();
    EXPECT_LE(A->DM->DB.StatementCount() - inainte, 12u) << "one statement for the rows, not one per person";
    EXPECT_EQ(m.result(), int(QDialog::Accepted));
    ASSERT_EQ(m.FRM->DSLiniiRaport.RowCount(), 2);
    EXPECT_EQ(m.FRM->DSLiniiRaport.Get(0, "AdeverintaDataEmiterii").AsText(), "15 mar 2024");
    EXPECT_EQ(m.FRM->DSLiniiRaport.Get(0, "AdeverintaDataExpirarii").AsText(), "15 iun 2024");
    EXPECT_EQ(m.FRM->DSLiniiRaport.Get(1, "AdeverintaNr").AsText(), "4");
    EXPECT_EQ(m.FRM->DSDateGeneraleRaport.Get(0, "Antet").AsText(), "in intervalul 15 iunie 2024 - 22 iunie 2024");
    EXPECT_TRUE(text().contains("LISTA ADEVERINTELOR DE LA FORTELE DE MUNCA CARE EXPIRA"));

    TRaport_Form_AvertizareExpirareAdeverinteFinante f;
    f.FRM->Acum = Acum;
    f.FRM->RzComboBox1->setCurrentIndex(1);
    f.FRM->RzBitBtn1Click();
    ASSERT_EQ(f.FRM->DSLiniiRaport.RowCount(), 2);
    EXPECT_EQ(f.FRM->DSLiniiRaport.Get(0, "TitularNumeSiPrenume").AsText(), "Pop Ana");
    EXPECT_EQ(f.FRM->DSDateGeneraleRaport.Get(0, "DenumirePrimarie").AsText(), "Primaria Deva");
    EXPECT_TRUE(text().contains("LISTA ADEVERINTELOR DE LA FINANTE CARE EXPIRA"));
}

// The year and the month are checked one after the other, and one click gives one message. The
// window is not accepted while either is missing.
TEST_F(Registre, StatisticReportOneOffersTheYearsAndAsksForBoth)
{
    // The years run from 2018 to the one after the given year, so 2026 gives ten entries, the last
    // being 2027.
    EXPECT_EQ(URaport_Statistic1::AniOferiti(2026), QStringList({"2018", "2019", "2020", "2021", "2022", "2023", "2024",
                                                                "2025", "2026", "2027"}));
    TRaport_Statistic1 w;
    // The window follows the computer's real date. The years number current + 1 - 2018 + 1, and
    // the empty first entry adds one more: for 2026 that is 10 + 1 = 11.
    EXPECT_EQ(w.RzComboBox1->count(), QDate::currentDate().year() + 1 - 2018 + 2);
    w.RzBitBtn1Click();
    w.RzComboBox1->setCurrentIndex(1);
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList({"Nu ati specificat anul de calcul!", "Nu ati specificat luna de calcul!"}));
    EXPECT_EQ(w.result(), 0);
}
