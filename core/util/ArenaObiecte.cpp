#include "core/util/ArenaObiecte.h"

#include <cstdlib>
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
        return std::aligned_alloc(linie, (octeti + linie - 1) / linie * linie);
    }
    const size_t rotunjit = (octeti + PaginaMare - 1) / PaginaMare * PaginaMare;
    void *p = std::aligned_alloc(PaginaMare, rotunjit);
#ifdef __linux__
    if (p)
        madvise(p, rotunjit, MADV_HUGEPAGE);   // only advice: without large pages the memory is the same
#endif
    return p;
}

void ElibereazaPaginiMari(void *p)
{
    std::free(p);
}

} // namespace arena_detaliu
