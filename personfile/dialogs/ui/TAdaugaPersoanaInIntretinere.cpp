/*
 * Builds, fills and reads a form for one dependant from a table that ties control names to labels,
 * groups, kinds and members of the row. The constructor creates the controls, InitializareForm
 * loads a row into them, and CitesteRand turns them back into a new row for the opener, since the
 * row passed in is never written here. A second table says which detail fields appear for which
 * choice. After loading, the selectors' positions are remembered, so that a choice left alone
 * gives back its stored value rather than what the list could show.
 */
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"

#include "casemodel/UAsistentaInput_Linii.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/dialogs/VerificariDialoguri.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ControaleDialog;
using UStructuriDate::TPERSOANE_IN_INTRETINERE;
using R = TPERSOANE_IN_INTRETINERE;

namespace {

// The kind decides how a control maps to the row: Index stores the item's position, TextElement
// the item's text, Judet the id kept as item data, and DaNu the letter "D" or "N".
enum class Fel { Text, Index, TextElement, Data, Judet, DaNu };

// One of the three member pointers is set, and it must suit Tip: Text for Text, TextElement and
// DaNu, Intreg for Index and Judet, Data for Data. Filling and reading go through it unchecked, so
// a wrong pairing would dereference a null member pointer.
struct Camp
{
    const char *Nume;
    const char *Eticheta;
    int Grup;
    Fel Tip;
    QString R::*Text = nullptr;
    int R::*Intreg = nullptr;
    TDateTime R::*Data = nullptr;
    int Latime = 0;
};

// Camp::Grup is a position in this array, so moving or inserting a title means renumbering the
// fields too.
const char *const Grupuri[] = {
    "   Date personale   ",
    "   Date de contact   ",
    "   Are resedinta in afara Romaniei?   ",
    "   Daca a lucrat in ultimii 2 ani in afara tarii   ",
    "   Situatia scolara   ",
    "   Situatia profesionala   ",
    "   Daca beneficialza de unele drepturi de asistenta sociala   ",
    "   Grad de dizabilitate   ",
};

// The order within a group is the order on screen. The names are also lookup keys in Elemente,
// Detalii and PotSalva, so a renamed field must be renamed there as well.
const std::vector<Camp> &Campuri()
{
    static const std::vector<Camp> c = {
        {"D1Nume", "Nume:", 0, Fel::Text, &R::NUME, nullptr, nullptr, 64},
        {"D1Prenume", "Prenume:", 0, Fel::Text, &R::PRENUME, nullptr, nullptr, 64},
        {"D1CNP", "CNP:", 0, Fel::Text, &R::CNP, nullptr, nullptr, 13},
        {"D1TipBuletin", "Tip act identitate:", 0, Fel::TextElement, &R::TIP_BULETIN},
        {"D1SerieBuletin", "Serie:", 0, Fel::Text, &R::SERIE_BULETIN},
        {"D1NrBuletin", "NR:", 0, Fel::Text, &R::NR_BULETIN},
        {"D1EliberatDe", "Eliberat de:", 0, Fel::Text, &R::BULETIN_ELIBERAT_DE},
        {"D1BuletinEliberatLaData", "La data:", 0, Fel::Data, nullptr, nullptr, &R::BULETIN_ELIBERAT_LA_DATA},
        {"D1SeriePasaport", "Pasaoprt:   Serie:", 0, Fel::Text, &R::SERIE_PASAPORT},
        {"D1NumarPasaport", "Numar:", 0, Fel::Text, &R::NR_PASAPORT},
        {"D2Localitate", "Localitate:", 1, Fel::Text, &R::LOCALITATE},
        {"D2Strada", "Strada:", 1, Fel::Text, &R::STRADA},
        {"D2Nr", "Nr:", 1, Fel::Text, &R::NR, nullptr, nullptr, 10},
        {"D2CodPostal", "Cod postal:", 1, Fel::Text, &R::COD_POSTAL},
        {"D2Bloc", "Bloc:", 1, Fel::Text, &R::BLOC},
        {"D2Scara", "Scara:", 1, Fel::Text, &R::SC},
        {"D2Etaj", "Etaj:", 1, Fel::Text, &R::ETAJ},
        {"D2Apartament", "Apartament:", 1, Fel::Text, &R::AP},
        {"D2OficiuPostal", "Oficiul postal:", 1, Fel::Text, &R::OFICIU_POSTAL},
        {"D2Telefon", "Telefon:", 1, Fel::Text, &R::TELEFON},
        {"D2Judet", "Judet:", 1, Fel::Judet, nullptr, &R::ID_JUDET},
        {"D3ResedintaAfara", "", 2, Fel::Index, nullptr, &R::RESEDINTA_IN_AFARA_TARII},
        {"D3TipStat", "Statut tara:", 2, Fel::Index, nullptr, &R::TIP_ALTA_TARA},
        {"D3AltaTara", "Tara:", 2, Fel::Text, &R::ALTA_TARA, nullptr, nullptr, 64},
        {"D3AltaLocalitate", "Localitatea:", 2, Fel::Text, &R::ALTA_LOCALITATE},
        {"D7LucreazaInAfaraTarii", "", 3, Fel::Index, nullptr, &R::LUCREAZA_IN_AFARA_TARII},
        {"D7AltaTara", "Tara:", 3, Fel::Text, &R::LUCREAZA_IN_AFARA_TARII_TARA},
        {"D4SituatiaScolara", "", 4, Fel::Index, nullptr, &R::SITUATIA_SCOLARA},
        {"D4ActDoveditor", "Actul doveditor:", 4, Fel::Text, &R::SITUATIE_SCOLARA_ACT_DOVEDITOR},
        {"D6SituatiaProfesionala", "", 5, Fel::Index, nullptr, &R::SITUATIA_PROFESIONALA},
        {"D6Detalii", "Detalii:", 5, Fel::Text, &R::SITUATIA_PROFESIONALA_DETALII},
        {"D5BeneficiazaDeAltaAsistenta", "", 6, Fel::Index, nullptr, &R::BENEFICIAZA_DE_ALTA_ASISTENTA},
        {"D5AltaTara", "Din tara:", 6, Fel::Text, &R::BENEFICIAZA_DE_ALTA_ASIST_DIN_T},
        {"GradDizabilitate", "", 7, Fel::DaNu, &R::GRAD_DIZABILITATE},
    };
    return c;
}

const QString Selectati = QStringLiteral("   ---== Selectati ==---");

// For Index fields the position is what gets stored, so new items belong at the end: "Studii
// medii" is stored as 3, and an item inserted before it would change the meaning of existing rows.
QStringList Elemente(const QString &n)
{
    if (n == QLatin1String("D1TipBuletin"))
        return {"BI", "CI", "CIP", "P", "PST", "DI", "PSTL", "CIN", "CR"};
    if (n == QLatin1String("D3ResedintaAfara"))
        return {"Nu", "Da"};
    if (n == QLatin1String("D3TipStat"))
        return {"UE", "Non UE"};
    // The two share their items but not their storage: the first keeps the position,
    // GradDizabilitate a letter.
    if (n == QLatin1String("D7LucreazaInAfaraTarii") || n == QLatin1String("GradDizabilitate"))
        return {Selectati, "Da", "Nu"};
    if (n == QLatin1String("D4SituatiaScolara"))
        return {Selectati, "Fara studii", "Studii generale (10 clase)", "Studii medii", "Studii superioare"};
    if (n == QLatin1String("D6SituatiaProfesionala"))
        return {Selectati, "Somer(a)", "Salariat(a)", "Pensionar(a)", "Independent(a)", "Lucrator agricol",
                "Lucrator ocazional", "Elev(a)", "Student(a)", "Altele"};
    if (n == QLatin1String("D5BeneficiazaDeAltaAsistenta"))
        return {Selectati, "Nu", "Da, din Romania", "Da, din alte tari"};
    return {};
}

// A selector's detail fields: shown for some items; those not kept are cleared when hidden.
struct Detaliu
{
    const char *Selector;
    bool (*Arata)(int);
    QStringList Controale;
    bool Pastreaza;
};

// The numbers tested are positions in the lists of Elemente and must move with them: 9 in
// D6SituatiaProfesionala is "Altele", 3 in D5BeneficiazaDeAltaAsistenta is "Da, din alte tari". A
// field named here needs a label in Campuri, because aranjeaza uses the label without a null
// check.
const std::vector<Detaliu> &Detalii()
{
    static const std::vector<Detaliu> d = {
        {"D3ResedintaAfara", [](int i) { return i == 1; }, {"D3TipStat", "D3AltaTara", "D3AltaLocalitate"}, true},
        {"D4SituatiaScolara", [](int i) { return i >= 2; }, {"D4ActDoveditor"}, true},
        {"D5BeneficiazaDeAltaAsistenta", [](int i) { return i == 3; }, {"D5AltaTara"}, false},
        {"D6SituatiaProfesionala", [](int i) { return i == 9; }, {"D6Detalii"}, false},
        {"D7LucreazaInAfaraTarii", [](int i) { return i == 1; }, {"D7AltaTara"}, false},
    };
    return d;
}

} // namespace

