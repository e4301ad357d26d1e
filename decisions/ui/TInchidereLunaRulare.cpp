/*
 * Connects the month-closing window to TRulareInchidere, which carries out the closing through
 * callbacks. RzBitBtn13Click checks that the year shown is still the stored one, fills in the
 * month, year and folder, supplies the callbacks and calls Ruleaza. The callbacks share one
 * workbench form, created by Analizeaza and used again by Emite, so Analizeaza has to come first.
 * Once the run has ended, the handler shows the decisions for printing and closes the window only
 * on full success.
 */
#include "decisions/ui/TInchidereLuna.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "decisions/InchidereLuna.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/PublicareDispozitii.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace UFRM_ExportTotal;
using namespace UInchidereLuna;

namespace {

// Creates the report form without showing it and has it write the PDF. Forma needs a constructor
// taking the owner and a Genereaza(cale) whose result converts to bool.
template <class Forma>
bool Genereaza(QWidget *owner, const QString &cale)
{
    Forma f(owner);
    return f.Genereaza(cale);
}

// Separate from the template because this form has to be told its heating type before it can
// generate.
bool GenereazaIncalzire(int tip, QWidget *owner, const QString &cale)
{
    TRaport_Incalzire_Anexa1b f(owner);
    f.InitialziareForm(tip);
    return f.Genereaza(cale);
}

} // namespace

// The case numbers are positions in the closing's list of annexes, not annex numbers: 0 is Anexa 3
// and 5 is Anexa 14. Every other value is used as an index into Anexe() to find the heating type,
// so it must lie within that list.
bool TInchidereLuna::GenereazaAnexaStandard(int anexa, QWidget *owner, const QString &cale)
{
    switch (anexa) {
    case 0: return Genereaza<TRaport_ASF_Anexa3>(owner, cale);
    case 1: return Genereaza<TRaport_ASF_Anexa4>(owner, cale);
    case 2: return Genereaza<TAnexa5>(owner, cale);
    case 3: return Genereaza<TAnexa6>(owner, cale);
    case 4: return Genereaza<TAnexa7>(owner, cale);
    case 5: return Genereaza<TAnexa14>(owner, cale);
    default: return GenereazaIncalzire(Anexe()[size_t(anexa)].TipIncalzire, owner, cale);
    }
}

