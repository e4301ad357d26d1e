/*
 * Declares the macro window, whose row vectors must stay in step with its two views. The public
 * fillers, selectors and click handlers let other code drive it without mouse input.
 */
#pragma once

#include "datamodel/TabeleOrar.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class ListaVirtuala;
class QPushButton;
class QTreeView;

// Schedule templates on the left, the selected template's positions on the right.
class TMacrouriOrareZilnice : public QDialog
{
    Q_OBJECT
public:
    explicit TMacrouriOrareZilnice(QWidget *parent = nullptr);
    ~TMacrouriOrareZilnice() override;

    void FormCreate();
    void PopuleazaMacrouri();
    void PopuleazaPozitii();

    void BtnAdaugaMacrouClick();
    void BtnModificaMacrouClick();
    void BtnStergeMacrouClick();
    void BtnAdaugaPozitieClick();
    void BtnModificaPozitieClick();
    void BtnStergePozitieClick();

    void SelecteazaMacrou(int rand);
    void SelecteazaPozitie(int rand);
    // Refers to the live vector, so its contents change with each PopuleazaMacrouri; rows here are
    // the ones SelecteazaMacrou takes.
    const std::vector<UStructuriDate::TListaMACROU_ORAR::PtrRand> &Macrouri() const { return m_macrouri; }
    const std::vector<UStructuriDate::TListaMACROU_ORAR_POZITII::PtrRand> &Pozitii() const { return m_pozitii; }
    QString VTPozitiiGetText(int rand, int coloana) const;

    QTreeView *VTMacrouri, *VTPozitii;
    QPushButton *BtnAdaugaMacrou, *BtnModificaMacrou, *BtnStergeMacrou, *BtnAdaugaPozitie, *BtnModificaPozitie,
        *BtnStergePozitie;

private:
    // Null when nothing is selected, which the change and delete handlers test first.
    UStructuriDate::TMACROU_ORAR *macrouSelectat() const;
    UStructuriDate::TMACROU_ORAR_POZITII *pozitieSelectata() const;
    void aranjareGrafica();

    ListaVirtuala *m_listaMacrouri = nullptr, *m_listaPozitii = nullptr;
    std::vector<UStructuriDate::TListaMACROU_ORAR::PtrRand> m_macrouri;
    std::vector<UStructuriDate::TListaMACROU_ORAR_POZITII::PtrRand> m_pozitii;
    // Runs parallel to m_pozitii: the same index means the same position, with six texts per row.
    std::vector<QStringList> m_textePozitii;
};
