/*
 * Checks the income items of the H sections: the fixed item table, the order of the columns in the
 * SQL, the values a saved row gives back, and the history rows that appear for items flagged 1.
 * The tests that touch the database first add a person, then save a section row under its id and
 * read the result by SQL, through a second list or through the history list. The width tests also
 * check that a refused write leaves the cached rows alone.
 */
#include "FixturaPersoane.h"

#include <QSet>

using namespace UStructuriDate;

namespace {

// Takes the text between inceput and sfarsit, splits it at commas and keeps the first word of each
// part without its colon. "SET A = :A, B = :B WHERE" gives A and B. An assignment needs a space
// before its equals sign, and neither marker may occur inside a column name.
QStringList numeColoane(const QString &sql, const QString &inceput, const QString &sfarsit)
{
    QString lista = sql.section(inceput, 1, 1).section(sfarsit, 0, 0);
    QStringList r;
    for (QString c : lista.split(QLatin1Char(',')))
        r << c.remove(QLatin1Char(':')).trimmed().section(QLatin1Char(' '), 0, 0);
    return r;
}

} // namespace

class Venituri : public testdate::FixturaPersoane
{
};

TEST_F(Venituri, TheItemTableHoldsEightyTwoItemsInTheirSections)
{
    // Item counts of sections 1 to 17 in order. They add up to 82, so these sizes, the whole table
    // and the number of distinct codes confirm one another.
    const int asteptat[] = {3, 21, 1, 5, 11, 4, 4, 10, 4, 2, 1, 5, 1, 3, 2, 1, 4};
    EXPECT_EQ(ElementeVenit().size(), 82u);
    // A set, so a code used twice would leave fewer than 82 entries.
    QSet<QString> coduri;
    for (int n = 1; n <= 17; ++n) {
        const auto e = ElementeVenitSectiune(n);
        ASSERT_EQ(static_cast<int>(e.size()), asteptat[n - 1]) << "H" << n;
        for (size_t k = 0; k < e.size(); ++k) {
            // Items are numbered from 1 without gaps, so index 10 holds item 11, as the H5 checks
            // below rely on.
            EXPECT_EQ(e[k].Numar, static_cast<int>(k) + 1);
            EXPECT_FALSE(QString::fromUtf8(e[k].Denumire).isEmpty());
            EXPECT_FALSE(QString::fromUtf8(e[k].Document).isEmpty());
            coduri << e[k].Cod();
        }
    }
    EXPECT_EQ(coduri.size(), 82);
    EXPECT_EQ(CategoriiVenit().size(), 17u);

    const auto h5 = ElementeVenitSectiune(5);
    // The blanks around the group name are part of the value.
    EXPECT_EQ(QString::fromUtf8(h5[10].Grupa), QStringLiteral("   Pensii agricultori   "));
    EXPECT_EQ(QString::fromUtf8(h5[10].Denumire), QStringLiteral("Indemnizatia minima pentru pensionari"));
    EXPECT_EQ(h5[10].EtichetaTab(), QStringLiteral("H5-11"));
    EXPECT_EQ(QString::fromUtf8(ElementeVenitSectiune(13)[0].Document), QStringLiteral("Contract de munca"));
    EXPECT_EQ(QString::fromUtf8(ElementeVenitSectiune(17)[3].Document),
              QStringLiteral("Act doveditor local (primarie):"));
}

TEST_F(Venituri, LateItemsStandAfterTheKeyExceptInTheUpdate)
{
    struct Caz
    {
        QString select, update;
        // ultimul is the last column before the key in the select, and tarziu is the item whose
        // five columns follow the key.
        const char *cheie, *ultimul, *tarziu;
    };
    const Caz cazuri[] = {
        {TListaPERSOANE_H5(false).SQL(), TListaPERSOANE_H5(false).SQL_UPDATE(), "ID_PERSOANA_H5", "H5_10_VALOARE",
         "H5_11"},
        {TListaPERSOANE_H8(false).SQL(), TListaPERSOANE_H8(false).SQL_UPDATE(), "ID_PERSOANA_H8", "H8_9_VALOARE",
         "H8_10"},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.cheie);
        const QStringList sel = numeColoane(c.select, QStringLiteral("SELECT"), QStringLiteral("FROM"));
        const int k = static_cast<int>(sel.indexOf(QString::fromLatin1(c.cheie)));
        EXPECT_EQ(sel.at(k - 1), QString::fromLatin1(c.ultimul));
        // Comparing the whole rest of the list means that nothing else may stand after the key.
        EXPECT_EQ(sel.mid(k + 1),
                  (QStringList{c.tarziu, QString::fromLatin1(c.tarziu) + "_SERIA", QString::fromLatin1(c.tarziu) + "_NR",
                               QString::fromLatin1(c.tarziu) + "_DATA", QString::fromLatin1(c.tarziu) + "_VALOARE"}));
        const QStringList upd = numeColoane(c.update, QStringLiteral("SET"), QStringLiteral("WHERE"));
        // In the update the key is not among the assigned columns, so the late item follows the
        // last regular one directly, as H5_11 does after H5_10_VALOARE.
        EXPECT_EQ(upd.at(upd.indexOf(QString::fromLatin1(c.ultimul)) + 1), QString::fromLatin1(c.tarziu));
        EXPECT_FALSE(upd.contains(QString::fromLatin1(c.cheie)));
    }
}

