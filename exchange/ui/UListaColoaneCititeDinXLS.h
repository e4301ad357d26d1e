#pragma once

#include <QDialog>
#include <QStringList>

class QTreeView;
class ListaVirtuala;

// The picker of a workbook column for one row of the column map.
namespace UListaColoaneCititeDinXLS {

struct TColoanaDinXLS
{
    QString DenumireXLS;
};

} // namespace UListaColoaneCititeDinXLS

class TListaColoaneCititeDinXLS : public QDialog
{
    Q_OBJECT
public:
    explicit TListaColoaneCititeDinXLS(QWidget *parent = nullptr);

    void QuickAdd(const QString &Denumire);
    void PopuleazaVT();
    // Takes the selected column, if any, and closes with OK.
    void VTDblClick();
    // Selects a column by its place in the list (the clerk's click).
    void Selecteaza(int rand);

    QList<UListaColoaneCititeDinXLS::TColoanaDinXLS> ListaColoaneDinXLS;
    const UListaColoaneCititeDinXLS::TColoanaDinXLS *Out_ElementSelectat = nullptr;
    QTreeView *VT;

private:
    ListaVirtuala *m_lista;
};
