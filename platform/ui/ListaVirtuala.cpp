/*
 * Shows a list in a tree or table view without storing its cells: texts and colours are asked from
 * callbacks when the view needs them. The model keeps only a permutation between the owner's row
 * numbers and the positions on screen, in both directions, and rebuilds it at each sort, column
 * change or refill. The view wrapper speaks to its owner in row numbers, so sorting does not
 * change what a number means. It also carries the selection across a refill.
 */
#include "ListaVirtuala.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <numeric>

ModelListaVirtuala::ModelListaVirtuala(QObject *parent) : QAbstractTableModel(parent) {}

void ModelListaVirtuala::SeteazaColoane(const QList<Coloana> &coloane)
{
    beginResetModel();
    // A sort column the new set no longer has drops back to the owner's order: sorted by column 4,
    // a list given three columns is unsorted again.
    m_coloane = coloane;
    if (m_coloanaSortare >= m_coloane.size())
        m_coloanaSortare = -1;
    ordoneaza();
    endResetModel();
}

void ModelListaVirtuala::SeteazaColoane(const QStringList &titluri)
{
    QList<Coloana> c;
    for (const QString &t : titluri)
        c.append({t});
    SeteazaColoane(c);
}

void ModelListaVirtuala::Populeaza(int nrRanduri)
{
    beginResetModel();
    // A negative count gives an empty list. The sort in force is applied again to the new rows.
    m_ordine.resize(static_cast<size_t>(qMax(0, nrRanduri)));
    std::iota(m_ordine.begin(), m_ordine.end(), 0);
    ordoneaza();
    endResetModel();
}

// Repaints without sorting again: a row whose text changed in the sorted column keeps its position
// until the next sort or refill.
void ModelListaVirtuala::Reimprospateaza()
{
    if (!m_ordine.empty())
        emit dataChanged(index(0, 0), index(NrRanduri() - 1, columnCount() - 1));
}

void ModelListaVirtuala::ReimprospateazaRand(int rand)
{
    const int p = PozitiaRandului(rand);
    if (p >= 0)
        emit dataChanged(index(p, 0), index(p, columnCount() - 1));
}

int ModelListaVirtuala::RandLaPozitia(int pozitie) const
{
    return pozitie >= 0 && pozitie < NrRanduri() ? m_ordine[static_cast<size_t>(pozitie)] : -1;
}

// Inverse of RandLaPozitia; both answer -1 for a number outside the list, which callers use as "no
// row".
int ModelListaVirtuala::PozitiaRandului(int rand) const
{
    return rand >= 0 && rand < static_cast<int>(m_pozitii.size()) ? m_pozitii[static_cast<size_t>(rand)] : -1;
}

int ModelListaVirtuala::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : NrRanduri(); }
int ModelListaVirtuala::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_coloane.size()); }

QVariant ModelListaVirtuala::data(const QModelIndex &index, int role) const
{
    // The index carries a screen position, while the callbacks expect the owner's row number.
    const int rand = RandLaPozitia(index.row());
    if (rand < 0 || index.column() < 0 || index.column() >= m_coloane.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_text ? m_text(rand, index.column()) : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_coloane[index.column()].Aliniere);
    case Qt::ForegroundRole:
        if (m_culoare) {
            const QColor c = m_culoare(rand, index.column());
            // An invalid colour means no colour of its own: the view then uses its usual text
            // colour.
            if (c.isValid())
                return c;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelListaVirtuala::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_coloane.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_coloane[section].Titlu;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_coloane[section].Aliniere);
    return {};
}

void ModelListaVirtuala::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, because its receivers may create persistent indexes of their
    // own while handling it.
    const QModelIndexList vechi = persistentIndexList();
    std::vector<int> randuriVechi;
    // The row numbers must be read before the order changes; afterwards the same positions stand
    // for other rows, and selection and current row would stick to the place instead of the row.
    for (const QModelIndex &i : vechi)
        randuriVechi.push_back(RandLaPozitia(i.row()));
    // Column -1 means no sorting and brings back the owner's order.
    m_coloanaSortare = column < m_coloane.size() ? column : -1;
    m_ordineSortare = order;
    ordoneaza();
    QModelIndexList noi;
    for (size_t k = 0; k < randuriVechi.size(); ++k)
        noi.append(index(PozitiaRandului(randuriVechi[k]), vechi[int(k)].column()));
    changePersistentIndexList(vechi, noi);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorts row numbers, not data. With texts "b", "a", "b" for rows 0, 1, 2, ascending gives the
