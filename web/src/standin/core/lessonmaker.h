// THROWAWAY stand-in until the core's lesson maker lands (removed before the last commit).
#pragma once
#include <string>
#include <string_view>
#include <vector>
namespace core {
struct LeftOut { std::string text; int line; };
struct Lesson { std::vector<std::string> words; std::vector<LeftOut> leftOut; int leftOutCount = 0; };
Lesson makeLesson(std::string_view utf8Text, bool unique);
std::string lessonFileBytes(const Lesson &);
}
