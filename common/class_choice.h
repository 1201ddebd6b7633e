#pragma once
// The class list's prompt that the gradebook and the copier share: a class is chosen by its
// number, struck from the list held in memory with "D", and "Q" and "*" leave. Only the
// prompts' texts and places differ.
#include <string>
#include <string_view>
#include <vector>

#include "common/class_directory.h"
#include "common/console.h"
#include "common/settings.h"

namespace tally {

struct ClassPromptForm {
  int prompt_col;                  // on row 2, after 40 blanks from column 30
  std::string_view prompt;         // no question mark
  int strike_col;                  // on row 2, in the hint colour
  std::string_view strike_prompt;  // with its "? "
};

inline constexpr ClassPromptForm kGradebookClassPrompt{30, "ENTER NUMBER OF CLASS  ", 30,
                                                       "DELETE WHICH CLASS     ? "};
inline constexpr ClassPromptForm kCopierClassPrompt{25, "ENTER NUMBER OF CLASS TO COPY  ", 25,
                                                    "       DELETE WHICH CLASS      ? "};

struct ClassChoice {
  enum Kind { kQuit, kEscape, kChosen };
  Kind kind;
  int number = 0;  // 1-based entry of the chosen class (kChosen)
};

// The entry a typed answer names, 0 when it names none: its value must lie from 1 to
// class_count (letters and an empty answer are 0); a fractional value in range is rounded
// to the nearest entry, halves to even. Blanks around the answer are ignored.
int typed_entry_number(std::string_view answer, int class_count);

// Shows the class list (a new screen in the text colour on the window background) and asks
// until a class is chosen or the teacher leaves with "Q" or "*". "D" strikes an entry from
// `directory` (later entries move up) and shows the list again; "+" turns the page of a list
// longer than one page. Any other answer beeps and asks again.
ClassChoice choose_class(Console& console, std::vector<ClassEntry>& directory,
                         const ScreenColors& colors, const ClassPromptForm& form);

}  // namespace tally
