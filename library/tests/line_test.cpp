// The conversion of a whole line: lower-casing, cutting into words, the word count,
// the positions of the bytes in a word, and the life of the returned string.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "convert_text.h"
#include "word.h"

namespace {

// One line to convert, the codes fQuorrin must return for it, and the count it must write through
// its second argument.
struct LineCase {
  const char *text;
  const char *codes;
  std::int32_t words;
};

// The count is the number of spaces plus one, so "" counts 1 and "  " counts 3. Each space comes
// back as exactly one space.
TEST(Line, WordsAreCutAtEverySpaceAndJoinedWithOne) {
  const LineCase cases[] = {
      {"", "", 1},
      {" ", " ", 2},
      {"  ", "  ", 3},
      {"a  b", "yA  b", 3},  // the empty middle word adds nothing
      {"abc ", "yabc ", 2},
      {" abc", " yabc", 2},
      {"bo be", "B ba1E", 2},
      {"a, e!", "ya, y.", 2},
      {"abon ku", "yaB-A Q", 2},  // a final u drops the stems of its own word only
      {"ku abon", "Q yaB-A", 2},
  };
  for (const auto &c : cases) {
    // The count starts at -7, so a call that never writes it fails the comparison instead of
    // passing with a chance value.
    std::int32_t words = -7;
    EXPECT_EQ(glyphs(c.text, &words), c.codes) << '"' << c.text << '"';
    EXPECT_EQ(words, c.words) << '"' << c.text << '"';
  }
}

TEST(Line, CapitalsConvertAsSmallLettersAndTheCallersTextStaysAsItWas) {
  // A writable array, so the last check can see that the lower-casing leaves the caller's bytes as
  // they were. \xC1 is above 0x7F and comes through unchanged.
  char text[] = "BUKVN Gisun A\xC1";
  std::int32_t words = 0;
  EXPECT_STREQ(fQuorrin(text, &words), "B1QiA q1isu-A ya\xC1");
  EXPECT_EQ(words, 3);
  EXPECT_STREQ(text, "BUKVN Gisun A\xC1");
}

TEST(Line, BytesAbove0x7FAreCopiedInEveryPosition) {
  EXPECT_EQ(glyphs("\xC0\xE9\xFF \xA1"), "\xC0\xE9\xFF \xA1");
}

// A null text converts as the empty line with one word. A null count pointer only drops the count.
TEST(Line, NullPointersAreAllowed) {
  std::int32_t words = 0;
  EXPECT_STREQ(fQuorrin(nullptr, &words), "");
  EXPECT_EQ(words, 1);
  EXPECT_STREQ(fQuorrin("a b", nullptr), "yA b");
}

// first points at the library's own result, so reading the text and writing the new result must
// not disturb each other. "yabc" read as a word gives "Yabc".
TEST(Line, ThePreviousResultCanBeConvertedAgain) {
  const char *first = fQuorrin("abc", nullptr);
  ASSERT_STREQ(first, "yabc");
  EXPECT_STREQ(fQuorrin(first, nullptr), "Yabc");
}

// mine is taken before the other thread makes 200 calls. It must still read "yaB" after them, so
// one thread's calls must not overwrite another thread's result.
TEST(Line, EachThreadKeepsItsOwnResult) {
  const char *mine = fQuorrin("abo", nullptr);
  bool othersRight = true;
  std::thread other([&othersRight] {
    for (int n = 0; n < 200; ++n)
      othersRight = othersRight && std::strcmp(fQuorrin(n % 2 ? "ku" : "hergen gisun", nullptr),
                                               n % 2 ? "Q" : "q0arqa1A q1isu-A") == 0;
  });
  other.join();
  EXPECT_TRUE(othersRight);
  EXPECT_STREQ(mine, "yaB");
}

// Binds both entry points by name, as the tutor and a Windows program do.
TEST(Line, LibraryExportsBothFunctionsUnderPlainNames) {
  using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);
  using Test = const char *(BRONTEL_CALL *)(std::int32_t, std::int32_t);
#ifdef _WIN32
  // Brontel.dll beside this program, by its full path.
  char self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
  std::string path = self;
  // find_last_of gives npos when the path has no separator, and npos + 1 wraps to 0, leaving the
  // bare name "Brontel.dll".
  path = path.substr(0, path.find_last_of("\\/") + 1) + "Brontel.dll";
  HMODULE lib = LoadLibraryA(path.c_str());
  ASSERT_NE(lib, nullptr) << path << ": error " << GetLastError();
  auto convert = reinterpret_cast<Convert>(reinterpret_cast<void *>(GetProcAddress(lib, "fQuorrin")));
  auto test = reinterpret_cast<Test>(reinterpret_cast<void *>(GetProcAddress(lib, "msgtest")));
#else
  // With RTLD_LOCAL the symbols are not made global, so the lookups below find them only through
  // this handle.
  void *lib = dlopen(BRONTEL_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto convert = reinterpret_cast<Convert>(dlsym(lib, "fQuorrin"));
  auto test = reinterpret_cast<Test>(dlsym(lib, "msgtest"));
#endif
  ASSERT_NE(convert, nullptr);
  ASSERT_NE(test, nullptr);
  std::int32_t words = 0;
  EXPECT_STREQ(convert("manju gurun", &words), "MaajU Q1-ru-A");
  EXPECT_EQ(words, 2);
  // Any arguments here are expected to give "test"; the Windows caller passes 7 and -1.
  EXPECT_STREQ(test(0, -1), "test");
#ifdef _WIN32
  FreeLibrary(lib);
#else
  dlclose(lib);
#endif
}

// In the expected positions the first byte is initial and the last byte is final. A trailing run
// of closing marks is final too, and so is the letter right before it, while every byte between is
// medial. Marks followed by a letter count as ordinary bytes.
TEST(Position, InitialThenMedialThenFinalWithTheLetterBeforeAClosingMarkFinalToo) {
  using brontel::Position;
  constexpr auto I = Position::Initial, M = Position::Medial, F = Position::Final;
  struct PositionCase {
    const char *word;
    std::vector<Position> positions;
  };
  const PositionCase cases[] = {
      {"ab", {I, F}},
      {"abc", {I, M, F}},
      {"abcd", {I, M, M, F}},
      {"a,", {I, F}},
      {"ab,", {I, F, F}},
      {"abc!", {I, M, F, F}},
      {"abc,,", {I, M, M, F, F}},
      {"ab,c", {I, M, M, F}},  // a mark inside the word is an ordinary byte
  };
  for (const auto &c : cases) {
    std::vector<Position> got;
    for (std::size_t i = 0; i < std::strlen(c.word); ++i) got.push_back(brontel::positionOf(c.word, i));
    EXPECT_EQ(got, c.positions) << c.word;
  }
}

}  // namespace
