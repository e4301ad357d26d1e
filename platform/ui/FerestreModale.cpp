#include "FerestreModale.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"

#include <QDialog>
#include <exception>

std::function<int(QDialog &)> ArataFereastraModala = [](QDialog &d) { return d.exec(); };

void AfiseazaErorile(const std::function<void()> &comanda)
{
    try {
        comanda();
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
    }
}
