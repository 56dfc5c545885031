#pragma once
// TConfigData7100Form: the register map of one second-family chip, a copy of
// all 256 registers in the form in which they go on the bus. Windows change
// data bytes here and then have the map send the entry; register files,
// filter files and the EEPROM image work on the same copy.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "regmap/RegisterTable.h"

// One register as it goes on the bus: byte 0 the stored subaddress byte, then
// the data bytes, most significant first. Entries differ in length (2 to 21
// bytes), so an entry is handled as a pointer to its byte 0; its size comes
// from the table.
using TRegisterEntry = std::uint8_t;

// Streams of the register file records; defined with the register files.
class TRegisterFileReader;
class TRegisterFileWriter;

// Per-register members, one set per row of the register table. Which members
// a row gets follows its table columns; the names are <Verb><RegName>.
#define QVN_RM_SUBADDRESS_Named(pos, name) \
    std::uint8_t SubaddressOf##name() const { return EntryAt(pos)[0]; }
#define QVN_RM_SUBADDRESS_Anon(pos, name)

#define QVN_RM_GAIN_Data(pos, name)
#define QVN_RM_GAIN_Gain1(pos, name)                                                        \
    double GainOf##name() const { return CoefficientValue(EntryAt(pos)); }                 \
    void SetGainOf##name(std::string_view text) { SetCoefficientFromText(text, EntryAt(pos)); }
#define QVN_RM_GAIN_Gain2(pos, name)                                                        \
    double GainOf##name(int word) const { return WordCoefficientValue(EntryAt(pos), word); } \
    void SetGainOf##name(int word, std::string_view text) {                                \
        SetWordCoefficientFromText(text, EntryAt(pos), word);                              \
    }

#define QVN_RM_STORE(pos, name) \
    void Store##name(const std::uint8_t* bytes) { StoreRegister(EntryAt(pos)[0], bytes); }
#define QVN_RM_SEND_Plain(pos, name)                                  \
    bool Send##name() { return WriteRegister(EntryAt(pos)[0]); }      \
    QVN_RM_STORE(pos, name)
#define QVN_RM_SEND_ReadBack(pos, name) \
    void Send##name();                  \
    QVN_RM_STORE(pos, name)
#define QVN_RM_SEND_ThenWait(pos, name) \
    void Send##name();                  \
    QVN_RM_STORE(pos, name)
#define QVN_RM_SEND_Receive(pos, name) QVN_RM_STORE(pos, name)
#define QVN_RM_SEND_Status(pos, name)

#define QVN_RM_LOAD(pos, name) \
    void Load##name(TRegisterFileReader& in) { LoadEntry(pos, in); }
#define QVN_RM_SAVE(pos, name) \
    void Save##name(TRegisterFileWriter& out) { SaveEntry(pos, out); }
#define QVN_RM_FILE_Saved(pos, name) QVN_RM_LOAD(pos, name) QVN_RM_SAVE(pos, name)
#define QVN_RM_FILE_SavedMute(pos, name) QVN_RM_LOAD(pos, name) QVN_RM_SAVE(pos, name)
#define QVN_RM_FILE_LoadOnly(pos, name) QVN_RM_LOAD(pos, name)
#define QVN_RM_FILE_Unfiled(pos, name)
// The chip fills these; a file record for them is skipped and none is written.
#define QVN_RM_FILE_Volatile(pos, name)         \
    void Load##name(TRegisterFileReader&) {}    \
    void Save##name(TRegisterFileWriter&) {}

#define QVN_RM_MEMBERS(pos, sub, data, name, use, value, xfer, file)                     \
    TRegisterEntry* EntryOf##name() { return EntryAt(pos); }                            \
    const TRegisterEntry* EntryOf##name() const { return EntryAt(pos); }                \
    static constexpr int SizeOf##name() { return (data) + 1; }                          \
    QVN_RM_SUBADDRESS_##use(pos, name) QVN_RM_GAIN_##value(pos, name)                   \
        QVN_RM_SEND_##xfer(pos, name) QVN_RM_FILE_##file(pos, name)

class TConfigData7100Form {
public:
    // The start-up instance, which serves no chip: subaddress bytes set,
    // everything else zero.
    TConfigData7100Form();
    // The map of the chip at I2C address byte `address`: subaddress bytes
    // set, changed, no mute, every data byte zero.
    explicit TConfigData7100Form(std::uint8_t address);

    TConfigData7100Form(const TConfigData7100Form&) = delete;
    TConfigData7100Form& operator=(const TConfigData7100Form&) = delete;

    // Writes byte 0 of every entry; data bytes and flags stay.
    void InitRegisterMap();

    // ---- entries by position and by stored subaddress

    static constexpr const qvn::regmap::RegisterInfo& InfoAt(int position) {
        return qvn::regmap::kRegisterTable[position & 0xFF];
    }
    static constexpr int SizeAt(int position) { return InfoAt(position).Size(); }
    TRegisterEntry* EntryAt(int position) { return FMap + InfoAt(position).Offset; }
    const TRegisterEntry* EntryAt(int position) const { return FMap + InfoAt(position).Offset; }

