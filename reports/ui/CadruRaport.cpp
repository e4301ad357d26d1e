/*
 * Builds the window frame that report choices share, and the helpers that carry data from text
 * rows to the preview. The constructor lays out title, choices and button; with a filter, choices
 * and button stay hidden until OnClickDown has copied the filter's results and called DupaFiltru.
 * A click on the button runs the subclass's RzBitBtn1Click inside CuMesajLaEroare. UmpleTabel and
 * ScrieAntet rebuild tables as text, and ArataRaport joins them by name with one page design.
 */
#include "CadruRaport.h"

#include "TFRM_FiltruSelectieStandard.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"

#include "reports/ui/IesireRaport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QPushButton>
#include <QVBoxLayout>

void CuMesajLaEroare(const std::function<void()> &f)
{
    try {
        f();
    } catch (const std::exception &e) {
        // Exceptions not derived from std::exception are not caught here and go on to the caller.
        ShowMessage(MesajEroare(e));
    }
}

void UmpleTabel(report::DataTable &t, const TabelText &d)
{
    // Starting from a new table drops the old fields as well as the rows, so the same table can be
    // filled again with other columns.
    t = report::DataTable();
    for (const QString &c : d.Coloane)
        t.AddField(c, report::FieldKind::Text);
    for (const QStringList &r : d.Randuri) {
        const int i = t.Append();
        // The row's own length sets the limit: a shorter row leaves its last fields as Append made
        // them, and a row must not be longer than Coloane.
        for (int c = 0; c < r.size(); ++c)
            t.Set(i, c, r[c]);
    }
}

void ScrieAntet(report::DataTable &t, std::initializer_list<std::pair<const char *, QString>> campuri)
{
    t = report::DataTable();
    for (const auto &c : campuri)
        t.AddField(QLatin1String(c.first), report::FieldKind::Text);
    // The fields are all added before the single row, and the second pass then fills that row by
    // field name.
    t.Append();
    for (const auto &c : campuri)
        t.Set(QLatin1String(c.first), c.second);
}

void ArataRaport(const macheta::Anexa &a, std::initializer_list<std::pair<const char *, const report::DataTable *>> tabele,
                 QWidget *parinte, QPageLayout::Orientation o)
{
    report::Report r;
    r.title = a.titluDocument;
    // These names must be the ones used in the design's expressions, such as fDateGenerale in
    // [fDateGenerale."CUI"].
    for (const auto &t : tabele)
        r.AddTable(QLatin1String(t.first), *t.second);
    r.SetVariable(QStringLiteral("Time"), QTime::currentTime().toString(QStringLiteral("HH:mm")));
    r.pages.push_back(macheta::Pagina(a));
    // Pagina sets landscape itself, so the caller's orientation has to be written after it.
    r.pages.back().orientation = o;
    ArataPrevizualizareRaport(r, parinte);
}

CadruRaport::CadruRaport(QWidget *owner, const char *nume, const QString &titlu, bool cuFiltru) : QFrame(owner)
{
    setObjectName(QLatin1String(nume));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(titlu, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    l->addWidget(Label1);

    RzPanel5 = new QFrame(this);
    RzPanel5->setObjectName(QStringLiteral("RzPanel5"));
    auto *lp = new QVBoxLayout(RzPanel5);
    lp->setContentsMargins(0, 0, 0, 0);
    Alegeri = new QWidget(RzPanel5);
    Alegeri->setObjectName(QStringLiteral("Alegeri"));
    m_alegeri = new QVBoxLayout(Alegeri);
    lp->addWidget(Alegeri);
    l->addWidget(RzPanel5, 1);

    RzPanel4 = new QFrame(this);
    RzPanel4->setObjectName(QStringLiteral("RzPanel4"));
    auto *lb = new QHBoxLayout(RzPanel4);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addStretch();
    RzBitBtn1 = new QPushButton(QStringLiteral("Tipareste"), RzPanel4);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    lb->addWidget(RzBitBtn1);
    l->addWidget(RzPanel4);
    // The virtual call is resolved at the click, so the subclass's method runs although the
    // connection is made in the base constructor.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { CuMesajLaEroare([this] { RzBitBtn1Click(); }); });

    if (cuFiltru) {
        FRM = new TFRM_FiltruSelectieStandard(RzPanel5);
        // Position 0 puts the filter above Alegeri, which is already in this layout.
        lp->insertWidget(0, FRM);
        FRM->AmTerminatTreaba = [this](QObject *s) { OnClickDown(s); };
        Alegeri->setVisible(false);
        RzBitBtn1->setVisible(false);
        RzPanel4->setFixedHeight(5);
    } else {
        RzPanel4->setFixedHeight(41);
    }
}

void CadruRaport::OnClickDown(QObject *)
{
    TOTAL_CONDITIE = FRM->TOTAL_CONDITIE;
    TOTAL_ORDERBY = FRM->TOTAL_ORDERBY;
    OUT_SQL = FRM->OUT_SQL;
    OUT_SQL_DE_COMPETITIE = FRM->OUT_SQL_DE_COMPETITIE;
    Selectie = FRM->Selectie;
    Alegeri->setVisible(true);
    RzBitBtn1->setVisible(true);
    RzPanel4->setFixedHeight(41);
    // Comes last, so that an override finds the filter's texts copied and the choices visible.
    DupaFiltru();
}

void CadruRaport::Rand(const QString &eticheta, QWidget *w)
{
    // The form is made at the first row, with a stretch after it that keeps the rows at the top.
    // Widgets a subclass adds to LayoutAlegeri() before the first Rand stand above the form; those
    // added later stand below the stretch.
    if (!m_formular) {
        m_formular = new QFormLayout;
        m_alegeri->addLayout(m_formular);
        m_alegeri->addStretch();
    }
    m_formular->addRow(eticheta, w);
}

// The prompt shifts the indexes: with it March is item 3, equal to the month number, without it
// March is item 2.
QComboBox *CadruRaport::ComboLuni(const char *nume, const QString &prompt)
{
    auto *c = new QComboBox(Alegeri);
    c->setObjectName(QLatin1String(nume));
    if (!prompt.isEmpty())
        c->addItem(prompt);
    for (int l = 1; l <= 12; ++l)
        c->addItem(NumeLunaMajuscula(l));
    return c;
}

QComboBox *CadruRaport::ComboDelegati(TListaDelegati &lista, bool dupaNume)
{
    auto *c = new QComboBox(Alegeri);
    c->setObjectName(QStringLiteral("RzComboBox2"));
    lista.PopuleazaLista(dupaNume);
    c->addItem(QStringLiteral("   ---== Selectati delegatul primariei ==---"));
    // The prompt takes item 0, so delegate i of lista.Lista is item i + 1; this holds while the
    // list keeps the order it had here.
    for (const auto &d : lista.Lista)
        c->addItem(d->Nume + QLatin1Char(' ') + d->Prenume);
    c->setCurrentIndex(0);
    return c;
}

QLineEdit *CadruRaport::EditData(const char *nume)
{
    auto *e = new QLineEdit(AziRapoarte().toString(QStringLiteral("dd.MM.yyyy")), Alegeri);
    e->setObjectName(QLatin1String(nume));
    return e;
}

bool CadruRaport::Data(const QLineEdit *e, TDateTime &d)
{
    // The format is the one EditData writes, so an untouched edit reads back as its date. A text
    // such as 31.02.2024 is no date: the answer is false and `d` stays unchanged.
    const QDate q = QDate::fromString(e->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!q.isValid())
        return false;
    d = TDateTime::FromDate(q);
    return true;
}
