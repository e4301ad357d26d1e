#include "decisions/DispozitiiSingulare.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/WinUtil.h"
#include "datamodel/TCache.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <unordered_map>
#include <unordered_set>

using namespace UStructuriDate;
using UHelper_DispozitiaPrimarului_N::FaraMinus;

namespace UDispozitiiSingulare {

namespace {

QString InLitere(TDateTime d) { return GrupConversiiData::DateToTextRo(d); }
QString Bani(Currency c) { return GrupConversiiNumerice::CurrToStr(c, 2); }

struct TSemnaturi
{
    QString Functie1, Nume1, Functie2, Nume2;
};

// The call fills three pairs of function and name; the third is read only because the call asks
// for it, and is dropped.
TSemnaturi Semnaturi()
{
    TSemnaturi s;
    QString f3, n3;
    UAsistentaInput::CitesteSemnaturiRaport(QStringLiteral("Dispozitia primarului"), s.Functie1, s.Nume1, s.Functie2,
                                            s.Nume2, f3, n3);
    return s;
}

struct TUnitate
{
    bool AreJudet = false;
    QString Judet, Localitate, DenumireUnitate;
};

// Judet stays empty when the configured county is not found. AreJudet records that, so a caller
// can tell it from a county found and choose to print a warning.
TUnitate Unitate()
{
    TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    TListaJUDETE &judete = Cache->NomenclaturaAdrese->ListaJUDETE;
    PauzaValidare<TCONFIGURARE> p1(cfg);
    PauzaValidare<TListaJUDETE> p2(judete);
    TUnitate u;
    TListaJUDETE::PtrRand j;
    u.AreJudet = judete.GetJUDETE(cfg.ID_JUDET, j);
    if (u.AreJudet)
        u.Judet = j->DENUMIRE;
    u.Localitate = cfg.LOCALITATE;
    u.DenumireUnitate = cfg.DENUMIRE_UNITATE;
    return u;
}

// The decision's sheet, its case file and the holder, each when found.
struct TLegaturi
{
    TListaLISTA_FISE_CALCUL_DOSAR::PtrRand Fisa;
    TListaDOSARE::PtrRand Dosar;
    TListaPERSOANE::PtrRand Titular;
};

// Follows sheet, case file and holder in that order and stops at the first one not found. A set
// Titular therefore implies a set Dosar, and a set Dosar implies a set Fisa; callers test each
// pointer before using it.
TLegaturi Legaturi(int id_fisa_calcul)
{
    auto &liste = *Cache->ListaCuDosare;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p1(liste.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaDOSARE> p2(liste.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p3(*Cache->ListaPERSOANE);
    TLegaturi l;
    if (!liste.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(id_fisa_calcul, l.Fisa))
        return l;
    if (liste.ListaDOSARE.GetDOSARE(l.Fisa->ID_DOSAR, l.Dosar))
        Cache->ListaPERSOANE->GetPERSOANE(l.Dosar->ID_PERSOANA, l.Titular);
    return l;
}

QString NumeSiPrenume(const QString &nume, const QString &prenume) { return nume + QLatin1Char(' ') + prenume; }

} // namespace

// The action is checked before anything is read. The holder is reached from the sheet through its
// application and that application's case file, so a missing link leaves the later fields at their
// defaults, while unit, signatories, dates and number are filled regardless.
TDateSeAcorda DateSeAcorda(const TDISPOZITIA_PRIMARULUI &Dispozitie, const QString &tip_dosar_str,
                           const QString &TipActiune)
{
    TDateSeAcorda d;
    if (TipActiune == QLatin1String("ACORDARE"))
        d.TipActiune = QStringLiteral("se acorda");
    else if (TipActiune == QLatin1String("NEACORDARE"))
        d.TipActiune = QStringLiteral("nu se acorda");
    else
        throw EroareAplicatie(QStringLiteral("aici ai uitat sa implementezi ceva!"));
    const TUnitate u = Unitate();
    d.Judet = u.Judet;
    d.Localitate = u.Localitate;
    d.DenumirePrimarie = u.DenumireUnitate;
    // Only the code "ASF" is spelled out; another code is printed as it was passed.
    d.TipAjutor = tip_dosar_str == QLatin1String("ASF") ? QStringLiteral("alocatia de sustinere familiara")
                                                        : tip_dosar_str;
    // The dashes remain when the decision has no sheet or the sheet has no application.
    d.NrCerere = QStringLiteral("-");
    d.DataCerere = QStringLiteral("-");
    Currency suma;
    TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
    auto &liste = *Cache->ListaCuDosare;
    {
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p(liste.ListaLISTA_FISE_CALCUL_DOSAR);
        liste.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(Dispozitie.ID_FISA_CALCUL, fisa);
    }
    if (fisa) {
        // Taken before the application is looked up, so a sheet without one still prints its
        // amount beside the dashes.
        suma = FaraMinus(fisa->CUANTUM_AJUTOR);
        TListaCERERI_DOSAR::PtrRand cerere;
        {
            PauzaValidare<TListaCERERI_DOSAR> p(liste.ListaCERERI_DOSAR);
            liste.ListaCERERI_DOSAR.GetCERERI_DOSAR(fisa->ID_CERERE, cerere);
        }
        if (cerere) {
            d.NrCerere = cerere->NR_CERERE;
            d.DataCerere = InLitere(cerere->DATA_CERERE);
            TListaDOSARE::PtrRand dosar;
            TListaPERSOANE::PtrRand titular;
            PauzaValidare<TListaDOSARE> p1(liste.ListaDOSARE);
            PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
            // The case file comes from the application here, while Legaturi takes it from the
            // sheet.
            if (liste.ListaDOSARE.GetDOSARE(cerere->ID_DOSAR, dosar) &&
                Cache->ListaPERSOANE->GetPERSOANE(dosar->ID_PERSOANA, titular)) {
                d.NumeTitular = NumeSiPrenume(titular->NUME, titular->PRENUME);
                d.CNP = titular->CNP;
                d.DeLocalitateContribuabil = titular->Adresa;
            }
        }
    }
    // The printed start is worked out from the drafting date; DATA_START_APLICARE is not consulted
    // here.
    d.DataStartAcordare = InLitere(PrimaZiDinLunaUrmatoare(Dispozitie.DATA_INTOCMIRII));
    d.SumaLunara = Bani(suma);
    d.AziInLitere = InLitere(Dispozitie.DATA_INTOCMIRII);
    const TSemnaturi s = Semnaturi();
    d.NumePrimar = s.Nume1;
    d.FunctiePrimar = s.Functie1;
    d.NumeFunctionarExtra = s.Nume2;
    d.FunctieExtra = s.Functie2;
    d.NrDecizie = Dispozitie.NR_INREGISTRARE;
    return d;
}

// Missing settings are printed as loud warnings in the document itself, unlike in DateSeAcorda,
// which leaves them blank. Each part reached through Legaturi is filled on its own, so a decision
// without a holder still shows its sheet and case file.
TDateAlocatie DateAlocatie(const TDISPOZITIA_PRIMARULUI &Dispozitie)
{
    TDateAlocatie d;
    const TSemnaturi s = Semnaturi();
    d.Nume1 = s.Nume1;
    d.Functie1 = s.Functie1;
    d.Nume2 = s.Nume2;
    d.Functie2 = s.Functie2;
    d.NumePrimar = s.Nume1;
    const TUnitate u = Unitate();
    d.DenumirePrimarie = u.DenumireUnitate.isEmpty() ? QStringLiteral("NU ATI CONFIGURAT DENUMIREA UNITATII!!!")
                                                     : u.DenumireUnitate;
    d.Judet = u.AreJudet ? u.Judet : QStringLiteral("NU ATI CONFIGURAT JUDETUL UNITATII!!!");
    if (Dispozitie.DATA_START_APLICARE > TDateTime()) {
        const QDate start = Dispozitie.DATA_START_APLICARE.ToDate();
        // QDate counts months from 1 and the name table from 0: March is 3 and takes entry 2.
        d.LunaStartAlocatie = QLatin1String(NumeLuniRo[start.month() - 1]);
        d.AnStartAlocatie = QString::number(start.year());
    }
    const TLegaturi l = Legaturi(Dispozitie.ID_FISA_CALCUL);
    if (l.Fisa) {
        d.Suma = Bani(FaraMinus(l.Fisa->CUANTUM_AJUTOR));
        // Adding half a unit before the whole part is taken rounds to the nearest number: 2.6
        // becomes 3.1 and prints 3, while 2.4 becomes 2.9 and prints 2.
        d.NrCopii = QString::number((l.Fisa->NR_COPII + Currency::FromRaw(Currency::Scale / 2)).WholeLei());
    } else {
        d.Suma = QStringLiteral("0,00");
        d.NrCopii = QStringLiteral("---");
    }
    if (l.Dosar) {
        d.NrDosar = QString::number(l.Dosar->NR_DOSAR);
        d.DataDosar = InLitere(l.Dosar->DATA_DOSAR);
    }
    if (l.Titular) {
        d.NumeTitular = NumeSiPrenume(l.Titular->NUME, l.Titular->PRENUME);
        d.CNPTitular = l.Titular->CNP;
        auto &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
        PauzaValidare<TListaCOPIII_SOLICITANTULUI> p(copii);
        // Walks the whole children list and keeps those of this holder, in list order. NrCopii is
        // the sheet's own figure, so it need not equal the number of names collected here.
        for (const auto &c : copii.Lista())
            if (c->ID_PERSOANA == l.Titular->ID_PERSOANA)
                d.Copii.emplace_back(NumeSiPrenume(c->NUME, c->PRENUME), c->CNP);
    }
    d.NrDispozitie = Dispozitie.NR_INREGISTRARE;
    // A date not later than the default TDateTime counts as unset and prints as empty text.
    d.DataDispozitie = Dispozitie.DATA_INTOCMIRII > TDateTime() ? InLitere(Dispozitie.DATA_INTOCMIRII) : QString();
    return d;
}

TDateAlocatie DateAlocatie(int id_dispozitie)
{
    auto &lista = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    // Declared outside the block because the row is still needed after the guard has ended.
    TListaDISPOZITIA_PRIMARULUI::PtrRand r;
    {
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(lista);
        if (!lista.GetDISPOZITIA_PRIMARULUI(id_dispozitie, r))
            throw EroareAplicatie(QStringLiteral("Nu gasesc dispozitia cu numarul intern %1").arg(id_dispozitie));
    }
    return DateAlocatie(*r);
}

// A county that is not found stays blank here, without the warning text of DateAlocatie.
TAntetModificare AntetModificare(TDateTime Azi)
{
    TAntetModificare a;
    const TUnitate u = Unitate();
    a.Judet = u.Judet;
    a.Primaira = u.DenumireUnitate;
    a.Localitate = u.Localitate;
    const TSemnaturi s = Semnaturi();
    a.Functie_primar = s.Functie1;
    a.NumePrimar = s.Nume1;
    a.FunctieExtra = s.Functie2;
    a.NumeFunctieExtra = s.Nume2;
    a.AziInLitere = InLitere(Azi);
    return a;
}

// Walks the sheets and the applications once each to pick the latest per case file, then builds
// the rows in the order of id_dosare. This avoids searching both lists again for every case file.
std::vector<TLinieModificare> LiniiModificare(const std::vector<int> &id_dosare, int NrPrimaDecizie,
                                              TDateTime DataStart)
{
    auto &liste = *Cache->ListaCuDosare;
    // The guards last for the whole function, because the maps below hold plain pointers to rows
    // of these lists.
    PauzaValidare<TListaDOSARE> p1(liste.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(liste.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaCERERI_DOSAR> p4(liste.ListaCERERI_DOSAR);
    // the latest sheet and application of each case file asked for
    std::unordered_map<int, const TLISTA_FISE_CALCUL_DOSAR *> fise;
    std::unordered_map<int, const TCERERI_DOSAR *> cereri;
    // Repeated ids collapse in this set but not in the loop over id_dosare, so an id given twice
    // yields two rows with different numbers.
    const std::unordered_set<int> cerute(id_dosare.begin(), id_dosare.end());
    // The highest id counts as the latest: sheets 10, 14 and 12 of one case file leave 14. The
    // count test must come first, as operator[] on an absent key would insert a null pointer that
    // is then dereferenced.
    for (const auto &f : liste.ListaLISTA_FISE_CALCUL_DOSAR.Lista())
        if (cerute.count(f->ID_DOSAR) && (!fise.count(f->ID_DOSAR) || fise[f->ID_DOSAR]->ID_FISA_CALCUL < f->ID_FISA_CALCUL))
            fise[f->ID_DOSAR] = &*f;
    for (const auto &c : liste.ListaCERERI_DOSAR.Lista())
        if (cerute.count(c->ID_DOSAR) && (!cereri.count(c->ID_DOSAR) || cereri[c->ID_DOSAR]->ID_CERERE < c->ID_CERERE))
            cereri[c->ID_DOSAR] = &*c;

    std::vector<TLinieModificare> linii;
    int nr = NrPrimaDecizie;
    for (int id : id_dosare) {
        TListaDOSARE::PtrRand dosar;
        // Skipped before nr advances, so the numbers have no gaps: from 120, with ids 7, 8, 9 and
        // 8 unknown, 7 gets 120 and 9 gets 121.
        if (!liste.ListaDOSARE.GetDOSARE(id, dosar))
            continue;
        TLinieModificare l;
        l.NR_DECIZIE = QString::number(nr++);
        TListaPERSOANE::PtrRand titular;
        // A case file whose holder is not found still gets its row and number, with the personal
        // fields empty.
        if (Cache->ListaPERSOANE->GetPERSOANE(dosar->ID_PERSOANA, titular)) {
            l.NUME_TITULAR = NumeSiPrenume(titular->NUME, titular->PRENUME);
            l.ADRESA_PERSOANA = titular->Adresa;
            l.CNP = titular->CNP;
        }
        if (auto c = cereri.find(id); c != cereri.end()) {
            l.NR_CERERE = c->second->NR_CERERE;
            l.DATA_CERERE = c->second->DATA_CERERE;
        }
        l.DATA_START_ACORDARE = DataStart;
        l.DENUMIRE_TIP_CONTRACT = DenumireTipDosar(dosar->TIP_DOSAR);
        // Without a sheet SUMA_LUNARA keeps its default value.
        if (auto f = fise.find(id); f != fise.end())
            l.SUMA_LUNARA = FaraMinus(f->second->CUANTUM_AJUTOR);
        linii.push_back(l);
    }
    return linii;
}

} // namespace UDispozitiiSingulare
