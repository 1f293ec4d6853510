// Speed of fQuorrin: per keystroke as the tutor calls it, over lines of real words
// against a baseline that does only the line's frame work, and for the one rule that
// edits output (a final u deleting the stems of a long word).
// "allocs/call" counts heap allocations per conversion once the buffers have grown.
//
// Everything is found at run time, so that a build made in any folder measures what
// it built: the library is opened by its full path beside this program (as the tutor
// opens it), and the word lists are looked up from the program's folder and the working
// folder upwards. The real words come from the full word list ($BRONTEL_WORDS, or
// shared/data/manchu-words.txt in a folder above) when it is there, else from the basic
// list of the project's test data; the program prints which list and which library it
// used. The full list is only read; it is never copied into the project.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include "brontel.h"

namespace {

namespace fs = std::filesystem;

std::atomic<long> gAllocations{0};

// fQuorrin of the library beside this program, bound in main().
decltype(&fQuorrin) gConvert = nullptr;
std::string gLibraryPath;

fs::path programFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

// The program's folder and the working folder, each followed by every folder above it.
std::vector<fs::path> searchFolders() {
  std::vector<fs::path> folders;
  std::error_code ec;
  for (fs::path start : {programFolder(), fs::current_path(ec)}) {
    for (fs::path p = start; !p.empty(); p = p.parent_path()) {
      folders.push_back(p);
      if (p == p.root_path()) break;
    }
  }
  return folders;
}

// The first existing file `relative` below one of the search folders, or "".
std::string findAbove(const fs::path &relative) {
  for (const fs::path &folder : searchFolders()) {
    std::error_code ec;
    if (fs::is_regular_file(folder / relative, ec)) return (folder / relative).string();
  }
  return {};
}

bool bindLibrary() {
  gLibraryPath = (programFolder() / "libBrontel.so").string();
  void *handle = dlopen(gLibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "cannot load %s: %s\n", gLibraryPath.c_str(), dlerror());
    return false;
  }
  gConvert = reinterpret_cast<decltype(&fQuorrin)>(dlsym(handle, "fQuorrin"));
  if (!gConvert) std::fprintf(stderr, "%s has no fQuorrin\n", gLibraryPath.c_str());
  return gConvert != nullptr;
}

const std::string &basicWordsPath() {
  static const std::string path = findAbove("library/tests/data/manchu-basic.txt");
  return path;
}

std::vector<std::string> readWords(const char *path) {
  std::vector<std::string> w;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) w.push_back(line);
  return w;
}

// The 500 words of the lessons: what the tutor converts at every keystroke.
const std::vector<std::string> &basicWords() {
  static const std::vector<std::string> list = [] {
    auto w = readWords(basicWordsPath().c_str());
    if (w.empty()) {
      std::fprintf(stderr, "cannot find library/tests/data/manchu-basic.txt above %s or %s\n",
                   programFolder().c_str(), fs::current_path().c_str());
      std::abort();
    }
    return w;
  }();
  return list;
}

struct RealWords {
  std::string source;
  std::vector<std::string> words;  // in a fixed shuffled order, so that lines of every
                                   // length hold the same mix of short and long words
};

const RealWords &realWords() {
  static const RealWords real = [] {
    RealWords r;
    const char *env = std::getenv("BRONTEL_WORDS");
    r.source = env && *env ? env : findAbove("shared/data/manchu-words.txt");
    r.words = readWords(r.source.c_str());
    if (r.words.empty()) {
      std::printf("Full word list %s not found; using the basic list\n",
                  env && *env ? env : "shared/data/manchu-words.txt");
      r.source = basicWordsPath();
      r.words = basicWords();
    }
    std::uint64_t x = 0x9E3779B97F4A7C15u;  // xorshift: the same order on every machine
    for (std::size_t i = r.words.size(); i > 1; --i) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      std::swap(r.words[i - 1], r.words[x % i]);
    }
    return r;
  }();
  return real;
}

// n real words joined by single spaces.
std::string realLine(long n) {
  const auto &w = realWords().words;
  std::string line;
  for (long i = 0; i < n; ++i) {
    if (i) line += ' ';
    line += w[static_cast<std::size_t>(i) % w.size()];
  }
  return line;
}

// (a) The texts the tutor converts while a word is typed: every prefix of every word.
void BM_Keystroke(benchmark::State &state) {
  std::vector<std::string> prefixes;
  for (const auto &w : basicWords())
    for (std::size_t n = 1; n <= w.size(); ++n) prefixes.push_back(w.substr(0, n));
  std::int32_t count = 0;
  for (const auto &p : prefixes) gConvert(p.c_str(), &count);  // let the buffers grow
  const long before = gAllocations;
  for (auto _ : state)
    for (const auto &p : prefixes) benchmark::DoNotOptimize(gConvert(p.c_str(), &count));
  const auto calls = static_cast<double>(state.iterations() * static_cast<long>(prefixes.size()));
  state.SetItemsProcessed(static_cast<long>(calls));
  state.counters["allocs/call"] = static_cast<double>(gAllocations - before) / calls;
  state.counters["s/keystroke"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Keystroke);

// The line lengths, in words, of (b) and (c); the last three double, to show that the
// time grows linearly with the line.
void lineSizes(benchmark::internal::Benchmark *b) {
  for (long n : {8, 64, 512, 2048, 4096, 8192}) b->Arg(n);
}

// (b) A line of n real words.
void BM_Line(benchmark::State &state) {
  const std::string line = realLine(state.range(0));
  std::int32_t count = 0;
  gConvert(line.c_str(), &count);
  const long before = gAllocations;
  for (auto _ : state) benchmark::DoNotOptimize(gConvert(line.c_str(), &count));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(line.size()));
  state.SetComplexityN(static_cast<long>(line.size()));
  state.counters["allocs/call"] = static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Line)->Apply(lineSizes)->Complexity(benchmark::oN);

