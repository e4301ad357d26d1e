#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace db {
class Query;
}
namespace UProceduriCalcul {
class TListaDosareLoco;
}

// The recalculation of every case file at a date. The decisions workbench calls RecalculGeneral
// without showing the window; a clerk may also start it with "Recalculeaza".
class TRecalculeGenerale : public QDialog
{
    Q_OBJECT
public:
    explicit TRecalculeGenerale(QWidget *parent = nullptr);

    // The person and kind the window was opened for; they do not restrict the run.
    void InitializareForm(int id_persoana, const QString &TipDosar);
    // ListaDosareLoco none: the run's own set, freed at its end; a given set is filled and left
    // to the caller. Q1 and Q2 none: the run commits a transaction of its own; both given: the
    // caller's transaction holds the new sheets. Verbose shows the closing message.
    // Returns how many sheets were added; an error goes on to the caller.
    int RecalculGeneral(TDateTime LaData, UProceduriCalcul::TListaDosareLoco *ListaDosareLoco, bool Verbose,
                        db::Query *Q1, db::Query *Q2);
    void Say(const QString &Operatiune);

    void RzBitBtn1Click();   // "Recalculeaza"
    void RzBitBtn2Click();   // "Renunt"

    QLabel *RzLabel1;
    QLabel *Label1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

private:
    QString TipDosar;
    int _id_persoana = -1;
};
