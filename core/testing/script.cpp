#include "script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace script {

namespace {

void appendUtf8(std::string &out, unsigned cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | cp >> 6));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xE0 | cp >> 12));
        out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// Splits a line into words and quoted strings.
std::vector<std::string> split(const std::string &line, const std::string &where)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word.push_back(line[i++]);
            words.push_back(word);
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                word.push_back(c);
                continue;
            }
            if (i >= line.size())
                throw std::runtime_error(where + ": a backslash ends the line");
            const char e = line[i++];
            switch (e) {
            case 'n': word.push_back('\n'); break;
            case 'r': word.push_back('\r'); break;
            case 't': word.push_back('\t'); break;
            case '"': word.push_back('"'); break;
            case '\\': word.push_back('\\'); break;
            case 'x':
            case 'u': {
                const std::size_t digits = e == 'x' ? 2 : 4;
                if (i + digits > line.size())
                    throw std::runtime_error(where + ": \\" + e + " needs " + std::to_string(digits) + " hex digits");
                const unsigned value = unsigned(std::stoul(line.substr(i, digits), nullptr, 16));
                i += digits;
                if (e == 'x')
                    word.push_back(char(value));
                else
                    appendUtf8(word, value);
                break;
            }
            default:
                throw std::runtime_error(where + ": unknown escape \\" + std::string(1, e));
            }
        }
        if (!closed)
            throw std::runtime_error(where + ": a quote is not closed");
        words.push_back(word);
    }
    return words;
}

} // namespace

Script parse(const std::string &name, const std::string &text)
{
    Script s;
    s.name = name;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    static const std::vector<std::string> verbs = {"file", "at", "start", "cancel", "type", "key",
                                                   "tick", "catchup", "expect"};
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = name + ":" + std::to_string(number);
        std::vector<std::string> words = split(line, where);
        if (words.empty() || words[0][0] == '#')
            continue;
        Line l;
        l.number = number;
        l.verb = words[0];
        l.args.assign(words.begin() + 1, words.end());
        if (std::find(verbs.begin(), verbs.end(), l.verb) == verbs.end())
            throw std::runtime_error(where + ": unknown step '" + l.verb + "'");
        if (l.verb == "file") {
            if (l.args.size() != 2 && l.args.size() != 3)
                throw std::runtime_error(where + ": file NAME \"BYTES\" [TIMES]");
            const long times = l.args.size() == 3 ? std::stol(l.args[2]) : 1;
            for (long k = 0; k < times; ++k)
                s.files[l.args[0]] += l.args[1];
            continue;
        }
        s.steps.push_back(l);
    }
    return s;
}

Script load(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(std::filesystem::path(path).filename().string(), text.str());
}

std::vector<std::string> listRuns(const std::string &folder)
{
    std::vector<std::string> runs;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".run")
            runs.push_back(entry.path().string());
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

std::string runName(const std::string &path)
{
    std::string name = std::filesystem::path(path).stem().string();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

} // namespace script
