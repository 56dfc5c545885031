/*
 * Writes transfers as text to a file that Toggle opens and closes. Open sets Logging, without
 * which LogChar and LogByte return at once; both also need an open File.
 */
#include "bus/DataLog.h"

#include <utility>

#include "bus/BusStatus.h"
#include "platform/system/Files.h"

TDataLog* DataLog = nullptr;

TDataLog::~TDataLog() {
    // Cleared only while it still points here, so another log stays in use.
    if (DataLog == this) DataLog = nullptr;
    if (File) std::fclose(File);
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
    // Enable clears Logging without closing the file, so one may still be open here.
    if (File) {
        std::fclose(File);
        File = nullptr;
    }
    // A log left by an earlier run in another case is the same file. Binary,
    // so the line ends are exactly the CR LF written below.
    File = std::fopen(qvn::sys::ResolveExistingName(FileName).c_str(), "wb");
    if (!File) {
        Logging = 0;
        qvn::bus::ShowStatus("DataLog.txt open error", true);
        return 0;
    }
    Logging = 1;
    qvn::bus::ShowStatus("DataLog.txt opened");
    return 1;
}

void TDataLog::Close() {
    // Detach may call this with logging off; the status line then stays unchanged.
    if (!Logging) return;
    Caption("DL OFF");
    qvn::bus::ShowStatus("Ready");
    Logging = 0;
    if (File) {
        std::fclose(File);
        File = nullptr;
    }
}

void TDataLog::LogChar(char c) {
    if (!Logging || !File) return;
    std::fputc(c, File);
    // An opening brace starts the line; the closing one ends it and flushes the whole transfer.
    if (c != '{') {
        std::fputs("\r\n", File);
        std::fflush(File);
    }
}

void TDataLog::LogByte(int value) {
    if (!Logging || !File) return;
    // The mask keeps the low byte, so -1 prints as 0xff.
    std::fprintf(File, "0x%x ", static_cast<unsigned>(value) & 0xFFu);
}

void TDataLog::Detach() {
    Close();
    if (DataLog == this) DataLog = nullptr;
}
