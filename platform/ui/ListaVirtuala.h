#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractItemView;
class QTreeView;

// A table whose rows live elsewhere (a list of records): the owner says how many rows there
// are and gives each cell's text on demand; the model only keeps the display order.
// "Row" below is the owner's index; "display row" is where it stands in the view.
class ModelListaVirtuala : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Coloana
    {
        QString Titlu;
        Qt::Alignment Aliniere = Qt::AlignLeft | Qt::AlignVCenter;
    };

    using TextCelula = std::function<QString(int rand, int coloana)>;
    // Negative, 0 or positive like a comparer; without one, cells compare as locale-aware text.
    using ComparaRanduri = std::function<int(int randA, int randB, int coloana)>;
    // An invalid colour leaves the view's own.
    using CuloareCelula = std::function<QColor(int rand, int coloana)>;

    explicit ModelListaVirtuala(QObject *parent = nullptr);

    void SeteazaColoane(const QList<Coloana> &coloane);
    void SeteazaColoane(const QStringList &titluri);
    void SeteazaText(TextCelula f) { m_text = std::move(f); }
    void SeteazaComparatie(ComparaRanduri f) { m_compara = std::move(f); }
    void SeteazaCuloare(CuloareCelula f) { m_culoare = std::move(f); }

    // The rows are 0..nrRanduri-1 of the owner, kept in the current sort order.
    void Populeaza(int nrRanduri);
    // The texts changed, the rows did not.
    void Reimprospateaza();
    void ReimprospateazaRand(int rand);

    int NrRanduri() const { return static_cast<int>(m_ordine.size()); }
    int RandLaPozitia(int pozitie) const;    // -1 outside the list
    int PozitiaRandului(int rand) const;     // -1 when not shown
    int ColoanaSortare() const { return m_coloanaSortare; }
    Qt::SortOrder OrdineSortare() const { return m_ordineSortare; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Stable: equal rows keep their relative order. Column -1 restores the owner's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void ordoneaza();
    void refacePozitii();

    QList<Coloana> m_coloane;
    TextCelula m_text;
    ComparaRanduri m_compara;
    CuloareCelula m_culoare;
    std::vector<int> m_ordine;     // display row -> owner's row
    std::vector<int> m_pozitii;    // owner's row -> display row
    int m_coloanaSortare = -1;
    Qt::SortOrder m_ordineSortare = Qt::AscendingOrder;
};

// A list view over the model: header clicks sort, the selection is reported in owner's rows and
// survives sorting and refilling where the rows still exist.
class ListaVirtuala : public QObject
{
    Q_OBJECT
public:
    // view: a QTreeView or QTableView; made the model's view here.
    explicit ListaVirtuala(QAbstractItemView *view, bool selectieMultipla = false);

    ModelListaVirtuala &Model() { return m_model; }
    QAbstractItemView *View() const { return m_view; }

    void SeteazaColoane(const QStringList &titluri) { m_model.SeteazaColoane(titluri); }
    void SeteazaColoane(const QList<ModelListaVirtuala::Coloana> &coloane) { m_model.SeteazaColoane(coloane); }
    // Refills keeping the selected owner's rows selected (those that still exist).
    void Populeaza(int nrRanduri);

    int RandSelectat() const;              // the current row; -1 when none
    QList<int> RanduriSelectate() const;   // in display order
    void Selecteaza(int rand);             // -1 clears the selection
    void SelecteazaRanduri(const QList<int> &randuri);

signals:
    void SelectieSchimbata(int rand);
    void DubluClick(int rand);

private:
    QAbstractItemView *m_view;
    ModelListaVirtuala m_model;
};
