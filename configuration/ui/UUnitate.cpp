/*
 * Edits the institution's settings and its list of clerks on one page. Each control writes its
 * value into the row given by ConfigurareCitita and then calls Salveaza, while arataStocate goes
 * the other way and fills the controls from the row. FacModificarileInitiale is set during that
 * filling, so that values merely shown are not stored again. The clerk buttons work on the cached
 * list: they write inside ScrieInTranzactie and then call PopuleazaVT, which rebuilds the copy
 * that row numbers point into.
 */
#include "UUnitate.h"

#include "ElementeFormular.h"
#include "configuration/SetariConfigurare.h"
#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/db/Error.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/RotitaDoarCuFocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QDate>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;
using namespace UConfigFrame_ConfigurareUnitate;

namespace {

TListaLISTA_FUNCTIONARI &functionari()
{
    return Cache->SemnaturiPeRapoarte->ListaLISTA_FUNCTIONARI;
}

// The position in this table is the rank plus one, with the prompt at 0 standing for rank -1: "3 -
// Orase" is at position 4. arataStocate and RzComboBox1Change count on this order.
const char *const kRanguri[] = {
    "   ---== Selectati rangul localitatii primariei ==---",
    "0 - Capitala Romaniei - Municipiu de importanta europeana",
    "1 - Municipii de importanta nationala cu influenta potentiala la nivel european",
    "2 - Municipii de importanta interjudeteana, sau cu rol de echilibru in reteaua de localitati",
    "3 - Orase",
    "4 - Sate resedinta de comuna",
    "5 - Sate componente ale comunelor si sate apartinand municipiilor si oraselor",
};

// The text controls and the column each one keeps.
struct CampText
{
    // Pointers to members, so one loop can create, place and fill all the text fields. Eticheta is
    // null for a field that has a group of its own outside the address grid.
    QLineEdit *TConfigFrame_ConfigurareUnitate::*Edit;
    const char *Nume;
    const char *Eticheta;
    QString TCONFIGURARE::*Coloana;
};

using P = TConfigFrame_ConfigurareUnitate;
// The order of the labelled entries is their order in the address grid.
const CampText kCampuri[] = {
    {&P::UnitateDenumire, "UnitateDenumire", nullptr, &TCONFIGURARE::DENUMIRE_UNITATE},
    {&P::UnitateLocalitate, "UnitateLocalitate", "Localitate:", &TCONFIGURARE::LOCALITATE},
    {&P::UnitateStrada, "UnitateStrada", "Strada:", &TCONFIGURARE::STRADA},
    {&P::UnitateNr, "UnitateNr", "Numar:", &TCONFIGURARE::NUMAR},
    {&P::UnitateCP, "UnitateCP", "Cod postal:", &TCONFIGURARE::COD_POSTAL},
    {&P::UnitateCIF, "UnitateCIF", "Cod fiscal:", &TCONFIGURARE::COD_FISCAL},
    {&P::ed_TELEFON, "ed_TELEFON", "Telefon:", &TCONFIGURARE::TELEFON},
    {&P::ed_FAX, "ed_FAX", "Fax:", &TCONFIGURARE::FAX},
    {&P::ed_MAIL, "ed_MAIL", "Mail:", &TCONFIGURARE::MAIL},
    {&P::ed_SITE, "ed_SITE", "Site:", &TCONFIGURARE::SITE},
    {&P::RzEdit1, "RzEdit1", nullptr, &TCONFIGURARE::TRIBUNALUL_ARONDAT},
};

// The columns handed to m_salvari: those of kCampuri plus the three numeric ones. A new text field
// comes in through the table, but a new numeric control has to be added to the list here.
std::vector<SalvariPeTasta::Coloana> coloanePagina()
{
    std::vector<SalvariPeTasta::Coloana> c;
    for (const CampText &t : kCampuri)
        c.emplace_back(t.Coloana);
    for (int TCONFIGURARE::*n : {&TCONFIGURARE::ID_JUDET, &TCONFIGURARE::RANG, &TCONFIGURARE::AN_CURENT})
        c.emplace_back(n);
    return c;
}

} // namespace

