#include "brontelbinding.h"

#include "core/texts.h"
#include "wide.h"

namespace win32 {

namespace {

// The system's sentence for an error code, without its line end.
std::u16string systemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : L"";
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        text = L"错误代码 " + std::to_wstring(code);
    return u16(text);
}

} // namespace

extern "C" __attribute__((noinline)) const char *tarnwick_call_fQuorrin(
    const char *(BRONTEL_CALL *convert)(const char *, std::int32_t *), const char *text, std::int32_t *wordCount)
{
    return convert(text, wordCount);
}

std::u16string BrontelBinding::bind()
{
    const std::wstring path = libraryPath();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return core::libraryMissingMessage(u16(path));
    // A full path: the loader takes this file, and looks for what it needs beside it.
    m_module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_module)
        return core::libraryNotLoadedMessage(u16(path), systemMessage(GetLastError()));
    m_fQuorrin = reinterpret_cast<Convert>(reinterpret_cast<void *>(GetProcAddress(m_module, "fQuorrin")));
    if (!m_fQuorrin)
        return core::libraryWithoutExportMessage(u16(path));
    return {};
}

const char *BrontelBinding::call(const char *text, std::int32_t *wordCount)
{
    return tarnwick_call_fQuorrin(m_fQuorrin, text, wordCount);
}

} // namespace win32
