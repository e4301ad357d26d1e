/*
 * Lists the certificates that expire within a chosen period, in two variants told apart by
 * m_finante: tax office and employment office. The constructor sets up the choices, the note, the
 * table fields and the layout. The button runs RzBitBtn1Click, which insists on a chosen period
 * and then calls GenereazaRaport to read the certificates, fill the table and hand on the report.
 * Two window classes at the end host one variant each.
 */
#include "TRaport_Form_AvertizareExpirareAdeverinte.h"

#include "IesireRaport.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "reports/CitireSeparata.h"
#include "reports/UFRM_AvertizareVarstaCopii.h"
#include "reports/UFRM_RaportAvertizareExpirareAdeverinte.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;
using namespace UStructuriDate;
using namespace UFRM_RaportAvertizareExpirareAdeverinte;

// The order of the choices is part of the logic: the position is passed on as item, with 0 for the
// prompt and 1 to 4 for the periods. A new choice also needs the upper limit in GenereazaRaport
// raised.
TFRM_RaportAvertizareExpirareAdeverinte::TFRM_RaportAvertizareExpirareAdeverinte(QWidget *parent, bool finante)
    : CadruAvertizare(parent, {QStringLiteral("   ---== Selectati perioada ==---"), QStringLiteral("In urmatoarea saptamana"),
                               QStringLiteral("In urmatoarele 2 saptamani"), QStringLiteral("In urmatoarea luna"),
                               QStringLiteral("In urmatoarele 3 luni")}),
      m_finante(finante)
{
    setObjectName(finante ? QStringLiteral("FRM_RaportAvertizareExpirareAdeverinteFinante")
                          : QStringLiteral("FRM_RaportAvertizareExpirareAdeverindeForteleDeMunca"));
    Continut->addWidget(new QLabel(QStringLiteral("Selectati latenta pentru generarea raportului:"), this));
    auto *nota = new QLabel(QStringLiteral("* Nota:\n") +
                                (finante ? QStringLiteral("Termenul de valabilitate al adeverintelor eliberate de finante este de")
                                         : QStringLiteral("Termenul de valabilitate al adeverintelor eliberate de fortele de "
                                                          "munca este de")) +
                                QStringLiteral("\n3 luni calendaristice"),
                            this);
    nota->setObjectName(QStringLiteral("Nota"));
    layout()->addWidget(nota);
    // GenereazaRaport signals an unknown choice by throwing, and exceptions should not leave a Qt
    // slot, so the click runs inside AfiseazaErorile.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });

    // The same field names come back in the columns below and in the Set calls of GenereazaRaport;
    // all three places have to agree.
    DSLiniiRaport.AddField("TitularNumeSiPrenume", FieldKind::Text, 257)
        .AddField("TitularCNP", FieldKind::Text, 13)
        .AddField("AdeverintaSerie", FieldKind::Text, 24)
        .AddField("AdeverintaNr", FieldKind::Text, 24)
        .AddField("AdeverintaDataEmiterii", FieldKind::Text, 64)
        .AddField("AdeverintaDataExpirarii", FieldKind::Text, 64)
        .AddField("AdeverintaEmisaDe", FieldKind::Text, 128);
    // The holder columns take 62 + 28 = 90 and the certificate columns 22 + 25 + 35 + 35 + 70 =
    // 187, together 277.
    Construieste({finante ? QStringLiteral("LISTA ADEVERINTELOR DE LA FINANTE CARE EXPIRA")
                          : QStringLiteral("LISTA ADEVERINTELOR DE LA FORTELE DE MUNCA CARE EXPIRA"),
                  QStringLiteral("Titular de dosar"),
                  QStringLiteral("Informatii adeverinta"),
                  {{QStringLiteral("Nume si prenume"), 62, QStringLiteral("TitularNumeSiPrenume")},
                   {QStringLiteral("CNP"), 28, QStringLiteral("TitularCNP")}},
                  {{QStringLiteral("Serie"), 22, QStringLiteral("AdeverintaSerie")},
                   {QStringLiteral("Numar"), 25, QStringLiteral("AdeverintaNr")},
                   {QStringLiteral("Data emiterii"), 35, QStringLiteral("AdeverintaDataEmiterii")},
                   {QStringLiteral("Data expirarii"), 35, QStringLiteral("AdeverintaDataExpirarii")},
                   {QStringLiteral("Emitent"), 70, QStringLiteral("AdeverintaEmisaDe")}},
                  QStringLiteral("fLiniiRaport")},
                 DSLiniiRaport);
}

