#ifndef STEADYMS_H
#define STEADYMS_H

#include <chrono>

// Milliseconds on the monotonic clock, which every process of the machine shares.
inline double steadyms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

#endif
