#pragma once
// The biquad group windows of the second-family chips. Each group is a run
// of consecutive biquad registers (20 data bytes each); the user picks a
// "*.EQ710X" filter file for a group and presses its "LOAD" button: the file
// goes into the chip's register map and the whole group is written to the
// chip in one block. TBQ4_7100Form holds six groups of four biquads,
// TBQ12_7100Form three channel sets of twelve; one class does both, the
// group table is its data.
//
// Nothing is read from the chip or the map when a window opens.
#include <cstdint>
#include <string>
#include <vector>

#include "family2/Device7100Form.h"

struct TBiquadGroup {
    const char* Label;
    const char* ButtonName;
    std::uint8_t First, Last;  // registers, both written
};

class TBiquadGroupForm : public TDevice7100Form {
public:
    static constexpr int kMaxFiles = 50;

    // The file search, then every combo box gets the names: box 1 the first,
    // box k name k when there are that many, else the first. With no file the
    // boxes keep what they hold.
    void RefreshFilterLists();
    // Sorted, upper-case names of the working folder's filter files (50 at
    // most); "No EQ710X Files Exist" when there is none.
    void FindFilterFiles();
    // The group of the pressed "LOAD" button from the named file: loaded into
    // the window's chip's map, the group written whole. False when the button
    // is none of this window's.
    bool LoadFilterSet(TObject* button, const std::string& name);
    void LoadBitBtnClick(int group);
    void AOKBitBtnClick() { Hide(); }

    const std::vector<TBiquadGroup>& Groups() const { return groups_; }
    int Kind() const { return kind_; }
    const std::vector<std::string>& FileNames() const { return files_; }

    // ---- components (group k at index k - 1, top to bottom)
    TLabel* TitleLabel = nullptr;
    std::vector<TLabel*> GroupLabels;
    std::vector<TComboBox*> ComboBoxes;
    std::vector<TBitBtn*> LoadBitBtns;
    // Under the combo boxes and never read.
    std::vector<TRadioButton*> RadioButtons;
    TBitBtn* AOKBitBtn = nullptr;

protected:
    TBiquadGroupForm(const char* name, const char* title, int kind, std::vector<TBiquadGroup> groups,
                     int clientHeight, int deviceIndex, std::uint8_t address, std::uint8_t secondAddress, int* bank);
    // Opening the window on a chip only refreshes the lists.
    void ReloadFromMap() override { RefreshFilterLists(); }

private:
    void BuildLayout(const char* name, const char* title, int clientHeight);  // forms/family2/BQ7100FormLayout.cpp
    int kind_;
    std::vector<TBiquadGroup> groups_;
    std::vector<std::string> files_;
};

class TBQ4_7100Form : public TBiquadGroupForm {
public:
    TBQ4_7100Form();
    TBQ4_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address);
    TBQ4_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address, std::uint8_t secondAddress);
};

class TBQ12_7100Form : public TBiquadGroupForm {
public:
    TBQ12_7100Form();
    TBQ12_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address);
    TBQ12_7100Form(int deviceIndex, TComponent* owner, int* bank, std::uint8_t address, std::uint8_t secondAddress);
};

extern TBQ4_7100Form* BQ4_7100Form;
extern TBQ12_7100Form* BQ12_7100Form;
