#include "app/DisplayCheck.h"

#include <string_view>

namespace qvn::app {

namespace {

bool IsSet(const char* value) { return value && *value; }

// The value of the option "-name value" (or "--name value"), as the window
// library reads its own options; the last one counts.
std::string OptionValue(int argc, const char* const* argv, std::string_view name) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg.rfind("--", 0) == 0) arg.remove_prefix(1);
        if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name && argv[i + 1])
            value = argv[++i];
    }
    return value;
}

}  // namespace

std::string MissingDisplayMessage(int argc, const char* const* argv, const EnvironmentReader& env) {
    const bool x11 = IsSet(env("DISPLAY")) || !OptionValue(argc, argv, "display").empty();
    const bool wayland = IsSet(env("WAYLAND_DISPLAY"));
    std::string platforms = OptionValue(argc, argv, "platform");
    if (platforms.empty() && IsSet(env("QT_QPA_PLATFORM"))) platforms = env("QT_QPA_PLATFORM");

    bool reachable = x11 || wayland;
    // The platforms of a list separated by ';' are tried in order. Only the
    // X platform is known to need DISPLAY; any other choice of the user
    // (offscreen, a Wayland compositor found by its own default name, a
    // frame buffer, VNC) is left to the library.
    bool named = false;
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));  // "xcb:options" is the platform xcb
        if (entry.empty()) continue;
        if (!named) reachable = false;
        named = true;
        if (entry != "xcb" || x11) reachable = true;
    }
    if (reachable) return {};
    return "QVN: no X display found; set DISPLAY to a running X server (for example DISPLAY=:0), "
           "or start a virtual one such as Xvfb (Xvfb :1 & DISPLAY=:1 ./qvn)";
}

}  // namespace qvn::app
