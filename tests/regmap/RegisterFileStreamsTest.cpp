#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regmap/RegisterFileStreams.h"
#include "support/ScratchDir.h"

using qvn::regmap::RecordHeader;
using qvn::regmap::RecordSyntax;

namespace {

std::vector<std::uint8_t> Body(const std::string& text, int size) {
    TRegisterFileReader t(text);
    return t.ReadHexBytes(size);
}

}  // namespace

TEST(RegisterFileReaderBody, DigitPairsWhateverTheLayout) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;  // data bytes of a 5-byte entry
    } cases[] = {
        {"00 80 00 00 ", {0x00, 0x80, 0x00, 0x00}},
        {"0\n0 8\n0\n\n  0000", {0x00, 0x80, 0x00, 0x00}},
        {"AbcD ef01", {0xAB, 0xCD, 0xEF, 0x01}},
        // Not a hex digit: 89 as either half.
        {"G0 0G 1G GG", {0x90, 0x59, 0x59, 0xD9}},
        // A tab is no blank: it is a digit worth 89.
        {"\t0 11 22 33", {0x90, 0x11, 0x22, 0x33}},
        // Short bodies keep the fill value "0" (0x30), not zero.
        {"12 34", {0x12, 0x34, 0x30, 0x30}},
        {"12 3", {0x12, 0x30, 0x30, 0x30}},
        {"", {0x30, 0x30, 0x30, 0x30}},
        // Any tag letter ends the body, also between the two digits of a byte.
        {"12 X0", {0x12, 0x30, 0x30, 0x30}},
        {"12 3q", {0x12, 0x30, 0x30, 0x30}},
        {"t1 22", {0x30, 0x30, 0x30, 0x30}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> got = Body(c.text, 5);
        ASSERT_EQ(got.size(), 5u) << c.text;
        EXPECT_EQ(std::vector<std::uint8_t>(got.begin() + 1, got.end()), c.bytes) << c.text;
    }
}

TEST(RegisterFileReaderBody, TagLetterIsLeftForTheNextHeader) {
    TRegisterFileReader t("11 2X4c 99 88 77 66 ");
    std::vector<std::uint8_t> first = t.ReadHexBytes(5);
    EXPECT_EQ(first[1], 0x11);
    EXPECT_EQ(first[2], 0x30);
    std::optional<RecordHeader> h = t.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->subaddress, 0x4C);
    std::vector<std::uint8_t> second = t.ReadHexBytes(5);
    EXPECT_EQ(second, (std::vector<std::uint8_t>{0x30, 0x99, 0x88, 0x77, 0x66}));
}

TEST(RegisterFileReaderHeader, RegisterFileHeaders) {
    TRegisterFileReader t("/ X11 a comment\nsome words T K O L Q1 x1F-xAb\tXc");
    std::vector<int> subs;
    while (auto h = t.NextHeader(RecordSyntax::RegisterFile)) subs.push_back(h->subaddress);
    // "Xc" is cut off by the end of the text: no record.
    EXPECT_EQ(subs, (std::vector<int>{0x1F, 0xAB}));
}

TEST(RegisterFileReaderHeader, NonHexHeaderDigitsFormAByte) {
    TRegisterFileReader t("XG0 X0G ");
    auto a = t.NextHeader(RecordSyntax::RegisterFile);
    auto b = t.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->subaddress, 0x90);
    EXPECT_EQ(b->subaddress, 0x59);
}

TEST(RegisterFileReaderHeader, FilterFileHeaders) {
    TRegisterFileReader t("! note X T\nt K o L qa Q5 X3c Qz");
    std::string tags;
    std::string digits;
    while (auto h = t.NextHeader(RecordSyntax::FilterFile)) {
        tags.push_back(h->tag);
        if (h->tag == 'Q') digits.push_back(h->digit);
    }
    EXPECT_EQ(tags, "TKOLQQXQ");
    EXPECT_EQ(digits, "A5Z");
}

TEST(RegisterFileReaderHeader, CommentLongerThanTheLimitIsReadOnAsText) {
    // 253 characters and the line feed are dropped whole.
    std::string fits = "/" + std::string(253, '-') + "\nX01 ";
    TRegisterFileReader a(fits);
    auto ha = a.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(ha);
    EXPECT_EQ(ha->subaddress, 0x01);

    // On a longer line the text after the first 254 characters is ordinary
    // text, so an "X" there begins a record.
    std::string longer = "/" + std::string(254, '-') + "X02 \nX03 ";
    TRegisterFileReader b(longer);
    std::vector<int> subs;
    while (auto h = b.NextHeader(RecordSyntax::RegisterFile)) subs.push_back(h->subaddress);
    EXPECT_EQ(subs, (std::vector<int>{0x02, 0x03}));

    std::string within = "/" + std::string(253, '-') + "X02 \nX03 ";
    TRegisterFileReader c(within);
    subs.clear();
    while (auto h = c.NextHeader(RecordSyntax::RegisterFile)) subs.push_back(h->subaddress);
    EXPECT_EQ(subs, (std::vector<int>{0x03}));
}

TEST(RegisterFileReaderHeader, BangIsACommentInFilterFilesOnly) {
    TRegisterFileReader reg("!X05 \n");
    auto h = reg.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->subaddress, 0x05);
    TRegisterFileReader filt("!X05 \n");
    EXPECT_FALSE(filt.NextHeader(RecordSyntax::FilterFile));
}

TEST(RegisterFileWriter, HexBytesAreTwoLowerCaseDigitsAndABlank) {
    TRegisterFileWriter out;
    out.WriteHexByte(0x00);
    out.WriteHexByte(0x0A);
    out.WriteHexByte(0xCB);
    EXPECT_EQ(out.Text(), "00 0a cb ");
}

TEST(RegisterFileReaderOpen, ReadsAsTextModeDoes) {
    qvn::test::ScratchDir dir;
    // CR dropped, LF and CR LF alike, nothing after a Ctrl-Z.
    dir.Write("a.cfg", "X01 \r\n11 22\r\n33 44 \nX02 \x1aX03 ");
    TRegisterFileReader in;
    ASSERT_TRUE(in.Open("a.cfg"));
    auto first = in.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(first);
    EXPECT_EQ(in.ReadHexBytes(5), (std::vector<std::uint8_t>{0x30, 0x11, 0x22, 0x33, 0x44}));
    auto second = in.NextHeader(RecordSyntax::RegisterFile);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->subaddress, 0x02);
    EXPECT_FALSE(in.NextHeader(RecordSyntax::RegisterFile));

    // Relative names match ignoring case, as the windows list them upper-cased.
    TRegisterFileReader upper;
    EXPECT_TRUE(upper.Open("A.CFG"));
    TRegisterFileReader missing;
    EXPECT_FALSE(missing.Open("missing.cfg"));
    EXPECT_FALSE(missing.Open(""));
    EXPECT_FALSE(missing.Open("."));

    // The last line needs no line end, and none is made up: a header cut off
    // by the end stays cut off.
    dir.Write("cut.cfg", "X0");
    TRegisterFileReader cut;
    ASSERT_TRUE(cut.Open("cut.cfg"));
    EXPECT_FALSE(cut.NextHeader(RecordSyntax::RegisterFile));
}
