// The register map as built: entries, sizes, lookups and the per-register
// members that the windows use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "regmap/ConfigData7100.h"

namespace {

TEST(RegisterMap, ChipConstructorBuildsAClearedMap) {
    TConfigData7100Form map(0x68);
    EXPECT_EQ(map.DeviceAddress(), 0x68);
    EXPECT_EQ(map.Changed(), 1);
    EXPECT_EQ(map.Ch1Muted(), 0);
    EXPECT_EQ(map.Ch2Muted(), 0);
    EXPECT_EQ(map.Ch3Muted(), 0);
    EXPECT_EQ(map.AllMuted(), 0);
    EXPECT_EQ(map.SlewRate2048Flag(), 0);
    for (int p = 0; p < 256; ++p) {
        const TRegisterEntry* e = map.EntryAt(p);
        // Positions 0xCA and 0xCB hold each other's subaddress; everywhere else byte 0 equals the
        // position.
        int expectedSub = p == 0xCA ? 0xCB : p == 0xCB ? 0xCA : p;
        EXPECT_EQ(e[0], expectedSub) << "position " << p;
        // Starts at 1 because byte 0 is the subaddress, which is set even in a cleared map; the
        // sizes count that byte too.
        for (int i = 1; i < map.SizeAt(p); ++i) EXPECT_EQ(e[i], 0) << "position " << p << " byte " << i;
    }
}

TEST(RegisterMap, StartUpInstanceServesNoChip) {
    TConfigData7100Form map;
    EXPECT_EQ(map.DeviceAddress(), 0);
    // Unlike the constructor that takes an address, the default one leaves Changed at 0, yet the
    // subaddresses are already filled in.
    EXPECT_EQ(map.Changed(), 0);
    EXPECT_EQ(map.SubaddressOfG2f(), 0xCB);
    EXPECT_EQ(map.EntryOfRegF0()[1], 0);
}

TEST(RegisterMap, EntrySizesBySubaddress) {
    TConfigData7100Form map(0x68);
    const struct {
        std::uint8_t sub;
        int size;
    } cases[] = {{0x00, 5},  {0x01, 5},  {0x34, 21}, {0x4B, 21}, {0x4C, 9},  {0x72, 21}, {0x73, 9},
                 {0x7E, 9},  {0xA2, 5},  {0xA3, 9},  {0xA6, 21}, {0xB1, 9},  {0xB2, 17}, {0xB3, 13},
                 {0xB5, 17}, {0xBB, 9},  {0xBC, 21}, {0xC5, 21}, {0xC6, 9},  {0xC9, 9},  {0xCA, 5},
                 {0xCB, 5},  {0xED, 9},  {0xF0, 5},  {0xFA, 13}, {0xFD, 11}, {0xFE, 3},  {0xFF, 2}};
    for (const auto& c : cases) EXPECT_EQ(map.EntrySize(c.sub), c.size) << std::hex << int(c.sub);

    // Walks the subaddresses instead of the positions, so it also proves that each of the 256
    // values is stored in some entry. The total counts one subaddress byte per entry, which leaves
    // 2629 - 256 = 2373 data bytes.
    int total = 0;
    for (int s = 0; s < 256; ++s) {
        EXPECT_NE(map.EntryAddress(static_cast<std::uint8_t>(s)), nullptr) << s;
        total += map.EntrySize(static_cast<std::uint8_t>(s));
    }
    EXPECT_EQ(total, 2629);
}

TEST(RegisterMap, CrossedEntriesAreFoundByTheirStoredSubaddress) {
    TConfigData7100Form map(0x68);
    EXPECT_EQ(map.SubaddressOfG2f(), 0xCB);
    EXPECT_EQ(map.SubaddressOfG2g(), 0xCA);
    // The lookup searches for the stored byte 0 and does not index by position: asking for 0xCB
    // yields the entry at position 0xCA. Code that needs a chip register must use EntryAddress,
    // and code that needs a place in the map must use EntryAt.
    EXPECT_EQ(map.EntryAddress(0xCB), map.EntryOfG2f());
    EXPECT_EQ(map.EntryAddress(0xCA), map.EntryOfG2g());
    EXPECT_EQ(map.EntryOfG2f(), map.EntryAt(0xCA));
    EXPECT_EQ(map.EntrySize(0xCA), 5);
    EXPECT_EQ(map.EntrySize(0xCB), 5);
}

TEST(RegisterMap, EntriesHoldTheirOwnBytes) {
    // Every entry filled through the lookup is read back unchanged through
    // its position: no two entries share a byte.
    TConfigData7100Form map(0x68);
    // The value s ^ i depends on both the subaddress and the byte index, so an overlap or a shift
    // between entries would show up. The read-back uses e[0], not the position: at position 0xCA,
    // e[0] is 0xCB and byte 1 must be 0xCB ^ 1 = 0xCA.
    for (int s = 0; s < 256; ++s) {
        TRegisterEntry* e = map.EntryAddress(static_cast<std::uint8_t>(s));
        for (int i = 1; i < map.EntrySize(static_cast<std::uint8_t>(s)); ++i) e[i] = static_cast<std::uint8_t>(s ^ i);
    }
    for (int p = 0; p < 256; ++p) {
        const TRegisterEntry* e = map.EntryAt(p);
        for (int i = 1; i < map.SizeAt(p); ++i) ASSERT_EQ(e[i], static_cast<std::uint8_t>(e[0] ^ i)) << p;
    }
    // And the reverse: a change through a named member is seen by the lookup.
    map.EntryOfe2aa()[3] = 0x77;
    EXPECT_EQ(map.EntryAddress(0xD1)[3], 0x77);
}

TEST(RegisterMap, NamedMembersSitAtTheirPositions) {
    TConfigData7100Form map(0x68);
    const struct {
        const TRegisterEntry* entry;
        int size;
        int position;
    } cases[] = {
        {map.EntryOfReg00(), map.SizeOfReg00(), 0x00},
        {map.EntryOfA2a(), map.SizeOfA2a(), 0x01},
        {map.EntryOff2hg(), map.SizeOff2hg(), 0x33},
        {map.EntryOfReg34(), map.SizeOfReg34(), 0x34},
        {map.EntryOfa2ab(), map.SizeOfa2ab(), 0x4C},
        {map.EntryOff2ad(), map.SizeOff2ad(), 0x4E},
        {map.EntryOfReg5A(), map.SizeOfReg5A(), 0x5A},
        {map.EntryOfch1BT1tou(), map.SizeOfch1BT1tou(), 0x73},
        {map.EntryOfch3BT3tow(), map.SizeOfch3BT3tow(), 0x75},
        {map.EntryOfu2i(), map.SizeOfu2i(), 0x76},
        {map.EntryOfn2m(), map.SizeOfn2m(), 0x7B},
        {map.EntryOfj2o(), map.SizeOfj2o(), 0x7C},
        {map.EntryOfn2q(), map.SizeOfn2q(), 0x7E},
        {map.EntryOfDither1too(), map.SizeOfDither1too(), 0x7F},
        {map.EntryOfDelay3top(), map.SizeOfDelay3top(), 0x83},
        {map.EntryOfr2st(), map.SizeOfr2st(), 0x89},
        {map.EntryOfr2U(), map.SizeOfr2U(), 0xA1},
        {map.EntryOfRegA3(), map.SizeOfRegA3(), 0xA3},
        {map.EntryOfRegB0(), map.SizeOfRegB0(), 0xB0},
        {map.EntryOfRegB3(), map.SizeOfRegB3(), 0xB3},
        {map.EntryOfRegC7(), map.SizeOfRegC7(), 0xC7},
        {map.EntryOfG2g(), map.SizeOfG2g(), 0xCB},
        {map.EntryOfd2aa(), map.SizeOfd2aa(), 0xD0},
        {map.EntryOfRegEB(), map.SizeOfRegEB(), 0xEB},
        {map.EntryOfRegED(), map.SizeOfRegED(), 0xED},
        {map.EntryOfRegFA(), map.SizeOfRegFA(), 0xFA},
        {map.EntryOfRegFD(), map.SizeOfRegFD(), 0xFD},
        {map.EntryOfRegFF(), map.SizeOfRegFF(), 0xFF},
    };
    // Runs parallel to cases, one size per row in the same order, so a row added above needs its
    // size at the same index here. Comparing with literals rather than SizeAt keeps the check
    // independent of the map's own size lookup.
    const int expectedSizes[] = {5, 5, 5, 21, 9, 9, 21, 9, 9, 5, 5, 9, 9, 5,  5, 5,
                                 5, 9, 21, 13, 5, 5, 5, 5, 9, 13, 11, 2};
    int k = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry, map.EntryAt(c.position)) << std::hex << c.position;
        EXPECT_EQ(c.size, expectedSizes[k++]) << std::hex << c.position;
    }
}

