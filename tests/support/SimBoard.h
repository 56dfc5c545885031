#pragma once
// The simulated board: the parallel port's registers wired to an I2C bus with
// simulated slaves, and a bus analyser that decodes what went over the wire.
//
//   qvn::test::SimBus bus;                 // board attached, bus master as I2CForm
//   bus.board.AddChip(0x68);               // a slave that acknowledges
//   I2CForm->I2CWrite(0x68, 2, bytes);
//   bus.board.Transfers()[0].Frame()       // {0x68, bytes...}
//   bus.board.WriteFrames()                // every write transfer as {address, bytes...}
//
// Lines: SCL and SDA are wired-AND of the master (control register bit 1 and
// bit 0, 1 = released) and the slaves. The status register shows SCL at bit 6
// and SDA at bit 3; its other bits read 0xB7 so that a master which forgets
// to mask them is caught. Everything a slave does late is counted in status
// reads, so tests are deterministic.
//
// Decoding: START and STOP are SDA changes that the master makes while SCL is
// high; a bit is SDA just before SCL falls; nine clocks make a byte and its
// acknowledge (true = SDA low). When one control write moves both lines, a
// falling SCL takes effect first and a rising SCL last, as the master means it.
//
// A sequence the board cannot follow (bits of a transfer that Clear() has
// dropped, because no STOP ended it) is a test failure, never a crash.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bus/PortIo.h"
#include "support/FakeClock.h"

class TI2CForm;

namespace qvn::test {

// One transfer from a START to its STOP (or to the next START).
struct SimTransfer {
    uint8_t address = 0;         // the address byte on the wire (bit 0 set: read)
    std::vector<uint8_t> bytes;  // the bytes after it, written by the master or read from a slave
    std::vector<bool> acks;      // acks[0] the address byte's, acks[i] that of bytes[i-1]
    bool stopped = false;        // ended by a STOP
    int strayBits = 0;           // clocks after the last whole byte and its acknowledge
    bool complete = false;       // the address byte went out whole

    bool IsRead() const { return (address & 1) != 0; }
    std::vector<uint8_t> Frame() const;  // address byte, then the bytes
    bool AllAcked() const;
    std::string Text() const;            // "{0x68 0x4 0x1f } acks 111 stop" for messages
};

// A device on the bus. Byte index 0 is the address byte, 1 the first byte
// after it. The board calls only the slave that acknowledged the address,
// except OnStart, OnAddress, OnStop and StretchReads during the address byte.
class SimSlave {
public:
    virtual ~SimSlave() = default;
    virtual void OnStart() {}
    // True to acknowledge and take part in the transfer.
    virtual bool OnAddress(uint8_t addressByte) = 0;
    // A byte the master wrote; true to acknowledge.
    virtual bool OnWrite(int index, uint8_t value) {
        (void)index;
        (void)value;
        return true;
    }
    // The byte the master reads as byte index.
    virtual uint8_t OnRead(int index) {
        (void)index;
        return 0xFF;
    }
    virtual void OnMasterAck(int index, bool ack) {
        (void)index;
        (void)ack;
    }
    virtual void OnStop() {}
    // Status reads for which the slave holds SCL low after the master released
    // it for clock `bit` (0..7 data bits, 8 the acknowledge) of byte `index`.
    virtual int StretchReads(int index, int bit) {
        (void)index;
        (void)bit;
        return 0;
    }
    // Status reads in the high phase of the acknowledge clock of byte `index`
    // before the slave pulls SDA low (0: it is low before the clock rises).
    virtual int AckDelayReads(int index) {
        (void)index;
        return 0;
    }
};

// A configurable chip: acknowledges its address (read bit ignored), records
// what it is sent and serves reads.
class SimChip : public SimSlave {
public:
    explicit SimChip(uint8_t address) : address(address & 0xFE) {}

    uint8_t address;
    bool refuseAddress = false;
    int refuseByte = 0;      // byte index not acknowledged (1 = first after the address); 0 none
    int lateAckByte = -1;    // byte index whose acknowledge comes late (-1 none)
    int lateAckReads = 0;
    int stretchByte = -1;    // byte index whose clocks are stretched (-1 every byte)
    int stretchBit = 8;      // clock of that byte (0..7, 8 the acknowledge; -1 every clock)
    int stretchReads = 0;    // 0: no stretching
    std::vector<uint8_t> readData;                 // served in order over all reads; then 0xFF
    std::function<uint8_t(int index)> readSource;  // replaces readData when set

    std::vector<std::vector<uint8_t>> writes;  // data bytes of each write transfer
    int readTransfers = 0;
    int stops = 0;

