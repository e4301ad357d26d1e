/*
 * Runs the general recalculation behind a small window that shows the current step. The button and
 * outside callers both end in RecalculGeneral, which hands the work to RuleazaRecalculGeneral and
 * passes each step's text to Say. The run holds the interface thread, so Say lets pending events
 * through to keep the window painted.
 */
#include "TRecalculeGenerale.h"

#include "EticheteClipitoare.h"
#include "benefits/calculation/RecalculGeneral.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TRecalculeGenerale::TRecalculeGenerale(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecalculeGenerale"));
    setWindowTitle(QStringLiteral("Recalculare generala a dosarelor"));
    // Naming the title bar alone leaves the window without a close button, so its own two buttons
    // are the visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    RzLabel1 = new QLabel(QStringLiteral("Aceasta operatiune poate dura cateva minute,\nva rugam asteptati."), this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setAlignment(Qt::AlignCenter);
    FaClipitoare(RzLabel1);
    // the design text "Recalculez dosarele pentru persoana ___" is cleared at creation
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Recalculeaza"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(RzLabel1);
    l->addWidget(Label1);
    l->addStretch();
    l->addLayout(butoane);
    resize(550, 127);

    // RzBitBtn1Click throws its errors on, and AfiseazaErorile takes them here, because an
    // exception must not pass through Qt's event loop.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    CentreazaForma(this);
}

void TRecalculeGenerale::InitializareForm(int id_persoana, const QString &TipDosar_)
{
    _id_persoana = id_persoana;
    TipDosar = TipDosar_;
}

int TRecalculeGenerale::RecalculGeneral(TDateTime LaData, UProceduriCalcul::TListaDosareLoco *ListaDosareLoco,
                                        bool Verbose, db::Query *Q1, db::Query *Q2)
{
    // Say handles pending clicks during the run, so a visible button could start a second run
    // inside the first. They are not shown again here; RzBitBtn1Click does that after an error.
    RzBitBtn1->hide();
    RzBitBtn2->hide();
    // Filled by the run through its pointer, and used for the closing message; the caller gets the
    // added sheets alone.
    int lasate = 0;
    const int n = UProceduriCalcul::RuleazaRecalculGeneral(LaData, ListaDosareLoco, Q1, Q2,
                                                          [this](const QString &s) { Say(s); }, &lasate);
    if (Verbose)
        ShowMessage(UProceduriCalcul::MesajRecalculGeneral(n, lasate));
    return n;
}

void TRecalculeGenerale::Say(const QString &Operatiune)
{
    Label1->setText(Operatiune);
    // Without this the label would keep its old text until the run ended.
    QCoreApplication::processEvents();
}

void TRecalculeGenerale::RzBitBtn1Click()
{
    RzBitBtn1->hide();
    RzBitBtn2->hide();
    try {
        // Verbose is on, so the clerk first sees the message with the counts and then the closing
        // one below.
        RecalculGeneral(TDateTime::FromDate(QDate::currentDate()), nullptr, true, nullptr, nullptr);
    } catch (...) {
        // the clerk may try again after the message
        RzBitBtn1->show();
        RzBitBtn2->show();
        throw;
    }
    ShowMessage(QStringLiteral("Recalculul s-a finalizat!"));
    accept();
}

void TRecalculeGenerale::RzBitBtn2Click()
{
    reject();
}
