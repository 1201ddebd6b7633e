// The class directory `filename`: both written forms, read alike.
#include <gtest/gtest.h>

#include <string>

#include "common/class_directory.h"
#include "common/failure.h"
#include "common/item_reader.h"

namespace tally {
namespace {

// The two texts below spell this list. Setup joins key and second item with a comma on one line,
// while the gradebook gives each item its own line.
const std::vector<ClassEntry> kTwoClasses = {{"MATH.3", "1"}, {"HIST.5", "2"}};
constexpr char kSetupForm[] = " 2 \r\nMATH.3,1\r\nHIST.5,2\r\n";
constexpr char kGradebookForm[] = " 2 \r\nMATH.3\r\n1\r\nHIST.5\r\n2\r\n";

TEST(ClassDirectory, BothFormsAreWrittenByteForByteAndReadAlike) {
  EXPECT_EQ(class_directory_text(kTwoClasses, FileLayout::kSetup), kSetupForm);
  EXPECT_EQ(class_directory_text(kTwoClasses, FileLayout::kGradebook), kGradebookForm);
  // The reader is not told the layout: a comma and a line end both close an item, so either form
  // gives the same sequence.
  EXPECT_EQ(read_class_directory(kSetupForm), kTwoClasses);
  EXPECT_EQ(read_class_directory(kGradebookForm), kTwoClasses);
}

TEST(ClassDirectory, EmptyListForACountOfZeroOrAnEmptyFile) {
  EXPECT_TRUE(read_class_directory(" 0 \r\n").empty());
  // An empty file counts as no classes, not as damage. The way back is not the same, since an
  // empty list is still written with its count line.
  EXPECT_TRUE(read_class_directory("").empty());
  EXPECT_EQ(class_directory_text({}, FileLayout::kGradebook), " 0 \r\n");
}

TEST(ClassDirectory, EmptyEntriesStayInPlace) {
  const std::vector<ClassEntry> entries = {{"", ""}, {"ART.1", "-"}, {"BIO.2", "3"}};
  const std::string setup = class_directory_text(entries, FileLayout::kSetup);
  EXPECT_EQ(setup, " 3 \r\n,\r\nART.1,\r\nBIO.2,3\r\n");  // "-" sorts before "0"
  // Setup writes nothing for a second item that sorts before "0", so "-" is lost there and
  // survives only in the gradebook form. The empty first entry keeps its line as a lone comma,
  // otherwise ART.1 would move up.
  EXPECT_EQ(read_class_directory(setup),
            (std::vector<ClassEntry>{{"", ""}, {"ART.1", ""}, {"BIO.2", "3"}}));
  EXPECT_EQ(read_class_directory(class_directory_text(entries, FileLayout::kGradebook)),
            entries);
}

// Written bare, "A,B.1" would be read as two items and every later item would shift by one.
TEST(ClassDirectory, AKeyHoldingACommaReadsBackWhole) {
  const std::vector<ClassEntry> entries = {{"A,B.1", "2"}, {"MATH.3", "1"}};
  for (FileLayout layout : {FileLayout::kGradebook, FileLayout::kSetup}) {
    EXPECT_EQ(read_class_directory(class_directory_text(entries, layout)), entries);
  }
}

TEST(ClassDirectory, KeepsWhatFitsOfALongOrShortFile) {
  std::string many = " 150 \r\n";
  for (int i = 0; i < 150; ++i) many += "C" + std::to_string(i) + ".1,1\r\n";
  const auto entries = read_class_directory(many);
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMaxClasses));
  // The entries are numbered from 0, so C99.1 is the hundredth: the first ones are kept and the
  // surplus is dropped without a failure.
  EXPECT_EQ(entries.back().class_key, "C99.1");

  // The count promises 500, but the text ends after HIST.5. An entry lacking its second item is
  // dropped and the whole one before it stays.
  EXPECT_EQ(read_class_directory(" 500 \r\nMATH.3,1\r\nHIST.5"),
            (std::vector<ClassEntry>{{"MATH.3", "1"}}));
}

TEST(ClassDirectory, RefusesANegativeOrFractionalCount) {
  // The fractional count is followed by two whole entries, so the refusal must come from the count
  // and not from a short file.
  for (const char* bytes : {" -1 \r\n", " 1.5 \r\nMATH.3,1\r\nHIST.5,2\r\n"}) {
    try {
      read_class_directory(bytes);
      ADD_FAILURE() << "accepted " << bytes;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), kDamagedFile);
    }
  }
}

}  // namespace
}  // namespace tally
