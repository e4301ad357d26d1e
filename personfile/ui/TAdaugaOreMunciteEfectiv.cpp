/*
 * Edits one record of hours worked and saves it. InitializareForm must run first: it sets the ids,
 * reads the stored record when there is one, then loads the activities and fills the combo. The
 * main button gathers the entries, has VerificaOreMuncite judge them, and only then calls
 * SalveazaOreMuncite. Success ends in accept; a failure either leaves the dialog open with its
 * entries or, when the record or its holder is gone, sets m_randDisparut and rejects.
 */
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/CeFolosesteRandul.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "core/util/MesajRefuz.h"
#include "platform/db/Error.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// the date edit's minimum is the empty date, shown blank
const QDate DataGoala = TDateTime::Epoch();
}

TAdaugaOreMunciteEfectiv::TAdaugaOreMunciteEfectiv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaOreMunciteEfectiv"));
    setWindowTitle(QStringLiteral("Adauga ore de munca"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Data desfasurarii activitatii:"), this);
    Label2 = new QLabel(QStringLiteral("Nr ore muncite efectiv:"), this);
    Label3 = new QLabel(QStringLiteral("Activitatea prestata:"), this);
    RzDateTimeEdit1 = new QDateEdit(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    RzDateTimeEdit1->setMinimumDate(DataGoala);
    // QDateEdit shows this text in place of the minimum date. It is a space because an empty
    // string would switch the feature off and the minimum would appear as an ordinary date.
    RzDateTimeEdit1->setSpecialValueText(QStringLiteral(" "));
    KebNumEdit1 = new TKebNumEdit(this);
    KebNumEdit1->setObjectName(QStringLiteral("KebNumEdit1"));
    // The count is saved as an int, so the field is set to no decimals.
    KebNumEdit1->SetNrCifreDupaVirgula(0);
    KebNumEdit1->SetNoDots(true);
    KebNumEdit1->setMinimumHeight(22);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setEditable(false);
    RzBitBtn1 = new QPushButton(QStringLiteral("Adauga"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(RzDateTimeEdit1, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(KebNumEdit1, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(RzComboBox1, 2, 1);
    g->setColumnStretch(1, 1);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addSpacing(8);
    l->addLayout(butoane);
    setMinimumWidth(460);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    adjustSize();
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaOreMunciteEfectiv::InitializareForm(int id_istoric_ore_muncite_, int id_persoana_)
{
    id_istoric_ore_muncite = id_istoric_ore_muncite_;
    id_persoana = id_persoana_;
    // This is the holder used for saving. A new record takes the caller's person; for an existing
    // one the stored ID_PERSOANA replaces it below, while id_persoana keeps what the caller gave.
    m_idPersoanaRand = id_persoana_;
    int activitate = -1;
    if (id_istoric_ore_muncite < 0) {
        setWindowTitle(QStringLiteral("Adauga ore de munca"));
        RzBitBtn1->setText(QStringLiteral("Adauga"));
        SeteazaData(TDateTime::FromDate(QDate::currentDate()));
        KebNumEdit1->SetText(QString());
    } else {
        setWindowTitle(QStringLiteral("Modificari"));
        RzBitBtn1->setText(QStringLiteral("Modifica"));
        const TOreMunciteCitite r = CitesteOreMuncite(id_istoric_ore_muncite);
        if (r.Gasit && r.ID_PERSOANA >= 0)
            m_idPersoanaRand = r.ID_PERSOANA;
        // The version goes back to SalveazaOreMuncite with the id, so it must come from the same
        // read as the values shown. Adding does not touch it, which leaves -1 in a fresh dialog.
        m_versiune = r.Versiune;
        // A record stored without a date opens on today, not on the blank minimum, so confirming
        // it untouched submits today's date.
        SeteazaData(r.DATA.IsZero() ? TDateTime::FromDate(QDate::currentDate()) : r.DATA);
        // A negative NR_ORE leaves the field blank, while 0 is shown as "0".
        KebNumEdit1->SetText(r.NR_ORE < 0 ? QString() : QString::number(r.NR_ORE));
        activitate = r.ID_ACTIVITATE;
    }
    // The list has to be loaded first, because the combo is filled from ListaActivitati alone.
    PopuleazaListaActivitati();
    PopuleazaComboActivitati(activitate);
}

void TAdaugaOreMunciteEfectiv::PopuleazaListaActivitati()
{
    ListaActivitati = CitesteActivitati();
}

void TAdaugaOreMunciteEfectiv::PopuleazaComboActivitati(int id_activitateSelectata)
{
    RzComboBox1->clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati ==---"), -1);
    // Row 0 is the prompt and stays chosen when the wanted id is negative or not in the list. With
    // activities 7 and 9 and 9 wanted, adding 9 brings count() to 3, so row 2 is selected.
    int ales = 0;
    for (const TActivitate &a : ListaActivitati) {
        RzComboBox1->addItem(a.Denumire, a.id_activitate);
        if (id_activitateSelectata >= 0 && a.id_activitate == id_activitateSelectata)
            ales = RzComboBox1->count() - 1;
    }
    RzComboBox1->setCurrentIndex(ales);
}

TDateTime TAdaugaOreMunciteEfectiv::Data() const
{
    const QDate d = RzDateTimeEdit1->date();
    // The minimum date stands for "not set" and comes back as an empty TDateTime. SeteazaData
    // makes the opposite change, so the two must keep using the same DataGoala.
    return !d.isValid() || d <= DataGoala ? TDateTime() : TDateTime::FromDate(d);
}

void TAdaugaOreMunciteEfectiv::SeteazaData(TDateTime data)
{
    RzDateTimeEdit1->setDate(data.IsZero() ? DataGoala : data.ToDate());
}

int TAdaugaOreMunciteEfectiv::IdActivitateAleasa() const
{
    const QVariant v = RzComboBox1->currentData();
    // With no current row the data is invalid, and toInt() would turn it into 0, which could pass
    // for an id. Returning -1 gives it the same meaning as the prompt.
    return v.isValid() ? v.toInt() : -1;
}

void TAdaugaOreMunciteEfectiv::RzBitBtn1Click()
{
    // The optional keeps "nothing typed" apart from a typed 0. A lone minus sign, the start of an
    // unfinished number, also counts as nothing typed.
    std::optional<int64_t> ore;
    const QString text = KebNumEdit1->Text().trimmed();
    if (!text.isEmpty() && text != QLatin1String("-"))
        ore = KebNumEdit1->FaraZecimale();
    // The save below dereferences ore and narrows it to int, so both steps depend on this check
    // returning a message for a missing count or one beyond int.
    const QString problema = VerificaOreMuncite(Data(), ore, IdActivitateAleasa());
    if (!problema.isEmpty()) {
        ShowMessage(problema);
        return;
    }
    // Handlers are tried in written order, so the two specific errors must stay ahead of
    // std::exception, which could otherwise take them first.
    try {
        // If the call throws, the assignment does not happen: a new record keeps its negative id
        // and a retry is still an add.
        id_istoric_ore_muncite = SalveazaOreMuncite(*Cache->ListaISTORIC_ORE_MUNCITE, id_istoric_ore_muncite,
                                                    m_idPersoanaRand, Data(), static_cast<int>(*ore),
                                                    IdActivitateAleasa(), m_versiune);
    } catch (const db::RowDeletedError &e) {
        // every further save would be refused the same: told once, then the window drops the record
        m_randDisparut = true;
        MessageDlg(MesajRefuz(QStringLiteral("Orele muncite nu au putut fi salvate:\n"), e),
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
        return;
    } catch (const UStructuriDate::EroareDate &e) {
        // a right taken away or the account deleted: the text says it all, and the typing stays for when
        // the right is given back
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    } catch (const std::exception &e) {
        // rolled back: nothing is written. A holder deleted elsewhere makes every retry fail the same, so
        // that is told once and the dialog closes; anything else leaves the clerk to try again or give up.
        if (!TitularulMaiExista()) {
            m_randDisparut = true;
            MessageDlg(UStructuriDate::MesajPersoanaStearsa(), TipMesaj::Eroare, {ButonMesaj::Ok});
            reject();
            return;
        }
        MessageDlg(MesajRefuz(QStringLiteral("Orele muncite nu au putut fi salvate:\n"), e),
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    // Each handler above returns, so this is reached only after a save that did not throw.
    accept();
}

// Asks about m_idPersoanaRand, the holder the save used, which can differ from id_persoana. It
// runs while another exception is being handled, so its own try keeps a second database failure
// from escaping the click handler.
bool TAdaugaOreMunciteEfectiv::TitularulMaiExista() const
{
    try {
        return UStructuriDate::PersoanaExista(m_idPersoanaRand);
    } catch (const std::exception &) {
        // not known: the save's own message is told instead
        return true;
    }
}

void TAdaugaOreMunciteEfectiv::RzBitBtn2Click()
{
    // A plain cancel and a vanished record both end as rejected; the opener tells them apart
    // through RandDisparut().
    reject();
}
