/*
 * Prepares the data of a change request from the cached DOSARE rows, all of which are read through
 * PeDosare. TListaDosare picks one case file of each kind for a person, BifeDosareInPlata turns
 * those into tick boxes, and BifaDosarInPlataClick finds the case file again from the box's name.
 * PopuleazaListele has to run before the lists, boxes or ticks mean anything. It also destroys the
 * TDosar objects of the previous run, so boxes built earlier must be built again. The remaining
 * functions look for missing numbers and dates and work out the next free case-file numbers.
 */
#include "benefits/changerequest/IncarcareCerere.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"

#include <algorithm>

namespace UCerereDeModificareACereriiInitiale {

using namespace UStructuriDate;

namespace {

// One row serves both directions: BifeDosareInPlata writes Prefix into the box's name and
// BifaDosarInPlataClick recognises it. The click takes the first prefix that matches, so no prefix
// may be the beginning of another.
struct FelAfisat
{
    FelDosarInPlata Fel;
    const char *Prefix;
    const char *Titlu;
};

// The kinds that get a tick box, in display order.
constexpr FelAfisat FeluriAfisate[] = {
    {fdVMG, "VMG_", "Dosarul VMG - "},
    {fdAjutorUrgenta, "URGENTA_", "Dosarul de urgenta - "},
    {fdAjutorInmormantare, "INMORMANTARE_", "Dosarul de inmormantare - "},
    {fdAlocatii, "ALOCATII_", "Dosarul  ASF - "},
    {fdIncalzire, "INCALZIRE_", "Dosarul de incalzire - "},
    {fdSuplimentEducational, "SUPLIMENT_EDUCATIONAL_", "Dosarul supliment educational - "},
};

// Calls f for every cached row, whoever the holder is; callers filter by person themselves.
template <class F>
void PeDosare(F &&f)
{
    TListaDOSARE &l = Cache->ListaCuDosare->ListaDOSARE;
    // A local object, so it lasts for the whole scan and is released even when f throws, as the
    // callback in PopuleazaListele does for an unhandled type.
    PauzaValidare<TListaDOSARE> pauza(l, true);
    for (const auto &r : l.Lista())
        f(*r);
}

}  // namespace

// The lines come out in the alphabetical order of the texts, not in the order they were added,
// because QMap sorts by key. No messages give an empty text, which MesajRefuzIncarcare relies on.
QString TMesajEroare::Mesajul() const
{
    QString s;
    for (auto it = Dict.cbegin(); it != Dict.cend(); ++it)
        s += QStringLiteral("     - ") + it.value() + QStringLiteral("\r\n");
    return s;
}

// Newest means the highest ID_DOSAR, not the latest DATA_DOSAR. Each run starts from nothing, so
// ticks set before it are lost.
void TListaDosare::PopuleazaListele(int id_persoana)
{
    for (auto &d : fDict)
        d.clear();
    fmax.fill(0);
    PeDosare([&](const TDOSARE &r) {
        if (r.ID_PERSOANA != id_persoana)
            return;
        FelDosarInPlata fel;
        switch (r.TIP_DOSAR) {
        case tdVMG: fel = fdVMG; break;
        case tdAjutorUrgenta: fel = fdAjutorUrgenta; break;
        case tdAjutorInmormantare: fel = fdAjutorInmormantare; break;
        // Both allowance types compete for one place: a tdAlocatieSustinereFamilie file with id 12
        // and a tdAlocatieComplementara file with id 15 leave only 15.
        case tdAlocatieSustinereFamilie:
        case tdAlocatieComplementara: fel = fdAlocatii; break;
        case tdAjutorIncalzire: fel = fdIncalzire; break;
        case tdSuplimentEducational: fel = fdSuplimentEducational; break;
        case tdSuplimentEnergieLemne: fel = fdSuplimentEnergie; break;
        // the electricity supplement is neither shown nor flagged, like the wood one
        case tdSuplimentEnergieElectrica: return;
        case tdIndemnizatieHandicap: throw EroareDate(QStringLiteral("Aici ar mai fi ceva de lucru"));
        default:
            throw EroareDate(QStringLiteral("A fost adaugat un tip nou de dosar, iar aici ar mai fi ceva de lucru."));
        }
        auto &dict = fDict[fel];
        // With ids 7, 12 and 9 of one kind, 7 is stored, 12 replaces it and 9 is skipped. The
        // empty test lets the first row in whatever its id, since fmax starts at 0.
        if (!dict.empty() && fmax[fel] >= r.ID_DOSAR)
            return;
        auto d = std::make_unique<TDosar>();
        d->id_dosar = r.ID_DOSAR;
        d->Nr = r.NR_DOSAR;
        d->Data = r.DATA_DOSAR;
        dict.clear();
        dict[r.ID_DOSAR] = std::move(d);
        fmax[fel] = r.ID_DOSAR;
    });
    SorteazaListele();
}

// Rebuilds the pointer lists from fDict, which keeps ownership; it must run after each change to
// fDict, or the lists point to old objects. Highest id first, though PopuleazaListele leaves at
// most one entry for each kind.
void TListaDosare::SorteazaListele()
{
    for (int f = 0; f < NumarFeluriDosar; ++f) {
        auto &v = fListe[static_cast<size_t>(f)];
        v.clear();
        for (auto &[id, d] : fDict[static_cast<size_t>(f)])
            v.push_back(d.get());
        std::sort(v.begin(), v.end(), [](const TDosar *a, const TDosar *b) { return a->id_dosar > b->id_dosar; });
    }
}

bool TListaDosare::AmBifeActive() const
{
    for (const auto &v : fListe)
        for (const TDosar *d : v)
            if (d->Bifat)
                return true;
    return false;
}

// A VMG file with id 12 and number 34 gets the name "VMG_12" and a caption starting "Dosarul VMG -
// 34, din ". The name holds the id, not the number, because the click searches by id.
std::vector<BifaDosarInPlata> BifeDosareInPlata(const TListaDosare &lista)
{
    std::vector<BifaDosarInPlata> b;
    for (const FelAfisat &f : FeluriAfisate)
        for (TDosar *d : lista.Lista(f.Fel))
            b.push_back({QLatin1String(f.Prefix) + QString::number(d->id_dosar),
                         QLatin1String(f.Titlu) + QString::number(d->Nr) + QStringLiteral(", din ") +
                             GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d->Data),
                         d});
    return b;
}

