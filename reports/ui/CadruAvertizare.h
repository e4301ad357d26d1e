#pragma once

#include "core/util/TDateTime.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QVBoxLayout;

// What the warnings share: the period combo, "Tipareste", the notification called after a report,
// the header dataset with the town hall and the three signatures, and the landscape design with
// two groups of columns.
class CadruAvertizare : public QWidget
{
public:
    struct Coloana
    {
        QString titlu;
        double latime;
        QString camp;
    };
    struct Macheta
    {
        QString titlu;
        QString grup1, grup2;
        std::vector<Coloana> coloane1, coloane2;
        QString tabelRanduri;
    };

    CadruAvertizare(QWidget *parent, const QStringList &perioade);

    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1;
    std::function<void(QWidget *)> AmGeneratRaportul;
    // The moment the periods count from; the clock's unless a test sets it.
    TDateTime Acum;

    report::DataTable DSDateGeneraleRaport;
    report::Report Raport;

protected:
    QVBoxLayout *Continut;   // where a frame puts its own controls, above the combo
    void Construieste(const Macheta &m, report::DataTable &randuri);
    // The header: the town hall from `antet`, today and the signatories of `raport`.
    void ScrieAntet(const QString &denumire, const QString &cif, const QString &adresa, const QString &Antet,
                    const QString &raport);
    void Anunta() { if (AmGeneratRaportul) AmGeneratRaportul(this); }
};

// "<today> - <end>", both in words.
QString PerioadaInLitere(TDateTime azi, TDateTime sfarsit);

// A window that holds one warning frame over its whole area and closes with OK after a report.
class FereastraAvertizare : public QDialog
{
public:
    FereastraAvertizare(QWidget *parent, const QString &titlu, CadruAvertizare *cadru);

protected:
    CadruAvertizare *Cadru;
};
