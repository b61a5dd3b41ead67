#include "processsetup.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void prepareProcess()
{
#if defined(__GLIBC__)
    // A large run of names lives in a few buffers of some megabytes each, freed and allocated
    // again at every click. By default glibc maps such buffers afresh or hands freed memory back
    // to the system at once, so every click would fault its pages in anew and take twice as long.
    // Fixed thresholds keep the memory for the next run.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
