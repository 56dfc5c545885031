// Every bus transfer to or from a second-family chip: sends of single
// entries, read-backs, block transfers, the busy wait and the mutes.
//
// The map's entries are already in bus form (subaddress byte, then data
// bytes most significant first), so a send hands an entry to the bus master
// unchanged. Results are passed back where callers expect one, but no
// sequence stops on a failure: the bus master reports failures itself.
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "bus/I2CForm.h"
#include "regmap/ConfigData7100.h"

namespace {

constexpr int kLastSentPosition = 0xFC;  // 0xFD to 0xFF are filled by the chip
constexpr int kBusyPolls = 1000;
constexpr int kSeedTries = 100;
constexpr double kPollDelayMicroseconds = 1.0;
constexpr double kMuteSettleMicroseconds = 25000.0;

}  // namespace

bool TConfigData7100Form::WriteRegister(std::uint8_t subaddress) {
    TRegisterEntry* entry = EntryAddress(subaddress);
    if (!entry) return false;
    return I2CForm->I2CWrite(FDeviceAddress, std::span(entry, EntrySize(subaddress)));
}

void TConfigData7100Form::SendRegister(std::uint8_t subaddress) {
    const int position = PositionOfSubaddress(subaddress);
    if (position < 0 || position > kLastSentPosition) return;
    switch (InfoAt(position).Send) {
    case qvn::regmap::Transfer::ReadBack:
        SendRegC7();
        break;
    case qvn::regmap::Transfer::ThenWait:
        SendRegF0();
        break;
    case qvn::regmap::Transfer::Plain:
        WriteRegister(subaddress);
        break;
    default:
        break;
    }
}

bool TConfigData7100Form::SendCh1Volume() { return WriteRegister(SubaddressOfRegF2()); }
bool TConfigData7100Form::SendCh2Volume() { return WriteRegister(SubaddressOfRegF3()); }
bool TConfigData7100Form::SendCh3Volume() { return WriteRegister(SubaddressOfRegF4()); }
bool TConfigData7100Form::SendBassCodes() { return WriteRegister(SubaddressOfRegF6()); }
bool TConfigData7100Form::SendTrebleCodes() { return WriteRegister(SubaddressOfRegF8()); }

void TConfigData7100Form::SendRegC7() {
    // The dither seeds live in data bytes 3 and 4; the chip takes the first
    // two as zero. The write is repeated until the chip reads back the seeds.
    TRegisterEntry* entry = EntryOfRegC7();
    const std::uint8_t subaddress = entry[0];
    entry[1] = 0x00;
    entry[2] = 0x00;
    std::uint8_t sent[SizeOfRegC7()];
    std::memcpy(sent, entry, sizeof sent);

    for (int attempt = 0; attempt < kSeedTries; ++attempt) {
        I2CForm->I2CWrite(FDeviceAddress, sent);
        std::uint8_t read[SizeOfRegC7()] = {};
        // Only what the chip really returned may replace the seeds: in bypass
        // or on a transfer nobody acknowledged the bytes read are no data,
        // and the map keeps what it sent.
        if (ReadBack(subaddress, read, sizeof read - 1))
            std::memcpy(entry + 1, read + 1, sizeof read - 1);
        else
            std::memcpy(entry + 1, sent + 1, sizeof sent - 1);
        entry[1] = 0x00;
        entry[2] = 0x00;
        if (entry[3] == sent[3] && entry[4] == sent[4]) break;
    }
}

void TConfigData7100Form::SendRegF0() {
    I2CForm->I2CWrite(FDeviceAddress, std::span(EntryOfRegF0(), SizeOfRegF0()));
    WaitWhileBusy();
}

void TConfigData7100Form::StoreRegister(std::uint8_t subaddress, const std::uint8_t* bytes) {
    const int position = PositionOfSubaddress(subaddress);
    if (position < 0 || !InfoAt(position).HasStore()) return;
    std::memcpy(EntryAt(position) + 1, bytes + 1, SizeAt(position) - 1);
}

bool TConfigData7100Form::ReadsReachAChip() { return !I2CBypass; }

bool TConfigData7100Form::ReceiveData(std::uint8_t* data, int count, bool& acknowledged) {
    std::vector<std::uint8_t> answer(static_cast<std::size_t>(count));
    acknowledged = I2CForm->I2CRead(FDeviceAddress, 0, count, answer.data());
    if (!ReadsReachAChip()) return false;
    std::copy(answer.begin(), answer.end(), data);
    return true;
}

bool TConfigData7100Form::ReadBack(std::uint8_t subaddress, std::uint8_t* buffer, int count) {
    const bool addressed = I2CForm->I2CWrite(FDeviceAddress, std::span(&subaddress, 1));
    bool received = false;
    return ReceiveData(buffer + 1, count, received) && addressed && received;
}

