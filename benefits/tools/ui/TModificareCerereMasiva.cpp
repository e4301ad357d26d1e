/*
 * Lets a clerk edit the number and date of one application and of its case file, and closes only
 * when the save has answered. The setters fill the boxes first, then OK runs Validare, and only
 * good values reach the caller's Salvare, whose returned text decides what is shown and whether
 * the dialog ends. An empty date is the epoch day inside the date boxes and a zero TDateTime
 * outside them. SeteazaNumarCerere also keeps the number as loaded, because Validare judges the
 * box against it.
 */
#include "TModificareCerereMasiva.h"

#include "BaraButoane.h"
#include "benefits/tools/UListaCompletaCereri.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/LungimiColoane.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TabeleCereri.h"
#include "platform/db/Error.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A date box always holds some date, so this day stands for "no date"; picked by hand, it reads as
// empty too.
const QDate DataGoala = TDateTime::Epoch();

QDateEdit *CampData(QWidget *parinte, const char *nume)
{
    auto *e = new QDateEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    e->setMinimumDate(DataGoala);
    // Qt shows this text when the box stands at its minimum, so the minimum and DataGoala must
    // stay the same day. It is one blank because an empty text would switch the feature off.
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(DataGoala);
    return e;
}

TKebNumEdit *CampNumar(TKebNumEdit *e, const char *nume)
{
    e->setObjectName(QLatin1String(nume));
    e->SetNrCifreDupaVirgula(0);
    e->SetNoDots(true);
    e->setMinimumHeight(22);
    return e;
}

// The application's number box takes what its column stores: a registry number such as "4576/2020"
// as written, up to the column's length; a stored number is shown as it stands.
class CampNumarCerereMasiva : public TKebNumEdit
{
public:
    explicit CampNumarCerereMasiva(QWidget *parent)
        : TKebNumEdit(parent), m_lungime(LungimiColoane::Lungime(&UStructuriDate::TCERERI_DOSAR::NR_CERERE))
    {
    }

    void AfiseazaTextulStocat(const QString &text)
    {
        // While the flag is up AcceptText agrees to anything, so a stored number that breaks the
        // typing rules is still shown whole. It must drop right after SetText, or typing would go
        // unchecked.
        m_stocat = true;
        SetText(text);
        m_stocat = false;
    }

    bool AcceptText(QString &Text) override
    {
        // A length of zero or less means no limit. The call names TKebTextEdit on purpose: it goes
        // past the numeric box's own rule, which is how the slash in "4576/2020" can be typed.
        return m_stocat || ((m_lungime <= 0 || Text.size() <= m_lungime) && TKebTextEdit::AcceptText(Text));
    }

private:
    bool m_stocat = false;
    int m_lungime;
};

TDateTime DinCamp(const QDateEdit *e)
{
    return e->date() == DataGoala ? TDateTime() : TDateTime::FromDate(e->date());
}

} // namespace