void BifaDosarInPlataClick(TListaDosare &lista, const QString &nume, bool bifat)
{
    for (const FelAfisat &f : FeluriAfisate) {
        const QString prefix = QLatin1String(f.Prefix);
        if (!nume.startsWith(prefix))
            continue;
        // For "VMG_12" the prefix takes 4 characters and "12" is left to convert.
        const QString rest = nume.mid(prefix.size(), 100);
        bool ok = false;
        const int id = rest.toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' nu este un numar intreg valid").arg(rest));
        // An id that is no longer in the list changes nothing and raises nothing.
        for (TDosar *d : lista.Lista(f.Fel))
            if (d->id_dosar == id)
                d->Bifat = bifat;
        return;
    }
    throw EroareDate(QStringLiteral("Nu stiu din ce dosar face parte \"") + nume + QLatin1Char('"'));
}

// AreASF covers both allowance types, since they share ListaAlocatii.
DosareExistente DosareExistenteDin(const TListaDosare &lista)
{
    DosareExistente e;
    e.AreVMG = !lista.ListaVMG().empty();
    e.AreASF = !lista.ListaAlocatii().empty();
    e.AreIncalzire = !lista.ListaIncalzire().empty();
    e.AreStimulentEducational = !lista.ListaSuplimentEducational().empty();
    return e;
}

// A row can add two messages, one for the number and one for the date. Two VMG files without a
// number still give a single line, because equal texts are kept once.
TMesajEroare VerificaDosareleTitularului(int id_persoana)
{
    TMesajEroare m;
    PeDosare([&](const TDOSARE &r) {
        if (r.ID_PERSOANA != id_persoana)
            return;
        const char *fel = nullptr;
        switch (r.TIP_DOSAR) {
        case 1: fel = "VMG"; break;
        case 2: fel = "pentru acordarea ajutorului de urgenta"; break;
        case 3: fel = "pentru acordarea ajutorului de inmormantare"; break;
        case 4:
        case 5: fel = "pentru alocatii"; break;
        case 6: fel = "pentru acordarea ajutorului de incalzire"; break;
        default: return;
        }
        const QString dosar = QStringLiteral("Exista dosar ") + QLatin1String(fel);
        if (r.NR_DOSAR < 1)
            m.AdaugaMesaj(dosar + QStringLiteral(" care nu are numar de inregistrare"));
        // A date equal to the default TDateTime, or earlier, counts as missing.
        if (!(r.DATA_DOSAR > TDateTime()))
            m.AdaugaMesaj(dosar + QStringLiteral(" care nu este datat"));
    });
    return m;
}

QString MesajRefuzIncarcare(const TMesajEroare &erori)
{
    const QString m = erori.Mesajul();
    if (m.isEmpty())
        return m;
    return m + QString(30, QLatin1Char('=')) + QStringLiteral("\r\n") +
           QStringLiteral("Va rugam intrati in fisa personala a titularului de dosar si completati numerele si datele "
                          "dosarelor lipsa, dupa care reveniti la aceasta operatiune");
}

int64_t NumarSemnificativ(const QString &text)
{
    return NumarDocumentSemnificativ(text);
}

int64_t NumarCerereImplicit()
{
    return NumarDocumentPropus();
}

// Takes the maximum over the case files of all holders, separately for each type: numbers 3 and 8
// give 9, and a type without rows gives 1. It reads only the cache and reserves nothing.
NumereDosarUrmatoare CalculeazaNrDosarUrmatoare()
{
    std::map<int, int> max;
    PeDosare([&](const TDOSARE &r) {
        // A type met for the first time starts at 0, so zero or negative numbers never raise the
        // maximum and the type still begins at 1.
        int &m = max[r.TIP_DOSAR];
        m = std::max(m, r.NR_DOSAR);
    });
    auto urmator = [&](int tip) {
        const auto it = max.find(tip);
        return it != max.end() && it->second > 0 ? it->second + 1 : 1;
    };
    NumereDosarUrmatoare n;
    n.fmax_nr_dosar_vmg = urmator(1);
    n.fmax_nr_dosar_urgenta = urmator(2);
    n.fmax_nr_dosar_inmormantare = urmator(3);
    n.fmax_nr_dosar_asf_monoparental = urmator(4);
    n.fmax_nr_dosar_asf_complementara = urmator(5);
    n.fmax_nr_dosar_incalzire = urmator(6);
    n.fmax_nr_dosar_supliment_educational = urmator(7);
    n.fmax_nr_dosar_supliment_energie = urmator(100);
    return n;
}

}  // namespace UCerereDeModificareACereriiInitiale
