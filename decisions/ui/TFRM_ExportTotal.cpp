/*
 * Exports the benefit lines to one DBF table in a folder chosen by the user, showing progress for
 * the current group and for the whole. The export runs inside the button's handler on the
 * interface thread, so it pumps events itself to keep the labels and bars painted. Lines go first
 * to a temporary file, which takes the final name only after it is closed, or is left for the
 * owner to rename when that step is deferred. Optional callbacks let the owner choose the folder,
 * collect messages and learn of the start and the successful end.
 */
#include "decisions/ui/TFRM_ExportTotal.h"

#include "core/util/ServiciuMesaje.h"
#include "decisions/UFRM_ExportTotal.h"
#include "platform/db/CallBound.h"
#include "platform/files/DbfWriter.h"
#include "platform/ui/FerestreModale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

using namespace UFRM_ExportTotal;

namespace {

// Formats milliseconds as hours, minutes and seconds. Negative values become 0:00:00, and whole
// days are dropped: 25 hours show as 1:00:00.
QString Durata(qint64 ms)
{
    return QTime(0, 0).addMSecs(int(std::max<qint64>(0, ms % (24 * 3600 * 1000)))).toString(QStringLiteral("H:mm:ss"));
}

// Rounds to the nearest whole percent, so 2 of 3 gives 67. A total of zero gives 0 instead of
// dividing by it.
int Procent(int pozitie, int total)
{
    return total > 0 ? int(std::lround(double(pozitie) * 100.0 / double(total))) : 0;
}

// The line counts of a group: its estimate and what is left of it.
QString TextTimp(qint64 scurs, int pozitie, int total)
{
    // Projects the total from the pace so far: 10 s for 50 of 200 lines gives 40 s in all and 30 s
    // left. At position 0 the estimate is 0, and Durata shows the negative remainder as 0:00:00.
    // The product is computed in 64 bits because scurs is qint64.
    const qint64 estimat = pozitie > 0 ? scurs * total / pozitie : 0;
    return QStringLiteral("Mai dureaza ") + Durata(estimat - scurs) + QStringLiteral(" din totalul de ") +
           Durata(estimat) + QStringLiteral(" (lucreaza de ") + Durata(scurs) +
           QStringLiteral(") - Finalizare estimala la ora si data!!!");
}

// Created hidden, as are the bars below; RzBitBtn2Click shows them when an export starts.
QLabel *Eticheta(QWidget *p, const char *nume)
{
    auto *l = new QLabel(p);
    l->setObjectName(QLatin1String(nume));
    l->hide();
    return l;
}

QProgressBar *Bara(QWidget *p, const char *nume)
{
    auto *b = new QProgressBar(p);
    b->setObjectName(QLatin1String(nume));
    b->setRange(0, 100);
    b->hide();
    return b;
}

} // namespace

TFRM_ExportTotal::TFRM_ExportTotal(QWidget *AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FRM_ExportTotal"));
    // A replaceable function, so the owner can supply another way to choose the folder.
    // RzBitBtn1Click calls whatever is set here.
    AlegeFolder = [](QWidget *p) { return QFileDialog::getExistingDirectory(p, QStringLiteral("Locatia exportului")); };

    auto *l = new QVBoxLayout(this);
    auto *locatie = new QGridLayout;
    auto *titlu = new QLabel(QStringLiteral("Locatia exportului:"), this);
    titlu->setObjectName(QStringLiteral("Label1"));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit1->setText(LocatiePropusa(QDate::currentDate()));
    RzBitBtn1 = new QPushButton(QStringLiteral("Selectati locatia"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Genereaza exporturile"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    locatie->addWidget(titlu, 0, 0, 1, 2);
    locatie->addWidget(RzEdit1, 1, 0);
    locatie->addWidget(RzBitBtn1, 1, 1);
    l->addLayout(locatie);
    l->addWidget(RzBitBtn2);
    Label3 = Eticheta(this, "Label3");
    Label4 = Eticheta(this, "Label4");
    RzProgressBar1 = Bara(this, "RzProgressBar1");
    Label5 = Eticheta(this, "Label5");
    Label6 = Eticheta(this, "Label6");
    RzProgressBar2 = Bara(this, "RzProgressBar2");
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Label4, RzProgressBar1, Label5, Label6, RzProgressBar2})
        l->addWidget(w);
    l->addStretch();

    // Both the table name and the exported lines are built from this date, so they agree with each
    // other.
    DataPreluarii = QDate::currentDate();
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn2Click(); }); });
}

void TFRM_ExportTotal::RzBitBtn1Click()
{
    // A cancelled dialog returns an empty string, as does an unset chooser here, and the path
    // already typed then stays.
    const QString ales = AlegeFolder ? AlegeFolder(this) : QString();
    if (!ales.isEmpty())
        RzEdit1->setText(ales);
}

