#include "platform/system/Trace.h"

#include <cstdio>
#include <mutex>

namespace qvn::sys {

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
TraceSink& Sink() {
    static TraceSink sink;
    return sink;
}
}  // namespace

void Trace(const std::string& line) {
    TraceSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Sink();
    }
    // Called outside the lock, so a sink may itself trace or swap the sink.
    if (sink) {
        sink(line);
        return;
    }
    // One write per line keeps lines from different threads whole.
    std::string out = line;
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

TraceSink SetTraceSink(TraceSink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    TraceSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

}  // namespace qvn::sys