void TFRM_RaportAvertizareExpirareAdeverinte::RzBitBtn1Click()
{
    // Covers both the prompt at index 0 and -1, which QComboBox returns when nothing is selected.
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat perioada pana la care se vor face verificarile!"));
        return;
    }
    GenereazaRaport();
}

// Public, so it can be reached without the button and its check; it therefore tests the choice
// again.
void TFRM_RaportAvertizareExpirareAdeverinte::GenereazaRaport()
{
    const int item = RzComboBox1->currentIndex();
    // Taken once, so that the search interval and the printed period start from the same day even
    // if midnight passes in between.
    const TDateTime azi = Acum.DatePart();
    const TInterval i = IntervalEmitere(azi, item);
    const TDateTime sfarsit = UFRM_AvertizareVarstaCopii::SfarsitPerioada(azi, item);
    // SfarsitPerioada also serves the report on children's ages, whose box has a fifth choice, so
    // the limit of 4 is tested here as well as the zero date.
    if (item < 1 || item > 4 || sfarsit.IsZero())
        throw EroareAplicatie(QStringLiteral("Inca nu am invatat ce trebuie sa fac cu selectia curenta din combo!"));

    UFRM_RaportAvertizareExpirareAdeverinte::TListaLiniiRaport l;
    AntetPrimarie a;
    if (m_finante) {
        PopuleazaFinante(l, i.D1, i.D2);
        TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        // p is named so that it lives to the end of the block and covers the reading of the header
        // fields; an unnamed temporary would be gone before the next line.
        PauzaValidare<TCONFIGURARE> p(cfg);
        a = {cfg.DENUMIRE_UNITATE, cfg.COD_FISCAL, Cache->Configurari->GetAdresaPrimarie()};
    } else {
        // The reader exists only in this branch, while the list and the header data are declared
        // outside it because they are used afterwards.
        CitireSeparata citire;
        PopuleazaForteleDeMunca(l, citire.Q(), i.D1, i.D2);
        a = CitesteAntetPrimarie();
    }
    // Cleared only after the reading has succeeded, so a failure above leaves the previous rows in
    // place.
    DSLiniiRaport.Clear();
    for (const auto &r : l.Lista) {
        DSLiniiRaport.Append();
        DSLiniiRaport.Set("TitularNumeSiPrenume", r->NumeSiPrenume);
        DSLiniiRaport.Set("TitularCNP", r->CNP);
        DSLiniiRaport.Set("AdeverintaSerie", r->serie);
        DSLiniiRaport.Set("AdeverintaNr", r->numar);
        DSLiniiRaport.Set("AdeverintaDataEmiterii", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(r->DataEmiterii));
        // The issue date is stored in the row, while the expiry date comes from a method of the
        // row.
        DSLiniiRaport.Set("AdeverintaDataExpirarii", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(r->DataExpirarii()));
        DSLiniiRaport.Set("AdeverintaEmisaDe", r->emisa_de);
    }
    // The title shows the period from today to its end, in which the certificates expire, not the
    // interval i used for the search.
    ScrieAntet(a.Denumire, a.CIF, a.Adresa, QStringLiteral("in intervalul ") + PerioadaInLitere(azi, sfarsit),
               m_finante ? QStringLiteral("Avertizare expirare adeverinte finante")
                         : QStringLiteral("Avertizare expirare adeverinte fortele de munca"));
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
    Anunta();
}

TRaport_Form_AvertizareExpirareAdeverinteFinante::TRaport_Form_AvertizareExpirareAdeverinteFinante(QWidget *parent)
    : FereastraAvertizare(parent, QStringLiteral("Avertizare expirare adeverinte finante"),
                          new TFRM_RaportAvertizareExpirareAdeverinteFinante)
{
    setObjectName(QStringLiteral("Raport_Form_AvertizareExpirareAdeverinteFinante"));
    // The cast is unchecked and relies on Cadru being the frame created in the initialiser above.
    // If the class there changes, it has to change here too.
    FRM = static_cast<TFRM_RaportAvertizareExpirareAdeverinteFinante *>(Cadru);
}

// Same arrangement as the tax-office window, with the employment-office frame; the class in the
// cast must again match the one created.
TRaport_Form_AdeverinteEpxirare_ForteleDeMunca::TRaport_Form_AdeverinteEpxirare_ForteleDeMunca(QWidget *parent)
    : FereastraAvertizare(parent, QStringLiteral("Avertizare expirare adeverinte fortele de munca"),
                          new TFRM_RaportAvertizareExpirareAdeverindeForteleDeMunca)
{
    setObjectName(QStringLiteral("Raport_Form_AdeverinteEpxirare_ForteleDeMunca"));
    FRM = static_cast<TFRM_RaportAvertizareExpirareAdeverindeForteleDeMunca *>(Cadru);
}
