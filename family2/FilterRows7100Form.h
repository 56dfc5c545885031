#pragma once
// TFilterRows7100Form: a second-family window that edits rows of coefficients
// of the chosen channel of a chip and loads that channel's filter from the
// working folder's files of one kind (".DR710X", ".LD710X"). Choosing a chip
// or a channel re-reads the rows from the chip's map and refreshes the list
// of files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "family2/Device7100Form.h"
#include "windowkit/CoefficientRow.h"

class TComboBox;
class TConfigData7100Form;

class TFilterRows7100Form : public TDevice7100Form {
public:
    ~TFilterRows7100Form() override;

    // The map's bytes of the chosen channel into the rows.
    virtual void ReloadEdits() = 0;
    void FindFilterFiles();
    void RefreshFilterList();
    const std::vector<std::string>& FilterFiles() const { return files_; }

    qvn::windowkit::TCoefficientRow& CoefficientRow(int row) { return *rows_[std::size_t(row)]; }

    // ---- handlers

    void ChannelRadioButtonClick();
    void CancelBitBtnClick() { Hide(); }

protected:
    TFilterRows7100Form(int deviceIndex, std::uint8_t address, std::uint8_t address2, int* bank, int rowCount,
                        const char* filePattern, const char* noFilesText);

    // The window's list of the files.
    virtual TComboBox* FilterList() const = 0;
    // The rows from the chip's map, then the file list.
    void ReloadFromMap() override;
    // Loads the named file into this chip's map only: the filter goes to
    // this chip alone, so the other chips' maps must keep matching what those
    // chips hold. A failure inside the load hides the window and shows the
    // low-resources warning; false then.
    bool LoadFilterIntoMap(TConfigData7100Form& map, int selector, const std::string& name);
    // A filter file may set any register, node gains included: both pages
    // of the chip redraw their node glyphs.
    void RefreshPages();

    // Made by the window, one a row, after its layout.
    std::vector<std::unique_ptr<qvn::windowkit::TCoefficientRow>> rows_;

private:
    const char* filePattern_;
    const char* noFilesText_;
    std::vector<std::string> files_;
};
