#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/RanduriBorderou.h"
#include "reports/ui/TFormaRaportLunar.h"

namespace UAnexa5 {

using RanduriBorderou::TDosarCuElemente;
using RanduriBorderou::TLinieRaport;
using RanduriBorderou::TListaDosareCuElemente;
using RanduriBorderou::TListaSume;

// The VMG case files granted by a decision drawn up in the month, one row per case file.
class TListaLiniiRaport : public RanduriBorderou::TRaport
{
public:
    TListaLiniiRaport() : TRaport(RanduriBorderou::Anexa::Anexa5) {}
};

} // namespace UAnexa5

// "Anexa 5 - Borderou documente stabilire plati noi VMG"
class TAnexa5 : public TFormaRaportLunar
{
public:
    explicit TAnexa5(QWidget *parent = nullptr);
    bool Genereaza(const QString &LocatieSalvare) override;

    report::DataTable dsDateGenerale;
    report::DataTable ClientDataSet2;
    report::Report Raport;
};
