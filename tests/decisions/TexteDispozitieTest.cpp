/*
 * Checks the wording of decision texts: the subtitle from Subtitlu, the recitals from Text1 and
 * the articles from text2, across case types and decision kinds. The plain tests fill a TDosar and
 * the common values by hand, call the composing functions directly and split the result at CRLF,
 * so a shifted or additional line fails as surely as a changed word. The fixture near the end
 * derives from BazaDecizii, for texts that depend on a person's section F or on the stored
 * configuration. Calls expected to fail are compared by their error message.
 */
#include "BazaDecizii.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/TexteDispozitie.h"

#include <QRegularExpression>
#include <functional>

namespace testdecizii {
namespace {

// Indent at the start of the lines of Text1 and text2. Subtitlu's lines carry none, so its
// expected strings are written without B.
const QString B = QStringLiteral("          ");
// The texts break lines with CRLF. Splitting on the full pair leaves no carriage return at the end
// of a piece, which the exact comparisons below rely on.
const QString RL = QStringLiteral("\r\n");

// A case file whose values can be told apart in the output. The first digit of the CNP decides the
// gender in the texts: the default 1 gives "domnului" and "domiciliat", while tests that want
// "doamnei" pass a CNP starting with 2 or 6.
TDosar Dosar(int tip, const QString &cnp = QStringLiteral("1800101000001"))
{
    TDosar d;
    d.TipDosar_INT = tip;
    d.NumeSiPrenume = QStringLiteral("Pop Ion");
    d.CNP = cnp;
    d.AdresaTituar = QStringLiteral("Str. Mare nr. 5");
    d.cerere_nr = QStringLiteral("12/2024");
    // The application date and the case file date differ on purpose: a text showing 10 ianuarie
    // took this one, a text showing 05 ianuarie took DataDosar.
    d.cerere_data = Zi(2024, 1, 10);
    d.DataDosar = Zi(2024, 1, 5);
    d.NrPersoane = 3;
    d.NrPersoaneDintreCareCopii = 1;
    // Previous and current amounts differ, so an expected text shows which of the two a decision
    // kind prints.
    d.CuantumAjutor_Anterior = Lei(300);
    // The raw value counts ten-thousandths: 12345000 / 10000 = 1234.5.
    d.CuantumAjutor_CalculatCurent = Currency::FromRaw(12345000);   // 1.234,50
    // Hours are held as Currency too, so Lei(10) here means ten hours. The grant prints them with
    // two decimals, "10,00 ore".
    d.NrOre_CalculatCurent = Lei(10);
    d.MotivSuspendare_Incetare = QStringLiteral("lipsa adeverinta");
    return d;
}

// The common values as DateGeneraleDispozitii would supply them, but without reading any
// configuration. With cuHcl false the council line stays empty, which stands for a town hall that
// has none configured.
TDateGeneraleDispozitii Generale(bool cuHcl = false)
{
    TDateGeneraleDispozitii g;
    g.Primar = QStringLiteral("Ion Primarul");
    g.RangGenitiv = QStringLiteral("comunei");
    g.DenumireUnitate = QStringLiteral("Vlad");
    g.Judet = QStringLiteral("Iasi");
    g.Tribunal = QStringLiteral("Iasi");
    g.LinieHCL = cuHcl ? LinieHCL(5, Zi(2023, 3, 12)) : QString();
    // Printed by the grant as "Incepand cu data de 01.04.2024".
    g.DataStart = Zi(2024, 4, 1);
    return g;
}

// Runs f and returns the message of the EroareAplicatie it throws. If nothing is thrown, the
// marker text comes back, so the comparison fails with a readable value instead of passing
// unnoticed. Exceptions of other types are not caught here and fail the test by themselves.
QString Mesaj(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EroareAplicatie &e) {
        return e.Message();
    }
    return QStringLiteral("(nicio eroare)");
}

// Follows one type 1 grant through all three texts. Fixed strings pin the lines that carry data,
// and LinieConsiderente supplies the expected value for the recitals in between.
TEST(TexteDispozitie, VmgGrantToAMan)
{
    const TDosar d = Dosar(1);
    const auto g = Generale();
    EXPECT_EQ(Subtitlu(fdAcordare, d, false),
              QStringLiteral("privind <b>acordarea venitului minim garantat</b>  pentru familia domnului Pop Ion") + RL +
                  QStringLiteral("domiciliat in Str. Mare nr. 5") + RL + QStringLiteral("CNP 1800101000001"));

    const QStringList t = Text1(fdAcordare, d, g).split(RL);
    // Two heading lines, the mayor's and "Avand in vedere:", then nine recitals. The text must not
    // end in a line break, since split would then add an empty twelfth piece.
    ASSERT_EQ(t.size(), 2 + 9);
    EXPECT_EQ(t[0], B + QStringLiteral("Ion Primarul, primarul comunei Vlad, judetul Iasi"));
    EXPECT_EQ(t[1], B + QStringLiteral("Avand in vedere:"));
    EXPECT_EQ(t[2], B + QStringLiteral("- cererea si declaratia pe propria raspundere depusa de titularul familiei, "
                                       "inregistrata in registrul special sub nr. 12/2024, din 10 ianuarie 2024;"));
    EXPECT_EQ(t[3], B + QStringLiteral("- ancheta efectuata la domiciliul familiei domnului <b>Pop Ion</b>;"));
    // Recital n sits at index n + 1 because of the two heading lines: recital 3 is t[4] and
    // recital 8 is t[9]. Recitals 1, 2 and 9 are written out in full around this loop.
    for (int linie = 3; linie <= 8; ++linie)
        EXPECT_EQ(t[linie + 1], B + LinieConsiderente(linie, d, g)) << linie;
    // The loop compares Text1 with the function that supplies its lines, so a wrong sentence in
    // that function would pass there. This check and the next tie two of those lines to literal
    // text.
    EXPECT_TRUE(t[4].startsWith(B + QStringLiteral("- fisa de calcul prin care")));
    EXPECT_EQ(t[9], B + QStringLiteral("- prevederile art. 63, alin. (5), lit. a) din legea nr. 215 / 2001 privind "
                                       "administratia publica locala, republicata, cu modificarile si completarile "
                                       "ulterioare;"));
    EXPECT_EQ(t[10], B + QStringLiteral("In temeiul art. 61 si art. 68 din Legea 215 / 2001 privind administratia "
                                        "publica locala, republicata, cu modificarile si completarile ulterioare"));

    const QStringList a = text2(fdAcordare, d, g, false).split(RL);
    ASSERT_EQ(a.size(), 7);
    // Brings together DataStart, the holder's name, the family size, the address and the current
    // amount; the previous amount of 300 has no place in a grant.
    EXPECT_EQ(a[0], B + QStringLiteral("<b>Art. 1.</b> Incepand cu data de 01.04.2024, se stabileste dreptul la venitul "
                                       "minim garantat familiei domnului <b>Pop Ion</b> formata din 3 persoane, cu "
                                       "domiciliul in Str. Mare nr. 5, in cuantum de 1.234,50 lei / luna."));
    EXPECT_EQ(a[1], B + QStringLiteral("<b>Art. 2.</b> Se stabileste obligatia de a efectua 10,00 ore de munca in "
                                       "folosul comunitatii."));
    EXPECT_TRUE(a[2].contains(QStringLiteral("conform art. 13")));
    EXPECT_TRUE(a[3].startsWith(B + QStringLiteral("<b>Art. 4.</b> Plata venitului minim garantat")));
    EXPECT_TRUE(a[3].endsWith(QStringLiteral("Inspectie Sociala Iasi.")));
    // The closing line about the secretary comes last and has no article number.
    EXPECT_EQ(a[6], B + QStringLiteral("Secretarul comunei va comunica prezenta dispozitie celor interesati."));
}

// The council line is printed only when the case is of type 2 and the common values hold one. When
// present it pushes the later recitals down by one.
TEST(TexteDispozitie, LocalCouncilLineOnlyForEmergencyAidWhenConfigured)
{
    const QString hcl = B + QStringLiteral("- prevederile Hotararii Consiliului Local Nr. 5 din 12.03.2023, cu privire la "
                                           "stabilirea criteriilor de acordare a ajutorului de urgenta, altele decat ele "
                                           "prevazute de art. 28, alin.(2) din Legea Nr. 416 / 2001, privind venitul "
                                           "minim garantat, cu modificarile si completarile ulterioare.");
    // The line brings its own line break, so a composer can insert it as it is: either a whole
    // line or nothing at all.
    EXPECT_EQ(LinieHCL(5, Zi(2023, 3, 12)), hcl + RL);
    // Both parts are needed: a zero number, or an unset date as in the next check, gives an empty
    // string rather than a half-filled line.
    EXPECT_EQ(LinieHCL(0, Zi(2023, 3, 12)), QString());
    EXPECT_EQ(LinieHCL(5, TDateTime()), QString());

    struct Caz
    {
        int tip;
        bool cuHcl;
        bool areHcl;
    };
    // Type 2 with the line, type 2 without it, and type 3 with a configured line that must still
    // be left out.
    for (const Caz &c : {Caz{2, true, true}, Caz{2, false, false}, Caz{3, true, false}}) {
        const TDosar d = Dosar(c.tip);
        const auto g = Generale(c.cuHcl);
        const QStringList t = Text1(fdAcordare, d, g).split(RL);
        EXPECT_TRUE(t[3].startsWith(B + QStringLiteral("- ancheta"))) << c.tip << c.cuHcl;
        // The split has removed the line break, so the piece is compared with hcl alone and not
        // with hcl + RL.
        EXPECT_EQ(t[4] == hcl, c.areHcl) << c.tip << c.cuHcl;
        // Recital 14 follows the inquiry directly at index 4, or at index 5 when the council line
        // stands between them. The total moves the same way, from 8 to 9 lines.
        EXPECT_EQ(t[c.areHcl ? 5 : 4], B + LinieConsiderente(14, d, g)) << c.tip << c.cuHcl;
        EXPECT_EQ(t.size(), (c.areHcl ? 9 : 8)) << c.tip << c.cuHcl;
    }
}

// The plural "copii" is used for 3, while both 1 and 0 take the singular "copil". The expected
// pieces run on to ", cu" so that the whole word is compared.
TEST(TexteDispozitie, AsfChildrenWord)
{
    struct Caz
    {
        int copii;
        const char *text;
    };
    for (const Caz &c : {Caz{1, "dintre care 1 copil, cu"}, Caz{0, "dintre care 0 copil, cu"},
                         Caz{3, "dintre care 3 copii, cu"}}) {
        TDosar d = Dosar(4);
        d.NrPersoaneDintreCareCopii = c.copii;
        EXPECT_TRUE(text2(fdAcordare, d, Generale(), false).contains(QString::fromLatin1(c.text))) << c.copii;
    }
}

// the family allowance's own name ends in "familiei": every kind of its decision names the family once
TEST(TexteDispozitie, AsfNamesTheFamilyOnce)
{
    // Type 4 is composed for four kinds, because each kind builds its own sentence around the
    // allowance's name.
    for (TFelDispozitie fel : {fdAcordare, fdSuspendare, fdModificare, fdIncetare}) {
        const QString t = text2(fel, Dosar(4), Generale(), false);
        EXPECT_FALSE(t.contains(QLatin1String("familiei familiei"))) << int(fel) << t.toStdString();
        // Without this check a text that dropped the allowance's name altogether would pass the
        // one above.
        EXPECT_TRUE(t.contains(QLatin1String("sustinere a familiei"))) << int(fel);
    }
}

// A case type with no text must raise an error naming the type instead of giving an empty or
// partial decision. The message also depends on the function and the kind: type 8 raises one for a
// grant and another for a cessation.
TEST(TexteDispozitie, TypesWithoutTextsRaise)
{
    const auto g = Generale();
    EXPECT_EQ(Mesaj([&] { Text1(fdAcordare, Dosar(8), g); }),
              QStringLiteral("Trebuie sa mai invat sa compun textul superior al dispozitiei pentru tipul de dosar: \"8\""));
    EXPECT_EQ(Mesaj([&] { Text1(fdIncetare, Dosar(8), g); }),
              QStringLiteral("Incerc sa creez o dispozitie de suspendare si nu stiu ce texte sa pun in partea de sus "
                             "pentru tipul de dosar: \"8\""));
    EXPECT_EQ(Mesaj([&] { Subtitlu(fdAcordare, Dosar(200), false); }), QStringLiteral("Nu cunosc tipul de dosar \"200\""));
    // Types 5 and 100 are known to the legal basis lookup, so they give their names and raise
    // nothing.
    EXPECT_EQ(StabilesteTemeiulLegal(5).DenumireScurta, QStringLiteral("ASF"));
    EXPECT_EQ(StabilesteTemeiulLegal(100).Sintagma, QStringLiteral("supliment pentru energie"));
}

// The last argument of Subtitlu and text2 selects the variant for publishing. The subtitle then
// drops the address and CNP lines, while the articles keep their sentence and mask the address.
TEST(TexteDispozitie, WebVariantHidesAddressAndCnp)
{
    // A CNP starting with 6 belongs to a woman, so this also covers the feminine forms "doamnei"
    // and "domiciliata".
    const TDosar d = Dosar(1, QStringLiteral("6000101000001"));
    const QString s = Subtitlu(fdSuspendare, d, true);
    // Full equality, so nothing may follow the name: the address and CNP lines are gone, not just
    // blanked.
    EXPECT_EQ(s, QStringLiteral("privind <b>suspendarea platii venitului minim garantat</b>  pentru familia doamnei Pop Ion"));
    const QString a = text2(fdSuspendare, d, Generale(), true);
    // One underscore per character of the address: "Str. Mare nr. 5" has 15, so 15 underscores are
    // expected.
    EXPECT_TRUE(a.contains(QStringLiteral("cu domiciliul in ") + QString(d.AdresaTituar.size(), u'_') + QStringLiteral(".")));
    EXPECT_FALSE(a.contains(d.AdresaTituar));
    EXPECT_FALSE(a.contains(d.CNP));
    EXPECT_TRUE(a.contains(QStringLiteral("<b>Art. 2.</b> Motivul suspendarii venitului minim garantat - lipsa adeverinta;")));
    // The same case file with the flag off shows the address again, so its absence above comes
    // from the flag and not from the data.
    EXPECT_TRUE(Subtitlu(fdSuspendare, d, false).contains(QStringLiteral("domiciliata in Str. Mare nr. 5")));
}

// Each decision kind picks its own amounts for article 1. The previous one is 300,00 and the
// current one 1.234,50, so the ending shows which was taken and in which order.
TEST(TexteDispozitie, AmountsOfTheOtherKinds)
{
    const TDosar d = Dosar(1);
    const auto g = Generale();
    struct Caz
    {
        TFelDispozitie fel;
        const char *sfarsitArt1;
    };
    // Cessation, non-grant and rejection quote the previous amount, reinstatement the current one,
    // and the two modifying kinds go from the previous to the current.
    for (const Caz &c : {Caz{fdIncetare, ", in cuantum de 300,00 lei."}, Caz{fdNeacordare, ", in cuantum de 300,00 lei."},
                         Caz{fdRespingere, ", in cuantum de 300,00 lei."}, Caz{fdRepunere, ", in cuantum de 1.234,50."},
                         Caz{fdRepunereSiModificare, ", in cuantum de 300,00 la 1.234,50."},
                         Caz{fdModificare, ", de la suma de 300,00 la 1.234,50."}}) {
        // Only article 1 is checked for the amount, with endsWith, so nothing may be printed after
        // it on that line.
        const QStringList a = text2(c.fel, d, g, false).split(RL);
        EXPECT_TRUE(a[0].endsWith(QString::fromLatin1(c.sfarsitArt1))) << c.fel << " " << a[0].toStdString();
        EXPECT_EQ(a.last(), B + QStringLiteral("Secretarul comunei va comunica prezenta dispozitie celor interesati."));
    }
    EXPECT_TRUE(text2(fdRespingere, d, g, false).contains(QStringLiteral("<b>Art. 1.</b> Se dispune respingerea ")));
    EXPECT_TRUE(text2(fdRespingere, d, g, false).contains(QStringLiteral("<b>Art. 2.</b> Motivul respingerii ")));
}

// A modification's second article names what changed; no decision prints an empty "- ;".
TEST(TexteDispozitie, AModificationNamesItsOwnReason)
{
    const auto g = Generale();
    // One row per kind of change. The four Currency values are the previous and current amount,
    // then the previous and current hours; nume only labels a failure.
    struct Caz
    {
        const char *nume;
        TFelDispozitie fel;
        Currency anterior, curent, oreAnterior, oreCurent;
        const char *art2;
    };
    // With no reason given, article 2 derives it by comparing previous and current values. Going
    // from 300 to 280 lei and from 10 to 9 hours names both changes, joined by a comma. When
    // nothing differs, the sentence ends right after the benefit, with no dash. Hours appear here
    // without decimals, unlike in a grant's article.
    const Caz cazuri[] = {
        {"amount", fdModificare, Lei(300), Currency::FromRaw(12345000), Lei(10), Lei(10),
         "<b>Art. 2.</b> Motivul modificarii venitului minim garantat - modificarea cuantumului de la 300,00 lei la "
         "1.234,50 lei;"},
        {"hours", fdModificare, Lei(300), Lei(300), Lei(10), Lei(12),
         "<b>Art. 2.</b> Motivul modificarii venitului minim garantat - modificarea numarului de ore de munca in "
         "folosul comunitatii de la 10 la 12;"},
        {"both", fdModificare, Lei(300), Lei(280), Lei(10), Lei(9),
         "<b>Art. 2.</b> Motivul modificarii venitului minim garantat - modificarea cuantumului de la 300,00 lei la "
         "280,00 lei, modificarea numarului de ore de munca in folosul comunitatii de la 10 la 9;"},
        {"reinstatement", fdRepunereSiModificare, Lei(300), Lei(310), Lei(10), Lei(10),
         "<b>Art. 2.</b> Motivul modificarii venitului minim garantat - modificarea cuantumului de la 300,00 lei la "
         "310,00 lei;"},
        {"nothing changed", fdModificare, Lei(300), Lei(300), Lei(10), Lei(10),
         "<b>Art. 2.</b> Motivul modificarii venitului minim garantat;"},
    };
    for (const Caz &c : cazuri) {
        TDosar d = Dosar(1);
        d.MotivSuspendare_Incetare.clear();   // as a reprint gives it
        d.CuantumAjutor_Anterior = c.anterior;
        d.CuantumAjutor_CalculatCurent = c.curent;
        d.NrOre_Anterior = c.oreAnterior;
        d.NrOre_CalculatCurent = c.oreCurent;
        const QString t = text2(c.fel, d, g, false);
        const QStringList a = t.split(RL);
        ASSERT_GE(a.size(), 2) << c.nume;
        EXPECT_EQ(a[1], B + QString::fromLatin1(c.art2)) << c.nume;
        // A modification must not borrow the suspension's wording, not even when it has no reason
        // of its own.
        EXPECT_FALSE(t.contains(QStringLiteral("suspendarii"))) << c.nume;
        EXPECT_FALSE(t.contains(QStringLiteral("- ;"))) << c.nume;
        // the classification's reason is the one printed
        d.MotivSuspendare_Incetare = MotivModificare(d);
        EXPECT_EQ(text2(c.fel, d, g, false), t) << c.nume;
    }
    // every other kind without a reason
    TDosar d = Dosar(1);
    d.MotivSuspendare_Incetare.clear();
    // These kinds have nothing to derive a reason from, so an empty one must be left out together
    // with its dash.
    for (TFelDispozitie fel : {fdSuspendare, fdIncetare, fdNeacordare, fdRespingere})
        EXPECT_FALSE(text2(fel, d, g, false).contains(QStringLiteral("- ;"))) << fel;
}

TEST(TexteDispozitie, KindergartenGrantUsesTheCaseFileDate)
{
    const TDosar d = Dosar(7, QStringLiteral("2800101000001"));
    const auto g = Generale();
    const QStringList t = Text1(fdAcordare, d, g).split(RL);
    EXPECT_TRUE(t[2].startsWith(B + QStringLiteral("- Cererea si declaratia pe propria")));
    // This is DataDosar, 5 January. The application date of 10 January, which the type 1 grant
    // prints, would fail here.
    EXPECT_TRUE(t[2].endsWith(QStringLiteral(", din 05 ianuarie 2024;")));
    EXPECT_TRUE(t[3].startsWith(B + QStringLiteral("- Ancheta efectuata")));
    EXPECT_TRUE(text2(fdAcordare, d, g, false).contains(QStringLiteral("familiei doamnei<b>Pop Ion</b> in cuantum de")));
}

TEST(TexteDispozitie, EnergySupplementGrantRepeatsThePlaceholder)
{
    const QString a = text2(fdAcordare, Dosar(100), Generale(), false);
    EXPECT_EQ(a.count(QStringLiteral("textul vietii")), 2);
}

// Articles that depend on the data or the kind must not leave a gap or a repeated number behind.
// Each listed type is combined with each kind.
TEST(TexteDispozitie, ArticlesAreNumberedInOrder)
{
    // Captures the number inside the bold article heading, so references such as "conform art. 13"
    // in running text are not counted.
    static const QRegularExpression art(QStringLiteral("<b>Art\\. (\\d+)\\.</b>"));
    const auto g = Generale();
    for (int tip : {1, 2, 3, 4, 6, 7})
        for (int fel = 0; fel < NrFeluriDispozitie; ++fel) {
            const QString t = text2(TFelDispozitie(fel), Dosar(tip), g, false);
            QList<int> numere;
            for (auto it = art.globalMatch(t); it.hasNext();)
                numere << it.next().captured(1).toInt();
            QList<int> inOrdine;
            // Builds 1 to n for the n numbers found. A text numbered 1, 2, 4 is compared with 1,
            // 2, 3 and fails, as would a repeated or swapped number.
            for (int i = 1; i <= numere.size(); ++i)
                inOrdine << i;
            EXPECT_EQ(numere, inOrdine) << "type " << tip << ", kind " << fel;
        }
}

// After "dreptul la" the benefit stands in its base form, "venitul minim garantat", whereas
// phrases like "acordarea" need the genitive "venitului". The texts therefore need both forms for
// each type.
TEST(TexteDispozitie, TheRightGoesToTheBenefitNotItsGenitive)
{
    const auto g = Generale();
    const struct
    {
        int tip;
        const char *beneficiu;
    } cazuri[] = {{1, "venitul minim garantat"},
                  {2, "ajutorul de urgenta"},
                  {4, "alocatia de sustinere a familiei"},
                  {6, "ajutorul pentru incalzirea locuintei cu lemne, carbuni sau combustibili petrolieri"}};
    for (const auto &c : cazuri)
        for (TFelDispozitie fel : {fdAcordare, fdSuspendare}) {
            const QString t = text2(fel, Dosar(c.tip), g, false);
            EXPECT_TRUE(t.contains(QStringLiteral("dreptul la ") + QLatin1String(c.beneficiu))) << t.toStdString();
        }
}

// The heating code of section F, as the scale and the heating annexes read it.
TEST(TexteDispozitie, TheHeatingAidNamesTheHeating)
{
    // The genitive phrase up to the fuel; the rows below add only the ending, so they differ in
    // nothing else.
    const QString ajutor = QStringLiteral("ajutorului pentru incalzirea locuintei cu ");
    const QString lemne = ajutor + QStringLiteral("lemne, carbuni sau combustibili petrolieri");
    // Codes 1, 2, 3 and 8 have a meaning of their own. The rows 0, -1 and 5 cover unset or unknown
    // codes, which fall back to the wood and coal phrase instead of raising an error.
    const struct
    {
        int regim;
        QString sintagma;
    } cazuri[] = {{1, ajutor + QStringLiteral("energie termica in sistem centralizat")},
                  {2, ajutor + QStringLiteral("gaze naturale")},
                  {3, lemne},
                  {8, ajutor + QStringLiteral("energie electrica")},
                  {0, lemne},
                  {-1, lemne},
                  {5, lemne}};
    for (const auto &c : cazuri) {
        EXPECT_EQ(StabilesteTemeiulLegal(6, c.regim).Sintagma, c.sintagma) << c.regim;
        EXPECT_EQ(StabilesteTemeiulLegal(6, c.regim).DenumireScurta, QStringLiteral("incalzire"));
    }
    // The heating code matters for type 6 only: passing 2 with type 1 changes nothing.
    EXPECT_EQ(StabilesteTemeiulLegal(1, 2).Sintagma, StabilesteTemeiulLegal(1).Sintagma);
}

// For texts that look up stored data, which the hand-filled TDosar of the plain tests does not
// carry.
class TexteDinBaza : public BazaDecizii
{
protected:
    // Stores a person together with a section F holding the given heating code, and returns the
    // person's id. The caller puts that id in TDosar::id_persoana, the link by which the texts
    // find the heating.
    int incalzitCu(int regim)
    {
        const int p = persoana(QStringLiteral("Gazeanu"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        auto f = std::make_shared<TPERSOANE_F>();
        f->InitializarePozitieNoua();
        f->ID_PERSOANA = p;
        f->F_REG_TERMIC = regim;
        adauga(*Cache->InfoPersoane->ListaPERSOANE_F, f);
        return p;
    }
};

TEST_F(TexteDinBaza, AGasHeatedFamilysHeatingDecisionNamesGas)
{
    TDosar d = Dosar(6);
    // The case file itself holds no heating code; gas can reach the text only through this
    // person's section F.
    d.id_persoana = incalzitCu(2);
    const auto g = Generale();
    const QString gaze = QStringLiteral("incalzirea locuintei cu gaze naturale");
    EXPECT_TRUE(Subtitlu(fdAcordare, d, false).contains(QStringLiteral("acordarea ajutorului pentru ") + gaze));
    const QStringList a = text2(fdAcordare, d, g, false).split(RL);
    ASSERT_EQ(a.size(), 5);
    EXPECT_TRUE(a[0].contains(QStringLiteral("se stabileste dreptul la ajutorul pentru ") + gaze + " familiei"))
        << a[0].toStdString();
    // The lookup has to work for other kinds and for the web variant too, in the subtitle as well
    // as in the articles.
    for (const QString &t : {Subtitlu(fdModificare, d, true), text2(fdIncetare, d, g, true)}) {
        EXPECT_TRUE(t.contains(gaze)) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("lemne"))) << t.toStdString();
    }
    // a holder with no section F keeps the phrase every heating decision had
    d.id_persoana = persoana(QStringLiteral("Fara"), QStringLiteral("Locuinta"), QStringLiteral("1800101000002"));
    EXPECT_TRUE(Subtitlu(fdAcordare, d, false).contains(QStringLiteral("cu lemne, carbuni sau combustibili petrolieri")));
}

// Checks how DateGeneraleDispozitii turns the configuration into the common values that Generale
// fakes elsewhere. A county that cannot be found gives a prompt in place of its name, while an
// unknown rank stops with an error.
TEST_F(TexteDinBaza, CommonValuesFromTheConfiguration)
{
    semnaturi();
    TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
    c.RANG = 4;
    c.DENUMIRE_UNITATE = QStringLiteral("Vlad");
    c.HCL_URGENTA_NR = 7;
    c.HCL_URGENTA_DATA = Zi(2023, 3, 12);
    // The valid values go to the database first; the impossible county set afterwards stays in the
    // cached object alone.
    scrie([&](db::Query &q) { c.FaUpdate(q); });
    { PauzaValidare<TCONFIGURARE> citeste(c); }
    // a county that the nomenclature does not hold, in memory only (the database refuses it)
    c.ID_JUDET = -12345;
    const auto g = DateGeneraleDispozitii(Zi(2024, 3, 31));
    EXPECT_EQ(g.Judet, QStringLiteral("VA RUGAM CONFIGURATI JUDETUL!!!"));
    EXPECT_EQ(g.RangGenitiv, QStringLiteral("comunei"));
    EXPECT_EQ(g.Primar, QStringLiteral("Ion Primarul"));
    // The argument is 31 March and the decisions take effect the next day, 1 April.
    EXPECT_EQ(g.DataStart, Zi(2024, 4, 1));
    EXPECT_EQ(g.LinieHCL, LinieHCL(7, Zi(2023, 3, 12)));

    c.RANG = 9;   // in memory only as well
    EXPECT_EQ(Mesaj([] { DateGeneraleDispozitii(Zi(2024, 3, 31)); }),
              QStringLiteral("Nu cunosc rangul localitatii principale!!!"));
}

} // namespace
} // namespace testdecizii
