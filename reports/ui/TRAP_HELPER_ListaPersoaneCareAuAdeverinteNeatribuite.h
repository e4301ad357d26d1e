#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>

// Never shown: carries the list of holders with unattached certificates and previews it.
class TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite : public QDialog
{
public:
    explicit TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite(QWidget *parent = nullptr);

    void GenereazaListaPersoaneCuAdeverinteFiante();
    void GenereazaListaPersoaneCuAdeverinteForteleDeMunca();

    report::DataTable dsListaPersoane;
    report::Report Raport;

private:
    void Genereaza(const QString &tabela);
};
