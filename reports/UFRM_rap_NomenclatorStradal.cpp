/*
 * Counts persons, their children and their case files per locality and per street, entirely from
 * the cached lists. Calculeaza first creates a zeroed row for each locality and street, then
 * counts the persons, then places each child at the holder's address, and finally sorts and
 * totals. That order matters, because counting on an id that has no row yet is silently lost. The
 * town hall's own data are read separately, from the database.
 */
#include "UFRM_rap_NomenclatorStradal.h"

#include "CitireSeparata.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <QHash>
#include <algorithm>

using namespace UStructuriDate;

namespace UFRM_rap_NomenclatorStradal {

// When the id is missing, ouLinie is left as it was, so the result must be tested before the
// pointer is used.
template <class Linie>
bool TListaLoco<Linie>::Get(int id, Linie *&ouLinie) const
{
    auto it = Dict.find(id);
    if (it == Dict.end())
        return false;
    ouLinie = it->second.get();
    return true;
}

// The member pointer selects which counter grows, so one lookup serves all three public
// increments.
template <class Linie>
void TListaLoco<Linie>::inc(int id, int TNumarari::*camp, int n)
{
    Linie *l = nullptr;
    if (Get(id, l))
        l->*camp += n;
}

// Lista holds plain pointers to rows owned by Dict. Call this after the last Adauga: a new row is
// not in Lista until then, and adding under an existing id destroys the row that Lista may still
// point to.
template <class Linie>
void TListaLoco<Linie>::Sortare()
{
    Lista.clear();
    for (const auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const Linie *a, const Linie *b) {
        const int c = ComparaText(a->Denumire, b->Denumire);
        return c ? c < 0 : a->Id() < b->Id();
    });
}

// The member templates are defined in this source file, so the two instances must be created here
// for other sources to link. A new row type needs its own line.
template class TListaLoco<TLinieLocalitate>;
template class TListaLoco<TLinieStrada>;

namespace {

const QString Zece = QString(10, QLatin1Char(' '));

QString Nota(int titulari, int persoane)
{
    return Zece + QStringLiteral("Numarul total de persoane prinse in acest raport este ") + QString::number(titulari) +
           QStringLiteral(", iar numarul total de persoane la nivelul bazei de date este ") + QString::number(persoane) +
           QStringLiteral(".\n") + Zece +
           QStringLiteral("Se observa faptul ca numarul de persoane cuprins in acest raport este mai mic decat numarul "
                          "total de persoane inregistrate in baza de date, inseamna faptul ca exista titulari de dosare "
                          "a caror adresa nu a fost configurata.\n") +
           Zece +
           QStringLiteral("Aceeasi este si motivatia pentru care numarul de persoane adunate la nivelul tuturor strazilor "
                          "unei localitati difera de numarul de persoane calculate la nivelul localitatii.\n") +
           Zece +
           QStringLiteral("Aceasta nu este o problema severa, dar se poate rezolva prin inregistrarea completa a "
                          "adreselor titularilor de dosare din fisa personala, sectiunea A. Pentru a urmari cu "
                          "lejeritate pozitiile care sunt in aceasta situatie, va rugam generati raportul adecvat pentru "
                          "a obtine lista tuturor titularilor de dosare care nu au configurata adresa complet.");
}

} // namespace

