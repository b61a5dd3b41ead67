#pragma once

// Process-wide settings the program makes before its first window, shared with the benchmarks
// so that they measure the program as it runs.
void prepareProcess();
