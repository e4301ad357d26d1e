// A town hall is named by its rank on every decision it issues; a commune's decisions read as they always have.
#include "BazaDocumente.h"

#include "decisions/DocumenteDispozitii.h"
#include "decisions/TexteDispozitie.h"

#include <QRegularExpression>
#include <map>
#include <vector>

namespace testdecizii {
namespace texterang {   // its own names in a unity build

// The expected lines below are kept without this indent; it is added where they are compared.
const QString B = QStringLiteral("          ");
const QString RL = QStringLiteral("\r\n");

// The lines that name the town hall, as a commune's decisions print them.
const QString Contestare = QStringLiteral("<b>Art. 3.</b> Prezenta dispozitie poate fi contestata in termen de 30 de zile "
                                          "de la comunicare, la primarul comunei Vlad, judetul Hunedoara.");
// A reinstatement has the appeal clause as article 2 where the other kinds have it as article 3;
// the sentence is otherwise the same.
const QString ContestareRepunere = QStringLiteral("<b>Art. 2.</b> Prezenta dispozitie poate fi contestata in termen de "
                                                  "30 de zile de la comunicare, la primarul comunei Vlad, judetul "
                                                  "Hunedoara.");
const QString Secretarul = QStringLiteral("Secretarul comunei va comunica prezenta dispozitie celor interesati.");
// The funeral aid grant names the town hall in this article, so its row checks this line and not
// the secretary's.
const QString Inmormantare = QStringLiteral(
    "<b>Art. 2.</b> Prevederile prezentei dispozitii vor fi duse la indeplinire de catre serviciul financiar "
    "contabil din cadrul Primariei comunei Vlad si de catre persoanele imputernicite cu atributii in domeniul "
    "asistentei sociale si autoritatii tutelare;");
// The kindergarten grant names the town hall here and the secretary in a numbered article of its
// own, so its row lists two lines.
const QString TicheteDistribuite = QStringLiteral("<b>Art. 2.</b> Tichetele sociale pentru gradinita vor fi distribuite "
                                                  "lunar de catre Primaria comunei Vlad, Jud. Hunedoara.");
const QString TicheteSecretarul = QStringLiteral("<b>Art. 5.</b> Secretarul comunei va inainta prezenta dispozitie "
                                                 "autoritatilor si persoanelor interesate.");
const QString Antet = QStringLiteral("Ion Primarul, primarul comunei Vlad, judetul Hunedoara");
// Nearly the same as Linie9, but with "lit. a)" and "legea" where that one has "lit a)" and
// "Legea". The grant prints this form and the suspension the other, so the two constants cannot be
// merged.
const QString Linie8 = QStringLiteral("- prevederile art. 63, alin. (5), lit. a) din legea nr. 215 / 2001 privind "
                                      "administratia publica locala, republicata, cu modificarile si completarile "
                                      "ulterioare;");
const QString Linie9 = QStringLiteral("- prevederile art. 63, alin. (5), lit a) din Legea nr. 215 / 2001 privind "
                                      "administratia publica locala, republicata, cu modificarile si completarile "
                                      "ulterioare;");

// One composed decision: its kind, recitals and articles, kept so that a later rank can be
// compared with the commune's.
struct Texte
{
    TFelDispozitie Fel;
    QString Text1, text2;
};

class TexteRang : public BazaDocumente
{
protected:
    void SetUp() override
    {
        BazaDocumente::SetUp();
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        // The county that the expected lines name as Hunedoara. It is written to the database as
        // well, so the cached and the stored configuration agree.
        c.ID_JUDET = 20;
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }

    // Switches the town hall's rank in the cached configuration and in the database, so whatever
    // is composed next uses it. Case files are untouched.
    void rang(int r)
    {
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.RANG = r;
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }

