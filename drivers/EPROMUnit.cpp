#include "drivers/EPROMUnit.h"

#include <cstdio>

#include "app/DeviceTable.h"
#include "bus/I2CForm.h"
#include "drivers/DriverHost.h"
#include "drivers/ZVA7000.h"
#include "platform/system/FileWriter.h"
#include "platform/system/Files.h"
#include "platform/system/TextFiles.h"

TEPROMForm* EPROMForm = nullptr;

namespace {

constexpr const char* kTempFile = "temp.txt";
constexpr std::uint8_t kEepromAddress = 0xA0;
constexpr int kEepromBytes512 = 512;
constexpr int kEepromBytes2048 = 2048;
// Two address bytes reach 13 bits (SplitEepromAddress).
constexpr int kEepromWordAddresses = 0x2000;
constexpr double kWriteCycleUs = 4000.0;

void Say(const std::string& text) { Application->MessageBox(text, "", MB_OK); }

void Status(const std::string& text, TStatusColour background = TStatusColour::Unchanged,
            TStatusColour font = TStatusColour::Unchanged) {
    DriverHost().SetStatus(text, background, font);
}

// The image writers put the CR LF line ends of the text files themselves, so
// the bytes go out as written. A stream that could not be opened (or was
// never asked for) stays failed, so the writers pass it over. An image file
// takes the place of an older one only when it was written whole.
void OpenForWriting(qvn::sys::FileOutputStream& stream, const std::string& name) { stream.Open(name); }

// The file, written whole, is in place; an open stream that failed leaves
// the old file as it was and is reported with `failure`.
bool CommitOrSay(qvn::sys::FileOutputStream& stream, const char* failure) {
    if (!stream.is_open()) return false;
    if (stream.Commit()) return true;
    Say(failure);
    return false;
}

}  // namespace

int WaitEepromWriteCycle() {
    // The bus master's wait is the same stopwatch spin and bounded even when
    // the clock never moves.
    if (TI2CBusMaster::DelayMicroseconds(kWriteCycleUs)) return 1;
    Status("ERROR");
    return 0;
}

TEPROMForm::TEPROMForm() {
    BuildLayout();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Create();
}

TEPROMForm::~TEPROMForm() { delete SaveDialog; }

void TEPROMForm::FormCreate() {
    SaveDialog->SetOptions(SaveDialog->Options() | ofOverwritePrompt);
    DialogDirectory = qvn::sys::CurrentDirectory();
}

void TEPROMForm::FormActivate() {
    if (!firstActivation_) return;
    firstActivation_ = false;
    ImageDriver = MainDevice;
    if (ImageDriver) {
        EPROMLabel->SetCaption(ImageDriver->LabelText());
        // The sub-device images are not offered.
        TStringList* items = EPROMRadioGroup->Items();
        for (const char* kind : {"2.1     512", "2.1     2048"}) {
            const int i = items->IndexOf(kind);
            if (i >= 0) items->Delete(i);
        }
    } else {
        EPROMLabel->SetCaption(kNoEpromDevice);
        EPROMRadioGroup->Hide();
        FileGroupBox->Hide();
        CreateFilesButton->SetEnabled(false);
    }
}

std::string TEPROMForm::SelectedSize() const {
    const int i = EPROMRadioGroup->ItemIndex();
    TStringList* items = const_cast<TRadioGroup*>(EPROMRadioGroup)->Items();
    return i >= 0 && i < items->Count() ? items->Strings(i) : std::string();
}

void TEPROMForm::ShowNoDevice() {
    EEPROMStatusLabel->SetCaption(kNoEpromDevice);
    Status(kNoEpromDevice);
}

void TEPROMForm::CreateFilesButtonClick() {
    if (!ImageDriver) {
        ShowNoDevice();
        return;
    }
    qvn::sys::SetCurrentDirectory(DialogDirectory);

    qvn::sys::FileOutputStream text;
    qvn::sys::FileOutputStream binary;
    if (TextFileCheckBox->Checked()) {
        SaveDialog->SetTitle("Save to Text File");
        SaveDialog->SetDefaultExt("txt");
        SaveDialog->SetFileName("");
        SaveDialog->SetFilterIndex(3);
        if (SaveDialog->Execute()) {
            TextFileName = SaveDialog->FileName();
            OpenForWriting(text, TextFileName);
            if (!text.is_open()) Say("Failure to create text file");
        }
    }
    if (BinaryFileCheckBox->Checked()) {
        SaveDialog->SetTitle("Save to Binary File");
        SaveDialog->SetDefaultExt("bin");
        SaveDialog->SetFileName("");
        SaveDialog->SetFilterIndex(1);
        if (SaveDialog->Execute()) {
            BinaryFileName = SaveDialog->FileName();
            OpenForWriting(binary, BinaryFileName);
            if (!binary.is_open()) Say("Failure to create binary file");
        }
    }

    const std::string size = SelectedSize();
    if (size == kSize512)
        ImageDriver->WriteBinaryImage512(binary, text);
    else if (size == kSize2048)
        ImageDriver->WriteBinaryImage2048(binary, text);

    const bool textWritten = CommitOrSay(text, "Failure to create text file");
    const bool binaryWritten = CommitOrSay(binary, "Failure to create binary file");
    if (textWritten || binaryWritten) Status("EPROM Files Created");

    DialogDirectory = qvn::sys::CurrentDirectory();
    MakeWorkingFolderCurrent();
}