void TInchidereLuna::RzBitBtn13Click()
{
    // the year list still on the year the window showed, which another computer changed since: the clerk chose
    // neither, so the window takes the stored year and the clerk looks at the months again before closing one
    if (m_anAratat > 0 && RzComboBox2->currentIndex() > 0 && RzComboBox2->currentText().toInt() == m_anAratat) {
        // Copied first because ArataAnulStocat overwrites m_anAratat, and the message still needs
        // the old year.
        const int aratat = m_anAratat;
        if (const int stocat = AnDeLucruStocat(); stocat != aratat) {
            ArataAnulStocat();
            ShowMessage(QStringLiteral("Anul de lucru a fost schimbat pe alt calculator, din %1 in %2, cat timp "
                                       "fereastra inchiderii de luna era deschisa.\r\nFereastra arata acum lunile "
                                       "anului %2: verificati luna aleasa, apoi apasati din nou \"Inchide luna\"."
                                       "\r\nNu a fost salvat nimic.")
                            .arg(aratat)
                            .arg(stocat));
            return;
        }
    }
    // The callbacks below capture this object and other locals by reference, which holds because
    // Ruleaza is called before this function returns.
    TRulareInchidere rulare;
    rulare.Luna = RzComboBox1->currentIndex();
    // With the prompt selected, the year is passed as 0, just as the month is 0 when its own
    // prompt is selected.
    rulare.AnInchis = RzComboBox2->currentIndex() <= 0 ? 0 : RzComboBox2->currentText().toInt();
    rulare.Folder = RzEdit1->text();
    rulare.Jurnal = [this](const QString &linie) { Jurnal(linie); };
    rulare.GolesteJurnal = [this] { RzMemo1->clear(); };

    // the workbench runs the recalculation and shows the documents window; freed with the run
    std::unique_ptr<TDispozitiaPrimarului> banc;
    // Returns a reference to a list reached through the workbench, so banc is declared outside the
    // callback and lives until the handler ends.
    rulare.Analizeaza = [&](int luna, const std::function<void()> &dupaRecalcul) -> UHelper_DispozitiaPrimarului_N::TListaDosare & {
        banc = std::make_unique<TDispozitiaPrimarului>(this);
        if (PregatesteBancul)
            PregatesteBancul(*banc);
        // Set before InitializareForm so that the hook and the imposed year are already in place
        // when the form starts its work.
        banc->AmTerminatRecalculele = [dupaRecalcul](QObject *) { dupaRecalcul(); };
        // Read when the callback runs, not when it is defined, so it takes the value the run holds
        // at that moment.
        banc->AnDeLucruImpus = rulare.AnDeLucru;
        banc->InitializareForm(luna, rulare.Folder, GlobalQ1, GlobalQ2, GlobalQ3);
        return *banc->ListaDosareN;
    };
    // Uses the workbench made by Analizeaza and must not be called before it.
    rulare.Emite = [&](TCoadaPublicare &coada) {
        banc->RzBitBtn9Click();
        // The publication queue is handed over before the outcome is looked at, so the run
        // receives it in all three cases.
        coada.Preia(banc->CoadaPublicare);
        // No activity means there was nothing to issue, whatever the dialog result says; only
        // after that does the result tell issued from given up.
        if (!banc->AmAvutActivitate)
            return TEmitere::Nimic;
        return banc->result() == QDialog::Accepted ? TEmitere::Emise : TEmitere::Renuntat;
    };
    rulare.GenereazaAnexa = [this](int anexa, const QString &cale) { return GenereazaAnexa(anexa, this, cale); };
    // Uses the payments table frame without showing it: the handler sets the date and folder and
    // then calls its button's method directly.
    rulare.Exporta = [&](const QDate &dataPreluarii) {
        TFRM_ExportTotal e(this);
        // through the run, so that the log file holds these lines too
        e.AmInceputOperatiunile = [&](QObject *) {
            rulare.Scrie(QStringLiteral("   -> Incep preluarea datelor pentru generarea fisierului DBF"));
        };
        e.AmFinalizatOperatiunile = [&](QObject *) {
            rulare.Scrie(QStringLiteral("   -> Am finalizat preluarea datelor in fisierul DBF"));
        };
        e.Jurnal = [&](const QString &linie) { rulare.Scrie(linie); };
        e.DataPreluarii = dataPreluarii;
        e.RzEdit1->setText(rulare.Folder);
        // Must be set before the export starts. The table then keeps its temporary name, and both
        // names are returned so that the run can deal with the table once the transaction has
        // ended.
        e.RedenumireAmanata = true;
        e.RzBitBtn2Click();
        return TExportPlati{e.NrTotalPozitii, e.TabelaTemporara, e.TabelaFinala};
    };

    TRezultatInchidere rezultat = TRezultatInchidere::Oprita;
    try {
        rezultat = rulare.Ruleaza();
    } catch (...) {
        // The step times are kept for a failed run too; the exception then goes on to the caller.
        Durate = rulare.Durate;
        throw;
    }
    Durate = rulare.Durate;
    // the preview inside the run printed nothing: the decisions are printed once the commit stored them
    if ((rezultat == TRezultatInchidere::Reusita || rezultat == TRezultatInchidere::ReusitaCuTabelaNemutata) && banc &&
        banc->DeTiparitDupaCommit) {
        // The month is already committed here, so a failing preview must not look like a failed
        // closing. It is caught and turned into a warning that says where duplicates can be
        // printed.
        try {
            ArataPrevizualizareRaport(banc->DeTiparitDupaCommit->Raport, this);
        } catch (const std::exception &e) {
            MessageDlg(QStringLiteral("Luna a fost inchisa si dispozitiile au fost salvate, dar nu pot fi aratate "
                                      "pentru tiparire: ") +
                           MesajEroare(e) +
                           QStringLiteral("\r\nLe puteti tipari ca duplicat din fereastra dispozitiilor, tabul "
                                          "\"Istoric activitate\"."),
                       TipMesaj::Avertisment, {ButonMesaj::Ok});
        }
    }
    // After ReusitaCuTabelaNemutata the decisions are still shown for printing, but the window
    // stays open with its log, as it does for every other outcome except full success.
    if (rezultat == TRezultatInchidere::Reusita)
        accept();
}
