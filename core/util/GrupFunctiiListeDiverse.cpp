/*
 * Builds a month's calendar by stepping from its first day.
 */
#include "GrupFunctiiListeDiverse.h"

#include "EConvertError.h"

std::unique_ptr<TCalentarPentruLuna> GrupFunctiiListeDiverse::CalentarPentruLuna(int Luna, int An)
{
    const TDateTime prima = EncodeDateStrict(An, Luna, 1);
    auto calendar = std::make_unique<TCalentarPentruLuna>();
    const int zile = prima.ToDate().daysInMonth();
    for (int z = 1; z <= zile; ++z) {
        const TDateTime data = prima.AddDays(z - 1);
        // Qt numbers Monday 1 to Sunday 7; Sunday gives 7 % 7 + 1 = 1, Monday 2.
        calendar->Add({data, data.ToDate().dayOfWeek() % 7 + 1, z});
    }
    return calendar;
}
