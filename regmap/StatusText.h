#pragma once
// The register map's file operations report on the main window's status
// line, which the map cannot see; the main window connects it here. The
// text replaces the line's text and its colours are left as they are.
#include <functional>
#include <string>

namespace qvn::regmap {

using StatusTextSink = std::function<void(const std::string& text)>;

// Replaces the sink (an empty one drops the texts); returns the old one.
StatusTextSink SetStatusTextSink(StatusTextSink sink);

void ShowStatusText(const std::string& text);

}  // namespace qvn::regmap