TModificareCerereMasiva::TModificareCerereMasiva(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ModificareCerereMasiva"));
    setWindowTitle(QStringLiteral("Modificare cerere"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // SeteazaNumarCerere casts this pointer to CampNumarCerereMasiva without a check, so the box
    // must be created as that class.
    KebNumEdit1 = CampNumar(new CampNumarCerereMasiva(this), "KebNumEdit1");
    RzDateTimeEdit1 = CampData(this, "RzDateTimeEdit1");
    KebNumEdit2 = CampNumar(new TKebNumEdit(this), "KebNumEdit2");
    RzDateTimeEdit2 = CampData(this, "RzDateTimeEdit2");
    QHBoxLayout *butoane =
        BaraButoane(this, RzBitBtn1, QStringLiteral("OK"), RzBitBtn2, QStringLiteral("Renunt"));

    auto *l = new QVBoxLayout(this);
    const std::pair<const char *, QWidget *> campuri[] = {{"Numarul cererii:", KebNumEdit1},
                                                         {"Data cererii:", RzDateTimeEdit1},
                                                         {"Numarul dosarului:", KebNumEdit2},
                                                         {"Data dosarului:", RzDateTimeEdit2}};
    for (const auto &[eticheta, camp] : campuri) {
        l->addWidget(new QLabel(QString::fromLatin1(eticheta), this));
        l->addWidget(camp);
    }
    l->addLayout(butoane);
    resize(300, 260);

    // the save runs here now: a failure is told and the dialog stays
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    CentreazaForma(this);
}

QString TModificareCerereMasiva::Validare() const
{
    // a stored number the clerk left as it was is kept whatever it looks like
    const QString nr = KebNumEdit1->Text();
    // The comparison is exact: a stored "abc" left alone passes, but changed to "abd" it has to
    // satisfy the checks below.
    if (nr != m_numarStocat) {
        if (nr.trimmed().isEmpty())
            return QStringLiteral("Nu ati specificat niciun numar de cerere");
        if (nr.trimmed().startsWith(QLatin1Char('-')) || NumarDocumentSemnificativ(nr) <= 0)
            return QStringLiteral("Va rugam specificati un numar corect pentru aceasta cerere (pozitiv)");
    }
    if (KebNumEdit2->Text().trimmed().isEmpty())
        return QStringLiteral("Ati sters sau nu ati specificat un numar pentru dosarul din care face parte cererea");
    if (KebNumEdit2->FaraZecimale() <= 0)
        return QStringLiteral("Va rugam specificati un numar corect pentru dosarul din care face parte aceasta "
                              "cerere (pozitiv)");
    if (DataCerere().IsZero())
        return QStringLiteral("Specificati si data la care a fost emisa aceasta cerer");
    if (DataDosar().IsZero())
        return QStringLiteral("Specificati si data la care a fost emis dosarul din care face parte cererea");
    return {};
}

void TModificareCerereMasiva::RzBitBtn1Click()
{
    const QString m = Validare();
    if (!m.isEmpty()) {
        ShowMessage(m);
        return;
    }
    const QString refuz = Salvare ? Salvare() : QString();
    // An exception thrown by Salvare leaves before this point, so accept() is reached only after a
    // save that returned no refusal.
    if (refuz.isEmpty()) {
        accept();
        return;
    }
    // another workstation got there first: a warning, not a plain notice
    const bool altCalculator = refuz == db::MesajConflict() || refuz == UListaSpecialaCereri::MesajCerereDisparuta;
    // The kind of refusal is told by comparing whole texts, so Salvare must return these two
    // messages unaltered. With a prefix added, either would show as a plain notice, and the
    // vanished application would no longer close the dialog.
    if (altCalculator)
        MessageDlg(refuz, TipMesaj::Avertisment, {ButonMesaj::Ok});
    else
        ShowMessage(refuz);
    // an application deleted meanwhile cannot be saved at any press
    if (refuz == UListaSpecialaCereri::MesajCerereDisparuta)
        reject();
}

void TModificareCerereMasiva::RzBitBtn2Click()
{
    reject();
}

TDateTime TModificareCerereMasiva::DataCerere() const { return DinCamp(RzDateTimeEdit1); }
TDateTime TModificareCerereMasiva::DataDosar() const { return DinCamp(RzDateTimeEdit2); }

void TModificareCerereMasiva::SeteazaNumarCerere(const QString &NrCerere)
{
    m_numarStocat = NrCerere;
    static_cast<CampNumarCerereMasiva *>(KebNumEdit1)->AfiseazaTextulStocat(NrCerere);
}

void TModificareCerereMasiva::SeteazaDataCerere(TDateTime d)
{
    // A zero date is shown blank, and Validare then asks for one: an application stored without a
    // date cannot be saved until the clerk enters it.
    RzDateTimeEdit1->setDate(d.IsZero() ? DataGoala : d.ToDate());
}

void TModificareCerereMasiva::SeteazaDataDosar(TDateTime d)
{
    RzDateTimeEdit2->setDate(d.IsZero() ? DataGoala : d.ToDate());
}
