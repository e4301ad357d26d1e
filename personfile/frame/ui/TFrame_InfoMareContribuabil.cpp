/*
 * Builds a group box with three stacked labels once, then rewrites all three texts on each
 * InitializareFrame call, so nothing of the previous person stays on screen.
 */
#include "personfile/frame/ui/TFrame_InfoMareContribuabil.h"

#include "datamodel/TabelePersoane.h"
#include "personfile/frame/CampuriDatePersonale.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TFrame_InfoMareContribuabil::TFrame_InfoMareContribuabil(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame_InfoMareContribuabil"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto *g = new QGroupBox(QStringLiteral("   Informatii personale   "), this);
    g->setObjectName(QStringLiteral("RzGroupBox1"));
    l->addWidget(g);
    auto *v = new QVBoxLayout(g);
    // Each label takes the group box as parent, so Qt deletes it together with the frame. Mouse
    // selection is switched on because a QLabel's text cannot be selected by default.
    auto eticheta = [&](const char *nume) {
        auto *e = new QLabel(g);
        e->setObjectName(QLatin1String(nume));
        e->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->addWidget(e);
        return e;
    };
    Label1 = eticheta("Label1");
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = eticheta("Label2");
    Label3 = eticheta("Label3");
}

void TFrame_InfoMareContribuabil::InitializareFrame(const UStructuriDate::TPERSOANE *p)
{
    if (!p) {
        Label1->clear();
        Label2->clear();
        Label3->clear();
        return;
    }
    // The labels hold their own texts and the pointer is not kept, so p has to stay valid only
    // during this call.
    Label1->setText(p->NUME + QLatin1Char(' ') + p->PRENUME);
    Label2->setText(CampuriDatePersonale::TextActIdentitate(*p));
    Label3->setText(p->Adresa);
}
