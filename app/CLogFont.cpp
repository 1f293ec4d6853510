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
    return platform::createFont(core::logFontRecord(*m_font, m_rotation, platform::screenDpiY()));
}

void CLogFont::setLogFont(const core::StdFont *NewFont)
{
    dropHandle();
    if (!NewFont) {
        m_font.reset();
        return;
    }
    // Weight goes after Bold, so the copy keeps exactly the source's weight.
    auto copy = std::make_unique<core::StdFont>();
    copy->setBold(NewFont->Bold());
    copy->setCharset(NewFont->Charset());
    copy->setItalic(NewFont->Italic());
    copy->setName(NewFont->Name());
    copy->setSizeFixed(NewFont->SizeFixed());
    copy->setStrikethrough(NewFont->Strikethrough());
    copy->setUnderline(NewFont->Underline());
    copy->setWeight(NewFont->Weight());
    m_font = std::move(copy);
    m_handle = build();
}

void CLogFont::setRotation(float NewVal)
{
    if (NewVal == m_rotation)
        return;
    m_rotation = NewVal;
    dropHandle();
    if (m_font)
        m_handle = build();
}
