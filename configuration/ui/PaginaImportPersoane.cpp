#include "PaginaImportPersoane.h"

#include "configuration/NumarPersoane.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

std::function<QWidget *()> FabricaImportPersoane;

TConfigFrame_ConfigurariSpeciale_Pg1::TConfigFrame_ConfigurariSpeciale_Pg1()
{
    setObjectName(QStringLiteral("TConfigFrame_ConfigurariSpeciale_Pg1"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
}

void TConfigFrame_ConfigurariSpeciale_Pg1::InitializareFrame()
{
    m_importPermis = NumarPersoane() == 0;
    QWidget *continut = nullptr;
    if (m_importPermis && FabricaImportPersoane) {
        continut = FabricaImportPersoane();
    } else {
        auto *text = new QLabel;
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setText(m_importPermis
                          ? QStringLiteral("Importul listei de persoane nu este disponibil in aceasta versiune.")
                          : QStringLiteral("Baza de date contine deja persoane: importul listei de persoane nu mai "
                                           "este permis."));
        continut = text;
    }
    continut->setObjectName(m_importPermis ? QStringLiteral("ImportPersoane") : QStringLiteral("ImportInterzis"));
    PageControl1->addTab(continut, QStringLiteral("Import lista persoane"));
}
