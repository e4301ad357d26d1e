/*
 * Base dialog for a schedule position, with its holder, member, activity, hours and place. It owns
 * no record: derived classes expose theirs through reference accessors, and the field handlers
 * write into it as the user types or chooses. Populeaza must be called once the derived record is
 * filled. OK checks the fields in order and then leaves the storing to Salveaza, which decides
 * whether the dialog closes.
 */
#include "UDialogPozitieOrar.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "worktime/NumeMembru.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace UStructuriDate;

// Reads h:mm or hh:mm, with optional seconds and surrounding spaces. "8:30" and "08:30:15" are
// accepted; "8:5" fails for its one-digit minutes and "24:00" for its hour. On failure ora is left
// untouched.
bool CitesteOra(const QString &text, TDateTime &ora)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    // When the seconds are not typed, the third capture is empty and toInt gives 0.
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt(), s = m.captured(3).toInt();
    if (h > 23 || min > 59 || s > 59)
        return false;
    ora = TDateTime::EncodeTime(h, min, s, 0);
    return true;
}

QString TextOra(TDateTime ora)
{
    // A zero time also stands for an hour not yet set, so it is shown as an empty box and not as
    // 00:00. Seconds appear only when they are not zero.
    if (ora.TimePart().IsZero())
        return QString();
    return ora.ToTime().toString(ora.ToTime().second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

TDialogPozitieOrar::TDialogPozitieOrar(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The helper returns a plain QWidget, hence the casts back to the concrete type at each call.
    auto numeste = [](QWidget *w, const char *nume) {
        w->setObjectName(QLatin1String(nume));
        return w;
    };
    ComboTitular = static_cast<QComboBox *>(numeste(new QComboBox(this), "ComboTitular"));
    BtnCautare = static_cast<QPushButton *>(numeste(new QPushButton(QStringLiteral("..."), this), "BtnCautare"));
    ComboReprezentant = static_cast<QComboBox *>(numeste(new QComboBox(this), "ComboReprezentant"));
    ComboActivitate = static_cast<QComboBox *>(numeste(new QComboBox(this), "ComboActivitate"));
    EditOraStart = static_cast<QLineEdit *>(numeste(new QLineEdit(this), "EditOraStart"));
    EditOraStop = static_cast<QLineEdit *>(numeste(new QLineEdit(this), "EditOraStop"));
    EditLocatie = static_cast<QLineEdit *>(numeste(new QLineEdit(this), "EditLocatie"));
    RzBitBtn1 = static_cast<QPushButton *>(numeste(new QPushButton(QStringLiteral("OK"), this), "RzBitBtn1"));
    RzBitBtn2 = static_cast<QPushButton *>(numeste(new QPushButton(QStringLiteral("Renunt"), this), "RzBitBtn2"));
    for (QLineEdit *e : {EditOraStart, EditOraStop})
        e->setPlaceholderText(QStringLiteral("hh:mm"));
    EditLocatie->setMaxLength(1024);
    BtnCautare->setFixedWidth(28);
    RzBitBtn1->setDefault(true);

    auto *g = new QGridLayout;
    int r = 0;
    // The row counter is captured by reference and grows with each call, so the order of the calls
    // below is the order on screen.
    auto rand = [&](const char *eticheta, QWidget *w, QWidget *langa = nullptr) {
        g->addWidget(new QLabel(QLatin1String(eticheta), this), r, 0);
        g->addWidget(w, r, 1);
        if (langa)
            g->addWidget(langa, r, 2);
        ++r;
    };
    rand("Titularul de dosar:", ComboTitular, BtnCautare);
    rand("Reprezentantul legal:", ComboReprezentant);
    rand("Activitate prestata:", ComboActivitate);
    rand("De la ora:", EditOraStart);
    rand("Pana la ora:", EditOraStop);
    rand("Locatie:", EditLocatie);
    g->setColumnStretch(1, 1);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addSpacing(8);
    l->addLayout(butoane);
    setMinimumWidth(560);

    // While m_populez is set the combos are being filled by code, and the passing selections must
    // not overwrite the record. After a real choice the holder is reported first, then the members
    // of that holder are listed.
    connect(ComboTitular, &QComboBox::currentIndexChanged, this, [this] {
        if (m_populez)
            return;
        AfiseazaErorile([this] {
            TitularAles(idSelectat(ComboTitular));
            PopuleazaReprezentanti();
        });
    });
    connect(ComboReprezentant, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_populez)
            IdComponenta() = idSelectat(ComboReprezentant);
    });
    connect(ComboActivitate, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_populez)
            IdActivitate() = idSelectat(ComboActivitate);
    });
    // The record follows each keystroke: a half-typed "8:" stores an empty time, not the last
    // valid one.
    connect(EditOraStart, &QLineEdit::textChanged, this, [this](const QString &t) {
        TDateTime o;
        OraStart() = CitesteOra(t, o) ? o : TDateTime();
    });
    connect(EditOraStop, &QLineEdit::textChanged, this, [this](const QString &t) {
        TDateTime o;
        OraStop() = CitesteOra(t, o) ? o : TDateTime();
    });
    connect(EditLocatie, &QLineEdit::textChanged, this, [this](const QString &t) { Locatie() = t; });
    connect(BtnCautare, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnCautareClick(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    PazaRenuntare::Instaleaza(this);
}

int TDialogPozitieOrar::idSelectat(QComboBox *c) const
{
    const QVariant v = c->currentData();
    // An empty combo has no current data and yields -1, the same value the prompt entries carry,
    // so callers test for one value only.
    return v.isValid() ? v.toInt() : -1;
}

void TDialogPozitieOrar::Populeaza(const QString &titlu, const QString &butonOk)
{
    setWindowTitle(titlu);
    RzBitBtn1->setText(butonOk);
    // The holder has to be chosen before the members are listed, because PopuleazaReprezentanti
    // filters by the holder selected in the combo.
    populeazaTitulari();
    populeazaActivitati();
    PopuleazaReprezentanti();
    // the edits write back what they show, so they are filled from copies
    const TDateTime start = OraStart(), stop = OraStop();
    const QString locatie = Locatie();
    EditOraStart->setText(TextOra(start));
    EditOraStop->setText(TextOra(stop));
    EditLocatie->setText(locatie);
    // The edits carry only what their text shows, so their handlers may have dropped a date part
    // or a fraction of a second. The copies restore the exact values until the user types.
    OraStart() = start;
    OraStop() = stop;
    adjustSize();
    CentreazaForma(this);
}

void TDialogPozitieOrar::populeazaTitulari()
{
    m_populez = true;
    ComboTitular->clear();
    ComboTitular->addItem(QStringLiteral("   ---== Va rugam selectati titularul de dosar ==---"), -1);
    ListaPersoaneCuOreDeMunca.PopuleazaDict();
    for (const TPersoanaCuOreDeMunca *p : ListaPersoaneCuOreDeMunca.Lista)
        ComboTitular->addItem(p->NumeSiPrenume, p->id_persoana);
    int index = 0;
    TListaCOMPONENTA_PERSOANE &componente = *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE;
    TListaCOMPONENTA_PERSOANE::PtrRand c;
    // The holder is found through the member: the record's member id leads to its ID_PERSOANA, and
    // that to the combo entry. If either is not found, index 0 selects the prompt.
    if (IdComponenta() != -1 && componente.GetCOMPONENTA_PERSOANE(IdComponenta(), c))
        index = std::max(0, ComboTitular->findData(c->ID_PERSOANA));
    ComboTitular->setCurrentIndex(index);
    m_populez = false;
    // The combo's handler was silent during the fill, so the derived class is told here about the
    // holder now selected.
    TitularAles(idSelectat(ComboTitular));
}

void TDialogPozitieOrar::populeazaActivitati()
{
    m_populez = true;
    ComboActivitate->clear();
    ComboActivitate->addItem(QStringLiteral("   ---== Va rugam selectati activitatea de prestat ==---"), -1);
    {
        TListaACTIVITATI_PRESTATE &a = *Cache->ListaACTIVITATI_PRESTATE;
        PauzaValidare<TListaACTIVITATI_PRESTATE> p(a);
        for (const auto &r : a.Lista())
            ComboActivitate->addItem(r->DENUMIRE, r->ID_ACTIVITATE);
    }
    int index = std::max(0, ComboActivitate->findData(IdActivitate()));
    // Two entries mean the prompt plus a single activity, which is then chosen for the user
    // whatever the record held.
    if (ComboActivitate->count() == 2)
        index = 1;
    ComboActivitate->setCurrentIndex(index);
    m_populez = false;
    IdActivitate() = idSelectat(ComboActivitate);
}

void TDialogPozitieOrar::PopuleazaReprezentanti()
{
    m_populez = true;
    ComboReprezentant->clear();
    const int titular = idSelectat(ComboTitular);
    // Without a holder there is nobody to list, and the record's member is cleared so that it
    // cannot keep one from an earlier choice.
    if (titular == -1) {
        ComboReprezentant->addItem(QStringLiteral("   ---== Va rugam selectati un titular de dosar ==---"), -1);
        ComboReprezentant->setCurrentIndex(0);
        m_populez = false;
        IdComponenta() = -1;
        return;
    }
    ComboReprezentant->addItem(QStringLiteral("   ---== Va rugam selectati reprezentantul egal ==---"), -1);
    try {
        TListaCOMPONENTA_PERSOANE &componente = *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE;
        PauzaValidare<TListaCOMPONENTA_PERSOANE> p1(componente);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        // Offers just the chosen holder's members whose MUNCESTE is "D".
        for (const auto &c : componente.Lista())
            if (c->ID_PERSOANA == titular && c->MUNCESTE == QLatin1String("D"))
                ComboReprezentant->addItem(NumeComponentaFamilie(*c), c->ID_COMPONENTA_PERSOANE);
    } catch (...) {
        // Left set, the flag would keep the combo handlers silent, and later choices would not
        // reach the record.
        m_populez = false;
        throw;
    }
    // After a change of holder the record still has the previous holder's member. It is not found
    // in the new list, findData gives -1, and max turns that into the prompt at 0.
    int index = std::max(0, ComboReprezentant->findData(IdComponenta()));
    if (IdComponenta() == -1)
        index = 0;
    if (ComboReprezentant->count() == 2)
        index = 1;
    ComboReprezentant->setCurrentIndex(index);
    m_populez = false;
    // Written back by hand because the handler was silent, so that record and combo agree after a
    // preselection or a fallback to the prompt.
    IdComponenta() = idSelectat(ComboReprezentant);
}

void TDialogPozitieOrar::RzBitBtn1Click()
{
    TDateTime start, stop;
    // The hours are parsed again from the text, since in the record an empty time could mean
    // either a missing hour or midnight. A typed 00:00 is therefore accepted.
    const bool areStart = CitesteOra(EditOraStart->text(), start);
    const bool areStop = CitesteOra(EditOraStop->text(), stop);
    QString mesaj;
    // The first failed check gives the message. An interval cannot pass midnight: 22:00 to 02:00
    // has its end before its start and is refused as negative.
    if (idSelectat(ComboTitular) == -1)
        mesaj = QStringLiteral("Nu ati selectat titularul de dosar!");
    else if (idSelectat(ComboReprezentant) == -1)
        mesaj = QStringLiteral("Nu ati selectat reprezentantul legal!");
    else if (idSelectat(ComboActivitate) == -1)
        mesaj = QStringLiteral("Nu ati selectat activitatea prestata!");
    else if (!areStart)
        mesaj = QStringLiteral("Nu ati specificat ora de inceput!");
    else if (!areStop)
        mesaj = QStringLiteral("Nu ati specificat ora de final!");
    else if (stop == start)
        mesaj = QStringLiteral("Ati specificat un interval de 0 ore!");
    else if (stop < start)
        mesaj = QStringLiteral("Ati specificat un interval orar negativ!");
    if (!mesaj.isEmpty()) {
        ShowMessage(mesaj);
        return;
    }
    // On false the dialog stays open with its fields intact, so the user can correct them and try
    // again.
    if (Salveaza())
        accept();
}

void TDialogPozitieOrar::RzBitBtn2Click()
{
    reject();
}
