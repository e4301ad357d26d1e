/*
 * Builds five titled groups of questions inside a dialog and moves their answers to and from a
 * DatePersoanaInIntretinereCM. The combo box indexes are themselves the stored codes, so
 * reordering or inserting items changes what saved records mean. AplicaRegulile derives from the
 * answers which follow-up boxes are shown; it runs when the groups are built, on an answer change
 * and at the end of Arata. ScrieVizibile relies on the hidden state those rules leave behind,
 * while ScrieToate ignores it.
 */
#include "benefits/changerequest/ui/GrupuriSituatiePersoana.h"

#include "benefits/changerequest/ULiniiCerere.h"
#include "benefits/changerequest/ui/LungimiColoane.h"
#include "personfile/dialogs/ui/ControaleDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM;

namespace {

// Sits at index 0 of a list, so a stored 0 means no answer and the real answers count from 1. The
// comparisons in AplicaRegulile allow for it.
const QString Prompt = QStringLiteral("   ---== Selectati ==---");

// The row has no label of its own because the title of the group already asks the question.
QComboBox *Lista(QFormLayout *f, const char *nume, const QStringList &elemente)
{
    QComboBox *c = ControaleDialog::Lista(f->parentWidget(), nume, elemente);
    f->addRow(c);
    return c;
}

}  // namespace

QFormLayout *GrupuriSituatiePersoana::Grup(QDialog *d, QVBoxLayout *l, const char *titlu)
{
    // The form layout is installed on the box, so f->parentWidget() later yields this box as the
    // parent for the rows that Lista and Rand add.
    auto *g = new QGroupBox(QStringLiteral("   ") + QLatin1String(titlu) + QStringLiteral("   "), d);
    l->addWidget(g);
    return new QFormLayout(g);
}

QLineEdit *GrupuriSituatiePersoana::Rand(QFormLayout *f, const char *nume, const char *titlu, int maxim)
{
    QLineEdit *e = ControaleDialog::Text(f->parentWidget(), nume, maxim);
    f->addRow(QLatin1String(titlu), e);
    return e;
}

