// Test-only program: opens the real terminal, draws a screen of box characters, colours and
// all 256 PC characters, and shows the code of each key pressed ("KEY <0;59>" for F1) and
// how many keys came, until "q". Exit code 3 when the input ends. Keys that are not counted
// (each one done adds to "CONTROL <n>", and "BUSY" shows while one waits):
//   p  switches between waiting for keys and polling for them without waiting;
//   f  waits a second, then drops the keys typed meanwhile;
//   t  waits a second, then drops F1 and Esc typed meanwhile, keeping the other keys;
//   k  arms F1 as a trapped key, waits a second, empties the type-ahead (which keeps the
//      presses of F1) and disarms, so that those presses are then read as keys;
//   r  gives the terminal up for a moment and takes it back;
//   x  gives the terminal up and becomes "sh -c 'exit 7'" (a program handing over);
//   c  crashes, writing to an address that is not mapped.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "common/terminal_backend.h"

namespace {

using tally::Console;

std::string key_code(const tally::Key& key) {
  if (tally::is_extended(key)) return "0;" + std::to_string(static_cast<unsigned char>(key[1]));
  std::string codes;
  for (char c : key) {
    if (!codes.empty()) codes += ",";
    codes += std::to_string(static_cast<unsigned char>(c));
  }
  return codes;
}

void draw_box(Console& console, int top, int left, int height, int width) {
  const auto inside = static_cast<std::size_t>(width - 2);
  const std::string rule(inside, '\xCD');
  console.print_at(top, left, "\xC9" + rule + "\xBB");
  for (int r = top + 1; r < top + height - 1; ++r) {
    console.print_at(r, left, "\xBA" + std::string(inside, ' ') + "\xBA");
  }
  console.print_at(top + height - 1, left, "\xC8" + rule + "\xBC");
}

void draw_screen(Console& console) {
  console.color(7, 0);
  console.cls();
  console.color(0, 7);
  console.print_at(1, 1, " KEY ECHO ");
  console.color(7, 0);
  console.print("  press keys to see their codes, q ends");
  console.print_at(1, 66, "PID " + std::to_string(getpid()));

  // Every foreground on every background, then the same blinking.
  draw_box(console, 3, 1, 10, 38);
  for (int bg = 0; bg < 8; ++bg) {
    console.locate(4 + bg, 3);
    for (int fg = 0; fg < 16; ++fg) {
      console.color(fg, bg);
      console.print("X");
    }
    for (int fg = 0; fg < 16; ++fg) {
      console.color(fg + 16, bg);
      console.print("B");
    }
  }
  console.color(7, 0);

  // The 256 PC characters, 32 to a row.
  for (int row = 0; row < 8; ++row) {
    const std::string label = std::to_string(row * 32);
    console.print_at(14 + row, 1, std::string(4 - label.size(), ' ') + label + " ");
    std::string codes;
    for (int c = row * 32; c < row * 32 + 32; ++c) codes.push_back(static_cast<char>(c));
    console.print(codes);
  }
  console.print_at(23, 1, "KEY <none>");
  console.print_at(24, 1, "KEYS <0>");
}

void show_mode(Console& console, bool polling) {
  console.print_at(24, 66, polling ? "MODE <POLL>" : "MODE <WAIT>");
}

void show_control(Console& console, int done, bool busy) {
  console.print_at(22, 1, "CONTROL <" + std::to_string(done) + "> " + (busy ? "BUSY " : "READY"));
}

tally::Key next_key(Console& console, bool polling) {
  if (!polling) return console.read_key();
  for (;;) {
    if (auto key = console.poll_key()) return *key;
  }
}

// The uncounted keys of the header comment; false for any other key.
bool run_control_key(Console& console, const tally::Key& key, bool& polling, int& done) {
  if (key == "p") {
    polling = !polling;
    show_mode(console, polling);
  } else if (key == "f" || key == "t" || key == "k") {
    show_control(console, done, true);
    console.refresh();
    if (key == "k") console.arm_traps({tally::function_key(1)});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (key == "t") console.arm_traps({tally::function_key(1), tally::keys::kEsc});
    else console.flush_keys();
    console.disarm_traps();
  } else if (key == "r") {
    console.suspend();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  } else if (key == "x") {
    console.suspend();
    execl("/bin/sh", "sh", "-c", "exit 7", static_cast<char*>(nullptr));
    std::_Exit(4);
  } else if (key == "c") {
    volatile std::uintptr_t unmapped = 16;  // volatile: the compiler cannot see the address
    *reinterpret_cast<volatile int*>(unmapped) = 1;
  } else {
    return false;
  }
  show_control(console, ++done, false);
  return true;
}

}  // namespace

int main() {
  auto backend = tally::open_terminal_backend();
  Console console(*backend);
  draw_screen(console);
  bool polling = false;
  show_mode(console, polling);
  int done = 0;
  show_control(console, done, false);
  int count = 0;
  try {
    for (;;) {
      const tally::Key key = next_key(console, polling);
      if (key == "q") break;
      if (run_control_key(console, key, polling, done)) continue;
      ++count;
      console.print_at(23, 1, "KEY <" + key_code(key) + ">" + std::string(12, ' '));
      console.print_at(24, 1, "KEYS <" + std::to_string(count) + ">");
    }
  } catch (const tally::InputEnded&) {
    backend.reset();
    std::fprintf(stderr, "INPUT ENDED\n");
    return 3;
  }
  return 0;
}
