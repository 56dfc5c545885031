/*
 * Answers bus callbacks as a serial EEPROM whose memory starts out as 0xFF. A transfer runs
 * through OnStart, OnAddress, then OnWrite or OnRead per byte, and OnStop. The address byte gives
 * direction and block, the next bytes load the address counter, and later bytes are stored at it.
 * Reads go on from the same counter, so reading a chosen address takes an address-only write
 * first. Acknowledged writes are also logged, and one that stored data makes a chip with a clock
 * busy from the stop on.
 */
#include "support/SimEeprom.h"

#include <gtest/gtest.h>

namespace qvn::test {

namespace {
int SizeOf(SimEeprom::Kind kind) {
    switch (kind) {
    case SimEeprom::Kind::C24C04: return 512;
    case SimEeprom::Kind::C24C16: return 2048;
    case SimEeprom::Kind::TwoByteAddress: return 8192;
    }
    return 512;
}
}  // namespace

SimEeprom::SimEeprom(Kind k, FakeClock* clock) : kind(k), clock_(clock), memory_(SizeOf(k), 0xFF) {}

void SimEeprom::OnStart() {
    active_ = false;
    offScriptReported_ = false;
    startTime_ = clock_ ? clock_->NowUs() : 0.0;
}

bool SimEeprom::OnAddress(std::uint8_t addressByte) {
    if (!present) return false;
    const std::uint8_t device = addressByte & 0xFE;
    int block = 0;
    if (kind == Kind::TwoByteAddress) {
        if (device != 0xA0) return false;
    } else {
        if ((device & 0xF0) != 0xA0) return false;
        block = (device >> 1) & 0x07;
        // The 24C04 has blocks 0 and 1: 0xA4 gives block 2, and 2 * 256 >= 512 refuses it.
        if (block * 256 >= Size()) return false;
    }
    if (clock_ && clock_->NowUs() < busyUntil_) {
        ++busyRefusals;
        return false;
    }
    active_ = true;
    reading_ = (addressByte & 1) != 0;
    stored_ = false;
    if (!reading_) {
        writes.push_back({addressByte});
        writeTimes.push_back(startTime_);
        block_ = block;
    }
    return true;
}

bool SimEeprom::OnWrite(int index, std::uint8_t value) {
    if (reading_ || writes.empty()) {
        // Bytes written into a read transfer (or into one the test cleared):
        // the master's sequence went wrong, which the test must see.
        if (offScriptReported_) return false;
        offScriptReported_ = true;  // once per transfer
        ADD_FAILURE() << "simulated EEPROM: byte " << index << " (0x" << std::hex << int(value)
                      << ") written into a transfer that is not a write";
        return false;
    }
    writes.back().push_back(value);
    const int n = AddressBytes();
    if (n == 1 && index == 1) {
        pointer_ = block_ * 256 + value;
        return true;
    }
    if (n == 2 && index == 1) {
        wordHigh_ = value;
        return true;
    }
    if (n == 2 && index == 2) {
        pointer_ = ((wordHigh_ << 8) | value) % Size();
        return true;
    }
    // Refused before stored_ is set, so a protected write starts no busy time.
    if (writeProtected) return false;
    memory_[static_cast<std::size_t>(pointer_)] = value;
    stored_ = true;
    // Wraps inside the page: with 16-byte pages, 0x1F is followed by 0x10, not 0x20.
    const int page = pointer_ - pointer_ % PageSize();
    pointer_ = page + (pointer_ + 1) % PageSize();
    return true;
}

std::uint8_t SimEeprom::OnRead(int) {
    const std::uint8_t value = memory_[static_cast<std::size_t>(pointer_)];
    pointer_ = (pointer_ + 1) % Size();
    return value;
}

void SimEeprom::OnStop() {
    if (!active_) return;
    active_ = false;
    if (stored_ && clock_) busyUntil_ = clock_->NowUs() + writeCycleUs;
}

}  // namespace qvn::test