GrupuriSituatiePersoana::GrupuriSituatiePersoana(QDialog *d, QVBoxLayout *l, bool golesteAscunse)
    : m_goleste(golesteAscunse)
{
    QFormLayout *g3 = Grup(d, l, "Are resedinta in afara Romaniei?");
    // No prompt here: 0 is "Nu" and 1 is "Da", so a record with the default 0 shows as living in
    // the country.
    D3ResedintaAfara = Lista(g3, "D3ResedintaAfara", {QStringLiteral("Nu"), QStringLiteral("Da")});
    D3TipStat = ControaleDialog::Lista(g3->parentWidget(), "D3TipStat", {QStringLiteral("UE"), QStringLiteral("Non UE")});
    g3->addRow(QStringLiteral("Statut tara:"), D3TipStat);
    D3AltaTara = Rand(g3, "D3AltaTara", "Tara:", 64);
    D3AltaLocalitate = Rand(g3, "D3AltaLocalitate", "Localitatea:");

    QFormLayout *g7 = Grup(d, l, "Daca a lucrat in ultimii 2 ani in afara tarii");
    // "Da" comes before "Nu" in this list, so 1 is yes and 2 is no, unlike the residence question
    // above.
    D7LucreazaInAfaraTarii = Lista(g7, "D7LucreazaInAfaraTarii", {Prompt, QStringLiteral("Da"), QStringLiteral("Nu")});
    D7AltaTara = Rand(g7, "D7AltaTara", "Tara:");

    QFormLayout *g4 = Grup(d, l, "Situatia scolara");
    D4SituatiaScolara = Lista(g4, "D4SituatiaScolara",
                              {Prompt, QStringLiteral("Fara studii"), QStringLiteral("Studii generale (10 clase)"),
                               QStringLiteral("Studii medii"), QStringLiteral("Studii superioare")});
    D4ActDoveditor = Rand(g4, "D4ActDoveditor", "Actul doveditor:");

    QFormLayout *g6 = Grup(d, l, "Situatia profesionala");
    // After the prompt the nine texts take indexes 1 to 9, which makes "Altele" the 9 that
    // AplicaRegulile tests for.
    QStringList prof{Prompt};
    for (const char *t : {"Somer(a)", "Salariat(a)", "Pensionar(a)", "Independent(a)", "Lucrator agricol",
                          "Lucrator ocazional", "Elev(a)", "Student(a)", "Altele"})
        prof << QLatin1String(t);
    D6SituatiaProfesionala = Lista(g6, "D6SituatiaProfesionala", prof);
    D6Detalii = Rand(g6, "D6Detalii", "Detalii:");

    QFormLayout *g5 = Grup(d, l, "Daca beneficialza de unele drepturi de asistenta sociala");
    D5BeneficiazaDeAltaAsistenta =
        Lista(g5, "D5BeneficiazaDeAltaAsistenta",
              {Prompt, QStringLiteral("Nu"), QStringLiteral("Da, din Romania"), QStringLiteral("Da, din alte tari")});
    D5AltaTara = Rand(g5, "D5AltaTara", "Din tara:");

    // Pairs the six text boxes with the columns that store them; a longer text would not fit its
    // column in the dependants table.
    const std::pair<QLineEdit *, const char *> coloane[] = {
        {D3AltaTara, "ALTA_TARA"},
        {D3AltaLocalitate, "ALTA_LOCALITATE"},
        {D4ActDoveditor, "SITUATIE_SCOLARA_ACT_DOVEDITOR"},
        {D5AltaTara, "BENEFICIAZA_DE_ALTA_ASIST_DIN_T"},
        {D6Detalii, "SITUATIA_PROFESIONALA_DETALII"},
        {D7AltaTara, "LUCREAZA_IN_AFARA_TARII_TARA"},
    };
    for (const auto &[e, coloana] : coloane)
        LimiteazaLa(e, LungimiColoane::Lungime(TabelaPersoane, QLatin1String(coloana)));

    // D3TipStat is left out because no rule depends on it. The lambda keeps `this` while the
    // connection lives as long as the dialog, so this object must not be destroyed before the
    // dialog stops emitting.
    for (QComboBox *c : {D3ResedintaAfara, D4SituatiaScolara, D5BeneficiazaDeAltaAsistenta, D6SituatiaProfesionala,
                         D7LucreazaInAfaraTarii})
        QObject::connect(c, &QComboBox::currentIndexChanged, d, [this] { AplicaRegulile(); });
    // The lists were filled before the connections existed, so the starting visibility has to be
    // set by hand.
    AplicaRegulile();
}

// Shows or hides a box together with its row label, which it finds through the form layout of the
// box's parent. The box must therefore sit directly in a group made by Grup.
void GrupuriSituatiePersoana::arata(QWidget *camp, bool vizibil, bool goleste)
{
    camp->setVisible(vizibil);
    auto *f = qobject_cast<QFormLayout *>(camp->parentWidget()->layout());
    if (QWidget *e = f ? f->labelForField(camp) : nullptr)
        e->setVisible(vizibil);
    // Text is dropped only when both the rule and the constructor's choice ask for it, and combo
    // boxes are left alone.
    if (!vizibil && goleste && m_goleste)
        if (auto *t = qobject_cast<QLineEdit *>(camp))
            t->clear();
}

void GrupuriSituatiePersoana::AplicaRegulile()
{
    const bool afara = D3ResedintaAfara->currentIndex() == 1;
    arata(D3TipStat, afara, false);
    arata(D3AltaTara, afara, false);
    arata(D3AltaLocalitate, afara, false);
    // Hidden for the prompt (0) and "Fara studii" (1); from "Studii generale" (2) upwards there is
    // a document to name.
    arata(D4ActDoveditor, D4SituatiaScolara->currentIndex() >= 2, false);
    // Index 3 is "Da, din alte tari", the one answer that needs a country.
    arata(D5AltaTara, D5BeneficiazaDeAltaAsistenta->currentIndex() == 3, true);
    arata(D6Detalii, D6SituatiaProfesionala->currentIndex() == 9, true);
    arata(D7AltaTara, D7LucreazaInAfaraTarii->currentIndex() == 1, true);
}

