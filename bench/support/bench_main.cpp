// The main of every benchmark program: Google Benchmark's own, except that a benchmark that could not
// do its work (its set-up failed, so it stopped with an error) or a filter that matched nothing makes
// the program exit non-zero, naming what failed.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The reporter of the chosen format (the console's, or JSON), keeping the runs that stopped with an error.
template <class Base> class Failures : public Base {
public:
    using Base::Base;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
            }
        }
        Base::ReportRuns(runs);
    }
    std::vector<std::string> failed;
};

std::string formatOf(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_format=";
    std::string format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.substr(0, kFlag.size()) == kFlag) {
            format = std::string(arg.substr(kFlag.size()));
        }
    }
    return format;
}

template <class Reporter> int run(Reporter& reporter) {
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& failure : reporter.failed) {
        std::cerr << "benchmark failed: " << failure << '\n';
    }
    if (ran == 0) {
        std::cerr << "no benchmark ran\n";
        return 1;
    }
    return reporter.failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string format = formatOf(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (format == "json") {
        Failures<benchmark::JSONReporter> reporter;
        return run(reporter);
    }
    Failures<benchmark::ConsoleReporter> reporter(::isatty(::fileno(stdout)) != 0
                                                      ? benchmark::ConsoleReporter::OO_Color
                                                      : benchmark::ConsoleReporter::OO_None);
    return run(reporter);
}
