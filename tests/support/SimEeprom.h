#pragma once
// A serial EEPROM on the simulated board, at 0xA0.
//
//   qvn::test::SimBus bus;
//   qvn::test::SimEeprom eeprom(qvn::test::SimEeprom::Kind::C24C04, &bus.board.Clock());
//   bus.board.AddSlave(&eeprom);
//   ... programming ...
//   eeprom.writes        // every write as {address byte, bytes...}
//   eeprom.Memory()[0x1FF]
//
// One address byte (24C04, 24C16): the address byte carries the block of 256
// bytes in bits 1..3 (0xA0, 0xA2, ... up to the chip's size), the first byte
// after it is the word address inside that block. Two address bytes: only
// 0xA0 answers, the next two bytes are the word address, high byte first.
// Data bytes after the word address are stored from there on, wrapping
// inside the page as the chips do; reads continue from the word address.
//
// With a clock the chip is busy for `writeCycleUs` after every write that
// stored data, and does not acknowledge its address while busy, as a real
// EEPROM does during its internal write cycle.
#include <cstdint>
#include <vector>

#include "support/SimBoard.h"

namespace qvn::test {

class SimEeprom : public SimSlave {
public:
    enum class Kind { C24C04, C24C16, TwoByteAddress };

    explicit SimEeprom(Kind kind, FakeClock* clock = nullptr);

    Kind kind;
    // False: the chip is taken off the board and answers nothing.
    bool present = true;
    double writeCycleUs = 3500.0;  // only with a clock
    // Write protection: the address and word address are acknowledged, data
    // bytes are not and nothing is stored.
    bool writeProtected = false;

    // Every write transfer this chip acknowledged the address of, as
    // {address byte, bytes...}, in order.
    std::vector<std::vector<std::uint8_t>> writes;
    // Fake time (microseconds) at the START of each acknowledged write.
    std::vector<double> writeTimes;
    // Addresses refused because the chip was busy.
    int busyRefusals = 0;

    const std::vector<std::uint8_t>& Memory() const { return memory_; }
    int Size() const { return static_cast<int>(memory_.size()); }

    void OnStart() override;
    bool OnAddress(std::uint8_t addressByte) override;
    bool OnWrite(int index, std::uint8_t value) override;
    std::uint8_t OnRead(int index) override;
    void OnStop() override;

private:
    int AddressBytes() const { return kind == Kind::TwoByteAddress ? 2 : 1; }
    int PageSize() const { return kind == Kind::TwoByteAddress ? 32 : 16; }

    FakeClock* clock_;
    std::vector<std::uint8_t> memory_;
    double busyUntil_ = -1.0;
    double startTime_ = 0.0;
    bool active_ = false;
    bool reading_ = false;
    bool stored_ = false;
    bool offScriptReported_ = false;
    int block_ = 0;      // 256-byte block chosen by the address byte
    int pointer_ = 0;    // the chip's address counter
    int wordHigh_ = 0;
};

}  // namespace qvn::test