// order 1, 0, 2 and descending 0, 2, 1. The row number as last key also makes the result definite,
// since std::sort is not stable.
void ModelListaVirtuala::ordoneaza()
{
    if (m_coloanaSortare < 0) {
        std::sort(m_ordine.begin(), m_ordine.end());
    } else {
        const int c = m_coloanaSortare;
        auto compara = [this, c](int a, int b) {
            // The owner's comparison takes precedence, for columns that do not sort as text; it
            // gets row numbers and returns a sign.
            if (m_compara)
                return m_compara(a, b, c);
            const QString ta = m_text ? m_text(a, c) : QString(), tb = m_text ? m_text(b, c) : QString();
            return QString::localeAwareCompare(ta, tb);
        };
        // ties keep the owner's order in both directions
        std::sort(m_ordine.begin(), m_ordine.end(), [&](int a, int b) {
            const int r = compara(a, b);
            if (r != 0)
                return m_ordineSortare == Qt::AscendingOrder ? r < 0 : r > 0;
            return a < b;
        });
    }
    refacePozitii();
}

void ModelListaVirtuala::refacePozitii()
{
    // Must follow each change of the order. The order 1, 0, 2 gives the positions 1, 0, 2, and the
    // order 2, 0, 1 gives 1, 2, 0.
    m_pozitii.assign(m_ordine.size(), -1);
    for (size_t p = 0; p < m_ordine.size(); ++p)
        m_pozitii[static_cast<size_t>(m_ordine[p])] = static_cast<int>(p);
}

// ---- ListaVirtuala

ListaVirtuala::ListaVirtuala(QAbstractItemView *view, bool selectieMultipla) : QObject(view), m_view(view)
{
    // Comes before the connections below: setting a model gives the view a new selection model.
    m_view->setModel(&m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(selectieMultipla ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto *tree = qobject_cast<QTreeView *>(m_view)) {
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setSortingEnabled(true);
        // Enabling sorting sorts at once by the header's current column; this returns to the
        // owner's order until a heading is clicked.
        tree->sortByColumn(-1, Qt::AscendingOrder);
        tree->setAllColumnsShowFocus(true);
    } else if (auto *table = qobject_cast<QTableView *>(m_view)) {
        table->setSortingEnabled(true);
        table->sortByColumn(-1, Qt::AscendingOrder);
        table->verticalHeader()->hide();
    }
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &curent) { emit SelectieSchimbata(m_model.RandLaPozitia(curent.row())); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit DubluClick(m_model.RandLaPozitia(i.row())); });
}

void ListaVirtuala::Populeaza(int nrRanduri)
{
    const int curent = RandSelectat();
    const QList<int> selectate = RanduriSelectate();
    {
        // The reset drops the selection and the lines below rebuild it; listeners must not see
        // these passing states.
        const QSignalBlocker b(m_view->selectionModel());
        m_model.Populeaza(nrRanduri);
        QList<int> ramase;
        for (int r : selectate)
            if (r < nrRanduri)
                ramase.append(r);
        SelecteazaRanduri(ramase);
        if (curent >= 0 && curent < nrRanduri)
            m_view->selectionModel()->setCurrentIndex(m_model.index(m_model.PozitiaRandului(curent), 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    const int acum = RandSelectat();
    // Compares row numbers: with row 7 current, a refill to 5 rows reports -1, while one to 20
    // rows reports nothing, even if row 7 now shows other data.
    if (acum != curent)
        emit SelectieSchimbata(acum);
}

int ListaVirtuala::RandSelectat() const
{
    const QModelIndex i = m_view->selectionModel()->currentIndex();
    // A current row can be unselected, for instance after a Ctrl+click on it, and then does not
    // count.
    if (!i.isValid() || !m_view->selectionModel()->isRowSelected(i.row(), {}))
        return -1;
    return m_model.RandLaPozitia(i.row());
}

QList<int> ListaVirtuala::RanduriSelectate() const
{
    QList<int> pozitii;
    for (const QModelIndex &i : m_view->selectionModel()->selectedRows())
        pozitii.append(i.row());
    // The selection model promises no order; sorting positions returns the rows as they stand on
    // screen, top to bottom.
    std::sort(pozitii.begin(), pozitii.end());
    QList<int> randuri;
    for (int p : pozitii)
        randuri.append(m_model.RandLaPozitia(p));
    return randuri;
}

void ListaVirtuala::Selecteaza(int rand)
{
    const int p = m_model.PozitiaRandului(rand);
    // An unknown row, such as -1, clears both the selection and the current row.
    if (p < 0) {
        m_view->selectionModel()->clearSelection();
        m_view->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
        return;
    }
    const QModelIndex i = m_model.index(p, 0);
    m_view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(i);
}

void ListaVirtuala::SelecteazaRanduri(const QList<int> &randuri)
{
    QItemSelection s;
    for (int r : randuri) {
        const int p = m_model.PozitiaRandului(r);
        if (p >= 0)
            s.select(m_model.index(p, 0), m_model.index(p, qMax(0, m_model.columnCount() - 1)));
    }
    // One call replaces the whole selection; an empty list clears it, and the current row stays
    // where it was.
    m_view->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
