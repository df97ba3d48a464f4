#pragma once

#include "bench/support/QuickMode.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// The command line Google Benchmark reads: the program's own, or in the
// quick mode a filter of its smallest rows (a regular expression over the
// cases' names; empty: every case) and no minimum time, so that a case
// without a set count of iterations runs once.
class GoogleArguments
{
public:
    GoogleArguments(int argc, char** argv, const std::string& quickFilter)
    {
        for (int i = 0; i < argc; ++i)
            if (!quick() || i == 0)
                m_words.emplace_back(argv[i]);
        if (quick()) {
            m_words.push_back("--benchmark_min_time=0");
            if (!quickFilter.empty())
                m_words.push_back("--benchmark_filter=" + quickFilter);
        }
        for (std::string& word : m_words)
            m_pointers.push_back(word.data());
        m_pointers.push_back(nullptr);
        m_count = int(m_words.size());
    }
    GoogleArguments(const GoogleArguments&) = delete;
    GoogleArguments& operator=(const GoogleArguments&) = delete;

    int* count() { return &m_count; }
    char** words() { return m_pointers.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

// The console's report, noting whether a case failed.
class CheckedReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                m_failed = true;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

// Runs the cases the command line names; false when none did or one failed.
inline bool runCases(CheckedReporter& reporter)
{
    if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) {
        std::fprintf(stderr, "no benchmark case was run\n");
        return false;
    }
    return !reporter.failed();
}

} // namespace bench
