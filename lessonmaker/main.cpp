// tarnwick-lesson [--unique] [-o OUT] [FILE...]: running text (Manchu script, Möllendorff
// with its diacritics, with Chinese glosses and punctuation) -> a practice file, one word
// a line in the typing convention, UTF-8 with CR LF line ends. Reads the files, or
// standard input, in any encoding the tutor reads; writes to OUT or standard output; says
// on standard error, in Chinese, how many words it wrote and what it left out.
// Exit status 0 when a word was written, else 1, and then no OUT is left behind.
#include "core/codepage.h"
#include "core/lessonmaker.h"
#include "core/practicefile.h"
#include "core/textcheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

// The tutor's own bound for a file of one's own.
constexpr std::size_t kMaxInputBytes = 16 * 1024 * 1024;
// Left-out pieces named on standard error; the rest are only counted.
constexpr std::size_t kNamedLeftOut = 5;

const char kUsage[] =
    "用法：tarnwick-lesson [--unique] [-o 输出文件] [文件...]\n"
    "把满文文本（满文字母，或带 ū š ž 的穆麟德转写）做成练习文件：每行一个单词，\n"
    "用打字的转写（v x z 和 '），UTF-8 编码。不给文件时读标准输入。\n"
    "  --unique   每个单词只保留第一次出现\n"
    "  -o 文件    写入该文件（不给时写到标准输出）\n";

// Standard error in Chinese: a Windows console takes UTF-16, a pipe or file UTF-8.
void say(const std::string &utf8)
{
#ifdef _WIN32
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (err != INVALID_HANDLE_VALUE && GetConsoleMode(err, &mode)) {
        const std::u16string text = core::fromUtf8(utf8);
        DWORD written = 0;
        WriteConsoleW(err, reinterpret_cast<const wchar_t *>(text.data()), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

std::string displayName(const fs::path &path) { return core::toUtf8(path.u16string()); }

struct Failure {
    std::string message;
};

// Reads at most kMaxInputBytes + 1 bytes, so that a longer input is told, not read whole.
std::string readBounded(std::istream &in, std::size_t expected = 0)
{
    std::string bytes;
    bytes.reserve(std::min(expected, kMaxInputBytes) + 1);
    char buffer[64 * 1024];
    while (bytes.size() <= kMaxInputBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, std::size_t(in.gcount()));
    return bytes;
}

std::string readInput(const std::optional<fs::path> &path)
{
    std::string bytes;
    std::string name = "标准输入";
    if (!path) {
#ifdef _WIN32
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        bytes = readBounded(std::cin);
    } else {
        name = displayName(*path);
        std::u16string error;
        if (!core::openPlainFile(path->u16string(), error))
            throw Failure{name + "：" + core::toUtf8(error)};
        std::ifstream in(*path, std::ios::binary);
        if (!in)
            throw Failure{name + "：无法读取该文件。"};
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(*path, ec);
        bytes = readBounded(in, ec ? 0 : std::size_t(std::min<std::uintmax_t>(size, kMaxInputBytes)));
        if (in.bad())
            throw Failure{name + "：无法读取该文件。"};
    }
    if (bytes.size() > kMaxInputBytes)
        throw Failure{name + "：超过 16 MB，太大了，不像是一篇文本。"};
    if (core::looksBinary(bytes))
        throw Failure{name + "：这是二进制文件，不是文本。"};
    return bytes;
}

struct Options {
    bool unique = false;
    std::optional<fs::path> out;
    std::vector<fs::path> files;
    bool help = false;
};

Options parse(const std::vector<fs::path> &args)
{
    Options o;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string a = displayName(args[i]);
        if (optionsEnd || a == "-" || a.empty() || a[0] != '-') {
            o.files.push_back(args[i]);
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--unique") {
            o.unique = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "-o") {
            if (i + 1 >= args.size())
                throw Failure{"选项 -o 后面要给输出文件名。\n" + std::string(kUsage)};
            o.out = args[++i];
        } else {
            throw Failure{"不认识的选项：" + a + "\n" + kUsage};
        }
    }
    return o;
}

struct Found {
    std::string where;   // the file's name, when there are several
    core::LeftOut leftOut;
};

int run(const std::vector<fs::path> &args)
{
    const Options o = parse(args);
    if (o.help) {
        std::cout << kUsage;
        return 0;
    }
    std::vector<std::optional<fs::path>> inputs;
    for (const fs::path &f : o.files)
        inputs.push_back(displayName(f) == "-" ? std::nullopt : std::optional<fs::path>(f));
    if (inputs.empty())
        inputs.push_back(std::nullopt);

    std::string bytes;   // the practice file, word by word
    std::size_t written = 0;
    std::unordered_set<std::string> seen;
    std::vector<Found> named;
    long long leftOutCount = 0;
    for (const auto &input : inputs) {
        core::Lesson lesson = core::makeLesson(core::textToUtf8(readInput(input)), false);
        if (o.unique)   // over all the files
            std::erase_if(lesson.words, [&seen](const std::string &w) { return !seen.insert(w).second; });
        bytes += core::lessonFileBytes(lesson);
        written += lesson.words.size();
        leftOutCount += lesson.leftOutCount;
        for (const core::LeftOut &l : lesson.leftOut) {
            if (named.size() < kNamedLeftOut)
                named.push_back({inputs.size() > 1 && input ? displayName(*input) + " " : "", l});
        }
    }
    if (written == 0)
        throw Failure{"没有找到满文单词，没有写出练习文件。\n"
                      "（满文字母或穆麟德转写的词才能练习；汉字、数字和其他字母的词会略去。）"};

    if (o.out) {
        std::ofstream out(*o.out, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(*o.out, ec);
            throw Failure{displayName(*o.out) + "：无法写入该文件。"};
        }
    } else {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        if (std::fflush(stdout) != 0)
            throw Failure{"无法写到标准输出。"};
    }

    std::ostringstream report;
    report << "写出 " << written << " 个单词";
    if (o.out)
        report << "到 " << displayName(*o.out);
    report << "。\n";
    if (leftOutCount > 0) {
        report << "略去 " << leftOutCount << " 处不是满文的内容（汉字、数字、有其他字母的词）";
        report << (leftOutCount > static_cast<long long>(named.size()) ? "，前几处：\n" : "：\n");
        for (const Found &f : named)
            report << "  " << f.where << "第 " << f.leftOut.line << " 行：" << f.leftOut.text << "\n";
    }
    say(report.str());
    return 0;
}

int runAndReport(const std::vector<fs::path> &args)
{
    try {
        return run(args);
    } catch (const Failure &f) {
        say("tarnwick-lesson：" + f.message + "\n");
    } catch (const std::exception &e) {
        say(std::string("tarnwick-lesson：出错了：") + e.what() + "\n");
    }
    return 1;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t **argv)
{
    std::vector<fs::path> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(std::wstring(argv[i]));
    return runAndReport(args);
}
#else
int main(int argc, char **argv)
{
    std::vector<fs::path> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(std::string(argv[i]));
    return runAndReport(args);
}
#endif
