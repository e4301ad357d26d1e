/*
 * Turns cached rows into the working person's name, the month's records and the totals of the
 * hours history. LiniiLunaCurenta has to run before LiniiVTInfo, which takes its lines as the
 * hours already worked and subtracts them from those asked by the latest calculation sheets. The
 * lists are held under PauzaValidare for the length of each call.
 */
#include "personfile/TIstoricOreDeMuncaLogica.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"

#include <map>

using namespace UStructuriDate;

QString NumeLunaIstoric(int luna)
{
    // "autust" is how the clerks have always read it
    static const char *const nume[12] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                         "iulie",    "autust",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // Months count from 1 and the array from 0: luna 9 reads nume[8], "septembrie". Outside 1 to
    // 12 the result is empty and the array is not touched.
    if (luna < 1 || luna > 12)
        return QString();
    return QString::fromLatin1(nume[luna - 1]);
}

QString DenumireTipDosarOre(int TIP_DOSAR)
{
    // There is no default label, so a type not listed, such as 9, drops out of the switch to the
    // throw instead of showing a blank name.
    switch (TIP_DOSAR) {
    case 1: return QStringLiteral("Ajutorul VMG");
    case 2: return QStringLiteral("Ajutorul de urgenta");
    case 3: return QStringLiteral("Ajutorul de inmormantare");
    case 4:
    case 5: return QStringLiteral("Alocatie");
    case 6: return QStringLiteral("Ajutorul de incalzire");
    case 7: return QStringLiteral("Suplimentul educational");
    case 8: return QStringLiteral("Indemnizatie persoane cu handicap");
    }
    throw EroareAplicatie(
        QStringLiteral("Se pare ca a aparut un tip nou de dosar, iar aici ai uitat sa-i implementezi codul!!!"));
}

QString StabilestePersoanaCareMunceste(TCache &cache, int id_persoana, const QString &textAnterior)
{
    TInfoPersoane &info = *cache.InfoPersoane;
    PauzaValidare<TListaPERSOANELE_CARE_MUNCESC> p1(*info.ListaPERSOANELE_CARE_MUNCESC);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p2(*info.ListaCOPIII_SOLICITANTULUI);
    PauzaValidare<TListaPERSOANE> p3(*cache.ListaPERSOANE);
    PauzaValidare<TListaPERSOANE_D> p4(*info.ListaPERSOANE_D);

    // Starting from the earlier text keeps it both when no row matches and when a matching row's
    // person is not found in its list.
    QString text = textAnterior;
    // The walk does not stop at a match, so a later row of the same person with an unknown STATUT
    // raises even after a name was found.
    for (const auto &m : info.ListaPERSOANELE_CARE_MUNCESC->Lista()) {
        if (m->ID_PERSOANA != id_persoana)
            continue;
        // STATUT chooses the list to search. A child is looked up by ID_COPIL, because ID_PERSOANA
        // is the holder's id that selected the row; the other two use ID_PERSOANA.
        if (m->STATUT == QLatin1String("COPIL")) {
            TListaCOPIII_SOLICITANTULUI::PtrRand c;
            if (info.ListaCOPIII_SOLICITANTULUI->GetCOPIII_SOLICITANTULUI(m->ID_COPIL, c))
                text = c->NUME + QLatin1Char(' ') + c->PRENUME + QStringLiteral("(COPIL)");
        } else if (m->STATUT == QLatin1String("TITULAR")) {
            TListaPERSOANE::PtrRand t;
            if (cache.ListaPERSOANE->GetPERSOANE(m->ID_PERSOANA, t))
                text = t->NUME + QLatin1Char(' ') + t->PRENUME + QStringLiteral("(TITULAR)");
        } else if (m->STATUT == QLatin1String("DIN FAMILIE")) {
            TListaPERSOANE_D::PtrRand d;
            if (info.ListaPERSOANE_D->GetPERSOANE_D(m->ID_PERSOANA, d))
                text = d->D1_NUME + QLatin1Char(' ') + d->D1_PRENUME + QStringLiteral("(PERSOANA IN INTRETINERE)");
        } else {
            throw EroareAplicatie(QStringLiteral("Nu cunosc statutul \"") + m->STATUT + QStringLiteral("\" !!!!!"));
        }
    }
    return text;
}

