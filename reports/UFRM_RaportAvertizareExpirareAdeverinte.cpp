/*
 * Lists the certificates that expire in a coming period by looking for their issue dates instead.
 * IntervalEmitere moves the period back by the validity, and the two loading functions take its
 * limits, both included. One reads the employment office's certificates through SQL, the other
 * filters the cached tax office certificates in memory. Both empty the list before filling it.
 */
#include "UFRM_RaportAvertizareExpirareAdeverinte.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "platform/db/Query.h"
#include "reports/UFRM_AvertizareVarstaCopii.h"

using namespace UStructuriDate;

namespace UFRM_RaportAvertizareExpirareAdeverinte {

TDateTime TLinieRaport::DataExpirarii() const
{
    return GrupConversiiData::IncDataCuLuni(DataEmiterii, LuniValabilitate);
}

// On 15 May with item 1 the limits are 15 February and 22 February; certificates issued between
// them expire from 15 May to 22 May. The period is counted from the moved date, not from today.
TInterval IntervalEmitere(TDateTime azi, int item)
{
    const TDateTime d1 = GrupConversiiData::ScadeDataCuLuni(azi.DatePart(), LuniValabilitate);
    return {d1, UFRM_AvertizareVarstaCopii::SfarsitPerioada(d1, item)};
}

namespace {

// Compares whole days, so a time of day stored with the issue date does not push a certificate out
// of the last day.
bool InInterval(TDateTime d, TDateTime D1, TDateTime D2)
{
    const int64_t z = d.Days();
    return z >= D1.Days() && z <= D2.Days();
}

} // namespace

// The inner join drops a certificate without a person, while PopuleazaFinante keeps such a row
// with an empty holder. Q1 belongs to the caller; its statement is replaced and it is closed at
// the end.
void PopuleazaForteleDeMunca(TListaLiniiRaport &l, db::Query &Q1, TDateTime D1CreereAdeverinta,
                             TDateTime D2CreereAdeverinta)
{
    l.Lista.clear();
    // The fields are read below by position, 0 to 6, so the order of the selected columns must not
    // change. The person id in the ordering keeps the certificates of two namesakes apart.
    Q1.SetSQL(QStringLiteral("select p.nume, p.prenume, p.cnp, a.serie, a.numar, a.data_emiterii, a.emisa_de "
                             "from adeverinte_fortele_de_munca a join persoane p on p.id_persoana = a.id_persoana "
                             "where a.data_emiterii >= :D1 and a.data_emiterii <= :D2 "
                             "order by p.nume, p.prenume, p.id_persoana, a.data_emiterii, a.serie, a.numar"));
    Q1.ParamByName(QStringLiteral("D1")).SetAsDate(D1CreereAdeverinta);
    Q1.ParamByName(QStringLiteral("D2")).SetAsDate(D2CreereAdeverinta);
    Q1.Open();
    while (!Q1.Eof()) {
        auto r = std::make_unique<TLinieRaport>();
        const db::Field &nume = Q1.Fields(0), &prenume = Q1.Fields(1);
        if (!nume.IsNull() && !prenume.IsNull())
            r->NumeSiPrenume = nume.AsString() + QLatin1Char(' ') + prenume.AsString();
        r->CNP = Q1.Fields(2).AsString();
        r->serie = Q1.Fields(3).AsString();
        r->numar = Q1.Fields(4).AsString();
        r->DataEmiterii = Q1.Fields(5).AsDate();
        r->emisa_de = Q1.Fields(6).AsString();
        l.Add(std::move(r));
        Q1.Next();
    }
    Q1.Close();
}

void PopuleazaFinante(TListaLiniiRaport &l, TDateTime D1CreereAdeverinta, TDateTime D2CreereAdeverinta)
{
    l.Lista.clear();
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaADEVERINTE_FINANTE &adeverinte = *Cache->InfoPersoane->ListaADEVERINTE_FINANTE;
    PauzaValidare<TListaADEVERINTE_FINANTE> p1(adeverinte);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    for (const auto &a : adeverinte.Lista()) {
        if (!InInterval(a->DATA_EMITERII, D1CreereAdeverinta, D2CreereAdeverinta))
            continue;
        auto r = std::make_unique<TLinieRaport>();
        TListaPERSOANE::PtrRand p;
        if (persoane.GetPERSOANE(a->ID_PERSOANA, p)) {
            r->NumeSiPrenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
            r->CNP = p->CNP;
        }
        r->serie = a->SERIE;
        r->numar = a->NUMAR;
        r->DataEmiterii = a->DATA_EMITERII.DatePart();
        r->emisa_de = a->EMISA_DE;
        l.Add(std::move(r));
    }
}

} // namespace UFRM_RaportAvertizareExpirareAdeverinte
