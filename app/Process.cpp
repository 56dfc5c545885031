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
    std::fflush(nullptr);
    std::exit(exitCode);
}

}  // namespace qvn::app