    // The number only makes the surname differ, as in "Pers3". All holders share one CNP, so they
    // are all addressed as men and the texts vary by case, not by gender.
    int titular(int nr)
    {
        return persoana(QStringLiteral("Pers%1").arg(nr), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    }

    // The month's run composed as the documents window composes it, by case file; a refusal is never put on
    // a run's list, so the rejected file's refusal is composed from the same common values.
    std::map<int, Texte> emite(int respins, std::vector<Texte> &neacordare)
    {
        // The month is run again for each rank over the same case files, so each call to emite
        // yields a full set of decisions.
        auto L = ruleaza();
        std::map<int, Texte> t;
        CompuneDispozitiile(*L, 1, Zi(2024, 3, 31), false, [&](const TDispozitieCompusa &d) {
            // Keyed by case file, so a second decision for the same file would replace the first.
            // The test compares the map's size with its table and would notice a missing file.
            t[d.Dosar->id_dosar] = {d.Fel, d.Text1, d.text2};
        });
        TDosar *d = nullptr;
        EXPECT_TRUE(L->GetDosarPtRespingere(respins, d));
        // EXPECT_TRUE does not end the function, so the pointer is checked before it is used. The
        // caller asserts that exactly one refusal was added.
        if (d) {
            const auto g = DateGeneraleDispozitii(Zi(2024, 3, 31));
            neacordare.push_back({fdNeacordare, Text1(fdNeacordare, *d, g), text2(fdNeacordare, *d, g, false)});
        }
        return t;
    }
};

// Sets up one case file per decision kind and benefit, composes them under each rank, and compares
// the towns' texts with the commune's. Only the rank word may differ.
TEST_F(TexteRang, EveryDecisionNamesTheTownHallByItsRank)
{
    struct Caz
    {
        const char *nume;
        int id;
        TFelDispozitie fel;
        QStringList linii;   // of the articles, as a commune prints them
        // Left empty when the row has no recital of its own to check.
        QString considerent = {};
    };
    // Shared by all the builders below, so each case file gets its own holder and its own number.
    int nr = 0;
    const auto acordare = [&](int tip, Currency ore = {}) {
        ++nr;
        return complet(titular(nr), tip, "A", nr, Lei(100), ore);
    };
    // A case file already in payment ("P") or suspended ("S"). The current amount and hours come
    // before the previous ones, and the difference between them decides which decision the run
    // issues.
    const auto inPlata = [&](int tip, const char *stadiu, Currency suma, Currency ore, Currency sumaVeche,
                             Currency oreVechi) {
        ++nr;
        return complet(titular(nr), tip, stadiu, nr, suma, ore, sumaVeche, oreVechi);
    };
    // Put together step by step because complet gives no way to choose the inquiry's date. The
    // amount and hours stay at 300 and 10, so the old inquiry, dated 31.08.2023 for a run of March
    // 2024, is what leads to the suspension.
    const int suspendat = [&] {
        ++nr;
        const int p = titular(nr);
        const int d = dosar(p, 1, "P", nr, Lei(300), Lei(10));
        fisa(d, cerere(d), Lei(300), Lei(10));
        ancheta(d, p, Zi(2023, 8, 31));   // out of term
        return d;
    }();
    // Also needed by its id outside the table, since emite composes the refusal for this same
    // file.
    const int respins = [&] {
        ++nr;
        return complet(titular(nr), 1, "A", nr, Lei(0), Lei(10));   // a sheet of nothing: refused
    }();

    // A braced list is evaluated from left to right, so the case files are created in table order,
    // after the two above: the first grant gets number 3. Previous and current values select the
    // kind. For a suspended file, 10 to 12 hours at the same 300 lei is a plain reinstatement,
    // while 300 to 310 lei adds a modification. In payment, hours falling from 10 to none, or 50
    // lei to none, means cessation.
    const std::vector<Caz> cazuri = {
        {"VMG grant", acordare(1, Lei(10)), fdAcordare, {Secretarul}, Linie8},
        {"emergency aid grant", acordare(2, Lei(10)), fdAcordare, {Secretarul}},
        {"funeral aid grant", acordare(3), fdAcordare, {Inmormantare}},
        {"family allowance grant", acordare(4), fdAcordare, {Secretarul}},
        {"single-parent allowance grant", acordare(5), fdAcordare, {Secretarul}},
        {"heating aid grant", acordare(6), fdAcordare, {Secretarul}},
        {"kindergarten grant", acordare(7), fdAcordare, {TicheteDistribuite, TicheteSecretarul}},
        {"suspension", suspendat, fdSuspendare, {Contestare, Secretarul}, Linie9},
        {"modification", inPlata(1, "P", Lei(320), Lei(10), Lei(300), Lei(10)), fdModificare, {Contestare, Secretarul}},
        {"kindergarten modification", inPlata(7, "P", Lei(60), {}, Lei(50), {}), fdModificare,
         {Contestare, Secretarul}},
        {"reinstatement", inPlata(1, "S", Lei(300), Lei(12), Lei(300), Lei(10)), fdRepunere,
         {ContestareRepunere, Secretarul}},
        {"reinstatement with modification", inPlata(1, "S", Lei(310), Lei(10), Lei(300), Lei(10)),
         fdRepunereSiModificare, {Contestare, Secretarul}},
        {"cessation", inPlata(1, "P", Lei(300), {}, Lei(300), Lei(10)), fdIncetare, {Contestare, Secretarul}},
        {"kindergarten cessation", inPlata(7, "P", {}, {}, Lei(50), {}), fdIncetare, {Contestare, Secretarul}},
        {"rejection", respins, fdRespingere, {Contestare, Secretarul}},
    };

    // A rank code with the genitive used inside the texts and the capitalised name used in the
    // header.
    struct Rang
    {
        int rang;
        const char *genitiv, *primaria;
    };
    // Filled in the first pass and read in all of them, so rank 4 has to stay first in the list
    // below.
    std::map<int, Texte> comuna;
    std::vector<Texte> neacordareComuna;
    // the commune first: the towns' texts are checked against its own
    for (const Rang &r : {Rang{4, "comunei", "COMUNA VLAD"}, Rang{3, "orasului", "ORASUL VLAD"},
                          Rang{2, "municipiului", "MUNICIPIUL VLAD"}, Rang{0, "municipiului", "MUNICIPIUL VLAD"}}) {
        SCOPED_TRACE(r.rang);
        rang(r.rang);
        const QString genitiv = QString::fromLatin1(r.genitiv);
        // Takes its string by value, because replace changes it in place and the constants must
        // survive for the next rank. For the commune it replaces the word with itself.
        const auto inRang = [&](QString s) { return s.replace(QStringLiteral("comunei"), genitiv); };
        EXPECT_EQ(AntetDispozitii(Zi(2024, 3, 31)).primaria.toStdString(), r.primaria);

        std::vector<Texte> neacordare;
        const std::map<int, Texte> emise = emite(respins, neacordare);
        // One decision for each row and no others; a file the run skipped or an unexpected one
        // stops the test here.
        ASSERT_EQ(emise.size(), cazuri.size());
        ASSERT_EQ(neacordare.size(), 1u);
        if (r.rang == 4) {
            comuna = emise;
            neacordareComuna = neacordare;
        }

        for (const Caz &c : cazuri) {
            SCOPED_TRACE(c.nume);
            // Asserted first, because at() below throws when the id is absent.
            ASSERT_EQ(emise.count(c.id), 1u);
            const Texte &t = emise.at(c.id);
            EXPECT_EQ(t.Fel, c.fel);
            // value(0) gives an empty string for an empty list, so a missing text shows up as a
            // failed comparison.
            const QStringList considerente = t.Text1.split(RL);
            EXPECT_EQ(considerente.value(0).toStdString(), (B + inRang(Antet)).toStdString());
            if (!c.considerent.isEmpty()) {
                EXPECT_TRUE(considerente.contains(B + c.considerent)) << t.Text1.toStdString();
            }
            const QStringList articole = t.text2.split(RL);
            // Whole lines are looked for, not fragments, so the article number and the indent are
            // checked as well.
            for (const QString &l : c.linii)
                EXPECT_TRUE(articole.contains(B + inRang(l))) << inRang(l).toStdString() << "\n" << t.text2.toStdString();
            // nothing but the rank word differs from the commune's decision
            const Texte &tc = comuna.at(c.id);
            // For the commune this compares a text with itself; it starts to matter with the
            // second rank, where any difference beyond the rank word fails.
            EXPECT_EQ(t.Text1.toStdString(), inRang(tc.Text1).toStdString());
            EXPECT_EQ(t.text2.toStdString(), inRang(tc.text2).toStdString());
        }

        // The refusal is not in the map, so it is joined with the issued decisions here to go
        // through the word checks below.
        std::vector<Texte> toate = neacordare;
        for (const auto &[id, t] : emise)
            toate.push_back(t);
        EXPECT_EQ(neacordare[0].text2.toStdString(), inRang(neacordareComuna[0].text2).toStdString());
        EXPECT_TRUE(neacordare[0].text2.split(RL).contains(B + inRang(Contestare)));
        // On a string list endsWith looks at the last element, so the secretary's line must be the
        // final one.
        EXPECT_TRUE(neacordare[0].text2.split(RL).endsWith(B + inRang(Secretarul)));

        // every mayor, secretary and town hall a text names is of the rank
        static const QRegularExpression comunei(QStringLiteral("\\bcomun(ei|a)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        // Captures the word after each title. The match is case-sensitive, so the mayor's name
        // "Ion Primarul" is not taken for the title "primarul".
        static const QRegularExpression primarie(QStringLiteral("\\b(primarul|Secretarul|Primariei|Primaria) (\\w+)"));
        for (const Texte &t : toate)
            for (const QString &text : {t.Text1, t.text2}) {
                // The law cited is 215 / 2001, and the number must not be misprinted in any text.
                EXPECT_FALSE(text.contains(QStringLiteral("2015 / 2001"))) << text.toStdString();
                // The commune's own texts rightly contain the word. For the other ranks no form of
                // it may remain; the word boundaries in the pattern keep "comunicare" and
                // "comunitatii" from matching.
                if (r.rang != 4) {
                    EXPECT_FALSE(text.contains(comunei)) << text.toStdString();
                }
                // Checks each mention and not just the first, since a single text can name the
                // mayor, the town hall and the secretary.
                for (auto m = primarie.globalMatch(text); m.hasNext();) {
                    const auto g = m.next();
                    EXPECT_EQ(g.captured(2).toStdString(), genitiv.toStdString()) << g.captured(0).toStdString();
                }
            }
    }
}

} // namespace texterang
} // namespace testdecizii
