/*
 * Checks a list whose rows stay with their owner: the view asks a callback for the text of a row
 * and column, and Populeaza tells it how many rows there are. Sorting rearranges what the view
 * shows, while the callbacks, the selection and its signal go on using the owner's row numbers.
 * The owner therefore changes its data first and then calls ReimprospateazaRand or Populeaza. The
 * tests run on a tree with single selection and on a table with multiple selection.
 */
#include "platform/ui/ListaVirtuala.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

struct Persoana
{
    QString Nume;
    int Varsta;
};

class Lista : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lista = new ListaVirtuala(&view);
        lista->SeteazaColoane(QStringList{"Nume", "Varsta"});
        // Reads `date` at the time of the call and keeps no copy, so the vector must hold at least
        // as many rows as the last Populeaza announced.
        lista->Model().SeteazaText([this](int r, int c) {
            return c == 0 ? date[size_t(r)].Nume : QString::number(date[size_t(r)].Varsta);
        });
        lista->Populeaza(int(date.size()));
    }

    QStringList nume() const
    {
        QStringList n;
        for (int p = 0; p < view.model()->rowCount(); ++p)
            n << view.model()->index(p, 0).data().toString();
        return n;
    }

    // Declared before the view, hence destroyed after it: the text callback reads this vector. The
    // two ages of 9 provide the tie for the sorting test.
    std::vector<Persoana> date{{"Popescu", 40}, {"Ionescu", 9}, {"Stan", 100}, {"Albu", 9}};
    QTreeView view;
    ListaVirtuala *lista = nullptr;
};

} // namespace

TEST_F(Lista, CellsComeFromTheOwnerInItsOrder)
{
    EXPECT_EQ(view.model()->columnCount(), 2);
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Varsta");
    EXPECT_EQ(nume(), (QStringList{"Popescu", "Ionescu", "Stan", "Albu"}));
    EXPECT_EQ(view.model()->index(2, 1).data().toString(), "100");

    date[0].Nume = "Pop";
    lista->Model().ReimprospateazaRand(0);
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), "Pop");
}

TEST_F(Lista, SortByTextByComparerAndBackToOwnerOrder)
{
    view.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(nume(), (QStringList{"Albu", "Ionescu", "Popescu", "Stan"}));

    // as text "100" < "40" < "9"; a comparer gives the numeric order; ties keep the owner's order both ways
    lista->Model().SeteazaComparatie([this](int a, int b, int c) {
        // Negative puts row a first, as in 9 - 40 = -31. The ages are small, so the subtraction
        // cannot overflow.
        return c == 1 ? date[size_t(a)].Varsta - date[size_t(b)].Varsta
                      : QString::localeAwareCompare(date[size_t(a)].Nume, date[size_t(b)].Nume);
    });
    view.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(nume(), (QStringList{"Ionescu", "Albu", "Popescu", "Stan"}));
    view.sortByColumn(1, Qt::DescendingOrder);
    // Descending is not the ascending list reversed: Ionescu (row 1) still precedes Albu (row 3)
    // at age 9.
    EXPECT_EQ(nume(), (QStringList{"Stan", "Popescu", "Ionescu", "Albu"}));

    // Column -1 drops the sort.
    lista->Model().sort(-1);
    EXPECT_EQ(nume(), (QStringList{"Popescu", "Ionescu", "Stan", "Albu"}));
}

TEST_F(Lista, SelectionIsInOwnerRowsAndSurvivesSortAndRefill)
{
    QList<int> schimbari;
    QObject::connect(lista, &ListaVirtuala::SelectieSchimbata, [&](int r) { schimbari << r; });
    EXPECT_EQ(lista->RandSelectat(), -1);

    lista->Selecteaza(2);
    EXPECT_EQ(lista->RandSelectat(), 2);
    // Descending by name puts Stan, owner row 2, on view row 0; the selection must still report 2.
    view.sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(lista->RandSelectat(), 2);
    EXPECT_EQ(view.selectionModel()->currentIndex().row(), 0);   // Stan is first now

    date.push_back({"Zamfir", 1});
    lista->Populeaza(int(date.size()));
    EXPECT_EQ(nume().first(), "Zamfir");                          // the sort holds after a refill
    EXPECT_EQ(lista->RandSelectat(), 2);

    // Owner row 2 no longer exists after the shrink, so the selection falls back to -1.
    date.resize(2);
    lista->Populeaza(2);
    EXPECT_EQ(lista->RandSelectat(), -1);
    // Two signals in all: the sort and the first refill kept row 2 selected and must not announce
    // it again.
    EXPECT_EQ(schimbari, (QList<int>{2, -1}));

    lista->Selecteaza(-1);
    EXPECT_TRUE(lista->RanduriSelectate().isEmpty());
}

TEST(ListaVirtualaTabel, MultipleSelectionInDisplayOrder)
{
    QTableView view;
    ListaVirtuala lista(&view, true);
    lista.SeteazaColoane({{"Suma", Qt::AlignRight | Qt::AlignVCenter}});
    const QStringList sume{"30", "10", "20"};
    lista.Model().SeteazaText([&](int r, int) { return sume[r]; });
    lista.Model().SeteazaCuloare([](int r, int) { return r == 1 ? QColor(Qt::red) : QColor(); });
    lista.Populeaza(3);
    view.sortByColumn(0, Qt::AscendingOrder);

    // Ascending order shows owner rows 1, 2, 0 (10, 20, 30), so selecting 0 and 1 reads back as 1,
    // 0.
    lista.SelecteazaRanduri({0, 1});
    EXPECT_EQ(lista.RanduriSelectate(), (QList<int>{1, 0}));
    EXPECT_EQ(view.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // View row 1 is owner row 2, for which the callback returns an invalid QColor: the model must
    // then give no colour, which leaves the view its own.
    EXPECT_FALSE(view.model()->index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(view.model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
}
