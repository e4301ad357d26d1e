#pragma once

#include <QDialog>

class QTreeWidget;

// The advanced search of case holders: a window without a search of its own yet.
class TForm_Search_TitulariDosare : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Search_TitulariDosare(QWidget *parent = nullptr);

    QTreeWidget *VT;
};
