#pragma once
// Where the bus and the register map report what they have to say to the
// user (calibration result, missing port rights, transfer log state, file
// errors): the main window's status line. Without a sink (tools, tests) the
// texts go nowhere.
#include <functional>
#include <string>

namespace qvn::bus {

// error: the text reports a fault (the main window shows it in red).
using StatusSink = std::function<void(const std::string& text, bool error)>;

// Replaces the sink (an empty one drops the texts); returns the old one.
StatusSink SetStatusSink(StatusSink sink);
void ShowStatus(const std::string& text, bool error = false);

}  // namespace qvn::bus
