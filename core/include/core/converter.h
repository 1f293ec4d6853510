// The converter library's entry point as the run calls it.
#ifndef TARNWICK_CORE_CONVERTER_H
#define TARNWICK_CORE_CONVERTER_H

#include <cstdint>
#include <string>

namespace core {

// The converter library's entry point as the run calls it: 8-bit text in the code page
// (codepage.h) in, glyph codes out.
class Converter
{
public:
    virtual ~Converter() = default;
    // The glyph code string of `text` (NUL-terminated), or nullptr when the library
    // cannot be used; `wordCount` receives the word count.
    virtual const char *fQuorrin(const char *text, std::int32_t *wordCount) = 0;
    // A failure to report once (why the library cannot be used), then empty.
    virtual std::u16string takeFailure() = 0;
};

// A converter bound from the library's file at the first conversion and kept for the
// program's life. When binding fails, every conversion from then on gives nothing and the
// failure is taken once (takeFailure). An edition's binding says how it binds and calls.
class LibraryConverter : public Converter
{
public:
    const char *fQuorrin(const char *text, std::int32_t *wordCount) final
    {
        if (!m_tried) {
            m_tried = true;
            m_failure = bind();
            m_bound = m_failure.empty();
        }
        return m_bound ? call(text, wordCount) : nullptr;
    }
    std::u16string takeFailure() final
    {
        std::u16string failure;
        failure.swap(m_failure);
        return failure;
    }
    // True after a successful binding; false before the first conversion or after a
    // failed one.
    bool isBound() const { return m_bound; }
    bool hasFailed() const { return m_tried && !m_bound; }

protected:
    // Binds the library: empty when its entry point is ready, otherwise the failure, a
    // Chinese sentence naming the file.
    virtual std::u16string bind() = 0;
    // Calls the bound entry point.
    virtual const char *call(const char *text, std::int32_t *wordCount) = 0;

private:
    bool m_tried = false;
    bool m_bound = false;
    std::u16string m_failure;   // not yet taken
};

} // namespace core

#endif
