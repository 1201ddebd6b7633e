/*
 * Implements the basic services around the program's state: the default clock and its date text,
 * the wiring of console, drives and printer, and the class that is open. The other operations
 * reach all of these through the one Gradebook they are handed.
 */
#include "gradebook/gradebook.h"

#include <cstdio>
#include <ctime>

namespace tally {

std::chrono::year_month_day system_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string date_text(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

Gradebook::Gradebook(Console& console_in, Env& env, std::filesystem::path start_dir,
                     Clock today_in)
    : console(console_in),
      drives(start_dir, env),
      printer(start_dir, env),
      today(std::move(today_in)) {}

const ClassEntry& OpenClass::current_entry() const {
  // Static, so the returned reference stays valid after the call.
  static const ClassEntry kNone;
  if (current_class < 1 || current_class > static_cast<int>(directory.size())) return kNone;
  // current_class counts from 1 and the vector from 0.
  return directory[current_class - 1];
}

void leave_class(Gradebook& gb) {
  // Only the flag falls; the record stays in memory, but main_menu_if_open now leads to the
  // start-up.
  gb.open_class.loaded = false;
  gb.console.disarm_traps();
}

}  // namespace tally
