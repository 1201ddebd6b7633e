#pragma once
// The real terminal on ncursesw: PC characters shown as their Unicode equivalents, the PC
// palette mapped onto the terminal's colours, PC key codes for function and cursor keys.
#include <memory>

#include "common/console.h"

namespace tally {

// Opens the terminal (stdin/stdout). The terminal is restored on every exit, on SIGINT,
// SIGTERM and SIGHUP, and after a crash.
std::unique_ptr<ConsoleBackend> open_terminal_backend();

}  // namespace tally
