/*
 * Lists one person for each holder with a VMG case file in payment: a household member marked fit
 * for work or, without one, the holder. Populeaza makes one row per holder, gathers the marked
 * members by type in the row's ListaPersoaneApte, then picks the first type found in a fixed order
 * and copies that person's data. OK records the outcome, 1 for a member found and 2 for none, and
 * Sortare groups the rows by it. Dict owns the rows, while Lista and a local index by holder point
 * to them.
 */
#include "UAnexa7.h"

#include "Clipboard.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <QHash>
#include <algorithm>

using namespace UStructuriDate;

namespace UAnexa7 {

// Keeps the first person of each type. False means the type was already taken and nothing changed,
// which Populeaza treats as an error in the data.
bool TListaPersoaneApte::QuickAdd(const TCOMPONENTA_PERSOANE &c)
{
    if (Dict.count(c.TIP_PERSOANA))
        return false;
    Dict[c.TIP_PERSOANA] = {c.TIP_PERSOANA, c.ID_PERSOANA, c.ID_PERSOANA_IN_INTRETINERE, c.ID_COPIL};
    return true;
}

// Leaves ou untouched when the type is missing, so it may be read only after a true result.
bool TListaPersoaneApte::GetPozitie(const QString &tip_persoana, TPersoanaApta &ou) const
{
    auto it = Dict.find(tip_persoana);
    if (it == Dict.end())
        return false;
    ou = it->second;
    return true;
}

namespace {

// Always false, so that Populeaza can show the message and leave in one statement.
bool Opreste(const QString &mesaj)
{
    ShowMessage(mesaj);
    return false;
}

} // namespace

bool TListaLiniiRaport::Populeaza()
{
    Dict.clear();
    Lista.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    {
        // The pauses live in this inner block and end before Sortare, which works only on rows
        // already copied. A return or a raise inside the block ends them too.
        PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
        PauzaValidare<TListaCOMPONENTA_PERSOANE> p2(*ip.ListaCOMPONENTA_PERSOANE);
        PauzaValidare<TListaPERSOANE> p3(*Cache->ListaPERSOANE);
        PauzaValidare<TListaLOCALITATI> p4(na.ListaLOCALITATI);
        PauzaValidare<TListaPERSOANE_D> p5(*ip.ListaPERSOANE_D);
        PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p6(*ip.ListaPERSOANE_IN_INTRETINERE);
        PauzaValidare<TListaCOPIII_SOLICITANTULUI> p7(*ip.ListaCOPIII_SOLICITANTULUI);

        // a holder with several VMG case files in payment is one household: its first case file takes it
        QHash<int, TLinieRaport *> dupaTitular;
        for (const auto &d : cd.ListaDOSARE.Lista()) {
            // The order of ListaDOSARE decides which case file stands for the holder: if 15 comes
            // before 22 for the same person, the row carries 15 and 22 is skipped.
            if (d->TIP_DOSAR != tdVMG || d->STADIU != stadiu::InPlata || dupaTitular.contains(d->ID_PERSOANA))
                continue;
            auto l = std::make_unique<TLinieRaport>();
            l->id_dosar = d->ID_DOSAR;
            l->id_persoana = d->ID_PERSOANA;
            // The pointer is taken before the move. Moving the unique_ptr into Dict does not move
            // the row, so the index stays valid.
            dupaTitular.insert(d->ID_PERSOANA, l.get());
            Dict[d->ID_DOSAR] = std::move(l);
        }

        for (const auto &c : ip.ListaCOMPONENTA_PERSOANE->Lista()) {
            if (c->DREPT_DE_MUNCA != QLatin1String("D"))
                continue;
            // value gives a null pointer for a person without a row, so members of other
            // households are skipped.
            TLinieRaport *l = dupaTitular.value(c->ID_PERSOANA);
            // The order matters: QuickAdd runs only when there is a row, and a successful add goes
            // on to the next member. Only a type seen twice in one household, such as two COPIL
            // entries, reaches the error below.
            if (!l || l->ListaPersoaneApte.QuickAdd(*c))
                continue;
            TListaPERSOANE::PtrRand t;
            if (!Cache->ListaPERSOANE->GetPERSOANE(l->id_persoana, t))
                throw EroareAplicatie(QStringLiteral("Am intampinat o problema in timp ce incercam sa compun un mesaj de "
                                                     "eroare"));
            // The CNP copied is the holder's, not that of the repeated member, because the user
            // looks up the household by its holder.
            CopiazaInClipboard(t->CNP);
            throw EroareAplicatie(QStringLiteral("La persoana cu CNP %1 are inregistrat ca fiind persoana apta de munca "
                                                 "mai multe persoane de acelasi tip, ceea ce este contraindicat.\n"
                                                 "CNP-ul titularului de dosar este copiat in clipboard, pentru a putea "
                                                 "da direct CTRL + V in zona de filtrare titulari de dosare.")
                                      .arg(t->CNP));
        }

        // An unknown locality gives an empty name here, whereas the TITULAR branch stops the annex
        // for it.
        auto localitate = [&na](int id) {
            TListaLOCALITATI::PtrRand loc;
            return na.ListaLOCALITATI.GetLOCALITATI(id, loc) ? loc->DENUMIRE : QString();
        };
        for (auto &[id, l] : Dict) {
            TPersoanaApta a;
            // The branches set the priority TITULAR, PARTENER, ALTUL, COPIL. A household with both
            // PARTENER and COPIL marked prints the partner, and the child does not appear.
            if (l->ListaPersoaneApte.GetPozitie(QStringLiteral("TITULAR"), a)) {
                TListaPERSOANE::PtrRand p;
                if (!Cache->ListaPERSOANE->GetPERSOANE(a.id_persoana, p))
                    return Opreste(QStringLiteral("Din lista cu componenta persoane, nu pot identifica un titular de "
                                                  "dosare!"));
                TListaLOCALITATI::PtrRand loc;
                if (!na.ListaLOCALITATI.GetLOCALITATI(p->ID_LOCALITATE, loc))
                    return Opreste(QStringLiteral("Nu am reusit identificarea unei localitati din adresa unui titular "
                                                  "de dosar!"));
                l->Nume = p->NUME;
                l->Prenume = p->PRENUME;
                l->CNP = p->CNP;
                l->Localitate = loc->DENUMIRE;
                l->OK = 1;
            } else if (l->ListaPersoaneApte.GetPozitie(QStringLiteral("PARTENER"), a)) {
                // The partner has no id of its own among the stored ones: the data come from the
                // holder's D sheet, found by the row's id_persoana, with the locality as written
                // there.
                TListaPERSOANE_D::PtrRand sd;
                if (!ip.ListaPERSOANE_D->GetPERSOANE_D(l->id_persoana, sd))
                    return Opreste(QStringLiteral("Exista titulari de dosare care au carente in inregistrarile la "
                                                  "nivelul partenerului"));
                l->Nume = sd->D1_NUME;
                l->Prenume = sd->D1_PRENUME;
                l->CNP = sd->D1_CNP;
                l->Localitate = sd->D2_LOCALITATE;
                l->OK = 1;
            } else if (l->ListaPersoaneApte.GetPozitie(QStringLiteral("ALTUL"), a)) {
                TListaPERSOANE_IN_INTRETINERE::PtrRand i;
                // Each type is looked up by its own id from the component row, here the
                // dependant's and in the next branch the child's. A record that is not found stops
                // the annex with Lista still empty.
                if (!ip.ListaPERSOANE_IN_INTRETINERE->GetPERSOANE_IN_INTRETINERE(a.id_persoana_in_intretinere, i))
                    return Opreste(QStringLiteral("Exista persoane in intretinere care nu sunt inregistrate in "
                                                  "intretinerea nimanui!"));
                l->Nume = i->NUME;
                l->Prenume = i->PRENUME;
                l->CNP = i->CNP;
                l->Localitate = i->LOCALITATE;
                l->OK = 1;
            } else if (l->ListaPersoaneApte.GetPozitie(QStringLiteral("COPIL"), a)) {
                TListaCOPIII_SOLICITANTULUI::PtrRand c;
                if (!ip.ListaCOPIII_SOLICITANTULUI->GetCOPIII_SOLICITANTULUI(a.id_copil, c))
                    return Opreste(QStringLiteral("Am intampinat probleme la identificarea unui copil"));
                l->Nume = c->NUME;
                l->Prenume = c->PRENUME;
                l->CNP = c->CNP;
                TListaPERSOANE::PtrRand t;
                // The child's row takes the holder's locality; if the holder is not found it stays
                // empty and the row is kept.
                if (Cache->ListaPERSOANE->GetPERSOANE(l->id_persoana, t))
                    l->Localitate = localitate(t->ID_LOCALITATE);
                l->OK = 1;
            } else {
                // Nobody in the household is marked fit for work, so the row shows the holder. A
                // holder who is not found leaves the fields empty without stopping the annex.
                l->OK = 2;
                TListaPERSOANE::PtrRand t;
                if (Cache->ListaPERSOANE->GetPERSOANE(l->id_persoana, t)) {
                    l->Nume = t->NUME;
                    l->Prenume = t->PRENUME;
                    l->CNP = t->CNP;
                    l->Localitate = localitate(t->ID_LOCALITATE);
                }
            }
        }
    }
    Sortare();
    return true;
}

void TListaLiniiRaport::Sortare()
{
    Lista.clear();
    for (auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TLinieRaport *a, const TLinieRaport *b) {
        // Households with a fit person (1) come before those without (2), and names order the rows
        // inside each group.
        int c = ComparaIntregi(a->OK, b->OK);
        if (!c)
            c = ComparaText(a->Nume, b->Nume);
        if (!c)
            c = ComparaText(a->Prenume, b->Prenume);
        if (!c)
            c = ComparaText(a->CNP, b->CNP);
        if (!c)
            c = ComparaIntregi(a->id_persoana, b->id_persoana);
        // The case file id is unique in Dict, so two different rows never compare as equal.
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace UAnexa7
