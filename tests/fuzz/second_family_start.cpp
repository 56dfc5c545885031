// One whole start-up of the tool on a copy of the sample folder with the
// board of two second-family chips (QV_7100x2.dat, driving the port), whose
// demo panel reads default.demo and the list and register files it names.
// The input replaces one file of the folder: its first line says which
// ("demo", "register" for DEMO1.cfg, "list" for FLAT.EQ71, "config" for
// QV_7100x2.dat; anything else makes the whole input the demo file).
// Whatever the file holds, the tool comes up (or, for a configuration
// file, ends as it says), every transfer goes to a configured chip, and
// afterwards each chip holds what its register map says: the last bytes
// written to a register are the map's (but for the registers the chip fills
// or answers itself), and a chip left muted is one whose map says muted.
// Demo and list files of more than 32 lines are left out: each line may send
// a whole register file, so they only take longer.
// Seeds: tests/fuzz/seeds/second_family_start/ (a file of each role).
// corpus: fresh at every run (a start-up takes about a second)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/DeviceFactory.h"
#include "app/DeviceTable.h"
#include "app/Entry.h"
#include "app/Process.h"
#include "fuzz/FuzzBus.h"
#include "fuzz/FuzzInput.h"
#include "platform/components/Testing.h"
#include "platform/system/Files.h"
#include "regmap/ConfigData7100.h"

namespace fs = std::filesystem;

namespace {

using qvn::fuzz::Frame;

const char* const kConfig = "QV_7100x2.dat";

std::string Folder() { return qvn::fuzz::ScratchFolder() + "/data"; }

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

// The sample folder's files as they were copied, to put back after a run.
std::map<std::string, std::string>& Originals() {
    static std::map<std::string, std::string> files;
    return files;
}

// A copy of the sample folder whose configuration drives the port.
void MakeFolder() {
    fs::create_directories(Folder());
    for (const auto& entry : fs::directory_iterator(QVN_SOURCE_DIR "/data"))
        if (entry.is_regular_file()) {
            std::string bytes = Read(entry.path());
            const std::string name = entry.path().filename().string();
            if (name == kConfig) {
                const std::size_t tag = bytes.find("{{D\r\n");
                if (tag == std::string::npos || bytes[tag + 5] != 'T') std::abort();
                bytes[tag + 5] = 'F';
            }
            Originals()[name] = bytes;
            Write(name, bytes);
        }
}

// Registers whose content the chip makes or answers itself: the dither seeds
// it reads back, the memory command and data, its own words and status.
bool ChipOwned(int position) {
    return position == 0xC7 || position == 0xEC || position == 0xED || position >= 0xFD;
}

// What the chip at `address` holds after the writes: per position, the data
// bytes last written. A write longer than its entry goes on into the entries
// of the following subaddresses, as the chip steps on.
std::map<int, Frame> ChipContent(const std::vector<Frame>& writes, std::uint8_t address,
                                 const TConfigData7100Form& map) {
    std::map<int, Frame> content;
    for (const Frame& f : writes) {
        if (f.size() < 3 || f[0] != address) continue;
        std::size_t next = 2;
        for (int s = f[1]; s <= 0xFF && next < f.size(); ++s) {
            const std::size_t size = std::size_t(map.EntrySize(std::uint8_t(s)) - 1);
            if (f.size() - next < size) break;  // a part of a register: nothing the check can use
            content[map.PositionOfSubaddress(std::uint8_t(s))] = Frame(f.begin() + long(next), f.begin() + long(next + size));
            next += size;
        }
    }
    return content;
}

void CheckChipsAgreeWithMaps(const std::vector<Frame>& frames, const std::vector<Frame>& writes) {
    std::vector<std::uint8_t> chips;
    for (int k = 0; k < DeviceCount; ++k) chips.push_back(DeviceAddress[k] & 0xFE);
    for (const Frame& f : frames) {
        bool known = false;
        for (std::uint8_t c : chips) known = known || (f.at(0) & 0xFE) == c;
        if (!known) std::abort();
    }
    for (int k = 0; k < DeviceCount; ++k) {
        const TConfigData7100Form* map = ConfigDataForms[k];
        // Two positions at one address are one chip on the bus, which holds
        // what the later map sent; the file alone is wrong there.
        if (!map || std::count(chips.begin(), chips.end(), chips[k]) > 1) continue;
        for (const auto& [position, bytes] : ChipContent(writes, map->DeviceAddress(), *map)) {
            if (ChipOwned(position)) continue;
            const TRegisterEntry* e = map->EntryAt(position);
            const Frame held(e + 1, e + TConfigData7100Form::SizeAt(position));
            // The bulk mute lives in the chip alone; it may be over only
            // when the map says muted.
            if (position == 0xF0) {
                if (bytes[0] == 0xFF && !map->IsMuted()) std::abort();
                continue;
            }
            if (bytes != held) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvn::fuzz::StartApplication();
    MakeFolder();
    qvn::app::SetProcessEnder([](int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = qvn::fuzz::Text(data, size);
    const std::size_t end = input.find('\n');
    const std::string role = input.substr(0, end);
    const std::string rest = end == std::string::npos ? std::string() : input.substr(end + 1);
    const std::map<std::string, std::string> roles = {
        {"demo", "default.demo"}, {"register", "DEMO1.cfg"}, {"list", "FLAT.EQ71"}, {"config", kConfig}};
    const auto named = roles.find(role);
    const std::string file = named == roles.end() ? "default.demo" : named->second;
    const std::string& bytes = named == roles.end() ? input : rest;
    // Every line of a demo or list file may load and send a register file;
    // a few dozen lines show all a start-up does, more only take longer.
    if ((file == "default.demo" || file == "FLAT.EQ71") && std::count(bytes.begin(), bytes.end(), '\n') > 32) return 0;
    Write(file, bytes);

    const std::string startFolder = qvn::sys::CurrentDirectory();
    qvn::testing::ResetSeams();
    ClearDeviceTable();
    PortSelection = 0;
    I2CBypass = 0;
    qvn::fuzz::TheWire().Clear();
    qvn::testing::ChooseNextFile(Folder() + "/" + kConfig);
    const int result = qvn::app::RunEntry(false);
    if (file != kConfig && (result != -1 || DeviceCount != 2)) std::abort();
    if (result == -1) {
        const qvn::fuzz::Wire& wire = qvn::fuzz::TheWire();
        CheckChipsAgreeWithMaps(wire.Frames(), wire.Writes());
    }

    DeleteDevices();
    qvn::app::DestroyGlobalWindows();
    ClearDeviceTable();
    qvn::testing::ResetSeams();
    I2CBypass = 0;
    qvn::sys::SetCurrentDirectory(startFolder);
    Write(file, Originals()[file]);
    return 0;
}
