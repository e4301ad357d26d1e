/*
 * Common dialog for registering and printing a calculation sheet: it holds the date, the order
 * number, optionally a list of applications, and the report with its data table. Edits go straight
 * into the sheet FisaCalculN points to, while incomes, children and names are read from
 * PersoanaLoco or the cache. To print, RandNouRaport starts a one-row table, the row is filled,
 * and ArataRaport shows it on the page that Macheta returns. FisaCalculN has to be set before Fisa
 * or PopuleazaComboCereri is called.
 */
#include "FereastraFisaCalcul.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UStructuriDate;
using namespace UAsistentaInput;

namespace {
// the date edit's minimum is the empty date, shown blank
const QDate DataGoala = TDateTime::Epoch();
}

QString SumaRo(Currency Suma, int Zecimale)
{
    QString s;
    CurrToStrRo(Zecimale, s, Suma);
    return s;
}

// Campuri names the text fields of the report's single table. Without CuCereri no application list
// is created, which CerereAleasa allows for but PopuleazaComboCereri does not.
FereastraFisaCalcul::FereastraFisaCalcul(QWidget *parent, const QString &Titlu, const QStringList &Campuri,
                                         bool CuCereri)
    : QDialog(parent)
{
    setObjectName(Titlu);
    setWindowTitle(Titlu);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Data inregistrarii fisei de calcul:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzDateTimeEdit1 = new QDateEdit(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    RzDateTimeEdit1->setMinimumDate(DataGoala);
    // Qt shows this text in place of the minimum date. It is a space because an empty text would
    // switch the feature off and show the date itself.
    RzDateTimeEdit1->setSpecialValueText(QStringLiteral(" "));
    RzDateTimeEdit1->setDate(DataGoala);
    Label2 = new QLabel(QStringLiteral("Numar ordine:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    RzNumericEdit1 = new TKebNumEdit(this);
    RzNumericEdit1->setObjectName(QStringLiteral("RzNumericEdit1"));
    RzNumericEdit1->SetNrCifreDupaVirgula(0);
    RzNumericEdit1->SetNoDots(true);
    RzNumericEdit1->setMinimumHeight(22);
    // this is the label's text over the application list
    Label3 = new QLabel(QStringLiteral("Data inregistrarii fisei de calcul:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Tipareste"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzDateTimeEdit1);
    l->addWidget(Label2);
    l->addWidget(RzNumericEdit1);
    if (CuCereri) {
        RzComboBox1 = new QComboBox(this);
        RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
        RzComboBox1->setEditable(false);
        l->addWidget(Label3);
        l->addWidget(RzComboBox1);
        RzBitBtn1->setDefault(true);
        connect(RzComboBox1, &QComboBox::currentIndexChanged, this,
                [this] { AfiseazaErorile([this] { RzComboBox1Change(); }); });
    } else {
        Label3->hide();
    }
    l->addStretch();
    NotaTiparire = new QLabel(
        QStringLiteral("Fisa de calcul se tipareste dupa ce OK-ul fisei personale o salveaza."), this);
    NotaTiparire->setObjectName(QStringLiteral("NotaTiparire"));
    NotaTiparire->setWordWrap(true);
    NotaTiparire->hide();
    l->addWidget(NotaTiparire);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    l->addLayout(butoane);
    m_inaltime = CuCereri ? 184 : 146;
    setFixedSize(410, m_inaltime);

    // Connected after the starting date is set above, so building the window does not run the
    // handlers.
    connect(RzDateTimeEdit1, &QDateEdit::dateChanged, this,
            [this] { AfiseazaErorile([this] { RzDateTimeEdit1Change(); }); });
    connect(RzNumericEdit1, &TKebNumEdit::OnChange, this,
            [this] { AfiseazaErorile([this] { RzNumericEdit1Change(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    for (const QString &c : Campuri)
        DateRaport.AddField(c, report::FieldKind::Text, 64);
    Raport.title = Titlu;
    Raport.AddTable(QStringLiteral("fDateRaport"), DateRaport);
    CentreazaForma(this);
}

FereastraFisaCalcul::~FereastraFisaCalcul() = default;

void FereastraFisaCalcul::showEvent(QShowEvent *e)
{
    // The note must be shown or hidden before the height is measured, because a layout leaves
    // hidden widgets out. TiparireDupaSalvare is read at each showing, so it has to be set before
    // the window opens.
    NotaTiparire->setVisible(TiparireDupaSalvare);
    // the note's lines come on top of what the window holds without it
    setFixedSize(410, TiparireDupaSalvare ? std::max(m_inaltime, layout()->totalHeightForWidth(410)) : m_inaltime);
    QDialog::showEvent(e);
}

// Needs FisaCalculN; the change handlers test it first. The result is the model's own sheet, so
// writing to it changes the model.
TLISTA_FISE_CALCUL_DOSAR &FereastraFisaCalcul::Fisa() const
{
    return *FisaCalculN->LISTA_FISE_CALCUL_DOSAR;
}

// The minimum date stands for no date and comes back as a zero TDateTime; SeteazaData makes the
// opposite conversion, so an empty date survives the round trip.
TDateTime FereastraFisaCalcul::Data() const
{
    const QDate d = RzDateTimeEdit1->date();
    return d <= DataGoala ? TDateTime() : TDateTime::FromDate(d);
}

void FereastraFisaCalcul::SeteazaData(TDateTime Data)
{
    RzDateTimeEdit1->setDate(Data.IsZero() ? DataGoala : Data.ToDate());
}

// An empty field and a typed 0 both give 0; NrOrdineGol tells them apart.
int FereastraFisaCalcul::NrOrdine() const
{
    return NrOrdineGol() ? 0 : int(RzNumericEdit1->FaraZecimale());
}

bool FereastraFisaCalcul::NrOrdineGol() const
{
    return RzNumericEdit1->Text().trimmed().isEmpty();
}

// The sheet follows the field at each change, without waiting for a button. The test covers
// changes made before a sheet is attached.
void FereastraFisaCalcul::RzDateTimeEdit1Change()
{
    if (FisaCalculN)
        Fisa().DATA_INTOCMIRII = Data();
}

void FereastraFisaCalcul::RzNumericEdit1Change()
{
    if (FisaCalculN)
        Fisa().NR_ORDINE = NrOrdine();
}

void FereastraFisaCalcul::RzBitBtn2Click()
{
    reject();
}

void FereastraFisaCalcul::PopuleazaComboCereri()
{
    // filling the list from code is no choice of the clerk's: the windows that want the change
    // handler run it themselves afterwards
    const QSignalBlocker mut(RzComboBox1);
    RzComboBox1->clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati cererea ==---"), QVariant());
    // The stored application counts only for a sheet that is not new.
    const int a = FisaCalculN->StareLinie == slNou ? -1 : Fisa().ID_CERERE;
    int d = 0, c = 0;
    TDateTime cea_mai_noua;
    if (DosarN && DosarN->ListaCereri)
        for (int i = 0; i < DosarN->ListaCereri->Count(); ++i) {
            const TCerereN *cerere = DosarN->ListaCereri->GetItem(i);
            // a deleted application is no longer one a sheet may rest on
            if (cerere->StareLinie == slSters)
                continue;
            const TCERERI_DOSAR &r = *cerere->CERERI_DOSAR;
            // Each entry carries its index in ListaCereri, because skipped deletions make the two
            // positions differ: with the second of three applications deleted, entry 1 carries 0
            // and entry 2 carries 2.
            RzComboBox1->addItem(QStringLiteral("Nr. ") + r.NR_CERERE + QStringLiteral(" din ")
                                     + GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(r.DATA_CERERE),
                                 i);
            const int index = RzComboBox1->count() - 1;
            if (r.ID_CERERE == a)
                d = index;
            // The first application kept is taken whatever its date; later ones replace it only
            // when strictly newer, so on equal dates the earlier entry stays.
            if (c == 0 || r.DATA_CERERE > cea_mai_noua) {
                c = index;
                cea_mai_noua = r.DATA_CERERE;
            }
        }
    RzComboBox1->setCurrentIndex(std::max(d, c));
}

// Gives null when the window has no list, when nothing is selected and when the prompt at index 0
// is. Otherwise the entry's data leads back to the application, so ListaCereri must not change
// between filling the list and this call.
const TCERERI_DOSAR *FereastraFisaCalcul::CerereAleasa() const
{
    if (!RzComboBox1 || RzComboBox1->currentIndex() <= 0)
        return nullptr;
    return DosarN->ListaCereri->GetItem(RzComboBox1->currentData().toInt())->CERERI_DOSAR.get();
}

// Clearing first keeps the table at one row however often the sheet is printed from the same
// window.
void FereastraFisaCalcul::RandNouRaport()
{
    DateRaport.Clear();
    DateRaport.Append();
}

// The old page is dropped first, so printing again does not add a second one.
void FereastraFisaCalcul::ArataRaport()
{
    Raport.pages.clear();
    Raport.pages.push_back(Macheta());
    report::PreviewOrWritePdf(Raport, CalePdf, this);
}

// The rows are borrowed from the person's model and are valid only as long as it keeps them.
UProceduriCalcul::SectiuniH FereastraFisaCalcul::VenituriModel() const
{
    return UProceduriCalcul::SectiuniH::DinModel(*PersoanaLoco->InfoPersoana);
}

// Of four lines with one deleted and another marked REPETENT, this gives 3, or 2 with
// FaraRepetenti.
int FereastraFisaCalcul::NrCopiiModel(bool FaraRepetenti) const
{
    const TListaCopiii &copii = PersoanaLoco->InfoPersoana->ListaCopiii;
    int n = 0;
    for (int i = 0; i < copii.Count(); ++i) {
        const TCopil *c = copii.GetItem(i);
        if (c->Stadiu != slSters && (!FaraRepetenti || c->COPIII_SOLICITANTULUI->REPETENT == 0))
            ++n;
    }
    return n;
}

// Without a person attached the name is an empty string, so callers need no check of their own.
QString FereastraFisaCalcul::NumePersoana() const
{
    return PersoanaLoco && PersoanaLoco->Persoana ? PersoanaLoco->Persoana->NUME : QString();
}

QString FereastraFisaCalcul::PrenumePersoana() const
{
    return PersoanaLoco && PersoanaLoco->Persoana ? PersoanaLoco->Persoana->PRENUME : QString();
}

// Goes from the sheet to its case file and from there to the holder; the file is followed only
// once found. If either is missing, both fields are still set, to empty text.
void FereastraFisaCalcul::NumeDinCache(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &f)
{
    QString nume, prenume;
    UStructuriDate::TListaDOSARE::PtrRand dosar;
    UStructuriDate::TListaPERSOANE::PtrRand persoana;
    if (Cache->ListaCuDosare->ListaDOSARE.GetDOSARE(f.ID_DOSAR, dosar)
        && Cache->ListaPERSOANE->GetPERSOANE(dosar->ID_PERSOANA, persoana)) {
        nume = persoana->NUME;
        prenume = persoana->PRENUME;
    }
    DateRaport.Set(QStringLiteral("Nume"), nume);
    DateRaport.Set(QStringLiteral("prenume"), prenume);
}
