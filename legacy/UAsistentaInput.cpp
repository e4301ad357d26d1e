/*
 * Holds the sections of one application form and runs each operation over them in the form's
 * order. One of the two initialisers has to create the sections before EsteComplet, PotSalva or
 * Salveaza is called; cereSectiuni enforces this by throwing. The checks merge what the sections
 * report into one list, and the save passes the person id from section A1 on to the rest. Queries
 * and the transaction belong to the caller.
 */
#include "legacy/UAsistentaInput.h"

#include "core/util/EroareAplicatie.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"

namespace UAsistentaInput {

namespace {

// Cloneaza copies its argument and not its receiver, so the section is passed to itself. A null
// section gives a null copy.
template <class T>
std::unique_ptr<T> copie(const std::unique_ptr<T> &s)
{
    return s ? s->Cloneaza(*s) : nullptr;
}

// For a section copied through its copy constructor instead of a Cloneaza method.
template <class T>
std::unique_ptr<T> copieSimpla(const std::unique_ptr<T> &s)
{
    return s ? std::make_unique<T>(*s) : nullptr;
}

// Which case files are complete is not defined: the list comes back empty. The query is
// only released; opening it without a statement would fail.
std::unique_ptr<TListaDosareUni> listaGoala(db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QString());
    return std::make_unique<TListaDosareUni>();
}

} // namespace

// Tests that the sections exist, not that their data was read. If the first load of an object
// fails in D, the sections from E1 on are still null and the checks and the save refuse to run.
void TInfoDosar::cereSectiuni() const
{
    if (!_A1 || !A2 || !A3 || !A4 || !A5 || !A6 || !InCalitateDeReprezentantAl || !D || !E1 || !F || !G || !H ||
        !I)
        throw EroareAplicatie(QStringLiteral("Cererea nu a fost incarcata: lipsesc sectiunile formularului."));
}

// The sections use Q one after another, so each must leave it ready for the next. Loading again
// replaces the section objects, and pointers to the old ones become invalid.
void TInfoDosar::InitializeazaPaginaExistenta(int id_persoana_, db::Query &Q, db::Query &Q2, db::Query &,
                                              db::Query &, db::Query &)
{
    id_persoana = id_persoana_;
    // each section stays in place as soon as it is made, also when its load fails
    (_A1 = std::make_unique<TA1>())->InitializarePaginaExistenta(id_persoana, Q);
    (A2 = std::make_unique<TA2>())->InitializarePaginaExistenta(id_persoana, Q);
    (A3 = std::make_unique<TA3>())->InitializarePaginaExistenta(id_persoana, Q);
    (A4 = std::make_unique<TA4>())->InitializarePaginaExistenta(id_persoana, Q);
    (A5 = std::make_unique<TA5>())->InitializarePaginaExistenta(id_persoana, Q);
    (A6 = std::make_unique<TA6>())->InitializarePaginaExistenta(id_persoana, Q);
    (InCalitateDeReprezentantAl = std::make_unique<TInCalitateDeReprezentantAl>())
        ->InitializarePaginaExistenta(id_persoana, Q);
    (D = std::make_unique<TD>())->InitializarePaginaExistenta(id_persoana, Q);
    (E1 = std::make_unique<UAsistentaInput_TE1::TE1>())->InitializarePaginaExistenta(id_persoana, Q, Q2);
    (F = std::make_unique<TF>())->InitializarePaginaExistenta(id_persoana, Q);
    (G = std::make_unique<TG>())->InitializarePaginaExistenta(id_persoana, Q);
    (H = std::make_unique<UAsistentaInput_TH::TH>())->InitializarePaginaExistenta(id_persoana, Q);
    (I = std::make_unique<TI>())->InitializarePaginaExistenta(id_persoana, Q);
}

// Replaces the sections but leaves id_persoana alone, so a new form relies on its default of 0.
void TInfoDosar::InitializeazaPaginaNoua()
{
    (_A1 = std::make_unique<TA1>())->InitializareFisaNoua();
    (A2 = std::make_unique<TA2>())->InitializareFisaNoua();
    (A3 = std::make_unique<TA3>())->IntializareFisaNoua();
    (A4 = std::make_unique<TA4>())->InitializareFisaNoua();
    (A5 = std::make_unique<TA5>())->IntializareFisaNoua();
    (A6 = std::make_unique<TA6>())->IntializareFisaNoua();
    (InCalitateDeReprezentantAl = std::make_unique<TInCalitateDeReprezentantAl>())->IntializareFisaNoua();
    (D = std::make_unique<TD>())->IntializareFisaNoua();
    (E1 = std::make_unique<UAsistentaInput_TE1::TE1>())->IntializareFisaNoua();
    (F = std::make_unique<TF>())->IntializareFisaNoua();
    (G = std::make_unique<TG>())->IntializareFisaNoua();
    (H = std::make_unique<UAsistentaInput_TH::TH>())->IntializareFisaNoua();
    (I = std::make_unique<TI>())->IntializareFisaNoua();
}

