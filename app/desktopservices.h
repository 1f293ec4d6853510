// What a run asks of the desktop: the time of day from the system clock, practice files,
// the converter library and the program's folder.
#pragma once

#include "core/services.h"
#include "practice/brontelbinding.h"

#include <QString>

class DesktopServices : public core::Services
{
public:
    // The converter library is bound from `libraryFolder`, the program's own folder when
    // empty.
    explicit DesktopServices(const QString &libraryFolder = QString()) : m_binding(libraryFolder) {}

    float secondsSinceMidnight() override;
    std::unique_ptr<core::ByteSource> openFile(const std::u16string &path, std::u16string &error) override;
    core::Converter &converter() override { return m_binding; }
    std::u16string programFolder() override;

    const practice::BrontelBinding &binding() const { return m_binding; }

private:
    practice::BrontelBinding m_binding;
};
