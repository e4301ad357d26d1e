/*
 * Builds a wizard dialog in code: a fixed side panel beside a stretching page area, with a row of
 * buttons below. The constructor lays out the widgets, then calls FormCreate, which centres the
 * window and creates the list of values. Callers register pages through InitializeazaWizard, which
 * only records them, and the third button closes the dialog as rejected.
 */
#include "UVexoProccesWizard.h"

#include "platform/ui/PlasareFereastra.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TVexoProccesWizard::TVexoProccesWizard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VexoProccesWizard"));
    setWindowTitle(QStringLiteral("Asistent"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(640, 440);

    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedWidth(160);
    RzPanel1->setFrameShape(QFrame::StyledPanel);
    // The id selector limits the background to this panel; a bare rule would also reach its child
    // widgets.
    RzPanel1->setStyleSheet(QStringLiteral("#RzPanel1 { background: #dfe9f5; }"));
    RzPanel2 = new QFrame(this);
    RzPanel2->setObjectName(QStringLiteral("RzPanel2"));
    RzPanel2->setFrameShape(QFrame::StyledPanel);
    RzPanel3 = new QFrame(this);
    RzPanel3->setObjectName(QStringLiteral("RzPanel3"));

    RzBitBtn1 = new QPushButton(QStringLiteral("Inapoi"), RzPanel3);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Inainte"), RzPanel3);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Renunt"), RzPanel3);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // Buttons in a QDialog are auto-default, so Enter pressed in a field could otherwise click one
    // of them.
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2, RzBitBtn3})
        b->setAutoDefault(false);
    auto *jos = new QHBoxLayout(RzPanel3);
    jos->addStretch();
    jos->addWidget(RzBitBtn1);
    jos->addWidget(RzBitBtn2);
    jos->addSpacing(12);
    jos->addWidget(RzBitBtn3);

    auto *sus = new QHBoxLayout;
    sus->addWidget(RzPanel1);
    sus->addWidget(RzPanel2, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(sus, 1);
    l->addWidget(RzPanel3);

    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    FormCreate();
}

TVexoProccesWizard::~TVexoProccesWizard() = default;

void TVexoProccesWizard::FormCreate()
{
    // Runs after the constructor's resize, so the dialog already has its initial size here.
    CentreazaForma(this);
    ListaVariabile = std::make_unique<TListaVariabile>();
}

void TVexoProccesWizard::InitializeazaWizard(const ClasaPaginaWizard &ClasaPagina, const QString &CreateParam)
{
    // The two lists run in parallel: a page class and its parameter share an index, so both must
    // be appended together.
    SectiuniPrimare.append(ClasaPagina);
    ParametriSectiuniPrimare.append(CreateParam);
}

void TVexoProccesWizard::RzBitBtn3Click()
{
    reject();
}
