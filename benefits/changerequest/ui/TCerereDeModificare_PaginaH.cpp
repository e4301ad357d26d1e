/*
 * Builds page H, where the household's income is entered, and shows the calculated totals. The
 * tabs and rows are generated from CategoriiVenit and ElementeVenitSectiune, so a new element
 * there brings its own row. Each row is tied to Obiect->h(n, k) in both directions: the signals of
 * its controls write through scrie, and a function handed to laIncarcare puts the stored values
 * back. The question at the top is mirrored with the one on tab F, and AfiseazaVenituri refreshes
 * the two read-only totals.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ElementeVenit.h"
#include "benefits/changerequest/ui/LungimiColoane.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "personfile/frame/ui/BifaCuTextLung.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using UStructuriDate::ElementVenit;

namespace {

// The controls of one income row.
struct RandVenit
{
    // These are plain pointers to widgets owned by their Qt parents, so the struct can be copied
    // into the lambdas and remain usable after the loop that filled it.
    QCheckBox *Bifa;
    QLineEdit *Seria, *Nr;
    QDateEdit *Data;
    TKebNumEdit *Valoare;
    std::vector<QWidget *> Detalii;   // shown with the tick: the fields and their five labels
};

// Pairs the buttons by position: option i here answers to option i on tab F, so both groups need
// the same options in the same order and number. Tab F must be built first, since its buttons are
// looked up by name.
void LeagaGospodarirea(TCerereDeModificareACereriiInitiale *w, const std::vector<QRadioButton *> &h0)
{
    // tab F asks the same question: one answer, shown on both tabs and written to both properties
    std::vector<QRadioButton *> f;
    for (const char *n : CampuriLocuinta::CautaGrup("F_GOSPODARESTE")->Butoane)
        f.push_back(w->C<QRadioButton>(QLatin1String(n)));
    for (const auto &[de, la] : {std::pair{h0, f}, std::pair{f, h0}})
        for (size_t i = 0; i < de.size(); ++i)
            QObject::connect(de[i], &QRadioButton::toggled, w, [b = la[i]](bool on) {
                // Reacts to a tick only, and only if the twin is not ticked yet; this is what
                // stops the two buttons from setting each other off in turn. Unticking the others
                // is left to each group.
                if (on && !b->isChecked())
                    b->setChecked(true);
            });
    // pages F and H are filled by now: where older rows hold one answer only, both show it
    w->laIncarcare([w, h0, f] {
        const int cod = CampuriLocuinta::RaspunsGospodarire(w->Obiect->h0.Valoare(), w->Obiect->f_gospodareste.Valoare());
        // The code counts from 1 and the vectors from 0, so code 2 ticks the button at index 1 in
        // both groups. With 0 or less neither question has an answer, and nothing is ticked.
        if (cod > 0) {
            h0[size_t(cod - 1)]->setChecked(true);
            f[size_t(cod - 1)]->setChecked(true);
        }
    });
}

}  // namespace

void TCerereDeModificareACereriiInitiale::construiestePaginaH(QTabWidget *pc)
{
    auto *p = new QWidget(pc);
    pc->addTab(p, QStringLiteral("H"));
    auto *l = new QVBoxLayout(p);
    auto *sus = new QWidget(p);
    sus->setLayout(new QVBoxLayout);
    l->addWidget(sus);
    Pagina g = grup(sus, QStringLiteral("FAMILIA sau PERSOANA INDREPTATITA gospodareste:"));
    const std::vector<QRadioButton *> h0 =
        g.radio({"RzRadioButton1", "RzRadioButton2", "RzRadioButton3"},
                {QStringLiteral("Singura"), QStringLiteral("Impreuna cu alta(e) persoana(e) singura(e)"),
                 QStringLiteral("Impreuna cu alta(e) familie(i)")},
                {1, 2, 3}, "h0");
    LeagaGospodarirea(this, h0);
    // The pairs hold the addresses of the two members, so that one loop body can create both
    // fields. They are read-only because AfiseazaVenituri alone writes them here.
    for (auto [camp, titlu] : {std::pair{&RzEdit1, "Venit lunar total al familiei:"},
                               std::pair{&RzEdit2, "Venit net lunar pe membru de familie:"}}) {
        *camp = ControaleDialog::Text(g.Grup, camp == &RzEdit1 ? "RzEdit1" : "RzEdit2");
        (*camp)->setReadOnly(true);
        g.eticheta(QLatin1String(titlu), *camp);
    }

    RzPageControl2 = new QTabWidget(p);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    l->addWidget(RzPageControl2, 1);
    for (const UStructuriDate::CategorieVenit &cat : UStructuriDate::CategoriiVenit()) {
        QWidget *tab = pagina(RzPageControl2, QLatin1String(cat.Denumire));
        const int n = cat.Sectiune;
        if (*cat.Nota) {
            auto *nota = new QLabel(QLatin1String(cat.Nota), tab);
            nota->setWordWrap(true);
            tab->layout()->addWidget(nota);
        }
        std::vector<ElementVenit> elemente = UStructuriDate::ElementeVenitSectiune(n);
        // rows of a grouped tab stand in their groups, the groups in the order first met
        std::stable_sort(elemente.begin(), elemente.end(), [&](const ElementVenit &a, const ElementVenit &b) {
            auto loc = [&](const ElementVenit &e) {
                for (size_t i = 0; i < elemente.size(); ++i)
                    if (qstrcmp(elemente[i].Grupa, e.Grupa) == 0)
                        return i;
                return elemente.size();
            };
            return loc(a) < loc(b);
        });
        QWidget *parinte = tab;
        QString grupa;
        for (const ElementVenit &e : elemente) {
            // A box is opened where the group name changes, so rows of groups A, A, B give two
            // boxes. A row without a group goes into the current parent, which is the tab itself
            // until the first box is opened.
            if (*e.Grupa && grupa != QLatin1String(e.Grupa)) {
                grupa = QLatin1String(e.Grupa);
                parinte = new QGroupBox(grupa, tab);
                parinte->setLayout(new QVBoxLayout);
                tab->layout()->addWidget(parinte);
            }
            const QString cod = e.Cod();
            const int k = e.Numar;
            auto *panou = new QFrame(parinte);
            // Sections 2 and 4 name the pane after the element's code plus "_P"; the others use
            // their numbers, so element 5 of section 3 gets "HP3_5".
            panou->setObjectName(n == 2 || n == 4 ? cod + QStringLiteral("_P") : QStringLiteral("HP%1_%2").arg(n).arg(k));
            parinte->layout()->addWidget(panou);
            auto *pl = new QVBoxLayout(panou);
            pl->setContentsMargins(2, 2, 2, 2);
            pl->setSpacing(2);
            RandVenit r;
            // the long captions wrap in the pane's width instead of widening the page
            r.Bifa = new BifaCuTextLung(QLatin1String(e.Denumire), panou);
            r.Bifa->setObjectName(cod);
            pl->addWidget(r.Bifa);
            auto *rand = new QWidget(panou);
            auto *rl = new QHBoxLayout(rand);
            rl->setContentsMargins(18, 0, 0, 0);
            pl->addWidget(rand);
            // The container is hidden together with what it holds, so an unticked row takes up no
            // more than its tick box needs.
            r.Detalii.push_back(rand);
            auto *doc = new QLabel(QLatin1String(e.Document), rand);
            doc->setObjectName(cod + QStringLiteral("_0_L"));
            doc->setWordWrap(true);
            rl->addWidget(doc, 1);
            r.Detalii.push_back(doc);
            // The temporary byte array behind constData() lives until the end of the full
            // expression, which is long enough for the call.
            r.Seria = ControaleDialog::Text(rand, (cod + QStringLiteral("_Adeverinta_Seria")).toLatin1().constData());
            r.Nr = ControaleDialog::Text(rand, (cod + QStringLiteral("_Adeverinta_NR")).toLatin1().constData());
            r.Data = ControaleDialog::Data(rand, (cod + QStringLiteral("_Adeverinta_Data")).toLatin1().constData());
            // The limits come from the columns of the same element: for section 3 the table is
            // PERSOANE_H3, and the column is the element's code followed by _SERIA, _NR or
            // _VALOARE.
            const QString tabela = QStringLiteral("PERSOANE_H%1").arg(n);
            LimiteazaLa(r.Seria, LungimiColoane::Lungime(tabela, cod + QStringLiteral("_SERIA")));
            LimiteazaLa(r.Nr, LungimiColoane::Lungime(tabela, cod + QStringLiteral("_NR")));
            r.Valoare = new TKebNumEditLimitat(rand, LungimiColoane::Lungime(tabela, cod + QStringLiteral("_VALOARE")));
            r.Valoare->setObjectName(cod + QStringLiteral("_valoare"));
            static_cast<TKebNumEditLimitat *>(r.Valoare)->SetFaraMinus(true);   // an income is never below zero
            r.Valoare->setFixedHeight(22);
            const char *etichete[] = {"Seria:", "Nr:", "Din data:", "Valoare:"};
            QWidget *campuri[] = {r.Seria, r.Nr, r.Data, r.Valoare};
            // as wide as the person file's section H: the amount box refuses digits it cannot show
            const int latimi[] = {70, 121, 121, 86};
            for (int i = 0; i < 4; ++i) {
                auto *et = new QLabel(QLatin1String(etichete[i]), rand);
                // The numbering goes on from the document label, which took 0 above, so these four
                // labels end in _1_L to _4_L.
                et->setObjectName(cod + QStringLiteral("_%1_L").arg(i + 1));
                campuri[i]->setFixedWidth(latimi[i]);
                rl->addWidget(et);
                rl->addWidget(campuri[i]);
                r.Detalii.push_back(et);
                r.Detalii.push_back(campuri[i]);
            }
            for (QWidget *d : r.Detalii)
                d->setVisible(false);

            // Shows or hides the details and records the tick. Unticking also empties the fields,
            // and since their own signals are connected below, clearing the two texts empties them
            // in Obiect as well and not just on the screen. The row is captured by value because r
            // is gone once the loop moves on.
            auto tick = [this, r, n, k](bool bifat) {
                for (QWidget *d : r.Detalii)
                    d->setVisible(bifat);
                if (!bifat) {
                    r.Seria->clear();
                    r.Nr->clear();
                    ControaleDialog::ScrieData(r.Data, TDateTime());
                    r.Valoare->SetText(QString());
                }
                scrie([&](TObiect &o) { o.h(n, k).Bifa = bifat ? 1 : 0; });
            };
            connect(r.Bifa, &QCheckBox::toggled, this, tick);
            connect(r.Seria, &QLineEdit::textChanged, this,
                    [this, n, k](const QString &t) { scrie([&](TObiect &o) { o.h(n, k).Seria = t; }); });
            connect(r.Nr, &QLineEdit::textChanged, this,
                    [this, n, k](const QString &t) { scrie([&](TObiect &o) { o.h(n, k).Nr = t; }); });
            connect(r.Data, &QDateEdit::dateChanged, this, [this, n, k, d = r.Data] {
                scrie([&](TObiect &o) { o.h(n, k).Data = ControaleDialog::CitesteData(d); });
            });
            connect(r.Valoare, &TKebNumEdit::OnChange, this, [this, n, k, v = r.Valoare] {
                // An empty box is stored as a zero amount, and the text is converted only when
                // there is some.
                scrie([&](TObiect &o) { o.h(n, k).Valoare = v->Text().isEmpty() ? Currency() : v->AsCurrency(); });
            });
            laIncarcare([this, r, n, k, tick] {
                const VenitCM &h = Obiect->h(n, k);
                r.Bifa->setChecked(h.Bifa.Valoare() == 1);
                // Called by hand because setChecked emits toggled only when the state changes, so
                // a row that stays unticked would not be set up. It must come before the values
                // are written, as it clears the fields of an unticked row.
                tick(r.Bifa->isChecked());
                r.Seria->setText(h.Seria.Valoare());
                r.Nr->setText(h.Nr.Valoare());
                ControaleDialog::ScrieData(r.Data, h.Data.Valoare());
                // a value stored below zero shows as it is, for the save to ask for it corrected
                h.Valoare.Valoare() != Currency() ? r.Valoare->SetAsCurrency(h.Valoare.Valoare())
                                                  : r.Valoare->SetText(QString());
            });
        }
    }
}

void TCerereDeModificareACereriiInitiale::AfiseazaVenituri()
{
    // Has to come first: both totals shown below are read from the fields this calculation leaves
    // in Obiect. Callers run this method after changing the dependants or the composition, so that
    // the page does not keep old sums.
    Obiect->CalculeazaVenituri();
    QString s;
    CurrToStrRo(2, s, Obiect->VenitLunarTotalAlFamiliei);
    RzEdit1->setText(s);
    CurrToStrRo(2, s, Obiect->VenitLunarPerMembruDeFamilie);
    RzEdit2->setText(s);
}
