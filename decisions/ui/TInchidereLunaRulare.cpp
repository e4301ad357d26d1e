#include "decisions/ui/TInchidereLuna.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "decisions/InchidereLuna.h"
#include "decisions/PublicareDispozitii.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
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

const char *const MesajAnulare =
    "Deoarece au fost constatate probleme, niciuna din operatiunile efectuate in aceasta procedura nu vor fi salvate "
    "in baza de date!#13#10Va rugam remediati toate problemele aparute, dupa care, va rugam sa incercati din nou.";

template <class Forma>
bool Genereaza(QWidget *owner, const QString &cale)
{
    Forma f(owner);
    return f.Genereaza(cale);
}

bool GenereazaIncalzire(int tip, QWidget *owner, const QString &cale)
{
    TRaport_Incalzire_Anexa1b f(owner);
    f.InitialziareForm(tip);
    return f.Genereaza(cale);
}

} // namespace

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
    const UStructuriDate::TCFG_DOCUMENTE_INCHIDERE &documente = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati luna de calcul"));
        return;
    }
    if (RzComboBox2->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati anul de calcul"));
        return;
    }
    const QString folder = RzEdit1->text();
    if (folder.isEmpty()) {
        ShowMessage(QStringLiteral("Va rugam configurati lista documentelor in care se genereaza automat in format PDF, "
                                   "in timpul inchiderii de luna."));
        return;
    }
    if (NeconfigurataLista(documente)) {
        ShowMessage(QStringLiteral("Inca nu ati configurat lista documentelor care se genereaza in format PDF in mod "
                                   "automat, la inchiderea de luna."));
        return;
    }
    const int luna = RzComboBox1->currentIndex();
    const int anInchis = RzComboBox2->currentText().toInt();
    const int anCurent = Cache->Configurari->CONFIGURARE.AN_CURENT;
    const QDate dataPreluarii = UltimaZiDinLuna(TDateTime::EncodeDate(anCurent, luna, 1)).ToDate();
    // a table of that day already in the folder is the agency's: refused before anything is written
    const QString tabela = CaleTabela(folder, NumeTabela(CodFiscalUnitate(), dataPreluarii));
    VerificaTabelaLipseste(tabela);

    Durate = {};
    TFisiereScrise fisiere;
    for (const char *arbore : {"/Documente AJEPIS", "/Dispozitii", "/OnLine"})
        fisiere.Fotografiaza(Cale(folder, QLatin1String(arbore)));
    TCoadaPublicare coada;
    QString tabelaTemporara;
    auto jurnal = [this](const QString &linie) { Jurnal(linie); };

    auto ruleaza = [&]() -> bool {
        RzMemo1->clear();
        jurnal(QStringLiteral("Generez toate dispozitiile primarului cu solutionari favorabile"));
        QElapsedTimer ceas;
        ceas.start();
        {
            TDispozitiaPrimarului banc(this);
            if (PregatesteBancul)
                PregatesteBancul(banc);
            jurnal(QStringLiteral("   -> Recalculez toate informatiile dosarelor"));
            banc.AmTerminatRecalculele = [&](QObject *) {
                Durate.Recalculare = ceas.restart();
                jurnal(QStringLiteral("   -> Calculez documentele necesare si simulez finalitatea lor"));
            };
            banc.InitializareForm(luna, folder, GlobalQ1, GlobalQ2, GlobalQ3);
            Durate.Clasificare = ceas.restart();
            jurnal(QStringLiteral("   -> Am terminat analiza dosarelor"));

            const QString efecte = EfecteNegative(*banc.ListaDosareN);
            if (!efecte.isEmpty()) {
                if (MessageDlg(IntrebareEfecteNegative(efecte), TipMesaj::Avertisment,
                               {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da) {
                    ShowMessage(QStringLiteral("Trebue sa apelez DEDICAT UDispozitiaPrimarului"));
                    return false;
                }
            } else {
                jurnal(QStringLiteral("   -> Nu s-a constatat dosare care vor fi suspendate / modificate / suspendate / "
                                      "cu neacordare / nevinalizate. Pot trece linistit la pasul urmator"));
            }

            jurnal(QStringLiteral("   -> Salvez modificarile constatate"));
            ceas.restart();
            banc.RzBitBtn9Click();
            coada.Preia(banc.CoadaPublicare);
            if (banc.AmAvutActivitate) {
                // a month is never closed without the decisions it needs
                if (banc.result() != QDialog::Accepted) {
                    jurnal(QStringLiteral("   -> Dispozitiile nu au fost emise: luna nu se inchide fara ele"));
                    return false;
                }
                jurnal(QStringLiteral("   -> Am salvat noile dispozitii inregistrate"));
            } else {
                jurnal(QStringLiteral("   -> Nu au fost dispozitii de generat!"));
            }
        }
        Cache->ListaLUNI_INCHISE->InchideLuna(anInchis, luna, anCurent, *GlobalQ);
        Durate.Salvare = ceas.restart();

        jurnal(QStringLiteral(" "));
        jurnal(QStringLiteral("Incep generarea documentelor deja configurate pentru inchiderea de luna."));
        for (int i = 0; i < NrAnexe; ++i) {
            const TAnexaInchidere &a = Anexe()[size_t(i)];
            if (!Activa(documente, a))
                continue;
            jurnal(QLatin1String(a.Linie));
            const QString sub = QLatin1String(a.Subfolder);
            if (!QDir().mkpath(Cale(folder, sub)))
                throw EroareAplicatie(QStringLiteral("Nu pot crea folderul ") +
                                      QDir::toNativeSeparators(Cale(folder, sub)));
            const QString cale = Cale(folder, sub + QLatin1Char('/') + QLatin1String(a.Fisier));
            fisiere.Pregateste(cale);
            if (!GenereazaAnexa(i, this, cale)) {
                Durate.Anexe = ceas.restart();
                jurnal(QStringLiteral(" "));
                jurnal(QStringLiteral(" "));
                jurnal(QStringLiteral("Inchiderea de luna s-a finalizat cu PROBLEME."));
                return false;
            }
        }
        Durate.Anexe = ceas.restart();

        jurnal(QStringLiteral(" "));
        jurnal(QStringLiteral("Generez fisierul DBF"));
        {
            TFRM_ExportTotal e(this);
            e.AmInceputOperatiunile = [&](QObject *) {
                jurnal(QStringLiteral("   -> Incep preluarea datelor pentru generarea fisierului DBF"));
            };
            e.AmFinalizatOperatiunile = [&](QObject *) {
                jurnal(QStringLiteral("   -> Am finalizat preluarea datelor in fisierul DBF"));
            };
            e.Jurnal = jurnal;
            e.DataPreluarii = dataPreluarii;
            e.RzEdit1->setText(folder);
            e.RedenumireAmanata = true;
            e.RzBitBtn2Click();
            tabelaTemporara = e.TabelaTemporara;
            if (!tabelaTemporara.isEmpty())
                fisiere.Adauga(tabelaTemporara);
        }
        Durate.Tabela = ceas.restart();
        GlobalTR->Commit();
        return true;
    };

    auto anuleaza = [&] {
        if (GlobalTR->Active()) {
            try {
                GlobalTR->Rollback();
            } catch (...) {
            }
        }
        coada.Goleste();
        fisiere.Anuleaza();
        ShowMessage(QLatin1String(MesajAnulare));
    };

    GlobalTR->StartTransaction();
    bool reusit = false;
    try {
        reusit = ruleaza();
    } catch (...) {
        anuleaza();
        throw;
    }
    if (!reusit) {
        anuleaza();
        return;
    }

    fisiere.Confirma();
    try {
        if (!tabelaTemporara.isEmpty())
            MutaTabela(tabelaTemporara, tabela);
    } catch (const std::exception &e) {
        ShowMessage(MesajEroare(e));
    }
    // the website hears of the decisions only once they are committed
    try {
        if (!coada.Goala())
            coada.Publica(TSetariPublicare::DinConfigurare());
    } catch (const std::exception &e) {
        jurnal(QStringLiteral("   -> Publicarea dispozitiilor nu s-a putut finaliza"));
        ShowMessage(MesajEroare(e));
    }
    jurnal(QStringLiteral(" "));
    jurnal(QStringLiteral(" "));
    jurnal(QStringLiteral("Inchiderea de luna s-a finalizat cu succes."));
    jurnal(QStringLiteral("   -> Documentele generate vor fi gasite in locatia configurata de dumneavoastra pentru salvare:"));
    jurnal(QStringLiteral("         -> ") + folder);
    ShowMessage(QStringLiteral("Operatiune finalizata cu succes.\r\nApasati butonul OK pentru a inchide complet "
                               "sectiunea de inchidere de luna"));
    accept();
}
