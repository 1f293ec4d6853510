// Running text (a word list, a page of Manchu script, a textbook's Möllendorff with
// Chinese glosses) -> the words of a practice file, in the typing convention.
//
// Words split at white space (also U+00A0 and the narrow U+202F before Manchu suffixes),
// hyphens and punctuation (ASCII, Manchu U+1800-U+180A, Chinese full-width, the general
// punctuation block); the punctuation is dropped. A run of letters (Latin, with their
// diacritics, and Manchu script) is one word when its romanization uses only the letters
// of the typing convention; Chinese characters, digits and Latin words with other letters
// are left out and counted. An apostrophe belongs to a word only after k, g, h or ts and
// before a letter; anywhere else it is a quotation mark.
#ifndef TARNWICK_CORE_LESSONMAKER_H
#define TARNWICK_CORE_LESSONMAKER_H

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct LeftOut {
    std::string text;   // UTF-8, as found
    int line;           // counted from 1
};

struct Lesson {
    static constexpr std::size_t kKeptLeftOut = 10;
    std::vector<std::string> words;   // in the typing convention, ASCII
    std::vector<LeftOut> leftOut;     // the first kKeptLeftOut left out
    int leftOutCount = 0;             // all that were left out
};

// `unique` keeps only a word's first occurrence.
Lesson makeLesson(std::string_view utf8Text, bool unique);

// The practice file: UTF-8, one word a line, each line ended by CR LF.
std::string lessonFileBytes(const Lesson &lesson);

} // namespace core

#endif