    // Position of the entry whose byte 0 holds `subaddress`; -1 for none.
    int PositionOfSubaddress(std::uint8_t subaddress) const;
    // Size of that entry (subaddress byte included); 0 for none.
    int EntrySize(std::uint8_t subaddress) const;
    // That entry itself (changes go into the map); null for none.
    TRegisterEntry* EntryAddress(std::uint8_t subaddress);
    const TRegisterEntry* EntryAddress(std::uint8_t subaddress) const;

    // ---- flags

    std::uint8_t DeviceAddress() const { return FDeviceAddress; }
    void SetChanged(std::uint8_t flag) { FChanged = flag; }
    std::uint8_t Changed() const { return FChanged; }
    std::uint8_t Ch1Muted() const { return FMuted[0]; }
    std::uint8_t Ch2Muted() const { return FMuted[1]; }
    std::uint8_t Ch3Muted() const { return FMuted[2]; }
    std::uint8_t AllMuted() const { return FMuted[3]; }
    void SetSlewRate2048Flag(std::uint8_t flag) { FSlewRate2048 = flag; }
    std::uint8_t SlewRate2048Flag() const { return FSlewRate2048; }

    // ---- coefficient and level accessors (map in memory only, nothing sent)

    // Value of the 5.23 word in data bytes 1-4, at single precision.
    static double CoefficientValue(const TRegisterEntry* entry);
    // Word 0 (data bytes 1-4) or, for any other index, word 1 (5-8).
    static double WordCoefficientValue(const TRegisterEntry* entry, int word);
    // 20 log10 of the word's magnitude; NegativeInfinityDb for zero.
    static double CoefficientDb(const TRegisterEntry* entry);
    static constexpr double NegativeInfinityDb() { return 67108864.0; }
    static void SetCoefficientFromText(std::string_view text, TRegisterEntry* entry);
    // Only the chosen word changes.
    static void SetWordCoefficientFromText(std::string_view text, TRegisterEntry* entry, int word);

    double Ch1VolumeDb() const { return CoefficientDb(EntryAt(0xF2)); }
    double Ch2VolumeDb() const { return CoefficientDb(EntryAt(0xF3)); }
    double Ch3VolumeDb() const { return CoefficientDb(EntryAt(0xF4)); }

    // Tone codes of the bass (0xF6) and treble (0xF8) entries: data byte 4
    // is channel 1, 3 channel 2, 2 channel 3.
    float Ch1BassDb() const { return BassCodeToDb(EntryAt(0xF6)[4]); }
    float Ch2BassDb() const { return BassCodeToDb(EntryAt(0xF6)[3]); }
    float Ch3BassDb() const { return BassCodeToDb(EntryAt(0xF6)[2]); }
    float Ch1TrebleDb() const { return TrebleCodeToDb(EntryAt(0xF8)[4]); }
    float Ch2TrebleDb() const { return TrebleCodeToDb(EntryAt(0xF8)[3]); }
    float Ch3TrebleDb() const { return TrebleCodeToDb(EntryAt(0xF8)[2]); }
    // +18 to -18 dB in 0.5 dB steps; codes outside the table (114, the code
    // of 0 dB, among them) give 0.
    static float BassCodeToDb(std::uint8_t code);
    static float TrebleCodeToDb(std::uint8_t code);

    // Entry 0xF0 and the mute flags; nothing is sent.
    void EncodeMuteAll(bool mute);
    void EncodeChannelMute(int channel, bool mute);

    // Bytes 1-4 of a register buffer into the channel's volume entry.
    void StoreCh1Volume(const std::uint8_t* bytes) { StoreWord(0xF2, bytes); }
    void StoreCh2Volume(const std::uint8_t* bytes) { StoreWord(0xF3, bytes); }
    void StoreCh3Volume(const std::uint8_t* bytes) { StoreWord(0xF4, bytes); }
    // The entry holds the channels in reverse order: 0, ch3, ch2, ch1.
    void StoreBassCodes(std::uint8_t ch1, std::uint8_t ch2, std::uint8_t ch3) { StoreCodes(0xF6, ch1, ch2, ch3); }
    void StoreTrebleCodes(std::uint8_t ch1, std::uint8_t ch2, std::uint8_t ch3) { StoreCodes(0xF8, ch1, ch2, ch3); }

    // ---- per-register members: EntryOf, SizeOf, SubaddressOf, GainOf,
    // SetGainOf, Send, Store, Load, Save (<Verb><RegName>)

    QVN_REGISTERS(QVN_RM_MEMBERS)

private:
    void StoreWord(int position, const std::uint8_t* bytes);
    void StoreCodes(int position, std::uint8_t ch1, std::uint8_t ch2, std::uint8_t ch3);

    std::uint8_t FDeviceAddress = 0;
    std::uint8_t FChanged = 0;
    std::uint8_t FMuted[4] = {};  // channel 1, 2, 3, all
    std::uint8_t FSlewRate2048 = 0;
    std::uint8_t FMap[qvn::regmap::kMapBytes] = {};

public:
    // ---- transfers, files: declared below
    //
    // The per-register Send, Store, Load and Save members above forward to
    // the general operations declared first here; the bodies live with the
    // transfers and the register files.

