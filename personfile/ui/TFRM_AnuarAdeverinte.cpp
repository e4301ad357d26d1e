/*
 * Shows the certificates of one income item and lets the user add, change or delete them.
 * InitializareFrame must come first: it gives the item and the list that the buttons work on, and
 * the list pointer is null until then. Each button handler follows the same path: ask the user,
 * change the list through the AnuarAdeverinte functions, set AdeverintaDeCopiat, then call anunta,
 * which reloads the rows and calls AmSchimbatCeva. The rows on screen are indexes into m_linii,
 * whose pointers this class never frees.
 */
#include "personfile/ui/TFRM_AnuarAdeverinte.h"

#include "casemodel/UAsistentaInput_Linii.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/TFRM_AnuarAdeverinteLogica.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/ui/TAdaugaAdeverintaLunara.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace AnuarAdeverinte;

TFRM_AnuarAdeverinte::TFRM_AnuarAdeverinte(QWidget *parent) : QWidget(parent)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFixedHeight(92);
    l->addWidget(Label1);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(VT, 1);
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("Data inregistrarii")},
        {QStringLiteral("Serie")},
        {QStringLiteral("Numar")},
        {QStringLiteral("Valoare"), Qt::AlignRight | Qt::AlignVCenter}});
    // Cells are read from the certificate itself when the view asks, so no text is kept here. The
    // default branch serves column 3, the amount.
    m_lista->Model().SeteazaText([this](int rand, int coloana) {
        const auto &r = *m_linii.at(size_t(rand))->ISTORIC_ADEVERINTE_VENIT;
        switch (coloana) {
        case 0: return GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(r.DATA_ADEVERINTA);
        case 1: return r.SERIE_ADEVERINTA;
        case 2: return r.NR_ADEVERINTA;
        default: {
            QString s;
            CurrToStrRo(2, s, r.VALOARE);
            return s;
        }
        }
    });
    VT->header()->setStretchLastSection(false);

    auto *jos = new QWidget(this);
    jos->setFixedHeight(41);
    auto *jl = new QHBoxLayout(jos);
    // The pairs hold the addresses of the member pointers, so `*b =` sets Adauga, Modifica and
    // Sterge themselves. The connections below need them set. The one text is both caption and
    // object name.
    for (auto [b, text] : {std::pair{&Adauga, "Adauga"}, std::pair{&Modifica, "Modifica"}, std::pair{&Sterge, "Sterge"}}) {
        *b = new QPushButton(QLatin1String(text), jos);
        (*b)->setObjectName(QLatin1String(text));
        jl->addWidget(*b);
    }
    jl->addStretch();
    l->addWidget(jos);
    connect(Adauga, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { AdaugaClick(); }); });
    connect(Modifica, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { ModificaClick(); }); });
    connect(Sterge, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { StergeClick(); }); });
    AjusteazaColoanele();
}

void TFRM_AnuarAdeverinte::InitializareFrame(const QString &tip, UAsistentaInput::TListaAdeverinteVenit *lista,
                                             const QString &text)
{
    // The list is kept by pointer, not copied, so it must live as long as the frame uses it. Both
    // fields are set before PopuleazaVT, which reads them.
    Tip = tip;
    ListaAdeverinteVenit = lista;
    Label1->setText(text);
    PopuleazaVT();
}

void TFRM_AnuarAdeverinte::PopuleazaVT()
{
    // m_linii is replaced before the count is announced, since the cell texts come from it. The
    // widths are fitted last, to the new contents.
    m_linii = Linii(*ListaAdeverinteVenit, Tip);
    m_lista->Populeaza(int(m_linii.size()));
    AjusteazaColoanele();
}

void TFRM_AnuarAdeverinte::AjusteazaColoanele()
{
    // the number takes what the others leave, none narrower than what it holds: a large amount reads whole
    PotrivesteColoanele(VT, {100, 0, 0, 70}, {2});
}

