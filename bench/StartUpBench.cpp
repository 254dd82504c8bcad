// The time until the first window shows, and the memory then resident, against an empty Qt main window.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The huge start values lose against any real measurement in std::min, and a value still at 1e9
// shows that no run counted.
struct Cost {
    double Milliseconds = 1e9;
    double Kilobytes = 1e9;
};

// Opens the file anew for each reading; a process that is gone gives an empty array.
QByteArray ProcessFile(const QProcess& process, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window is up and painted when the program has stopped using the processor for good; the least of many runs.
void Measure(const char* program, Cost& least) {
    constexpr qint64 kQuiet = 150'000'000; // ns
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    // Set here because the child inherits the environment, in which the main function of the
    // benchmarks may have put "offscreen".
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    process.waitForStarted();

    qint64 lastBusy = 0;
    // The scheduler's figures change whenever the process has run, and each change moves lastBusy.
    // With the last change at 210 ms the loop ends at about 360 ms, but 210 is what counts.
    for (QByteArray before; timer.nsecsElapsed() - lastBusy < kQuiet; QThread::usleep(500))
        if (const QByteArray now = ProcessFile(process, "schedstat"); now != std::exchange(before, now))
            lastBusy = timer.nsecsElapsed();
    // The second field of statm is the resident size in pages, taken as 4 KB each: 2560 pages are
    // 10240 KB, shown later as 10 MB.
    const double pages = ProcessFile(process, "statm").split(' ').value(1).toDouble();
    // The figures of a program that has already exited by itself are dropped, since it left no
    // window standing.
    if (!process.waitForFinished(0))
        least = {std::min(least.Milliseconds, static_cast<double>(lastBusy) / 1e6),
                 std::min(least.Kilobytes, 4 * pages)};
    process.kill();
    process.waitForFinished();
}

void StartUp(benchmark::State& state) {
    Cost ours, empty;
    for ([[maybe_unused]] auto iteration : state) {
        // The two programs take turns, so that a slow spell of the machine falls on both.
        Measure("tl58", ours);
        Measure("empty-window", empty);
    }
    if (ours.Kilobytes == Cost().Kilobytes)
        return state.SkipWithError("needs an X display");
    state.counters["ms"] = ours.Milliseconds;
    state.counters["MB"] = ours.Kilobytes / 1024;
    state.counters["time_ratio"] = ours.Milliseconds / empty.Milliseconds;
    state.counters["memory_ratio"] = ours.Kilobytes / empty.Kilobytes;
}

BENCHMARK(StartUp)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
