/*
 * Lists the children who reach a chosen age within a period starting today: 7, 18, or 16 and no
 * longer at school. The constructor builds the radio buttons, the table fields and the layout. The
 * button handler then does the rest in one pass, from the choice of age and title to the filled
 * table and the preview. Anunta is called after the preview and also when no period was chosen,
 * but not when an exception ends the handler. The window class at the end hosts the frame.
 */
#include "TRaport_Form_AvertizareVarstaCopii.h"

#include "IesireRaport.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "reports/CitireSeparata.h"
#include "reports/UFRM_AvertizareVarstaCopii.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace report;
using namespace UFRM_AvertizareVarstaCopii;

// The position in this list is what SfarsitPerioada receives, so entries must not be reordered on
// their own: 0 is the prompt and 5 is six months.
TFRM_AvertizareVarstaCopii::TFRM_AvertizareVarstaCopii(QWidget *parent)
    : CadruAvertizare(parent, {QStringLiteral("   ---== Selectati perioada ==---"), QStringLiteral("In urmatoarea saptamana"),
                               QStringLiteral("In urmatoarele 2 saptamani"), QStringLiteral("In urmatoarea luna"),
                               QStringLiteral("In urmatoarele 3 luni"), QStringLiteral("In urmatoarele 6 luni")})
{
    setObjectName(QStringLiteral("FRM_AvertizareVarstaCopii"));
    RzRadioButton1 = new QRadioButton(QStringLiteral("Implinirea varstei de 7 ani"), this);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    // Radio buttons with the same parent exclude one another, so checking the first means that one
    // age is selected from the start.
    RzRadioButton1->setChecked(true);
    RzRadioButton2 = new QRadioButton(QStringLiteral("Implinirea varstei de 18 ani"), this);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));
    RzRadioButton3 = new QRadioButton(QStringLiteral("Implinirea varstei de 16 ani si nu mai merg la scoala"), this);
    RzRadioButton3->setObjectName(QStringLiteral("RzRadioButton3"));
    for (QRadioButton *b : {RzRadioButton1, RzRadioButton2, RzRadioButton3})
        Continut->addWidget(b);
    Continut->addWidget(new QLabel(QStringLiteral("In perioada:"), this));
    // The handler throws on a choice it does not know; AfiseazaErorile stands between that
    // exception and Qt's event loop.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });

    DSDateRaport.AddField("TitularNumeSiPrenume", FieldKind::Text, 130)
        .AddField("TitularCNP", FieldKind::Text, 13)
        .AddField("CopilNumeSiPrenume", FieldKind::Text, 130)
        .AddField("CopilCNP", FieldKind::Text, 13)
        .AddField("CopilDataNasterii", FieldKind::Text, 64)
        .AddField("CopilDataImpliniriiVarstei", FieldKind::Text, 64);
    const QString R = QStringLiteral("fDateRaport");
    // The holder columns take 60 + 28 = 88 and the child columns 69 + 28 + 46 + 46 = 189, together
    // 277. The field names must match those declared just above.
    Construieste({QStringLiteral("AVERTIZARE VARSTA COPII"),
                  QStringLiteral("Informatii despre titularul de dosar"),
                  QStringLiteral("Informatii despre copii"),
                  {{QStringLiteral("Nume si prenume"), 60, QStringLiteral("TitularNumeSiPrenume")},
                   {QStringLiteral("CNP"), 28, QStringLiteral("TitularCNP")}},
                  {{QStringLiteral("Nume si prenume"), 69, QStringLiteral("CopilNumeSiPrenume")},
                   {QStringLiteral("CNP"), 28, QStringLiteral("CopilCNP")},
                   {QStringLiteral("Data nasterii"), 46, QStringLiteral("CopilDataNasterii")},
                   {QStringLiteral("Data implinirii varstei"), 46, QStringLiteral("CopilDataImpliniriiVarstei")}},
                  R},
                 DSDateRaport);
}

void TFRM_AvertizareVarstaCopii::RzBitBtn1Click()
{
    const int item = RzComboBox1->currentIndex();
    // Index -1, for no selection at all, is treated like the prompt at 0.
    if (item <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat intervalul in care se va implini varsta selectata!"));
        Anunta();
        return;
    }
    int varsta = 0;
    QString ce;
    // Each branch sets the age and the title line together, so that the heading cannot disagree
    // with the search. A further radio button needs its own branch, otherwise it ends in the
    // exception below.
    if (RzRadioButton1->isChecked()) {
        varsta = 7;
        ce = QStringLiteral("Lista copiilor care vor implini varsta de 7 ani");
    } else if (RzRadioButton2->isChecked()) {
        varsta = 18;
        ce = QStringLiteral("Lista copiilor care vor implini varsta de 18 ani");
    } else if (RzRadioButton3->isChecked()) {
        varsta = 16;
        ce = QStringLiteral("Lista copiilor care vor implini varsta de 16 ani si nu mai merg la scoala");
    } else {
        throw EroareAplicatie(QStringLiteral("Aici ai uitat sa implementezi ceva!"));
    }
    // One reading of the date serves both the search and the printed period.
    const TDateTime azi = Acum.DatePart();
    const TDateTime sfarsit = SfarsitPerioada(azi, item);
    // A zero date means that no period end is known for this item. The test has to come before the
    // search, which would otherwise run with a meaningless end date.
    if (sfarsit.IsZero())
        throw EroareAplicatie(QStringLiteral("aici ai uitat sa implmementezi ceva"));

    UFRM_AvertizareVarstaCopii::TListaLiniiRaport l;
    // The last argument is true only for the third button and adds the school condition to the
    // age. The second button, for example, searches with 18 and false.
    l.PopuleazaLista(azi, sfarsit, varsta, RzRadioButton3->isChecked());
    // The old rows are dropped only now, so an exception during the search leaves them as they
    // were.
    DSDateRaport.Clear();
    for (const auto &r : l.Lista) {
        DSDateRaport.Append();
        DSDateRaport.Set("TitularNumeSiPrenume", r->titular_nume_si_prenume);
        DSDateRaport.Set("TitularCNP", r->titular_cnp);
        DSDateRaport.Set("CopilNumeSiPrenume", r->copil_nume_si_prenume);
        DSDateRaport.Set("CopilCNP", r->copil_cnp);
        DSDateRaport.Set("CopilDataNasterii", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(r->copil_data_nasterii));
        DSDateRaport.Set("CopilDataImpliniriiVarstei",
                         GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(r->copil_data_implinirii_varstei));
    }
    const AntetPrimarie a = CitesteAntetPrimarie();
    // The line break puts the period on its own line under the title: first "Lista copiilor care
    // vor implini varsta de 7 ani", for example, then "in perioada" with the dates.
    ScrieAntet(a.Denumire, a.CIF, a.Adresa, ce + QStringLiteral("\r\nin perioada ") + PerioadaInLitere(azi, sfarsit),
               QStringLiteral("Avertizare varsta copii"));
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
    Anunta();
}

TRaport_Form_AvertizareVarstaCopii::TRaport_Form_AvertizareVarstaCopii(QWidget *parent)
    : FereastraAvertizare(parent, QStringLiteral("Avertizare varsta copii"), new TFRM_AvertizareVarstaCopii)
{
    // Relies on Cadru being the frame created in the initialiser above; static_cast does not check
    // this, so both places must name the same class.
    FRM = static_cast<TFRM_AvertizareVarstaCopii *>(Cadru);
    setObjectName(QStringLiteral("Raport_Form_AvertizareVarstaCopii"));
}
