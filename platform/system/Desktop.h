#pragma once
// Shell stand-ins: the document opener and the screen metrics.
#include <functional>
#include <string>

namespace qvn::sys {

// Runs the desktop's opener (xdg-open) with `path` as its single argument,
// never through a shell, and waits for it to end; true when it reports that
// the document went to a viewer (exit status 0).
bool OpenDocument(const std::string& path);
// Tests replace the opener; nullptr restores the real one.
using DocumentOpener = std::function<bool(const std::string&)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);

// Width in pixels of the primary screen; 0 without an application object or screen.
int ScreenWidth();

}  // namespace qvn::sys
