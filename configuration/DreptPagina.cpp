#include "DreptPagina.h"

#include "datamodel/UListaObiecteInitializate.h"

#include <algorithm>
#include <vector>

namespace {
// the pages alive, the one opened last at the back: it is the one the clerk writes from
std::vector<const DreptPagina *> &deschise()
{
    static std::vector<const DreptPagina *> d;
    return d;
}
} // namespace

DreptPagina::DreptPagina(int acces) : m_acces(acces)
{
    deschise().push_back(this);
}

DreptPagina::~DreptPagina()
{
    auto &d = deschise();
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

void CereDreptulPaginii()
{
    const auto &d = deschise();
    if (!d.empty() && d.back()->Acces() >= 0)
        VerificaDrept(static_cast<Sectiune>(d.back()->Acces()));
}