void TFRM_AnuarAdeverinte::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AjusteazaColoanele();
}

// Gives nullptr when no row is selected; the handlers for change and delete test for it before
// they open a dialog or ask a question.
UAsistentaInput::TLinieAdeverinteVenit *TFRM_AnuarAdeverinte::selectata() const
{
    const int r = m_lista->RandSelectat();
    return r < 0 ? nullptr : m_linii.at(size_t(r));
}

void TFRM_AnuarAdeverinte::anunta(QObject *buton)
{
    // The rows are reloaded first, so the callback finds the frame up to date. Callers set
    // AdeverintaDeCopiat before this call, for the callback to read.
    PopuleazaVT();
    if (AmSchimbatCeva)
        AmSchimbatCeva(buton);
}

namespace {

// The dialog for the item, its series and number held to the item's columns.
bool Dialog(QWidget *parinte, const QString &tip, const UStructuriDate::TISTORIC_ADEVERINTE_VENIT *r,
            DateAdeverinta &d)
{
    // A null `r` means a new certificate and opens the form blank. `d` is written only when the
    // dialog is accepted; on a cancel the function returns false and the caller leaves the list as
    // it was.
    TAdaugaAdeverintaLunara f(parinte);
    // An item that is not found leaves the form's own limits in place.
    if (const ElementeSectiuneaH::Element *e = ElementeSectiuneaH::Cauta(tip))
        f.LimiteazaLatimile(e->LatimeSeria, e->LatimeNr);
    if (r)
        f.InitializareForm(r->DATA_ADEVERINTA, r->SERIE_ADEVERINTA, r->NR_ADEVERINTA, r->VALOARE);
    else
        f.InitializareForm(TDateTime(), QString(), QString(), Currency());
    if (ArataFereastraModala(f) != QDialog::Accepted)
        return false;
    d = {f.Data(), f.Serie(), f.Numar(), f.Suma()};
    return true;
}

} // namespace

void TFRM_AnuarAdeverinte::AdaugaClick()
{
    DateAdeverinta d;
    if (!Dialog(this, Tip, nullptr, d))
        return;
    // The namespace must be spelled out: inside the class, plain Adauga is the button, as in the
    // next line. The same holds for Modifica and Sterge below.
    AdeverintaDeCopiat = AnuarAdeverinte::Adauga(*ListaAdeverinteVenit, Tip, d);
    anunta(Adauga);
}

void TFRM_AnuarAdeverinte::ModificaClick()
{
    UAsistentaInput::TLinieAdeverinteVenit *l = selectata();
    if (!l) {
        ShowMessage(QStringLiteral("Nu ati selectat adeverinta careia doriti sa-i aduceti modificari!"));
        return;
    }
    DateAdeverinta d;
    if (!Dialog(this, Tip, l->ISTORIC_ADEVERINTE_VENIT.get(), d))
        return;
    AnuarAdeverinte::Modifica(*l, d);
    // The line just changed is the one to copy, even if it is not the last in the list.
    AdeverintaDeCopiat = l;
    anunta(Modifica);
}

void TFRM_AnuarAdeverinte::StergeClick()
{
    UAsistentaInput::TLinieAdeverinteVenit *l = selectata();
    if (!l) {
        ShowMessage(QStringLiteral("Doriti sa eliminati o adeverinta, dar nu ati selectat-o!"));
        return;
    }
    // Any answer other than Da, closing the question included, keeps the certificate.
    if (MessageDlg(IntrebareStergere(*l->ISTORIC_ADEVERINTE_VENIT), TipMesaj::Avertisment,
                   {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    AnuarAdeverinte::Sterge(*l);
    // Chosen after the delete, so that the removed certificate is not the one picked; nullptr
    // means that none is left to copy.
    AdeverintaDeCopiat = UltimaAdeverinta(*ListaAdeverinteVenit, Tip);
    anunta(Sterge);
}
