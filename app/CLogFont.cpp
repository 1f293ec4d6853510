/*
 * Holds a copy of a font description and a turn angle, plus one platform font handle built from
 * both; each change drops the old handle first, and 0 means none.
 */
#include "CLogFont.h"

#include "core/logfont.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

CLogFont::~CLogFont() { dropHandle(); }

void CLogFont::dropHandle()
{
    if (m_handle != 0) {
        platform::deleteFont(m_handle);
        m_handle = 0;
    }
}

uint32_t CLogFont::build() const
{
    // The handle uses the screen's vertical resolution as read at each build.
    return platform::createFont(core::logFontRecord(*m_font, m_rotation, platform::screenDpiY()));
}

void CLogFont::setLogFont(const core::StdFont *NewFont)
{
    dropHandle();
    if (!NewFont) {
        m_font.reset();
        return;
    }
    m_font = std::make_unique<core::StdFont>(*NewFont);
    m_handle = build();
}

void CLogFont::setRotation(float NewVal)
{
    if (NewVal == m_rotation)
        return;
    m_rotation = NewVal;
    dropHandle();
    // Without a font only the angle is kept; a later setLogFont builds with it.
    if (m_font)
        m_handle = build();
}
