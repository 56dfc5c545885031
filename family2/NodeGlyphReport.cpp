/*
 * Counts the open reports and keeps only the first failure until the count falls back to zero.
 */
#include "family2/NodeGlyphReport.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/components/Forms.h"

namespace qvn::family2 {

namespace {

int g_depth = 0;
std::optional<std::string> g_pending;

void Show(const std::string& text) {
    // The destructor calls this, and an exception leaving a destructor would end the program.
    try {
        Application->ShowException(std::runtime_error(text));
    } catch (...) {
    }
}

}  // namespace

TNodeGlyphReport::TNodeGlyphReport() { ++g_depth; }

TNodeGlyphReport::~TNodeGlyphReport() {
    if (--g_depth > 0 || !g_pending) return;
    // Copied and cleared first, so the pending slot is free again while the box is open.
    const std::string text = *g_pending;
    g_pending.reset();
    Show(text);
}

void TNodeGlyphReport::Report(const std::exception& failure) {
    if (g_depth == 0)
        Show(failure.what());
    else if (!g_pending)
        g_pending = failure.what();
}

}  // namespace qvn::family2
