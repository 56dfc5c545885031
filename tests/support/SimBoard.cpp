/*
 * Turns the master's port accesses into I2C line levels, slave behaviour and decoded transfers.
 * Out compares the old and new lines to find clock edges, START and STOP; SclFell shifts bits in,
 * ByteComplete offers a whole byte to the slaves and AckClockComplete closes it. In reports the
 * lines and counts down stretches and late acknowledges, so these delays pass only while the
 * master polls the status register. The steps share the decoder state (bit_, index_, active_,
 * slaveTransmits_), which StartCondition resets.
 */
#include "support/SimBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "bus/I2CForm.h"
#include "bus/PortAccess.h"

namespace qvn::test {

namespace {

// Bits 6 and 3 are clear here, so In can OR the SCL and SDA levels in.
constexpr uint8_t kOtherStatusBits = 0xB7;

std::string Hex(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

}  // namespace

// ---- SimTransfer ------------------------------------------------------------

std::vector<uint8_t> SimTransfer::Frame() const {
    std::vector<uint8_t> frame;
    frame.reserve(bytes.size() + 1);
    frame.push_back(address);
    for (uint8_t b : bytes) frame.push_back(b);
    return frame;
}

bool SimTransfer::AllAcked() const {
    // The empty check matters: all_of is true for an empty range, which would report a transfer
    // without any acknowledge clock as acknowledged.
    return !acks.empty() && std::all_of(acks.begin(), acks.end(), [](bool a) { return a; });
}

std::string SimTransfer::Text() const {
    std::string s = "{0x" + Hex(address) + " ";
    for (uint8_t b : bytes) s += "0x" + Hex(b) + " ";
    s += "} acks ";
    for (bool a : acks) s += a ? '1' : '0';
    if (strayBits) s += " +" + std::to_string(strayBits) + " bits";
    s += stopped ? " stop" : " no stop";
    return s;
}

// ---- SimChip ----------------------------------------------------------------------

bool SimChip::OnAddress(uint8_t addressByte) {
    if ((addressByte & 0xFE) != address || refuseAddress) return false;
    if (addressByte & 1)
        ++readTransfers;
    else
        writes.emplace_back();
    return true;
}

bool SimChip::OnWrite(int index, uint8_t value) {
    if (writes.empty()) writes.emplace_back();
    writes.back().push_back(value);
    // Data bytes start at index 1, so the default refuseByte of 0 matches none of them. A refused
    // byte is still recorded.
    return index != refuseByte;
}

uint8_t SimChip::OnRead(int index) {
    if (readSource) return readSource(index);
    if (readPos_ < readData.size()) return readData[readPos_++];
    return 0xFF;
}

int SimChip::StretchReads(int index, int bit) {
    if (stretchReads <= 0) return 0;
    if (stretchByte != -1 && index != stretchByte) return 0;
    if (stretchBit != -1 && bit != stretchBit) return 0;
    return stretchReads;
}

int SimChip::AckDelayReads(int index) { return index == lateAckByte ? lateAckReads : 0; }

// ---- SimBoard ---------------------------------------------------------------------

SimBoard::SimBoard(uint16_t base) : base_(base), lastSteps_(qvn::bus::SpinStepsTaken()) {
    // A program that simulates the board never wants the real port.
    qvn::bus::ForbidPortAccess();
}

SimBoard::~SimBoard() { Detach(); }

void SimBoard::Attach() {
    if (attached_) return;
    previousPort_ = TI2CForm::CurrentPortIo();
    TI2CForm::SetPortIo(this);
    clock_.Install();
    // Steps spun before attaching must not show up as an "s" token in front of the first access.
    lastSteps_ = qvn::bus::SpinStepsTaken();
    attached_ = true;
}

void SimBoard::Detach() {
    if (!attached_) return;
    TI2CForm::SetPortIo(previousPort_);
    clock_.Uninstall();
    attached_ = false;
}

void SimBoard::AddSlave(SimSlave* slave) { slaves_.push_back(slave); }

SimChip& SimBoard::AddChip(uint8_t address) {
    // Held by pointer so that the returned reference stays valid when owned_ grows.
    owned_.push_back(std::make_unique<SimChip>(address));
    slaves_.push_back(owned_.back().get());
    return *owned_.back();
}

std::vector<std::vector<uint8_t>> SimBoard::WriteFrames() const {
    std::vector<std::vector<uint8_t>> frames;
    for (const SimTransfer& t : transfers_)
        if (t.complete && !t.IsRead()) frames.push_back(t.Frame());
    return frames;
}

// Drops the records but leaves the lines and the decoder as they are; clearing in mid-transfer
// leads to the failure in CurrentTransfer.
void SimBoard::Clear() {
    transfers_.clear();
    dataWrites_.clear();
    dataWriteTimes_.clear();
    trace_.clear();
    statusReads_ = controlWrites_ = otherAccesses_ = 0;
    lastSteps_ = qvn::bus::SpinStepsTaken();
}

bool SimBoard::Scl() const { return (ctl_ & 2) && holdReads_ == 0; }
bool SimBoard::Sda() const { return (ctl_ & 1) && !slaveSdaLow_; }

void SimBoard::Token(const std::string& token) {
    if (!tracing_) return;
    if (!trace_.empty()) trace_ += ' ';
    trace_ += token;
}

void SimBoard::Out(uint16_t port, uint8_t value) {
    uint64_t steps = qvn::bus::SpinStepsTaken();
    if (steps != lastSteps_) Token("s" + std::to_string(steps - lastSteps_));
    lastSteps_ = steps;
    // The access is charged before it takes effect, so a data write's time includes its own cost:
    // 10 steps at the default 0.1 and then a write move the time by 2.0.
    clock_.Advance(kPortAccessUs);

    if (port == base_) {
        Token("d" + Hex(value));
        dataWrites_.push_back(value);
        dataWriteTimes_.push_back(clock_.NowUs());
        return;
    }
    if (port != base_ + 2) {
        Token("o" + Hex(port) + "=" + Hex(value));
        ++otherAccesses_;
        return;
    }
    Token("c" + Hex(value));
    ++controlWrites_;

    bool masterSclWas = ctl_ & 2;
    bool masterSclNow = value & 2;
    uint8_t sdaBit = value & 1;
    // Edges are judged by what the master drives, not by the wire, because a slave may still be
    // holding SCL low.
    if (masterSclWas && !masterSclNow) {
        // SCL falls first; SDA moves while it is low.
        bool wasHigh = Scl();
        holdReads_ = 0;  // a stretch the master cut short gave no clock
        ctl_ = static_cast<uint8_t>(ctl_ & ~2);
        // Runs before the new SDA is applied, so the bit sampled is the one that stood during the
        // high phase.
        if (wasHigh) SclFell();
        ctl_ = static_cast<uint8_t>((ctl_ & ~1) | sdaBit);
    } else if (!masterSclWas && masterSclNow) {
        // SDA settles while SCL is low; then SCL is released.
        ctl_ = static_cast<uint8_t>((ctl_ & ~1) | sdaBit);
        ctl_ = static_cast<uint8_t>(ctl_ | 2);
        // While a slave stretches, the rise is put off: In calls SclRose when the last held read
        // is used up.
        int n = StretchFor();
        if (n > 0)
            holdReads_ = n;
        else
            SclRose();
    } else {
        bool sclHigh = Scl();
        bool before = Sda();
        ctl_ = static_cast<uint8_t>((ctl_ & ~1) | sdaBit);
        bool after = Sda();
        // With SCL low an SDA change is only data being set up. It also counts for nothing if a
        // slave holds SDA low, since the wire does not move.
        if (sclHigh && before != after) {
            if (!after)
                StartCondition();
            else
                StopCondition();
        }
    }
}

uint8_t SimBoard::In(uint16_t port) {
    uint64_t steps = qvn::bus::SpinStepsTaken();
    if (steps != lastSteps_) Token("s" + std::to_string(steps - lastSteps_));
    lastSteps_ = steps;
    clock_.Advance(kPortAccessUs);

    if (port != base_ + 1) {
        Token("i" + Hex(port));
        ++otherAccesses_;
        return 0xFF;
    }
    Token("r");
    ++statusReads_;
    // Taken before the countdowns below, so this read still shows the old levels. With holdReads_
    // at 2, two reads show SCL low and the third shows it high; a late acknowledge of 1 shows SDA
    // high once, then low.
    uint8_t status = static_cast<uint8_t>(kOtherStatusBits | (Scl() ? 0x40 : 0) | (Sda() ? 0x08 : 0));
    if (holdReads_ > 0) {
        holdReads_ = holdReads_ - 1;
        if (holdReads_ == 0) SclRose();
    } else if (lateAckCountdown_ > 0 && Scl()) {
        lateAckCountdown_ = lateAckCountdown_ - 1;
        if (lateAckCountdown_ == 0) slaveSdaLow_ = true;  // not a START: the slave moved it
    }
    return status;
}

std::vector<SimSlave*> SimBoard::Listeners() {
    if (!inTransfer_) return {};
    // During the address byte, its acknowledge clock included, every slave may stretch; afterwards
    // only the one that accepted the address.
    if (index_ == 0) return slaves_;
    if (active_) return {active_};
    return {};
}

int SimBoard::StretchFor() {
    int n = 0;
    // The wire stays low until the slowest slave lets go, hence the maximum and not the sum.
    for (SimSlave* s : Listeners()) n = std::max(n, s->StretchReads(index_, bit_));
    return n;
}

void SimBoard::SclRose() {
    clockHigh_ = inTransfer_;
    // The late acknowledge starts counting only here, so status reads made while SCL was low or
    // stretched do not use it up.
    if (inTransfer_ && bit_ == 8 && pendingLateAck_ > 0) {
        lateAckCountdown_ = pendingLateAck_;
        pendingLateAck_ = 0;
    }
}

void SimBoard::SclFell() {
    // The fall that follows a START is not a clock of a bit.
    if (!inTransfer_ || !clockHigh_) return;
    clockHigh_ = false;
    bool sda = Sda();
    if (bit_ < 8) {
        shift_ = static_cast<uint8_t>((shift_ << 1) | (sda ? 1 : 0));
        bit_ = bit_ + 1;
        // The eighth fall completes the byte but leaves bit_ at 8, which marks the acknowledge
        // clock; the ninth fall takes the else branch. SDA low there means acknowledged.
        if (bit_ == 8)
            ByteComplete();
        else if (slaveTransmits_)
            DriveReadBit();
    } else {
        AckClockComplete(!sda);
    }
}

SimTransfer* SimBoard::CurrentTransfer(const char* event) {
    if (!transfers_.empty()) return &transfers_.back();
    // The decoder is inside a transfer that is no longer recorded: the test
    // cleared the board while the master had not ended its last transfer
    // with a STOP the board could see. That is a fault of the sequence.
    if (!offScriptReported_) {
        offScriptReported_ = true;  // once until the next START
        const std::size_t tail = 200;
        ADD_FAILURE() << "simulated board: " << event
                      << " inside a transfer that has no record (no STOP ended it before the board was "
                         "cleared); last port accesses: "
                      << (trace_.size() > tail ? "..." + trace_.substr(trace_.size() - tail) : trace_);
    }
    return nullptr;
}

void SimBoard::ByteComplete() {
    SimTransfer* current = CurrentTransfer("a byte ended");
    if (!current) return;
    SimTransfer& t = *current;
    // Pulls SDA low at once, while SCL is still low, or leaves the delay for SclRose to arm.
    auto slaveAck = [&](int index) {
        int k = active_->AckDelayReads(index);
        if (k <= 0)
            slaveSdaLow_ = true;
        else
            pendingLateAck_ = k;
    };
    if (index_ == 0) {
        t.address = shift_;
        t.complete = true;
        active_ = nullptr;
        // The first slave to accept wins and later ones are not asked, so order matters when two
        // share an address.
        for (SimSlave* s : slaves_) {
            if (s->OnAddress(shift_)) {
                active_ = s;
                break;
            }
        }
        if (active_) slaveAck(0);
        return;
    }
    // Stores the levels seen on the wire, for reads as well as writes.
    t.bytes.push_back(shift_);
    if (slaveTransmits_) {
        slaveSdaLow_ = false;  // the master acknowledges
    } else if (active_ && active_->OnWrite(index_, shift_)) {
        slaveAck(index_);
    }
}

void SimBoard::AckClockComplete(bool ack) {
    SimTransfer* current = CurrentTransfer("an acknowledge clock ended");
    if (!current) {
        // Keeps counting without a record, so that the following clocks still fall into whole
        // bytes.
        index_ = index_ + 1;
        bit_ = 0;
        shift_ = 0;
        return;
    }
    SimTransfer& t = *current;
    t.acks.push_back(ack);
    lateAckCountdown_ = 0;
    pendingLateAck_ = 0;
    slaveSdaLow_ = false;
    if (index_ == 0) {
        // Uses the acknowledge seen on the wire: if the master clocked on before a late one
        // arrived, the slave does not start sending.
        slaveTransmits_ = active_ && ack && (t.address & 1);
    } else if (slaveTransmits_) {
        active_->OnMasterAck(index_, ack);
        // A refusal by the master ends the read; the slave must free SDA so that a STOP can be
        // made.
        if (!ack) slaveTransmits_ = false;
    }
    index_ = index_ + 1;
    bit_ = 0;
    shift_ = 0;
    if (slaveTransmits_) {
        // Fetched as soon as the previous acknowledge clock ends, so a master that acknowledges
        // its last byte makes the slave supply one more.
        txByte_ = active_->OnRead(index_);
        DriveReadBit();
    }
}

// Most significant bit first, and only a 0 pulls the line down: for 0xA0, bit_ 0 releases SDA and
// bit_ 1 holds it low.
void SimBoard::DriveReadBit() { slaveSdaLow_ = ((txByte_ >> (7 - bit_)) & 1) == 0; }

void SimBoard::StartCondition() {
    if (inTransfer_) {
        // A repeated START closes the previous transfer here, with stopped left false. After whole
        // bytes bit_ is 0; after three extra clocks it is 3.
        if (SimTransfer* t = CurrentTransfer("a START came")) t->strayBits = bit_;
    }
    transfers_.emplace_back();
    offScriptReported_ = false;
    inTransfer_ = true;
    // SCL is already high at a START, so its next fall must not be taken for a data bit.
    clockHigh_ = false;
    bit_ = 0;
    index_ = 0;
    shift_ = 0;
    active_ = nullptr;
    slaveTransmits_ = false;
    slaveSdaLow_ = false;
    pendingLateAck_ = lateAckCountdown_ = 0;
    for (SimSlave* s : slaves_) s->OnStart();
}

void SimBoard::StopCondition() {
    if (!inTransfer_) return;
    if (SimTransfer* t = CurrentTransfer("a STOP came")) {
        t->stopped = true;
        t->strayBits = bit_;
    }
    inTransfer_ = false;
    active_ = nullptr;
    slaveTransmits_ = false;
    slaveSdaLow_ = false;
    pendingLateAck_ = lateAckCountdown_ = 0;
    for (SimSlave* s : slaves_) s->OnStop();
}

// ---- SimBus -------------------------------------------------------------------------

namespace {
unsigned char savedBypass = 0;
}

SimBus::SimBus() {
    // Attached before the master is built, so port and clock use in its constructor already meets
    // the simulation.
    board.Attach();
    savedBypass = I2CBypass;
    I2CBypass = 0;
    master_ = std::make_unique<TI2CForm>(TI2CForm::NoCalibration);
    master_->SetPortAddresses(1);  // the board sits at 0x378
    master_->SclCount = 8;
    master_->HalfSclCount = 4;
    master_->AckWaitCount = 64;
    master_->StretchWaitCount = 64;
    previous_ = I2CForm;
    I2CForm = master_.get();
}

SimBus::~SimBus() {
    // The global pointer is put back before the master is destroyed, so it never dangles. The
    // board member is destroyed after this body and detaches last.
    I2CForm = previous_;
    master_.reset();
    I2CBypass = savedBypass;
}

}  // namespace qvn::test
