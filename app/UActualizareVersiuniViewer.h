#pragma once

#include "UStructuriDate_AIV.h"

#include <QDialog>
#include <QGroupBox>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QVBoxLayout;

struct TGUIDescriere
{
    QLabel *L = nullptr;
};

struct TGUITitlu
{
    QLabel *GB_Titlu = nullptr;
    std::vector<TGUIDescriere> GUIListaDescrieri;
};

struct TGUIVersiune
{
    QWidget *GB_Versiune = nullptr;
    std::vector<TGUITitlu> GUIListaTitluri;
};

// The version notes: the versions on the left, the changes of the shown ones on the right.
class TActualizareVersiuniViewer : public QDialog
{
    Q_OBJECT
public:
    explicit TActualizareVersiuniViewer(QWidget *parent = nullptr);

    void InitializareForm(const QString &LocatieFisier, const QString &DeLaVersiunea, const QString &PentruAplicatia,
                          TListaVersiuni &ListaVersiuni);
    void VTChange();
    QString VTGetText(int rand) const;
    void RzBitBtn1Click() { close(); }

    QTreeWidget *VT = nullptr;
    // the versions whose blocks are shown, top to bottom
    QStringList VersiuniAfisate() const;

private:
    void golesteBlocuri();
    void adaugaBloc(const TVersiune &v);

    QString LocatieFisier, DeLaVersiunea;
    TListaVersiuni *ListaVersiuni = nullptr;
    std::vector<TGUIVersiune> ListaGUIVersiuni;
    QVBoxLayout *m_blocuri = nullptr;
};

// Shows a dialog modally; tests replace it to look at the window instead.
extern std::function<void(TActualizareVersiuniViewer &)> AfiseazaNoteVersiuni;

// Shows the notes when the file holds a version newer (part by part) than the last one this user
// saw, or all of them on request; afterwards the running version is remembered as seen.
void VerificaSiAfiseazaActualizari(const QString &Aplicatia, TListaVersiuni &ListaVersiuni, bool ArataToateVersiunile);
