#pragma once

#include "core/util/TDateTime.h"
#include "worktime/PersoaneCuOreDeMunca.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A time typed as H:MM or HH:MM (seconds allowed); false when the text holds no time.
bool CitesteOra(const QString &text, TDateTime &ora);
QString TextOra(TDateTime ora);   // "" for 0

// The layout both position dialogs share: holder, working member, activity, interval, location.
// The controls write into the position as they change; OK checks the fields in a fixed order.
class TDialogPozitieOrar : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogPozitieOrar(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // OK
    void RzBitBtn2Click();   // "Renunt"
    virtual void BtnCautareClick() {}

    QComboBox *ComboTitular, *ComboReprezentant, *ComboActivitate;
    QLineEdit *EditOraStart, *EditOraStop, *EditLocatie;
    QPushButton *BtnCautare, *RzBitBtn1, *RzBitBtn2;

    TListaPersoaneCuOreDeMunca ListaPersoaneCuOreDeMunca;
    bool facInsert = false;

protected:
    // the edited position's fields
    virtual int &IdComponenta() = 0;
    virtual int &IdActivitate() = 0;
    virtual TDateTime &OraStart() = 0;
    virtual TDateTime &OraStop() = 0;
    virtual QString &Locatie() = 0;
    virtual void TitularAles(int id_persoana) {}
    // After the checks passed: true closes the dialog with OK.
    virtual bool Salveaza() = 0;

    // Fills the three lists and the edits from the position.
    void Populeaza(const QString &titlu, const QString &butonOk);
    void PopuleazaReprezentanti();

private:
    void populeazaTitulari();
    void populeazaActivitati();
    int idSelectat(QComboBox *c) const;
    bool m_populez = false;
};
