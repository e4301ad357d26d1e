/*
 * Offers the import of a list of persons while the database holds none, and otherwise a blinking
 * notice that it is unavailable. The choice is made when the page is initialized, not when it is
 * constructed. The import screen itself comes from a replaceable factory function, and a plain
 * label takes its place when none is set.
 */
#include "PaginaImportPersoane.h"

#include "configuration/NumarPersoane.h"

#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

// Empty until other code assigns it, which has to happen before the page is initialized.
std::function<QWidget *()> FabricaImportPersoane;

TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane::TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane()
{
    setObjectName(QStringLiteral("TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane"));
    const QString zece(10, QLatin1Char(' '));
    Label1 = new QLabel(QStringList{
        zece + QStringLiteral("In baza de date exista deja introduse persoane."),
        zece + QStringLiteral("Pentru siguranta datelor deja introduse, sectiunea de import persoane din fisier format XLS"),
        QStringLiteral("nu este disponibila atata vreme cat in baza de date deja exista inregistrate persoane."),
        zece + QStringLiteral("Daca se doreste totusi importarea listei de persoane din fisier format XLS,"),
        QStringLiteral("va rugam apelati la personalul autoriat de service pentru a progati baza de date pentru o "
                       "asemenea optiune.")}.join(QLatin1Char('\n')), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);   // the long lines wrap rather than widen the page past its pane
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: navy"));
    auto *clipire = new QTimer(this);
    // The lambda keeps the colour between ticks, hence `mutable`. It starts from navy as set
    // above, so the first change, after 500 ms, is to red and a full cycle takes one second.
    connect(clipire, &QTimer::timeout, this, [this, rosu = false]() mutable {
        rosu = !rosu;
        Label1->setStyleSheet(rosu ? QStringLiteral("color: red") : QStringLiteral("color: navy"));
    });
    clipire->start(500);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addStretch();
}

TConfigFrame_ConfigurariSpeciale_Pg1::TConfigFrame_ConfigurariSpeciale_Pg1()
{
    setObjectName(QStringLiteral("TConfigFrame_ConfigurariSpeciale_Pg1"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
}

// A call adds a tab and removes none, so a page should be initialized once.
void TConfigFrame_ConfigurariSpeciale_Pg1::InitializareFrame()
{
    // Counted once here: persons added later do not change the tab already shown.
    m_importPermis = NumarPersoane() == 0;
    QWidget *continut = nullptr;
    if (!m_importPermis) {
        continut = new TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane;
    } else if (FabricaImportPersoane) {
        continut = FabricaImportPersoane();
    } else {
        auto *text = new QLabel(QStringLiteral("Importul listei de persoane nu este disponibil in aceasta versiune."));
        text->setObjectName(QStringLiteral("ImportPersoane"));
        continut = text;
    }
    // The widget is created without a parent in the branches above; addTab gives it one, and it is
    // then destroyed with the page. A widget from the factory must therefore have no other owner.
    PageControl1->addTab(continut, QStringLiteral("Import lista persoane"));
}
