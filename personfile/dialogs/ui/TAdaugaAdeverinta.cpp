/*
 * Implements the certificate dialog once in a base class and adapts it to two kinds of
 * certificate. A derived constructor builds the base and limits the text lengths to its own
 * table's columns; its InitializareForm then turns the line into a neutral Rand, or passes null
 * for a new certificate, and hands it to Initializeaza. The first button validates and accepts,
 * after which the values are read from the controls, DataEliberarii and PersoanaAleasa. Nothing
 * here writes the edits back to the line.
 */
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"

#include "casemodel/UAsistentaInput_Linii.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/dialogs/VerificariDialoguri.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/frame/ListeFamilie.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ControaleDialog;
using namespace UAsistentaInput;

TAdaugaAdeverinta::TAdaugaAdeverinta(const char *nume, bool persoanaObligatorie, QWidget *parent)
    : QDialog(parent), m_persoanaObligatorie(persoanaObligatorie)
{
    setObjectName(QLatin1String(nume));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *g = new QGridLayout(this);
    EDSerieDocument = Text(this, "EDSerieDocument");
    EDNumarDocument = Text(this, "EDNumarDocument");
    EDDataEliberarii = Data(this, "EDDataEliberarii");
    EDEmisaDe = Text(this, "EDEmisaDe");
    const std::pair<const char *, QWidget *> randuri[] = {{"Serie document:", EDSerieDocument},
                                                          {"Numar document:", EDNumarDocument},
                                                          {"Data eliberarii:", EDDataEliberarii},
                                                          {"Emisa de unitatea:", EDEmisaDe}};
    // r counts grid rows: the fields take rows 0 to 3, the member label and list 4 and 5, the
    // buttons 6.
    int r = 0;
    for (const auto &[eticheta, w] : randuri) {
        g->addWidget(new QLabel(QString::fromUtf8(eticheta), this), r, 0);
        g->addWidget(w, r++, 1, 1, 2);
    }
    LabelPersoana = new QLabel(QStringLiteral("Persoana careia ii atribuiti aceasta adeverinta:"), this);
    // Stays empty until Initializeaza finds that a member has to be offered.
    CBPersoana = Lista(this, "CBPersoana", {});
    g->addWidget(LabelPersoana, r++, 0, 1, 3);
    g->addWidget(CBPersoana, r++, 0, 1, 3);
    ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    g->addWidget(RzBitBtn1, r, 1);
    g->addWidget(RzBitBtn2, r, 2);
    g->setColumnStretch(0, 1);
    PazaRenuntare::Instaleaza(this);
}

