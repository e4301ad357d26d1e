// The person file's tabs of yearly income certificates and their copy into section H.
#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/ElementeVenit.h"
#include "personfile/TFRM_AnuarAdeverinteLogica.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFRM_AnuarAdeverinte.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/UKebEditors.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ElementeSectiuneaH;

// Rebuilds the tabs from scratch: one for each element of Elemente() that has AreTabAdeverinte and
// whose Bifa in the person's data is exactly 1, in the order of that list.
void TFisaPersonala::GestionareListaAdeverinteVenit()
{
    while (RzPageControl2->count() > 0) {
        QWidget *w = RzPageControl2->widget(0);
        // removeTab only detaches the page, so the delete is what frees it, together with the
        // frame laid out on it.
        RzPageControl2->removeTab(0);
        delete w;
    }
    // The frame it pointed to died with its tab. After the loop it holds the last frame added, or
    // stays null when no element is ticked.
    FRM_AnuarAdeverinte = nullptr;
    for (const Element &e : Elemente())
        if (e.AreTabAdeverinte && *InModel(*PersoanaLoco->InfoPersoana, e).Bifa == 1)
            AdaugaTabAdeverinte(e.Venit->EtichetaTab(), e.Cod, AnuarAdeverinte::TextPrezentare(e.Cod));
    if (RzPageControl2->count() > 0)
        RzPageControl2->setCurrentIndex(0);
}

void TFisaPersonala::AdaugaTabAdeverinte(const QString &titlu, const QString &cheie, const QString &text)
{
    auto *tab = new QWidget;
    auto *l = new QVBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
    FRM_AnuarAdeverinte = new TFRM_AnuarAdeverinte(tab);
    // The key travels in the object name; the change handler reads it back with CheiaDinNume.
    FRM_AnuarAdeverinte->setObjectName(QStringLiteral("AnuarAdeverinte_") + cheie);
    FRM_AnuarAdeverinte->InitializareFrame(cheie, &PersoanaLoco->Adeverinte->ListaAdeverinteVenit, text);
    // Set after InitializareFrame, so nothing the new frame reports while it loads can reach the
    // change handler.
    FRM_AnuarAdeverinte->AmSchimbatCeva = [this](QObject *s) { AmFacutOSchimbareIn_FRM_AnuarAdeverinte(s); };
    l->addWidget(FRM_AnuarAdeverinte);
    RzPageControl2->addTab(tab, titlu);
}

void TFisaPersonala::AmFacutOSchimbareIn_FRM_AnuarAdeverinte(QObject *Sender)
{
    m_modificat = true;
    TFRM_AnuarAdeverinte *frame = nullptr;
    // The tabs share this handler and FRM_AnuarAdeverinte knows just the last one added, so the
    // right frame is found by climbing from the sender through its parents.
    for (QObject *o = Sender; o && !frame; o = o->parent())
        frame = qobject_cast<TFRM_AnuarAdeverinte *>(o);
    if (!frame)
        return;
    const QString cheie = AnuarAdeverinte::CheiaDinNume(frame->objectName());
    // after a delete that left the item none, section H keeps what it shows
    if (!frame->AdeverintaDeCopiat)
        return;
    const auto &r = *frame->AdeverintaDeCopiat->ISTORIC_ADEVERINTE_VENIT;
    AnuarAdeverinte::CopiazaInSectiuneaH(*PersoanaLoco->InfoPersoana, cheie, r);
    // then the item's controls, whose handlers write the same values and call back as typing would
    const Element &e = *Cauta(cheie);
    TFrameDate_DatePersonale &d = *FrmDatePersonale_Mare;
    d.Edit(e.Seria())->setText(r.SERIE_ADEVERINTA);
    d.Edit(e.Nr())->setText(r.NR_ADEVERINTA);
    // A date edit cannot be left blank, so a certificate without a date is shown as the epoch.
    static_cast<QDateEdit *>(d.Control(e.Data()))->setDate(r.DATA_ADEVERINTA.Days() > 0 ? r.DATA_ADEVERINTA.ToDate()
                                                                                         : TDateTime::Epoch());
    static_cast<TKebNumEdit *>(d.Control(e.Valoare()))->SetAsCurrency(r.VALOARE);
}
