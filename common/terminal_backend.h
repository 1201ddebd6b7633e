#pragma once
// The real terminal on ncursesw: PC characters shown as their Unicode equivalents (where the
// locale is not UTF-8, as the terminal's line-drawing pieces and ASCII stand-ins), the PC
// palette mapped onto the terminal's colours, PC key codes for function and cursor keys.
// The border colour has no place on a terminal and is not shown.
#include <memory>

#include "common/console.h"

namespace tally {

// Opens the terminal (stdin/stdout). The terminal is restored on every exit, on SIGINT,
// SIGTERM and SIGHUP, and after a crash. When the terminal type is unknown it prints a
// message saying so and ends the program with exit code 1. When stdin is not a terminal,
// reading a key throws InputEnded.
std::unique_ptr<ConsoleBackend> open_terminal_backend();

}  // namespace tally
