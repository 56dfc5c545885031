#pragma once
// The end of the process. Exit and a failed rebuild of the equaliser file
// list end the process from inside an event handler, where returning could
// lead back through windows that the clean-up has deleted; tests replace the
// ender to record the code instead.
#include <functional>

namespace qvn::app {

using ProcessEnder = std::function<void(int exitCode)>;
// nullptr restores the real ender; returns the previous one.
ProcessEnder SetProcessEnder(ProcessEnder ender);
// Ends the process with the code (does not return unless a test ender is set).
void EndProcess(int exitCode);

}  // namespace qvn::app
