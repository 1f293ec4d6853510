// THROWAWAY stand-in until the core's lesson maker lands.
#include "core/lessonmaker.h"
#include <set>
namespace core {
Lesson makeLesson(std::string_view t, bool unique)
{
    Lesson l; std::set<std::string> seen; int line = 1; std::string w;
    auto flush = [&] {
        if (w.empty()) return;
        bool ok = true;
        for (char c : w) if (!(c >= 'a' && c <= 'z') && c != '\'') ok = false;
        if (!ok) { ++l.leftOutCount; if (l.leftOut.size() < 10) l.leftOut.push_back({w, line}); }
        else if (!unique || seen.insert(w).second) l.words.push_back(w);
        w.clear();
    };
    for (char c : t) {
        if (c == ' ' || c == '\n' || c == '\r' || c == ',' || c == '.') { flush(); if (c == '\n') ++line; }
        else w.push_back(c);
    }
    flush();
    return l;
}
std::string lessonFileBytes(const Lesson &l)
{
    std::string s; for (auto &w : l.words) s += w + "\r\n"; return s;
}
}
