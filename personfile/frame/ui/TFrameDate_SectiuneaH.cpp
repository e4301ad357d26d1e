// Section H of the person-data frame: the household arrangement, the 82 income items and the totals.
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ElementeVenit.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/BifaCuTextLung.h"
#include "personfile/frame/ui/GrupButoane.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using ElementeSectiuneaH::Element;
using namespace ElementeSectiuneaH;

namespace {

// Builds, fills and totals the income tabs of the person frame. Building registers the controls of
// each income item by name, and the loaders and handlers find them again through those names. A
// change made by the clerk goes from the control straight into the model and then to anunta; a
// changed amount also refreshes the totals. Loading works on the same controls, so
// FacModificarileInitiale must be set while it runs, or the handlers would write back what is
// being shown.
const QDate ZiuaZero = TDateTime::Epoch();

QString Bani(Currency v)
{
    QString s;
    CurrToStrRo(2, s, v);
    return s;
}

QLabel *Eticheta(const QString &text, QWidget *parinte, QBoxLayout *l)
{
    auto *e = new QLabel(text, parinte);
    l->addWidget(e);
    return e;
}

} // namespace

// Works from top to bottom: household answers, category tabs, totals line. The items are made and
// wired by construiesteElementH. The model is not read here, and the loaders need these controls
// to exist.
void TFrameDate_DatePersonale::construiesteSectiuneaH(QVBoxLayout *coloana)
{
    // every part is made inside its page: moving a finished subtree there would restyle each of its widgets
    QWidget *parinte = coloana->parentWidget();
    // the question over its three answers: on one line they are wider than the file at its own size
    auto *intrebare = new QLabel(QStringLiteral("FAMILIA sau PERSOANA INDREPTATITA gospodareste:"), parinte);
    QFont gros = intrebare->font();
    gros.setBold(true);
    intrebare->setFont(gros);
    coloana->addWidget(intrebare);
    auto *sus = new QWidget(parinte);
    auto *sl = new QHBoxLayout(sus);
    sl->setContentsMargins(0, 0, 0, 0);
    const auto h0 = ButoaneRadio(sus, sl, {"RzRadioButton1", "RzRadioButton2", "RzRadioButton3"},
                                 {QStringLiteral("Singura"), QStringLiteral("Impreuna cu alta(e) persoana(e) singura(e)"),
                                  QStringLiteral("Impreuna cu alta(e) familie(i)")},
                                 [this](int i) {
                                     if (!FacModificarileInitiale)
                                         gospodarireAleasa(i + 1);
                                 });
    RzRadioButton1 = h0[0];
    RzRadioButton2 = h0[1];
    RzRadioButton3 = h0[2];
    sl->addStretch();
    coloana->addWidget(sus);

    RzPageControl2 = new QTabWidget(parinte);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    // captions of three lines; on the bar alone, so that the 82 items below keep the plain style
    RzPageControl2->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 50px; }"));
    for (int n = 1; n <= 17; ++n) {
        auto *pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheetH%1").arg(n));
        auto *pl = new QVBoxLayout(pagina);
        pl->setContentsMargins(2, 2, 2, 2);
        pl->setSpacing(0);
        QWidget *tab = pagina;
        if (n == 2 || n == 5 || n == 8) {   // the long pages scroll
            auto *s = new QScrollArea;
            s->setWidgetResizable(true);
            s->setWidget(pagina);
            tab = s;
        }
        RzPageControl2->addTab(tab, TitluPagina(n));
        if (n == 15)
            Eticheta(QLatin1String(UStructuriDate::CategoriiVenit().at(14).Nota), pagina, pl)->setWordWrap(true);
        if (n == 5) {
            // Each number is an item number, used only to find the pension group that contains it;
            // the whole group is then built from its Numere list.
            for (int numar : {1, 6, 7}) {   // state, farmers, military, as the page shows them
                const GrupPensii &g = *GrupulPensiei(numar);
                auto *panou = new QGroupBox(g.Titlu, pagina);
                panou->setObjectName(QLatin1String(g.Panou));
                m_panouri.insert(panou->objectName(), panou);
                auto *gl = new QVBoxLayout(panou);
                gl->setContentsMargins(2, 0, 2, 0);
                gl->setSpacing(0);
                for (int k : g.Numere)
                    construiesteElementH(*Cauta(QStringLiteral("H5_%1").arg(k)), panou, gl);
                pl->addWidget(panou);
                pl->addSpacing(5);
            }
        } else {
            for (const Element *e : Pagina(n))
                construiesteElementH(*e, pagina, pl);
        }
        pl->addStretch();
    }

    auto *jos = new QWidget(parinte);
    auto *jl = new QHBoxLayout(jos);
    jl->setContentsMargins(0, 0, 0, 0);
    RzBitBtn11 = new QPushButton(QStringLiteral("RzBitBtn11"), jos);
    RzBitBtn11->setObjectName(QStringLiteral("RzBitBtn11"));
    connect(RzBitBtn11, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { AfiseazaVenituriTotale(); }); });
    jl->addWidget(RzBitBtn11);
    jl->addStretch();
    for (auto [edit, text, nume] : {std::tuple{&RzEdit1, "Venit lunar total al familiei:", "RzEdit1"},
                                    std::tuple{&RzEdit2, "Venit net lunar pe membru de familie:", "RzEdit2"}}) {
        Eticheta(QString::fromLatin1(text), jos, jl);
        *edit = new QLineEdit(jos);
        (*edit)->setObjectName(QLatin1String(nume));
        (*edit)->setReadOnly(true);
        (*edit)->setEnabled(false);
        (*edit)->setAlignment(Qt::AlignRight);
        (*edit)->setFixedWidth(110);
        jl->addWidget(*edit);
    }
    coloana->addWidget(RzPageControl2, 1);
    coloana->addWidget(jos);
}

