/*
 * Declares the page that shows heating-aid scales and, for the selected one, its brackets; each
 * list draws its rows from the public vector beside it.
 */
#pragma once

#include "PaginaConfigurare.h"
#include "datamodel/TabeleLegislatie.h"

class ListaVirtuala;
class QTreeView;

// The heating-aid scales and the brackets of the selected one, read-only.
class TConfigFrame_HCL_Incalzire : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_HCL_Incalzire();
    // Out of line because ListaVirtuala is only forward-declared here.
    ~TConfigFrame_HCL_Incalzire() override;
    void InitializareFrame() override { PopuleazaVT1(); }
    void PopuleazaVT1();
    void PopuleazaVT2();
    void VT1Change() { PopuleazaVT2(); }
    QString VT1GetText(int rand, int coloana) const;
    QString VT2GetText(int rand, int coloana) const;

    QTreeView *VT1, *VT2;
    ListaVirtuala &Lista1() { return *m_lista1; }
    ListaVirtuala &Lista2() { return *m_lista2; }
    std::vector<std::shared_ptr<UStructuriDate::TCFG_AJUTOR_INCALZIRE>> Scale;          // newest key first
    std::vector<std::shared_ptr<UStructuriDate::TCFG_AJUTOR_INCALZIRE_LINII>> Intervale; // of the selected scale

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void AranjareGrafica();
    // Destroyed before the QWidget base deletes VT1 and VT2, so the wrappers go while their views
    // still exist.
    std::unique_ptr<ListaVirtuala> m_lista1, m_lista2;
};
