#pragma once
// The transfer log: every write transfer of the bus master as one line of
// "DataLog.txt" in the current directory, e.g. "{0x68 0x4 0x0 0x1f }" CR LF.
//
// The main window owns the one object: it creates it, hands it to the bus
// master (TI2CForm::SetDataLog, which sets the global DataLog), connects its
// DL button through SetView and calls Enable(1). Texts for the status line go
// through qvn::bus::ShowStatus. At exit it calls Detach before deleting the
// object, so that no later transfer reaches a deleted log.
#include <functional>
#include <string>

#include "platform/system/FileWriter.h"

class TDataLog {
public:
    // The main window's DL button; unset members are skipped.
    struct View {
        std::function<void(bool visible)> ShowButton;
        std::function<void(const std::string& caption)> SetButtonCaption;
    };

    static constexpr const char* FileName = "DataLog.txt";

    TDataLog() = default;
    ~TDataLog();
    TDataLog(const TDataLog&) = delete;
    TDataLog& operator=(const TDataLog&) = delete;

    void SetView(View view);

    // Enabled = (flag == 1), logging off; the button shown when enabled, "DL OFF".
    void Enable(int flag);
    // The DL button: opens a new, empty log ("DL ON ") or closes it ("DL OFF").
    void Toggle();
    // Creates or empties the file; 1 on success ("DataLog.txt opened"), else 0
    // ("DataLog.txt open error").
    int Open();
    // Only while logging: "DL OFF", "Ready", file closed.
    void Close();
    // Only while logging: the character; any but '{' ends the line and flushes.
    // A line that cannot be written (a full disk) stops the logging: the
    // status line shows "Error: DataLog.txt" once, the button "DL OFF".
    void LogChar(char c);
    // Only while logging: "0x", the value in lower-case hex, a blank.
    void LogByte(int value);
    // The exit path: closes the log and makes the bus master forget it.
    void Detach();

    // Appends as it goes, each line written when it ends.
    qvn::sys::AppendWriter File;
    unsigned char Enabled = 0;
    unsigned char Logging = 0;

private:
    void Caption(const char* text);
    void StopAfterWriteError();
    View view_;
};

// The log the bus master writes to; none at start.
extern TDataLog* DataLog;
