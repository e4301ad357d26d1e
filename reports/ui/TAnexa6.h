/*
 * Declares the form that keeps the report and its two data tables as members, so they last between
 * runs of Genereaza.
 */
#pragma once

#include "TFormaRaportLunar.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

// "Anexa 6 -> Situatie centralizatoare plati VMG"
class TAnexa6 : public TFormaRaportLunar
{
public:
    explicit TAnexa6(QWidget *parent = nullptr);
    bool Genereaza(const QString &LocatieSalvare) override;

    report::DataTable dsDateGenerale;
    report::DataTable ClientDataSet2;
    report::Report Raport;
};
