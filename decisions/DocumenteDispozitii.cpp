/*
 * Composes the mayor's decisions for printing, in a numbered batch or one by one as duplicates of
 * saved ones, and supplies their headers, file names, titles and closing summary.
 * CompuneDispozitiile writes number and dates into the TDosar records and RezumatDispozitii reads
 * them back, so the summary has to come after the composing. DuplicatDispozitie instead rebuilds a
 * TDosar from saved rows and passes it to the same text functions. Emisa and Ordine settle which
 * saved decisions count and which is later, both for the latest decision and for the one before a
 * duplicate.
 */
#include "decisions/DocumenteDispozitii.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/NumeFisier.h"
#include "core/util/RangLocalitate.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/DosarePlatite.h"
#include "core/util/WinUtil.h"
#include "datamodel/TCache.h"
#include "decisions/TexteDispozitie.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <tuple>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

// The date only reaches DateGeneraleDispozitii; an_curent is the configured year, so a document
// dated in another year still carries the configured one. Of the two forms of the rank word, only
// the nominative is used.
TAntetDispozitii AntetDispozitii(TDateTime DataDocumente)
{
    const TDateGeneraleDispozitii G = DateGeneraleDispozitii(DataDocumente);
    const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    TAntetDispozitii a;
    a.judet = G.Judet;
    QString nominativ, genitiv;
    CuvinteRang(cfg.RANG, nominativ, genitiv);
    a.primaria = nominativ.toUpper() + QLatin1Char(' ') + G.DenumireUnitate.toUpper();
    a.an_curent = cfg.AN_CURENT;
    QString f3, n3;
    UAsistentaInput::CitesteSemnaturiRaport(QStringLiteral("Dispozitia primarului"), a.functie1, a.functionar1,
                                            a.functie2, a.functionar2, f3, n3);
    return a;
}

// Walks the kinds in the order of FeluriDispozitie with one counter across all their lists. The
// records are changed through their pointers even though Lista itself is const.
void CompuneDispozitiile(const TListaDosare &Lista, int NrPrim, TDateTime DataDocumente, bool Web,
                         const std::function<void(const TDispozitieCompusa &)> &pe)
{
    const TDateGeneraleDispozitii G = DateGeneraleDispozitii(DataDocumente);
    const QString data = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(DataDocumente);
    // One below the first number, because the counter is raised before use: NrPrim 120 makes the
    // first decision 120.
    int contor = NrPrim - 1;
    for (const TDescriereFel &f : FeluriDispozitie()) {
        for (TDosar *D : Lista.Lista(f.Lista)) {
            // Braced initialisers run from left to right, so the three texts are composed before
            // the counter moves. If one of them throws, no number is used up and this record keeps
            // its old number and dates.
            TDispozitieCompusa d{f.Fel, D, Subtitlu(f.Fel, *D, Web), Text1(f.Fel, *D, G), text2(f.Fel, *D, G, Web),
                                 QString::number(++contor), data};
            D->NrDispozitieInregistrataACUM = d.nr_dispozitie;
            D->DataStartAplicareAcum = G.DataStart;
            D->DataIntocmiriiAcum = DataDocumente;
            // The record already holds its number and dates when the callback runs. d ends with
            // this iteration, so a callback that needs it later must copy it; the copy still
            // points at the same TDosar.
            pe(d);
        }
    }
}

// Looks at every row whatever its state or year and does not fill gaps: 5, 9 and 7 propose 10.
// Nothing is reserved, so a second call before a save proposes the same number.
int NrPrimDocumentPropus()
{
    auto &lista = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(lista);
    int maxim = 0;
    for (const auto &d : lista.Lista())
        maxim = std::max(maxim, d->NR_INREGISTRARE_INT);
    return maxim + 1;
}

// Month and day have no leading zero, so these texts do not sort by date.
QString DataYMD(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1-%2-%3").arg(q.year()).arg(q.month()).arg(q.day());
}

namespace {

struct TCuvinteFel
{
    const char *Fisier;
    const char *Titlu;
};

// Refusal and rejection share one wording here, while DenumireFel names them apart. The final
// return also serves a value outside the enum.
TCuvinteFel CuvinteFel(TFelDispozitie fel)
{
    switch (fel) {
    case fdAcordare: return {"Acordare_", "Dispozitie acordare "};
    case fdSuspendare: return {"Suspendare_", "Dispozitie suspendare "};
    case fdModificare: return {"Modificare_", "Dispozitie modificare "};
    case fdRepunere: return {"RepunereInPlata_", "Dispozitie repunere in plata "};
    case fdRepunereSiModificare: return {"RepunereInPlataSiModificare_", "Dispozitie repunere in plata si modificare "};
    case fdIncetare: return {"Incetare_", "Dispozitie incetare "};
    case fdNeacordare:
    case fdRespingere: break;
    }
    return {"Respingere_", "Dispozitie respingere "};
}

} // namespace

