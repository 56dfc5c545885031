// Exit of the sample folder's two-chip second-family board, headless and in
// bypass, as a user leaves it after a while: the demo panel up with its
// spectrum view ticking and the transfer log on. Each run starts the tool
// afresh in a copy of data/; the time is that of the Exit click alone, up to
// the moment the process would end (the ender records it instead of ending
// the benchmark). Nothing is asserted; the figure is for reading: Exit does
// the board reset, the closing mutes and the clean-up, and waits for nothing.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/DeviceFactory.h"
#include "app/DeviceTable.h"
#include "app/Entry.h"
#include "app/Process.h"
#include "app/QV_MAIN.h"
#include "bus/PortAccess.h"
#include "drivers/ZVA7100.h"
#include "family2/DemoFormUnit.h"
#include "platform/components/Testing.h"

#ifndef QVN_SOURCE_DIR
#define QVN_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

QApplication& App() {
    static int argc = 1;
    static char name[] = "qvn_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

void BM_ExitOfTheSampleBoard(benchmark::State& state) {
    App();
    qvn::bus::ForbidPortAccess();
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / ("qvn-exit-bench-" + std::to_string(::getpid()));
    int ended = 0;
    qvn::app::ProcessEnder old = qvn::app::SetProcessEnder([&](int) { ++ended; });
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& f : fs::directory_iterator(fs::path(QVN_SOURCE_DIR) / "data"))
            if (f.is_regular_file()) fs::copy_file(f.path(), folder / f.path().filename());
        fs::current_path(folder);
        qvn::testing::ResetSeams();
        ClearDeviceTable();
        qvn::testing::ChooseNextFile((folder / "QV_7100x2.dat").string());
        if (qvn::app::RunEntry(false) != -1) {
            state.SkipWithError("the tool did not start on the sample board");
            break;
        }
        QV_MAIN->Show();
        qvn::testing::Click(QV_MAIN->DataLogButton);
        if (auto* driver = dynamic_cast<TZVA7100*>(Device[0]); driver && driver->DemoForm) {
            driver->DemoForm->Show();
            qvn::testing::Click(driver->DemoForm->SpecAnalyzerBitBtn);
            qvn::testing::FireTimer(QV_MAIN->SATimer);
        }
        state.ResumeTiming();

        qvn::testing::Click(QV_MAIN->ExitButton);

        state.PauseTiming();
        DeleteDevices();
        qvn::app::DestroyGlobalWindows();
        ClearDeviceTable();
        fs::current_path(previous);
        state.ResumeTiming();
    }
    qvn::app::SetProcessEnder(old);
    qvn::testing::ResetSeams();
    fs::remove_all(folder);
    state.counters["ended"] = ended;
}
BENCHMARK(BM_ExitOfTheSampleBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