void TEPROMForm::WriteToEEPROMClick() {
    if (!ImageDriver) {
        ShowNoDevice();
        return;
    }
    TextFileName = kTempFile;
    qvn::sys::FileOutputStream text;
    OpenForWriting(text, TextFileName);

    EEPROMStatusLabel->SetCaption("Working");
    WriteToEEPROM->SetCaption("WORKING");
    WriteToEEPROM->SetEnabled(false);
    // Programming blocks for seconds: both are painted now, and the event
    // loop gets one pass to hand the picture to the display, before the run.
    EEPROMStatusLabel->Repaint();
    WriteToEEPROM->Repaint();
    Application->ProcessMessages();

    // Every way out of the handler gives the button back.
    struct Restore {
        TEPROMForm* f;
        ~Restore() {
            f->EEPROMStatusLabel->SetCaption("Make a Selection");
            f->WriteToEEPROM->SetCaption("EEPROM Write");
            f->WriteToEEPROM->SetEnabled(true);
        }
    } restore{this};

    if (!text.is_open()) {
        Say("Failure to create text file");
        return;
    }
    const std::string size = SelectedSize();
    if (size == kSize512) {
        ImageDriver->WriteHexImage512(text);
    } else if (size == kSize2048) {
        const int type = TypeEEPROMRadioGroup->ItemIndex();
        if (type < 0 || TypeEEPROMRadioGroup->Items()->Strings(type) != "24C16") {
            text.Commit();  // left empty, as every run starts it
            Say("cannot write 2048 to a 24C04");
            return;
        }
        ImageDriver->WriteHexImage2048(text);
    } else {
        text.Commit();
        Status("EEPROM NOT Created");
        Say("EEPROM NOT Created");
        return;
    }
    // A part of an image in the EEPROM would be worse than the old one.
    if (!CommitOrSay(text, "Failure to create text file")) return;

    const TProgramResult result =
        TypeEEPROMRadioGroup->Visible() ? ProgramEepromByteAddressed() : ProgramEepromWordAddressed();
    ReportProgramming(result);
}

void TEPROMForm::SplitEepromAddress(int n, std::uint8_t& high, std::uint8_t& low) {
    high = static_cast<std::uint8_t>((n & 0x1F00) >> 8);
    low = static_cast<std::uint8_t>(n & 0xFF);
}

bool ReadEepromImageText(const std::string& name, int maxBytes,
                         const std::function<void(int, std::uint8_t)>& byte) {
    qvn::sys::TextReader in;
    if (!in.Open(name)) return false;
    unsigned value = 0;  // a line without a number repeats the previous value
    std::string line;
    for (int k = 0; k < maxBytes && in.ReadLine(line, 2); ++k) {
        unsigned v = 0;
        if (std::sscanf(line.c_str(), "%x", &v) == 1) value = v & 0xFF;
        byte(k, static_cast<std::uint8_t>(value));
    }
    return true;
}

template <class WriteFn>
TEPROMForm::TProgramResult TEPROMForm::ProgramEeprom(WriteFn write, int imageBytes) {
    TProgramResult result;
    // A temp.txt longer than the image is not the one just written: what lies
    // beyond the image would only wrap round and overwrite its start.
    result.opened = ReadEepromImageText(TextFileName, imageBytes, [&](int k, std::uint8_t value) {
        WaitEepromWriteCycle();
        ++result.writes;
        if (!write(k, value)) ++result.failures;
    });
    if (!result.opened) Say("Failure to open text file");
    return result;
}

TEPROMForm::TProgramResult TEPROMForm::ProgramEepromByteAddressed() {
    const int imageBytes = SelectedSize() == kSize2048 ? kEepromBytes2048 : kEepromBytes512;
    return ProgramEeprom(
        [](int k, std::uint8_t value) {
            // Each 256-byte block has its own device address, 0xA0 to 0xAE;
            // no byte ever goes to another chip's address.
            const auto device = static_cast<std::uint8_t>(kEepromAddress | ((k >> 7) & 0x0E));
            const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(k & 0xFF), value};
            return I2CForm && I2CForm->I2CWrite(device, bytes);
        },
        imageBytes);
}

TEPROMForm::TProgramResult TEPROMForm::ProgramEepromWordAddressed() {
    return ProgramEeprom(
        [](int k, std::uint8_t value) {
            std::uint8_t bytes[3] = {0, 0, value};
            SplitEepromAddress(k, bytes[0], bytes[1]);
            return I2CForm && I2CForm->I2CWrite(kEepromAddress, bytes);
        },
        kEepromWordAddresses);
}

void TEPROMForm::ReportProgramming(const TProgramResult& result) {
    if (!result.opened) return;
    if (result.writes == 0) {
        // Nothing was programmed: no image came out of the source.
        Status("EEPROM NOT Created");
        Say("EEPROM NOT Created");
        return;
    }
    if (result.failures > 0) {
        const std::string text = "EEPROM Write failed: " + std::to_string(result.failures) + " of " +
                                 std::to_string(result.writes) + " bytes not acknowledged";
        EEPROMStatusLabel->SetCaption("EEPROM Failed");
        Status(text, TStatusColour::Red, TStatusColour::Yellow);
        Say(text);
        return;
    }
    EEPROMStatusLabel->SetCaption("EEPROM Done");
    Status("EEPROM Done   ");
    Application->MessageBox("EEPROM Done", "Success", MB_OK);
    Status("Ready         ");
}
