#include "common/terminal_backend.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <string>

#include "common/cp437.h"
#include "common/terminal_glyphs.h"
#include "common/terminal_keys.h"
#include "common/terminal_palette.h"
#include "common/terminal_restore.h"

namespace tally {
namespace {

constexpr int kEscapeDelayMs = 25;
// Reads that fail without the input being gone (signals) before we give up on it.
constexpr int kFailedReadLimit = 1000;
// Empty polls in a row after which each poll waits up to a millisecond for a key, so that a
// program polling for keys does not keep a processor busy.
constexpr int kBusyPollLimit = 200;
// Code given to Ctrl+End where the terminal database has none (curses keeps key codes below
// 65536; its own run-time codes stay far below this one).
constexpr int kPrivateCtrlEndCode = KEY_MAX + 0x4000;

// Sequences terminals commonly send that a terminal description may not list.
struct KnownSequence {
  const char* bytes;
  int code;
};
constexpr KnownSequence kCommonSequences[] = {
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},    {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},    {"\033OH", KEY_HOME},    {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},  {"\033[4~", KEY_END},    {"\033[7~", KEY_HOME},
    {"\033[8~", KEY_END},   {"\033[3~", KEY_DC},     {"\033[2~", KEY_IC},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},  {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)}, {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},
    {"\033[21~", KEY_F(10)}, {"\033[23~", KEY_F(11)}, {"\033[24~", KEY_F(12)},
};
constexpr const char* kCtrlEndSequences[] = {"\033[1;5F", "\033[8^", "\033[4;5~"};

std::string terminal_string(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool locale_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// The locale the environment asks for characters, as setlocale reads it.
std::string requested_locale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Character handling follows the user's locale; numbers and everything else stay "C" so that
// no file is ever written with a decimal comma. Returns whether the terminal takes UTF-8.
bool choose_locale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr && locale_name_is_utf8(requested_locale())) {
    // A UTF-8 locale that is not installed here: its terminal takes UTF-8 all the same.
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  return locale_is_utf8();
}

// How a PC character is drawn: a character and the attributes it needs besides the cell's.
struct TerminalGlyph {
  wchar_t ch = L' ';
  attr_t attrs = A_NORMAL;
};

// In a UTF-8 locale: the Unicode form. Code 0 is a blank; a glyph the terminal's locale cannot
// show in one cell becomes "?".
TerminalGlyph unicode_glyph(std::uint8_t code) {
  const auto glyph = static_cast<wchar_t>(cp437_to_unicode(code));
  if (code == 0) return {L' '};
  return {wcwidth(glyph) == 1 ? glyph : L'?'};
}

// In any other locale: ASCII, or a piece of the terminal's line-drawing set, which curses
// gives as an ASCII form where the terminal has no such piece.
TerminalGlyph plain_terminal_glyph(std::uint8_t code) {
  const PlainGlyph glyph = plain_glyph(code);
  if (!glyph.line_drawing) return {static_cast<wchar_t>(glyph.ch)};
  const chtype piece = NCURSES_ACS(glyph.ch);
  return {static_cast<wchar_t>(piece & A_CHARTEXT), static_cast<attr_t>(piece & A_ALTCHARSET)};
}

bool g_curses_open = false;

void restore_at_exit() {
  if (g_curses_open && !isendwin()) endwin();
}

class TerminalBackend final : public ConsoleBackend {
 public:
  TerminalBackend(SCREEN* screen, bool utf8);
  ~TerminalBackend() override;

  void present(const ScreenCells& cells, int cursor_row, int cursor_col, int border) override;
  std::optional<Key> next_key(bool wait) override;
  void discard_typeahead() override;
  void discard_typeahead_of(const std::set<Key>& keys) override;
  void discard_typeahead_except(const std::set<Key>& keep) override;
  void beep() override { ::beep(); }
  void tone() override { ::beep(); }  // the terminal bell stands in for the speaker
  void suspend() override;

 private:
  void setup_colors();
  void setup_glyphs(bool utf8);
  std::set<int> setup_keys();
  void resume();

  bool big_enough() const { return LINES >= kScreenRows && COLS >= kScreenCols; }
  void wait_until_big_enough();
  void show_size_message();
  void after_resize();
  void draw();
  void draw_cell(int row, int col, const Cell& cell);

  void read_input(bool wait);
  int read_code(int timeout_ms);
  bool input_gone() const;
  void take(const std::vector<Key>& keys) { queue_.insert(queue_.end(), keys.begin(), keys.end()); }
  // Reads everything typed so far, then keeps only the keys for which keep(key) holds.
  template <typename Keep>
  void filter_typeahead(Keep keep);

  SCREEN* screen_;
  ColorDepth depth_ = ColorDepth::kNone;
  std::array<TerminalGlyph, 256> glyphs_{};
  TerminalKeyDecoder decoder_;
  std::deque<Key> queue_;

