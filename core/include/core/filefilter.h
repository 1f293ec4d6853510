// The Open File dialog's filter, "description|pattern|description|pattern...", as the
// run asks for it ("练习文件(*.txt)|*.txt"), parsed once for every edition.
#ifndef TARNWICK_CORE_FILEFILTER_H
#define TARNWICK_CORE_FILEFILTER_H

#include <string_view>
#include <vector>

namespace core {

struct FileFilter
{
    std::u16string_view description;   // what the dialog lists
    std::u16string_view pattern;       // the files it shows, e.g. "*.txt"

    bool operator==(const FileFilter &) const = default;
};

// The pairs of `filter` in order, as views into it. A last description without its
// pattern is left out; an empty text gives no pair.
std::vector<FileFilter> fileFilters(std::u16string_view filter);

} // namespace core

#endif
