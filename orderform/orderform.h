#pragma once
// orderform: one screen that explains what it prints, one order form printed for every key
// pressed, and "*" starting the main-menu program. It reads only `sets` (the order form's own
// way, common/settings.h) and has no disk-error recovery: every failure ends the program.
#include <filesystem>
#include <functional>
#include <string>

#include "common/console.h"
#include "common/drives.h"
#include "common/env.h"
#include "common/failure.h"
#include "common/printer.h"
#include "common/settings.h"

namespace tally::orderform {

// The date and time of day the header shows.
struct DateTime {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 0 Sunday to 6 Saturday
  int hour = 0, minute = 0, second = 0;
};
using Clock = std::function<DateTime()>;
DateTime system_now();

// "Friday, 3/15/2024,   1:05:7": the weekday, month/day/year, the hour on a 12-hour clock
// (above 12 less 12; 0 stays 0), the minute with a leading "0" below 10, the second as is.
std::string header_date_time(const DateTime& now);

// The printed page: 66 lines (one page) with CR LF line ends, the last 11 of them blank.
const std::string& order_form_text();

struct OrderForm {
  OrderForm(Console& console, Env& env, std::filesystem::path start_dir, Clock now = system_now);

  Console& console;
  Drives drives;
  Printer printer;
  Clock now;
  Settings settings;
};

// Opens the printer, reads `sets`, shows the screen and prints a form for every key until
// "*" hands over to qv ("QV.exe" on the program drive). Returns only when a test's env stood
// in for that start. Every failure is thrown as the Failure it is; InputEnded when the
// keyboard is gone.
void run_orderform(OrderForm& form);

// What the program ends with for a failure: "Runtime error " and the failure's number, and
// that number as the exit status.
std::string runtime_error_text(const Failure& failure);
int runtime_error_status(const Failure& failure);

}  // namespace tally::orderform