  ScreenCells wanted_{};
  ScreenCells shown_{};
  bool shown_valid_ = false;      // shown_ is what the terminal has
  bool repaint_terminal_ = false;  // the terminal itself must be cleared first
  int cursor_row_ = 1, cursor_col_ = 1;
  bool suspended_ = false;
  bool input_ended_ = false;
  int idle_polls_ = 0;
};

TerminalBackend::TerminalBackend(SCREEN* screen, bool utf8) : screen_(screen) {
  raw();  // Ctrl+C is a key: it must not end the program and lose unsaved grades
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  curs_set(1);
  setup_colors();
  setup_glyphs(utf8);
  decoder_ = TerminalKeyDecoder(setup_keys(),
                                utf8 ? TypedCharacters::kUtf8 : TypedCharacters::kAsciiOnly);
  input_ended_ = !isatty(STDIN_FILENO);

  std::string reset = terminal_string("sgr0") + terminal_string("op") +
                      terminal_string("rmkx") + terminal_string("cnorm");
  const std::string leave_alternate = terminal_string("rmcup");
  reset += leave_alternate.empty() ? std::string("\r\n") : leave_alternate;
  set_terminal_reset_bytes(reset);
  arm_terminal_restore(true);
}

TerminalBackend::~TerminalBackend() {
  arm_terminal_restore(false);
  if (!isendwin()) endwin();
  delscreen(screen_);
  g_curses_open = false;
}

void TerminalBackend::setup_colors() {
  if (!has_colors() || start_color() != OK) return;
  depth_ = color_depth_for(COLORS, COLOR_PAIRS);
  if (depth_ == ColorDepth::kNone) return;
  const int foregrounds = depth_ == ColorDepth::kSixteen ? 16 : 8;
  for (int fg = 0; fg < foregrounds; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      const int pair = color_pair_number(fg, bg);
      if (pair == 0) continue;  // the default pair cannot be set
      init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
    }
  }
}

void TerminalBackend::setup_glyphs(bool utf8) {
  for (int code = 0; code < 256; ++code) {
    const auto pc_code = static_cast<std::uint8_t>(code);
    glyphs_[code] = utf8 ? unicode_glyph(pc_code) : plain_terminal_glyph(pc_code);
  }
}

std::set<int> TerminalBackend::setup_keys() {
  for (const KnownSequence& sequence : kCommonSequences) {
    if (key_defined(sequence.bytes) == 0) define_key(sequence.bytes, sequence.code);
  }
  std::set<int> ctrl_end;
  const std::string from_database = terminal_string("kEND5");
  if (!from_database.empty() && key_defined(from_database.c_str()) > 0) {
    ctrl_end.insert(key_defined(from_database.c_str()));
  }
  for (const char* bytes : kCtrlEndSequences) {
    const int code = key_defined(bytes);
    if (code > 0) {
      ctrl_end.insert(code);
    } else if (code == 0) {
      define_key(bytes, kPrivateCtrlEndCode);
      ctrl_end.insert(kPrivateCtrlEndCode);
    }
  }
  return ctrl_end;
}

void TerminalBackend::present(const ScreenCells& cells, int cursor_row, int cursor_col, int) {
  wanted_ = cells;
  cursor_row_ = cursor_row;
  cursor_col_ = cursor_col;
  if (suspended_) resume();
  if (!big_enough()) wait_until_big_enough();
  if (big_enough()) draw();
}

void TerminalBackend::draw() {
  if (repaint_terminal_ || !shown_valid_) {
    werase(stdscr);  // a window larger than 80x25 keeps nothing outside the screen
    if (repaint_terminal_) clearok(curscr, TRUE);
    repaint_terminal_ = false;
  }
  bool changed = false;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenCols; ++c) {
      if (shown_valid_ && wanted_[r][c] == shown_[r][c]) continue;
      draw_cell(r, c, wanted_[r][c]);
      changed = true;
    }
  }
  if (changed) idle_polls_ = 0;
  shown_ = wanted_;
  shown_valid_ = true;
  wmove(stdscr, std::clamp(cursor_row_, 1, kScreenRows) - 1,
        std::clamp(cursor_col_, 1, kScreenCols) - 1);
  wrefresh(stdscr);
}