std::vector<TLinieTabel> LiniiLunaCurenta(TCache &cache, int id_persoana, QDate azi)
{
    PauzaValidare<TListaISTORIC_ORE_MUNCITE> p1(*cache.ListaISTORIC_ORE_MUNCITE);
    PauzaValidare<TListaACTIVITATI_PRESTATE> p2(*cache.ListaACTIVITATI_PRESTATE);

    const QDate prima(azi.year(), azi.month(), 1);
    const int64_t de_la = TDateTime::FromDate(prima).Days();
    // The last day is the day before the next month's first, which handles every month length: for
    // 15 February 2024, 1 February becomes 1 March, then 29 February.
    const int64_t pana_la = TDateTime::FromDate(prima.addMonths(1).addDays(-1)).Days();

    std::vector<TLinieTabel> linii;
    for (const auto &r : cache.ListaISTORIC_ORE_MUNCITE->Lista()) {
        if (r->ID_PERSOANA != id_persoana)
            continue;
        // whole days: a time of day must not push the month's last day out
        const int64_t zi = r->DATA.Days();
        if (zi < de_la || zi > pana_la)
            continue;
        TLinieTabel l;
        l.id_istoric_ore_muncite = r->ID_ISTORIC_ORE_MUNCITE;
        l.Data = r->DATA;
        l.DataString = GrupConversiiData::DateToTextRo(r->DATA);
        l.NrOre = r->NR_ORE;
        l.id_activitate_prestata = r->ID_ACTIVITATE;
        TListaACTIVITATI_PRESTATE::PtrRand a;
        // An activity not found in the cache leaves the name empty, but the record is still
        // listed, so its hours still count in the totals.
        if (cache.ListaACTIVITATI_PRESTATE->GetACTIVITATI_PRESTATE(r->ID_ACTIVITATE, a))
            l.DenumireActivitatePrestata = a->DENUMIRE;
        linii.push_back(std::move(l));
    }
    return linii;
}

std::vector<TLinieVTInfo> LiniiVTInfo(TCache &cache, int id_persoana, const std::vector<TLinieTabel> &lunaCurenta)
{
    TListaCuDosare &d = *cache.ListaCuDosare;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p1(d.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);

    const auto fise = d.ListaLISTA_FISE_CALCUL_DOSAR.Lista();
    // a changed sheet is a new row: only a case file's latest sheet says what is owed now
    std::map<int, int> ultimaFisa;   // ID_DOSAR -> highest ID_FISA_CALCUL
    // emplace leaves an existing entry as it is and reports nou as false, so the order of the
    // sheets does not matter: 12, 15 and 9 of one case file leave 15.
    for (const auto &f : fise) {
        auto [it, nou] = ultimaFisa.emplace(f->ID_DOSAR, f->ID_FISA_CALCUL);
        if (!nou && f->ID_FISA_CALCUL > it->second)
            it->second = f->ID_FISA_CALCUL;
    }

    std::vector<TLinieVTInfo> linii;
    Currency total;
    for (const auto &f : fise) {
        // Sheets asking for no hours are dropped here and not while the latest is sought. If sheet
        // 12 asked for 40 hours and sheet 15 asks for 0, the case file gives no line instead of
        // the outdated 40.
        if (f->NR_ORE_MUNCA_CALCULAT <= Currency() || ultimaFisa[f->ID_DOSAR] != f->ID_FISA_CALCUL)
            continue;
        TListaDOSARE::PtrRand dosar;
        if (!d.ListaDOSARE.GetDOSARE(f->ID_DOSAR, dosar) || dosar->ID_PERSOANA != id_persoana)
            continue;
        linii.push_back({DenumireTipDosarOre(dosar->TIP_DOSAR), f->NR_ORE_MUNCA_CALCULAT});
        total += f->NR_ORE_MUNCA_CALCULAT;
    }
    // Counted before the three closing lines are added, which would otherwise pass for case files.
    const int nrDosare = static_cast<int>(linii.size());

    Currency lucrate;
    // FromLei only turns whole hours into Currency, the type of the hours asked for; no money is
    // involved.
    for (const TLinieTabel &l : lunaCurenta)
        lucrate += Currency::FromLei(l.NrOre);

    linii.push_back({QStringLiteral("Total nr. ore din ") + QString::number(nrDosare) + QStringLiteral(" dosare:"), total});
    linii.push_back({QStringLiteral("Ore de munca inregistrate deja in contul lunii curente:"), lucrate});
    // 40 hours asked and 16 registered leave 24; when more are registered than asked, the figure
    // goes below zero.
    linii.push_back({QStringLiteral("Nr. ore de munca ramase de efectuat in luna curenta:"), total - lucrate});
    return linii;
}

QString TextOre(Currency ore)
{
    QString s;
    CurrToStrRo(2, s, ore);
    return s;
}
