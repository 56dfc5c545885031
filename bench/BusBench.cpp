// Bus timing through a port that costs about a microsecond per access, as a
// legacy parallel port does: the SCL frequency that the 10-microsecond
// calibration achieves, the shortest SCL high and low times (standard-mode
// I2C needs 4.0 and 4.7 us) and the wall time of the start-up calibration.
// Figures are counters; nothing is asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bus/I2CBusMaster.h"

namespace {

using Clock = std::chrono::steady_clock;

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void PortDelay() {
    auto end = Clock::now() + std::chrono::nanoseconds(1000);
    while (Clock::now() < end) {
    }
}

// Every access spins about 1 us. SCL follows the master, SDA is held low by a
// slave that acknowledges everything (reads give zeros). Control writes are
// time-stamped.
class SlowPort : public PortIo {
public:
    struct Edge {
        Clock::time_point at;
        bool scl;
    };
    void Out(uint16_t port, uint8_t value) override {
        PortDelay();
        if (port == 0x37A) {
            bool scl = value & 2;
            if (recording && scl != scl_) edges.push_back({Clock::now(), scl});
            scl_ = scl;
        }
    }
    uint8_t In(uint16_t) override {
        PortDelay();
        return scl_ ? 0x40 : 0x00;
    }
    bool recording = false;
    std::vector<Edge> edges;

private:
    bool scl_ = true;
};

struct Calibrated {
    SlowPort port;
    TI2CBusMaster master;
    double calibrationUs = 0;
    double calibratedKHz = 0;
    Calibrated() {
        TI2CBusMaster::SetPortIo(&port);
        master.SetPortAddresses(1);
        auto t0 = Clock::now();
        calibratedKHz = master.CalibrateTiming();
        calibrationUs = Us(Clock::now() - t0);
    }
};

Calibrated& Shared() {
    static Calibrated c;
    return c;
}

// SCL figures over the clocked part of one transfer: from the first fall
// after START to the last rise before STOP.
void ReportEdges(benchmark::State& state, const std::vector<SlowPort::Edge>& e) {
    double minHigh = 1e9, minLow = 1e9, periods = 0;
    int n = 0;
    for (size_t i = 1; i + 1 < e.size(); ++i) {
        double d = Us(e[i + 1].at - e[i].at);
        if (e[i].scl)
            minHigh = std::min(minHigh, d);
        else
            minLow = std::min(minLow, d);
    }
    // Rise to rise over the bit clocks.
    std::vector<Clock::time_point> rises;
    for (size_t i = 1; i < e.size(); ++i)
        if (e[i].scl) rises.push_back(e[i].at);
    if (rises.size() > 2) {
        for (size_t i = 0; i + 2 < rises.size(); ++i) {
            periods += Us(rises[i + 1] - rises[i]);
            ++n;
        }
    }
    state.counters["scl_kHz"] = n ? 1000.0 / (periods / n) : 0.0;
    state.counters["target_kHz"] = 100.0;
    state.counters["min_high_us"] = minHigh;
    state.counters["min_low_us"] = minLow;
}

void BM_StartUpCalibration(benchmark::State& state) {
    SlowPort port;
    TI2CBusMaster::SetPortIo(&port);
    TI2CBusMaster master;
    master.SetPortAddresses(1);
    double khz = 0;
    for (auto _ : state) khz = master.CalibrateTiming();
    TI2CBusMaster::SetPortIo(&Shared().port);
    state.counters["ack_wait_count"] = master.AckWaitCount;
    state.counters["scl_count"] = master.SclCount;
    state.counters["calibrated_kHz"] = khz;
}
BENCHMARK(BM_StartUpCalibration)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Write16Bytes(benchmark::State& state) {
    Calibrated& c = Shared();
    uint8_t data[16];
    for (int i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0x5A ^ i);
    for (auto _ : state) {
        c.port.edges.clear();
        c.port.recording = true;
        benchmark::DoNotOptimize(c.master.I2CWrite(0x68, 16, data));
        c.port.recording = false;
    }
    ReportEdges(state, c.port.edges);
    state.counters["scl_count"] = c.master.SclCount;
    state.counters["calibration_ms"] = c.calibrationUs / 1000.0;
}
BENCHMARK(BM_Write16Bytes)->Unit(benchmark::kMicrosecond);

void BM_Read10Bytes(benchmark::State& state) {
    Calibrated& c = Shared();
    uint8_t buf[10];
    for (auto _ : state) {
        c.port.edges.clear();
        c.port.recording = true;
        benchmark::DoNotOptimize(c.master.I2CRead(0x68, 0, 10, buf));
        c.port.recording = false;
    }
    ReportEdges(state, c.port.edges);
}
BENCHMARK(BM_Read10Bytes)->Unit(benchmark::kMicrosecond);

}  // namespace