void GrupuriSituatiePersoana::Arata(const DatePersoanaInIntretinereCM &p)
{
    // Setting a combo can fire AplicaRegulile in the middle of the load. Each answer is set before
    // its text, otherwise a rule pass still seeing the old answer could hide the box and empty it.
    D3ResedintaAfara->setCurrentIndex(p.RESEDINTA_IN_AFARA_TARII);
    D3TipStat->setCurrentIndex(p.TIP_ALTA_TARA);
    D3AltaTara->setText(p.ALTA_TARA);
    D3AltaLocalitate->setText(p.ALTA_LOCALITATE);
    D4SituatiaScolara->setCurrentIndex(p.SITUATIA_SCOLARA);
    D4ActDoveditor->setText(p.SITUATIE_SCOLARA_ACT_DOVEDITOR);
    D5BeneficiazaDeAltaAsistenta->setCurrentIndex(p.BENEFICIAZA_DE_ALTA_ASISTENTA);
    D5AltaTara->setText(p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T);
    D6SituatiaProfesionala->setCurrentIndex(p.SITUATIA_PROFESIONALA);
    D6Detalii->setText(p.SITUATIA_PROFESIONALA_DETALII);
    D7LucreazaInAfaraTarii->setCurrentIndex(p.LUCREAZA_IN_AFARA_TARII);
    D7AltaTara->setText(p.LUCREAZA_IN_AFARA_TARII_TARA);
    // A combo that already had the right index emits nothing, and the last texts arrive after the
    // last signal, so the rules must run once more.
    AplicaRegulile();
}

void GrupuriSituatiePersoana::ScrieToate(DatePersoanaInIntretinereCM &p) const
{
    p.RESEDINTA_IN_AFARA_TARII = D3ResedintaAfara->currentIndex();
    p.TIP_ALTA_TARA = D3TipStat->currentIndex();
    p.ALTA_TARA = D3AltaTara->text();
    p.ALTA_LOCALITATE = D3AltaLocalitate->text();
    p.SITUATIA_SCOLARA = D4SituatiaScolara->currentIndex();
    p.SITUATIE_SCOLARA_ACT_DOVEDITOR = D4ActDoveditor->text();
    p.BENEFICIAZA_DE_ALTA_ASISTENTA = D5BeneficiazaDeAltaAsistenta->currentIndex();
    p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T = D5AltaTara->text();
    p.SITUATIA_PROFESIONALA = D6SituatiaProfesionala->currentIndex();
    p.SITUATIA_PROFESIONALA_DETALII = D6Detalii->text();
    p.LUCREAZA_IN_AFARA_TARII = D7LucreazaInAfaraTarii->currentIndex();
    p.LUCREAZA_IN_AFARA_TARII_TARA = D7AltaTara->text();
}

void GrupuriSituatiePersoana::ScrieVizibile(DatePersoanaInIntretinereCM &p) const
{
    ScrieToate(p);
    // isHidden reports only an explicit hide, so the test still holds after the dialog itself has
    // closed, when isVisible would be false for all boxes.
    auto daca = [](const QWidget *c, const QString &t) { return c->isHidden() ? QString() : t; };
    // 0 is also the code of "UE", so the status has meaning only when the residence answer is 1.
    p.TIP_ALTA_TARA = D3TipStat->isHidden() ? 0 : p.TIP_ALTA_TARA;
    p.ALTA_TARA = daca(D3AltaTara, p.ALTA_TARA);
    p.ALTA_LOCALITATE = daca(D3AltaLocalitate, p.ALTA_LOCALITATE);
    p.SITUATIE_SCOLARA_ACT_DOVEDITOR = daca(D4ActDoveditor, p.SITUATIE_SCOLARA_ACT_DOVEDITOR);
    p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T = daca(D5AltaTara, p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T);
    p.SITUATIA_PROFESIONALA_DETALII = daca(D6Detalii, p.SITUATIA_PROFESIONALA_DETALII);
    p.LUCREAZA_IN_AFARA_TARII_TARA = daca(D7AltaTara, p.LUCREAZA_IN_AFARA_TARII_TARA);
}
