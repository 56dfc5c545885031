// The first-family EEPROM images: the byte writers, the four layouts in both
// forms, the listing captions, the form data taken from the windows' copies
// and the sub-device rules.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "EepromFixture.h"
#include "drivers/EepromImages.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/DRC7K2A.h"
#include "family1/Format7K1A.h"
#include "family1/Format7K2A.h"
#include "family1/Mix7K1A.h"
#include "family1/Mix7K2A.h"
#include "family1/Tone7K1A.h"
#include "family1/Tone7K2A.h"
#include "family1/Vol7K1A.h"

using namespace qvn::test;

namespace {

// ------------------------------------------------------------ byte writers

TEST(EepromByteWriters, HexLinesAreLowerCaseNumbersWithoutLeadingZeros) {
    struct Case {
        std::uint8_t byte;
        const char* line;
    };
    // Zero must still give one digit, and 0x10 keeps its trailing zero while 0x0A loses its
    // leading one.
    for (const Case& c : {Case{0x2A, "2a\r\n"}, Case{0x00, "0\r\n"}, Case{0x0A, "a\r\n"}, Case{0x05, "5\r\n"},
                          Case{0xFF, "ff\r\n"}, Case{0x10, "10\r\n"}}) {
        std::ostringstream hex;
        // The return value 1 stands for a stream that is still good after the write; a failed one
        // gives 0.
        EXPECT_EQ(TZVA7000::WriteHexLine(hex, c.byte), 1);
        EXPECT_EQ(hex.str(), c.line) << int(c.byte);
    }
}

TEST(EepromByteWriters, ImageByteGoesRawToBinaryAndAsHexLineToListing) {
    std::ostringstream binary, listing;
    EXPECT_EQ(TZVA7000::WriteImageByte(binary, listing, 0x0A), 1);
    EXPECT_EQ(TZVA7000::WriteImageByte(binary, listing, 0x00), 1);
    // The length is given explicitly because the second byte is zero, and a plain literal would
    // end there.
    EXPECT_EQ(binary.str(), std::string("\x0A\x00", 2));
    EXPECT_EQ(listing.str(), "a\r\n0\r\n");
}

TEST(EepromByteWriters, RunsWriteFromUpToButNotIncludingTo) {
    const std::uint8_t bytes[] = {0x01, 0x0A, 0xB0, 0xFF};
    std::ostringstream binary, listing, hex;
    // From 1 up to 3 means bytes[1] and bytes[2], so neither the 01 before nor the FF after them
    // may appear.
    EXPECT_EQ(TZVA7000::WriteImageBytes(binary, listing, bytes, 1, 3), 1);
    EXPECT_EQ(TZVA7000::WriteHexLines(hex, bytes, 1, 3), 1);
    EXPECT_EQ(binary.str(), "\x0A\xB0");
    EXPECT_EQ(listing.str(), "a\r\nb0\r\n");
    EXPECT_EQ(hex.str(), "a\r\nb0\r\n");

    std::ostringstream zb, zl, zh;
    EXPECT_EQ(TZVA7000::WriteImageZeros(zb, zl, 3), 1);
    EXPECT_EQ(TZVA7000::WriteHexZeros(zh, 2), 1);
    EXPECT_EQ(zb.str(), std::string(3, '\0'));
    EXPECT_EQ(zl.str(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(zh.str(), "0\r\n0\r\n");
}

TEST(EepromByteWriters, AFailedStreamGetsNothingAndTheOtherIsStillWritten) {
    const std::uint8_t bytes[] = {0x2A, 0x0A};
    std::ostringstream binary, listing;
    binary.setstate(std::ios::badbit);
    // One failed stream is enough for the result 0, yet the loop must not stop: the listing below
    // has both bytes.
    EXPECT_EQ(TZVA7000::WriteImageBytes(binary, listing, bytes, 0, 2), 0);
    EXPECT_EQ(listing.str(), "2a\r\na\r\n");
    // Resets the error state only and leaves the buffer as it is, so an empty string proves that
    // nothing was written.
    binary.clear();
    EXPECT_EQ(binary.str(), "");

    std::ostringstream binary2, listing2;
    // The same with the roles swapped, to show that the binary stream does not depend on the
    // listing.
    listing2.setstate(std::ios::failbit);
    EXPECT_EQ(TZVA7000::WriteImageZeros(binary2, listing2, 2), 0);
    EXPECT_EQ(binary2.str(), std::string(2, '\0'));
    listing2.clear();
    EXPECT_EQ(listing2.str(), "");

    std::ofstream never;  // not open
    never.setstate(std::ios::failbit);
    EXPECT_EQ(TZVA7000::WriteHexLine(never, 1), 0);
    EXPECT_EQ(TZVA7000::WriteHexZeros(never, 3), 0);
}

// ------------------------------------------------------------ images

// Model-2 and model-1 drivers without windows (their form data is zero), with
// recognisable biquads in all five banks.
class EepromImageTest : public ::testing::Test {
public:
    TZVA7002 main{0, 0x68, "ZVA7002 EVM", 0};
    TZVA7001 sub{1, 0x6A, "ZVA7001 EVM"};

    void SetUp() override {
        for (int b = 0; b < 5; ++b) {
            FillBank(main.Bank[b], 2, b);
            FillBank(sub.Bank[b], 1, b);
        }
        // The two current banks differ from each other and from bank 0. An image that took the
        // main chip's bank for the sub-device, or always the first bank, would therefore not
        // match.
        main.CurrentBank = 2;
        sub.CurrentBank = 4;
    }

    // One layout in its three texts. The hex text comes from the hex writer, the other two from a
    // single call of the binary writer.
    struct Forms {
        std::string hex, binary, listing;
    };
    // Gives each writer fresh streams, so the two forms are produced independently and can be
    // compared with each other.
    template <class HexFn, class BinaryFn>
    static Forms Write(HexFn hexFn, BinaryFn binaryFn) {
        std::ostringstream hex, binary, listing;
        hexFn(hex);
        binaryFn(binary, listing);
        return {hex.str(), binary.str(), listing.str()};
    }
    Forms OneBank() {
        return Write([&](std::ostream& h) { main.WriteHexImage512(h); },
                     [&](std::ostream& b, std::ostream& l) { main.WriteBinaryImage512(b, l); });
    }
    Forms FiveBanks() {
        return Write([&](std::ostream& h) { main.WriteHexImage2048(h); },
                     [&](std::ostream& b, std::ostream& l) { main.WriteBinaryImage2048(b, l); });
    }
    // The pointer goes to both writers unchecked, which lets a test hand over null or a driver of
    // the wrong model.
    Forms OneBankSub(TZVA7000* s) {
        return Write([&](std::ostream& h) { main.WriteHexImage512SubDevice(h, s); },
                     [&](std::ostream& b, std::ostream& l) { main.WriteBinaryImage512SubDevice(b, l, s); });
    }
    Forms FiveBanksSub(TZVA7000* s) {
        return Write([&](std::ostream& h) { main.WriteHexImage2048SubDevice(h, s); },
                     [&](std::ostream& b, std::ostream& l) { main.WriteBinaryImage2048SubDevice(b, l, s); });
    }

    // Both forms carry the expected bytes, and the listing's hex lines are
    // exactly the hex form.
    static void ExpectImage(const Forms& f, const Bytes& expected) {
        // Starts false, so the check below passes only if the parser really reported well-formed
        // lines.
        bool wellFormed = false;
        EXPECT_EQ(ParseHexLines(f.hex, &wellFormed), expected);
        EXPECT_TRUE(wellFormed);
        EXPECT_EQ(AsBytes(f.binary), expected);
        // With the captions filtered out, the listing must equal the hex text character by
        // character, line ends included.
        EXPECT_EQ(HexLinesOf(f.listing), f.hex);
    }
};

// 33 bytes are 1 + 9 + 9 + 6 + 1 + 1 + 6, the model-2 form data. The model-1 form below has 1 + 3
// + 3 + 2 + 1 + 1 + 6 = 17.
const Bytes kNoForm7002 = Zeros(33);
const Bytes kNoForm7001 = Zeros(17);

TEST_F(EepromImageTest, FourLayoutsInBothForms) {
    struct Case {
        const char* name;
        std::function<Forms(EepromImageTest&)> write;
        Bytes expected;
        std::size_t size;
        std::uint8_t id;
    };
    // The sizes follow from the blocks. The first 390 bytes are common to all four; 105 + 1 more
    // give 496, and 105 + 17 give 512. The five-bank images go on from 512: 9 x 105 more make
    // 1457, and 13 x 105 make 1877.
    const std::vector<Case> cases = {
        {"ID 00", [](EepromImageTest& t) { return t.OneBank(); }, ImageOneBank(kNoForm7002, 2), 496, 0x00},
        {"ID 82", [](EepromImageTest& t) { return t.FiveBanks(); }, ImageFiveBanks(kNoForm7002), 1457, 0x82},
        {"ID 03", [](EepromImageTest& t) { return t.OneBankSub(&t.sub); },
         ImageOneBankSubDevice(kNoForm7002, 2, kNoForm7001, 4), 512, 0x03},
        {"ID 81", [](EepromImageTest& t) { return t.FiveBanksSub(&t.sub); },
         ImageFiveBanksSubDevice(kNoForm7002, kNoForm7001), 1877, 0x81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Forms f = c.write(*this);
        // Checks the expected image against the number in the table first, so an error in the
        // fixture's builder does not pass for a driver error.
        ASSERT_EQ(c.expected.size(), c.size);
        ExpectImage(f, c.expected);
        ASSERT_EQ(f.binary.size(), c.size);
        EXPECT_EQ(std::uint8_t(f.binary[0]), 0x2A);
        EXPECT_EQ(std::uint8_t(f.binary[1]), c.id);
    }
}

TEST_F(EepromImageTest, BlocksStandAtTheirOffsets) {
    // Offsets of the layout tables, checked against the blocks directly.
    const Bytes one = AsBytes(OneBank().binary);
    const Bytes five = AsBytes(FiveBanks().binary);
    const Bytes oneSub = AsBytes(OneBankSub(&sub).binary);
    const Bytes fiveSub = AsBytes(FiveBanksSub(&sub).binary);
    struct Case {
        const char* name;
        const Bytes* image;
        std::size_t offset;
        Bytes block;
    };
    // Offsets add up from the start: 2 + 33 + 14 = 49, plus 105 gives 154, plus 236 gives 390.
    // From 512 on, blocks are 105 bytes apart, so left bank 4 is at 512 + 3 x 105 = 827 and right
    // bank 4 at 932 + 4 x 105 = 1352.
    const std::vector<Case> cases = {
        {"00 left", &one, 49, BiquadBlock(2, 2, 0)},
        {"00 tone", &one, 154, ToneTables()},
        {"00 right", &one, 390, BiquadBlock(2, 2, 1)},
        {"00 end", &one, 495, {0x00}},
        {"82 left 0", &five, 49, BiquadBlock(2, 0, 0)},
        {"82 filler", &five, 390, Zeros(122)},
        {"82 left 1", &five, 512, BiquadBlock(2, 1, 0)},
        {"82 left 4", &five, 827, BiquadBlock(2, 4, 0)},
        {"82 right 0", &five, 932, BiquadBlock(2, 0, 1)},
        {"82 right 4", &five, 1352, BiquadBlock(2, 4, 1)},
        {"03 sub left", &oneSub, 390, BiquadBlock(1, 4, 0)},
        {"03 sub form", &oneSub, 495, Zeros(17)},
        {"81 sub left 0", &fiveSub, 390, BiquadBlock(1, 0, 0)},
        {"81 left 1", &fiveSub, 512, BiquadBlock(2, 1, 0)},
        {"81 sub right 0", &fiveSub, 932, BiquadBlock(1, 0, 1)},
        {"81 sub right 4", &fiveSub, 1352, BiquadBlock(1, 4, 1)},
        {"81 sub left 1", &fiveSub, 1457, BiquadBlock(1, 1, 0)},
        {"81 sub left 4", &fiveSub, 1772, BiquadBlock(1, 4, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to stop the test here, as the iterators below would run past the end of a short
        // image.
        ASSERT_LE(c.offset + c.block.size(), c.image->size());
        EXPECT_EQ(Bytes(c.image->begin() + c.offset, c.image->begin() + c.offset + c.block.size()), c.block);
    }
    // The tone tables' break points.
    EXPECT_EQ(Bytes(one.begin() + 154, one.begin() + 168),
              (Bytes{0x72, 0x72, 0x50, 0x62, 0x72, 0x7E, 0x84, 0x8C, 0x62, 0x72, 0x78, 0x7E, 0x86, 0x8E}));
}

TEST_F(EepromImageTest, BankWithoutValidBiquadsGivesFourteenAllPassBiquads) {
    // A fresh bank has no valid biquad, and bank 2 is the current one, so both channels of the
    // one-bank image must fall back to the all-pass biquad throughout.
    main.Bank[2] = TEQBank7002();
    const Bytes image = AsBytes(OneBank().binary);
    Bytes allPass;
    for (int i = 0; i < 7; ++i) allPass = allPass + AllPass();
    EXPECT_EQ(Bytes(image.begin() + 49, image.begin() + 154), allPass);
    EXPECT_EQ(Bytes(image.begin() + 390, image.begin() + 495), allPass);
}

TEST_F(EepromImageTest, ModelOneBlockIsSixBiquadsAndTheAllPassDummy) {
    // FillBank left biquad 3 invalid. Marking it valid again lets the loop below expect real
    // coefficients in all six places, so the only all-pass biquad left is the dummy.
    for (int i = 0; i < 6; ++i) sub.Bank[1].LeftValid[i] = 1;
    std::ostringstream hex;
    // Asks for bank 1 while bank 4 is current, so the argument has to decide which bank is
    // written.
    sub.WriteLeftBiquadsHex(hex, 1);
    const Bytes block = ParseHexLines(hex.str());
    ASSERT_EQ(block.size(), 105u);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 15; ++j) EXPECT_EQ(block[std::size_t(15 * i + j)], Coefficient(1, 1, 0, i, j));
    // Six biquads of 15 bytes end at 90, and the dummy fills the block up to 105.
    EXPECT_EQ(Bytes(block.begin() + 90, block.end()), AllPass());
}

TEST_F(EepromImageTest, HexFormOfTheOneBankImageIs496LinesBeginning2aAnd0) {
    const std::vector<std::string> lines = Lines(OneBank().hex);
    // One line per byte, so the count of lines is the size of the image.
    ASSERT_EQ(lines.size(), 496u);
    EXPECT_EQ(lines[0], "2a");
    EXPECT_EQ(lines[1], "0");
}

// The blanks at the end of some captions belong to the text and are compared. Both models use the
// same seven captions, although their byte counts differ.
std::vector<std::string> FormCaptions() {
    return {"MCR", "Mixer Left Gain", "Mixer Right Gain", "DRC Data", "Bass Data ", "Treble Data", "Volume Data "};
}
// The dummy of model 1 gets a caption of its own in place of "BiQuad 6", so both models give seven
// captions per block.
std::vector<std::string> BiquadCaptions(int model) {
    std::vector<std::string> c;
    for (int i = 0; i < (model == 1 ? 6 : 7); ++i) c.push_back("BiQuad " + std::to_string(i));
    if (model == 1) c.push_back("No BiQuad 6 in ZVA7001, add AllPass Dummy");
    return c;
}
std::vector<std::string> ToneCaptions() {
    return {"odb/Bass data ",   "odb/Treble data ",   "Bass Break data ", "Treble Break data ",
            "Bass delta data ", "Treble delta data ", "Bass Setup data ", "Treble Setup data "};
}
// Puts the caption groups one after another, so an expected listing can be written in the order of
// its blocks.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(EepromImageTest, OneBankListingCaptionsWithTheirBlanks) {
    const Forms f = OneBank();
    EXPECT_EQ(Captions(f.listing),
              Join({{"signature", "ID Byte"}, FormCaptions(), {"add 14 dummy Bytes", "Left Channel Biquad "},
                    BiquadCaptions(2), ToneCaptions(), {"Right Channel Biquad values "}, BiquadCaptions(2)}));
    // Each caption stands right before the bytes it names.
    const std::string head = "signature\r\n2a\r\nID Byte\r\n0\r\nMCR\r\n0\r\nMixer Left Gain\r\n0\r\n0\r\n";
    EXPECT_EQ(f.listing.substr(0, head.size()), head);
    // The last byte has no caption of its own.
    const std::vector<std::string> lines = Lines(f.listing);
    EXPECT_EQ(lines.back(), "0");
    // Counting from the end: one final zero byte, then 15 coefficient lines, then the caption,
    // which makes it the 17th line from the end.
    EXPECT_EQ(lines[lines.size() - 17], "BiQuad 6");
}

TEST_F(EepromImageTest, FiveBankListingCaptions) {
    std::vector<std::string> expected =
        Join({{"signature", "ID Byte"}, FormCaptions(), {"add 14 dummy Bytes", "Left Channel Biquad Set 0"},
              BiquadCaptions(2), ToneCaptions(), {"122 Bytes of Dummy Data"}});
    // Left set 0 is already in the first part, ahead of the tone tables, so this loop starts at 1
    // while the right sets start at 0.
    for (int b = 1; b <= 4; ++b) expected = Join({expected, {"Left Channel Biquad Set " + std::to_string(b)}, BiquadCaptions(2)});
    for (int b = 0; b <= 4; ++b) expected = Join({expected, {"Right Channel Biquad Set " + std::to_string(b)}, BiquadCaptions(2)});
    EXPECT_EQ(Captions(FiveBanks().listing), expected);
}

TEST_F(EepromImageTest, SubDeviceListingsCarryTheSubDevicesOwnCaptions) {
    // The small "left" in the sub-device heading is what the listing contains, and the comparison
    // is exact.
    EXPECT_EQ(Captions(OneBankSub(&sub).listing),
              Join({{"signature", "ID Byte"}, FormCaptions(), {"add 14 dummy Bytes", "Left Channel Biquad "},
                    BiquadCaptions(2), ToneCaptions(), {"left Channel Biquad values for SubDevice"},
                    BiquadCaptions(1), {"Form data for SubDevice"}, FormCaptions()}));

    // Unlike the one-bank listing, this one has no heading before the sub-device's first biquads
    // or its form data. They follow the tone captions directly.
    std::vector<std::string> expected =
        Join({{"signature", "ID Byte"}, FormCaptions(), {"add 14 dummy Bytes", "Left Channel Biquad Set 0"},
              BiquadCaptions(2), ToneCaptions(), BiquadCaptions(1), FormCaptions()});
    for (int b = 1; b <= 4; ++b) expected = Join({expected, {"Left Channel Biquad Set " + std::to_string(b)}, BiquadCaptions(2)});
    // The model caption has no line end of its own.
    expected.push_back("ZVA7001 Right Channel BiquadsSubDevice Right Channel Biquad Set 0");
    // The biquads of right set 0, whose heading is the joined line above. The loop that follows
    // therefore starts at set 1.
    expected = Join({expected, BiquadCaptions(1)});
    for (int b = 1; b <= 4; ++b)
        expected = Join({expected, {"SubDevice Right Channel Biquad Set " + std::to_string(b)}, BiquadCaptions(1)});
    // The left sets come last and start at 1, because left set 0 already stands before the
    // sub-device's form data.
    for (int b = 1; b <= 4; ++b)
        expected = Join({expected, {"SubDevice Left Channel Biquad Set " + std::to_string(b)}, BiquadCaptions(1)});
    EXPECT_EQ(Captions(FiveBanksSub(&sub).listing), expected);
}

TEST_F(EepromImageTest, WithoutAModelOneSubDeviceTheSubDeviceImagesWriteNothing) {
    TZVA7002 other{2, 0x6C, "ZVA7002 B", 0};
    // Two ways to have no usable sub-device: none at all, and one of model 2. Both must leave all
    // three texts empty, without even the signature.
    for (TZVA7000* s : {static_cast<TZVA7000*>(nullptr), static_cast<TZVA7000*>(&other)}) {
        for (const Forms& f : {OneBankSub(s), FiveBanksSub(s)}) {
            EXPECT_EQ(f.hex, "");
            EXPECT_EQ(f.binary, "");
            EXPECT_EQ(f.listing, "");
        }
    }
}

TEST_F(EepromImageTest, BinaryFormWritesTheOtherStreamWhenOneHasFailed) {
    const Bytes expected = ImageOneBank(kNoForm7002, 2);
    std::ostringstream binary, listing;
    // Fails the listing before the first byte. The image must nevertheless be complete, not only
    // begun.
    listing.setstate(std::ios::failbit);
    main.WriteBinaryImage512(binary, listing);
    EXPECT_EQ(AsBytes(binary.str()), expected);
    listing.clear();
    EXPECT_EQ(listing.str(), "");

    std::ostringstream binary2, listing2;
    binary2.setstate(std::ios::badbit);
    main.WriteBinaryImage512(binary2, listing2);
    // The raw bytes are lost here, so the image is recovered from the hex lines between the
    // captions.
    EXPECT_EQ(ParseHexLines(HexLinesOf(listing2.str())), expected);
    binary2.clear();
    EXPECT_EQ(binary2.str(), "");
}

// ------------------------------------------------------------ form data

// Form data comes from the windows' copies of what they last sent.
class EepromFormDataTest : public ::testing::Test {
protected:
    ScratchDir dir;
    RecordingHost host;
    DriverBench bench{0x68};

    // Puts the file into the scratch folder before a test body creates its driver and windows.
    void SetUp() override { dir.Write("ALLPASS.EQ", "4 0\r\n"); }
};

TEST_F(EepromFormDataTest, ModelTwoFormDataFollowsTheCopiesInOrder) {
    TZVA7002 d(1, 0x68, "ZVA7002", 0);
    d.CreateWindows();
    d.UnMute();
    // What the windows sent: the volume at 0 dB (0x010000 each side).
    std::ostringstream hex;
    d.WriteFormDataHex(hex);
    Bytes form = ParseHexLines(hex.str());
    ASSERT_EQ(form.size(), 33u);
    // The volume starts at 1 + 9 + 9 + 6 + 1 + 1 = 27 and takes the last six bytes, three per
    // side.
    EXPECT_EQ(Bytes(form.begin() + 27, form.end()), (Bytes{0x01, 0x00, 0x00, 0x01, 0x00, 0x00}));
    // Compared with the window's copy rather than a fixed number, so the test doesn't depend on
    // which setting the window starts with.
    EXPECT_EQ(form[0], d.FormatForm->Mcr1);

    // Distinct bytes in every copy find their places.
    d.FormatForm->Mcr1 = 0xA1;
    // Each copy gets its own high digit and the index as the low one. A byte in the wrong place
    // then shows both where it came from and its position there.
    for (int i = 0; i < 9; ++i) {
        d.MixerForm->MixerLeftGain[i] = std::uint8_t(0xB0 + i);
        d.MixerForm->MixerRightGain[i] = std::uint8_t(0xC0 + i);
    }
    for (int i = 0; i < 6; ++i) d.DRCForm->RegisterCopy[i] = std::uint8_t(0xD0 + i);
    d.ToneForm->LastBassCode = 0xE1;
    d.ToneForm->LastTrebleCode = 0xE2;
    for (int i = 0; i < 6; ++i) d.VolumeForm->VolumeData[i] = std::uint8_t(0xF0 + i);
    // Built in the order in which the image must hold the copies: control byte, left gains, right
    // gains, DRC, bass, treble, volume.
    Bytes expected = {0xA1};
    for (int i = 0; i < 9; ++i) expected.push_back(std::uint8_t(0xB0 + i));
    for (int i = 0; i < 9; ++i) expected.push_back(std::uint8_t(0xC0 + i));
    for (int i = 0; i < 6; ++i) expected.push_back(std::uint8_t(0xD0 + i));
    expected = expected + Bytes{0xE1, 0xE2};
    for (int i = 0; i < 6; ++i) expected.push_back(std::uint8_t(0xF0 + i));

    std::ostringstream binary, listing;
    d.WriteBinaryImage512(binary, listing);
    const Bytes image = AsBytes(binary.str());
    ASSERT_EQ(image.size(), 496u);
    // The form data follows the signature and the ID byte, so it covers 2 to 34, and the 14 filler
    // bytes start at 35.
    EXPECT_EQ(Bytes(image.begin() + 2, image.begin() + 35), expected);
    EXPECT_EQ(Bytes(image.begin() + 35, image.begin() + 49), Zeros(14));
    d.CloseWindows();
}

TEST_F(EepromFormDataTest, ModelOneFormDataIsSeventeenBytesFromItsCopies) {
    TZVA7001 d(1, 0x68, "ZVA7001");
    d.CreateWindows();
    d.FormatForm->Mcr = 0x69;
    // Model 1 has three gain bytes per side where model 2 has nine.
    for (int i = 0; i < 3; ++i) {
        d.MixerForm->MixerLeftGain[i] = std::uint8_t(0xB0 + i);
        d.MixerForm->MixerRightGain[i] = std::uint8_t(0xC0 + i);
    }
    d.ToneForm->LastBassCode = 0x3E;
    d.ToneForm->LastTrebleCode = 0x72;
    for (int i = 0; i < 6; ++i) d.VolumeForm->VolumeData[i] = std::uint8_t(0xF0 + i);

    std::ostringstream binary, listing;
    d.WriteFormDataBinary(binary, listing);
    // The DRC window never sends, so its two bytes stay zero.
    EXPECT_EQ(AsBytes(binary.str()), (Bytes{0x69, 0xB0, 0xB1, 0xB2, 0xC0, 0xC1, 0xC2, 0x00, 0x00, 0x3E, 0x72, 0xF0,
                                            0xF1, 0xF2, 0xF3, 0xF4, 0xF5}));
    // The captions are the same as for model 2 even though 17 bytes stand under them instead of
    // 33.
    EXPECT_EQ(Captions(listing.str()), FormCaptions());
    d.CloseWindows();
}

// No CreateWindows call here, so there are no copies to read. The writers must cope with that and
// still give the full length, or the blocks behind the form data would move.
TEST(EepromFormDataNoWindows, DriversWithoutWindowsHaveZeroFormData) {
    TZVA7002 d2(0, 0x68, "A", 1);
    TZVA7001 d1(1, 0x6A, "B");
    std::ostringstream h2, h1;
    d2.WriteFormDataHex(h2);
    d1.WriteFormDataHex(h1);
    EXPECT_EQ(ParseHexLines(h2.str()), Zeros(33));
    EXPECT_EQ(ParseHexLines(h1.str()), Zeros(17));
}

}  // namespace
