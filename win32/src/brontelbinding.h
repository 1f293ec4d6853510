// The converter library Brontel.dll, bound at the first conversion by its full path in
// the program's folder (never through the DLL search path) and fQuorrin by name.
#pragma once

#include "brontel.h"
#include "core/converter.h"

#include <windows.h>

#include <string>

namespace win32 {

class BrontelBinding : public core::LibraryConverter
{
public:
    // `folder`: where Brontel.dll lies (the program's folder), without a final backslash.
    explicit BrontelBinding(std::wstring folder) : m_folder(std::move(folder)) {}

    std::wstring libraryPath() const { return m_folder + L"\\Brontel.dll"; }

protected:
    std::u16string bind() override;
    const char *call(const char *text, std::int32_t *wordCount) override;

private:
    std::wstring m_folder;
    HMODULE m_module = nullptr;
    // The entry point's own convention (__stdcall on 32-bit Windows).
    using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);
    Convert m_fQuorrin = nullptr;
};

// Calls the converter through the pointer bound by name. A function of its own, so that
// the x86 build's call can be checked in the program's code: the callee removes its
// arguments.
extern "C" const char *tarnwick_call_fQuorrin(const char *(BRONTEL_CALL *convert)(const char *, std::int32_t *),
                                              const char *text, std::int32_t *wordCount);

} // namespace win32