QString NumeFisierDispozitie(const TDispozitieCompusa &d, TDateTime DataDocumente)
{
    const QDate q = DataDocumente.ToDate();
    // the holder's name is whatever the person file took: it must not make the name a path
    return QLatin1String(CuvinteFel(d.Fel).Fisier) + StabilesteTemeiulLegal(d.Dosar->TipDosar_INT).DenumireScurta +
           QLatin1Char('_') + ParteNumeFisier(d.Dosar->NumeSiPrenume) +
           QStringLiteral("_%1_%2_%3.PDF").arg(q.day()).arg(q.month()).arg(q.year());
}

// The holder's name goes in unchanged, since a title is not used as a path; NumeFisierDispozitie
// passes it through ParteNumeFisier first.
QString TitluDispozitie(const TDispozitieCompusa &d)
{
    return QLatin1String(CuvinteFel(d.Fel).Titlu) + StabilesteTemeiulLegal(d.Dosar->TipDosar_INT).DenumireScurta +
           QStringLiteral(" pentru ") + d.Dosar->NumeSiPrenume;
}

QString TitluDispozitiiLuna(TDateTime DataDocumente)
{
    const QDate q = DataDocumente.ToDate();
    return QStringLiteral("Dispozitiile primarului pentru luna ") + QLatin1String(NumeLuniRo[q.month() - 1]) +
           QLatin1Char(' ') + QString::number(q.year());
}


// The location is composed on the first call and kept for the life of the program. Callers receive
// a reference to that one object, so a change made by one is seen by the others.
TLocatieCompleta &LocatieDispozitiiPDF()
{
    static TLocatieCompleta l = [] {
        TLocatieCompleta t;
        t.Compune(RadacinaRegistri::UtilizatorCurent, QStringLiteral("\\Software\\Vexo\\Velor\\LocatieDispozitii"));
        return t;
    }();
    return l;
}

namespace {

const char *DenumireFel(TFelDispozitie fel)
{
    switch (fel) {
    case fdAcordare: return "acordare";
    case fdSuspendare: return "suspendare";
    case fdModificare: return "modificare";
    case fdRepunere: return "repunere in plata";
    case fdRepunereSiModificare: return "repunere in plata cu modificare";
    case fdIncetare: return "incetare";
    case fdNeacordare: return "neacordare";
    case fdRespingere: break;
    }
    return "respingere";
}

// "nr. 120", "nr. 120 - 122", or each number when they do not follow each other
QString Numere(const TListaSortata &l)
{
    QStringList n;
    bool consecutive = true;
    for (size_t i = 0; i < l.size(); ++i) {
        n << l[i]->NrDispozitieInregistrataACUM;
        // Compared as numbers with the entry just before. Text that is not a number converts to 0,
        // which normally breaks the run and makes every number be listed.
        if (i > 0 && l[i]->NrDispozitieInregistrataACUM.toInt() != l[i - 1]->NrDispozitieInregistrataACUM.toInt() + 1)
            consecutive = false;
    }
    // The size test keeps a single decision from printing as "nr. 120 - 120", because one entry
    // never clears the flag. 120, 121, 122 print as a range; 120 and 122 are listed with a comma.
    if (n.size() > 1 && consecutive)
        return QStringLiteral("nr. ") + n.first() + QStringLiteral(" - ") + n.last();
    return QStringLiteral("nr. ") + n.join(QStringLiteral(", "));
}

} // namespace

QString RezumatDispozitii(const TListaDosare &Lista, const QString &CalePdf)
{
    QStringList randuri;
    int total = 0;
    TDateTime data;
    for (const TDescriereFel &f : FeluriDispozitie()) {
        const TListaSortata &l = Lista.Lista(f.Lista);
        if (l.empty())
            continue;
        total += int(l.size());
        // Ends as the date of the first record in the last list that is not empty. One date speaks
        // for all because CompuneDispozitiile gives every record of a batch the same one.
        data = l.front()->DataIntocmiriiAcum;
        randuri << QStringLiteral(" - %1: %2 (%3)").arg(QLatin1String(DenumireFel(f.Fel))).arg(l.size()).arg(Numere(l));
    }
    // Returns before the date is formatted, as no record has set it.
    if (total == 0)
        return QStringLiteral("Nu a fost emisa nicio dispozitie.");
    const QString zi = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(data);
    QString t = total == 1 ? QStringLiteral("A fost emisa si salvata o dispozitie, datata %1:").arg(zi)
                           : QStringLiteral("Au fost emise si salvate %1 dispozitii, datate %2:").arg(total).arg(zi);
    t += QLatin1Char('\n') + randuri.join(QLatin1Char('\n'));
    if (!CalePdf.isEmpty())
        t += QStringLiteral("\n\nFisierul PDF cu dispozitiile: ") + QDir::toNativeSeparators(CalePdf);
    return t;
}

