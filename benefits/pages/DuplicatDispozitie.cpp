/*
 * Finds the latest issued decision of a calculation sheet in the cached list and passes its id to
 * a print function installed from outside. The page calls TiparesteDispozitiaFisei, which relies
 * on UltimaDispozitieAFisei for the choice.
 */
#include "DuplicatDispozitie.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"

#include <tuple>

namespace paginibeneficii {

// Empty until the program's wiring assigns it, so test it before calling.
std::function<void(QWidget *, int, const QString &)> TiparesteDuplicatDispozitie;

int UltimaDispozitieAFisei(int id_fisa_calcul)
{
    if (id_fisa_calcul <= 0)
        return -1;
    using UStructuriDate::TDISPOZITIA_PRIMARULUI;
    // Date decides first, then registration number, then id: of two decisions dated the same day,
    // number 15 beats number 14.
    const auto ordine = [](const TDISPOZITIA_PRIMARULUI &r) {
        return std::make_tuple(r.DATA_INTOCMIRII, r.NR_INREGISTRARE_INT, r.ID_DISPOZITIE);
    };
    const TDISPOZITIA_PRIMARULUI *ultima = nullptr;
    const auto dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();
    dispozitii.PentruFiecare([&](const TDISPOZITIA_PRIMARULUI &r) {
        // the waiting rows and the stage letters later sheets write over them were never issued
        if (r.ID_FISA_CALCUL == id_fisa_calcul && UStructuriDate::EsteDispozitieEmisa(r.STARE) &&
            (!ultima || ordine(*ultima) < ordine(r)))
            ultima = &r;
    });
    return ultima ? ultima->ID_DISPOZITIE : -1;
}

void TiparesteDispozitiaFisei(int id_fisa_calcul, QWidget *parinte, const QString &CalePdf)
{
    const int id = UltimaDispozitieAFisei(id_fisa_calcul);
    if (id < 0)
        return ShowMessage(QStringLiteral("Pe aceasta fisa de calcul nu a fost emisa inca nicio dispozitie."));
    // Checked after the lookup, so a sheet without decisions gets its plain message even when
    // nothing is wired.
    if (!TiparesteDuplicatDispozitie)
        throw EroareAplicatie(QStringLiteral("Tiparirea dispozitiilor nu este legata de aceasta pagina."));
    TiparesteDuplicatDispozitie(parinte, id, CalePdf);
}

} // namespace paginibeneficii
