#pragma once

#include "casemodel/UAsistentaInput_Dosare.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

// A new application line of the case file from an application form closed with OK: its
// number, date and declaration, state new, no key yet. The caller adds what its kind needs.
template <class Forma>
std::unique_ptr<UAsistentaInput::TCerereN> CerereNouaDinForma(const Forma &f, int IdDosar)
{
    auto c = std::make_unique<UAsistentaInput::TCerereN>();
    c->StareLinie = UAsistentaInput::slNou;
    auto &r = *c->CERERI_DOSAR;
    r.ID_CERERE = -1;
    r.ID_DOSAR = IdDosar;
    r.NR_CERERE = f.RzEdit1->text();
    r.DATA_CERERE = f.Data();
    r.PERSOANA_DECLARA = f.DeclaratiaPersoanei->toPlainText();
    return c;
}