// Builds one income item: a checkbox and, under it, a row of document fields that stays hidden
// until the box is ticked. An item with a panel name gets its own panel, so that its height can
// follow the tick; the others go straight into the given column.
void TFrameDate_DatePersonale::construiesteElementH(const Element &e, QWidget *pagina, QVBoxLayout *coloana)
{
    QWidget *panou = pagina;
    QVBoxLayout *pl = coloana;
    if (!e.Panou.isEmpty()) {
        panou = new QWidget(pagina);
        panou->setObjectName(e.Panou);
        m_panouri.insert(e.Panou, panou);
        pl = new QVBoxLayout(panou);
        pl->setContentsMargins(0, 2, 0, 2);
        pl->setSpacing(2);
        coloana->addWidget(panou);
        if (!e.InaltimeFixa)
            panou->setFixedHeight(e.InaltimeNebifat);
    }
    auto *bifa = new BifaCuTextLung(QLatin1String(e.Venit->Denumire), panou);
    bifa->setObjectName(e.Cod);
    m_controale.insert(e.Cod, bifa);
    pl->addWidget(bifa);

    auto *rand = new QWidget(panou);
    rand->setObjectName(e.Rand());
    m_controale.insert(e.Rand(), rand);
    auto *rl = new QHBoxLayout(rand);
    rl->setContentsMargins(18, 0, 0, 0);
    auto *document = Eticheta(QLatin1String(e.Venit->Document), rand, rl);
    QFont gros = document->font();
    gros.setBold(true);
    document->setFont(gros);
    // where the file is narrower than the row, the document's name takes a second line instead of pushing
    // the amount out of sight
    document->setWordWrap(true);
    rl->setStretch(0, 1);
    auto adauga = [&](const char *text, QWidget *w, const QString &nume, int latime) {
        Eticheta(QString::fromLatin1(text), rand, rl);
        w->setObjectName(nume);
        w->setFixedWidth(latime);
        m_controale.insert(nume, w);
        rl->addWidget(w);
    };
    auto *seria = new QLineEdit(rand);
    const QString tabela = QStringLiteral("PERSOANE_H%1").arg(e.Venit->Sectiune);
    seria->setMaxLength(e.LatimeSeria);
    // Two limits are given: the item's own width, then the length of the column that stores the
    // value, for section 5 looked up in table PERSOANE_H5.
    LimiteazaLa(seria, LungimiColoane::Lungime(tabela, e.Cod + QStringLiteral("_SERIA")));
    adauga("Seria:", seria, e.Seria(), 70);
    auto *nr = new QLineEdit(rand);
    nr->setMaxLength(e.LatimeNr);
    LimiteazaLa(nr, LungimiColoane::Lungime(tabela, e.Cod + QStringLiteral("_NR")));
    adauga("Nr:", nr, e.Nr(), 121);
    auto *data = new QDateEdit(rand);
    data->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    data->setMinimumDate(ZiuaZero);
    data->setCalendarPopup(true);
    // Qt shows this text instead of the date when the date equals the minimum, so the zero date
    // looks blank. An empty text would switch the feature off, hence the space.
    data->setSpecialValueText(QStringLiteral(" "));   // the zero date is no date
    data->setDate(ZiuaZero);
    adauga("Din data:", data, e.Data(), 121);
    auto *valoare = new TKebNumEditLimitat(rand, LungimiColoane::Lungime(tabela, e.Cod + QStringLiteral("_VALOARE")));
    valoare->SetFaraMinus(true);   // an income is never below zero
    valoare->SetRightAlignNonEdit(true);
    valoare->SetAutoSelectOnEnter(true);
    valoare->setFixedHeight(22);
    adauga("Valoare:", valoare, e.Valoare(), 86);
    valoare->installEventFilter(this);   // formatted on leaving (eventFilter)
    pl->addWidget(rand);
    rand->hide();

    // The handlers keep this pointer as long as the controls live, so e must be an entry of the
    // item table and not a temporary copy.
    const Element *el = &e;
    connect(bifa, &QCheckBox::toggled, this, [this, el] { AfiseazaErorile([this, el] { bifaHSchimbata(*el); }); });
    // textChanged also fires when code sets or clears the text, which is how unticking an item
    // empties its series and number in the model.
    for (auto [edit, seriaNu] : {std::pair{seria, true}, std::pair{nr, false}})
        connect(edit, &QLineEdit::textChanged, this, [this, el, seriaNu = seriaNu](const QString &t) {
            if (FacModificarileInitiale)
                return;
            const CampuriModel c = InModel(*Persoana_InFisaPersonala->InfoPersoana, *el);
            *(seriaNu ? c.Seria : c.Nr) = t;
            anunta();
        });
    connect(data, &QDateEdit::dateChanged, this, [this, el, data](const QDate &z) {
        AfiseazaErorile([&] {
            if (FacModificarileInitiale)
                return;
            *InModel(*Persoana_InFisaPersonala->InfoPersoana, *el).Data =
                z <= ZiuaZero ? TDateTime() : TDateTime::FromDate(z);
            if (el->DataInViitor)
                anunta();
            else
                VerificaDataDinViitor(data);
        });
    });
    connect(valoare, &TKebNumEdit::OnChange, this, [this, el, valoare] {
        AfiseazaErorile([&] {
            if (FacModificarileInitiale)
                return;
            *InModel(*Persoana_InFisaPersonala->InfoPersoana, *el).Valoare = valoare->AsCurrency();
            // every amount, H5_11's too, reaches the totals at once
            AfiseazaVenituriTotale();
            anunta();
        });
    });
}

