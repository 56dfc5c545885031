/*
 * Keeps one process-wide sink, built on first use, and hands each status text to it if set.
 */
#include "bus/BusStatus.h"

#include <utility>

namespace qvn::bus {

namespace {
StatusSink& Sink() {
    static StatusSink sink;
    return sink;
}
}  // namespace

StatusSink SetStatusSink(StatusSink sink) { return std::exchange(Sink(), std::move(sink)); }

void ShowStatus(const std::string& text, bool error) {
    if (Sink()) Sink()(text, error);
}

}  // namespace qvn::bus
