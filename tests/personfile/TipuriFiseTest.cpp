// The folders' kinds, captions and refusals, the allowance check's text and the identity texts.
#include "casemodel/UAsistentaInput_Dosare.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabelePersoane.h"
#include "personfile/TipuriFise.h"
#include "personfile/VerificareASF.h"
#include "personfile/frame/CampuriDatePersonale.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace TipuriFise;

// The kinds 5, 8 and 9 are refused by exception, each with its own text, and the others give a
// caption followed by the folder number on a second line.
TEST(TipuriFise, CaptionsAndTheKindsThePageFactoryRefuses)
{
    struct Caz
    {
        int tip;
        const char *captiune;   // nullptr: refused with this message start
        const char *refuz;
    };
    // A row fills either captiune or refuz, and the null one tells the loop which way to check.
    const Caz cazuri[] = {
        {1, "VMG\r\nDosarul 3", nullptr},
        {2, "de urgenta\r\nDosarul 3", nullptr},
        {3, "de inmormantare\r\nDosarul 3", nullptr},
        {4, "Alocatie sustinere familiara (ASF)\r\nDosarul 3", nullptr},
        {6, "Lemne\r\nDosarul 3", nullptr},
        {7, "Supliment prescolari\r\nDosarul 3", nullptr},
        {100, "Supliment pentru energie lemne\r\nDosarul 3", nullptr},
        {200, "Supliment pentru energie electrica\r\nDosarul 3", nullptr},
        {5, nullptr, "Daca intru pe aici, inseamna ca pe undeva s-a ratat codul de unificare a alocatiilor"},
        {8, nullptr, "Aici mai ai ceva de lucru!!!"},
        {9, nullptr, "Nu stiu TipFisa := 9, eu am invatat sa numar doar pana la 6 :D"},
    };
    for (const Caz &c : cazuri) {
        if (c.captiune) {
            EXPECT_EQ(CaptiuneFisa(c.tip, 3), QString::fromUtf8(c.captiune)) << c.tip;
        } else {
            try {
                CaptiuneFisa(c.tip, 3);
                // Reached only if no exception came; without it a kind that stopped being refused
                // would pass unnoticed.
                ADD_FAILURE() << "kind " << c.tip << " was not refused";
            } catch (const ETipNecunoscut &e) {
                // The message is compared whole, not just by its start.
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.refuz));
            }
        }
    }
}

TEST(TipuriFise, TheHeatingAidTabNamesTheHeating)
{
    const struct
    {
        int regim;
        const char *captiune;
    } cazuri[] = {{1, "Energie termica\r\nDosarul 2"}, {2, "Gaze naturale\r\nDosarul 2"},
                  {3, "Lemne\r\nDosarul 2"},           {8, "Energie electrica\r\nDosarul 2"},
                  {-1, "Lemne\r\nDosarul 2"},          {0, "Lemne\r\nDosarul 2"}};
    // The heating code changes the caption of kind 6. With -1 or 0, where no heating is chosen, it
    // falls back to Lemne, the same as code 3.
    for (const auto &c : cazuri)
        EXPECT_EQ(CaptiuneFisa(6, 2, c.regim), QString::fromLatin1(c.captiune)) << c.regim;
    // For kind 1 the heating code 2 has no effect on the caption.
    EXPECT_EQ(CaptiuneFisa(1, 2, 2), QStringLiteral("VMG\r\nDosarul 2"));
}

