#pragma once
// The debugger-output stand-in: one line per call to standard error;
// tests capture the lines.
#include <functional>
#include <string>

namespace qvn::sys {

void Trace(const std::string& line);
// Replaces the sink (nullptr restores standard error); returns the old one.
using TraceSink = std::function<void(const std::string&)>;
TraceSink SetTraceSink(TraceSink sink);

}  // namespace qvn::sys