TEST_F(Venituri, ARowRoundTripsEveryItemAndDeclaresOnlyFlagsOfOne)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TListaPERSOANE_H8 l(true);
    auto r = std::make_shared<TPERSOANE_H8>();
    r->InitializarePozitieNoua();
    r->H8_9 = 1;   // the history trigger of the real schema knows the items up to H8_9
    r->H8_10 = 0;
    r->H8_10_NR = QStringLiteral("0123456789");
    r->H8_10_DATA = TDateTime::EncodeDate(2024, 3, 10);
    r->H8_10_VALOARE = Currency::FromLei(250);
    // All 24 characters have to come back; for H2_5_NR a test below shows that 25 are refused.
    r->H8_9_NR = QString(24, QLatin1Char('9'));
    // An explicit 0 next to the untouched -1 of H8_2 shows that the two values stay apart on the
    // way to the table and back.
    r->H8_1 = 0;
    scrie(*A, [&](db::Query &q) { l.Salveaza(r, id, q); });

    TListaPERSOANE_H8 citita(true);
    TListaPERSOANE_H8::PtrRand c;
    ASSERT_TRUE(citita.GetPERSOANE_H8(id, c));
    EXPECT_EQ(c->H8_10_NR, QStringLiteral("0123456789"));
    EXPECT_EQ(c->H8_10_DATA, TDateTime::EncodeDate(2024, 3, 10));
    EXPECT_EQ(c->H8_10_VALOARE, Currency::FromLei(250));
    EXPECT_EQ(c->H8_9_NR.size(), 24);
    EXPECT_EQ(c->H8_1, 0);
    EXPECT_EQ(c->H8_2, -1);
    EXPECT_TRUE(c->H8_2_DATA.IsZero());
    // only the item flagged 1 reaches the certificate history
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT")), 1);
    // H8_1 and H8_10 are 0 and the other items stay at -1, so H8_9 accounts for the single row.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE TIP_ADEVERINTA = 'H8_9'")), 1);
}

TEST_F(Venituri, FlaggedItemsOfANewH1RowReachTheHistoryListAtItsNextRead)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TInfoPersoane info;
    // Reading the history now leaves an empty list in the cache, so the rows found later must come
    // from a refresh.
    ASSERT_EQ(info.ListaISTORIC_ADEVERINTE_VENIT->Lista().Count(), 0);
    auto r = std::make_shared<TPERSOANE_H1>();
    r->InitializarePozitieNoua();
    r->H1_1 = 1;
    r->H1_1_SERIA = QStringLiteral("AB");
    r->H1_1_VALOARE = Currency::FromLei(100);
    r->H1_2 = 0;
    r->H1_3 = 1;
    r->H1_3_NR = QStringLiteral("77");
    scrie(*A, [&](db::Query &q) { info.ListaPERSOANE_H1->Salveaza(r, id, q); });

    // A QMap keeps its keys sorted, so the check on keys() does not depend on the order of the
    // history list.
    QMap<QString, TISTORIC_ADEVERINTE_VENIT> istoric;
    for (const auto &h : info.ListaISTORIC_ADEVERINTE_VENIT->Lista())
        istoric.insert(h->TIP_ADEVERINTA, *h);
    EXPECT_EQ(istoric.keys(), (QStringList{QStringLiteral("H1_1"), QStringLiteral("H1_3")}));
    EXPECT_EQ(istoric[QStringLiteral("H1_1")].SERIE_ADEVERINTA, QStringLiteral("AB"));
    EXPECT_EQ(istoric[QStringLiteral("H1_1")].VALOARE, Currency::FromLei(100));
    EXPECT_EQ(istoric[QStringLiteral("H1_3")].NR_ADEVERINTA, QStringLiteral("77"));
    EXPECT_EQ(istoric[QStringLiteral("H1_3")].ID_PERSOANA, id);
    EXPECT_GT(istoric[QStringLiteral("H1_1")].ID_ISTORIC_ADEVERINTE_VENIT, 10000);

    // a later update adds no history
    r->H1_2 = 1;
    // H1_2 goes from 0 to 1 through an update this time, and the history still has two rows: only
    // the insert adds to it.
    scrie(*A, [&](db::Query &q) { info.ListaPERSOANE_H1->Salveaza(r, id, q); });
    EXPECT_EQ(info.ListaISTORIC_ADEVERINTE_VENIT->Lista().Count(), 2);
}