// Each person counts once as a holder, whatever the number of files. A person whose street id has
// no row but whose locality id has one is counted in the locality only, so the streets of a
// locality can add up to less than the locality itself.
void Calculeaza(TRezultat &r)
{
    TNomenclaturaAdrese &n = *Cache->NomenclaturaAdrese;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaCOPIII_SOLICITANTULUI &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    PauzaValidare<TListaLOCALITATI> p1(n.ListaLOCALITATI);
    PauzaValidare<TListaSTRAZI> p2(n.ListaSTRAZI);
    PauzaValidare<TListaPERSOANE> p3(persoane);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p4(copii);

    for (const auto &l : n.ListaLOCALITATI.Lista()) {
        auto x = std::make_unique<TLinieLocalitate>();
        x->id_localitate = l->ID_LOCALITATE;
        x->Denumire = l->DENUMIRE;
        r.Localitati.Adauga(l->ID_LOCALITATE, std::move(x));
    }
    for (const auto &s : n.ListaSTRAZI.Lista()) {
        auto x = std::make_unique<TLinieStrada>();
        x->id_strada = s->ID_STRADA;
        x->id_localitate = s->ID_LOCALITATE;
        x->Denumire = s->DENUMIRE;
        r.Strazi.Adauga(s->ID_STRADA, std::move(x));
    }
    // Filled while the persons are counted, so that the children, who carry only the holder's id,
    // can be placed without searching the persons again.
    QHash<int, std::pair<int, int>> adresa;   // person: locality, street
    r.NrPersoane = 0;
    for (const auto &p : persoane.Lista()) {
        ++r.NrPersoane;
        adresa.insert(p->ID_PERSOANA, {p->ID_LOCALITATE, p->ID_STRADA});
        // The sum of the six kinds of case file; a further kind is counted only if it is added
        // here.
        const int dosare = p->NrDosareVMG + p->NrDosareAjutorUrgenta + p->NrDosareAjutorInmormantare +
                           p->NrDosareAjutorIncalzire + p->NrDosareAlocatieComplementara +
                           p->NrDosareAlocatieMonoparentala;
        r.Localitati.Inc_nr_titulari_dosare(p->ID_LOCALITATE);
        r.Strazi.Inc_nr_titulari_dosare(p->ID_STRADA);
        r.Localitati.Inc_nr_dosare(p->ID_LOCALITATE, dosare);
        r.Strazi.Inc_nr_dosare(p->ID_STRADA, dosare);
    }
    for (const auto &c : copii.Lista()) {
        auto it = adresa.constFind(c->ID_PERSOANA);
        // A child whose holder is not among the persons has no address and is not counted
        // anywhere.
        if (it == adresa.cend())
            continue;
        r.Localitati.Inc_nr_copiii(it->first);
        r.Strazi.Inc_nr_copiii(it->second);
    }
    r.Localitati.Sortare();
    r.Strazi.Sortare();
    // Only the localities are added up, since adding the streets as well would count the same
    // people twice.
    r.Total = TNumarari();
    for (const TLinieLocalitate *l : r.Localitati.Lista) {
        r.Total.nr_titulari_dosare += l->nr_titulari_dosare;
        r.Total.nr_copii += l->nr_copii;
        r.Total.nr_dosare += l->nr_dosare;
    }
    // With 100 persons, 97 of them in a known locality, the total is 97 and the note quotes both
    // numbers. When the two are equal the message is empty.
    r.mesaj = r.Total.nr_titulari_dosare < r.NrPersoane ? Nota(r.Total.nr_titulari_dosare, r.NrPersoane) : QString();
}

// Reads only the first row of the configuration; when the table has none, all three texts stay
// empty.
TDateUnitate CitesteDateUnitate()
{
    CitireSeparata citire;
    // The query is a reference obtained from citire, which must therefore live as long as q is
    // used.
    db::Query &q = citire.Q();
    q.SetSQL(QStringLiteral("select LOCALITATE, STRADA, NUMAR, COD_POSTAL, denumire_unitate, cod_fiscal from configurare"));
    q.Open();
    TDateUnitate u;
    if (q.Eof())
        return u;
    u.DenumireUnitate = q.FieldByName(QStringLiteral("denumire_unitate")).AsString();
    u.cif = q.FieldByName(QStringLiteral("cod_fiscal")).AsString();
    // Pairs each column with the label that belongs to it in the address; the locality has none.
    u.adresaunitate = AdresaDinCampuri(q, {{"LOCALITATE", ""}, {"STRADA", "Str. "}, {"NUMAR", "Nr. "}, {"COD_POSTAL", "C.P. "}});
    return u;
}

} // namespace UFRM_rap_NomenclatorStradal
