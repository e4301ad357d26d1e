/*
 * Checks the monthly situation of persons fit for community work, first as the rows TTabelRaport
 * builds, then through the window that prints them. A test enters holders, decisions, working
 * members and hours with the base fixture's helpers, calls incarca(), and compares whole rows as
 * text. The rows come from the cache, not from the tables directly, which lets one test put the
 * cache out of step with the database. Complaints are gathered in mesaje, so a test can tell a row
 * left out with a message from one left out silently.
 */
#include "BazaMuncaComunitara.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"

#include <QComboBox>

using namespace testmunca;
using namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate;

namespace {

class PersoaneApteDeMunca : public BazaMuncaComunitara
{
protected:
    // "holder|worker|hours owed|hours worked|activities" per printed row, from the cache as loaded now.
    QStringList randuri(int luna, int an = 2024)
    {
        // A fresh table per call, so no rows carry over from the month asked before. The texts are
        // copied into r before the table goes out of scope.
        TTabelRaport t;
        t.PopuleazaDict(luna, an);
        QStringList r;
        // trimmed() turns the lone blank of a row without a worker into an empty field, as in
        // "Beta||50|0|". Activities are separated by line breaks in the row; here they become '+',
        // so that a row stays one line of text.
        for (const TLinieRaport *l : t.Lista)
            r << QStringList{l->nume, (l->nume_persoana_apta + QLatin1Char(' ') + l->prenume_persoana_apta).trimmed(),
                             QString::number(l->nr_ore_aferente), QString::number(l->nr_ore_efectuate),
                             QString(l->activitati_restate).replace(QLatin1Char('\n'), QLatin1Char('+'))}
                     .join(QLatin1Char('|'));
        return r;
    }

    using Fereastra = TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate;

    // The case file's aid ended by a decision of June 2024, on the case file's own sheet.
    void incetare(int idDosar, const char *nr)
    {
        // The highest sheet id linked to the case file is taken as its own. The case file must
        // therefore have its sheet already, that is, acordare() comes first; a result that is no
        // number would turn into 0.
        const int fisa = testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT MAX(ID_FISA_CALCUL) FROM "
                                                                       "LISTA_FISE_CALCUL_DOSAR WHERE ID_DOSAR = %1")
                                                            .arg(idDosar))
                             .value(0)
                             .toInt();
        // 5 June 2024 lies before September, the earliest month asked by the test that uses this
        // helper.
        dispozitie({idDosar, fisa, tdVMG, QStringLiteral("INCETARE"), Zi(2024, 6, 5), Currency(), QLatin1String(nr)});
    }
};

} // namespace

