/*
 * Shows the version notes in a dialog and decides when they are due. VerificaSiAfiseazaActualizari
 * compares the newest noted version with the one stored as seen, opens the dialog if needed and
 * then stores the running version. InitializareForm fills the tree on the left and puts a block on
 * the right for each version newer than the seen one; choosing a row replaces these blocks with
 * that single version. Tree rows and list entries share the same index, so the list must keep its
 * order and stay alive while the dialog is in use.
 */
#include "UActualizareVersiuniViewer.h"

#include "UAutoActualizare.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>

std::function<void(TActualizareVersiuniViewer &)> AfiseazaNoteVersiuni = [](TActualizareVersiuniViewer &f) { f.exec(); };

namespace {

// a detail line that turns red under the mouse
class Eticheta : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void enterEvent(QEnterEvent *) override { setStyleSheet(QStringLiteral("color: red;")); }
    void leaveEvent(QEvent *) override { setStyleSheet(QString()); }
};

// Builds the coloured title bar used for both versions and headings. The parent owns the label, so
// deleting a block deletes its titles too.
QLabel *antet(const QString &text, const QString &fond, const QString &culoareText, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    QFont f = l->font();
    f.setPointSize(15);
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2; padding: 4px;").arg(fond, culoareText));
    return l;
}

bool maiNoua(const QString &versiune, const QString &decat)
{
    try {
        return ComparaVersiuni(versiune, decat) > 0;
    } catch (const EConvertError &) {
        return true;    // an unreadable "seen" version shows everything
    }
}

} // namespace

TActualizareVersiuniViewer::TActualizareVersiuniViewer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ActualizareVersiuniViewer"));
    auto *principal = new QVBoxLayout(this);
    auto *split = new QSplitter(this);
    VT = new QTreeWidget(split);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setColumnCount(1);
    VT->setHeaderLabels({QStringLiteral("Versiune - din data")});
    VT->setRootIsDecorated(false);
    VT->header()->setStretchLastSection(false);
    LaRedimensionare(VT, [this] { ImparteLatimea(VT, {0}); });
    auto *scroll = new QScrollArea(split);
    scroll->setWidgetResizable(true);
    auto *continut = new QWidget(scroll);
    m_blocuri = new QVBoxLayout(continut);
    // This stretch stays the last item of the layout and pushes the blocks to the top; adaugaBloc
    // relies on it when it computes where to insert.
    m_blocuri->addStretch();
    scroll->setWidget(continut);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 700});
    principal->addWidget(split, 1);
    auto *jos = new QHBoxLayout;
    auto *inchide = new QPushButton(QStringLiteral("Inchide"), this);
    inchide->setObjectName(QStringLiteral("RzBitBtn1"));
    jos->addStretch();
    jos->addWidget(inchide);
    principal->addLayout(jos);
    connect(inchide, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(VT, &QTreeWidget::currentItemChanged, this, [this] { VTChange(); });
    MaximizeazaForma(this);
}

// Can be called again on the same dialog, since the tree and the blocks are emptied first. The
// caller's list is sorted in place and kept by pointer, not copied.
void TActualizareVersiuniViewer::InitializareForm(const QString &LocatieFisier_, const QString &DeLaVersiunea_,
                                                  const QString &PentruAplicatia, TListaVersiuni &Lista)
{
    Q_UNUSED(PentruAplicatia);
    setWindowTitle(QStringLiteral("Vizualizati lista de actualizari aduse programului ")
                   + QStringLiteral("Velor - Asistenta sociala"));
    LocatieFisier = LocatieFisier_;
    DeLaVersiunea = DeLaVersiunea_;
    ListaVersiuni = &Lista;
    Lista.Sortare();

    // Clearing and filling the tree can change the current item; without the blocker VTChange
    // would run in the middle and rebuild the blocks on the right.
    const QSignalBlocker b(VT);
    VT->clear();
    for (int i = 0; i < Lista.Count(); ++i)
        VT->addTopLevelItem(new QTreeWidgetItem(QStringList{VTGetText(i)}));
    ImparteLatimea(VT, {0});
    golesteBlocuri();
    for (int i = 0; i < Lista.Count(); ++i)
        if (maiNoua(Lista[i].Versiune, DeLaVersiunea))
            adaugaBloc(Lista[i]);
}

