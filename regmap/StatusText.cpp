/*
 * Keeps one process-wide callback in a function-local static; setting it swaps the old one out,
 * and without one texts are dropped.
 */
#include "regmap/StatusText.h"

#include <utility>

namespace qvn::regmap {

namespace {
StatusTextSink& Sink() {
    static StatusTextSink sink;
    return sink;
}
}  // namespace

StatusTextSink SetStatusTextSink(StatusTextSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void ShowStatusText(const std::string& text) {
    if (Sink()) Sink()(text);
}

}  // namespace qvn::regmap
