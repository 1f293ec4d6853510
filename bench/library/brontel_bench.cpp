// Speed of fQuorrin: per keystroke as the tutor calls it, over lines of growing length,
// and for the one rule that edits output (a final u deleting the stems of a long word).
// "allocs/call" counts heap allocations per conversion once the buffers have grown.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "brontel.h"

namespace {

std::atomic<long> gAllocations{0};

const std::vector<std::string> &words() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> w;
    std::ifstream in(BRONTEL_WORD_LIST);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) w.push_back(line);
    if (w.empty()) std::abort();
    return w;
  }();
  return list;
}

// The texts the tutor converts while a word is typed: every prefix of every word.
void BM_Keystroke(benchmark::State &state) {
  std::vector<std::string> prefixes;
  for (const auto &w : words())
    for (std::size_t n = 1; n <= w.size(); ++n) prefixes.push_back(w.substr(0, n));
  std::int32_t count = 0;
  for (const auto &p : prefixes) fQuorrin(p.c_str(), &count);  // let the buffers grow
  const long before = gAllocations;
  for (auto _ : state)
    for (const auto &p : prefixes) benchmark::DoNotOptimize(fQuorrin(p.c_str(), &count));
  const auto calls = static_cast<double>(state.iterations() * static_cast<long>(prefixes.size()));
  state.SetItemsProcessed(static_cast<long>(calls));
  state.counters["allocs/call"] = static_cast<double>(gAllocations - before) / calls;
  state.counters["s/keystroke"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Keystroke);

// A line of n words of the list, joined by spaces.
void BM_Line(benchmark::State &state) {
  std::string line;
  for (long i = 0; i < state.range(0); ++i) {
    if (i) line += ' ';
    line += words()[static_cast<std::size_t>(i) % words().size()];
  }
  std::int32_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(fQuorrin(line.c_str(), &count));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(line.size()));
  state.SetComplexityN(static_cast<long>(line.size()));
}
BENCHMARK(BM_Line)->RangeMultiplier(8)->Range(1, 4096)->Complexity(benchmark::oN);

// One word "kuku...ku": every k emits a stem, and the final u deletes them all.
void BM_StemDeletion(benchmark::State &state) {
  std::string word;
  while (word.size() < static_cast<std::size_t>(state.range(0))) word += "ku";
  for (auto _ : state) benchmark::DoNotOptimize(fQuorrin(word.c_str(), nullptr));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(word.size()));
  state.SetComplexityN(static_cast<long>(word.size()));
}
BENCHMARK(BM_StemDeletion)->RangeMultiplier(8)->Range(16, 65536)->Complexity(benchmark::oN);

}  // namespace

// Counts every allocation of the process, the library's included.
void *operator new(std::size_t size) {
  ++gAllocations;
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
