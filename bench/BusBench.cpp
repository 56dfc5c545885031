// Bus timing through a port model that costs about a microsecond per access,
// as a legacy parallel port does. Every benchmark runs ten times, each run
// on a fresh calibration, and its counters cover all runs:
//   BM_StartUpCalibration  time of the start-up calibration; SclCount's
//                          median, range and spread around the median (percent)
//   BM_Write64Bytes        SCL rate (lowest, mean, highest), shortest clock
//   BM_Read16Bytes         (rise to rise), shortest high and low phase, phases
//                          under standard mode's minimums (low 4.7 us, high
//                          4.0 us)
//   BM_FailedWrite         a two-byte write that nobody acknowledges
// Nothing is asserted; the figures are for reading.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bus/I2CBusMaster.h"
#include "tests/bus/SclPhases.h"

namespace {

using Clock = std::chrono::steady_clock;
using qvn::test::SclEdge;
using qvn::test::SclPhases;

constexpr int kRuns = 10;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// About 1 us per access; returns when the access ended.
Clock::time_point PortDelay() {
    auto end = Clock::now() + std::chrono::nanoseconds(1000);
    Clock::time_point now;
    while ((now = Clock::now()) < end) {
    }
    return now;
}

// SCL follows the master. A slave that acknowledges holds SDA low (so every
// byte read is zero); without one SDA stays high. SCL edges are noted with
// the time their control write ended.
class SlowPort : public PortIo {
public:
    SlowPort() { edges.reserve(4096); }
    void Out(uint16_t port, uint8_t value) override {
        Clock::time_point at = PortDelay();
        if (port != 0x37A) return;
        bool scl = value & qvn::bus::kCtlScl;
        if (recording && scl != scl_) edges.push_back({Us(at - origin), scl});
        scl_ = scl;
    }
    uint8_t In(uint16_t) override {
        PortDelay();
        uint8_t status = scl_ ? qvn::bus::kStatusScl : 0;
        if (!acknowledges) status |= qvn::bus::kStatusSda;
        return status;
    }
    void Record() {
        edges.clear();
        origin = Clock::now();
        recording = true;
    }
    SclPhases Stop() {
        recording = false;
        return SclPhases::Of(edges);
    }

    bool acknowledges = true;
    std::vector<SclEdge> edges;

private:
    bool recording = false;
    Clock::time_point origin;
    bool scl_ = true;
};

struct Bus {
    SlowPort port;
    TI2CBusMaster master;
    Bus() {
        TI2CBusMaster::SetPortIo(&port);
        master.SetPortAddresses(1);
    }
    ~Bus() { TI2CBusMaster::SetPortIo(nullptr); }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUpCalibration(benchmark::State& state) {
    Bus bus;
    std::vector<double> counts, times, waits;
    double khz = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        khz = bus.master.CalibrateTiming();
        times.push_back(Us(Clock::now() - t0));
        counts.push_back(bus.master.SclCount);
        waits.push_back(bus.master.AckWaitCount);
    }
    double median = Median(counts);
    double spread = 0;
    for (double c : counts) spread = std::max(spread, std::fabs(c - median) / median);
    state.counters["calibration_ms_max"] = *std::max_element(times.begin(), times.end()) / 1000.0;
    state.counters["scl_count_median"] = median;
    state.counters["scl_count_spread_pct"] = 100.0 * spread;
    state.counters["scl_count_min"] = *std::min_element(counts.begin(), counts.end());
    state.counters["scl_count_max"] = *std::max_element(counts.begin(), counts.end());
    state.counters["ack_wait_count_median"] = Median(waits);
    state.counters["calibrated_kHz_last"] = khz;
}
BENCHMARK(BM_StartUpCalibration)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// Each run calibrates afresh (untimed), then times one transfer.
template <typename Transfer>
void RunClocked(benchmark::State& state, Transfer transfer) {
    Bus bus;
    SclPhases worst;
    double lowestKHz = 1e9, highestKHz = 0, sumKHz = 0;
    int shortPhases = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bus.master.CalibrateTiming();
        bus.port.Record();
        state.ResumeTiming();
        benchmark::DoNotOptimize(transfer(bus.master));
        state.PauseTiming();
        SclPhases p = bus.port.Stop();
        worst.minHighUs = std::min(worst.minHighUs, p.minHighUs);
        worst.minLowUs = std::min(worst.minLowUs, p.minLowUs);
        worst.minClockUs = std::min(worst.minClockUs, p.minClockUs);
        shortPhases += p.shortPhases;
        lowestKHz = std::min(lowestKHz, p.clockKHz);
        highestKHz = std::max(highestKHz, p.clockKHz);
        sumKHz += p.clockKHz;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["scl_kHz_lowest"] = lowestKHz;
    state.counters["scl_kHz_mean"] = runs ? sumKHz / runs : 0;
    state.counters["scl_kHz_highest"] = highestKHz;
    state.counters["min_high_us"] = worst.minHighUs;
    state.counters["min_low_us"] = worst.minLowUs;
    state.counters["min_clock_us"] = worst.minClockUs;
    state.counters["short_phases"] = shortPhases;
}

void BM_Write64Bytes(benchmark::State& state) {
    std::vector<uint8_t> data(64);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x5A ^ i);
    RunClocked(state, [&](TI2CBusMaster& m) { return m.I2CWrite(0x68, 64, data.data()); });
}
BENCHMARK(BM_Write64Bytes)->Unit(benchmark::kMicrosecond)->Iterations(kRuns);

void BM_Read16Bytes(benchmark::State& state) {
    uint8_t buf[16];
    RunClocked(state, [&](TI2CBusMaster& m) { return m.I2CRead(0x68, 0, 16, buf); });
}
BENCHMARK(BM_Read16Bytes)->Unit(benchmark::kMicrosecond)->Iterations(kRuns);

// A register write (subaddress and one byte) to a chip that is not there:
// one acknowledge time-out, then the error state's one read per check.
void BM_FailedWrite(benchmark::State& state) {
    Bus bus;
    bus.master.CalibrateTiming();
    const uint8_t data[] = {0x04, 0x00};
    double longestUs = 0;
    int32_t armed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bus.master.ClearBusErrors();
        armed = bus.master.AckWaitCount;
        bus.port.acknowledges = false;
        state.ResumeTiming();
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(bus.master.I2CWrite(0x70, 2, data));
        longestUs = std::max(longestUs, Us(Clock::now() - t0));
        state.PauseTiming();
        bus.port.acknowledges = true;
        state.ResumeTiming();
    }
    state.counters["failed_write_ms_longest"] = longestUs / 1000.0;
    state.counters["ack_wait_count"] = armed;
}
BENCHMARK(BM_FailedWrite)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace
