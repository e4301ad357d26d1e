/*
 * Builds one table row for each person in the cache, with household size and number of case files.
 * The PERSOANE_D and children lists are first folded into maps keyed by person id, so the final
 * walk over the persons looks values up instead of searching those lists again.
 */
#include "UListaPersoanelorInregistrate.h"

#include "datamodel/TCache.h"

#include <algorithm>
#include <map>

using namespace UStructuriDate;

TabelText LiniiPersoaneInregistrate()
{
    TabelText t;
    t.Coloane = QStringList{"NrCrt", "NumeSiPrenume", "CNP", "AdresaTitular", "NrPersoane", "NrDosareActive"};
    TInfoPersoane &ip = *Cache->InfoPersoane;
    PauzaValidare<TListaPERSOANE> p1(*Cache->ListaPERSOANE);
    PauzaValidare<TListaPERSOANE_D> p2(*ip.ListaPERSOANE_D);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p3(*ip.ListaCOPIII_SOLICITANTULUI);
    std::map<int, int> membri;   // id_persoana -> household size
    // Values "1" and "3" count the holder alone; anything else, an empty text included, counts two
    // adults.
    for (const auto &d : ip.ListaPERSOANE_D->Lista())
        membri[d->ID_PERSOANA] = d->D_TITULARUL_ESTE_SINGUR == QLatin1String("1") ||
                                         d->D_TITULARUL_ESTE_SINGUR == QLatin1String("3")
                                     ? 1
                                     : 2;
    std::map<int, int> copii;
    for (const auto &c : ip.ListaCOPIII_SOLICITANTULUI->Lista())
        ++copii[c->ID_PERSOANA];
    // Copies of the shared pointers are sorted, which leaves the cache's own list order untouched.
    std::vector<std::shared_ptr<TPERSOANE>> persoane;
    for (const auto &p : Cache->ListaPERSOANE->Lista())
        persoane.push_back(p);
    std::sort(persoane.begin(), persoane.end(), [](const auto &a, const auto &b) { return a->ID_PERSOANA < b->ID_PERSOANA; });
    for (const auto &p : persoane) {
        const auto m = membri.find(p->ID_PERSOANA);
        // Without a PERSOANE_D row the person counts as one, and copii[] yields 0 where no child
        // was counted. Two adults with three children give 2 + 3 = 5.
        const int nr = (m == membri.end() ? 1 : m->second) + copii[p->ID_PERSOANA];
        const int dosare = p->NrDosareVMG + p->NrDosareAjutorUrgenta + p->NrDosareAjutorInmormantare +
                           p->NrDosareAjutorIncalzire + p->NrDosareAlocatieComplementara + p->NrDosareAlocatieMonoparentala;
        t.Randuri.push_back({QString::number(t.Randuri.size() + 1), p->NUME + QLatin1Char(' ') + p->PRENUME, p->CNP, p->Adresa, QString::number(nr),
                             QString::number(dosare)});
    }
    return t;
}