TConfigFrame_ConfigurareUnitate::TConfigFrame_ConfigurareUnitate()
    : TPaginaLista(QStringLiteral("TConfigFrame_ConfigurareUnitate"), QStringLiteral("Configurare unitate"),
                   {QStringLiteral("Functia"), QStringLiteral("Nume functionar")}),
      m_salvari(QStringLiteral("Configurare unitate"), coloanePagina())
{
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    Latimi = {220};
    Impart = {1};
    for (const CampText &c : kCampuri) {
        QLineEdit *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(c.Nume));
        // The limit is looked up from the column the field is stored in, so the two cannot drift
        // apart.
        LimiteazaLa(e, LungimiColoane::Lungime(c.Coloana));
        this->*c.Edit = e;
        const auto coloana = c.Coloana;
        // textChanged also follows setText, so this runs while arataStocate fills the fields;
        // Salveaza then stops at FacModificarileInitiale and nothing is stored.
        connect(e, &QLineEdit::textChanged, this, [this, coloana](const QString &t) {
            ConfigurareCitita().*coloana = t;
            Salveaza();
        });
    }
    UnitateJudet = new QComboBox(this);
    UnitateJudet->setObjectName(QStringLiteral("UnitateJudet"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // Filled before the signal is connected below: adding the first item moves the current index
    // from -1 to 0, which would otherwise run RzComboBox1Change.
    for (const char *r : kRanguri)
        RzComboBox1->addItem(QLatin1String(r));
    // as wide as the page gives, not as the longest rank: the page fits its pane
    for (QComboBox *c : {UnitateJudet, RzComboBox1}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    connect(UnitateJudet, &QComboBox::currentIndexChanged, this, [this] { UnitateJudetChange(); });
    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, [this] { RzComboBox1Change(); });
    // the working year dates the decisions and starts the first closing: only a year the program has
    // legal values for, up to the next one
    AnCurent = new QSpinBox(this);
    AnCurent->setObjectName(QStringLiteral("AnCurent"));
    AnCurent->setRange(AnCurentMinim, QDate::currentDate().year() + 1);
    // With tracking off, a typed year is reported on Enter or on leaving the field and not digit
    // by digit. The signal is connected after setRange, so the range pulling the initial value up
    // is not taken for a choice.
    AnCurent->setKeyboardTracking(false);
    connect(AnCurent, &QSpinBox::valueChanged, this, [this] { AnCurentChange(); });

    auto *adresa = new QGroupBox(QStringLiteral("   Adresa   "), this);
    auto *g = new QGridLayout(adresa);
    // The county has no entry in kCampuri and is slipped in after the postal code. The rows come
    // out as Localitate 0, Strada 1, Numar 2, Cod postal 3, Judet 4, Cod fiscal 5 and so on.
    int rand = 0;
    for (const CampText &c : kCampuri) {
        if (!c.Eticheta)
            continue;
        g->addWidget(new QLabel(QLatin1String(c.Eticheta), adresa), rand, 0);
        g->addWidget(this->*c.Edit, rand++, 1);
        if (c.Edit == &P::UnitateCP) {
            g->addWidget(new QLabel(QStringLiteral("Judet:"), adresa), rand, 0);
            g->addWidget(UnitateJudet, rand++, 1);
        }
    }
    Sus->addWidget(Grup(QStringLiteral("   Denumirea unitatii   "), {UnitateDenumire}, this));
    Sus->addWidget(adresa);
    Sus->addWidget(Grup(QStringLiteral("   Tribunalul la care se pot depune contestatii   "), {RzEdit1}, this));
    Sus->addWidget(Grup(QStringLiteral("   Rangul primariei   "), {RzComboBox1}, this));
    Sus->addWidget(Grup(QStringLiteral("   Anul de lucru al programului   "), {AnCurent}, this));
    Sus->addWidget(new QLabel(QStringLiteral("Functionarii institutiei:"), this));
    // a refused keystroke is not stored: the fields show what is, once the handler that typed it ends
    m_salvari.LaRefuz([this] {
        // Having the page as context makes Qt drop the queued call if the page is destroyed before
        // it runs.
        QMetaObject::invokeMethod(this, [this] { arataStocate(); }, Qt::QueuedConnection);
    });
}

void TConfigFrame_ConfigurareUnitate::Salveaza()
{
    // The one gate between the controls and storage: handlers may call this during filling without
    // causing a write.
    if (!FacModificarileInitiale)
        m_salvari.Salveaza();
}

void TConfigFrame_ConfigurareUnitate::InitializareFrame()
{
    PopuleazaVT();
    FacModificarileInitiale = true;
    // Clears the flag on an exception too; if it stayed set, later edits would no longer be
    // stored.
    struct Sfarsit
    {
        bool &f;
        ~Sfarsit() { f = false; }
    } sfarsit{FacModificarileInitiale};
    // Must come before arataStocate, which looks the stored county up in ListaJudete and selects
    // it in this combo.
    PopuleazaComboJudete();
    ConfigurareCitita();   // what is stored now, not the copy taken when this program started
    arataStocate();
    m_salvari.Citite();
}

void TConfigFrame_ConfigurareUnitate::arataStocate()
{
    // The earlier value is put back, not simply false: InitializareFrame calls this with the flag
    // already set and still needs it afterwards, while the call after a refusal finds it clear.
    const bool inainte = FacModificarileInitiale;
    FacModificarileInitiale = true;
    struct Sfarsit
    {
        bool &f;
        bool v;
        ~Sfarsit() { f = v; }
    } sfarsit{FacModificarileInitiale, inainte};
    const TCONFIGURARE &cfg = Configurare();
    for (const CampText &c : kCampuri)
        (this->*c.Edit)->setText(cfg.*c.Coloana);
    // Rank 3 selects entry 4, and rank 5 the last entry, 6. Rank -1, or one past the table such as
    // 6, falls back to the prompt at 0.
    RzComboBox1->setCurrentIndex(cfg.RANG < 0 || cfg.RANG + 1 >= RzComboBox1->count() ? 0 : cfg.RANG + 1);
    // Entry 0 is the prompt, so county i is entry i + 1. An id missing from the list leaves -1,
    // which shows the combo with nothing selected.
    int judet = -1;
    for (size_t i = 0; i < ListaJudete.size(); ++i)
        if (ListaJudete[i].id_judet == cfg.ID_JUDET)
            judet = static_cast<int>(i) + 1;
    // UnitateJudetChange writes ID_JUDET without testing the flag. Unblocked, showing a county id
    // that is not in the list would replace it with -1 in the row.
    const bool b = UnitateJudet->blockSignals(true);
    UnitateJudet->setCurrentIndex(judet);
    UnitateJudet->blockSignals(b);
    // a year outside the range is shown at its nearest end, and stays stored until the clerk picks one
    AnCurent->setValue(cfg.AN_CURENT > 0 ? cfg.AN_CURENT : QDate::currentDate().year());
}

void TConfigFrame_ConfigurareUnitate::AnCurentChange()
{
    // Tested before the row is touched: the spin box may have moved a stored year into its range,
    // and writing that back would change the year just by showing it.
    if (FacModificarileInitiale)
        return;
    ConfigurareCitita().AN_CURENT = AnCurent->value();
    Salveaza();
}

void TConfigFrame_ConfigurareUnitate::Modificare()
{
    if (!FacModificarileInitiale)
        m_salvari.Scrie();
}

void TConfigFrame_ConfigurareUnitate::PopuleazaListaJudete()
{
    ListaJudete.clear();
    auto &l = Cache->NomenclaturaAdrese->ListaJUDETE;
    PauzaValidare<TListaJUDETE> p(l);
    // Keeps the order of the cached list. The combo is filled from this copy in the same order,
    // and both directions of the index conversion depend on it.
    for (const auto &j : l.Lista())
        ListaJudete.push_back({j->ID_JUDET, j->DENUMIRE, j->COD_JUDET, QString(), j->COD_REG_COM});
}

void TConfigFrame_ConfigurareUnitate::PopuleazaComboJudete()
{
    PopuleazaListaJudete();
    // clear() and the first addItem both change the current index, and UnitateJudetChange would
    // answer by setting ID_JUDET to -1 before the stored county has been shown.
    const bool b = UnitateJudet->blockSignals(true);
    UnitateJudet->clear();
    UnitateJudet->addItem(QStringLiteral("   ---== Selectati judetul ==---"));
    for (const TJudet &j : ListaJudete)
        UnitateJudet->addItem(j.Denumire);
    UnitateJudet->blockSignals(b);
}

void TConfigFrame_ConfigurareUnitate::UnitateJudetChange()
{
    const int k = UnitateJudet->currentIndex();
    // Entry 3 is ListaJudete[2]. The prompt at 0 and the empty selection at -1 both store -1.
    ConfigurareCitita().ID_JUDET = k >= 1 ? ListaJudete[static_cast<size_t>(k - 1)].id_judet : -1;
    Salveaza();
}

void TConfigFrame_ConfigurareUnitate::RzComboBox1Change()
{
    if (FacModificarileInitiale)
        return;
    // The reverse of the step in arataStocate: entry 4 stores rank 3, and the prompt stores -1.
    ConfigurareCitita().RANG = RzComboBox1->currentIndex() - 1;
    Salveaza();
}

void TConfigFrame_ConfigurareUnitate::PopuleazaListaFunctionari()
{
    ListaFunctionari.clear();
    auto &l = functionari();
    PauzaValidare<TListaLISTA_FUNCTIONARI> p(l);
    for (const auto &f : l.Lista())
        ListaFunctionari.push_back({f->ID_FUNCIONAR, f->NUME_SI_PRENUME, f->FUNCTIA});
}

void TConfigFrame_ConfigurareUnitate::PopuleazaVT()
{
    // The copy is rebuilt before the row count is announced, as VTGetText and the selected row
    // index straight into it.
    PopuleazaListaFunctionari();
    Afiseaza(static_cast<int>(ListaFunctionari.size()));
}

QString TConfigFrame_ConfigurareUnitate::VTGetText(int rand, int coloana) const
{
    const TFunctionar &f = ListaFunctionari.at(static_cast<size_t>(rand));
    return coloana == 0 ? f.Functia : f.NumeSiPrenume;
}

void TConfigFrame_ConfigurareUnitate::RzBitBtn1Click()
{
    TAdaugaFunctionar d(this);
    // Two empty texts put the dialog into its add mode, where the function can be typed.
    d.InitializareForm(QString(), QString());
    if (!ArataDialog(d))
        return;
    auto r = std::make_shared<TLISTA_FUNCTIONARI>();
    r->InitializarePozitieNoua();
    r->NUME_SI_PRENUME = d.EditFunctionar->text();
    r->FUNCTIA = d.EditFunctie->text();
    ScrieInTranzactie(functionari(), [&](db::Query &q) { functionari().FaInsert(r, q); });
    PopuleazaVT();
}

void TConfigFrame_ConfigurareUnitate::RzBitBtn2Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat functionarul caruia doriti sa-i modificati numele!"));
        return;
    }
    // A copy and not a reference: PopuleazaVT clears ListaFunctionari, while f is still needed by
    // the function passed to PeRandAfisat.
    const TFunctionar f = ListaFunctionari[static_cast<size_t>(i)];
    TAdaugaFunctionar d(this);
    d.InitializareForm(f.Functia, f.NumeSiPrenume);
    if (!ArataDialog(d))
        return;
    PeRandAfisat(
        [&] {
            // Looked up by id and not by row number, so the change goes to the clerk that was
            // picked even if the cached list has shifted meanwhile.
            TListaLISTA_FUNCTIONARI::PtrRand master;
            if (!functionari().GetLISTA_FUNCTIONARI(f.id_functionar, master))
                throw db::RowDeletedError(db::MesajRandSters());   // the list already read it gone
            // a copy, so that a failed write leaves the cached clerk as it was
            TLISTA_FUNCTIONARI r = *master;
            r.NUME_SI_PRENUME = d.EditFunctionar->text();
            // The dialog disables this field when modifying, so what is written is the function
            // the page was showing.
            r.FUNCTIA = d.EditFunctie->text();
            ScrieInTranzactie(functionari(), [&](db::Query &q) { functionari().FaUpdate(r, q); });
        },
        [this] { PopuleazaVT(); });
    PopuleazaVT();
}

