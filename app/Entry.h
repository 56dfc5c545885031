#pragma once
// The program entry as a function: separators and index lists, the title,
// the working folder and file lists, the global windows in their fixed
// order, the device factory and the message loop. main() is a thin wrapper.

namespace qvn::app {

// Runs the start-up and, with `runLoop`, the message loop. Returns the exit
// code: 1 after a fatal start-up error or an exception reaching the entry
// (its message shown). Exit ends the process itself (see Process.h); with a
// test ender in place the loop is left and 0 is returned. Without `runLoop`
// the windows stay up for the caller (tests) and -1 is returned on success.
int RunEntry(bool runLoop = true);

// Deletes the global windows (the process keeps them for the whole run;
// tests that start up several times clean up with this).
void DestroyGlobalWindows();

}  // namespace qvn::app