TEST_F(Venituri, SeriesWidthsAreTheDatabasesAndARefusalLeavesTheCacheAlone)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TListaPERSOANE_H2 l2(true);
    auto r = std::make_shared<TPERSOANE_H2>();
    r->InitializarePozitieNoua();
    r->H2_1_SERIA = QStringLiteral("ABCDEFGHIJK");   // 11 characters: this column takes them
    scrie(*A, [&](db::Query &q) { l2.Salveaza(r, id, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT CHAR_LENGTH(H2_1_SERIA) FROM PERSOANE_H2")), 11);

    struct Caz
    {
        const char *coloana;
        std::function<void(TPERSOANE_H2 &)> pune;
    };
    // In these columns 11 characters for a series and 25 for a number are one step too many,
    // although H2_1_SERIA above took 11.
    const Caz h2[] = {
        {"H2_2_SERIA", [](TPERSOANE_H2 &x) { x.H2_2_SERIA = QStringLiteral("ABCDEFGHIJK"); }},
        {"H2_21_SERIA", [](TPERSOANE_H2 &x) { x.H2_21_SERIA = QStringLiteral("ABCDEFGHIJK"); }},
        {"H2_5_NR", [](TPERSOANE_H2 &x) { x.H2_5_NR = QString(25, QLatin1Char('1')); }},
    };
    TListaPERSOANE_H2::PtrRand master;
    ASSERT_TRUE(l2.GetPERSOANE_H2(id, master));
    for (const auto &c : h2) {
        SCOPED_TRACE(c.coloana);
        // The edit is made on a copy, so master shows whether FaUpdate touched the cached row
        // before the database had accepted the change.
        TPERSOANE_H2 schimbat = *master;
        c.pune(schimbat);
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        EXPECT_THROW(l2.FaUpdate(schimbat, A->DM->Q), db::Error);
        A->DM->TR.Rollback();
        EXPECT_TRUE(master->H2_2_SERIA.isEmpty());
        EXPECT_TRUE(master->H2_21_SERIA.isEmpty());
        EXPECT_TRUE(master->H2_5_NR.isEmpty());
    }

    // H1: every series is 10 wide; the refused insert leaves the list without the row
    TListaPERSOANE_H1 l1(true);
    auto h1 = std::make_shared<TPERSOANE_H1>();
    h1->InitializarePozitieNoua();
    h1->H1_3_SERIA = QStringLiteral("ABCDEFGHIJK");
    A->Activeaza();
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    // FaInsert is not given the person's id, so it is set by hand. Without it the refusal could
    // come from the missing person instead of the long series.
    h1->ID_PERSOANA = id;
    EXPECT_THROW(l1.FaInsert(h1, A->DM->Q), db::Error);
    A->DM->TR.Rollback();
    TListaPERSOANE_H1::PtrRand nimic;
    EXPECT_FALSE(l1.GetPERSOANE_H1(id, nimic));
    EXPECT_EQ(l1.Lista().Count(), 0);
}

TEST_F(Venituri, TotalsRowKeepsWhatItWasLoadedWith)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TListaPERSOANE_H lh(true);
    auto h = std::make_shared<TPERSOANE_H>();
    h->InitializarePozitieNoua();
    scrie(*A, [&](db::Query &q) { lh.Salveaza(h, id, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H WHERE H0_VENIT_LUNAR_TOTAL = 0 "
                                   "AND H0_VENIT_LUNAR_PERS = 0 AND ID_PERSOANA_H = %1").arg(id)),
              1);
    // The total is changed by plain SQL, outside the list, whose own row was saved with 0.
    A->Exec(QStringLiteral("UPDATE PERSOANE_H SET H0_VENIT_LUNAR_TOTAL = 1234.50, UTILIZATOR = 'ana', CALCULATOR = 'PC'"));
    TListaPERSOANE_H::PtrRand r;
    // Reads the changed total into the cache before the row is fetched and saved again.
    lh.Lista();
    ASSERT_TRUE(lh.GetPERSOANE_H(id, r));
    scrie(*A, [&](db::Query &q) { lh.Salveaza(r, id, q); });
    // The save must write back the total as it was loaded, neither recomputed nor reset to 0.
    // Multiplying by 100 turns 1234.50 into 123450, so the decimals are compared as a whole
    // number.
    EXPECT_EQ(numar(QStringLiteral("SELECT CAST(H0_VENIT_LUNAR_TOTAL * 100 AS INTEGER) FROM PERSOANE_H")), 123450);
}