void TConfigFrame_ConfigurareUnitate::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat functionarul pe care doriti sa-l eliminati din lista"));
        return;
    }
    const TFunctionar f = ListaFunctionari[static_cast<size_t>(i)];
    {
        // A clerk named in any of the three signature places is kept, and the user is told before
        // being asked to confirm. The inner block ends p ahead of the confirmation and the delete.
        auto &s = Cache->SemnaturiPeRapoarte->ListaSEMNATURI_PE_RAPOARTE;
        PauzaValidare<TListaSEMNATURI_PE_RAPOARTE> p(s);
        for (const auto &r : s.Lista())
            if (r->ID_FUNCTIONAR_1 == f.id_functionar || r->ID_FUNCTIONAR_2 == f.id_functionar ||
                r->ID_FUNCTIONAR_3 == f.id_functionar) {
                ShowMessage(QStringLiteral(
                    "Nu pot sterge acest contribuabil deoarece:\r\n     - Acesta este configurat in caseta de "
                    "semnaturi pe rapoarte!\r\n\r\nDaca intradevar doriti sa eliminati functionarul din lista, va "
                    "rugam sa-l inlocuiti in toate rapoartele, dupa care incercati din nou stergerea acestuia!"));
                return;
            }
    }
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti functionarul:\r\n   - Functia: ") + f.Functia +
                       QStringLiteral("\r\n   - Numele : ") + f.NumeSiPrenume +
                       QStringLiteral(".\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    TListaLISTA_FUNCTIONARI::PtrRand master;
    // A clerk no longer found has nothing left to delete; the list is simply shown afresh.
    if (functionari().GetLISTA_FUNCTIONARI(f.id_functionar, master)) {
        // Gives FaDelete a row of its own, which stays intact whatever happens to the cached one.
        const TLISTA_FUNCTIONARI copie = *master;
        ScrieInTranzactie(functionari(), [&](db::Query &q) { functionari().FaDelete(copie, q); });
    }
    PopuleazaVT();
}