TAdaugaPersoanaInIntretinere::TAdaugaPersoanaInIntretinere(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaPersoanaInIntretinere"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *v = new QVBoxLayout(this);
    auto *zona = new ZonaPeMasuraEcranului(this);
    v->addWidget(zona);
    std::vector<QGridLayout *> grile;
    for (const char *g : Grupuri) {
        auto *box = new QGroupBox(QString::fromUtf8(g), zona->widget());
        grile.push_back(new QGridLayout(box));
        zona->Continut()->addWidget(box);
    }
    // Counts the fields already placed in each group, which gives the next free cell.
    std::vector<int> pozitii(grile.size(), 0);
    for (const Camp &c : Campuri()) {
        QWidget *parinte = grile[size_t(c.Grup)]->parentWidget();
        QWidget *w = nullptr;
        switch (c.Tip) {
        case Fel::Text:
            w = Text(parinte, c.Nume, c.Latime);
            LimiteazaLa(static_cast<QLineEdit *>(w), LungimiColoane::Lungime(c.Text));
            break;
        case Fel::Data: w = Data(parinte, c.Nume); break;
        case Fel::Judet: w = Lista(parinte, c.Nume, {}); break;
        default: w = Lista(parinte, c.Nume, Elemente(QLatin1String(c.Nume))); break;
        }
        m_controale.insert(QLatin1String(c.Nume), w);
        int &p = pozitii[size_t(c.Grup)];
        auto *grila = grile[size_t(c.Grup)];
        if (*c.Eticheta) {
            auto *e = new QLabel(QString::fromUtf8(c.Eticheta), parinte);
            m_etichete.insert(QLatin1String(c.Nume), e);
            grila->addWidget(e, p / 3, (p % 3) * 2);
        }
        grila->addWidget(w, p / 3, (p % 3) * 2 + 1);
        ++p;
    }
    for (const Detaliu &d : Detalii()) {
        const QString s = QLatin1String(d.Selector);
        // Connected after the lists are filled, so adding the items above does not trigger a
        // rearrangement.
        connect(Combo(s), &QComboBox::currentIndexChanged, this, [this, s] { aranjeaza(s); });
        // a detail row keeps its place while hidden, so the dialog does not grow under the mouse
        for (const QString &c : d.Controale)
            for (QWidget *w : {Control(c), static_cast<QWidget *>(m_etichete.value(c))}) {
                if (!w)
                    continue;
                QSizePolicy p = w->sizePolicy();
                p.setRetainSizeWhenHidden(true);
                w->setSizePolicy(p);
            }
    }
    // the county list: the prompt, then every cached county
    QComboBox *judet = Combo(QStringLiteral("D2Judet"));
    // The prompt must stay at position 0, since filling, reading and checking all take that
    // position as "no county". Without a cache it is the sole item.
    judet->addItem(QStringLiteral("   ---== Selectati judetul ==---"), -1);
    if (Cache) {
        auto &lista = Cache->NomenclaturaAdrese->ListaJUDETE;
        UStructuriDate::PauzaValidare p(lista);
        for (const auto &j : lista.Lista())
            judet->addItem(j->DENUMIRE, j->ID_JUDET);
    }
    ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    v->addLayout(b);
    PazaRenuntare::Instaleaza(this);
}

