/*
 * Marks which persons pass the list's filter, builds the texts that name a person, and searches a
 * person's calculation sheets for worked hours. Both marking functions share one loop that hands
 * them the master rows, so they differ only in how Afisez is computed.
 */
#include "UListaPersoaneLogica.h"

using namespace UStructuriDate;

namespace {

template <class F>
void PentruFiecareMaster(TListaPERSOANE &lista, F &&f)
{
    PauzaValidare<TListaPERSOANE> pauza(lista);
    // the marks live on the master rows: the copies are rebuilt from them
    for (const auto &copie : lista.Lista()) {
        TListaPERSOANE::PtrRand p;
        if (lista.GetPERSOANE(copie->ID_PERSOANA, p))
            f(*p);
    }
}

} // namespace

void MarcheazaToatePersoanele(TListaPERSOANE &lista)
{
    PentruFiecareMaster(lista, [](TPERSOANE &p) { p.Afisez = true; });
}

void MarcheazaPersoaneleDupaText(TListaPERSOANE &lista, const QString &DupaTextul)
{
    const QString cautat = FormaDeCautare(DupaTextul);
    // A search key that comes out empty is contained in any text, so it marks every person found.
    PentruFiecareMaster(lista, [&](TPERSOANE &p) { p.Afisez = FormaDeCautare(p.Identificator).contains(cautat); });
}

QString NumeSiPrenume(const TPERSOANE &p)
{
    // With both parts empty the result is empty, and no stray space is left when one is missing.
    if (p.NUME.isEmpty())
        return p.PRENUME;
    if (p.PRENUME.isEmpty())
        return p.NUME;
    return p.NUME + QLatin1Char(' ') + p.PRENUME;
}

QString TextConfirmareStergere(const TPERSOANE &p)
{
    return QStringLiteral("ATENTIE!\nSunteti pe cale sa stergeti persoana ") + p.NUME + QLatin1Char(' ') + p.PRENUME
           + QStringLiteral(".\nSe vor sterge toate informatiile personale inregistrate despre persoana in cauza, "
                            "cat si toate informatiile din dosarele inregistrate acesteia!\n\nSigur doriti acest lucru?");
}

// Sheets carry no person, so each one with hours is followed through its ID_DOSAR to the case file
// and its holder. The first match ends the search.
bool AreOreDeMuncaPeFiseDeCalcul(TListaCuDosare &dosare, int id_persoana)
{
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> pauza(dosare.ListaLISTA_FISE_CALCUL_DOSAR);
    for (const auto &fisa : dosare.ListaLISTA_FISE_CALCUL_DOSAR.Lista()) {
        if (fisa->NR_ORE_MUNCA_CALCULAT <= Currency())
            continue;
        TListaDOSARE::PtrRand d;
        if (dosare.ListaDOSARE.GetDOSARE(fisa->ID_DOSAR, d) && d->ID_PERSOANA == id_persoana)
            return true;
    }
    return false;
}