ListaPozitii TInfoDosar::EsteComplet() const
{
    cereSectiuni();
    auto L = std::make_unique<TListaPozitiiIncomplete>();
    // The braced list owns the returned lists until the loop ends, and its elements are const,
    // hence the reference. All the sections named are asked before the first result is merged. A6
    // has no part in this check.
    for (const auto &s : {_A1->EsteComplet(), A2->EsteComplet(), A3->EsteComplet(), A4->EsteComplet(),
                          A5->EsteComplet(), InCalitateDeReprezentantAl->EsteComplet(), D->EsteComplet(),
                          E1->EsteComplet(), F->EsteComplet(), G->EsteComplet(), H->EsteComplet(),
                          I->EsteComplet()})
        L->AdaugaListaCompleta(*s);
    return L;
}

ListaMotive TInfoDosar::PotSalva() const
{
    // Salveaza does not call this method, so a caller that wants the reasons has to ask before
    // saving.
    cereSectiuni();
    auto L = std::make_unique<QStringList>();
    for (const auto &s : {_A1->PotSalva(), A2->PotSalva(), A3->PotSalva(), A4->PotSalva(), A5->PotSalva(),
                          InCalitateDeReprezentantAl->PotSalva(), D->PotSalva(), E1->PotSalva(), F->PotSalva(),
                          G->PotSalva(), H->PotSalva(), I->PotSalva()})
        L->append(*s);
    return L;
}

void TInfoDosar::Salveaza(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4)
{
    cereSectiuni();
    // Checked before the first write, although E1 alone needs it, so that a refusal leaves nothing
    // half saved.
    if (!GlobalQ1)
        throw EroareAplicatie(QStringLiteral("Conexiunea la baza de date nu este deschisa."));
    // A1 has to come first: a new form enters with 0, and the id returned here is the one the
    // other sections are saved under. An exception in a later section stops the rest, and undoing
    // the earlier writes is up to the caller's transaction.
    id_persoana = _A1->Salveaza(id_persoana, Q);
    A2->Salveaza(id_persoana, Q);
    A3->Salveaza(id_persoana, Q);
    A4->Salveaza(id_persoana, Q);
    A5->Salveaza(id_persoana, Q);
    A6->Salveaza(id_persoana, Q);
    InCalitateDeReprezentantAl->Salveaza(id_persoana, Q);
    D->Salveaza(id_persoana, Q);
    E1->Salveaza(id_persoana, *GlobalQ1, Q2, Q3, Q4);
    F->Salveaza(id_persoana, Q);
    G->Salveaza(id_persoana, Q);
    H->Salveaza(id_persoana, Q);
    I->Salveaza(id_persoana, Q);
}

// Gives an empty list object, whereas the inline variants in the header return null.
std::unique_ptr<TListaDosareUni> TInfoDosar::ListaCuDosareleComplete_VMG(db::Query &Q) { return listaGoala(Q); }

std::unique_ptr<TListaDosareUni> TInfoDosar::ListaCuDosareleComplete_AjutorulDeUrgenta(db::Query &Q)
{
    return listaGoala(Q);
}

std::unique_ptr<TListaDosareUni> TInfoDosar::ListaCuDosareleComplete_AjutorulDeInmormantare(db::Query &Q)
{
    return listaGoala(Q);
}

// Copies Element; the object it is called on is not read. Sections that are null stay null, so a
// form without sections can be copied too.
std::unique_ptr<TInfoDosar> TInfoDosar::Cloneaza(const TInfoDosar &Element) const
{
    auto c = std::make_unique<TInfoDosar>();
    c->id_dosar = Element.id_dosar;
    c->id_fisa = Element.id_fisa;
    c->tip_fisa = Element.tip_fisa;
    c->id_persoana = Element.id_persoana;
    c->nr_persoane_calculate = Element.nr_persoane_calculate;
    c->_A1 = copie(Element._A1);
    c->A2 = copie(Element.A2);
    c->A3 = copie(Element.A3);
    c->A4 = copie(Element.A4);
    c->A5 = copie(Element.A5);
    c->A6 = copie(Element.A6);
    c->InCalitateDeReprezentantAl = copie(Element.InCalitateDeReprezentantAl);
    c->D = copie(Element.D);
    c->E1 = copie(Element.E1);
    c->F = copie(Element.F);
    c->G = copie(Element.G);
    c->H = copie(Element.H);
    c->I = copieSimpla(Element.I);
    return c;
}

} // namespace UAsistentaInput
