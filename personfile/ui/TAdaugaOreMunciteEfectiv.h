#pragma once

#include "core/util/TDateTime.h"
#include "personfile/TAdaugaOreMunciteEfectivLogica.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TKebNumEdit;

// Adds or changes one record of hours worked; saves it itself, in a transaction of its own.
class TAdaugaOreMunciteEfectiv : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaOreMunciteEfectiv(QWidget *parent = nullptr);

    // -1: a new record of the holder `id_persoana`; otherwise the record to change.
    void InitializareForm(int id_istoric_ore_muncite, int id_persoana);
    void PopuleazaListaActivitati();
    void PopuleazaComboActivitati(int id_activitateSelectata);

    void RzBitBtn1Click();   // "Adauga" / "Modifica"
    void RzBitBtn2Click();   // "Renunt"

    // The date field; an empty date when none is set.
    TDateTime Data() const;
    void SeteazaData(TDateTime data);
    // The chosen activity's id, -1 for the prompt.
    int IdActivitateAleasa() const;
    // The save was refused because the record or its holder is gone (deleted on another workstation):
    // the dialog told it and closed, and the window that lists it must read it again.
    bool RandDisparut() const { return m_randDisparut; }
    int id_istoric_ore_muncite = -1;
    int id_persoana = -1;
    std::vector<TActivitate> ListaActivitati;

    QLabel *Label1, *Label2, *Label3;
    QDateEdit *RzDateTimeEdit1;
    TKebNumEdit *KebNumEdit1;
    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

private:
    bool TitularulMaiExista() const;

    // the record's holder as stored, kept through a change
    int m_idPersoanaRand = -1;
    int64_t m_versiune = -1;   // the record's version as shown
    bool m_randDisparut = false;
};
