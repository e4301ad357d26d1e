// The column tables of the snapshots against the tables the schema chain builds, and the value rules of the writer.
#include "FixturaCopii.h"

#include "casemodel/snapshots/ColoaneBK.h"

#include <QMap>
#include <QSet>

namespace testcopii {
namespace {

// "TYPE(width)" as the schema declares it, from the engine's own description.
QMap<QString, QString> ColoaneDinBaza(db::Database &d, const QString &tabela)
{
    // Keyed by column name as the catalogue stores it, in upper case; a table that does not exist
    // gives an empty map.
    QMap<QString, QString> m;
    // The names are trimmed because Firebird pads them with spaces, and the length falls back to 0
    // because it is null for columns that are not text.
    const QStringList r = testsupport::Randuri(
        d, QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_scale, "
                          "coalesce(f.rdb$character_length, 0) from rdb$relation_fields rf join rdb$fields f on "
                          "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'")
               .arg(tabela),
        u'|');
    for (const QString &linie : r) {
        const QStringList p = linie.split(u'|');
        // Firebird's own type codes. Type 16 counts as an amount only with scale -2, and CHAR and
        // VARCHAR both become TEXT, so that difference is not checked. Any other type becomes ALT,
        // which matches no expected type and shows up in the failure message.
        const int tip = p[1].toInt();
        QString t;
        if (tip == 8) t = QStringLiteral("INTEGER");
        else if (tip == 12) t = QStringLiteral("DATE");
        else if (tip == 16 && p[2].toInt() == -2) t = QStringLiteral("NUMERIC2");
        else if (tip == 37 || tip == 14) t = QStringLiteral("TEXT(%1)").arg(p[3]);
        else t = QStringLiteral("ALT %1/%2").arg(tip).arg(p[2]);
        m[p[0]] = t;
    }
    return m;
}

// Gives the type a column entry expects, spelled as ColoaneDinBaza() spells it so that the two can
// be compared as text. Steag and DaNu are both bool in memory but are stored differently, as a
// number and as one character.
QString TipDinTabel(const ColoanaBK &c)
{
    switch (c.Tip) {
    case TipBK::Intreg:
    case TipBK::Steag: return QStringLiteral("INTEGER");
    case TipBK::Data: return QStringLiteral("DATE");
    case TipBK::Suma: return QStringLiteral("NUMERIC2");
    case TipBK::Text: return QStringLiteral("TEXT(%1)").arg(c.Latime);
    case TipBK::DaNu: return QStringLiteral("TEXT(1)");
    case TipBK::Fara: return QString();
    }
    return QString();
}

class CopiiColoane : public FixturaCopii
{
protected:
    // Every column of the table is in the column list (but `scutite`), with the stored type and width.
    void verifica(const QString &tabela, const std::vector<ColoanaBK> &coloane, const QStringList &cheiSiScutite)
    {
        const QMap<QString, QString> baza = ColoaneDinBaza(tmp.Db(), tabela);
        // An ASSERT leaves only verifica(); the calling test goes on with the next table.
        ASSERT_FALSE(baza.isEmpty()) << tabela.toStdString();
        QSet<QString> vazute;
        for (const ColoanaBK &c : coloane) {
            const QString nume = QString::fromLatin1(c.Coloana).toUpper();
            EXPECT_FALSE(vazute.contains(nume)) << "twice: " << nume.toStdString();
            vazute.insert(nume);
            ASSERT_TRUE(baza.contains(nume)) << tabela.toStdString() << " has no " << nume.toStdString();
            // A Fara entry has no type to compare, but its name must still exist in the table and
            // counts as covered.
            if (c.Tip != TipBK::Fara) {
                EXPECT_EQ(baza[nume], TipDinTabel(c)) << tabela.toStdString() << "." << nume.toStdString();
            }
        }
        // The opposite direction: a table column that is neither listed nor exempt is reported, so
        // a new column in the schema cannot be forgotten in the list.
        for (auto it = baza.begin(); it != baza.end(); ++it)
            if (!vazute.contains(it.key()) && !cheiSiScutite.contains(it.key()))
                ADD_FAILURE() << tabela.toStdString() << "." << it.key().toStdString() << " is never written";
    }
};

TEST_F(CopiiColoane, EveryTableIsWrittenWholeWithTheTypesAndWidthsItHas)
{
    // The fixed size makes each added or removed column a deliberate change here too.
    EXPECT_EQ(TBKCerere_BK::Coloane().size(), 585u);
    EXPECT_EQ(TBKAnchetaSociala_BK::Coloane().size(), 565u);
    verifica(QStringLiteral("BK_CERERE"), TBKCerere_BK::Coloane(), {QStringLiteral("TOTAL_VENIT_FAMILIE")});
    verifica(QStringLiteral("BK_ANCHETA"), TBKAnchetaSociala_BK::Coloane(), {});
    // false selects the list of the application's copy and true that of the inquiry's. The exempt
    // names are the row's own key and the key of the copy it belongs to.
    verifica(QStringLiteral("BK_CERERE_COPII"), ColoaneCopilBK(false), {"ID_BK_CERERE_COPII", "ID_BK_CERERE"});
    verifica(QStringLiteral("BK_ANCHETA_COPII"), ColoaneCopilBK(true), {"ID_BK_ANCHETA_COPII", "ID_BK_ANCHETA"});
    verifica(QStringLiteral("BK_CERERE_PERSOANE_INTR"), ColoanePersoanaBK(false), {"ID_BK_CERERE_PERSOANE", "ID_BK_CERERE"});
    verifica(QStringLiteral("BK_ANCHETA_PERSOANE_INTR"), ColoanePersoanaBK(true),
             {"ID_BK_ANCHETA_PERSOANE", "ID_BK_ANCHETA"});
}

TEST(CopiiValori, AmountsKeepTwoDecimalsAHalfGoingAwayFromZeroAndTextsTheirWidth)
{
    // Raw values have four decimals: 12350 is 1.2350 and becomes 1.24, -12350 becomes -1.24, while
    // 50 is 0.0050 and becomes 0.01.
    const struct { int64_t raw, doua; } cazuri[] = {
        {12340, 12300}, {12350, 12400}, {12349, 12300}, {-12350, -12400}, {-12349, -12300}, {5, 0}, {50, 100}, {0, 0},
    };
    for (const auto &c : cazuri)
        EXPECT_EQ(coloanebk::DouaZecimale(Currency::FromRaw(c.raw)).Raw(), c.doua) << c.raw;
    EXPECT_EQ(coloanebk::Taiat(QStringLiteral("1234567890AB"), 10), QStringLiteral("1234567890"));
    EXPECT_EQ(coloanebk::Taiat(QStringLiteral("Ştefan"), 64), QStringLiteral("Ştefan"));
}

TEST(CopiiValori, AnEmptySnapshotHasNoListsAndTheTotalAddsEachItemOnce)
{
    TBKCerere_BK c;
    c.Initializare(-2);
    EXPECT_FALSE(c.ListaCopii);
    EXPECT_FALSE(c.ListaPersoaneInIntretinere);
    EXPECT_EQ(c.ID_BK_CERERE, 0);
    EXPECT_TRUE(c.TITULAR_NUME.isEmpty());
    EXPECT_EQ(c.TotalVenitFamilie(), Currency());

    std::vector<Currency TBKCerere_BK::*> sume;
    // The amounts are chosen by the ending of their column name, which leaves out G2_1.
    for (const ColoanaBK &col : TBKCerere_BK::Coloane())
        if (QByteArray(col.Coloana).endsWith("_VALOARE"))
            sume.push_back(static_cast<Currency TBKCerere_BK::*>(col.C));
    // Also guards sume[40] below.
    ASSERT_EQ(sume.size(), 82u);
    // Each sampled amount stands alone: a forgotten one would give 0 and one added twice would
    // give 200.
    for (auto m : {sume.front(), sume[40], sume.back()}) {
        TBKCerere_BK x;
        x.*m = Currency::FromLei(100);
        EXPECT_EQ(x.TotalVenitFamilie(), Currency::FromLei(100));
    }
    TBKCerere_BK toate;
    // One leu in each of the 82 amounts must total 82. If the 7 in G2_1 were counted as well, the
    // total would be 89.
    for (auto m : sume)
        toate.*m = Currency::FromLei(1);
    toate.G2_1 = Currency::FromLei(7);   // goods are no income
    EXPECT_EQ(toate.TotalVenitFamilie(), Currency::FromLei(82));
}

} // namespace
} // namespace testcopii
