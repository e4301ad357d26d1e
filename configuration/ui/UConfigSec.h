#pragma once

#include "configuration/SectiuniConfigurare.h"

#include <QDialog>
#include <QPointer>

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TConfigFrame;

// The configuration window: the section tree on the left, the selected section's page on the right.
class TConfigSec : public QDialog
{
    Q_OBJECT
public:
    explicit TConfigSec(QWidget *owner = nullptr);
    ~TConfigSec() override;

    void FormCreate();
    void AranjareGrafica();
    void PopuleazaVT();
    QString VTGetText(QTreeWidgetItem *Node) const;
    void VTChange(QTreeWidgetItem *Node);
    // Opens the page of an exact path; raises `Nu cunosc frame-ul: "X"` for a path no section has.
    void DeschideSectiunea(const QString &cale);

    TConfigFrame *PaginaCurenta() const;

    TListaElementeConfigurabileSortate ListaElementeConfigurabileSortate;
    QSplitter *RzSplitter1 = nullptr;
    QTreeWidget *VT = nullptr;
    QWidget *RzPanel7 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPointer<TConfigFrame> m_pagina;
};
