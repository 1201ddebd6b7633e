#pragma once
// Puts the terminal back when a signal ends the program or it crashes. Curses cannot be used
// there, so the restore is what async-signal-safe calls can do: write the bytes that leave
// the program's terminal modes and set the saved line modes back.
#include <string_view>

namespace tally {

// Notes the line modes of the terminal on fd before curses changes them and catches SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS and SIGFPE (signals already ignored stay
// ignored). Called before curses starts, so that curses does not put its own handlers there.
// After the restore the signal goes on to what would have handled it before.
void prepare_terminal_restore(int fd);

// The bytes that leave the program's modes (attributes, colours, keypad, cursor, alternate
// screen). Set while disarmed.
void set_terminal_reset_bytes(std::string_view bytes);

// Armed while curses has the terminal in the program's modes.
void arm_terminal_restore(bool armed);

}  // namespace tally