    // One write transfer of the entry holding the subaddress, no special case.
    bool WriteRegister(std::uint8_t subaddress);
    // Data bytes of the entry holding the subaddress := bytes 1..size-1.
    void StoreRegister(std::uint8_t subaddress, const std::uint8_t* bytes);
    // Body of one register file record into the entry at the position.
    void LoadEntry(int position, TRegisterFileReader& in);
    // The record of the entry at the position.
    void SaveEntry(int position, TRegisterFileWriter& out);

    // ---- register transfers, register files, filter files -----------------
    // Every transfer goes to the map's device address through the bus master.

    // Sends the entry holding the subaddress as its send operation does (the
    // seeds at 0xC7 with read-back, 0xF0 followed by the busy wait); 0xFD to
    // 0xFF are never sent.
    void SendRegister(std::uint8_t subaddress);
    bool SendCh1Volume();
    bool SendCh2Volume();
    bool SendCh3Volume();
    bool SendBassCodes();
    bool SendTrebleCodes();
    // Reads into the map. In bypass no chip answers: the transfers are made,
    // but the zeros the bus master reads are no chip's registers, so the map
    // keeps what it holds and the read returns false. Outside bypass the
    // bytes read are stored, whatever the chip acknowledged, and the read
    // returns true.
    // Subaddress write and read of the register into its entry.
    bool ReadRegister(std::uint8_t subaddress);
    // start up to end - 1 one at a time; start alone when end is not above it.
    bool ReadRegisterRange(std::uint8_t start, std::uint8_t end);
    // start up to end - 1 in one read; start alone when end is not above it.
    bool BlockReadRegisters(std::uint8_t start, std::uint8_t end);
    // start up to end inclusive in one write; start alone when end is below it.
    void BlockWriteRegisters(std::uint8_t start, std::uint8_t end);
    // Data bytes of the entries start to last inclusive (start alone when
    // last is below it).
    int DataByteCount(std::uint8_t start, std::uint8_t last) const;
    // Polls the status register while its bit 0 is set, 1000 times at most;
    // a poll that reached no chip (bypass) finds it ready.
    void WaitWhileBusy();
    void SetMuteAll(bool mute);
    void SetChannelMute(int channel, bool mute);
    // Data byte 1 of entry 0xF0 is 0xFF.
    bool IsMuted() const;
    // Mute and unmute the chip around a bulk change; the map keeps the
    // user's mute, and neither acts while the user has muted.
    void MuteOutputs();
    void ReleaseMute();

    // Register files (".cfg"). A file that cannot be opened or written shows
    // "Error: " and its name on the status line.
    void SaveRegisterFile(const std::string& name);
    void LoadRegisterFile(const std::string& name);
    void LoadAndSend(const std::string& name);
    void LoadAndBlockSend(const std::string& name);
    void SaveRegisters(TRegisterFileWriter& out);
    void LoadRegisters(TRegisterFileReader& in);
    bool OpenAndLoad(TRegisterFileReader& in, const std::string& name);
    void FindSubaddressRange(TRegisterFileReader& in, std::uint8_t& lowest, std::uint8_t& highest);
    void SendFileRecords(TRegisterFileReader& in);
    static int HexDigitValue(int c);
    static std::vector<std::uint8_t> ReadHexBytes(int count, TRegisterFileReader& in);
    static void WriteHexByte(TRegisterFileWriter& out, std::uint8_t value);

    // Filter files (".EQ710X", ".LD710X", ".DR710X"): selector is the channel
    // or group, kind 0 (loudness, DRC), 4 or 12 (biquads per group).
    void LoadFilterFileNamed(int selector, int kind, const std::string& name);
    void LoadFilterFile(int selector, int kind, TRegisterFileReader& in);

private:
    // One read transfer of `count` bytes into data[0..count) by the rule of
    // the reads above; `acknowledged` receives the bus master's result.
    bool ReceiveData(std::uint8_t* data, int count, bool& acknowledged);
    static bool ReadsReachAChip();
    // Subaddress write and read of `count` data bytes into buffer[1..count];
    // true only when the bytes really came from the chip.
    bool ReadBack(std::uint8_t subaddress, std::uint8_t* buffer, int count);
    // Body of a record for the subaddress into its entry, when a file may
    // set that entry at all.
    void LoadRecord(std::uint8_t subaddress, TRegisterFileReader& in);
};

// The short mute around a bulk change (MuteOutputs, then ReleaseMute),
// released however the change ends, an error or an exception included: the
// chip must never stay muted while its map says it is not.
class TTemporaryMute {
public:
    explicit TTemporaryMute(TConfigData7100Form& map) : map_(map) { map_.MuteOutputs(); }
    ~TTemporaryMute() { map_.ReleaseMute(); }
    TTemporaryMute(const TTemporaryMute&) = delete;
    TTemporaryMute& operator=(const TTemporaryMute&) = delete;

private:
    TConfigData7100Form& map_;
};

// The start-up instance, made by the entry point; it serves no chip. The
// chips' maps are kept in the device table.
extern TConfigData7100Form* ConfigData7100Form;
