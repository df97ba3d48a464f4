// Throughput of the log file handler. Runs in a temporary home, so it never
// touches the user's settings or logs. --quick: one thread, once.
#include "bench/support/GoogleQuick.h"
#include "foundation/logs/Logs.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Goes through the user's settings store, so main has to point the home variables at the temporary
// folder before a benchmark runs this.
void useLogging(bool enabled)
{
    auto store = settings::openUserStore();
    store->setValue(settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_ENABLED, enabled);
    store->setValue(settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_LEVEL, 0);
    // Written out before the handler is initialized, which is when the switches are read.
    store->sync();
    // A fresh handler reads the switches again.
    logs::initialize(QStringLiteral("Bench"), QStringLiteral("bench_logging"));
}

// Google Benchmark calls a Setup function before a run's threads start, so the settings work stays
// out of the measured time.
void loggingOn(const benchmark::State&) { useLogging(true); }
void loggingOff(const benchmark::State&) { useLogging(false); }

void BM_LogLine(benchmark::State& state)
{
    // Local to each thread, so the counter adds no sharing between the eight threads.
    int i = 0;
    for (auto _ : state)
        qDebug() << "session" << ++i << "state changed to" << "CONNECTED";
    state.SetItemsProcessed(state.iterations());
}
// Real time makes the rate lines per elapsed second, which shows whether eight threads get more
// through than one.
BENCHMARK(BM_LogLine)->Name("log_line_on")->Setup(loggingOn)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_LogLine)->Name("log_line_off")->Setup(loggingOff)->Threads(1)->Threads(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last, after the application object.
    QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.path().toUtf8());
    QCoreApplication app(argc, argv);
    bench::GoogleArguments arguments(argc, argv, "/threads:1$");
    benchmark::Initialize(arguments.count(), arguments.words());
    bench::CheckedReporter reporter;
    const bool ran = bench::runCases(reporter);
    // Logging ends while the temporary home still exists; the folder is removed when main returns.
    logs::shutdown();
    benchmark::Shutdown();
    return ran ? 0 : 1;
}