namespace {

// neither the waiting row nor the stage letter a later sheet leaves in it was ever issued
bool Emisa(const TDISPOZITIA_PRIMARULUI &r) { return EsteDispozitieEmisa(r.STARE); }

// Tuples compare from left to right: the drafting date decides, then the registration number, then
// the id. Number 3 of 1 April is thus later than number 125 of 31 March.
auto Ordine(const TDISPOZITIA_PRIMARULUI &r)
{
    return std::make_tuple(r.DATA_INTOCMIRII, r.NR_INREGISTRARE_INT, r.ID_DISPOZITIE);
}

} // namespace

// One pass keeps the greatest row by Ordine among the issued ones of this case file. It reads the
// list as it stands in the cache, without the refresh DuplicatDispozitie does.
int UltimaDispozitieADosarului(int id_dosar)
{
    const TDISPOZITIA_PRIMARULUI *ultima = nullptr;
    const auto dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();
    dispozitii.PentruFiecare([&](const TDISPOZITIA_PRIMARULUI &r) {
        if (r.ID_DOSAR == id_dosar && Emisa(r) && (!ultima || Ordine(*ultima) < Ordine(r)))
            ultima = &r;
    });
    return ultima ? ultima->ID_DISPOZITIE : -1;
}

// Everything the texts depend on must be in D and G before the composing at the end. The checks
// come first, so a missing decision, case file or holder raises before anything is built.
std::unique_ptr<TDuplicatDispozitie> DuplicatDispozitie(int ID_DISPOZITIE)
{
    TListaCuDosare &ld = *Cache->ListaCuDosare;
    // a duplicate prints what is saved now, whatever this workstation read last
    ListaTabelaBaza::ReimprospateazaImpreuna({&ld.ListaDISPOZITIA_PRIMARULUI, &ld.ListaDOSARE,
                                              &ld.ListaLISTA_FISE_CALCUL_DOSAR, Cache->ListaPERSOANE.get()});
    TListaDISPOZITIA_PRIMARULUI::PtrRand r;
    if (!ld.ListaDISPOZITIA_PRIMARULUI.GetDISPOZITIA_PRIMARULUI(ID_DISPOZITIE, r))
        throw EroareAplicatie(QStringLiteral("Dispozitia nu mai exista (a fost stearsa intre timp?)."));
    const TDescriereFel *fel = nullptr;
    for (const TDescriereFel &f : FeluriDispozitie())
        if (r->STARE == QLatin1String(f.Stare))
            fel = &f;
    // A state that matches no kind in FeluriDispozitie means the decision was not issued.
    if (!fel)
        throw EroareAplicatie(QStringLiteral("Dispozitia nr. %1 nu a fost emisa inca.").arg(r->NR_INREGISTRARE));
    TListaDOSARE::PtrRand dosar;
    if (!ld.ListaDOSARE.GetDOSARE(r->ID_DOSAR, dosar))
        throw EroareAplicatie(QStringLiteral("Dosarul dispozitiei nr. %1 nu mai exista.").arg(r->NR_INREGISTRARE));
    TListaPERSOANE::PtrRand titular;
    if (!Cache->ListaPERSOANE->GetPERSOANE(dosar->ID_PERSOANA, titular))
        throw EroareAplicatie(QStringLiteral("Titularul dispozitiei nr. %1 nu mai exista.").arg(r->NR_INREGISTRARE));

    // Dispozitie.Dosar points at the Dosar inside this same object. On the heap its address stays
    // valid when the unique_ptr is returned; a copy of the struct would still point into the old
    // one.
    auto d = std::make_unique<TDuplicatDispozitie>();
    TDosar &D = d->Dosar;
    D.id_dosar = dosar->ID_DOSAR;
    D.NrDosar = dosar->NR_DOSAR;
    D.DataDosar = dosar->DATA_DOSAR;
    // Type, application, amount and reason come from the decision's own row, since the case file
    // may have changed after it was issued.
    D.TipDosar_INT = r->TIP_DOSAR;
    D.id_persoana = dosar->ID_PERSOANA;
    D.NumeSiPrenume = titular->NUME + QLatin1Char(' ') + titular->PRENUME;
    D.CNP = titular->CNP;
    D.AdresaTituar = titular->Adresa;
    D.cerere_nr = r->NR_CERERE;
    D.cerere_data = r->DATA_CERERE;
    D.CuantumAjutor_CalculatCurent = FaraMinus(r->CUANTUM_AJUTOR);
    D.NrDispozitieInregistrataACUM = r->NR_INREGISTRARE;
    D.DataIntocmiriiAcum = r->DATA_INTOCMIRII;
    D.DataStartAplicareAcum = r->DATA_START_ACORDARE;
    D.MotivSuspendare_Incetare = r->MOTIV;
    // saved before reasons were kept: the reprint says so rather than leave its Art. 2 bare
    if (D.MotivSuspendare_Incetare.isEmpty() && MotivDinDosar(fel->Fel))
        D.MotivSuspendare_Incetare = MotivNepastrat();
    // the amount and the hours before it: the case file's decision issued just before this one, and its sheet
    const TDISPOZITIA_PRIMARULUI *anterioara = nullptr;
    const auto dispozitii = ld.ListaDISPOZITIA_PRIMARULUI.Lista();
    dispozitii.PentruFiecare([&](const TDISPOZITIA_PRIMARULUI &a) {
        // The strict comparison leaves out the decision itself and later ones, and the second test
        // keeps the greatest of the rest. With decisions 5, 9 and 14 of one day, a duplicate of 14
        // finds 9.
        if (a.ID_DOSAR == r->ID_DOSAR && Emisa(a) && Ordine(a) < Ordine(*r) &&
            (!anterioara || Ordine(*anterioara) < Ordine(a)))
            anterioara = &a;
    });
    // For the first decision of a case file the earlier amount and hours keep their defaults.
    if (anterioara) {
        D.CuantumAjutor_Anterior = FaraMinus(anterioara->CUANTUM_AJUTOR);
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisaAnterioara;
        if (ld.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(anterioara->ID_FISA_CALCUL, fisaAnterioara))
            D.NrOre_Anterior = UProceduriCalcul::SumaCumSePastreaza(fisaAnterioara->NR_ORE_MUNCA_CALCULAT);
    }
    TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
    const bool cuFisa = ld.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(r->ID_FISA_CALCUL, fisa);
    if (cuFisa)
        D.NrOre_CalculatCurent = UProceduriCalcul::SumaCumSePastreaza(fisa->NR_ORE_MUNCA_CALCULAT);
    // the household the decision stated: as saved with it, else as its sheet states it; only a sheet
    // that states none leaves the family as recorded today, nothing else having kept it
    if (r->NR_PERSOANE >= 0) {
        // A negative NR_PERSOANE means the household was not saved with the decision; zero counts
        // as saved. An unsaved number of children is negative too and is raised to 0.
        D.NrPersoane = r->NR_PERSOANE;
        D.NrPersoaneDintreCareCopii = std::max(r->NR_COPII, 0);
    } else if (cuFisa && NrPersoaneFisa(*fisa) > 0) {
        D.NrPersoane = NrPersoaneFisa(*fisa);
        // Half a unit is added first so that the whole part is the nearest number, as in
        // UDispozitiiSingulare::DateAlocatie.
        D.NrPersoaneDintreCareCopii = int((fisa->NR_COPII + Currency::FromRaw(Currency::Scale / 2)).WholeLei());
    } else {
        TGospodarii gospodarii;
        D.NrPersoaneDintreCareCopii = gospodarii.NrCopii(D.id_persoana);
        D.NrPersoane = gospodarii.NrPersoane(cuFisa ? fisa.get() : nullptr, D.id_persoana);
    }

    // dated and signed as it was issued
    TDateGeneraleDispozitii G = DateGeneraleDispozitii(r->DATA_INTOCMIRII);
    // Stored values replace today's settings only where the row has them. This must precede Text1
    // and text2, which take G.
    if (!r->NUME_PRIMAR.isEmpty())
        G.Primar = r->NUME_PRIMAR;
    if (!r->DATA_START_ACORDARE.IsZero())
        G.DataStart = r->DATA_START_ACORDARE;
    // The header is read separately from G, so the stored mayor's name has to be put in here as
    // well, or header and text could name different people.
    d->Antet = AntetDispozitii(r->DATA_INTOCMIRII);
    if (!r->NUME_PRIMAR.isEmpty())
        d->Antet.functionar1 = r->NUME_PRIMAR;
    // Function and name are replaced together, so that a stored name does not stand beside today's
    // function.
    if (!r->SEMNATURA2_NUME.isEmpty()) {
        d->Antet.functie2 = r->SEMNATURA2_FUNCTIE;
        d->Antet.functionar2 = r->SEMNATURA2_NUME;
    }
    // The false arguments ask for the full text rather than the web form, and the number is the
    // saved one, with no counter involved.
    d->Dispozitie = {fel->Fel,
                     &D,
                     Subtitlu(fel->Fel, D, false),
                     Text1(fel->Fel, D, G),
                     text2(fel->Fel, D, G, false),
                     r->NR_INREGISTRARE,
                     GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(r->DATA_INTOCMIRII)};
    return d;
}

} // namespace UHelper_DispozitiaPrimarului_N