TEST(TipuriFise, FoldersListTheirTypesInOrderAndRefuseUnknownNames)
{
    const auto l1 = TipuriListaFise(TipListaFolder(QStringLiteral("Legea 416")));
    // The size is asserted before entries are read by index, here and for the lists below.
    ASSERT_EQ(l1.Tipuri.size(), 3u);
    EXPECT_FALSE(l1.NumerotareComuna);
    EXPECT_EQ(l1.Tipuri[1].TipDosar, 2);
    const auto l2 = TipuriListaFise(TipListaFolder(QStringLiteral("Alocatii")));
    ASSERT_EQ(l2.Tipuri.size(), 2u);
    EXPECT_TRUE(l2.NumerotareComuna);
    EXPECT_EQ(l2.Tipuri[0].TipDosar, 5) << "the older allowance comes first";
    // Case files of type 5 open on page kind 4. This fits the caption test above, where the page
    // kind 5 is refused.
    EXPECT_EQ(l2.Tipuri[0].TipPagina, 4);
    EXPECT_EQ(TipuriListaFise(TipListaFolder(QStringLiteral("Supliment pentru energie"))).Tipuri[0].TipDosar, 100);
    // The numbers 5 and 8 are no list types, although 5 does occur as a TipDosar inside a list.
    EXPECT_THROW(TipuriListaFise(5), ETipNecunoscut);
    EXPECT_THROW(TipuriListaFise(8), ETipNecunoscut);

    // MeniuFolder and TipListaFolder both refuse an unknown folder name, but each with its own
    // message, so both are tried.
    try {
        MeniuFolder(QStringLiteral("Altceva"));
        ADD_FAILURE();
    } catch (const ETipNecunoscut &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu cunosc \"FOLDERUL\" \"Altceva\"!!!!!"));
    }
    try {
        TipListaFolder(QStringLiteral("Altceva"));
        ADD_FAILURE();
    } catch (const ETipNecunoscut &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu cunosc tipul de folder: \"Altceva\""));
    }
    const auto meniu = MeniuFolder(QStringLiteral("Legea 416"));
    ASSERT_EQ(meniu.size(), 3u);
    EXPECT_EQ(meniu[1].Text, QStringLiteral("Ajutorul de urgenta"));
    // Accelerator is a position in Text, not a letter: in "Ajutorul de urgenta" the j is at index
    // 1. A changed menu text may need a changed position.
    EXPECT_EQ(meniu[1].Text.at(meniu[1].Accelerator), QLatin1Char('j'));
    EXPECT_EQ(meniu[2].Text.at(meniu[2].Accelerator), QLatin1Char('u'));
}

TEST(TipuriFise, ANewNumberPassesTheUnsavedCaseFilesButNotTheDeletedOnes)
{
    UAsistentaInput::TListaDosare l;
    // Builds a case file with only the id, the number and the state filled in, then hands its
    // ownership to the list.
    auto adauga = [&](int id, int nr, UAsistentaInput::TStareLinie s) {
        auto d = std::make_unique<UAsistentaInput::TDosarN>();
        d->DOSARE = std::make_shared<UStructuriDate::TDOSARE>();
        d->DOSARE->ID_DOSAR = id;
        d->DOSARE->NR_DOSAR = nr;
        d->Stadiu = s;
        l.Add(std::move(d));
    };
    // With an empty list the suggested number comes back unchanged.
    EXPECT_EQ(NumarDosarNou(7, l), 7);
    adauga(5, 40, UAsistentaInput::slVechi);   // saved: the cache's suggestion already counts it
    // The saved number 40 is ignored; counting it would give 41.
    EXPECT_EQ(NumarDosarNou(7, l), 7);
    adauga(-1, 7, UAsistentaInput::slNou);
    // The unsaved file already holds the suggested 7, so the next number is 8.
    EXPECT_EQ(NumarDosarNou(7, l), 8);
    adauga(-1, 12, UAsistentaInput::slSters);
    // A file marked as deleted frees its number. If 12 still counted, the result would be 13.
    EXPECT_EQ(NumarDosarNou(7, l), 8);
}

TEST(VerificareASF, TheThresholdPassesAndOneBanMoreIsRefusedWithTheAmounts)
{
    const Currency isr = Currency::FromRaw(5980200);   // 598,02
    // An empty text means the case file may be registered. An income of exactly 530,00 passes and
    // 530,01 is refused.
    EXPECT_TRUE(VerificareASF::MotivRefuz(isr, Currency::FromLei(530)).isEmpty());
    const QString refuz = VerificareASF::MotivRefuz(isr, Currency::FromRaw(5300100));
    // The amounts are cut to two decimals, not rounded: 40 % of 598,02 is 239,208 and is written
    // as 239,20. The spacing that lines up the equal signs is part of the comparison.
    EXPECT_EQ(refuz,
              QStringLiteral("Nu se poate inregistra dosar pentru alocatia de sistinere familiara (ASF) deoarece:\r\n"
                             "  - Indicatorul social de referinta (ISR)        = 598,02\r\n"
                             "  - 40 % din ISR                                           = 239,20\r\n"
                             "  - Venitul net lunar per membru de faminie = 530,01\r\n\r\n"
                             "Venitul lunar per membru de familie depaseste dispozitiile legale de acordare pentru "
                             "ASF (conform L 277 / 2010)"));
    // An indicator of zero still gives the full refusal text, with 0,00 as the amount.
    EXPECT_TRUE(VerificareASF::MotivRefuz(Currency(), Currency::FromLei(2000)).contains(QStringLiteral("= 0,00\r\n")));
}

