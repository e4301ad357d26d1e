/*
 * Checks whether live inquiries or calculation sheets still carry an application's id, and swaps
 * that application for another by rewriting the id in those rows. Both functions walk the same two
 * child lists of the case file in memory. The replacement flags each changed row for priority
 * writing and only then marks the old application deleted.
 */
#include "RelegareCereri.h"

#include "casemodel/UAsistentaInput_Dosare.h"
#include "core/util/EroareAplicatie.h"

using namespace UAsistentaInput;

namespace relegarecereri {

namespace {

template <class Lista, class F>
void pentruFiecare(const Lista *l, F &&f)
{
    // The null test sits in the loop condition, so a list that was not created counts as empty.
    for (int i = 0; l && i < l->Count(); ++i)
        f(*l->GetItem(i));
}

} // namespace

bool CerereLegata(const TDosarN &Dosar, const TCerereN &Cerere)
{
    const int id = Cerere.CERERI_DOSAR->ID_CERERE;
    bool legata = false;
    pentruFiecare(Dosar.ListaAncheteSociale.get(), [&](const TAnchetaSocialaN &a) {
        legata = legata || (a.StareLinie != slSters && a.ANCHETE_SOCIALE_DOSAR->ID_CERERE == id);
    });
    pentruFiecare(Dosar.ListaFiseCalcul.get(), [&](const TFisaCalculN &f) {
        legata = legata || (f.StareLinie != slSters && f.LISTA_FISE_CALCUL_DOSAR->ID_CERERE == id);
    });
    return legata;
}

void InlocuiesteCererea(TDosarN &Dosar, TCerereN &Veche, const TCerereN &Noua)
{
    // Both ids are read and checked before any row is touched, so a throw leaves the case file as
    // it was.
    const int vechi = Veche.CERERI_DOSAR->ID_CERERE;
    const int nou = Noua.CERERI_DOSAR->ID_CERERE;
    // an application not saved yet has no id the rows could name
    if (nou == -1 || &Veche == &Noua)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nCererea care o inlocuieste pe cea stearsa trebuie sa "
                                             "fie deja salvata."));
    pentruFiecare(Dosar.ListaAncheteSociale.get(), [&](TAnchetaSocialaN &a) {
        if (a.ANCHETE_SOCIALE_DOSAR->ID_CERERE == vechi) {
            a.ANCHETE_SOCIALE_DOSAR->ID_CERERE = nou;
            a.db_update_prioritar = true;
        }
    });
    pentruFiecare(Dosar.ListaFiseCalcul.get(), [&](TFisaCalculN &f) {
        if (f.LISTA_FISE_CALCUL_DOSAR->ID_CERERE == vechi) {
            f.LISTA_FISE_CALCUL_DOSAR->ID_CERERE = nou;
            f.db_update_prioritar = true;
        }
    });
    Veche.StareLinie = slSters;
}

} // namespace relegarecereri
