// The desktop's services with a clock the test sets: files and the converter are the
// real ones, the library bound from `libraryFolder`.
#pragma once

#include "desktopservices.h"

class TestServices : public DesktopServices
{
public:
    explicit TestServices(const QString &libraryFolder) : DesktopServices(libraryFolder) {}
    float now = 36000;
    float secondsSinceMidnight() override { return now; }
};
