/*
 * Holds the reset bytes and saved line modes in static storage, so that a signal handler can
 * restore the terminal with write and tcsetattr alone. Preparation saves the modes and installs
 * the handler; the bytes are stored next and arming comes last, because the handler reads both as
 * soon as it is armed.
 */
#include "common/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace tally {
namespace {

constexpr int kCaughtSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT,
                                  SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

volatile std::sig_atomic_t g_armed = 0;
int g_fd = -1;
bool g_have_modes = false;
struct termios g_modes;
char g_reset_bytes[512];
std::size_t g_reset_length = 0;
struct sigaction g_previous[NSIG];

void restore_now() {
  if (!g_armed) return;
  // Cleared before writing, so that another caught signal arriving midway does not start the
  // restore again.
  g_armed = 0;
  std::size_t sent = 0;
  // A write may take only part: after 40 of 100 bytes the next one sends the remaining 60.
  while (sent < g_reset_length) {
    const ssize_t n = write(g_fd, g_reset_bytes + sent, g_reset_length - sent);
    if (n <= 0) break;  // the terminal may be gone (hang-up): nothing more to do
    sent += static_cast<std::size_t>(n);
  }
  if (g_have_modes) tcsetattr(g_fd, TCSANOW, &g_modes);
}

bool is_fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE; }

void on_signal(int sig, siginfo_t* info, void*) {
  restore_now();
  // The signal stays blocked while its handler runs, so one raised below is delivered after the
  // return, under the action put back here.
  sigaction(sig, &g_previous[sig], nullptr);
  // A fault raised by the processor comes back by itself when the instruction runs again;
  // anything else is sent once more, now to the previous handler.
  if (!(is_fault(sig) && info != nullptr && info->si_code > 0)) raise(sig);
}

}  // namespace

void prepare_terminal_restore(int fd) {
  g_fd = fd;
  g_have_modes = tcgetattr(fd, &g_modes) == 0;
  for (int sig : kCaughtSignals) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0) continue;
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
    // On a repeated call, saving on_signal as its own predecessor would make the raised signal
    // come back here endlessly.
    if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == on_signal) continue;
    struct sigaction action {};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    if (sigaction(sig, &action, &g_previous[sig]) != 0) continue;
  }
}

void set_terminal_reset_bytes(std::string_view bytes) {
  // Anything beyond 512 bytes is cut off.
  g_reset_length = std::min(bytes.size(), sizeof g_reset_bytes);
  std::memcpy(g_reset_bytes, bytes.data(), g_reset_length);
}

void arm_terminal_restore(bool armed) { g_armed = armed ? 1 : 0; }

}  // namespace tally
