/*
 * Lists the heating-aid case files in payment whose holder heats under the solid-fuel regime,
 * gives each the paying decision that governs it and the figures of that decision's sheet, and
 * sorts them by name with a total. Populeaza reads the cached lists into Dict, which owns the
 * rows, then calls Sortare, which fills Lista with plain pointers into Dict. Pointers taken from
 * Lista therefore last until the next Populeaza. VerificaLunaSiAn stands apart and checks the
 * month and year typed for the document.
 */
#include "URaport_Anexa13.h"

#include "core/util/AritmeticaCalcul.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <algorithm>
#include <unordered_map>

using namespace UStructuriDate;

namespace URaport_Anexa13 {

namespace {

constexpr int RegimCombustibiliSolizi = 3;

// The one-letter states of older rows pay as their words do.
bool Plateste(const QString &s)
{
    // The letters are compared exactly, so the caller trims the state first.
    return s == QLatin1String("A") || s == QLatin1String("M") || StarePlatita(s);
}

} // namespace

void TListaDosare::Populeaza()
{
    Dict.clear();
    Lista.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaPERSOANE_F &sectiuneaF = *Cache->InfoPersoane->ListaPERSOANE_F;
    {
        PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
        PauzaValidare<TListaPERSOANE> p2(persoane);
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p3(cd.ListaDISPOZITIA_PRIMARULUI);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p4(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        PauzaValidare<TListaPERSOANE_F> p5(sectiuneaF);

        for (const auto &d : cd.ListaDOSARE.Lista()) {
            if (d->STADIU != stadiu::InPlata || d->TIP_DOSAR != tdAjutorIncalzire)
                continue;
            TListaPERSOANE_F::PtrRand f;
            // A holder without a section F row is passed over without an error, since the heating
            // regime cannot be told.
            if (!sectiuneaF.GetPERSOANE_F(d->ID_PERSOANA, f) || f->F_REG_TERMIC != RegimCombustibiliSolizi)
                continue;
            auto r = std::make_unique<TDosar>();
            r->id_dosar = d->ID_DOSAR;
            r->id_persoana = d->ID_PERSOANA;
            TListaPERSOANE::PtrRand p;
            if (persoane.GetPERSOANE(d->ID_PERSOANA, p)) {
                r->nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
                r->cnp = p->CNP;
                r->adresa = p->Adresa;
            } else {
                // A holder missing from the persons list still gets a row, marked with dashes, so
                // the aid stays in the total.
                r->nume_si_prenume = r->cnp = r->adresa = QStringLiteral("---");
            }
            Dict[d->ID_DOSAR] = std::move(r);
        }

        // The paying decision that governs the case file now: of its paying decisions, the last to take
        // effect, in the order the payments follow; a reinstatement pays as a grant does, and a later ending
        // of a case file still in payment does not blank its amount.
        std::unordered_map<int, TDispozitiaInVigoare> inVigoare;
        const TDateTime oricand = TDateTime::EncodeDate(9999, 12, 31);
        const auto dispozitii = cd.ListaDISPOZITIA_PRIMARULUI.Lista();   // the chosen ones point into it
        // Testing Dict first keeps foreign case files out of inVigoare; the later *Dict[id] relies
        // on this, as operator[] would add an empty pointer for an unknown id.
        for (const auto &z : dispozitii)
            if (Dict.count(z->ID_DOSAR) && Plateste(z->STARE.trimmed()))
                inVigoare.try_emplace(z->ID_DOSAR, oricand).first->second.Ofera(*z);
        for (const auto &[id, v] : inVigoare) {
            const TDISPOZITIA_PRIMARULUI *z = v.Aleasa();
            // With no decision chosen the row stays in the register, with id_dispozitie -1 and no
            // amount.
            if (!z)
                continue;
            TDosar &r = *Dict[id];
            r.id_dispozitie = z->ID_DISPOZITIE;
            r.nr_dispozitie = z->NR_INREGISTRARE;
            r.cuantum_ajutor = z->CUANTUM_AJUTOR;
            // An aid of 160 lei gives 160 * 100 / 320 = 50.
            r.procent_comensare = AritmeticaCalcul::Fractie(z->CUANTUM_AJUTOR, 100, 320);
            r.id_fisa_calcul = z->ID_FISA_CALCUL;
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
            // If the sheet is not found, the household stays 0 while the decision's number and
            // amount are kept.
            if (cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z->ID_FISA_CALCUL, fisa)) {
                r.nr_membri_in_familie = NrPersoaneFisa(*fisa);
                r.venit_lunar_per_membru_de_familie = fisa->VENIT_NET_PER_MEMBRU;
            }
        }
    }
    Sortare();
}

void TListaDosare::Sortare()
{
    fTotalAjutor = Currency();
    Lista.clear();
    for (const auto &[id, r] : Dict) {
        Lista.push_back(r.get());
        fTotalAjutor += r->cuantum_ajutor;
    }
    // The CNP separates namesakes, and the person's id those whose CNP is also equal.
    std::sort(Lista.begin(), Lista.end(), [](const TDosar *a, const TDosar *b) {
        int c = ComparaText(a->nume_si_prenume, b->nume_si_prenume);
        if (!c)
            c = ComparaText(a->cnp, b->cnp);
        if (!c)
            c = ComparaIntregi(a->id_persoana, b->id_persoana);
        return c < 0;
    });
}

QString VerificaLunaSiAn(int luna, const QString &an)
{
    if (luna < 1 || luna > 12)
        return QStringLiteral("Va rugam specificati luna pentru care se va genera documentul");
    const QString t = an.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Va rugam specificati anul pentru care se va genera documentul");
    bool ok = false;
    // "2.024,00" is cut at the comma to "2.024" and loses its dot to become 2024; "2014" converts
    // but is below the lowest year taken.
    const int n = t.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('.')).toInt(&ok);   // a decimal comma, thousands dots
    if (!ok || n < 2015)
        return QStringLiteral("Va rugam specificati un an valid");
    return QString();
}

} // namespace URaport_Anexa13
