#include "platform/mem/ArenaObiecte.h"

#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace arena_detaliu {

namespace {
constexpr size_t PaginaMare = size_t(2) << 20;
}

void *AlocaPaginiMari(size_t octeti)
{
    if (octeti < PaginaMare) {
        // too little for a large page: the heap's own
        constexpr size_t linie = 64;
        return ::operator new((octeti + linie - 1) / linie * linie, std::align_val_t(linie), std::nothrow);
    }
    const size_t rotunjit = (octeti + PaginaMare - 1) / PaginaMare * PaginaMare;
    void *p = ::operator new(rotunjit, std::align_val_t(PaginaMare), std::nothrow);
#ifdef __linux__
    if (p)
        madvise(p, rotunjit, MADV_HUGEPAGE);   // only advice: without large pages the memory is the same
#endif
    return p;
}

void ElibereazaPaginiMari(void *p, size_t octeti)
{
    ::operator delete(p, std::align_val_t(octeti < PaginaMare ? 64 : PaginaMare));
}

} // namespace arena_detaliu
