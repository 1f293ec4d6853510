// The converter library linked into the test program, called as the run calls it.
#pragma once

#include "brontel.h"
#include "core/converter.h"

class LinkedConverter : public core::Converter
{
public:
    const char *fQuorrin(const char *text, std::int32_t *wordCount) override
    {
        return ::fQuorrin(text, wordCount);
    }
    std::u16string takeFailure() override { return {}; }
};
