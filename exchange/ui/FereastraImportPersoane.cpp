/*
 * Lets the clerk pick a workbook, pair its columns with the import's own fields, and run the
 * import of persons from it. RzBitBtn1Click stores the path in RzEdit1, reveals the hidden groups
 * and loads the column names; EditeazaElementulSelectat then changes one pair at a time in
 * ListaCorelareColoane. RzBitBtn3Click reads the sheet again from the path in RzEdit1 and hands
 * it, with that map, to Import, which reports back through Say. The map view holds no texts of its
 * own: it reads ListaCorelareColoane, so PopuleazaVT has to follow a change of the list.
 */
#include "FereastraImportPersoane.h"

#include "UListaColoaneCititeDinXLS.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/files/Foaie.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/Controale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

using namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane;

namespace {

// The same sheet name serves the column list and the import itself, so the columns being paired
// come from the sheet that is later imported.
const QString kFoaie = QStringLiteral("Sheet1");
const QString kFormate = QStringLiteral("Preluarea citeste registre de calcul in format .xls si .xlsx (foaia \"Sheet1\").");

// Looks only at the text after the last dot, in lower case: "Lista.2.XLSX" passes, "lista.ods" and
// a name without a suffix do not. The contents are not opened here.
bool FormatCitit(const QString &cale)
{
    const QString s = QFileInfo(cale).suffix().toLower();
    return s == u"xls" || s == u"xlsx";
}

// QTime holds less than one day, so the value is clamped first: 90500 ms gives 00:01:30, a
// negative span gives 00:00:00, and 25 hours stops at 23:59:59.
QString durata(qint64 ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(std::clamp<qint64>(ms, 0, 86399999))).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

// Both letter cases are listed because name filters can be case-sensitive on some platforms.
// FormatCitit still checks the result, since AlegeFisier can be replaced and need not apply this
// filter.
const QString TConfigFrame_ConfigurariSpeciale_ImportPersoane::FiltruFisiere =
    QStringLiteral("Registre de calcul .xls, .xlsx (*.xls *.XLS *.xlsx *.XLSX)");

TConfigFrame_ConfigurariSpeciale_ImportPersoane::TConfigFrame_ConfigurariSpeciale_ImportPersoane(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TConfigFrame_ConfigurariSpeciale_ImportPersoane"));
    AlegeFisier = [](QWidget *p) {
        return QFileDialog::getOpenFileName(p, QString(), QString(), FiltruFisiere);
    };

    auto *grupFisier = new QGroupBox(QStringLiteral("Legatura la fisierul XLS"), this);
    RzEdit1 = new QLineEdit(grupFisier);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzBitBtn1 = ButonNumit(QStringLiteral("Deschide"), "RzBitBtn1", grupFisier);
    auto *lf = new QHBoxLayout(grupFisier);
    lf->addWidget(RzEdit1, 1);
    lf->addWidget(RzBitBtn1);

    RzGroupBox2 = new QGroupBox(QStringLiteral("Culegerea datelor pentru preluare (identificarea coloanelor)"), this);
    RzGroupBox2->setObjectName(QStringLiteral("RzGroupBox2"));
    VT = new QTreeView(RzGroupBox2);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->header()->setStretchLastSection(false);
    LaRedimensionare(VT, [this] { ImparteLatimea(VT, {0, 1}); });
    m_harta = new ListaVirtuala(VT);
    m_harta->SeteazaColoane(QStringList{QStringLiteral("Denumire coloana REPER"), QStringLiteral("Denumire coloana XLS")});
    // Row numbers index ListaCorelareColoane directly, so the view must not have more rows than
    // the list; PopuleazaVT takes the row count from Count() for that reason. Column 0 is the
    // import's field, the other one the workbook column paired with it.
    m_harta->Model().SeteazaText([this](int rand, int coloana) {
        const TCorelareColoane *r = ListaCorelareColoane[rand];
        return coloana == 0 ? r->DenumireDB : r->DenumireXLS;
    });
    RzBitBtn2 = ButonNumit(QStringLiteral("Editeaza"), "RzBitBtn2", RzGroupBox2);
    auto *lh = new QVBoxLayout(RzGroupBox2);
    lh->addWidget(VT, 1);
    lh->addWidget(RzBitBtn2, 0, Qt::AlignRight);
    RzPanel7 = new QWidget(this);
    RzPanel7->setObjectName(QStringLiteral("RzPanel7"));
    RzPanel7->setFixedHeight(10);

    RzGroupBox3 = new QGroupBox(QStringLiteral("Preluarea efectuva"), this);
    RzGroupBox3->setObjectName(QStringLiteral("RzGroupBox3"));
    RzBitBtn3 = ButonNumit(QStringLiteral("Preluare date"), "RzBitBtn3", RzGroupBox3);
    Label1 = new QLabel(QStringLiteral("Label1"), RzGroupBox3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Label2"), RzGroupBox3);
    Label2->setObjectName(QStringLiteral("Label2"));
    RzProgressBar1 = new QProgressBar(RzGroupBox3);
    RzProgressBar1->setObjectName(QStringLiteral("RzProgressBar1"));
    RzProgressBar1->setRange(0, 100);
    RzProgressBar1->setValue(0);
    auto *lp = new QVBoxLayout(RzGroupBox3);
    lp->addWidget(RzBitBtn3, 0, Qt::AlignLeft);
    lp->addWidget(Label1);
    lp->addWidget(Label2);
    lp->addWidget(RzProgressBar1);

    auto *l = new QVBoxLayout(this);
    l->addWidget(grupFisier);
    l->addWidget(RzGroupBox2, 1);
    l->addWidget(RzPanel7);
    l->addWidget(RzGroupBox3);
    // These stay hidden until RzBitBtn1Click has accepted a file name, as there is nothing to pair
    // or import before that.
    RzGroupBox2->hide();
    RzGroupBox3->hide();
    RzPanel7->hide();

    // The list is filled before PopuleazaVT, which sizes the view by its count.
    ListaCorelareColoane.PopuleazaManualLista();
    PopuleazaVT();
    // the import adds holders
    RzBitBtn3->setEnabled(AreDrept(Sectiune::AdaugaModificaTitulari));

    // The handlers run through AfiseazaErorile because they can throw (ConnectToXLS and the
    // reading of the sheet rethrow), and Qt does not support exceptions leaving a slot.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { EditeazaElementulSelectat(); }); });
    connect(m_harta, &ListaVirtuala::DubluClick, this,
            [this](int) { AfiseazaErorile([this] { EditeazaElementulSelectat(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn3Click(); }); });
}

void TConfigFrame_ConfigurariSpeciale_ImportPersoane::PopuleazaVT()
{
    m_harta->Populeaza(ListaCorelareColoane.Count());
    ImparteLatimea(VT, {0, 1});
    m_harta->Model().Reimprospateaza();
}

void TConfigFrame_ConfigurariSpeciale_ImportPersoane::SelecteazaRand(int rand)
{
    m_harta->Selecteaza(rand);
}

// A cancelled dialog or a refused suffix returns before anything changes, so the previous path and
// column list stay in use. Otherwise the path must reach RzEdit1 first, because ConnectToXLS and
// the reading of the columns take it from there and not from the dialog's answer.
void TConfigFrame_ConfigurariSpeciale_ImportPersoane::RzBitBtn1Click()
{
    const QString ales = AlegeFisier ? AlegeFisier(this) : QString();
    if (ales.isEmpty())
        return;
    if (!FormatCitit(ales)) {
        // an .odt or .ods is a zip like .xlsx and would fail deep inside the reader: refuse it by name
        ShowMessage(QStringLiteral("Fisierul ") + ales + QStringLiteral(" nu poate fi preluat.\r\n") + kFormate);
        return;
    }
    RzEdit1->setText(ales);
    RzGroupBox2->show();
    RzGroupBox3->show();
    RzPanel7->show();
    ConnectToXLS();
    // the columns of sheet "Sheet1", none marked; a workbook without it stops here
    ListaColoaneDinXLS.PopuleazaListaDirectDinXLS(files::CitesteFoaie(RzEdit1->text(), kFoaie));
    PopuleazaVT();
}

void TConfigFrame_ConfigurariSpeciale_ImportPersoane::ConnectToXLS()
{
    try {
        // The sheet names are not used: the call is made because it throws when the workbook
        // cannot be opened.
        files::NumeFoi(RzEdit1->text());
    } catch (...) {
        ShowMessage(QStringLiteral("Unable to connect to Excel, make sure the workbook ") + RzEdit1->text()
                    + QStringLiteral(" exist!\r\n") + kFormate);
        // Rethrown so that RzBitBtn1Click stops here and does not go on to read columns from a
        // workbook that failed to open.
        throw;
    }
}

// Gives the selected map row another workbook column. Columns marked EsteDejaFolosita are left out
// of the picker, so one already used by a pair is not offered twice. Cancelling, or accepting with
// nothing selected, leaves the map as it was.
void TConfigFrame_ConfigurariSpeciale_ImportPersoane::EditeazaElementulSelectat()
{
    const int rand = m_harta->RandSelectat();
    if (rand < 0)
        return;
    TListaColoaneCititeDinXLS picker(this);
    for (int i = 0; i < ListaColoaneDinXLS.Count(); ++i)
        if (!ListaColoaneDinXLS[i]->EsteDejaFolosita)
            picker.QuickAdd(ListaColoaneDinXLS[i]->DenumireXLS);
    picker.PopuleazaVT();
    if (ArataFereastraModala(picker) != QDialog::Accepted || !picker.Out_ElementSelectat)
        return;
    // The name is taken while the picker still exists, since Out_ElementSelectat is only a pointer
    // obtained from it.
    ListaCorelareColoane[rand]->DenumireXLS = picker.Out_ElementSelectat->DenumireXLS;
    // The marks are worked out from the whole map, so this comes after the new pair is stored; the
    // next picker filters by them.
    ListaColoaneDinXLS.RecalculeazaMarcajele(ListaCorelareColoane);
    PopuleazaVT();
}

// Checks the right again at the moment of the run: the constructor set the button's state only
// once, and this method can also be called directly.
void TConfigFrame_ConfigurariSpeciale_ImportPersoane::RzBitBtn3Click()
{
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    RzBitBtn3->setEnabled(false);   // a click while it runs would start a second import
    // The destructor enables the button on each way out, an exception included, so a failed import
    // can be tried again.
    struct Reactivare
    {
        QPushButton *b;
        ~Reactivare() { b->setEnabled(true); }
    } reactivare{RzBitBtn3};
    QElapsedTimer ultima;
    // Drops a step that comes less than 50 ms after the last one shown. The first step passes
    // because the timer is not yet valid, and the last one (p equal to t) passes so that the bar
    // ends at 100.
    const auto say = [this, &ultima](int p, int t, const QString &text, const QDateTime &start) {
        // every step updates the labels; the window repaints a few times a second
        if (ultima.isValid() && ultima.elapsed() < 50 && p != t)
            return;
        ultima.start();
        Say(p, t, text, start);
    };
    // The sheet is read completely before Import.Preluare is called. A failure here therefore
    // means the import never began, which is what lets the message say the database is untouched.
    files::Foaie foaie;
    try {
        foaie = files::CitesteFoaie(RzEdit1->text(), kFoaie);
    } catch (...) {
        ShowMessage(QStringLiteral("Am intamplinat o problema la inregistrarea listei de persoane (GENERAL)!!!\r\n"
                                   "Am lasat baza de date NEATINSA.\r\n\r\nVa rugam incercati din nou!"));
        throw;
    }
    Import.Preluare(foaie, ListaCorelareColoane, say);
}

// Estimates the remaining time from the average pace so far. At position 25 of 100 after 10000 ms
// it gets 75 * 10000 / 25 = 30000, so Label2 shows 00:00:30 left of 00:00:40, with 00:00:10
// elapsed. At position 0 there is no pace to divide by and the estimate is 0.
void TConfigFrame_ConfigurariSpeciale_ImportPersoane::Say(int PozitiaCurenta, int TotalPozitii, const QString &Text1,
                                                          const QDateTime &DataStart)
{
    Label1->setText(Text1 + QStringLiteral(" (Procesez pozitia %1 din totalul de %2)").arg(PozitiaCurenta).arg(TotalPozitii));
    const qint64 trecut = DataStart.msecsTo(QDateTime::currentDateTime());
    const qint64 ramas = PozitiaCurenta > 0 ? (TotalPozitii - PozitiaCurenta) * trecut / PozitiaCurenta : 0;
    Label2->setText(QStringLiteral("Mai dureaza %1, din totalul de %2 (a trecut %3)")
                        .arg(durata(ramas), durata(trecut + ramas), durata(trecut)));
    // Widened to 64 bits before multiplying, as a position above about 21 million times 100 would
    // overflow an int. A total of 0 leaves the bar at 0.
    RzProgressBar1->setValue(TotalPozitii > 0 ? int(int64_t(PozitiaCurenta) * 100 / TotalPozitii) : 0);
    // The import runs on the window's own thread, so the labels are painted only if events are
    // processed here. Clicks are delivered too, which is why RzBitBtn3 is disabled during the run.
    QCoreApplication::processEvents();
}
