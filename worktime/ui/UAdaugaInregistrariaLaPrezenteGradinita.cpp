/*
 * Edits one child's attendance for a month, with a drop-down list for each day that is not off.
 * The constructor builds the fixed parts, and InitializareForm must follow, since it copies the
 * line into LinieOriginala and LinieEditata and creates the lists. OK puts the chosen codes into
 * LinieEditata, marks the line if it differs from the original and accepts. Nothing is written to
 * the database here: the result stays in LinieEditata.
 */
#include "UAdaugaInregistrariaLaPrezenteGradinita.h"

#include "core/util/ServiciuMesaje.h"
#include "core/util/WinUtil.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

using namespace UHelper_StructuriDate_OrarGradinita;

namespace {

// The list's items after "Selectati", with the code each writes, and the note shown beside the days.
struct Situatie
{
    const char *Cod;
    const char *Text;
    const char *Titlu;
    // Null for a situation that has no note; the constructor then leaves out its title too.
    const char *Nota;
};
// Entry i is item i + 1 of each list, because item 0 is "Selectati". InitializareForm and
// BtnOKClick both rely on this shift, so the items must be added in table order.
const Situatie Situatii[] = {
    {"P", "Prezent", "Prezenta:",
     "Se foloseste pentru situatiile in care\rcopilul este prezent la gradinita.\rProgramul populeaza implicit "
     "prezente\rpentru toata lumea."},
    {"M", "Absent motivat", "Absenta\rmotivata:",
     "Conform legii 248/2015 Art. 5, alin. 3),\rse considera absenta motivata: invoirea\rde la parinti (maxim 3 zile "
     "pe luna), sau\rabsente medicale, pe baza de\rdocumente de la medic, dar care nu\rdepasesc 50% din timpul "
     "efectiv al\rlunii monitorizate."},
    {"N", "Absent nemotivat", "Absenta\rnemotivata:",
     "Absentele nemotivate, sau absentele\rmedicale cu perioada mai mare de\r50% din timpul efectiv al lunii\r"
     "monitorizate."},
    {"S", "Scutire medicala", nullptr, nullptr},
    {"L", "Zi libera", "Zi libera:", "In prgram este considerata zi libera orice\rsarbatoare legala."},
};

// Pixels: the height of a day's row, the left edge of its list and the gap kept at the panel's
// right side.
constexpr int PasRand = 25, StangaLista = 65, MargineDreapta = 10;

QString randNou(const char *text)
{
    // The texts above break their lines with a carriage return; the labels need a line feed.
    return QString::fromLatin1(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QLineEdit *editCitire(QWidget *parinte, const char *nume)
{
    auto *e = new QLineEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    e->setReadOnly(true);
    return e;
}

} // namespace

TAdaugaInregistrariaLaPrezenteGradinita::TAdaugaInregistrariaLaPrezenteGradinita(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaInregistrariaLaPrezenteGradinita"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    EditNumeCopil = editCitire(this, "EditNumeCopil");
    EditCnpCopil = editCitire(this, "EditCnpCopil");
    EditVarsta = editCitire(this, "EditVarsta");
    auto *date = new QFormLayout;
    date->addRow(QStringLiteral("Se colecteaza prezenta pentru copilul:"), EditNumeCopil);
    date->addRow(QStringLiteral("Identificat prin CNP:"), EditCnpCopil);
    date->addRow(QStringLiteral("Varsta (ani impliniti):"), EditVarsta);

    PanelZile = new QWidget(this);
    PanelZile->setObjectName(QStringLiteral("PanelZile"));
    PanelZile->setMinimumWidth(260);
    auto *note = new QVBoxLayout;
    for (const Situatie &s : Situatii) {
        if (!s.Nota)
            continue;
        auto *titlu = new QLabel(randNou(s.Titlu), this);
        QFont f = titlu->font();
        f.setBold(true);
        titlu->setFont(f);
        note->addWidget(titlu);
        note->addWidget(new QLabel(randNou(s.Nota), this));
    }
    note->addStretch();
    auto *mijloc = new QHBoxLayout;
    mijloc->addWidget(PanelZile, 1);
    mijloc->addLayout(note);

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), this);
    BtnRenunt->setObjectName(QStringLiteral("BtnRenunt"));
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BtnOK);
    jos->addWidget(BtnRenunt);

    auto *l = new QVBoxLayout(this);
    l->addLayout(date);
    l->addLayout(mijloc, 1);
    l->addLayout(jos);
    connect(BtnOK, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnOKClick(); }); });
    connect(BtnRenunt, &QPushButton::clicked, this, [this] { BtnRenuntClick(); });
    PazaRenuntare::Instaleaza(this);
}

TAdaugaInregistrariaLaPrezenteGradinita::~TAdaugaInregistrariaLaPrezenteGradinita() = default;

