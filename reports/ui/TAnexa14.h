#pragma once

#include "MachetaAnexa.h"
#include "TFormaRaportLunar.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/UAnexa14.h"

// "Anexa14 -> Borderou dispozitii modificare VMG"
class TAnexa14 : public TFormaRaportLunar
{
public:
    explicit TAnexa14(QWidget *parent = nullptr);
    bool Genereaza(const QString &LocatieSalvare) override;

    report::DataTable dsDateGenerale;
    report::DataTable dsInformatii;
    report::Report Raport;
};

// The annex's design: its columns, titles and signatures.
macheta::Anexa MachetaAnexa14();
