#include "TFormColectareDateGenDosareIncalzire.h"

#include "BaraButoane.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Latime = 760;

// Children stand at fixed places, so that a group collapsed to a smaller height hides what lies below.
QGroupBox *Grup(QWidget *parinte, const char *nume, const QString &titlu, int inaltime)
{
    auto *g = new QGroupBox(titlu, parinte);
    g->setObjectName(QLatin1String(nume));
    g->setFixedSize(Latime, inaltime);
    return g;
}

QCheckBox *Bifa(QGroupBox *g, const char *nume, const QString &text)
{
    auto *c = new QCheckBox(text, g);
    c->setObjectName(QLatin1String(nume));
    c->move(10, 20);
    c->adjustSize();
    return c;
}

int Note(QGroupBox *g, int y, const QStringList &randuri)
{
    for (const QString &r : randuri) {
        auto *l = new QLabel(r, g);
        l->move(30, y);
        l->adjustSize();
        y += 16;
    }
    return y;
}

QLineEdit *Camp(QGroupBox *g, const char *nume, const QString &eticheta, const QString &valoare, int y)
{
    auto *l = new QLabel(eticheta, g);
    l->move(30, y);
    l->adjustSize();
    auto *e = new QLineEdit(valoare, g);
    e->setObjectName(QLatin1String(nume));
    e->setGeometry(200, y - 3, Latime - 220, 22);
    return e;
}

} // namespace

TFormColectareDateGenDosareIncalzire::TFormColectareDateGenDosareIncalzire(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormColectareDateGenDosareIncalzire"));
    setWindowTitle(QStringLiteral("Date pentru generarea dosarelor de incalzire"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RzGroupBox1 = Grup(this, "RzGroupBox1", QStringLiteral("   Informatii despre cererile din noile dosare   "),
                       InaltimeGrup1Desfasurat);
    RzCheckBox1 = Bifa(RzGroupBox1, "RzCheckBox1", QStringLiteral("Generez si cereri la dosare"));
    int y = Note(RzGroupBox1, 40,
                 {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat cereri "
                                 "in cadrul dosarelor nou creeate."),
                  QStringLiteral("In cazul in care anumite informatii nu sunt conforme, acestea se pot modifica, "
                                 "individual, din fisele personale.")});
    auto *eticheta = new QLabel(QStringLiteral("Data inregistrarii cererii:"), RzGroupBox1);
    eticheta->move(30, y + 12);
    eticheta->adjustSize();
    RzDateTimeEdit1 = new QDateEdit(RzGroupBox1);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    RzDateTimeEdit1->setGeometry(200, y + 9, 120, 22);
    // the declaration's box carries the same caption as the date's
    RzEdit1 = Camp(RzGroupBox1, "RzEdit1", QStringLiteral("Data inregistrarii cererii:"), QString(), y + 40);

    RzGroupBox2 = Grup(this, "RzGroupBox2", QStringLiteral("   Informatii despre anchetele din noile dosare   "),
                       InaltimeGrup2Desfasurat);
    RzCheckBox2 = Bifa(RzGroupBox2, "RzCheckBox2", QStringLiteral("Generez si anchete la dosarele nou creeate"));
    y = Note(RzGroupBox2, 40,
             {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat anchetele "
                             "sociale in cadrul dosarelor nou creeate."),
              QStringLiteral("Data de inregistrare a anchetelor sociale corespunde legii si se incadreaza in termenul "
                             "de 15 zile de la data inregistrarii cerereii, evitand ca"),
              QStringLiteral("aceasta data sa fie intr-o zi de weekend.")});
    RzEdit2 = Camp(RzGroupBox2, "RzEdit2", QStringLiteral("Declaratie sectiunea I:"), QString(), y + 40);
    RzEdit3 = Camp(RzGroupBox2, "RzEdit3", QStringLiteral("Declaratie sectiunea J:"), QString(), y + 74);
    RzEdit4 = Camp(RzGroupBox2, "RzEdit4", QStringLiteral("Declaratie sectiunea K:"), QString(), y + 108);
    RzEdit5 = Camp(RzGroupBox2, "RzEdit5", QStringLiteral("Declaratie sectiunea L:"), QString(), y + 142);

    RzGroupBox3 = Grup(this, "RzGroupBox3",
                       QStringLiteral("   Informatii despre fisele de calcul din noile dosare   "), 100);
    RzCheckBox3 = Bifa(RzGroupBox3, "RzCheckBox3", QStringLiteral("Generez si fisa de calcul la dosarele nou creeate"));
    Note(RzGroupBox3, 40,
         {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat fise de calcul "
                         "INFORMATIVE in cadrul noilor dosare."),
          QStringLiteral("Pentru ca data de generare a fisei de calcul sa corespunda legislatiei (generare in termen de "
                         "5 zile de la data inregistrarii anchetei sociale),"),
          QStringLiteral("fisele de calcul vor fi generate la aceeasi data cu anchetele sociale.")});

    QHBoxLayout *butoane =
        BaraButoane(this, RzBitBtn1, QStringLiteral("OK"), RzBitBtn2, QStringLiteral("Renunt"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(RzGroupBox1);
    l->addWidget(RzGroupBox2);
    l->addWidget(RzGroupBox3);
    l->addStretch();
    l->addLayout(butoane);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(RzCheckBox1, &QCheckBox::toggled, this, [this] { RzCheckBox1Click(); });
    connect(RzCheckBox2, &QCheckBox::toggled, this, [this] { RzCheckBox2Click(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    FormCreate();
    CentreazaForma(this);
}

void TFormColectareDateGenDosareIncalzire::FormCreate()
{
    RzDateTimeEdit1->setDate(QDate::currentDate());
    RzEdit1->setText(QStringLiteral("Declaratie pe propria raspundere"));
    RzEdit2->setText(QStringLiteral("Stare buna de sanatate"));
    RzEdit3->setText(QStringLiteral("Are nevoie"));
    RzEdit4->setText(QStringLiteral("Familia detiner bunuri de stricta necesitate pentru nevoile familiei"));
    RzEdit5->setText(QStringLiteral("Se incadreaza in prevederile legii"));
    for (QCheckBox *c : {RzCheckBox3, RzCheckBox2, RzCheckBox1})
        c->setChecked(false);
    RzGroupBox1->setFixedHeight(InaltimeGrup1Strans);
    RzGroupBox2->setFixedHeight(InaltimeGrup2Strans);
    RzGroupBox2->setEnabled(false);
    RzGroupBox3->setEnabled(false);
}

void TFormColectareDateGenDosareIncalzire::RzCheckBox1Click()
{
    const bool bifat = RzCheckBox1->isChecked();
    RzGroupBox1->setFixedHeight(bifat ? InaltimeGrup1Desfasurat : InaltimeGrup1Strans);
    if (!bifat) {
        RzCheckBox2->setChecked(false);
        RzGroupBox3->setEnabled(false);
    }
    RzGroupBox2->setEnabled(bifat);
}

void TFormColectareDateGenDosareIncalzire::RzCheckBox2Click()
{
    const bool bifat = RzCheckBox2->isChecked();
    RzGroupBox2->setFixedHeight(bifat ? InaltimeGrup2Desfasurat : InaltimeGrup2Strans);
    if (!bifat)
        RzCheckBox3->setChecked(false);
    RzGroupBox3->setEnabled(bifat);
}

void TFormColectareDateGenDosareIncalzire::RzBitBtn1Click()
{
    accept();
}

void TFormColectareDateGenDosareIncalzire::RzBitBtn2Click()
{
    reject();
}