// Hours owed are a sum over the holder's decisions still in force, the same in the four months
// asked, while the hours worked change with the month. Alfa owes 40 + 30 = 70 throughout.
TEST_F(PersoaneApteDeMunca, HoursOwedAddUpPerHolderAndTheHoursWorkedAreThoseOfTheMonth)
{
    const int alfa = persoana({"Alfa", "Ion", "1"});
    acordare(alfa, 40);
    acordare(alfa, 30);
    // a case file whose aid ended before the months asked is not paid: its hours are owed no more
    const int incetat = acordare(alfa, 500);
    incetare(incetat, "900");
    // Neither a MODIFICARE nor an ACORDARE of the other decision type adds hours owed: counting
    // either would turn 70 into 169, and counting the ended 500 would give 570.
    acordare(alfa, 99, QStringLiteral("MODIFICARE"));
    acordare(alfa, 99, QStringLiteral("ACORDARE"), tdAlocatieSustinereFamilie);
    munceste(alfa, QStringLiteral("TITULAR"));
    const int beta = persoana({"Beta", "Ion", "2"});
    acordare(beta, 50);
    // Entered with "N", this member is not printed as the worker, yet Beta keeps the row and its
    // 50 hours: the hours owed do not hang on there being a worker.
    munceste(beta, QStringLiteral("TITULAR"), -1, -1, "N");
    // a household whose aid ended is on no month's paper after it
    const int gama = persoana({"Gama", "Ion", "3"});
    const int gamaDosar = acordare(gama, 20);
    incetare(gamaDosar, "901");
    munceste(gama, QStringLiteral("TITULAR"));

    const int parc = activitate(QStringLiteral("Curatenie parc"));
    const int curatenie = activitate(QStringLiteral("Curatenie"));
    const int zapada = activitate(QStringLiteral("Deszapezire"));
    // The dates sit on the edges of the months. October takes the 1st, 15th, 20th and 31st, 2 + 2
    // + 1 + 3 = 8, and leaves the 7 of 30 September and the 5 of 1 November to their own months.
    // December keeps 4, without the 6 of 1 January 2025.
    ore(alfa, parc, Zi(2024, 9, 30), 7);
    ore(alfa, parc, Zi(2024, 10, 1), 2);
    ore(alfa, parc, Zi(2024, 10, 15), 2);
    ore(alfa, curatenie, Zi(2024, 10, 20), 1);
    ore(alfa, parc, Zi(2024, 10, 31), 3);
    ore(alfa, zapada, Zi(2024, 11, 1), 5);
    ore(alfa, zapada, Zi(2024, 12, 31), 4);
    ore(alfa, zapada, Zi(2025, 1, 1), 6);
    incarca();

    // Alfa's row is the one that varies; Beta's is written once in the assertion, since it is the
    // same in the four months.
    struct Caz
    {
        int luna;
        const char *alfa;
    };
    // an activity done several times is listed once; one whose name is part of another's is still listed
    for (const Caz &c : {Caz{10, "Alfa|Alfa Ion|70|8|Curatenie parc+Curatenie"}, Caz{11, "Alfa|Alfa Ion|70|5|Deszapezire"},
                         Caz{12, "Alfa|Alfa Ion|70|4|Deszapezire"}, Caz{9, "Alfa|Alfa Ion|70|7|Curatenie parc"}})
        EXPECT_EQ(randuri(c.luna), QStringList({QLatin1String(c.alfa), "Beta||50|0|"})) << c.luna;
    // A holder without a printed worker, like Beta, is no reason for a message.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

// The role decides where the worker's name is looked up: the holder, the partner of section D, a
// child or another dependant. Aparte has two working members, entered as TITULAR and then
// PARTENER, and the row names the partner.
TEST_F(PersoaneApteDeMunca, TheWorkerIsTheLastWorkingMemberByHisRole)
{
    const int a = persoana({"Aparte", "Ion", "1"});
    acordare(a, 10);
    sectiuneaD(a, "2", "Partener", "Pan", "2800101000000");
    munceste(a, QStringLiteral("TITULAR"));
    munceste(a, QStringLiteral("PARTENER"));
    const int b = persoana({"Bcopil", "Ion", "2"});
    acordare(b, 10);
    // The child's id goes in the fourth argument and a dependant's in the third, as in the ALTUL
    // call below; -1 fills the place that does not apply.
    munceste(b, QStringLiteral("COPIL"), -1, copil(b, "Fiu"));
    const int c = persoana({"Caltul", "Ion", "3"});
    acordare(c, 10);
    munceste(c, QStringLiteral("ALTUL"), intretinut(c, "Bunic"));
    const int d = persoana({"Dfarad", "Ion", "4"});
    acordare(d, 10);
    // No partner was entered for Dfarad, so the role leads to no name. The row is still printed,
    // with an empty worker.
    munceste(d, QStringLiteral("PARTENER"));
    incarca();

    // No hours were entered for March, so the rows show 0 and no activities; owing hours is enough
    // to be listed.
    EXPECT_EQ(randuri(3), QStringList({"Aparte|Partener Pan|10|0|", "Bcopil|Fiu Copil|10|0|", "Caltul|Bunic Intretinut|10|0|",
                                       "Dfarad||10|0|"}));
}

// Two kinds of trouble, handled differently. A broken link costs one row and a message, and the
// rows go on; an unknown role ends them there. Dupa is valid but comes after Vecin, so it is not
// printed, while Inainte, already built, stays.
TEST_F(PersoaneApteDeMunca, AWorkerOfAnUnknownRoleStopsTheRowsAndAMissingCaseFileOrHolderIsLeftOut)
{
    const int a = persoana({"Inainte", "Ion", "1"});
    acordare(a, 10);
    // acordare() returns the id of the case file, which is used below to find the rows whose links
    // are broken.
    const int faraDosar = acordare(persoana({"FaraDosar", "Ion", "2"}), 10);
    const int faraTitular = acordare(persoana({"FaraTitular", "Ion", "3"}), 10);
    const int b = persoana({"Vecin", "Ion", "1800101223344"});
    acordare(b, 10);
    munceste(b, QStringLiteral("VECIN"));
    const int c = persoana({"Dupa", "Ion", "4"});
    acordare(c, 10);
    incarca();
    // the database's keys forbid it: a cache out of step, whose sheet names a case file it lacks and
    // whose case file names a holder it lacks
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    for (const auto &f : cd.ListaLISTA_FISE_CALCUL_DOSAR.Lista())
        if (f->ID_DOSAR == faraDosar) {
            // The change is made on a copy, which then replaces the cached row through
            // ModificaLinieDict.
            TLISTA_FISE_CALCUL_DOSAR x = *f;
            x.ID_DOSAR = 999999;
            cd.ListaLISTA_FISE_CALCUL_DOSAR.ModificaLinieDict(x, false);
        }
    TListaDOSARE::PtrRand d;
    ASSERT_TRUE(cd.ListaDOSARE.GetDOSARE(faraTitular, d));
    TDOSARE x = *d;
    x.ID_PERSOANA = 999999;
    cd.ListaDOSARE.ModificaLinieDict(x, false);

    EXPECT_EQ(randuri(3), QStringList{"Inainte||10|0|"});
    const QStringList m = mesaje.Inregistrator.Texte();
    // Fatal, because the three messages are read by index below.
    ASSERT_EQ(m.size(), 3) << m.join("\n").toStdString();
    // FaraDosar had the second acordare() of the test and FaraTitular the third, hence the numbers
    // 2 and 3. The id is given by the database, so it is looked up.
    EXPECT_EQ(m[0], "Dispozitia cu numarul 2 (id " + QString::number(A->Int64(QStringLiteral(
                                                                  "SELECT ID_DISPOZITIE FROM DISPOZITIA_PRIMARULUI WHERE "
                                                                  "NR_INREGISTRARE = '2'"))) +
                        ") nu a fost trecuta in situatie: dosarul ei nu mai exista in evidenta.");
    EXPECT_TRUE(m[1].startsWith("Dispozitia cu numarul 3 (id ")) << m[1].toStdString();
    EXPECT_TRUE(m[1].endsWith(": titularul dosarului ei nu mai exista in evidenta.")) << m[1].toStdString();
    EXPECT_EQ(m[2], "Pentru titularul de dosar: Vecin Ion, identificat prin CNP: 1800101223344 ar trebui sa am "
                    "inregistrata o persoana delegata din familie care desfasoara munca in folosul comunitatii.\n"
                    "Nu reusesc sa identific o asemenea informatie. Fie datele din baza de date sunt compromise / "
                    "alterate, fie ati ratat aceasta configurare din fisa personala.");
    // Asked after a run that stopped midway at Vecin: leaving the rows early must restore the
    // checks too.
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH()) << "the lists' checks are back on";
}

