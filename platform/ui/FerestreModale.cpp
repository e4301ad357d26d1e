#include "FerestreModale.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"

#include "ConventiiFerestre.h"

#include <QCoreApplication>
#include <QDialog>
#include <exception>

// every program and test that shows a window of ours gets the shared conventions with its application
Q_COREAPP_STARTUP_FUNCTION(InstaleazaConventiileFerestrelor)

std::function<int(QDialog &)> ArataFereastraModala = [](QDialog &d) { return d.exec(); };

void AfiseazaErorile(const std::function<void()> &comanda)
{
    try {
        comanda();
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
    }
}
