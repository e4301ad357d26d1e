#include "decisions/TitulariDispozitii.h"

#include "datamodel/TCache.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QStringBuilder>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

namespace {
TVedereTitulari *g_curenta = nullptr;
}

struct TVedereTitulari::Pauze
{
    // the nomenclature first, so that the persons' refresh composes its addresses from the streets held
    TNomenclaturaAdrese &n = *Cache->NomenclaturaAdrese;
    PauzaValidare<TListaJUDETE> judete{n.ListaJUDETE};
    PauzaValidare<TListaLOCALITATI> localitati{n.ListaLOCALITATI};
    PauzaValidare<TListaSTRAZI> strazi{n.ListaSTRAZI};
    PauzaValidare<TListaCODURI_POSTALE> coduri{n.ListaCODURI_POSTALE};
    PauzaValidare<TListaPERSOANE> persoane{*Cache->ListaPERSOANE};
};

TVedereTitulari::TVedereTitulari() : m_anterioara(g_curenta)
{
    g_curenta = this;
}

TVedereTitulari::~TVedereTitulari()
{
    m_pauze.reset();
    g_curenta = m_anterioara;
}

TVedereTitulari *TVedereTitulari::Curenta()
{
    return g_curenta;
}

void TVedereTitulari::Fixeaza()
{
    if (!m_pauze)
        m_pauze = std::make_unique<Pauze>();
}

void RecitesteTitularii(TListaDosare &Lista)
{
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    if (TVedereTitulari *v = TVedereTitulari::Curenta())
        v->Fixeaza();
    // refreshed here unless a closing holds its view
    PauzaValidare<TListaPERSOANE> p(persoane);
    for (const TDescriereFel &f : FeluriDispozitie()) {
        for (TDosar *d : Lista.Lista(f.Lista)) {
            // a holder gone meanwhile keeps what the list was built with
            const TPERSOANE *t = persoane.CautaMaster(d->id_persoana);
            if (!t)
                continue;
            d->NumeSiPrenume = t->NUME % QLatin1Char(' ') % t->PRENUME;
            d->CNP = t->CNP;
            d->AdresaTituar = t->Adresa;
        }
    }
}

} // namespace UHelper_DispozitiaPrimarului_N
