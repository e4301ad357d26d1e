#pragma once

#include "core/util/TDateTime.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "worktime/RaportOrarZilnic.h"

class QWidget;

// The printed day schedule: one row per working member, one column per hour of the day's span,
// each run of one activity in one box.
class TForm_TiparesteOrarZilnic
{
public:
    explicit TForm_TiparesteOrarZilnic(QWidget *parent = nullptr);

    // Builds the report of that schedule and previews it, or writes it to CalePdf when one is set.
    void GenereazaRaport(int id_orar, TDateTime DataOrar);

    QString CalePdf;
    TLiniiRaport LiniiRaport;
    report::DataTable fAntet;     // one row: the date, the town hall, the span of hours
    report::DataTable fRanduri;   // one row per member
    report::Report Raport;

private:
    void completeazaAntet(TDateTime DataOrar);
    void construiesteMacheta();
    QWidget *m_parent;
};
