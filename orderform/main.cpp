// orderform on the real terminal, in the directory it was started from. A failure ends it
// with "Runtime error " and the failure's number, written once the terminal is given back so
// that it stays readable.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/console.h"
#include "common/env.h"
#include "common/terminal_backend.h"
#include "orderform/orderform.h"

int main() {
  std::optional<tally::Failure> failure;
  try {
    auto backend = tally::open_terminal_backend();
    tally::Console console(*backend);
    tally::orderform::OrderForm form(console, tally::posix_env(), std::filesystem::current_path());
    tally::orderform::run_orderform(form);
  } catch (const tally::Failure& error) {
    failure = error;  // the terminal has been given back by now (the backend is gone)
  } catch (const tally::InputEnded&) {
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "orderform: " << error.what() << "\n";
    return 2;
  }
  if (!failure) return 0;
  std::cerr << tally::orderform::runtime_error_text(*failure) << "\n";
  return tally::orderform::runtime_error_status(*failure);
}
