#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/UAnexa7.h"

#include <QDialog>

// Annex 7, never shown: the persons window previews it, the monthly closing writes it.
class TAnexa7 : public QDialog
{
public:
    explicit TAnexa7(QWidget *parent = nullptr);
    // Empty path: the preview, and false; a path: the PDF, and true; false when the data stopped it.
    bool Genereaza(const QString &LocatieSalvare);

    report::DataTable dsDateGenerale;
    report::DataTable dsDatePersoane;
    report::Report Raport;
};
