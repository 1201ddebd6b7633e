// The rules for class names, periods and terms, and that whatever they let through names
// files the drives accept and survives the class directory unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/class_directory.h"
#include "common/class_file.h"
#include "common/class_key_rules.h"
#include "common/drives.h"

namespace tally {
namespace {

TEST(ClassKeyRules, ClassNames) {
  struct Case {
    std::string name;
    ClassNameFault fault;
  };
  // The rows also fix which fault wins when several apply. "." sorts before "1" yet reports its
  // period, and " MATH" reports kMissing for its leading blank, while the blank inside "US HIST"
  // is a bad character. "ALGEBRA23" is one character over the limit of eight.
  const std::vector<Case> cases = {
      {"ALGEBRA", ClassNameFault::kNone},
      {"ALGEBRA2", ClassNameFault::kNone},  // eight characters
      {"1", ClassNameFault::kNone},
      {"algebra", ClassNameFault::kNone},
      {"US_HIST", ClassNameFault::kNone},
      {"ALG.EBRA", ClassNameFault::kHasPeriod},
      {".", ClassNameFault::kHasPeriod},
      {"ALGEBRA.LONGER", ClassNameFault::kHasPeriod},  // the period is named first
      {"ALGEBRA23", ClassNameFault::kTooLong},
      {"", ClassNameFault::kMissing},
      {"0ALGEBRA", ClassNameFault::kMissing},  // sorts before "1"
      {"-MATH", ClassNameFault::kMissing},
      {" MATH", ClassNameFault::kMissing},
      {"US HIST", ClassNameFault::kBadCharacter},
      {"A,B", ClassNameFault::kBadCharacter},
      {"A\"B", ClassNameFault::kBadCharacter},
      {"A/B", ClassNameFault::kBadCharacter},
      {"A\\B", ClassNameFault::kBadCharacter},
      {"A:B", ClassNameFault::kBadCharacter},
      {"A?B", ClassNameFault::kBadCharacter},
      {"A*", ClassNameFault::kBadCharacter},
      {std::string("A\tB"), ClassNameFault::kBadCharacter},
      {std::string("A\x7f"), ClassNameFault::kBadCharacter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(class_name_fault(c.name), c.fault);
    EXPECT_EQ(is_valid_class_name(c.name), c.fault == ClassNameFault::kNone);
  }
}

// Periods and terms obey one rule, so one table serves both: a single character that does not sort
// below "0" and is not a refused mark. "0" passes here, although a class name may not begin with
// it.
TEST(ClassKeyRules, PeriodsAndTerms) {
  struct Case {
    std::string text;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"3", true},  {"0", true},   {"9", true},   {"A", true},  {"z", true},
      {"", false},  {"12", false}, {".", false},  {",", false}, {" ", false},
      {"/", false}, {"\\", false}, {"?", false},  {"\"", false}, {"\r", false},
      {"*", false}, {"|", false},  {"!", false},  // "!" sorts below "0"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_valid_period(c.text), c.valid);
    EXPECT_EQ(is_valid_term(c.text), c.valid);
  }
}

TEST(ClassKeyRules, EveryKeyTheRulesAcceptNamesGoodFilesAndSurvivesTheDirectory) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    // The byte stands second because a first character below "1" would be refused as kMissing,
    // leaving the character rule untested for it.
    const std::string name = std::string("A") + c;
    const std::string part(1, c);
    SCOPED_TRACE(byte);
    std::vector<std::pair<std::string, std::string>> keys;  // key, term
    if (is_valid_class_name(name)) keys.push_back({name + ".3", "1"});
    if (is_valid_period(part)) keys.push_back({"ALGEBRA." + part, "1"});
    if (is_valid_term(part)) keys.push_back({"ALGEBRA.3", part});
    // A byte refused in all three places leaves this list empty and checks nothing; "3" fills it
    // with A3.3 term 1, ALGEBRA.3 term 1 and ALGEBRA.3 term 3.
    for (const auto& [key, term] : keys) {
      EXPECT_TRUE(is_valid_dos_name("B:" + main_file_name(key, term)));
      EXPECT_TRUE(is_valid_dos_name(
          "B:" + grades_file_name(key, term, FileLayout::kGradebook)));
      for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
        // ART.7 follows the key under test, so a character that upset the reading of one entry
        // would also show in the next. The reader is not told the layout and must cope with both.
        const std::vector<ClassEntry> entries{{key, term}, {"ART.7", "2"}};
        EXPECT_EQ(read_class_directory(class_directory_text(entries, layout)), entries);
      }
    }
  }
}

TEST(ClassKeyRules, SetupsBlanksBecomeUnderscores) {
  // This result has nine characters, too long for a class name, so validity is tested on the
  // shorter name below.
  EXPECT_EQ(blanks_to_underscores("US HIST 2"), "US_HIST_2");
  EXPECT_TRUE(is_valid_class_name(blanks_to_underscores("US HIST")));
}

}  // namespace
}  // namespace tally
