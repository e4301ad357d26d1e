/*
 * Builds the month and year dialog around a year edit supplied by the subclass, and offers two
 * helpers: a button row and a totals line. A click on "Genereaza" passes through AfiseazaErorile
 * to RzBitBtn1Click and on to the subclass's Genereaza, whose answer decides whether the dialog
 * closes. The chosen values are read straight from the widgets.
 */
#include "DialogLunaSiAn.h"

#include "IesireRaport.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogLunaSiAn::DialogLunaSiAn(QWidget *parent, const Texte &t, TKebCustomTextEdit *editAn) : QDialog(parent), m_an(editAn)
{
    setWindowTitle(t.titlu);
    Label1 = new QLabel(t.etichetaLuna, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // Added even when empty, because it holds index 0 and so makes each month's index equal its
    // number.
    RzComboBox1->addItem(t.prompt);
    for (const char *l : {"Ianuarie", "Februarie", "Martie", "Aprilie", "Mai", "Iunie", "Iulie", "August", "Septembrie",
                          "Octombrie", "Noiembrie", "Decembrie"})
        RzComboBox1->addItem(QLatin1String(l));
    Label2 = new QLabel(t.etichetaAn, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The dialog becomes the parent and so deletes the edit with itself; `editAn` must not be
    // null.
    m_an->setParent(this);
    m_an->setMinimumHeight(22);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    l->addWidget(Label2);
    l->addWidget(m_an);
    const ButoaneDialog b = AdaugaButoaneGenereazaRenunt(this, l, [this] { RzBitBtn1Click(); }, [this] { RzBitBtn2Click(); });
    RzBitBtn1 = b.Genereaza;
    RzBitBtn2 = b.Renunt;
    InstaleazaClipboardSistem();
    CentreazaForma(this);
}

void DialogLunaSiAn::RzBitBtn1Click()
{
    // An exception from Genereaza also skips accept, so the dialog stays open then too.
    if (Genereaza())
        accept();
}

void DialogLunaSiAn::RzBitBtn2Click()
{
    reject();
}

int DialogLunaSiAn::Luna() const
{
    // Qt gives -1 when nothing is selected; it is turned into 0, so callers test one value for "no
    // month".
    return RzComboBox1->currentIndex() < 0 ? 0 : RzComboBox1->currentIndex();
}

QString DialogLunaSiAn::NumeLuna() const
{
    // With the prompt selected this is the prompt's text, so Luna() has to be checked first.
    return RzComboBox1->currentText();
}

QString DialogLunaSiAn::TextAn() const
{
    return m_an->Text();
}

std::vector<report::Cell> TotalSubUltimaColoana(const macheta::Anexa &a, const QString &camp)
{
    // Needs at least one column. With columns of 200 and 77 mm, x is 200: "TOTAL:" takes 170 to
    // 200 and the sum 200 to 277.
    const double x = macheta::StangaColoanei(a, int(a.coloane.size()) - 1);
    report::Cell total;
    total.rect = QRectF(x - 30, 0, 30, 5);
    total.text = QStringLiteral("TOTAL:");
    total.font.bold = true;
    total.align = Qt::AlignRight | Qt::AlignVCenter;
    // The copy keeps the bold font and the right alignment; just place, text and borders differ.
    report::Cell suma = total;
    suma.rect = QRectF(x, 0, a.coloane.back().latime, 5);
    suma.text = camp;
    suma.borders = report::AllBorders;
    return {total, suma};
}

ButoaneDialog AdaugaButoaneGenereazaRenunt(QWidget *dialog, QBoxLayout *l, const std::function<void()> &genereaza,
                                           const std::function<void()> &renunta)
{
    ButoaneDialog b{new QPushButton(QStringLiteral("Genereaza"), dialog), new QPushButton(QStringLiteral("Renunt"), dialog)};
    b.Genereaza->setObjectName(QStringLiteral("RzBitBtn1"));
    b.Renunt->setObjectName(QStringLiteral("RzBitBtn2"));
    auto *r = new QHBoxLayout;
    r->addStretch();
    r->addWidget(b.Renunt);
    r->addWidget(b.Genereaza);
    l->addLayout(r);
    // The connection keeps its own copy of the function, so the caller's may be a temporary.
    // Errors are handled for this button; `renunta` is connected without that wrapper.
    QObject::connect(b.Genereaza, &QPushButton::clicked, dialog, [genereaza] { AfiseazaErorile(genereaza); });
    QObject::connect(b.Renunt, &QPushButton::clicked, dialog, renunta);
    return b;
}
