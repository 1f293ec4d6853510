#include "rule_table.h"

#include "word.h"

namespace brontel {
namespace {

bool sees(const Look &look, std::string_view word, std::size_t i) {
  if (look.offset == 0) return true;
  const int b = neighbour(word, i, look.offset);
  if (b < 0) return false;
  const bool listed = b != 0 && look.bytes.find(static_cast<char>(b)) != std::string_view::npos;
  return listed != look.none;
}

bool standsRight(Where where, std::string_view word, std::size_t i) {
  switch (where) {
    case Where::Anywhere: return true;
    case Where::NextIsLast: return i + 2 == word.size();
    case Where::Second: return i == 1;
    case Where::UpToThird: return i <= 2;
  }
  return false;
}

}  // namespace

void RuleTable::apply(std::string_view word, std::size_t i, WordOutput &out) const {
  const auto b = static_cast<unsigned char>(word[i]);
  for (std::size_t r = begin_[b]; r < begin_[b + 1]; ++r) {
    const Rule &rule = rows_[r];
    if (!standsRight(rule.where, word, i) || !sees(rule.first, word, i) || !sees(rule.second, word, i))
      continue;
    if (rule.act == Act::DropStems)
      out.dropStems();
    else
      out.append(rule.codes);
    return;
  }
  out.append(word[i]);
}

}  // namespace brontel
