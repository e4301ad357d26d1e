/*
 * Changes certificate lines in memory by setting their Stadiu; a deleted line stays in the list
 * and is only filtered out by Arata. Linii and UltimaAdeverinta select by certificate type, while
 * AreTab, TextPrezentare and CopiazaInSectiuneaH look an item up by key in ElementeSectiuneaH.
 * Adding, changing or deleting a line does not touch section H: the copy is a separate call.
 */
#include "personfile/TFRM_AnuarAdeverinteLogica.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/ElementeVenit.h"
#include "personfile/frame/ElementeSectiuneaH.h"

namespace AnuarAdeverinte {

using UStructuriDate::TISTORIC_ADEVERINTE_VENIT;

namespace {

bool Arata(const TLinieAdeverinteVenit &l, const QString &tip)
{
    return l.Stadiu != UAsistentaInput::slSters && l.ISTORIC_ADEVERINTE_VENIT->TIP_ADEVERINTA == tip;
}

// Leaves TIP_ADEVERINTA alone, so a change cannot move a line to another item.
void Scrie(TISTORIC_ADEVERINTE_VENIT &r, const DateAdeverinta &d)
{
    r.SERIE_ADEVERINTA = d.Serie;
    r.NR_ADEVERINTA = d.Numar;
    r.DATA_ADEVERINTA = d.Data;
    r.VALOARE = d.Valoare;
}

} // namespace

// The pointers are not owned: they lead to the lines inside lista and are good only as long as
// those lines live.
std::vector<TLinieAdeverinteVenit *> Linii(const TListaAdeverinteVenit &lista, const QString &tip)
{
    std::vector<TLinieAdeverinteVenit *> r;
    for (int i = 0; i < lista.Count(); ++i)
        if (Arata(*lista.GetItem(i), tip))
            r.push_back(lista.GetItem(i));
    return r;
}

TLinieAdeverinteVenit *Adauga(TListaAdeverinteVenit &lista, const QString &tip, const DateAdeverinta &d)
{
    auto l = std::make_unique<TLinieAdeverinteVenit>();
    l->Stadiu = UAsistentaInput::slNou;
    l->ISTORIC_ADEVERINTE_VENIT->TIP_ADEVERINTA = tip;
    Scrie(*l->ISTORIC_ADEVERINTE_VENIT, d);
    // Ownership passes to the list; the caller keeps a plain pointer to use with Modifica or
    // Sterge.
    return lista.Add(std::move(l));
}

void Modifica(TLinieAdeverinteVenit &linie, const DateAdeverinta &d)
{
    // a line not yet saved stays without an id, and the save inserts it
    linie.Stadiu = UAsistentaInput::slModificat;
    Scrie(*linie.ISTORIC_ADEVERINTE_VENIT, d);
}

void Sterge(TLinieAdeverinteVenit &linie) { linie.Stadiu = UAsistentaInput::slSters; }

// "Latest" means last in list order; the dates are not compared. With lines A, B and C where C is
// deleted, B is returned.
TLinieAdeverinteVenit *UltimaAdeverinta(const TListaAdeverinteVenit &lista, const QString &tip)
{
    const auto l = Linii(lista, tip);
    return l.empty() ? nullptr : l.back();
}

QString CheiaDinNume(const QString &nume)
{
    // Only the first underscore splits, so the key may hold others: "Frame_H17_4" gives "H17_4". A
    // name without one gives an empty key.
    const int i = nume.indexOf(u'_');
    return i < 0 ? QString() : nume.mid(i + 1);
}

bool AreTab(const QString &cheie)
{
    const ElementeSectiuneaH::Element *e = ElementeSectiuneaH::Cauta(cheie);
    return e && e->AreTabAdeverinte;
}

QString TextPrezentare(const QString &cheie)
{
    // Tested before the lookup, so this text takes precedence over the item's Denumire.
    if (cheie == QLatin1String("H17_4"))
        return QStringLiteral("Venituri potentiale obtinute din valorificarea unor bunuri mobile si impbole (conform HCL)");
    const ElementeSectiuneaH::Element *e = ElementeSectiuneaH::Cauta(cheie);
    return e ? QLatin1String(e->Venit->Denumire) : QString();
}

void CopiazaInSectiuneaH(UAsistentaInput::TInfoPersoana &ip, const QString &cheie, const TISTORIC_ADEVERINTE_VENIT &r)
{
    // Also protects the dereference below: a key that passes AreTab was found by Cauta, so the
    // pointer is not null.
    if (!AreTab(cheie))
        throw EroareAplicatie(QStringLiteral("Ar trebui sa modific pe structura \"") + cheie +
                              QStringLiteral("\", dar nu cunosc modul in care tre sa o gestinez (nu cunosc colrelarile "
                                             "de GUI!)"));
    // The members of c point to the item's fields inside ip, so the assignments write straight
    // into the person's data.
    const ElementeSectiuneaH::CampuriModel c = ElementeSectiuneaH::InModel(ip, *ElementeSectiuneaH::Cauta(cheie));
    *c.Seria = r.SERIE_ADEVERINTA;
    *c.Nr = r.NR_ADEVERINTA;
    *c.Data = r.DATA_ADEVERINTA;
    *c.Valoare = r.VALOARE;
}

QString IntrebareStergere(const TISTORIC_ADEVERINTE_VENIT &r)
{
    return QStringLiteral("Sunteti pe cale sa stergeti adeverinta SERIA: ") + r.SERIE_ADEVERINTA +
           QStringLiteral(", NR: ") + r.NR_ADEVERINTA + QStringLiteral(", DIN DATA: ") +
           GrupConversiiData::DateToTextRo(r.DATA_ADEVERINTA) + QStringLiteral(".\r\nSigur doriti acest lucru?");
}

} // namespace AnuarAdeverinte
