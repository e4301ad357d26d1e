/*
 * Prints the social inquiry in four forms: the current one from the dialog's entries, a blank
 * sheet, a sheet to complete in the field, and a duplicate tied to a stored application. Each run
 * collects its values, calls incepe, fills Tabele and Raport through Umple or Goala, and ends with
 * arata, which adds the page design and shows or writes the result. The runs share Raport and
 * Tabele, so that order matters: incepe wipes both. A run that gets through closes the dialog with
 * accept; one that throws or stops early leaves it open.
 */
#include "TAnchetaSociala_L416_VMG.h"

#include "MachetaAncheta.h"
#include "UmplereAncheta.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TConfigurari.h"
#include "platform/report/Output.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace UAsistentaInput;
using namespace umplereancheta;

namespace {

const QString FaraCerere = QStringLiteral("Nu ati selectat niciun din cererile atribuite acestui dosar, in baza careia "
                                          "se dispune aceasta ancheta sociala!");

// Only 4, 5, 6 and 100 have a text of their own; every other number falls to "416". So tip 5 gives
// "277" and tip 1 gives "416".
QString tipDosarText(int tip_dosar)
{
    switch (tip_dosar) {
    case 4:
    case 5: return QStringLiteral("277");
    case 6: return QStringLiteral("Incalzire");
    case 100: return QStringLiteral("Supliment energie");
    default: return QStringLiteral("416");
    }
}

TDateTime azi()
{
    return TDateTime::FromDate(QDate::currentDate());
}

} // namespace

void TAnchetaSociala_L416_VMG::incepe()
{
    // a run starts from nothing: no box or table of an earlier run carries over
    Raport = report::Report();
    Tabele.Goleste();
    Tabele.LeagaDe(Raport);
}

// Sets only the pages, title and design name, so the data already put in Raport stays. Called with
// 4, it lays out edition 4 and leaves "Raport4" in MachetaAleasa.
void TAnchetaSociala_L416_VMG::arata(int editie)
{
    Raport.pages = machetaancheta::Raport(editie);
    Raport.title = QStringLiteral("ANCHETA SOCIALA");
    MachetaAleasa = QStringLiteral("Raport%1").arg(editie);
    report::PreviewOrWritePdf(Raport, CalePdf, this);
}

bool TAnchetaSociala_L416_VMG::AreCerere() const
{
    if (CerereSelectata())
        return true;
    ShowMessage(FaraCerere);
    return false;
}

void TAnchetaSociala_L416_VMG::Tipareste(int tip)
{
    if (!AreCerere())
        return;
    const UStructuriDate::TCERERI_DOSAR *cerere = CerereSelectata();
    const UStructuriDate::TANCHETE_SOCIALE_DOSAR &r = *AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR;
    // Declared outside the branch because Parametri keeps only its address, which has to stay
    // valid until Umple returns.
    Suplimente suplimente;
    if (tip == 100)
        suplimente = CitesteSuplimente(r.ID_CERERE);
    // RzRadioButton1 alone decides: 2 also results when no button is checked.
    const int l_se_acorda = RzRadioButton1->isChecked() ? 1 : 2;
    // BKAnchetaSociala lives only for the length of the run: the failing path drops it before
    // rethrowing, the good one before accept.
    try {
        // an inquiry files no copy of its own: printed after its save too, the paper reads the live person
        BKAnchetaSociala = std::make_unique<TBKAnchetaSociala_BK>(
            -1, tipDosarText(tip), PersoanaLoco, RzEdit1->text(), Data(), InfoI->toPlainText(),
            InfoJ->toPlainText(), InfoK->toPlainText(), InfoL->toPlainText(), l_se_acorda);
        const TBKAnchetaSociala_BK &bk = *BKAnchetaSociala;
        Parametri p;
        p.forma = Forma::Curenta;
        p.TipDosar = tipDosarText(tip);
        p.NumeFunctionar = bk.FUNCTIONAR1;
        p.nr_cerere = cerere->NR_CERERE;
        p.DataCerere = cerere->DATA_CERERE;
        p.DataAsistenta = Data();
        // True from a configured year of 2016 on, and only for tip 1: 2015 gives false, 2016 true.
        p.TotaluriVMG2016 = tip == 1 && Cache->Configurari->CONFIGURARE.AN_CURENT > 2015;
        p.SuplimentEnergie = tip == 100 ? &suplimente : nullptr;
        p.I = bk.INFO_I;
        p.J = bk.INFO_J;
        p.K = bk.INFO_K;
        p.L = bk.INFO_L;
        p.l_se_acorda = l_se_acorda;
        p.NrAltePersoane = bk.NR_ALTE_PERSOANE;
        incepe();
        Umple(Tabele, Raport, bk, p);
        arata(tip == 100 ? 4 : 3);
    } catch (...) {
        BKAnchetaSociala.reset();
        throw;
    }
    BKAnchetaSociala.reset();
    accept();
}

