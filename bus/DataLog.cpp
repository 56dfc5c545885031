/*
 * Keeps the transfer log as a two-state machine: Logging says whether a file is being written, and
 * both log calls test it first. The button flips that state; a transfer then arrives as '{', its
 * bytes and a closing character, whose flush is where a write failure is noticed and ends logging.
 */
#include "bus/DataLog.h"

#include <cstdio>
#include <utility>

#include "bus/BusStatus.h"
#include "platform/system/Files.h"

TDataLog* DataLog = nullptr;

TDataLog::~TDataLog() {
    // Another log may be the current one by now; destroying this object must not unhook it.
    if (DataLog == this) DataLog = nullptr;
    File.Close();
}

void TDataLog::SetView(View view) { view_ = std::move(view); }

void TDataLog::Caption(const char* text) {
    if (view_.SetButtonCaption) view_.SetButtonCaption(text);
}

void TDataLog::Enable(int flag) {
    Enabled = (flag == 1) ? 1 : 0;
    Logging = 0;
    if (view_.ShowButton) view_.ShowButton(Enabled != 0);
    Caption("DL OFF");
}

void TDataLog::Toggle() {
    if (!Logging) {
        if (Open()) Caption("DL ON ");
    } else {
        Caption("DL OFF");
        Close();
    }
}

int TDataLog::Open() {
    File.Close();
    // A log left by an earlier run in another case is the same file; the
    // line ends are exactly the CR LF written below.
    if (!File.Open(FileName)) {
        Logging = 0;
        qvn::bus::ShowStatus("DataLog.txt open error", true);
        return 0;
    }
    Logging = 1;
    qvn::bus::ShowStatus("DataLog.txt opened");
    return 1;
}

void TDataLog::Close() {
    if (!Logging) return;
    Caption("DL OFF");
    qvn::bus::ShowStatus("Ready");
    Logging = 0;
    // Closed after "Ready" is shown, so that a failed close replaces that text with the error.
    if (!File.Close()) qvn::bus::ShowStatus(std::string("Error: ") + FileName, true);
}

// Said once: logging stops, so no later transfer tries again.
void TDataLog::StopAfterWriteError() {
    File.Close();
    Logging = 0;
    Caption("DL OFF");
    qvn::bus::ShowStatus(std::string("Error: ") + FileName, true);
}

void TDataLog::LogChar(char c) {
    if (!Logging || !File.IsOpen()) return;
    File.Write(std::string(1, c));
    if (c != '{') {
        File.Write("\r\n");
        if (!File.Flush()) StopAfterWriteError();
    }
}

void TDataLog::LogByte(int value) {
    if (!Logging || !File.IsOpen()) return;
    char item[8];
    // The mask keeps the low byte: -1 prints as "0xff ", five characters and the terminator,
    // within the eight of item.
    std::snprintf(item, sizeof item, "0x%x ", static_cast<unsigned>(value) & 0xFFu);
    File.Write(item);
}

void TDataLog::Detach() {
    Close();
    if (DataLog == this) DataLog = nullptr;
}
