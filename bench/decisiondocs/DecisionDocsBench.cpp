// The decision documents of a month on a generated database:
//   velor_bench_decisiondocs [--runs N] [--pagini P] [--luna L] [--pdf FILE] DATABASE
// Prints tab-separated lines (measure, item, count, ms): composing the texts of every decision of
// the run, and writing P decision pages (the month's decisions over again when it has fewer) as one
// PDF. Nothing is saved: the run's transaction is rolled back. --pdf keeps the last run's PDF, so that
// two builds' pages can be compared.
#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/report/Heap.h"

#include "bench/Masurare.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace UHelper_DispozitiaPrimarului_N;

namespace {

using masurare::mediana;

} // namespace

int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Decision documents on a generated database.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions (median; default 3)", "N", "3"});
    p.addOption({"pagini", "decision pages in the PDF (default 1000)", "P", "1000"});
    p.addOption({"luna", "working month (default 3)", "L", "3"});
    p.addOption({"pdf", "keep the last run's PDF at FILE", "FILE"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    QTextStream out(stdout), err(stderr);
    const int runs = std::max(1, p.value("runs").toInt());
    const int pagini = std::max(1, p.value("pagini").toInt());
    auto linie = [&](const char *element, qint64 numar, double ms) {
        out << "decisiondocs\t" << element << '\t' << numar << '\t' << QString::number(ms, 'f', 4) << '\n';
        out.flush();
    };
    try {
        NumeUtilizatorLogat = QStringLiteral("bench");
        db::DataModule dm(p.positionalArguments().at(0), {"user_name=SYSDBA", "password=quillfern"});
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        // a generated town has no rank: a commune's texts, inside this transaction only
        GlobalQ->SetSQL(QStringLiteral("UPDATE CONFIGURARE SET RANG = 4 WHERE RANG IS NULL OR RANG NOT BETWEEN 0 AND 5"));
        GlobalQ->ExecSQL();
        CreeazaCache();
        const int luna = p.value("luna").toInt();
        const int an = Cache->Configurari->CONFIGURARE.AN_CURENT;
        UProceduriCalcul::TListaDosareLoco set;
        set.Populeaza();
        TListaDosare L;
        L.Populeaza(luna, an, set);
        const TDateTime data = UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1));

        std::vector<TDispozitieCompusa> compuse;
        std::vector<double> compuneri;
        for (int i = 0; i < runs; ++i) {
            compuse.clear();
            QElapsedTimer t;
            t.start();
            CompuneDispozitiile(L, 1, data, false, [&](const TDispozitieCompusa &d) { compuse.push_back(d); });
            compuneri.push_back(t.nsecsElapsed() / 1e6);
        }
        if (compuse.empty())
            throw EroareAplicatie(QStringLiteral("Luna aleasa nu are nicio dispozitie de emis"));

        QTemporaryDir dir;
        const QString pdf = p.isSet("pdf") ? p.value("pdf") : dir.filePath(QStringLiteral("Dispozitii.PDF"));
        std::vector<double> scrieri;
        for (int i = 0; i < runs; ++i) {
            TDispozitiaPrimarului_Documente_Raport raport;
            raport.ScrieAntet(AntetDispozitii(data));
            for (int k = 0; k < pagini; ++k)
                raport.AdaugaDispozitie(compuse[size_t(k) % compuse.size()]);
            QElapsedTimer t;
            t.start();
            raport.PublicaDocumentul(pdf, QStringLiteral("Dispozitii.PDF"),
                                     DataYMD(data), TitluDispozitiiLuna(data), nullptr);
            scrieri.push_back(t.nsecsElapsed() / 1e6);
        }
        linie("compose the decision texts", qint64(compuse.size()), mediana(compuneri));
        linie("PDF of the decision pages", pagini, mediana(scrieri));
        GlobalTR->Rollback();
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << "velor_bench_decisiondocs: " << MesajEroare(e) << '\n';
        return 1;
    }
    return 0;
}