// Needs neither an application nor a person: without the inquiry or the person the family size
// passed is 0.
void TAnchetaSociala_L416_VMG::TiparesteAnchetaGoala(int tip)
{
    const TipAnchetaTeren t = TipPentruTeren(tip, false);
    const QString functionar = PrimulSemnatar(t.DocumentSemnaturi);
    incepe();
    Goala(Tabele, Raport, t.TipAjutorSolicitat, functionar,
          AnchetaSocialaN && PersoanaLoco ? PersoanaLoco->nr_total_persoane_in_familie : 0);
    arata(2);
    accept();
}

void TAnchetaSociala_L416_VMG::TiparesteAnchetaPtMersInTerenSiCompletatAcolo(int tip)
{
    const TipAnchetaTeren t = TipPentruTeren(tip, false);
    // Checked before the copy is built, since the lines below read PersoanaLoco directly.
    if (!PersoanaLoco)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nAncheta pentru teren se tipareste pentru o persoana."));
    // the copy only gathers the live model's values; it is never filed
    const TBKAnchetaSociala_BK bk(-1, QStringLiteral("416"), PersoanaLoco);
    Parametri p;
    p.forma = Forma::Teren;
    p.TipDosar = tip == 4 || tip == 5 ? QStringLiteral("277") : QStringLiteral("416");
    p.TipAjutorSolicitat = t.TipAjutorSolicitat;
    p.CuNumeFunctionar = false;
    // No application is read here, so both dates are today's.
    p.DataCerere = p.DataAsistenta = azi();
    p.NrAltePersoane = PersoanaLoco->nr_total_persoane_in_familie;
    p.D7LucreazaAfara = PersoanaLoco->InfoPersoana->PERSOANE_D->D7_LUCREAZA_AFARA;
    incepe();
    Umple(Tabele, Raport, bk, p);
    arata(2);
    accept();
}

// Unlike Tipareste, takes the inquiry date from the inquiry's record and the signer from
// PrimulSemnatar instead of the dialog's fields; the four texts and the grant choice still come
// from the form as it stands now.
void TAnchetaSociala_L416_VMG::TiparesteDuplicat(int tip)
{
    const TipAnchetaTeren t = TipPentruTeren(tip, true);
    const UStructuriDate::TCERERI_DOSAR *cerere = CerereSelectata();
    // One message covers all three missing objects; nothing has been cleared yet, so the last
    // run's report stays as it was.
    if (!cerere || !AnchetaSocialaN || !PersoanaLoco) {
        ShowMessage(FaraCerere);
        return;
    }
    // a duplicate quotes a stored application: one added in the open person file may still be numbered otherwise
    if (cerere->ID_CERERE <= 0) {
        ShowMessage(QStringLiteral("Cererea a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric."));
        return;
    }
    const UStructuriDate::TANCHETE_SOCIALE_DOSAR &r = *AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR;
    Suplimente suplimente;
    if (tip == 100)
        suplimente = CitesteSuplimente(r.ID_CERERE);
    const TBKAnchetaSociala_BK bk(-1, t.TipDosar == u"Supliment energie" ? t.TipDosar : QStringLiteral("416"), PersoanaLoco);
    Parametri p;
    p.forma = Forma::Duplicat;
    p.TipDosar = t.TipDosar;
    p.TipAjutorSolicitat = t.TipAjutorSolicitat;
    p.NumeFunctionar = PrimulSemnatar(t.DocumentSemnaturi);
    p.nr_cerere = cerere->NR_CERERE;
    p.DataCerere = cerere->DATA_CERERE;
    p.DataAsistenta = r.DATA_ANCHETA;
    p.SuplimentEnergie = tip == 100 ? &suplimente : nullptr;
    p.I = InfoI->toPlainText();
    p.J = InfoJ->toPlainText();
    p.K = InfoK->toPlainText();
    p.L = InfoL->toPlainText();
    p.l_se_acorda = RzRadioButton1->isChecked() ? 1 : 2;
    p.NrAltePersoane = PersoanaLoco->nr_total_persoane_in_familie;
    p.NrPersoaneInFamilie = PersoanaLoco->nr_total_persoane_in_familie;
    p.D7LucreazaAfara = PersoanaLoco->InfoPersoana->PERSOANE_D->D7_LUCREAZA_AFARA;
    incepe();
    Umple(Tabele, Raport, bk, p);
    arata(tip == 100 ? 4 : 2);
    accept();
}
