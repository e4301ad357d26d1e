/*
 * Builds a window with a single headerless tree that fills it. The size is set before
 * CentreazaForma is called, so the centring can work with the final 480 by 360.
 */
#include "USearch_TitulariDosare.h"

#include "platform/ui/PlasareFereastra.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TForm_Search_TitulariDosare::TForm_Search_TitulariDosare(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Search_TitulariDosare"));
    setWindowTitle(QStringLiteral("Cautare avansata titulari de dosare"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setHeaderHidden(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(VT);
    resize(480, 360);
    CentreazaForma(this);
}
