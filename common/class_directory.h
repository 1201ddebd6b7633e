#pragma once
// The class directory `filename`: a count, then each class's key and term.
#include <string>
#include <string_view>
#include <vector>

#include "common/class_file.h"

namespace tally {

constexpr int kMaxClasses = 100;

struct ClassEntry {
  std::string class_key;   // class name, "." and the period character ("MATH.3")
  std::string class_term;  // one character
  bool operator==(const ClassEntry&) const = default;
};

// The parts of a class key ("ALGEBRA.3"): the name ("ALGEBRA"), the name with its dot
// ("ALGEBRA.") and the period character ("3"). Short or empty keys give empty parts.
std::string class_name_of(const std::string& class_key);
std::string class_name_with_dot(const std::string& class_key);
std::string period_of(const std::string& class_key);

// Reads both written forms alike. At most kMaxClasses entries are kept; a file that ends
// early keeps the entries read completely, and a file with nothing in it is an empty list.
// A count that is negative or not a whole number is Failure(kDamagedFile).
std::vector<ClassEntry> read_class_directory(std::string_view bytes);

// Setup writes "key,term" per line (a key or term that sorts before "0" as an empty text);
// the gradebook writes key and term on separate lines.
std::string class_directory_text(const std::vector<ClassEntry>& entries, FileLayout layout);

// The entry (1-based) whose class files a key and term would name, or 0. The drives match
// file names without regard to case, so "alg.3" with term "t" names the files of "ALG.3" "T".
int entry_with_same_files(const std::vector<ClassEntry>& directory, const ClassEntry& entry);

}  // namespace tally
