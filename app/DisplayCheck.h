#pragma once
// Whether the window system can be reached, as far as the environment and
// the command line tell, before the application object is made: without a
// display the window library ends the process with an abort of its own,
// which says nothing of how to give the tool a display.
#include <functional>
#include <string>

namespace qvn::app {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// Empty when a display is named (DISPLAY for X, WAYLAND_DISPLAY for
// Wayland) or the user chose a window system platform of the library that
// needs none (QT_QPA_PLATFORM or "-platform", for example offscreen);
// otherwise the one line that says so and how to give one.
std::string MissingDisplayMessage(int argc, const char* const* argv, const EnvironmentReader& env);

}  // namespace qvn::app