void TerminalBackend::draw_cell(int row, int col, const Cell& cell) {
  const CellStyle style = cell_style(cell.attr, depth_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  const TerminalGlyph glyph = style.hidden ? TerminalGlyph{} : glyphs_[cell.ch];
  const wchar_t text[2] = {glyph.ch, L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attrs | glyph.attrs, static_cast<short>(style.pair), nullptr);
  // The bottom right cell cannot move the cursor on: curses reports that, the cell is drawn.
  mvwadd_wch(stdscr, row, col, &shown);
}

void TerminalBackend::show_size_message() {
  const std::string message = "This program needs a window of at least 80 columns and 25 rows. "
                              "Please make this window larger (it is now " +
                              std::to_string(COLS) + " x " + std::to_string(LINES) + ").";
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  // Word by word, so that the message reads well in a narrow window.
  int row = 0, col = 0;
  std::size_t start = 0;
  while (start < message.size() && row < LINES) {
    std::size_t end = message.find(' ', start);
    if (end == std::string::npos) end = message.size();
    const int length = static_cast<int>(end - start);
    if (col > 0 && col + length > COLS) {
      ++row;
      col = 0;
    }
    if (row < LINES) mvwaddnstr(stdscr, row, col, message.c_str() + start, std::min(length, COLS));
    col += length + 1;
    start = end + 1;
  }
  wrefresh(stdscr);
  shown_valid_ = false;
  repaint_terminal_ = true;
}

void TerminalBackend::wait_until_big_enough() {
  int failed_reads = 0;
  while (!big_enough() && !input_ended_) {
    show_size_message();
    const int code = read_code(-1);
    if (code == ERR && (input_gone() || ++failed_reads > kFailedReadLimit)) input_ended_ = true;
    // Keys typed meanwhile are dropped: nobody can see what they would do.
  }
}

void TerminalBackend::after_resize() {
  shown_valid_ = false;
  repaint_terminal_ = true;
  if (!big_enough()) wait_until_big_enough();
  if (big_enough()) draw();
}

void TerminalBackend::suspend() {
  if (suspended_) return;
  arm_terminal_restore(false);
  endwin();
  suspended_ = true;
}

void TerminalBackend::resume() {
  suspended_ = false;
  shown_valid_ = false;
  repaint_terminal_ = true;
  wrefresh(stdscr);  // curses takes the terminal back
  arm_terminal_restore(true);
}

int TerminalBackend::read_code(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  return wgetch(stdscr);
}

bool TerminalBackend::input_gone() const {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return false;
  return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Reads what the terminal has sent into the queue of keys: with wait, until at least one key;
// in any case everything that is already there, so that a sequence is never cut in two.
void TerminalBackend::read_input(bool wait) {
  int timeout = wait ? -1 : (idle_polls_ > kBusyPollLimit ? 1 : 0);
  int failed_reads = 0;
  for (;;) {
    const int code = read_code(timeout);
    if (code == ERR) {
      if (input_gone()) {
        input_ended_ = true;
        return;
      }
      if (timeout < 0) {  // a blocking read broken off by a signal
        if (++failed_reads > kFailedReadLimit) input_ended_ = true;
        if (input_ended_) return;
        continue;
      }
      take(decoder_.end_of_burst());
      if (!queue_.empty() || !wait) return;
      timeout = -1;  // what came was no key (an unknown sequence): wait for the next
      continue;
    }
    if (code == KEY_RESIZE) {
      after_resize();
      if (input_ended_) return;
      continue;
    }
    take(decoder_.feed(code));
    timeout = 0;
  }
}

std::optional<Key> TerminalBackend::next_key(bool wait) {
  if (suspended_) resume();
  if (queue_.empty() && !input_ended_) read_input(wait);
  if (queue_.empty()) {
    if (input_ended_) throw InputEnded{};
    ++idle_polls_;
    return std::nullopt;
  }
  idle_polls_ = 0;
  Key key = queue_.front();
  queue_.pop_front();
  return key;
}

void TerminalBackend::discard_typeahead() {
  queue_.clear();
  if (!input_ended_) flushinp();
}

template <typename Keep>
void TerminalBackend::filter_typeahead(Keep keep) {
  if (!input_ended_) read_input(false);
  std::erase_if(queue_, [&](const Key& key) { return !keep(key); });
}

void TerminalBackend::discard_typeahead_of(const std::set<Key>& keys) {
  filter_typeahead([&](const Key& key) { return keys.count(key) == 0; });
}

void TerminalBackend::discard_typeahead_except(const std::set<Key>& keep) {
  filter_typeahead([&](const Key& key) { return keep.count(key) > 0; });
}

[[noreturn]] void fail_to_open(const char* problem) {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    std::fprintf(stderr, "Cannot use this terminal: TERM is not set.\n");
  } else {
    std::fprintf(stderr,
                 "Cannot use this terminal: the terminal type \"%s\" (TERM) %s. Set TERM to "
                 "the type of your terminal, for example xterm-256color.\n",
                 type, problem);
  }
  std::exit(1);
}

}  // namespace

std::unique_ptr<ConsoleBackend> open_terminal_backend() {
  const bool utf8 = choose_locale();
  prepare_terminal_restore(isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen != nullptr && terminal_string("cup").empty()) {
    endwin();
    delscreen(screen);
    fail_to_open("cannot place the cursor");
  }
  if (screen == nullptr) fail_to_open("is not known here");
  set_term(screen);
  g_curses_open = true;
  static const bool exit_hook_installed = std::atexit(restore_at_exit) == 0;
  (void)exit_hook_installed;
  return std::make_unique<TerminalBackend>(screen, utf8);
}

}  // namespace tally