TAdaugaFunctionar::TAdaugaFunctionar(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaFunctionar"));
    EditFunctie = new QLineEdit(this);
    EditFunctie->setObjectName(QStringLiteral("EditFunctie"));
    EditFunctionar = new QLineEdit(this);
    EditFunctionar->setObjectName(QStringLiteral("EditFunctionar"));
    LimiteazaLa(EditFunctie, LungimiColoane::Lungime(&TLISTA_FUNCTIONARI::FUNCTIA));
    LimiteazaLa(EditFunctionar, LungimiColoane::Lungime(&TLISTA_FUNCTIONARI::NUME_SI_PRENUME));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Functie:"), this), 0, 0);
    g->addWidget(EditFunctie, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nume functionar:"), this), 1, 0);
    g->addWidget(EditFunctionar, 1, 1);
    Continut->addLayout(g);
    resize(420, 130);
}

void TAdaugaFunctionar::InitializareForm(const QString &functie, const QString &NumeFunctionar)
{
    // The mode is read from the texts alone, so a caller that modifies a clerk must pass at least
    // one that is not empty.
    const bool nou = functie.isEmpty() && NumeFunctionar.isEmpty();
    Mod(nou, QStringLiteral("Adauga functionar"), QStringLiteral("Modifica date functionar"));
    EditFunctie->setText(functie);
    // The function can be typed only for a new clerk; afterwards just the name can be changed.
    EditFunctie->setEnabled(nou);
    EditFunctionar->setText(NumeFunctionar);
}

QString TAdaugaFunctionar::Valideaza()
{
    // The first missing field decides the message, so with both empty the function is reported. An
    // empty result means the entry is accepted.
    if (EditFunctie->text().isEmpty())
        return QStringLiteral("Nu ati introdus denumirea functiei!");
    if (EditFunctionar->text().isEmpty())
        return QStringLiteral("Nu ati introdus numele si prenumele functionarului!");
    return {};
}
