#include "IntoarcereLaAutentificare.h"

#include "app/UStructuriDate_AIV.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "datamodel/UGeneratorRapoarte.h"
#include "datamodel/UListaObiecteInitializate.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

bool ceruta = false;

void inchideFerestrele()
{
    if (!ceruta)
        return;
    while (QWidget *w = QApplication::activeModalWidget()) {
        // a message is read before its window goes; a window that asks something on closing is answered
        if (qobject_cast<QMessageBox *>(w)) {
            QTimer::singleShot(200, qApp, inchideFerestrele);
            return;
        }
        // past its own reject(): a window that asks before throwing typed work away would ask again at each
        // try, and its work can no longer be saved under an account that is gone or a database moved on
        if (auto *d = qobject_cast<QDialog *>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
        if (QApplication::activeModalWidget() == w) {
            QTimer::singleShot(200, qApp, inchideFerestrele);
            return;
        }
    }
}

} // namespace

void CereIntoarcereaLaAutentificare()
{
    if (ceruta)
        return;
    ceruta = true;
    QTimer::singleShot(0, qApp, inchideFerestrele);
}

bool IntoarcereaCeruta()
{
    return ceruta;
}

void UitaSesiunea()
{
    ceruta = false;
    DrepturiAcces.reset();
    SugestieSmart.reset();
    ConfigurariAlternativ.reset();
    ListaComandaGenerica.reset();
    InregistreazaDocumentInRegistratura.reset();
    ListaVersiuni.reset();
    ElibereazaCache();
}
