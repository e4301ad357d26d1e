// The monthly closing on a generated database (run it on a copy: the closing commits):
//   velor_bench_closing [--runs N] [--luna L] DATABASE OUTDIR
// Prints tab-separated lines (measure, item, count, ms): the payments export of the month (lines
// built from the cache and written) against the dBASE writer writing the same records alone, then
// one whole headless closing of month L with its steps; the decisions step also without the
// decision documents around its database writes.
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "decisions/InchidereLuna.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/PrevizualizareFaraTiparire.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TInchidereLuna.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/files/DbfWriter.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "reports/ui/IesireRaport.h"

#include "bench/BazaBench.h"
#include "bench/Masurare.h"
#include "platform/report/Heap.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

using namespace UFRM_ExportTotal;

namespace {

// The signatures and housing data a generated town lacks, which the annexes refuse without.
void PregatesteOrasul()
{
    masurare::Semnaturi({"Anexa 3", "Anexa 4", "Anexa 5", "Anexa 6", "Anexa 7", "Anexa 14", "Anexa Nr. 1a",
                         "Anexa Nr. 1b", "Anexa Nr. 1c", "Anexa Nr. 1d", "Dispozitia primarului"}, 3);
    masurare::Executa(
        {masurare::LocuinteStabilite, masurare::IncalzireStabilita,
         "update configurare set rang = 4 where rang is null or rang not between 0 and 5",
         "update configurare set cod_fiscal = '4305857' where cod_fiscal is null or char_length(cod_fiscal) > 10"});
}

// The documents window of the closing: first number 1, "Genereaza"; previews and messages answered.
void RaspundeFerestrelor()
{
    ArataFereastraModala = [](QDialog &d) {
        if (d.objectName() != QLatin1String("DispozitiaPrimarului_Documente"))
            return int(QDialog::Rejected);
        d.findChild<TKebNumEdit *>(QStringLiteral("NrPrimDocument"))->SetFaraZecimale(1);
        d.findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
        return d.result();
    };
    ArataPrevizualizareRaport = [](const report::Report &, QWidget *) {};
    ArataPrevizualizareFaraTiparire = [](const report::Report &, const QString &, QWidget *) {};
}

// Nobody sees a headless run: a modal window that opens past the answers above would wait for ever.
// It is named, closed, and the run fails instead of hanging.
class PazaFerestre
{
public:
    PazaFerestre()
    {
        ceas.setInterval(200);
        QObject::connect(&ceas, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (!Neasteptate.isEmpty())
                Neasteptate += QStringLiteral(", ");
            Neasteptate += QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
        ceas.start();
    }
    QString Neasteptate;

private:
    QTimer ceas;
};

} // namespace

int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("The monthly closing on a generated database.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions of the export (median; default 3)", "N", "3"});
    p.addOption({"luna", "month closed (default 3)", "L", "3"});
    p.addPositionalArgument("DATABASE", "database file (a copy: the closing commits)");
    p.addPositionalArgument("OUTDIR", "folder for the documents");
    p.process(app);
    if (p.positionalArguments().size() != 2)
        p.showHelp(2);
    QTextStream out(stdout), err(stderr);
    const int runs = std::max(1, p.value("runs").toInt());
    const int luna = std::clamp(p.value("luna").toInt(), 1, 12);
    const QDir dir(p.positionalArguments().at(1));
    auto linie = [&](const char *element, qint64 numar, double ms) {
        out << "closing\t" << element << '\t' << numar << '\t' << QString::number(ms, 'f', 4) << '\n';
        out.flush();
    };
    InregistratorMesaje mesaje;   // answers "Da" to the closing's question
    InstaleazaServiciuMesaje(&mesaje);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        PregatesteOrasul();
        masurare::IncarcaCache();
        RaspundeFerestrelor();
        PazaFerestre paza;
        const int an = Cache->Configurari->CONFIGURARE.AN_CURENT;
        const QDate data = UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1)).ToDate();

        // the export as the frame runs it, each run into a folder of its own
        std::vector<double> exporturi;
        int linii = 0;
        for (int i = 0; i < runs; ++i) {
            const QString folder = dir.filePath(QStringLiteral("export%1").arg(i));
            TFRM_ExportTotal e;
            e.DataPreluarii = data;
            e.RzEdit1->setText(folder);
            e.Jurnal = [](const QString &) {};
            exporturi.push_back(masurare::cronometru([&] { e.RzBitBtn2Click(); }));
            linii = e.NrTotalPozitii;
        }
        if (linii == 0)
            throw EroareAplicatie(QStringLiteral("Luna aleasa nu are nicio linie de exportat"));
        // the same records through the writer alone
        const TListaCompletaExport lista(data);
        std::vector<double> scrieri;
        for (int i = 0; i < runs; ++i) {
            const QString cale = dir.filePath(QStringLiteral("singur%1.DBF").arg(i));
            scrieri.push_back(masurare::cronometru([&] {
                files::DbfWriter w(cale, TListaCompletaExport::Campuri());
                lista.Exporta(w, {});
                w.Close();
            }));
        }
        linie("export, lines built and written", linii, masurare::mediana(exporturi));
        linie("dBASE writer alone, same records", lista.NrTotalPozitii(), masurare::mediana(scrieri));

        // one whole closing: every annex, the decisions, the months and the table
        for (int i = 0; i < UInchidereLuna::NrAnexe; ++i)
            Cache->Configurari->CFG_DOCUMENTE_INCHIDERE.*UInchidereLuna::Anexe()[size_t(i)].Comutator =
                QStringLiteral("D");
        TInchidereLuna f;
        f.AlegeFolder = [&](QWidget *) { return dir.filePath(QStringLiteral("inchidere")); };
        f.RzBitBtn16Click();
        f.RzComboBox1->setCurrentIndex(luna);
        f.RzComboBox2->setCurrentIndex(f.RzComboBox2->findText(QString::number(an)));
        const auto deciziiSalvate = [] {
            db::RollbackGuard g(*GlobalTR);
            GlobalTR->StartTransaction();
            GlobalQ->SetSQL(QStringLiteral("select count(*) from dispozitia_primarului where stare <> 'ASTEPTARE'"));
            GlobalQ->Open();
            const qint64 n = GlobalQ->Fields(0).AsInt64();
            GlobalQ->Close();
            GlobalTR->Rollback();
            return n;
        };
        const qint64 inainte = deciziiSalvate();
        const double total = masurare::cronometru([&] { f.RzBitBtn13Click(); });
        if (!paza.Neasteptate.isEmpty())
            throw EroareAplicatie(QStringLiteral("Inchiderea a deschis o fereastra la care nu raspunde nimeni: ") +
                                  paza.Neasteptate);
        if (f.result() != QDialog::Accepted)
            throw EroareAplicatie(QStringLiteral("Inchiderea nu s-a finalizat: ") + mesaje.Texte().join(QLatin1Char('\n')));
        const qint64 dosare = Cache->ListaCuDosare->ListaDOSARE.NumarRanduri();
        linie("closing, whole run", dosare, total);
        linie("closing, recalculation", dosare, double(f.Durate.Recalculare));
        linie("closing, classification", dosare, double(f.Durate.Clasificare));
        linie("closing, saving the decisions", dosare, double(f.Durate.Salvare));
        linie("closing, annexes", dosare, double(f.Durate.Anexe));
        linie("closing, payments table", dosare, double(f.Durate.Tabela));
        const qint64 salvate = deciziiSalvate() - inainte;
        linie("closing, decisions saved", salvate, double(f.Durate.Salvare));
        linie("closing, decisions saved, database writes", salvate, double(f.Durate.SalvareInBaza));
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << "velor_bench_closing: " << MesajEroare(e) << '\n';
        InstaleazaServiciuMesaje(nullptr);
        return 1;
    }
    InstaleazaServiciuMesaje(nullptr);
    return 0;
}