void TAdaugaInregistrariaLaPrezenteGradinita::InitializareForm(const TLinie &Linie, const QString &Nume_copil,
                                                               const QString &cnp_copil, int varsta, int luna, int an)
{
    // Two copies: the original stays untouched, so that BtnOKClick can tell whether a day was
    // changed.
    LinieOriginala = Linie;
    LinieEditata = Linie;
    // Turns months 1 to 12 into indexes 0 to 11: January gives 12 % 12 = 0 and December 23 % 12 =
    // 11.
    setWindowTitle(QStringLiteral("Orar pentru luna %1 %2").arg(QLatin1String(NumeLuniRo[(luna + 11) % 12])).arg(an));
    EditNumeCopil->setText(Nume_copil);
    EditCnpCopil->setText(cnp_copil);
    EditVarsta->setText(QString::number(varsta));

    // Removes the rows of an earlier call, so the form can be filled again. Only direct children
    // are deleted, because a combo box deletes its own; a recursive search would list those as
    // well and delete them twice. m_randuri merely points to these widgets, so it is emptied along
    // with them.
    qDeleteAll(PanelZile->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_randuri.clear();
    // The minimum of 260 is the floor, which leaves a list at least 260 - 65 - 10 = 185 pixels
    // wide.
    const int latime = std::max(PanelZile->width(), PanelZile->minimumWidth());
    for (int zi = 1; zi <= 31; ++zi) {
        const QString &cod = LinieEditata.Zi(zi);
        if (cod == QLatin1String("L"))
            continue;   // days off are neither shown nor edited
        // Counts the rows shown and not the days, so days off leave no gap: if days 1 and 2 are
        // off, day 3 stands at 0 and day 4 at 25.
        const int y = int(m_randuri.size()) * PasRand;
        auto *eticheta = new QLabel(QStringLiteral("%1.%2.%3:")
                                        .arg(zi, 2, 10, QLatin1Char('0'))
                                        .arg(luna, 2, 10, QLatin1Char('0'))
                                        .arg(an % 100),
                                    PanelZile);
        eticheta->setGeometry(0, y + 3, StangaLista - 2, PasRand - 4);
        auto *lista = new QComboBox(PanelZile);
        lista->setObjectName(QStringLiteral("Zi%1").arg(zi));
        lista->addItem(QStringLiteral("Selectati"));
        // Stays 0 for an empty day or a code that the table lacks; the list then shows "Selectati"
        // and OK asks for a choice.
        int ales = 0;
        for (int i = 0; i < int(std::size(Situatii)); ++i) {
            lista->addItem(QLatin1String(Situatii[i].Text));
            if (cod == QLatin1String(Situatii[i].Cod))
                ales = i + 1;
        }
        lista->setCurrentIndex(ales);
        lista->setGeometry(StangaLista, y, latime - StangaLista - MargineDreapta, PasRand - 3);
        m_randuri.push_back({zi, eticheta, lista});
    }
    // The rows are placed by hand, without a layout, so the panel has to be told the height they
    // take before adjustSize works out the dialog's: 22 rows need 550 pixels.
    PanelZile->setMinimumHeight(int(m_randuri.size()) * PasRand);
    adjustSize();
    CentreazaForma(this);
}

// Null for a day that has no list, such as a day off.
QComboBox *TAdaugaInregistrariaLaPrezenteGradinita::ListaZilei(int zi) const
{
    for (const RandZi &r : m_randuri)
        if (r.Zi == zi)
            return r.Lista;
    return nullptr;
}

void TAdaugaInregistrariaLaPrezenteGradinita::BtnOKClick()
{
    // Gathers the unset days first, so that one message names them all.
    QString probleme;
    for (const RandZi &r : m_randuri) {
        const int i = r.Lista->currentIndex();
        // Index 0 is "Selectati" and -1 no choice at all; both must be kept from the table, which
        // is read at i - 1. The days that are set go into LinieEditata even when another is
        // missing, but the line is neither marked nor accepted then.
        if (i <= 0)
            probleme += QStringLiteral("\r\nPentru data de %1 a lunii nu ati specificat situatia!").arg(r.Zi);
        else
            LinieEditata.Zi(r.Zi) = QLatin1String(Situatii[i - 1].Cod);
    }
    if (!probleme.isEmpty()) {
        ShowMessage(QStringLiteral("Nu pot inregistra modificarile deoarece sunt incomplete:\r\n"
                                   "=====================================")
                    + probleme + QStringLiteral("\r\nVa rugam remediati problema si incercati din nou sa salvati."));
        return;
    }
    // Comes after the codes are copied, as it compares the final days with the original. If none
    // changed, a stored line keeps tlVechi and its save writes nothing.
    LinieEditata.MarchezDacaAmModificari(LinieOriginala);
    accept();
}

// LinieEditata may already hold codes from an OK that was refused as incomplete, so its contents
// count only when the dialog was accepted.
void TAdaugaInregistrariaLaPrezenteGradinita::BtnRenuntClick()
{
    reject();
}
