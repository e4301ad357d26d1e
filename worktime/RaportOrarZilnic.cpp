/*
 * Turns schedule positions into report rows, one per family member, with an activity text in each
 * hour cell. AdaugaLaDict takes the positions one by one, fills the cells and widens the range of
 * hours shared by the whole report. Sortare then builds the ordered Lista of pointers into Dict,
 * so it has to run again after rows are added. Repeated activities are replaced by Idem once a
 * row's cells are complete. The town hall's address is composed separately.
 */
#include "RaportOrarZilnic.h"

#include "NumeMembru.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <algorithm>

using namespace UStructuriDate;

void TLinieRaport::RegularizareLiniiCuTagPtInterpretareInRaport()
{
    QString inainte = Activitate[0];
    for (size_t k = 1; k < Activitate.size(); ++k) {
        const QString curent = Activitate[k];
        if (!curent.isEmpty() && curent == inainte)
            Activitate[k] = Idem;
        // Keeps the original text, not the mark, so that in a run of three equal cells the third
        // is still recognised and becomes Idem too.
        inainte = curent;
    }
}

bool CeluleOrare(TDateTime OraStart, TDateTime OraStop, int &Prima, int &Ultima)
{
    const int64_t start = OraStart.MsOfDay(), stop = OraStop.MsOfDay();
    if (stop <= start)
        return false;
    constexpr int64_t MsPeOra = 3600000;
    Prima = static_cast<int>(start / MsPeOra);
    // 08:00-10:00 fills cells 8 and 9; 08:30-10:15 fills 8 to 10, as a partly used hour takes its
    // whole cell.
    Ultima = static_cast<int>((stop - 1) / MsPeOra);   // a stop on the hour ends the cell before it
    return true;
}

void TLiniiRaport::Goleste()
{
    Dict.clear();
    Lista.clear();
    OraStartMaster = OraStopMaster = 0;
    m_areOre = false;
}

void TLiniiRaport::AdaugaLaDict(const TORAR_ZILNIC_POZITII &Pozitie)
{
    auto &linie = Dict[Pozitie.ID_COMPONENTA_PERSOANE];
    // The row's names, hours and activity id come from the member's first position; later ones
    // only add cells.
    if (!linie) {
        linie = std::make_unique<TLinieRaport>();
        linie->id_persoana = Pozitie.ID_PERSOANA;
        linie->id_componenta_familie = Pozitie.ID_COMPONENTA_PERSOANE;
        linie->id_activitate = Pozitie.ID_ACTIVITATE;
        linie->OraStart = Pozitie.ORA_START;
        linie->OraStop = Pozitie.ORA_STOP;
        linie->NumeSiPrenumeTitularDosar = NumeTitular(Pozitie.ID_PERSOANA);
        TListaCOMPONENTA_PERSOANE::PtrRand c;
        if (Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE->GetCOMPONENTA_PERSOANE(Pozitie.ID_COMPONENTA_PERSOANE, c))
            linie->NumeSiPrenumeComponentaFamilie = NumeComponentaFamilie(*c);
    }

    int prima = 0, ultima = 0;
    if (!CeluleOrare(Pozitie.ORA_START, Pozitie.ORA_STOP, prima, ultima))
        return;
    TListaACTIVITATI_PRESTATE::PtrRand a;
    const QString activitate =
        Cache->ListaACTIVITATI_PRESTATE->GetACTIVITATI_PRESTATE(Pozitie.ID_ACTIVITATE, a) ? a->DENUMIRE : QString();
    // Where two positions share a cell, the later one wins: after 08:00-09:30 and 09:30-11:00,
    // cell 9 shows the second activity.
    for (int h = prima; h <= ultima; ++h)
        linie->Activitate[size_t(h)] = activitate;

    // The first range is taken as it is; a minimum against the initial 0 would always start the
    // report at midnight.
    if (!m_areOre) {
        OraStartMaster = prima;
        OraStopMaster = ultima;
        m_areOre = true;
    } else {
        OraStartMaster = std::min(OraStartMaster, prima);
        OraStopMaster = std::max(OraStopMaster, ultima);
    }
}

bool TLiniiRaport::GetLinie(int id_componenta_familie, TLinieRaport *&Linie) const
{
    auto it = Dict.find(id_componenta_familie);
    Linie = it == Dict.end() ? nullptr : it->second.get();
    return Linie != nullptr;
}

void TLiniiRaport::Sortare()
{
    Lista.clear();
    for (const auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TLinieRaport *a, const TLinieRaport *b) {
        if (int c = ComparaText(a->NumeSiPrenumeComponentaFamilie, b->NumeSiPrenumeComponentaFamilie))
            return c < 0;
        if (int c = ComparaText(a->NumeSiPrenumeTitularDosar, b->NumeSiPrenumeTitularDosar))
            return c < 0;
        // The id settles equal names, so namesakes keep a fixed order.
        return a->id_componenta_familie < b->id_componenta_familie;
    });
}

QString CompuneAdresaPrimarie(const QString &localitate, const QString &strada, const QString &numar,
                              const QString &cod_postal, const QString &judet)
{
    QString r;
    if (!localitate.trimmed().isEmpty())
        r += localitate;
    const std::pair<const char *, const QString *> parti[] = {
        {"Str. ", &strada}, {"Nr. ", &numar}, {"C.P. ", &cod_postal}, {"Jud. ", &judet}};
    for (const auto &[prefix, valoare] : parti) {
        if (valoare->trimmed().isEmpty())
            continue;
        // The separator depends on what is already there, so skipped parts leave no stray comma:
        // locality "X", number "5" and county "Y" give "X, Nr. 5, Jud. Y".
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += QLatin1String(prefix) + *valoare;
    }
    return r;
}
