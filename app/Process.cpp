#include "app/Process.h"

#include <cstdio>
#include <cstdlib>

namespace qvn::app {

namespace {
ProcessEnder& Ender() {
    static ProcessEnder ender;
    return ender;
}
}  // namespace

ProcessEnder SetProcessEnder(ProcessEnder ender) {
    ProcessEnder old = Ender();
    Ender() = std::move(ender);
    return old;
}

void EndProcess(int exitCode) {
    if (Ender()) {
        Ender()(exitCode);
        return;
    }
    // Everything the run wrote is closed by then (the transfer log, saved
    // files); only the C streams are flushed. The library's static clean-up
    // is skipped on purpose: it would tear down the window system under the
    // application object that is still alive on main's stack.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace qvn::app
