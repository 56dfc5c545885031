#include "family2/FilterRows7100Form.h"

#include <exception>

#include "app/DeviceTable.h"
#include "drivers/DriverHost.h"
#include "family2/NodeGlyphReport.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"

// Creates rowCount empty row slots, which the derived window must fill before CoefficientRow is
// used. The two texts are kept as pointers, so they must outlive the window.
TFilterRows7100Form::TFilterRows7100Form(int deviceIndex, std::uint8_t address, std::uint8_t address2, int* bank,
                                         int rowCount, const char* filePattern, const char* noFilesText)
    : TDevice7100Form(deviceIndex, address, address2, bank),
      rows_(std::size_t(rowCount)),
      filePattern_(filePattern),
      noFilesText_(noFilesText) {}

TFilterRows7100Form::~TFilterRows7100Form() = default;

void TFilterRows7100Form::ReloadFromMap() {
    ReloadEdits();
    RefreshFilterList();
}

void TFilterRows7100Form::FindFilterFiles() { files_ = FindFilesOfKind(filePattern_, noFilesText_); }

void TFilterRows7100Form::RefreshFilterList() {
    FindFilterFiles();
    ShowFileList(FilterList(), files_);
}

void TFilterRows7100Form::ChannelRadioButtonClick() {
    ReloadEdits();
    RefreshFilterList();
}

bool TFilterRows7100Form::LoadFilterIntoMap(TConfigData7100Form& map, int selector, const std::string& name) {
    try {
        map.LoadFilterFileNamed(selector, 0, name);
    } catch (const std::exception&) {
        // The window is hidden before the warning appears, and false tells the caller to skip what
        // should follow a successful load.
        Hide();
        DriverHost().ShowLowResourcesWarning();
        return false;
    }
    return true;
}

void TFilterRows7100Form::RefreshPages() {
    const int d = DeviceIndex();
    if (d >= 0 && d < 4) {
        const qvn::family2::TNodeGlyphReport once;
        if (ZOPPage1[d]) ZOPPage1[d]->RefreshNodeGlyphs();
        if (ZOPPage2[d]) ZOPPage2[d]->RefreshNodeGlyphs();
    }
}