// Leads to one callback per change. With a date five days ahead, the handler has already stored
// it; setDate then moves the control to today, the handler runs again, stores today and comes back
// here, where anunta is called. The outer call returns without a second one.
void TFrameDate_DatePersonale::VerificaDataDinViitor(QDateEdit *d)
{
    if (d && d->date() > QDate::currentDate()) {
        d->setDate(QDate::currentDate());   // stores today through the date handler, which calls back
        return;
    }
    anunta();
}

// Only lays out; field values and model stay as they are. An item has one pair of heights for a
// click and another for loading, so laIncarcare must say which case this is.
void TFrameDate_DatePersonale::aranjeazaElementH(const Element &e, bool bifat, bool laIncarcare)
{
    Control(e.Rand())->setVisible(bifat);
    QWidget *panou = m_panouri.value(e.Panou);
    if (panou && !e.InaltimeFixa) {
        if (laIncarcare)
            panou->setFixedHeight(bifat ? e.InaltimeBifatIncarcare : e.InaltimeNebifatIncarcare);
        else
            panou->setFixedHeight(bifat ? e.InaltimeBifat : e.InaltimeNebifat);
    }
}

// Sizes a pension group from its items' panels; numar may be any item number in the group.
// setFixedHeight also sets the minimum height, so the sum is right at once, without waiting for a
// layout pass. Panels of 24, 24 and 52 give 18 + 100 = 118. Call it after aranjeazaElementH, or
// the old heights are added up.
void TFrameDate_DatePersonale::aranjeazaPensiile(int numar)
{
    const GrupPensii *g = GrupulPensiei(numar);
    if (!g)
        return;
    int inaltime = 18;
    for (int k : g->Numere)
        inaltime += m_panouri.value(Cauta(QStringLiteral("H5_%1").arg(k))->Panou)->minimumHeight();
    m_panouri.value(QLatin1String(g->Panou))->setFixedHeight(inaltime);
}

