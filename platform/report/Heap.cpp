#include "platform/report/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace report {

// Every PDF page compresses its content through buffers of a few hundred KB; glibc gives them back to
// the system at each free and faults them in again for the next page, which on a large heap costs more
// than the page itself (a decision page: 13 ms at the full town against 3 ms kept). Freed memory is kept
// for the next page instead. The setting is the whole process's, so it belongs to the start, not to the
// first PDF. Other C runtimes keep their own policy.
void KeepFreedMemoryForPages()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

} // namespace report