TEST(CampuriDatePersonale, IdentityHeaderDocumentTypesAndPostalCodes)
{
    using namespace CampuriDatePersonale;
    UStructuriDate::TPERSOANE p;
    p.CNP = QStringLiteral("1800101200011");
    p.TIP_BULETIN = QStringLiteral("CI");
    p.SERIE_BULETIN = QStringLiteral("HD");
    p.NR_BULETIN = QStringLiteral("123456");
    // The code CI is written out in words, and the filled parts are joined by commas.
    EXPECT_EQ(TextActIdentitate(p),
              QStringLiteral("1800101200011, TIP ACT IDENTITATE: carte de identitate, SERIA: HD, NR: 123456"));
    UStructuriDate::TPERSOANE b;
    // Both spellings give the same words. The empty CNP, series and number are left out together
    // with their labels and commas.
    for (const char *tip : {"B.I.", "BI"}) {
        b.TIP_BULETIN = QLatin1String(tip);
        EXPECT_EQ(TextActIdentitate(b), QStringLiteral("TIP ACT IDENTITATE: buletin")) << tip;
    }
    b.TIP_BULETIN.clear();
    b.SERIE_BULETIN = QStringLiteral("HD");
    EXPECT_EQ(TextActIdentitate(b), QStringLiteral("SERIA: HD")) << "a kind never given is not named";

    EXPECT_EQ(IndexTipActIdentitate(QStringLiteral("PSTL")), 6);
    // An unknown kind and an empty one both fall back to index 1.
    EXPECT_EQ(IndexTipActIdentitate(QStringLiteral("X")), 1);
    EXPECT_EQ(IndexTipActIdentitate(QString()), 1);

    UStructuriDate::TCODURI_POSTALE c;
    c.COD_POSTAL = 550;
    c.DE_LA_NR = 1;
    c.LA_NR = 99;
    EXPECT_EQ(TextCodPostal(c), QStringLiteral("550(1 - 99)"));
    // The range is shown only with an upper number: LA_NR at 0 drops the brackets even though
    // DE_LA_NR is still 1.
    c.LA_NR = 0;
    EXPECT_EQ(TextCodPostal(c), QStringLiteral("550"));

    EXPECT_EQ(LatimeColoanaNumeCopii(400, 100), 139);
}

TEST(CampuriDatePersonale, EveryControlIsBoundOnceAndEveryDetailNamesItsFields)
{
    using namespace CampuriDatePersonale;
    QSet<QString> vazute, grupuri;
    // The group names are gathered first, so that each field below can be checked against them.
    for (const Grup &g : Grupuri())
        grupuri.insert(QLatin1String(g.Nume));
    for (const Camp &c : Campuri()) {
        const QString n = QLatin1String(c.Control);
        // A control named twice in the table would be bound to two fields, and this set catches
        // the second entry.
        EXPECT_FALSE(vazute.contains(n)) << c.Control;
        vazute.insert(n);
        EXPECT_TRUE(grupuri.contains(QLatin1String(c.Grup))) << c.Control;
        if (c.Tip == Fel::Text) {
            EXPECT_GT(c.Latime, 0) << c.Control << ": a text field without a width";
        }
        // These three kinds take their value from a list of elements, so an empty list would leave
        // the control with nothing to choose.
        if (c.Tip == Fel::Index || c.Tip == Fel::DaNu || c.Tip == Fel::TextElement) {
            EXPECT_FALSE(Elemente(n).isEmpty()) << c.Control;
        }
    }
    for (const RandDetaliu &r : RanduriDetaliu()) {
        // Both the control that opens a detail row and the controls shown in it must exist in the
        // field table. An unknown selector ends the test, while unknown details are reported one
        // by one.
        ASSERT_NE(CautaCamp(QLatin1String(r.Selector)), nullptr) << r.Selector;
        for (const QString &d : r.Controale)
            EXPECT_NE(CautaCamp(d), nullptr) << d.toStdString();
    }
}