// The row number is used directly as an index into the list, so it must be below Count() and
// InitializareForm must have run.
QString TActualizareVersiuniViewer::VTGetText(int rand) const
{
    const TVersiune &v = (*ListaVersiuni)[rand];
    return v.Versiune + QStringLiteral(" - (")
        + GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(v.DataRelease) + u')';
}

void TActualizareVersiuniViewer::VTChange()
{
    // With no current item the index is -1, and before InitializareForm there is no list; in both
    // cases the shown blocks stay as they are.
    const int rand = VT->indexOfTopLevelItem(VT->currentItem());
    if (!ListaVersiuni || rand < 0)
        return;
    golesteBlocuri();
    adaugaBloc((*ListaVersiuni)[rand]);
}

// Reads back the property that adaugaBloc sets on each block, so the result follows what is on
// screen rather than the whole list.
QStringList TActualizareVersiuniViewer::VersiuniAfisate() const
{
    QStringList v;
    for (const TGUIVersiune &g : ListaGUIVersiuni)
        v << g.GB_Versiune->property("versiune").toString();
    return v;
}

void TActualizareVersiuniViewer::golesteBlocuri()
{
    // Deleting a block widget also takes it out of the layout and destroys its labels. The stored
    // label pointers dangle from then on, which is why the vector is cleared straight after.
    for (TGUIVersiune &g : ListaGUIVersiuni)
        delete g.GB_Versiune;
    ListaGUIVersiuni.clear();
}

void TActualizareVersiuniViewer::adaugaBloc(const TVersiune &v)
{
    TGUIVersiune g;
    // Created without a parent; insertWidget below hands it to the scrolled content widget, which
    // owns it from there.
    auto *bloc = new QWidget;
    bloc->setProperty("versiune", v.Versiune);
    auto *l = new QVBoxLayout(bloc);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(antet(QStringLiteral("   ") + v.Versiune + QStringLiteral(" - (")
                           + GrupConversiiData::DateToTextRo(v.DataRelease) + u')',
                       QStringLiteral("blue"), palette().color(QPalette::HighlightedText).name(), bloc));
    for (const TTitlu &t : v.ListaTitluri) {
        TGUITitlu gt;
        gt.GB_Titlu = antet(QStringLiteral("   -> ") + t.Denumire, QStringLiteral("rgb(166, 202, 240)"),
                            palette().color(QPalette::WindowText).name(), bloc);
        l->addWidget(gt.GB_Titlu);
        for (const TDetaliu &d : t.ListaDetalii) {
            auto *e = new Eticheta(QStringLiteral("- ") + d.Detaliu, bloc);
            e->setWordWrap(true);
            QFont f = e->font();
            f.setPointSize(10);
            e->setFont(f);
            e->setContentsMargins(50, 0, 0, 0);
            l->addWidget(e);
            gt.GUIListaDescrieri.push_back({e});
        }
        g.GUIListaTitluri.push_back(std::move(gt));
    }
    g.GB_Versiune = bloc;
    // Inserts just before the closing stretch, which keeps the blocks in the order of the calls:
    // with two blocks present the layout counts 3 items and the new one goes to index 2.
    m_blocuri->insertWidget(m_blocuri->count() - 1, bloc);
    ListaGUIVersiuni.push_back(std::move(g));
}

void VerificaSiAfiseazaActualizari(const QString &Aplicatia, TListaVersiuni &Lista, bool ArataToateVersiunile)
{
    if (!LocatieExeVerPornit || !LocatieAIV_Locatie)
        CreeazaLocatiileLogin();
    const QString vazuta = LocatieExeVerPornit->CitesteCuImplicit(QStringLiteral("0"));
    const QString fisier = LocatieAIV_Locatie->CitesteCuImplicit(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/AIV.XML")));

    const bool deArata = ArataToateVersiunile || (!Lista.Get_max_ver().isEmpty() && maiNoua(Lista.Get_max_ver(), vazuta));
    if (!deArata)
        return;
    {
        TActualizareVersiuniViewer f;
        f.InitializareForm(fisier, vazuta, Aplicatia, Lista);
        AfiseazaNoteVersiuni(f);
    }
    // Reached just after the dialog has been shown; when nothing was due, or an exception left the
    // block above, the stored version stays unchanged.
    LocatieExeVerPornit->Scrie(VersiuneProgram());
    LocatieAIV_Locatie->Scrie(fisier);
}
