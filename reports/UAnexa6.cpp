/*
 * Builds the month's payment rows for the VMG case files that were paid, with the holder's
 * address, the way of payment and the amount. Populeaza reads the paid case files, checks each
 * holder and fills Dict; Sortare then puts amounts on the rows, adds up the total and orders
 * Lista. The two share m_platite and the date it was read for, so one read serves both. Dict owns
 * the rows, and Lista points into it.
 */
#include "UAnexa6.h"

#include "AdresaTitular.h"
#include "Clipboard.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <algorithm>
#include <set>

using namespace UStructuriDate;

namespace UAnexa6 {

namespace {

const QString Problema = QStringLiteral("PROBLEMA!!!\n");

// A null cnp, the default, leaves the clipboard alone. The result is always false, so a caller can
// show the message and give up in one return statement.
bool Opreste(const QString &mesaj, const QString &cnp = QString())
{
    if (!cnp.isNull())
        CopiazaInClipboard(cnp);
    ShowMessage(mesaj);
    return false;
}

} // namespace

bool TListaLiniiRaport::Populeaza(TDateTime PentruData, int ModSortare)
{
    Dict.clear();
    Lista.clear();
    fTotalSumeCurente = fTotalSumeRestante = Currency();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
    PauzaValidare<TListaSTRAZI> p3(na.ListaSTRAZI);
    PauzaValidare<TListaLOCALITATI> p4(na.ListaLOCALITATI);
    PauzaValidare<TListaCODURI_POSTALE> p5(na.ListaCODURI_POSTALE);

    // only the holders the annex prints need an address: one refused years ago, never paid, does not stop it
    m_platite = DosarePlatitePeLuna(PentruData, [](int tip) { return tip == tdVMG; });
    // Records which month m_platite holds. Sortare, called below with the same date, finds it
    // current and does not read it again.
    m_platitePentru = PentruData;
    // A set of ids makes the test in the loop below a quick lookup instead of a walk through
    // m_platite for each case file.
    std::set<int> platite;
    for (const TDosarPlatit &d : m_platite)
        platite.insert(d.ID_DOSAR);
    for (const auto &d : cd.ListaDOSARE.Lista()) {
        if (d->TIP_DOSAR != tdVMG || !platite.count(d->ID_DOSAR))
            continue;
        TListaPERSOANE::PtrRand p;
        // This stop and those below come before Sortare, so Lista stays empty on a false result,
        // although Dict may already hold rows of earlier case files.
        if (!Cache->ListaPERSOANE->GetPERSOANE(d->ID_PERSOANA, p))
            return Opreste(Problema + QStringLiteral("Am intampinat probleme la identificarea unui titular de dosare "
                                                     "din lista de dosar!"));
        const AdresaTitular a = CautaAdresaTitular(*p, na);
        // Street, locality and postal code are checked in this order and the first one missing
        // ends the run, so a holder lacking several is reported for one at a time. The CNP goes to
        // the clipboard for the user to paste into the holder filter.
        if (!a.AreStrada)
            return Opreste(Problema + QStringLiteral("Am intampinat probleme la identificarea strazii pentru titular "
                                                     "de dosar %1!").arg(p->CNP),
                           p->CNP);
        if (!a.AreLocalitate)
            return Opreste(Problema + QStringLiteral("Am intampinat probleme la identificarea localitatii pentru "
                                                     "titular de dosar %1!").arg(p->CNP),
                           p->CNP);
        if (!a.AreCodPostal)
            return Opreste(Problema +
                               QStringLiteral("Am intampinat probleme la identificarea unui cod postal pentru "
                                              "titularul de dosar cu CNP: %1!\n").arg(p->CNP) +
                               QStringLiteral("Aveti copiat in clipboard cnp-ul titularului de dosar.\n"
                                              "Mergeti la lista titularilor de dosare si in sectiunea superioara (cea "
                                              "de filtrare) dati paste (CTRL + V) pentru a scrie automat CNP-ul "
                                              "titularului cu probleme.\n"
                                              "Remediat codul postal din adresaacestuia (din sectiunea \"A\" a fisei "
                                              "personale), dupa care reveniti si refaceti operatiunea curenta."),
                           p->CNP);
        auto l = std::make_unique<TLinieRaport>();
        l->id_dosar = d->ID_DOSAR;
        l->nume = p->NUME;
        l->prenume = p->PRENUME;
        l->cnp = p->CNP;
        l->Adresa_strada = a.Strada;
        l->Adresa_nr = p->NR;
        l->Adresa_bloc = p->BL;
        l->Adresa_scara = p->SC;
        l->Adresa_etaj = p->ET;
        l->Adresa_ap = p->AP;
        l->Adresa_localitate = a.Localitate;
        l->Adresa_cod_postal = a.CodPostal;
        l->Adresa_completa = p->Adresa;
        l->suma_restanta = QStringLiteral("0,00");
        // Method 2 prints bank and account, method 3 the account alone, and method 1 neither.
        switch (p->MOD_PLATA) {
        case 1:
            l->mod_plata = QStringLiteral("MP");
            break;
        case 2:
            l->mod_plata = QStringLiteral("VB");
            l->banca = p->BANCA;
            l->iban = p->NUMAR_CONT;
            break;
        case 3:
            l->mod_plata = QStringLiteral("CP");
            l->iban = p->NUMAR_CONT;
            break;
        default:
            CopiazaInClipboard(p->CNP);
            ShowMessage(Problema + QStringLiteral("Pentru titularul de dosar cu CNP %1 nu este configurat corect "
                                                  "modul de plata!").arg(p->CNP));
        }
        Dict[d->ID_DOSAR] = std::move(l);
    }
    // Not just an ordering step: the current amounts, the total and Lista itself come from this
    // call.
    Sortare(ModSortare, PentruData);
    return true;
}

void TListaLiniiRaport::Sortare(int ModSortare, TDateTime PentruData)
{
    // Lista and the total are rebuilt from zero, so sorting again by another criterion does not
    // count amounts twice.
    Lista.clear();
    fTotalSumeCurente = Currency();
    // Another date reloads only the paid list, not the rows: a case file paid in that month but
    // absent from Dict needs a new Populeaza to appear.
    if (m_platitePentru != PentruData) {
        m_platite = DosarePlatitePeLuna(PentruData, [](int tip) { return tip == tdVMG; });
        m_platitePentru = PentruData;
    }
    for (const TDosarPlatit &d : m_platite) {
        auto it = Dict.find(d.ID_DOSAR);
        // A paid case file without a row is left out of the total too, so the total matches the
        // rows in Lista.
        if (it == Dict.end())
            continue;
        TLinieRaport *l = it->second.get();
        fTotalSumeCurente += d.CUANTUM_AJUTOR;
        l->suma_curenta = GrupConversiiNumerice::CurrToStr(d.CUANTUM_AJUTOR, 2);
        l->suma_restanta = QStringLiteral("0,00");
        l->suma_total = l->suma_curenta;
        Lista.push_back(l);
    }
    // The check comes after the rebuild, so on a raise Lista is already filled but not yet
    // ordered.
    if (ModSortare < 1 || ModSortare > 3)
        throw EroareAplicatie(QStringLiteral("Se pare ca aici ai uitat sa implementezi un criteriu de ordonare!"));
    std::sort(Lista.begin(), Lista.end(), [ModSortare](const TLinieRaport *a, const TLinieRaport *b) {
        int c = 0;
        // Compares only while c is still 0, so the first key that differs decides and the later
        // calls change nothing.
        auto cheie = [&](const QString &x, const QString &y) {
            if (!c)
                c = ComparaText(x, y);
        };
        // Criterion 2 puts the full address before name, first name and CNP. Criterion 3 moves the
        // CNP to the front, and criterion 1 starts at the name.
        if (ModSortare == 2)
            cheie(a->Adresa_completa, b->Adresa_completa);
        if (ModSortare == 3)
            cheie(a->cnp, b->cnp);
        cheie(a->nume, b->nume);
        cheie(a->prenume, b->prenume);
        if (ModSortare != 3)
            cheie(a->cnp, b->cnp);
        // Last key, unique in Dict, which keeps rows of the same holder in a fixed order.
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace UAnexa6
