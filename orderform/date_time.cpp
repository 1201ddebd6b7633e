/*
 * Reads the local clock into a DateTime and, separately, formats any DateTime as the header's
 * text, so the text does not depend on the current time.
 */
#include <array>
#include <ctime>
#include <string>

#include "orderform/orderform.h"

namespace tally::orderform {

DateTime system_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string header_date_time(const DateTime& now) {
  static constexpr std::array<const char*, 7> kWeekdays = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // A weekday outside 0 to 6 gives an empty name instead of an index beyond the array.
  const std::string weekday = now.weekday >= 0 && now.weekday < 7 ? kWeekdays[now.weekday] : "";
  const int hour = now.hour > 12 ? now.hour - 12 : now.hour;
  const std::string minute = (now.minute < 10 ? "0" : "") + std::to_string(now.minute);
  return weekday + ", " + std::to_string(now.month) + "/" + std::to_string(now.day) + "/" +
         std::to_string(now.year) + ",   " + std::to_string(hour) + ":" + minute + ":" +
         std::to_string(now.second);
}

}  // namespace tally::orderform