TEST_F(PersoaneApteDeMunca, TheRowsReadNoStatementPerDecision)
{
    acordare(persoana({"Unu", "Ion", "1"}), 10);
    incarca();
    db::Database &bd = A->DM->DB;
    // Counts the statements of the second reading alone, so that the cost of catching up with
    // newly entered rows does not blur the comparison.
    auto instructiuni = [&] {
        randuri(10);   // the lists' refresh after the new rows
        const uint64_t inainte = bd.StatementCount();
        randuri(10);
        return bd.StatementCount() - inainte;
    };
    const uint64_t unu = instructiuni();
    for (int i = 0; i < 5; ++i) {
        const int p = persoana({"Altul", "Ion", QString::number(10 + i)});
        acordare(p, 10);
        munceste(p, QStringLiteral("TITULAR"));
        ore(p, activitate(QStringLiteral("Curatenie")), Zi(2024, 10, 2), 3);
    }
    // Equality, not zero: a fixed number of statements is accepted. One statement per decision
    // would make six holders cost five more than one.
    EXPECT_EQ(instructiuni(), unu);
}

// InitializareRaport must come before GenereazaRaport, since it sets the mode: "Normal" leads to a
// preview, "LaGramada" to a PDF at the given path.
TEST_F(PersoaneApteDeMunca, TheWindowAsksForItsModeAndMonthAndPrintsTheHeaderOfTheConfiguration)
{
    const int a = persoana({"Alfa", "Ion", "1800101223344"});
    acordare(a, 40);
    munceste(a, QStringLiteral("TITULAR"));
    ore(a, activitate(QStringLiteral("Curatenie parc")), Zi(2024, 10, 3), 6);
    incarca();

    {
        Fereastra w;
        // Twelve months plus a leading entry, so that the index in the list is the month's number:
        // 10 is October.
        EXPECT_EQ(w.RzComboBox1->count(), 13);
        EXPECT_EQ(w.RzComboBox1->itemText(10), "Octombrie");
        try {
            w.GenereazaRaport(10);
            FAIL();
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), "<mesaj intern>\nPentru apelul din locatia asta ai uitat sa apelezi procedura "
                                   "InitializareForm pentru a explica formului cum sa gestioneze generarea raportului!");
        }
        // An unknown mode is accepted here and refused when the report is generated.
        w.InitializareRaport(QStringLiteral("Altceva"), QString());
        try {
            w.GenereazaRaport(10);
            FAIL();
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), "Nu stiu cum sa gestionez raportul pentru tipul de actiune: \"Altceva\"");
        }
    }

    Fereastra w;
    w.InitializareRaport(QStringLiteral("Normal"), QString());
    // With no month chosen, the click ends in a message and the window stays unaccepted, so the
    // same window can be used again below.
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Va rugam specificati luna de referinta!"});
    EXPECT_EQ(previzualizari, 0);
    EXPECT_EQ(w.result(), 0);
    w.RzComboBox1->setCurrentIndex(10);
    w.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 1);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    const QString t = text();
    for (const char *s : {"ROMANIA", "JUDETUL Hunedoara", "PRIMARIA Primaria Deva", "Deva, Str. Piata Unirii, Nr. 4, C.P. 330152",
                          "Tel 0254 111, Fax 0254 222", "mail primaria@deva.ro", "SITUATIA LUNARA", "octombrie 2024",
                          "1800101223344", "Curatenie parc"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    EXPECT_EQ(w.dsLiniiTabel.Get(0, "nr_ore_aferente_lunii").AsText(), "40");
    EXPECT_EQ(w.dsLiniiTabel.Get(0, "nr_ore_muncite").AsText(), "6");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "functionar_1").AsText(), "Primarescu Ion");

    // the batch's way: the PDF at the path, nothing shown
    Fereastra g;
    g.InitializareRaport(QStringLiteral("LaGramada"), pdf("situatie.PDF"));
    g.GenereazaRaport(12);
    EXPECT_EQ(previzualizari, 1);
    EXPECT_TRUE(PdfPages(pdf("situatie.PDF")).join("\n").contains("decembrie 2024"));
    // Called directly, month 0 raises an error, where the button shows a message.
    EXPECT_THROW(g.GenereazaRaport(0), EroareAplicatie);
}