// Gives null for a control that is not a list, and the callers use the result unchecked, so pass
// names of selectors.
QComboBox *TAdaugaPersoanaInIntretinere::Combo(const QString &nume) const
{
    return qobject_cast<QComboBox *>(Control(nume));
}

void TAdaugaPersoanaInIntretinere::SeteazaText(const QString &nume, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(Control(nume)))
        e->setText(text);
}

void TAdaugaPersoanaInIntretinere::aranjeaza(const QString &selector)
{
    for (const Detaliu &d : Detalii()) {
        if (selector != QLatin1String(d.Selector))
            continue;
        const bool arata = d.Arata(Combo(selector)->currentIndex());
        for (const QString &c : d.Controale) {
            Control(c)->setVisible(arata);
            m_etichete.value(c)->setVisible(arata);
            // While a row is loading, nothing is cleared, so stored text survives even under a
            // choice that hides it. Later, moving D6SituatiaProfesionala from 9 to 2 empties
            // D6Detalii, and moving back shows it blank.
            if (!arata && !d.Pastreaza && !m_populare)
                SeteazaText(c, QString());
        }
    }
}

void TAdaugaPersoanaInIntretinere::InitializareForm(const UAsistentaInput::TPersoanaInIntretinere *l)
{
    // Raised before the first setCurrentIndex, because those calls fire the selectors' signals and
    // run aranjeaza on a half-filled form.
    m_populare = true;
    setWindowTitle(l ? QStringLiteral("Modifica informatii pentru persoana in intretinere")
                     : QStringLiteral("Adauga persoana in intretinere"));
    RzBitBtn1->setText(l ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
    // Gives r something to refer to when adding; the cases below choose their own defaults if l is
    // null.
    TPERSOANE_IN_INTRETINERE gol;
    gol.InitializarePozitieNoua();
    const R &r = l ? *l->PERSOANE_IN_INTRETINERE : gol;
    for (const Camp &c : Campuri()) {
        QWidget *w = Control(QLatin1String(c.Nume));
        auto *b = qobject_cast<QComboBox *>(w);
        switch (c.Tip) {
        case Fel::Text: SeteazaText(QLatin1String(c.Nume), l ? r.*c.Text : QString()); break;
        case Fel::Data: ScrieData(static_cast<QDateEdit *>(w), l ? r.*c.Data : TDateTime()); break;
        // findText returns -1 for a text not in the list, which becomes the first item;
        // CitesteRand still returns the stored text if the choice is left alone.
        case Fel::TextElement: b->setCurrentIndex(l ? std::max(0, b->findText(r.*c.Text)) : 0); break;
        case Fel::Index: {
            // A stored position outside the list is shown as item 0 instead of leaving the list
            // without a selection.
            const int i = l ? r.*c.Intreg : 0;
            b->setCurrentIndex(i >= 0 && i < b->count() ? i : 0);
            break;
        }
        // Anything but "D", an empty value included, is shown as "Nu".
        case Fel::DaNu: b->setCurrentIndex(!l ? 0 : r.*c.Text == QLatin1String("D") ? 1 : 2); break;
        case Fel::Judet: {
            const int id = l ? r.*c.Intreg : -1;
            // An id that is not positive, or that the list does not hold, falls back to the
            // prompt.
            const int i = id > 0 ? b->findData(id) : -1;
            b->setCurrentIndex(i > 0 ? i : 0);
            break;
        }
        }
    }
    // Needed besides the signals: setCurrentIndex emits nothing when the position does not change,
    // so the details could keep the visibility of an earlier state.
    for (const Detaliu &d : Detalii())
        aranjeaza(QLatin1String(d.Selector));
    // A copy, so later changes to the opener's row do not affect the comparison. It is null when
    // adding, which makes CitesteRand take every answer from the controls.
    m_citit = l ? std::make_shared<const R>(r) : nullptr;
    m_aratat.clear();
    // Has to follow the filling loop, as it records the positions after the fallbacks were
    // applied.
    for (const Camp &c : Campuri())
        if (auto *b = qobject_cast<QComboBox *>(Control(QLatin1String(c.Nume))))
            m_aratat.insert(QLatin1String(c.Nume), b->currentIndex());
    m_populare = false;
    adjustSize();
    CentreazaForma(this);
}

// Starts from a new row, so members without a control hold what InitializarePozitieNoua gives
// them, not the values of the row being modified.
TPERSOANE_IN_INTRETINERE TAdaugaPersoanaInIntretinere::CitesteRand() const
{
    R r;
    r.InitializarePozitieNoua();
    for (const Camp &c : Campuri()) {
        QWidget *w = Control(QLatin1String(c.Nume));
        auto *b = qobject_cast<QComboBox *>(w);
        switch (c.Tip) {
        case Fel::Text: r.*c.Text = static_cast<QLineEdit *>(w)->text(); break;
        case Fel::Data: r.*c.Data = CitesteData(static_cast<QDateEdit *>(w)); break;
        case Fel::TextElement: r.*c.Text = b->currentText(); break;
        case Fel::Index: r.*c.Intreg = b->currentIndex(); break;
        // The prompt and "Nu" both read as "N" here; for a loaded row the comparison below can
        // still bring back the stored value.
        case Fel::DaNu: r.*c.Text = b->currentIndex() == 1 ? QStringLiteral("D") : QStringLiteral("N"); break;
        case Fel::Judet: r.*c.Intreg = b->currentIndex() > 0 ? b->currentData().toInt() : -1; break;
        }
        // With SITUATIA_SCOLARA stored as 7, the five-item list shows 0; left at 0 it returns 7,
        // changed to 3 it returns 3. The default of -2 matches no list position, so a name that
        // was not recorded never counts as unchanged.
        if (b && m_citit && b->currentIndex() == m_aratat.value(QLatin1String(c.Nume), -2)) {
            if (c.Text)
                r.*c.Text = (*m_citit).*c.Text;
            if (c.Intreg)
                r.*c.Intreg = (*m_citit).*c.Intreg;
        }
    }
    return r;
}

// Returns the message to show, or an empty string if the row may be accepted. The county goes in
// as a list position, where 0 is the prompt, not as an id.
QString TAdaugaPersoanaInIntretinere::PotSalva() const
{
    return VerificaPersoanaInIntretinere(static_cast<QLineEdit *>(Control(QStringLiteral("D1Nume")))->text(),
                                         static_cast<QLineEdit *>(Control(QStringLiteral("D1CNP")))->text(),
                                         Combo(QStringLiteral("D2Judet"))->currentIndex());
}

void TAdaugaPersoanaInIntretinere::RzBitBtn1Click()
{
    const QString m = PotSalva();
    if (!m.isEmpty()) {
        ShowMessage(m);
        // The dialog stays open with the input intact, so the clerk can correct it and try again.
        return;
    }
    accept();
}