    bool OnAddress(uint8_t addressByte) override;
    bool OnWrite(int index, uint8_t value) override;
    uint8_t OnRead(int index) override;
    void OnStop() override { ++stops; }
    int StretchReads(int index, int bit) override;
    int AckDelayReads(int index) override;

private:
    size_t readPos_ = 0;
};

class SimBoard : public PortIo {
public:
    // Costs in fake microseconds that every port access adds to the clock.
    static constexpr double kPortAccessUs = 1.0;

    // Also switches real port access off for the rest of the program
    // (qvn::bus::ForbidPortAccess).
    explicit SimBoard(uint16_t base = 0x378);
    ~SimBoard() override;
    SimBoard(const SimBoard&) = delete;
    SimBoard& operator=(const SimBoard&) = delete;

    // The bus master's port from now on, and the board's fake clock the bus
    // clock (so delays and calibration are instant and deterministic).
    void Attach();
    void Detach();

    void AddSlave(SimSlave* slave);              // not owned
    SimChip& AddChip(uint8_t address);           // owned by the board

    const std::vector<SimTransfer>& Transfers() const { return transfers_; }
    // The write transfers as {address byte, bytes...}, in order.
    std::vector<std::vector<uint8_t>> WriteFrames() const;
    // Values written to the data register (the reset line is bit 2), in order,
    // and the fake time of each write in microseconds.
    const std::vector<uint8_t>& DataWrites() const { return dataWrites_; }
    const std::vector<double>& DataWriteTimes() const { return dataWriteTimes_; }

    // Port accesses in order: "c3" control write, "d20" data write (hex),
    // "r" status read, "s200" steps spun since the previous access, "o37f=1"
    // a write to another port, "i37f" a read of another port; blank-separated.
    const std::string& Trace() const { return trace_; }
    void SetTracing(bool on) { tracing_ = on; }
    void Clear();  // transfers, data writes, trace, counters

    int StatusReads() const { return statusReads_; }
    int ControlWrites() const { return controlWrites_; }
    int OtherAccesses() const { return otherAccesses_; }
    bool Scl() const;
    bool Sda() const;
    FakeClock& Clock() { return clock_; }

    void Out(uint16_t port, uint8_t value) override;
    uint8_t In(uint16_t port) override;

private:
    void Token(const std::string& token);
    void SclFell();
    void SclRose();
    void StartCondition();
    void StopCondition();
    // The transfer being decoded; nullptr, with a test failure that names
    // the event, when the board has none on record.
    SimTransfer* CurrentTransfer(const char* event);
    void ByteComplete();
    void AckClockComplete(bool ack);
    void DriveReadBit();
    int StretchFor();
    std::vector<SimSlave*> Listeners();

    uint16_t base_;
    FakeClock clock_;
    bool attached_ = false;
    PortIo* previousPort_ = nullptr;

    std::vector<SimSlave*> slaves_;
    std::vector<std::unique_ptr<SimChip>> owned_;

    // line state
    uint8_t ctl_ = 3;
    int holdReads_ = 0;       // status reads left for which a slave holds SCL low
    bool slaveSdaLow_ = false;
    int pendingLateAck_ = 0;  // set at the byte's end, armed when the ack clock rises
    int lateAckCountdown_ = 0;

    // decoder state
    bool inTransfer_ = false;
    bool clockHigh_ = false;  // SCL rose since the START: its fall ends a bit
    int bit_ = 0;             // clocks of the current byte done (8: in the acknowledge clock)
    int index_ = 0;           // byte index in the transfer
    uint8_t shift_ = 0;
    SimSlave* active_ = nullptr;
    bool slaveTransmits_ = false;
    uint8_t txByte_ = 0;
    bool offScriptReported_ = false;

    std::vector<SimTransfer> transfers_;
    std::vector<uint8_t> dataWrites_;
    std::vector<double> dataWriteTimes_;
    std::string trace_;
    bool tracing_ = true;
    uint64_t lastSteps_ = 0;
    int statusReads_ = 0;
    int controlWrites_ = 0;
    int otherAccesses_ = 0;
};

// A bus master on an attached simulated board, made the global I2CForm for
// the test's lifetime, with small counts so that transfers take microseconds:
// SclCount 8, HalfSclCount 4, AckWaitCount and StretchWaitCount 64.
class SimBus {
public:
    SimBus();
    ~SimBus();
    SimBus(const SimBus&) = delete;
    SimBus& operator=(const SimBus&) = delete;

    SimBoard board;
    TI2CForm& Master() { return *master_; }

private:
    std::unique_ptr<TI2CForm> master_;
    TI2CForm* previous_ = nullptr;
};

}  // namespace qvn::test
