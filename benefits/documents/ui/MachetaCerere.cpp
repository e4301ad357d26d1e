/*
 * Puts together the page lists of three application designs from the shared page builders: inceput
 * supplies the common opening, and each report appends its own closing pages in print order.
 */
#include "MachetaCerere.h"

#include "MachetaCerereParti.h"

namespace machetacerere {

namespace {

std::vector<report::Page> inceput(bool energie)
{
    using namespace parti;
    std::vector<report::Page> p{Solicitant(energie), AlteDate(), FamiliaSiCopiii(), AltePersoane(), Locuinta()};
    // The introduction heads the income chapter, so it goes in before those pages.
    if (energie)
        p.push_back(IntroducereVenituri());
    for (report::Page &v : Venituri())
        p.push_back(std::move(v));
    return p;
}

} // namespace

std::vector<report::Page> Raport2()
{
    std::vector<report::Page> p = inceput(false);
    p.push_back(parti::BunuriVechi());
    p.push_back(parti::PlataSiDeclaratie(false));
    p.push_back(parti::DocumenteAtasate());
    return p;
}

std::vector<report::Page> Raport3()
{
    std::vector<report::Page> p = inceput(false);
    // Lands as page 9 here, but as page 10 in Raport5, which has the introduction.
    p.push_back(parti::VenitPeMembruSiBunuri());
    p.push_back(parti::TerenuriSiAnimale());
    p.push_back(parti::PlataSiDeclaratie(true));
    return p;
}

std::vector<report::Page> Raport5()
{
    std::vector<report::Page> p = inceput(true);
    p.push_back(parti::VenitPeMembruSiBunuri());
    p.push_back(parti::TerenuriSiAnimale());
    p.push_back(parti::PlataSiDeclaratie(true));
    return p;
}

} // namespace machetacerere
