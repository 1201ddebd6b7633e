#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tally {
namespace {

constexpr int kSignificantDigits = 7;
constexpr float kLargest = std::numeric_limits<float>::max();

// A number as its significant decimal digits: value = 0.digits x 10^point, no leading or
// trailing zero digits. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The digits of text written by std::to_chars in scientific form ("8.95e+01").
Decimal from_scientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  int exp10 = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), exp10);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp10 + 1;
  return d;
}

// Digit i of the decimal counted from the first place after "0."; zeros outside the digits.
char digit_at(const Decimal& d, int i) {
  return (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[i] : '0';
}

std::string fixed_text(const Decimal& d, int decimals) {
  std::string text;
  for (int i = 0; i < d.point; ++i) text += digit_at(d, i);
  if (decimals > 0) {
    text += '.';
    for (int i = d.point; i < d.point + decimals; ++i) text += digit_at(d, i);
  }
  return text;
}

// Rounds to the given number of decimals, halves away from zero.
Decimal rounded(Decimal d, int decimals) {
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return d;
  if (keep < 0) return {};
  const bool round_up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (round_up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) return {};
  return d;
}

// The value rounded to 7 significant digits, halves away from zero, as PC BASIC prints a
// single-precision number; trailing zeros are dropped.
Decimal seven_digit_decimal(float value) {
  if (std::isnan(value) || value == 0) return {};
  if (std::isinf(value)) value = std::copysign(kLargest, value);
  const double magnitude = std::fabs(value);
  // Nine correctly rounded digits settle the rounding unless digits 8 and 9 are "50": then
  // the value may lie exactly halfway, and all its digits are taken (a float's decimal form
  // has at most 112 significant digits).
  char buffer[160];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                               std::chars_format::scientific, 8);
  if (buffer[8] == '5' && buffer[9] == '0') {
    written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                            std::chars_format::scientific, 120);
  }
  const Decimal exact = from_scientific(
      std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)), value < 0);
  return rounded(exact, kSignificantDigits - exact.point);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the first significant digit of a mantissa text ("0.003" -> -3,
// "250" -> 2), used to tell an overflow from an underflow.
long magnitude_of(std::string_view mantissa) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] >= '1' && mantissa[i] <= '9') {
      return i < point ? static_cast<long>(point - i) - 1 : -static_cast<long>(i - point);
    }
  }
  return 0;
}

// The number at the start of a text, after blanks; with_exponent also takes "E", "e", "D"
// or "d", an optional sign and digits.
double leading_number(std::string_view text, bool with_exponent) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  bool any_digit = false;
  const auto skip_digits = [&] {
    while (i < text.size() && is_digit(text[i])) {
      ++i;
      any_digit = true;
    }
  };
  skip_digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    skip_digits();
  }
  if (!any_digit) return 0;
  const std::string_view mantissa = text.substr(start, i - start);

  constexpr long kExponentCap = 100000;  // far beyond any double, small enough to add safely
  long exponent = 0;
  const bool exponent_follows =
      i < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos;
  if (with_exponent && exponent_follows) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponent_negative = text[j++] == '-';
    }
    while (j < text.size() && is_digit(text[j])) {
      exponent = std::min(kExponentCap, exponent * 10 + (text[j++] - '0'));
    }
    if (exponent_negative) exponent = -exponent;
  }

  std::string number(mantissa);
  if (exponent != 0) number += 'e' + std::to_string(exponent);
  double value = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    value = magnitude_of(mantissa) + exponent > 0 ? kLargest : 0.0;
  }
  value = std::min(value, static_cast<double>(kLargest));
  return negative ? -value : value;
}

}  // namespace

std::string number_text_bare(float value) {
  const Decimal d = seven_digit_decimal(value);
  if (d.digits.empty()) return " 0";
  std::string text(1, d.negative ? '-' : ' ');
  const int count = static_cast<int>(d.digits.size());
  const int places = d.point > 0 ? std::max(d.point, count) : count - d.point;
  if (places <= kSignificantDigits) {
    if (d.point > 0) {
      return text + fixed_text(d, std::max(0, count - d.point));
    }
    return text + '.' + std::string(-d.point, '0') + d.digits;
  }
  const int exponent = d.point - 1;
  text += d.digits.front();
  if (count > 1) text += '.' + d.digits.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  const int shown = std::abs(exponent);
  if (shown < 10) text += '0';
  return text + std::to_string(shown);
}

std::string number_text(float value) { return number_text_bare(value) + ' '; }

double grade_value(std::string_view text) { return leading_number(text, false); }

double typed_value(std::string_view text) { return leading_number(text, true); }

int as_whole(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

std::string picture_text(float value, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const bool has_point = point != std::string_view::npos;
  const int integer_places = static_cast<int>(has_point ? point : picture.size());
  const int decimals = has_point ? static_cast<int>(picture.size() - point - 1) : 0;

  const Decimal d = rounded(seven_digit_decimal(value), decimals);
  std::string digits = fixed_text(d, decimals);
  if (d.point <= 0) digits.insert(digits.begin(), '0');
  if (has_point && decimals == 0) digits += '.';
  const std::string sign = d.negative && !d.digits.empty() ? "-" : "";
  const std::size_t width = picture.size();
  std::string text = sign + digits;
  if (text.size() > width && d.point <= 0 && integer_places == static_cast<int>(sign.size())) {
    text = sign + digits.substr(1);  // no integer place left for the "0"
  }
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace tally
