// The Open File dialog's filter text split into its description and pattern pairs.
#include "core/filefilter.h"
#include "core/view.h"

#include <gtest/gtest.h>

using core::FileFilter;

TEST(FileFilter, PairsInOrder)
{
    const struct
    {
        const char16_t *filter;
        std::vector<FileFilter> pairs;
    } cases[] = {
        {u"练习文件(*.txt)|*.txt", {{u"练习文件(*.txt)", u"*.txt"}}},
        {u"Text|*.txt|All|*.*", {{u"Text", u"*.txt"}, {u"All", u"*.*"}}},
        {u"Text|*.txt;*.log", {{u"Text", u"*.txt;*.log"}}},
        {u"Text|*.txt|All", {{u"Text", u"*.txt"}}},   // a description without its pattern
        {u"|*.txt", {{u"", u"*.txt"}}},
        {u"Text|", {{u"Text", u""}}},
        {u"Text", {}},
        {u"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::fileFilters(c.filter), c.pairs) << std::u16string_view(c.filter).size();
}

// What the run asks for: the practice files only.
TEST(FileFilter, TheRunsRequest)
{
    const core::OpenFileRequest request;
    EXPECT_EQ(core::fileFilters(request.filter), (std::vector<FileFilter>{{u"练习文件(*.txt)", u"*.txt"}}));
}
