// What a run asks of Windows: the time of day, practice files, the converter library
// and the program's folder.
#pragma once

#include "brontelbinding.h"
#include "core/services.h"

#include <string>

namespace win32 {

// The folder of the running program, without a final backslash.
std::wstring programFolder();

class DesktopServices : public core::Services
{
public:
    DesktopServices() : m_binding(win32::programFolder()) {}

    float secondsSinceMidnight() override;
    std::unique_ptr<core::ByteSource> openFile(const std::u16string &path, std::u16string &error) override;
    core::Converter &converter() override { return m_binding; }
    std::u16string programFolder() override;

private:
    BrontelBinding m_binding;
};

} // namespace win32