// A null r means a new certificate: empty fields, the "Adauga" button and titluAdauga. Otherwise
// the values are copied into the controls, so r need only live during the call.
void TAdaugaAdeverinta::Initializeaza(const Rand *r, const char *titluAdauga, const char *titluModifica,
                                      TComponentaFamilie *ComponentaFamilie)
{
    setWindowTitle(QString::fromUtf8(r ? titluModifica : titluAdauga));
    RzBitBtn1->setText(r ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
    EDSerieDocument->setText(r ? r->Serie : QString());
    EDNumarDocument->setText(r ? r->Numar : QString());
    EDEmisaDe->setText(r ? r->EmisaDe : QString());
    ScrieData(EDDataEliberarii, r ? r->Data : TDateTime());
    // All three conditions are needed, so a new certificate never shows the member row, even when
    // the family is given.
    const bool cuPersoana = r && r->FaraMembru && ComponentaFamilie;
    CBPersoana->clear();
    // Cleared together with the list box, because the two are matched by position: entry i of the
    // box is m_membri[i - 1], entry 0 being the prompt. The pointers are borrowed from
    // ComponentaFamilie, which must outlive their use here.
    m_membri.clear();
    if (cuPersoana) {
        CBPersoana->addItem(
            QStringLiteral("   ---== Selectati persoana careia doriti sa-i atribuiti aceasta adeverinta ==---"));
        for (int i = 0; i < ComponentaFamilie->Count(); ++i) {
            TLinieComponentaFamilie *l = ComponentaFamilie->GetItem(i);
            m_membri << l;
            CBPersoana->addItem(l->COMPONENTA_PERSOANE->NUME_SI_PRENUME + QStringLiteral(" (") +
                                l->COMPONENTA_PERSOANE->TIP_PERSOANA + QLatin1Char(')'));
        }
        CBPersoana->setCurrentIndex(0);
    }
    LabelPersoana->setVisible(cuPersoana);
    CBPersoana->setVisible(cuPersoana);
    // Comes after the member row is shown or hidden, so that the size and the centring fit what is
    // displayed.
    adjustSize();
    CentreazaForma(this);
}

TLinieComponentaFamilie *TAdaugaAdeverinta::PersoanaAleasa() const
{
    const int i = CBPersoana->currentIndex();
    // isVisibleTo asks whether the row would show with the dialog, so the answer still holds once
    // the dialog has closed; isVisible would then be false. Entry 1 gives m_membri[0].
    return CBPersoana->isVisibleTo(this) && i > 0 ? m_membri.value(i - 1) : nullptr;
}

TDateTime TAdaugaAdeverinta::DataEliberarii() const { return CitesteData(EDDataEliberarii); }

void TAdaugaAdeverinta::RzBitBtn1Click()
{
    // A choice is missing only if this kind of certificate demands one and the row is offered; a
    // hidden row never blocks the button.
    const bool lipsa = m_persoanaObligatorie && CBPersoana->isVisibleTo(this) && CBPersoana->currentIndex() <= 0;
    const QString m = VerificaAdeverinta(EDSerieDocument->text(), EDNumarDocument->text(),
                                         DataEliberarii().Days() > 0, EDEmisaDe->text(), lipsa);
    // The dialog stays open after the message, with the entries untouched.
    if (!m.isEmpty()) {
        ShowMessage(m);
        return;
    }
    accept();
}

namespace {
// Works for both tables because their rows use the same column names. The values follow the field
// order of Rand; its first three are all strings, so a swap there would still compile.
template <class Row>
TAdaugaAdeverinta::Rand DinRand(const Row &r, bool faraMembru)
{
    return {r.SERIE, r.NUMAR, r.EMISA_DE, r.DATA_EMITERII, faraMembru};
}

// Row cannot be deduced from arguments and must be named by the caller. The calls inside take an
// edit and a length, and so resolve to the other LimiteazaLa.
template <class Row>
void LimiteazaLa(TAdaugaAdeverinta &d)
{
    LimiteazaLa(d.EDSerieDocument, LungimiColoane::Lungime(&Row::SERIE));
    LimiteazaLa(d.EDNumarDocument, LungimiColoane::Lungime(&Row::NUMAR));
    LimiteazaLa(d.EDEmisaDe, LungimiColoane::Lungime(&Row::EMISA_DE));
}
} // namespace

// Passing true makes the member choice compulsory whenever the row is offered.
TAdaugaAdeverintaFinante::TAdaugaAdeverintaFinante(QWidget *parent)
    : TAdaugaAdeverinta("AdaugaAdeverintaFinante", true, parent)
{
    LimiteazaLa<UStructuriDate::TADEVERINTE_FINANTE>(*this);
}

void TAdaugaAdeverintaFinante::InitializareForm(TLinieAdeverinteFinante *l, TComponentaFamilie *ComponentaFamilie)
{
    // Kept even when null, so that AdeverintaFinante tells an edit from an addition.
    AdeverintaFinante = l;
    if (!l)
        return Initializeaza(nullptr, "Adaugati adeverinta de la finante", "", ComponentaFamilie);
    const auto &r = *l->ADEVERINTE_FINANTE;
    // FaraMembru decides, from the line and its stored member key, whether the member row will be
    // offered.
    const Rand x = DinRand(r, ListeFamilie::FaraMembru(*l, r.ID_COMPONENTA_PERSOANE));
    Initializeaza(&x, "", "Modificare info adeverinta finante", ComponentaFamilie);
}

// With false, the member row may be offered and left on the prompt; the dialog then accepts and
// PersoanaAleasa returns null.
TAdaugaAdeverintaForteleDeMunca::TAdaugaAdeverintaForteleDeMunca(QWidget *parent)
    : TAdaugaAdeverinta("AdaugaAdeverintaForteleDeMunca", false, parent)
{
    LimiteazaLa<UStructuriDate::TADEVERINTE_FORTELE_DE_MUNCA>(*this);
}

void TAdaugaAdeverintaForteleDeMunca::InitializareForm(TLinieAdeverinteForteleDeMunca *l,
                                                       TComponentaFamilie *ComponentaFamilie)
{
    AdeverintaForteleDeMunca = l;
    if (!l)
        return Initializeaza(nullptr, "Adaugati adeverinta de la fortele de munca", "", ComponentaFamilie);
    const auto &r = *l->ADEVERINTE_FORTELE_DE_MUNCA;
    const Rand x = DinRand(r, ListeFamilie::FaraMembru(*l, r.ID_COMPONENTA_PERSOANE));
    Initializeaza(&x, "", "Modificare info adeverinta fortele de munca", ComponentaFamilie);
}
