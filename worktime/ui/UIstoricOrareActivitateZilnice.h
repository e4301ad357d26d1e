/*
 * Declares the window over the saved schedules; it holds its own copies of ids and dates, which
 * the list draws and the print command uses.
 */
#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>
#include <vector>

class ListaVirtuala;
class QPushButton;
class QTreeView;

// The saved day schedules, newest first, each printable again.
class TForm_IstoricOrareActivitateZilnice : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_IstoricOrareActivitateZilnice(QWidget *parent = nullptr);
    ~TForm_IstoricOrareActivitateZilnice() override;

    void FormCreate();
    void Populeaza();
    void BtnTiparesteClick();
    QString VTGetText(int rand, int coloana) const;
    void SelecteazaRand(int rand);

    // Copied by value, so a row does not depend on the order or lifetime of the cached object.
    struct Orar
    {
        int ID_ORAR;
        TDateTime DATA;
    };
    const std::vector<Orar> &Orare() const { return m_orare; }

    QString CalePdf;   // where "Tipareste" writes instead of previewing (tests)
    QTreeView *VT;
    QPushButton *BtnTipareste;

private:
    ListaVirtuala *m_lista = nullptr;
    // Indexed by row number; refilled by Populeaza.
    std::vector<Orar> m_orare;
};
