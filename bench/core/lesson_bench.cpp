// Speed of reading practice files and of making lessons:
//  - the reader's cost per field for words in the typing convention (the fields every
//    current practice file holds), in Manchu script and in Möllendorff with diacritics;
//  - the lesson maker on a 10 MB text: decoding, splitting and classifying, --unique and
//    the file's bytes in one process, and then the real tarnwick-lesson beside this
//    program on the same text as a file, timed from start to exit.
// The words are the project's 500 basic words (library/tests/data/manchu-basic.txt,
// found from the program's folder and the working folder upwards), the text mixes them
// in the three spellings with Chinese glosses and punctuation.
#include "core/lessonmaker.h"
#include "core/practicefile.h"
#include "core/transliteration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path programFolder()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

std::vector<std::string> basicWords()
{
    for (fs::path start : {programFolder(), fs::current_path()}) {
        for (fs::path p = start;; p = p.parent_path()) {
            std::ifstream in(p / "library/tests/data/manchu-basic.txt");
            std::vector<std::string> words;
            for (std::string line; std::getline(in, line);)
                if (!line.empty())
                    words.push_back(line);
            if (!words.empty())
                return words;
            if (p == p.root_path())
                break;
        }
    }
    std::fprintf(stderr, "cannot find library/tests/data/manchu-basic.txt above %s\n", programFolder().c_str());
    std::exit(1);
}

const std::vector<std::string> &words()
{
    static const std::vector<std::string> w = basicWords();
    return w;
}

// ū š ž for v x z, and now and then a capital.
std::string moellendorff(const std::string &typed, bool capital)
{
    std::string out;
    for (const char c : typed)
        out += c == 'v' ? "ū" : c == 'x' ? "š" : c == 'z' ? "ž" : std::string(1, c);
    if (capital && out[0] >= 'a' && out[0] <= 'z')
        out[0] = char(out[0] - 'a' + 'A');
    return out;
}

enum Spelling { Convention, Script, Moellendorff };

std::string spelled(const std::string &w, Spelling s, std::size_t k)
{
    return s == Convention ? w : s == Script ? core::toManchuScript(w) : moellendorff(w, k % 10 == 0);
}

// A practice file of about 1 MB, one word a line in one spelling.
std::string practiceFile(Spelling s)
{
    std::string bytes;
    for (std::size_t k = 0; bytes.size() < 1024 * 1024; ++k)
        bytes += spelled(words()[k % words().size()], s, k) + "\r\n";
    return bytes;
}

void BM_ReaderPerField(benchmark::State &state)
{
    const std::string bytes = practiceFile(Spelling(state.range(0)));
    std::size_t fields = 0;
    for (auto _ : state) {
        core::PracticeFile reader(std::make_unique<core::MemorySource>(bytes));
        fields = 0;
        while (!reader.atEnd()) {
            benchmark::DoNotOptimize(reader.readField());
            ++fields;
        }
    }
    // Seconds per field, shown with its SI prefix (n: nanoseconds).
    state.counters["per_field"] = benchmark::Counter(double(fields), benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
    state.SetLabel(state.range(0) == Convention ? "typing convention" : state.range(0) == Script ? "Manchu script" : "Möllendorff");
}
BENCHMARK(BM_ReaderPerField)->Arg(Convention)->Arg(Script)->Arg(Moellendorff)->Unit(benchmark::kMillisecond);

// Running text of at least 10 MB: the words in all three spellings, glosses in Chinese,
// Manchu and Chinese punctuation, lines of a dozen words.
const std::string &tenMegabytes()
{
    static const std::string text = [] {
        static const char *const glosses[] = {"（天）", "（地方）", "（说话）", "（书）"};
        std::string t;
        for (std::size_t k = 0; t.size() < 10 * 1024 * 1024; ++k) {
            t += spelled(words()[k * 7 % words().size()], Spelling(k % 3), k);
            t += k % 7 == 0 ? glosses[k % 4] : k % 5 == 0 ? "᠈ " : k % 11 == 0 ? "， " : " ";
            if (k % 12 == 11)
                t += "\r\n";
        }
        return t;
    }();
    return text;
}

void BM_LessonOfTenMegabytes(benchmark::State &state)
{
    const std::string &text = tenMegabytes();
    std::size_t written = 0;
    for (auto _ : state) {
        const core::Lesson lesson = core::makeLesson(core::textToUtf8(text), state.range(0) != 0);
        written = lesson.words.size();
        benchmark::DoNotOptimize(core::lessonFileBytes(lesson));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
    state.SetLabel(std::to_string(text.size() / 1024 / 1024) + " MB, " + std::to_string(written) + " words" +
                   (state.range(0) ? ", --unique" : ""));
}
BENCHMARK(BM_LessonOfTenMegabytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The real command on the text as a file, best of three, from start to exit.
void timeTheCommand()
{
    const fs::path program = programFolder() / "tarnwick-lesson";
    if (!fs::exists(program)) {
        std::printf("tarnwick-lesson: not beside %s, not timed\n", programFolder().c_str());
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("lesson_bench." + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path in = folder / "text.txt", out = folder / "lesson.txt";
    std::ofstream(in, std::ios::binary) << tenMegabytes();
    const std::string command = "'" + program.string() + "' --unique -o '" + out.string() + "' '" + in.string() + "' 2>/dev/null";
    // Wall time, and the processor time the command took (user and system), which a
    // busy machine does not stretch.
    double best = 1e9, bestCpu = 1e9;
    int status = 0;
    for (int i = 0; i < 3; ++i) {
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const auto start = std::chrono::steady_clock::now();
        status = std::system(command.c_str());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        getrusage(RUSAGE_CHILDREN, &after);
        const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        bestCpu = std::min(bestCpu, seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
                                        seconds(before.ru_stime));
    }
    const auto lessonBytes = fs::exists(out) ? fs::file_size(out) : 0;
    std::printf("tarnwick-lesson --unique on a %.1f MB text: %.3f s wall, %.3f s processor (best of 3; bound 1 s), "
                "exit %d, %ju bytes written\n",
                double(tenMegabytes().size()) / 1024 / 1024, best, bestCpu, status, std::uintmax_t(lessonBytes));
    fs::remove_all(folder);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    timeTheCommand();
    return 0;
}
