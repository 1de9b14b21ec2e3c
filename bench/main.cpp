#include "FigureTable.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // The clients of the server's crowds take replies of megabytes on threads of their own, and glibc would keep what
    // each frees in that thread's heap for good: mapped on their own, such blocks go back to the system once freed, so
    // that the game's memory measured after them is the game's.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    vantrel::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return table.AllHold() ? 0 : 1;
}