bool TConfigData7100Form::ReadRegister(std::uint8_t subaddress) {
    TRegisterEntry* entry = EntryAddress(subaddress);
    if (!entry) return false;
    // The read is made whatever became of the subaddress write.
    I2CForm->I2CWrite(FDeviceAddress, std::span(entry, 1));
    bool received = false;
    return ReceiveData(entry + 1, EntrySize(subaddress) - 1, received);
}

bool TConfigData7100Form::ReadRegisterRange(std::uint8_t start, std::uint8_t end) {
    bool stored = ReadRegister(start);
    for (int s = start + 1; s < end; ++s) stored = ReadRegister(static_cast<std::uint8_t>(s)) && stored;
    return stored;
}

int TConfigData7100Form::DataByteCount(std::uint8_t start, std::uint8_t last) const {
    const int stop = last < start ? start : last;
    int count = 0;
    for (int s = start; s <= stop; ++s) count += EntrySize(static_cast<std::uint8_t>(s)) - 1;
    return count;
}

bool TConfigData7100Form::BlockReadRegisters(std::uint8_t start, std::uint8_t end) {
    // The chip steps to the next subaddress after each register's last data
    // byte, so one read covers consecutive registers of different sizes.
    const std::uint8_t last = end > start ? static_cast<std::uint8_t>(end - 1) : start;
    std::uint8_t subaddress = EntryAddress(start)[0];
    I2CForm->I2CWrite(FDeviceAddress, std::span(&subaddress, 1));
    const int count = DataByteCount(start, last);
    std::vector<std::uint8_t> buffer(count);
    bool received = false;
    if (!ReceiveData(buffer.data(), count, received)) return false;
    const std::uint8_t* next = buffer.data();
    for (int s = start; s <= last; ++s) {
        const int data = EntrySize(static_cast<std::uint8_t>(s)) - 1;
        std::memcpy(EntryAddress(static_cast<std::uint8_t>(s)) + 1, next, data);
        next += data;
    }
    return true;
}

void TConfigData7100Form::BlockWriteRegisters(std::uint8_t start, std::uint8_t end) {
    const std::uint8_t last = end < start ? start : end;
    std::vector<std::uint8_t> buffer;
    buffer.reserve(DataByteCount(start, last));
    for (int s = start; s <= last; ++s) {
        const TRegisterEntry* entry = EntryAddress(static_cast<std::uint8_t>(s));
        buffer.insert(buffer.end(), entry + 1, entry + EntrySize(static_cast<std::uint8_t>(s)));
    }
    I2CForm->I2CWriteWithSubaddress(FDeviceAddress, start, static_cast<int>(buffer.size()), buffer.data());
}

void TConfigData7100Form::WaitWhileBusy() {
    const std::uint8_t status = SubaddressOfRegFF();
    int count = kBusyPolls;
    bool busy;
    do {
        busy = ReadRegister(status) && (EntryOfRegFF()[1] & 0x01) != 0;
        count = count - 1;
        I2CForm->DelayMicroseconds(kPollDelayMicroseconds);
    } while (busy && count > 0);
}

void TConfigData7100Form::SetMuteAll(bool mute) {
    WaitWhileBusy();
    EncodeMuteAll(mute);
    I2CForm->I2CWrite(FDeviceAddress, std::span(EntryOfRegF0(), SizeOfRegF0()));
    WaitWhileBusy();
}

void TConfigData7100Form::SetChannelMute(int channel, bool mute) {
    WaitWhileBusy();
    EncodeChannelMute(channel, mute);
    I2CForm->I2CWrite(FDeviceAddress, std::span(EntryOfRegF0(), SizeOfRegF0()));
    WaitWhileBusy();
}

bool TConfigData7100Form::IsMuted() const { return EntryOfRegF0()[1] == 0xFF; }

void TConfigData7100Form::MuteOutputs() {
    // A bulk change mutes the chip without touching the map, so the user's
    // own mute state survives it; while the user has muted, leave it alone.
    if (IsMuted()) return;
    WaitWhileBusy();
    const std::uint8_t muted[SizeOfRegF0()] = {SubaddressOfRegF0(), 0xFF, 0xFF, 0xFF, 0xFF};
    I2CForm->I2CWrite(FDeviceAddress, muted);
    WaitWhileBusy();
}

void TConfigData7100Form::ReleaseMute() {
    if (IsMuted()) return;
    WaitWhileBusy();
    I2CForm->DelayMicroseconds(kMuteSettleMicroseconds);
    const std::uint8_t open[SizeOfRegF0()] = {SubaddressOfRegF0(), 0x00, 0x00, 0x00, 0x00};
    I2CForm->I2CWrite(FDeviceAddress, open);
    WaitWhileBusy();
}