TEST(RegisterMap, GainNodesInPositionOrder) {
    // The 109 nodes of the block diagram, as the gain-node table names them.
    const char* const kOneWord =
        "A2a A2b A2c A2d A2e A2f B2a B2b B2c B2d B2e B2f C2a C2b C2c C2d C2e C2f D2a D2b D2c D2d D2e D2f "
        "E2a E2b E2c E2d E2e E2f F2a F2b F2c F2d F2e F2f a2c b2c a2g b2h a2d a2e b2d b2e g2d g2e h2d h2e "
        "c2d c2e f2hg u2i v2k w2m j2i l2k n2m Dither1too Dither2top Dither3toq x2o Delay3top o2r o2s p2r "
        "p2t q2r r2st z2Z z2Y z2X z2W z2V z2U y2Z y2Y y2X y2W y2V y2U x2Z x2Y x2X x2W x2V x2U r2Z r2Y r2X "
        "r2W r2V r2U G2f G2g G2Y H2h H2f H2Z d2aa e2aa ";
    // These nodes hold two gain words, hence 1 + 2 * 4 = 9 bytes per entry where a one-word node
    // has 5.
    const char* const kTwoWords = "a2ab b2ac f2ad ch1BT1tou ch2BT2tov ch3BT3tow j2o l2p n2q ";
    std::string one, two;
    // Names are joined in table order with a space after each, which is why both expected strings
    // end in a space. One comparison then covers membership, spelling and order together.
    for (const qvn::regmap::RegisterInfo& r : qvn::regmap::kRegisterTable) {
        if (r.Holds == qvn::regmap::Value::Gain1) one += std::string(r.Name) + " ";
        if (r.Holds == qvn::regmap::Value::Gain2) two += std::string(r.Name) + " ";
        if (!r.IsGainNode()) {
            // Six characters are just enough for "Reg", two hex digits and the terminating zero,
            // as in "RegF0". This holds because positions stay within 0x00 to 0xFF.
            char reg[6];
            std::snprintf(reg, sizeof reg, "Reg%02X", r.Position);
            EXPECT_STREQ(r.Name, reg);
        }
    }
    EXPECT_EQ(one, kOneWord);
    EXPECT_EQ(two, kTwoWords);
}

