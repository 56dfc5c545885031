// The register and filter files of the sample working folder data/ are made
// here: the register file by the map's own writer, the filter files (which
// the tool never writes) from the same record layout. Run with
// QVN_REGENERATE_SAMPLES=1 to write them anew; otherwise the test checks that
// the stored files are still exactly what they are made from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/TextFiles.h"
#include "regmap/ConfigData7100.h"
#include "regmap/RegisterFileStreams.h"
#include "support/ScratchDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kUnity = {0x00, 0x80, 0x00, 0x00};  // 1.0 in 5.23
constexpr std::uint8_t kFlatToneCode = 114;

// Volumes at 0 dB, tone flat, slew rate 2048; every other register zero.
std::string NeutralRegisterFile() {
    TConfigData7100Form map(0x68);
    std::uint8_t volume[5] = {0, 0x00, 0x80, 0x00, 0x00};
    map.StoreCh1Volume(volume);
    map.StoreCh2Volume(volume);
    map.StoreCh3Volume(volume);
    map.StoreBassCodes(kFlatToneCode, kFlatToneCode, kFlatToneCode);
    map.StoreTrebleCodes(kFlatToneCode, kFlatToneCode, kFlatToneCode);
    const std::uint8_t slew[5] = {0xF1, 0x00, 0x00, 0x00, 0x40};
    map.StoreRegister(0xF1, slew);
    TRegisterFileWriter out;
    map.SaveRegisters(out);
    return out.Text();
}

// One record body: four bytes a line, as the register files have it.
std::string BodyText(const Bytes& data) {
    TRegisterFileWriter out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        out.WriteHexByte(data[i]);
        if (i % 4 == 3) out.EndLine();
    }
    return out.Text();
}

Bytes PassThroughBiquad() {
    Bytes b(20, 0x00);
    std::copy(kUnity.begin(), kUnity.end(), b.begin());
    return b;
}

std::string FlatBiquads() {
    std::string t = "/ Pass-through biquads: the first coefficient 1.0, the other four 0.\n"
                    "/ Q1 to Q4 serve a group of four, Q1 to QC a channel's twelve.\n";
    const char digits[] = "123456789ABC";
    for (int i = 0; i < 12; ++i) t += std::string("Q") + digits[i] + "\n" + BodyText(PassThroughBiquad());
    return t;
}

std::string FlatLoudness() {
    return "/ Pass-through loudness biquad of the selected channel.\nL\n" + BodyText(PassThroughBiquad());
}

std::string SampleDrc() {
    return "/ DRC curve records T, K and O of the selected block, all zero.\n"
           "T\n" + BodyText(Bytes(16, 0)) + "K\n" + BodyText(Bytes(12, 0)) + "O\n" + BodyText(Bytes(16, 0));
}

struct Sample {
    const char* name;
    std::string text;  // "\n" line ends; stored as CR LF
};

std::vector<Sample> Samples() {
    return {
        {"NEUTRAL.cfg", NeutralRegisterFile()},
        {"FLAT.EQ710X", FlatBiquads()},
        {"FLAT.LD710X", FlatLoudness()},
        {"SAMPLE.DR710X", SampleDrc()},
    };
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SampleFiles, StoredFilesAreWhatTheyAreMadeFrom) {
    const bool regenerate = std::getenv("QVN_REGENERATE_SAMPLES") != nullptr;
    for (const Sample& s : Samples()) {
        const std::filesystem::path path = qvn::test::SampleDataDir() / s.name;
        if (regenerate) {
            qvn::sys::TextWriter out;
            ASSERT_TRUE(out.Open(path.string())) << path;
            out.Write(s.text);
            ASSERT_TRUE(out.Close()) << path;
        }
        EXPECT_EQ(ReadBytes(path), WithCrLf(s.text)) << s.name << " (QVN_REGENERATE_SAMPLES=1 rewrites it)";
    }
}

TEST(SampleFiles, LoadIntoTheMap) {
    qvn::test::ScratchDir dir;
    dir.CopyFrom(qvn::test::SampleDataDir());
    TConfigData7100Form map(0x68);
    map.LoadRegisterFile("NEUTRAL.cfg");
    EXPECT_EQ(map.Ch1VolumeDb(), 0.0);
    EXPECT_EQ(map.Ch3BassDb(), 0.0f);
    EXPECT_EQ(map.EntryAt(0xF1)[4], 0x40);

    map.LoadFilterFileNamed(2, 12, "FLAT.EQ710X");
    map.LoadFilterFileNamed(6, 4, "FLAT.EQ710X");
    map.LoadFilterFileNamed(3, 0, "FLAT.LD710X");
    for (int p : {0x5B, 0x66, 0x48, 0x4B, 0xB0}) {
        EXPECT_EQ(TConfigData7100Form::CoefficientValue(map.EntryAt(p)), 1.0) << p;
        EXPECT_EQ(map.EntryAt(p)[20], 0x00) << p;
    }
    std::fill(map.EntryAt(0xB7) + 1, map.EntryAt(0xB7) + 17, 0x55);
    map.LoadFilterFileNamed(3, 0, "SAMPLE.DR710X");
    EXPECT_EQ(map.EntryAt(0xB7)[16], 0x00);
}