// (c) The baseline on the same line: lower-case it, cut it at the spaces and copy each
// word with its separator into an output buffer. This is the frame work of a conversion
// with no letter rules at all; (b) is measured against it.
class Baseline {
 public:
  const std::string &convert(const char *text, std::int32_t *wordCount) {
    working_.assign(text);
    for (char &c : working_)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    *wordCount = static_cast<std::int32_t>(std::count(working_.begin(), working_.end(), ' ') + 1);
    out_.clear();
    std::size_t from = 0;
    for (;;) {
      const auto space = working_.find(' ', from);
      if (space == std::string::npos) {
        out_.append(working_, from);
        break;
      }
      out_.append(working_, from, space + 1 - from);  // the word and its space
      from = space + 1;
    }
    return out_;
  }

 private:
  std::string working_;
  std::string out_;
};

void BM_Baseline(benchmark::State &state) {
  const std::string line = realLine(state.range(0));
  Baseline baseline;
  std::int32_t count = 0;
  if (baseline.convert(line.c_str(), &count) != line || count != state.range(0)) std::abort();
  for (auto _ : state) benchmark::DoNotOptimize(baseline.convert(line.c_str(), &count).data());
  state.SetBytesProcessed(state.iterations() * static_cast<long>(line.size()));
  state.SetComplexityN(static_cast<long>(line.size()));
}
BENCHMARK(BM_Baseline)->Apply(lineSizes)->Complexity(benchmark::oN);

// One word "kuku...ku": every k emits a stem, and the final u deletes them all.
void BM_StemDeletion(benchmark::State &state) {
  std::string word;
  while (word.size() < static_cast<std::size_t>(state.range(0))) word += "ku";
  for (auto _ : state) benchmark::DoNotOptimize(gConvert(word.c_str(), nullptr));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(word.size()));
  state.SetComplexityN(static_cast<long>(word.size()));
}
BENCHMARK(BM_StemDeletion)->RangeMultiplier(8)->Range(16, 65536)->Complexity(benchmark::oN);

// Prints every run as usual and keeps the throughput of each run of (b) and (c), so that
// their medians and ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      const std::string &family = run.run_name.function_name;
      const auto rate = run.counters.find("bytes_per_second");
      if (run.error_occurred || rate == run.counters.end() || (family != "BM_Line" && family != "BM_Baseline"))
        continue;
      // Every repetition, or only the medians with --benchmark_report_aggregates_only.
      const long words = std::atol(run.run_name.args.c_str());
      if (run.run_type == Run::RT_Iteration)
        rates_[family][words].push_back(rate->second.value);
      else if (run.aggregate_name == "median")
        medians_[family][words] = rate->second.value;
    }
  }

  void printRatios() {
    for (auto &[family, sizes] : rates_)
      for (auto &[words, rates] : sizes) medians_[family][words] = median(rates);
    auto &line = medians_["BM_Line"];
    auto &base = medians_["BM_Baseline"];
    if (line.empty() || base.empty()) return;
    std::printf("\nReal words: %zu from %s\n", realWords().words.size(), realWords().source.c_str());
    std::printf("%8s %10s %12s %12s %8s %12s\n", "words", "bytes", "line MB/s", "base MB/s", "ratio",
                "time x prev");
    double previousTime = 0;
    long previousBytes = 0;
    for (auto &[words, l] : line) {
      if (!base.count(words)) continue;
      const double b = base[words];
      const long bytes = static_cast<long>(realLine(words).size());
      const double time = static_cast<double>(bytes) / l;
      std::printf("%8ld %10ld %12.1f %12.1f %8.3f", words, bytes, l / 1e6, b / 1e6, l / b);
      // How much longer the conversion took than at the previous size, for the bytes'
      // ratio: twice the bytes should take twice the time.
      if (previousBytes) std::printf("   %.2f (bytes x%.2f)", time / previousTime,
                                     static_cast<double>(bytes) / static_cast<double>(previousBytes));
      std::printf("\n");
      previousTime = time, previousBytes = bytes;
    }
    const long longest = line.rbegin()->first;
    if (base.count(longest))
      std::printf("line/baseline ratio at %ld words: %.3f (target: at least 0.333)\n", longest,
                  line[longest] / base[longest]);
  }

 private:
  static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  std::map<std::string, std::map<long, std::vector<double>>> rates_;
  std::map<std::string, std::map<long, double>> medians_;
};

}  // namespace

// Counts every allocation of the process, the library's included.
void *operator new(std::size_t size) {
  ++gAllocations;
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char **argv) {
  // Repetitions run in random interleaved order, so that a burst of load from other
  // programs on this shared machine does not fall on (b) or (c) alone. Flags given on
  // the command line come later and win.
  std::vector<char *> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (!bindLibrary()) return 1;
  std::printf("Library: %s\n", gLibraryPath.c_str());
  std::printf("Basic words for BM_Keystroke: %s (%zu words)\n", basicWordsPath().c_str(), basicWords().size());
  std::printf("Real words for BM_Line and BM_Baseline: %s (%zu words)\n", realWords().source.c_str(),
              realWords().words.size());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
