#pragma once
// A board with second-family chips (and, where a test asks, other chips)
// at configuration positions, each second-family chip with its register map
// and its two block-diagram pages as the device set-up makes them: captions
// and offsets by chip order, editors created right after the pages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/DeviceTable.h"
#include "family2/GainNodeTable.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "platform/components/Testing.h"
#include "regmap/ConfigData7100.h"
#include "support/RecordingHost.h"
#include "support/ScratchDir.h"
#include "support/SimBoard.h"
#include "support/StatusCapture.h"

namespace qvn::test {

struct PagePosition {
    const char* type;  // "ZVA7100" gets a map and pages
    std::uint8_t address;
};

class PageBench {
public:
    explicit PageBench(const std::vector<PagePosition>& positions) {
        qvn::testing::ResetSeams();
        ClearDeviceTable();
        // The glyph files come from the sample working folder.
        dir.CopyFrom(SampleDataDir());
        savedFolder_ = ProgramDirectory;
        ProgramDirectory = dir.Path().string();
        int order = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const int p = int(i);
            std::snprintf(DeviceType[p], sizeof DeviceType[p], "%s", positions[i].type);
            DeviceAddress[p] = positions[i].address;
            board().AddChip(positions[i].address);
            if (std::string(positions[i].type) != "ZVA7100") continue;
            Index7100[order] = p;
            ConfigDataForms[p] = new TConfigData7100Form(positions[i].address);
            const int offset = ZOPPageOffset(order);
            ZOPPage1[p] = new TZOPFormPage1(positions[i].address, p, ZOPPageCaption(order, 1), offset);
            ZOPPage2[p] = new TZOPFormPage2(positions[i].address, p, ZOPPageCaption(order, 2), offset);
            ZOPPage1[p]->CreateGainForm();
            ZOPPage2[p]->CreateGainForm();
            ++order;
        }
        DeviceCount = int(positions.size());
    }
    ~PageBench() {
        for (int i = 0; i < 4; ++i) {
            delete ZOPPage1[i];
            delete ZOPPage2[i];
            delete ConfigDataForms[i];
        }
        ClearDeviceTable();
        ProgramDirectory = savedFolder_;
        qvn::testing::ResetSeams();
    }
    PageBench(const PageBench&) = delete;
    PageBench& operator=(const PageBench&) = delete;

    SimBoard& board() { return bus.board; }
    std::vector<std::vector<std::uint8_t>> Writes() const { return bus.board.WriteFrames(); }
    // Every write but the status polls of the busy waits (the subaddress
    // 0xFF alone).
    std::vector<std::vector<std::uint8_t>> WritesButPolls() const {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : Writes())
            if (!(f.size() == 2 && f[1] == 0xFF)) out.push_back(f);
        return out;
    }
    void ClearWrites() { bus.board.Clear(); }

    ScratchDir dir;
    SimBus bus;
    StatusCapture status;
    RecordingHost host;

private:
    std::string savedFolder_;
};

// The page (1 or 2) of the chip at a configuration position.
inline TZOPPage* PageOf(int page, int position) {
    return page == 1 ? static_cast<TZOPPage*>(ZOPPage1[position]) : static_cast<TZOPPage*>(ZOPPage2[position]);
}

// A page's node button by its name.
inline TSpeedButton* Node(TZOPPage* page, const char* button) {
    return page->NodeButton(qvn::family2::FindGainNodeButton(page->PageNumber(), button));
}

// The ring colour of a glyph, which tells which of the three it is.
inline TColor GlyphColour(TSpeedButton* b) { return b->Glyph()->Canvas()->Pixels(6, 1); }

}  // namespace qvn::test
