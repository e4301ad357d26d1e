#include "DreptPagina.h"

#include "datamodel/UListaObiecteInitializate.h"

namespace {
DreptPagina *g_curenta = nullptr;
int g_acces = -1;
}

DreptPagina::DreptPagina(int acces) : m_acces(acces), m_inainte(g_curenta)
{
    g_curenta = this;
    g_acces = acces;
}

DreptPagina::~DreptPagina()
{
    // pages are destroyed in the order they were opened or the other way: either way the one
    // opened before takes over
    if (g_curenta == this) {
        g_curenta = m_inainte;
        g_acces = m_inainte ? m_inainte->m_acces : -1;
    }
}

void CereDreptulPaginii()
{
    if (g_acces >= 0)
        VerificaDrept(static_cast<Sectiune>(g_acces));
}
