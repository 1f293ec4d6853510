// Speed of fQuorrin in Brontel.dll per keystroke, as the tutor calls it: every prefix of
// every word of the 500 basic words, bound by name from the DLL beside this program.
// Prints the median time per call over the rounds, with the fastest and slowest round.
//
//   brontel_keystroke_bench.exe [ROUNDS]      (under Wine: tools/wine-run.sh ...)
//
// The word list (library/tests/data/manchu-basic.txt) is looked up from the program's
// folder upwards.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brontel.h"

namespace {

namespace fs = std::filesystem;
using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);

fs::path programFolder() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path();
}

std::vector<std::string> basicWords(fs::path &found) {
  std::vector<std::string> words;
  for (fs::path p = programFolder(); !p.empty(); p = p.parent_path()) {
    const fs::path candidate = p / "library" / "tests" / "data" / "manchu-basic.txt";
    std::ifstream in(candidate);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) words.push_back(line);
    }
    if (!words.empty()) {
      found = candidate;
      break;
    }
    if (p == p.root_path()) break;
  }
  return words;
}

}  // namespace

int main(int argc, char **argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const fs::path library = programFolder() / "Brontel.dll";
  HMODULE dll = LoadLibraryA(library.string().c_str());
  const auto convert =
      dll ? reinterpret_cast<Convert>(reinterpret_cast<void *>(GetProcAddress(dll, "fQuorrin"))) : nullptr;
  if (!convert) {
    std::fprintf(stderr, "cannot bind fQuorrin in %s\n", library.string().c_str());
    return 1;
  }
  fs::path wordFile;
  const std::vector<std::string> words = basicWords(wordFile);
  if (words.empty()) {
    std::fprintf(stderr, "library/tests/data/manchu-basic.txt not found above %s\n", programFolder().string().c_str());
    return 1;
  }
  std::vector<std::string> prefixes;
  for (const auto &w : words)
    for (std::size_t n = 1; n <= w.size(); ++n) prefixes.push_back(w.substr(0, n));

  std::int32_t count = 0;
  volatile std::uintptr_t sink = 0;
  for (const auto &p : prefixes) sink = sink + reinterpret_cast<std::uintptr_t>(convert(p.c_str(), &count));

  // Each round converts every prefix often enough to take about a tenth of a second.
  using Clock = std::chrono::steady_clock;
  long passes = 1;
  for (;;) {
    const auto start = Clock::now();
    for (long i = 0; i < passes; ++i)
      for (const auto &p : prefixes) sink = sink + reinterpret_cast<std::uintptr_t>(convert(p.c_str(), &count));
    if (Clock::now() - start > std::chrono::milliseconds(100)) break;
    passes *= 2;
  }
  std::vector<double> nsPerCall;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    for (long i = 0; i < passes; ++i)
      for (const auto &p : prefixes) sink = sink + reinterpret_cast<std::uintptr_t>(convert(p.c_str(), &count));
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    nsPerCall.push_back(took.count() / static_cast<double>(passes * static_cast<long>(prefixes.size())));
  }
  std::sort(nsPerCall.begin(), nsPerCall.end());
  std::printf("Brontel.dll (%d-bit) %s\nwords: %zu from %s, %zu prefixes per pass, %ld passes per round\n",
              static_cast<int>(sizeof(void *) * 8), library.string().c_str(), words.size(),
              wordFile.string().c_str(), prefixes.size(), passes);
  std::printf("fQuorrin per keystroke: median %.1f ns per call over %d rounds (fastest %.1f, slowest %.1f)\n",
              nsPerCall[nsPerCall.size() / 2], rounds, nsPerCall.front(), nsPerCall.back());
  FreeLibrary(dll);
  return 0;
}