void TFRM_ExportTotal::RzBitBtn2Click()
{
    // Stays in scope until the method returns, so it covers the reading, the writing and the final
    // callback alike.
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    if (AmInceputOperatiunile)
        AmInceputOperatiunile(this);
    for (QLabel *e : {Label3, Label4, Label5, Label6}) {
        e->clear();
        e->show();
    }
    for (QProgressBar *b : {RzProgressBar1, RzProgressBar2}) {
        b->setValue(0);
        b->show();
    }
    sDBPath = RzEdit1->text();
    // one read of the codes for the name and the lines: a code corrected elsewhere meanwhile is in both or neither
    const TCoduriUnitate coduri = CoduriUnitate();
    sTableName = NumeTabela(coduri.CodFiscal, DataPreluarii);
    // The table name is appended directly to the folder, so a separator is added when the typed
    // path lacks one.
    QString folder = IntoarceSlashuri(sDBPath);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString finala = CaleTabela(sDBPath, sTableName);
    // Neither call hands back a result, so they can stop the export only by throwing. They come
    // before the lines are composed and before the controls are disabled.
    VerificaTabelaLipseste(finala);
    PregatesteCaleaDeScris(folder + sTableName);

    Label3->setText(QStringLiteral("Compun informatiile necesare, va rugam asteptati"));
    // Lets the new text be painted now; the next step occupies this thread and would otherwise
    // hold it back.
    QCoreApplication::processEvents();
    const TListaCompletaExport linii(DataPreluarii, coduri);
    // Must be set before Exporta runs, because Say uses it as the total for the second bar and its
    // texts.
    NrTotalPozitii = linii.NrTotalPozitii();
    if (const QString lasate = linii.TextFaraCodAjutor(); !lasate.isEmpty()) {
        if (Jurnal)
            Jurnal(lasate);
        else
            ShowMessage(lasate.trimmed());
    }
    if (!linii.NumeInlocuite.isEmpty()) {
        if (Jurnal)
            for (const QString &l : linii.NumeInlocuite)
                Jurnal(l);
        else
            ShowMessage(linii.NumeInlocuite.join(QStringLiteral("\r\n")));
    }
    // Checked after the notices about left-out lines and replaced names, so the user sees them
    // even when nothing remains to export. This path ends without calling AmFinalizatOperatiunile.
    if (NrTotalPozitii == 0) {
        ShowMessage(QStringLiteral("Nu exista date pentru export!"));
        return;
    }

    // Say processes events during the export, so a click could otherwise start a second run inside
    // this one or alter the path.
    RzBitBtn1->setEnabled(false);
    RzBitBtn2->setEnabled(false);
    RzEdit1->setEnabled(false);
    const QString temporara = CaleTemporara(finala);
    QFile::remove(temporara);   // left by a run that stopped before its end
    try {
        files::DbfWriter tabela(temporara, TListaCompletaExport::Campuri());
        // the texts are redrawn a few times a second, not after each of a town's lines
        QElapsedTimer afisat;
        afisat.start();
        linii.Exporta(tabela, [&](const QDateTime &f, const QDateTime &t, int poz, int nr, int pozTotal) {
            // The first and last line of a group bypass the 100 ms limit, so even a short group is
            // shown and its bar ends at 100.
            if (poz == 1 || poz == nr || afisat.elapsed() >= 100) {
                afisat.restart();
                Say(f, t, poz, nr, pozTotal);
            }
        });
        // Closed before the file is moved or its path handed over, so the final name belongs to a
        // finished table.
        tabela.Close();
        if (RedenumireAmanata) {
            // With a deferred rename the table still has its temporary name when the end callback
            // runs; these two paths tell the owner what to move and where.
            TabelaTemporara = temporara;
            TabelaFinala = finala;
        } else {
            MutaTabela(temporara, finala);
        }
    } catch (...) {
        // Covers a failed move as well as a failed write. The writer has already been destroyed by
        // stack unwinding when this runs, and the rethrow keeps the end callback from being
        // called.
        QFile::remove(temporara);
        throw;
    }
    if (AmFinalizatOperatiunile)
        AmFinalizatOperatiunile(this);
}

// Refreshes both halves of the display: the first labels and bar follow the position within the
// current group, the second ones the position in the whole export.
void TFRM_ExportTotal::Say(const QDateTime &TimpStartFisa, const QDateTime &TimpStartTotal, int PozitiaCurentaElement,
                           int NrTotalPozitiiIndividual, int PozitiaCurentaTotal)
{
    Q_UNUSED(TimpStartFisa);
    const qint64 scurs = TimpStartTotal.msecsTo(QDateTime::currentDateTime());
    Label3->setText(QStringLiteral("Export ") + TipFisaExport + QLatin1Char(' ') +
                    QString::number(PozitiaCurentaElement) + QStringLiteral(" din totalul de ") +
                    QString::number(NrTotalPozitiiIndividual));
    Label4->setText(TextTimp(scurs, PozitiaCurentaElement, NrTotalPozitiiIndividual));
    RzProgressBar1->setValue(Procent(PozitiaCurentaElement, NrTotalPozitiiIndividual));
    Label5->setText(QStringLiteral("Export ") + QString::number(PozitiaCurentaTotal) + QStringLiteral(" din totalul de ") +
                    QString::number(NrTotalPozitii));
    Label6->setText(TextTimp(scurs, PozitiaCurentaTotal, NrTotalPozitii));
    RzProgressBar2->setValue(Procent(PozitiaCurentaTotal, NrTotalPozitii));
    // The export holds the interface thread between calls, so without this the new values would
    // not be painted until it ended.
    QCoreApplication::processEvents();
}
