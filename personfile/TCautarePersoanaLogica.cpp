/*
 * Answers the person search by walking the cached lists from start to end. The criteria are joined
 * by "or", so each one filled in widens the result. Each list is held under PauzaValidare while it
 * is read.
 */
#include "personfile/TCautarePersoanaLogica.h"

#include "core/util/FormaDeCautare.h"

using namespace UStructuriDate;

std::vector<std::shared_ptr<TPERSOANE>> CautaPersoane(TListaPERSOANE &persoane, const QString &nume,
                                                      const QString &cnp, int id_localitate, int id_strada)
{
    std::vector<std::shared_ptr<TPERSOANE>> gasite;
    if (nume.isEmpty() && cnp.isEmpty() && id_localitate < 0 && id_strada < 0)
        return gasite;

    // folded as the persons window's filter folds: "Ștefan" finds the "Ştefan" the database holds
    const QString numeMare = FormaDeCautare(nume);
    PauzaValidare<TListaPERSOANE> pauza(persoane);
    QString numeComplet;   // reused: one buffer for the whole walk
    for (const auto &p : persoane.Lista()) {
        bool potrivit = false;
        // An empty text is contained in every string, so without this test a search by CNP alone
        // would return everybody.
        if (!numeMare.isEmpty()) {
            numeComplet.clear();
            // Joined with a space so that one search can span both parts: "ALBU A" finds ALBU ANA,
            // while "ANA ALBU" does not.
            numeComplet.append(p->NUME).append(QLatin1Char(' ')).append(p->PRENUME);
            potrivit = FormaDeCautare(numeComplet).contains(numeMare);
        }
        if (!potrivit && !cnp.isEmpty())
            potrivit = p->CNP.contains(cnp);
        // The >= 0 tests keep a criterion that was not chosen (-1) from matching a person stored
        // with -1.
        if (!potrivit)
            potrivit = (id_localitate >= 0 && p->ID_LOCALITATE == id_localitate)
                       || (id_strada >= 0 && p->ID_STRADA == id_strada);
        if (potrivit)
            gasite.push_back(p);
    }
    return gasite;
}

std::vector<std::shared_ptr<TLOCALITATI>> LocalitatiCautare(TNomenclaturaAdrese &n)
{
    PauzaValidare<TListaLOCALITATI> pauza(n.ListaLOCALITATI);
    const auto l = n.ListaLOCALITATI.Lista();
    return {l.begin(), l.end()};
}

std::vector<std::shared_ptr<TSTRAZI>> StraziCautare(TNomenclaturaAdrese &n, int id_localitate)
{
    std::vector<std::shared_ptr<TSTRAZI>> r;
    if (id_localitate < 0)
        return r;
    PauzaValidare<TListaSTRAZI> pauza(n.ListaSTRAZI);
    for (const auto &s : n.ListaSTRAZI.Lista())
        if (s->ID_LOCALITATE == id_localitate)
            r.push_back(s);
    return r;
}
