#include "GrupFormuleRotunjiri.h"

Currency GrupFormuleRotunjiri::RoundUp(Currency Nr)
{
    if (Nr.Fraction() == 0)
        return Nr;
    const int64_t intreg = Nr.WholeLei(); // toward zero: already the ceiling of a negative amount
    return Currency::FromLei(Nr.Raw() > 0 ? intreg + 1 : intreg);
}