// Runs for a click and also when loading changes the checkbox. Layout and clearing happen in both
// cases; only the writing of the tick is skipped while loading.
void TFrameDate_DatePersonale::bifaHSchimbata(const Element &e)
{
    const bool bifat = static_cast<QCheckBox *>(Control(e.Cod))->isChecked();
    aranjeazaElementH(e, bifat, false);
    // When the clerk unticks, blanking the series, number and date sets off their change handlers,
    // which blank the model too. During loading those handlers return at once and the stored
    // values stay.
    if (!bifat) {
        Edit(e.Seria())->clear();
        Edit(e.Nr())->clear();
        static_cast<QDateEdit *>(Control(e.Data()))->setDate(ZiuaZero);
        static_cast<TKebNumEdit *>(Control(e.Valoare()))->SetAsCurrency(Currency());
    }
    // Must follow aranjeazaElementH, because the group adds up the panel heights just set.
    if (e.Sectiune() == 5)
        aranjeazaPensiile(e.Numar());
    if (FacModificarileInitiale)
        return;
    *InModel(*Persoana_InFisaPersonala->InfoPersoana, e).Bifa = bifat ? 1 : 0;
    anunta();
}

// Needs FacModificarileInitiale set by the caller. The order matters: a changed checkbox runs
// bifaHSchimbata, which applies the click heights and, on an untick, blanks the fields, so the
// loading heights and stored values come after it. The layout call is needed anyway, since
// setChecked on an unchanged box sends no signal.
void TFrameDate_DatePersonale::incarcaElementH(const Element &e)
{
    const CampuriModel c = InModel(*Persoana_InFisaPersonala->InfoPersoana, e);
    const bool bifat = *c.Bifa == 1;
    static_cast<QCheckBox *>(Control(e.Cod))->setChecked(bifat);
    aranjeazaElementH(e, bifat, true);
    Edit(e.Seria())->setText(*c.Seria);
    Edit(e.Nr())->setText(*c.Nr);
    auto *data = static_cast<QDateEdit *>(Control(e.Data()));
    data->setDate(c.Data->Days() > 0 ? c.Data->ToDate() : ZiuaZero);
    static_cast<TKebNumEdit *>(Control(e.Valoare()))->SetAsCurrency(*c.Valoare);
}

// Covers the household answer and sections 1 and 2; IncarcaSectiuneaH loads the later ones. Unlike
// that method it does not set FacModificarileInitiale, so the caller must.
void TFrameDate_DatePersonale::incarcaInceputSectiuneaH()
{
    const int h0 = Persoana_InFisaPersonala->Persoana->H0;
    // incarcaGrupRadio asks the same function with the same two values, so both tabs show the same
    // button. An answer of 3 checks the third button, index 2.
    const int raspuns = CampuriLocuinta::RaspunsGospodarire(h0, Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F->F_GOSPODARESTE);
    if (raspuns > 0)   // tab F's answer when H0 holds none
        AlegeButon({RzRadioButton1, RzRadioButton2, RzRadioButton3}, raspuns - 1);
    else if (h0 >= 0 && h0 <= 3)   // another value leaves the buttons as they are
        AlegeButon({RzRadioButton1, RzRadioButton2, RzRadioButton3}, h0 - 1);
    for (const Element &e : Elemente())
        if (e.Sectiune() <= 2)
            incarcaElementH(e);
}

void TFrameDate_DatePersonale::IncarcaSectiuneaH()
{
    QScopedValueRollback<bool> mut(FacModificarileInitiale, true);
    incarcaElementH(*Cauta(QStringLiteral("H3_1")));
    for (const Element *e : Pagina(4))
        incarcaElementH(*e);
    for (int k : {1, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10})
        incarcaElementH(*Cauta(QStringLiteral("H5_%1").arg(k)));
    // Ticks changed during loading sized the groups from the click heights, so each group is
    // measured again once its items have their loading heights.
    for (const GrupPensii &g : GrupuriPensii())
        aranjeazaPensiile(g.Numere.front());
    for (const Element &e : Elemente())
        if (e.Sectiune() >= 6)
            incarcaElementH(e);
}

// CalculeazaVenituri makes the sums in the model and must run before they are shown. The loaders
// above do not call this method, and the amount handler returns before it while they run.
void TFrameDate_DatePersonale::AfiseazaVenituriTotale()
{
    Persoana_InFisaPersonala->CalculeazaVenituri();
    RzEdit1->setText(Bani(Persoana_InFisaPersonala->VenitLunarTotalAlFamiliei));
    RzEdit2->setText(Bani(Persoana_InFisaPersonala->VenitLunarPerMembruDeFamilie));
}
