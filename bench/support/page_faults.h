// The fresh pages a benchmark's loop touches: a reader that grows a large buffer again and again,
// or frees and maps it anew each time, pays for every new page in the kernel, which the loop's time
// shows without telling why.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace benchsupport {

class PageFaults {
public:
    PageFaults() : start_(now()) {}
    // Minor page faults from construction on, as a counter per iteration.
    benchmark::Counter perIteration() const {
        return benchmark::Counter(static_cast<double>(now() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    static long now() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }
    long start_;
};

} // namespace benchsupport
