#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class ListaVirtuala;
class QPushButton;
class QTreeView;

namespace UStructuriDate {
struct TLOCALITATI;
}

// The localities of the address nomenclature: add, rename, and pick one.
class TGestionareListaLocalitatiProgram : public QDialog
{
    Q_OBJECT
public:
    explicit TGestionareListaLocalitatiProgram(QWidget *parent = nullptr);
    ~TGestionareListaLocalitatiProgram() override;

    void PopuleazaVT();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();

    int out_id_localitate_selectata = -1;
    QTreeView *VT;
    ListaVirtuala *Lista;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3, *RzBitBtn4;
    // The rows shown, in the list's order.
    std::vector<std::shared_ptr<UStructuriDate::TLOCALITATI>> Randuri;
};