TEST(RegisterMap, SubaddressMembersAgreeWithTheLookups) {
    TConfigData7100Form map(0x68);
    int members = 0;
// Counts the member as well as checking it, so the total after the expansion also catches
// registers whose use column changed. The subaddress goes through the lookups and must lead back
// to the same entry and size as the named members.
#define QVN_CHECK_Named(name)                                                           \
    ++members;                                                                          \
    EXPECT_EQ(map.EntrySize(map.SubaddressOf##name()), map.SizeOf##name()) << #name;    \
    EXPECT_EQ(map.EntryAddress(map.SubaddressOf##name()), map.EntryOf##name()) << #name;
// Expands to nothing: rows marked Anon have no SubaddressOf member, and a call to one would not
// compile.
#define QVN_CHECK_Anon(name)
// Pastes the use column onto QVN_CHECK_ to choose one of the two macros above, so each table row
// decides for itself whether it is checked.
#define QVN_CHECK(pos, sub, data, name, use, ...) QVN_CHECK_##use(name)
    QVN_REGISTERS(QVN_CHECK)
#undef QVN_CHECK
#undef QVN_CHECK_Anon
#undef QVN_CHECK_Named
    EXPECT_EQ(members, 212);
}

// Which per-register members exist is part of the map's interface: the
// windows and the files use exactly these.
#define QVN_HAS(verb, name, ...)                                                 \
    template <class T>                                                           \
    constexpr bool Has##verb##name = requires(T& m) { m.verb##name(__VA_ARGS__); };
// Each use defines a bool template such as HasSubaddressOfReg00. Because T is a template
// parameter, a missing member makes the requires expression false instead of stopping the build,
// so the assertions below can demand absence as well as presence. Arguments after the name form
// the call being tried.
QVN_HAS(SubaddressOf, Reg00)
QVN_HAS(SubaddressOf, A2a)
QVN_HAS(SubaddressOf, RegBB)
QVN_HAS(SubaddressOf, RegBC)
QVN_HAS(SubaddressOf, RegC7)
QVN_HAS(SubaddressOf, RegC8)
QVN_HAS(SubaddressOf, RegD2)
QVN_HAS(SubaddressOf, RegEB)
QVN_HAS(SubaddressOf, RegEC)
QVN_HAS(SubaddressOf, RegEE)
QVN_HAS(SubaddressOf, RegF9)
QVN_HAS(SubaddressOf, RegFA)
QVN_HAS(SubaddressOf, RegFB)
QVN_HAS(SubaddressOf, RegFF)
QVN_HAS(GainOf, A2a)
QVN_HAS(GainOf, Reg34)
QVN_HAS(GainOf, a2ab, 0)
QVN_HAS(SetGainOf, a2ab, 0, "1")
QVN_HAS(SetGainOf, e2aa, "1")
QVN_HAS(SetGainOf, RegF2, "1")
QVN_HAS(Send, RegFC)
QVN_HAS(Send, RegFD)
QVN_HAS(Store, RegFE, nullptr)
QVN_HAS(Store, RegFF, nullptr)
#undef QVN_HAS

static_assert(!HasSubaddressOfReg00<TConfigData7100Form> && HasSubaddressOfA2a<TConfigData7100Form> &&
              HasSubaddressOfRegBB<TConfigData7100Form> && !HasSubaddressOfRegBC<TConfigData7100Form> &&
              HasSubaddressOfRegC7<TConfigData7100Form> && !HasSubaddressOfRegC8<TConfigData7100Form> &&
              !HasSubaddressOfRegD2<TConfigData7100Form> && !HasSubaddressOfRegEB<TConfigData7100Form> &&
              HasSubaddressOfRegEC<TConfigData7100Form> && !HasSubaddressOfRegEE<TConfigData7100Form> &&
              !HasSubaddressOfRegF9<TConfigData7100Form> && HasSubaddressOfRegFA<TConfigData7100Form> &&
              !HasSubaddressOfRegFB<TConfigData7100Form> && HasSubaddressOfRegFF<TConfigData7100Form>);
// Two-word nodes take a word index in their gain members, one-word nodes do not. Reg34 and RegF2
// are no gain nodes, so they must not offer these members.
static_assert(HasGainOfA2a<TConfigData7100Form> && !HasGainOfReg34<TConfigData7100Form> &&
              HasGainOfa2ab<TConfigData7100Form> && HasSetGainOfa2ab<TConfigData7100Form> &&
              HasSetGainOfe2aa<TConfigData7100Form> && !HasSetGainOfRegF2<TConfigData7100Form>);
static_assert(HasSendRegFC<TConfigData7100Form> && !HasSendRegFD<TConfigData7100Form> &&
              HasStoreRegFE<TConfigData7100Form> && !HasStoreRegFF<TConfigData7100Form>);

// Copies the whole map by value so that two states can be compared after the map has moved on. The
// entries are joined in position order with their subaddress bytes included. Changed is
// deliberately not among the flags: the test below clears it and still expects equality.
struct Snapshot {
    std::vector<std::uint8_t> bytes;
    std::uint8_t flags[6];
    explicit Snapshot(const TConfigData7100Form& m)
        : flags{m.Ch1Muted(), m.Ch2Muted(), m.Ch3Muted(), m.AllMuted(), m.SlewRate2048Flag(), m.DeviceAddress()} {
        for (int p = 0; p < 256; ++p) bytes.insert(bytes.end(), m.EntryAt(p), m.EntryAt(p) + m.SizeAt(p));
    }
    bool operator==(const Snapshot& o) const {
        return bytes == o.bytes && std::equal(std::begin(flags), std::end(flags), std::begin(o.flags));
    }
};

TEST(RegisterMap, FlagSettersChangeOnlyTheirFlag) {
    TConfigData7100Form map(0x68);
    // Puts non-zero data and a set flag into the map first, so that a setter which cleared
    // something else would be noticed.
    map.EncodeChannelMute(2, true);
    map.EntryOfRegFA()[5] = 0x12;
    Snapshot before(map);

    map.SetChanged(0);
    EXPECT_EQ(map.Changed(), 0);
    EXPECT_TRUE(Snapshot(map) == before);

    map.SetSlewRate2048Flag(1);
    EXPECT_EQ(map.SlewRate2048Flag(), 1);
    EXPECT_EQ(map.Changed(), 0);
    EXPECT_EQ(map.Ch2Muted(), 1);
    // Channel 2 is bit 1 of the last mute byte, hence 0x02, and it must survive the slew rate
    // setter.
    EXPECT_EQ(map.EntryOfRegF0()[4], 0x02);
}

TEST(RegisterMap, InitRegisterMapLeavesDataBytes) {
    TConfigData7100Form map(0x68);
    map.EntryOfG2f()[0] = 0x00;  // never done by the program; InitRegisterMap repairs it
    map.EntryOfG2f()[1] = 0x42;
    // The lookups follow the stored bytes: now no entry holds 0xCB.
    EXPECT_EQ(map.EntryAddress(0xCB), nullptr);
    // A subaddress that no entry holds gives size 0 along with the null address, so a caller has
    // to check before it uses either.
    EXPECT_EQ(map.EntrySize(0xCB), 0);
    // Rewrites the subaddress bytes only. Position 0xCA gets 0xCB back, while the 0x42 stored in
    // its data byte stays.
    map.InitRegisterMap();
    EXPECT_EQ(map.EntryAddress(0xCB), map.EntryOfG2f());
    EXPECT_EQ(map.SubaddressOfG2f(), 0xCB);
    EXPECT_EQ(map.EntryOfG2f()[1], 0x42);
    EXPECT_EQ(map.Changed(), 1);
}

}  // namespace
