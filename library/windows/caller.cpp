// Binds Brontel.dll as a 32-bit Windows program does: LoadLibraryA("Brontel.dll") and
// GetProcAddress by the plain names, then calls fQuorrin through a pointer of the
// caller's convention N times (argument; 1,000,000 by default) over a table of texts,
// checking every result and word count.
//
// On x86 each call goes through a small assembly stub that loads the callee-saved
// registers with known values, and records the stack pointer and ebx, esi, edi, ebp
// before and after the call. A callee that leaves its 8 bytes of arguments on the stack
// (a cdecl function called as stdcall) or changes one of those registers is caught at
// the first call.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "brontel.h"

namespace {

using Convert = const char *(BRONTEL_CALL *)(const char *, std::int32_t *);
using Test = const char *(BRONTEL_CALL *)(std::int32_t, std::int32_t);

struct Case {
  const char *text;
  const char *codes;
  std::int32_t words;
};

const Case kCases[] = {
    {"manju gurun", "MaajU Q1-ru-A", 2},
    {"abo", "yaB", 1},
    {"hergen gisun", "q0arqa1A q1isu-A", 2},
    {"ku", "Q", 1},
    {"a  b", "yA  b", 3},
    {"", "", 1},
    {"BUKVN Gisun A\xC1", "B1QiA q1isu-A ya\xC1", 3},
};

}  // namespace

#if defined(__i386__)
// esp, ebx, esi, edi, ebp just before the call and just after it returned.
extern "C" std::uint32_t gBefore[5], gAfter[5];
std::uint32_t gBefore[5], gAfter[5];
extern "C" const char *checkedCall(const void *function, const void *first, const void *second);

// const char *checkedCall(function, first, second): calls function(first, second) as
// stdcall and records the registers; returns to its own caller whatever the callee did
// to the stack pointer or ebp.
asm(R"(
    .text
    .globl _checkedCall
_checkedCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl $0x5EB05EB0, %ebx
    movl $0x51515151, %esi
    movl $0xD1D1D1D1, %edi
    movl 8(%ebp), %eax
    movl 12(%ebp), %ecx
    movl 16(%ebp), %edx
    movl %esp, _gBefore
    movl %ebx, _gBefore+4
    movl %esi, _gBefore+8
    movl %edi, _gBefore+12
    movl %ebp, _gBefore+16
    pushl %edx
    pushl %ecx
    call *%eax
    movl %esp, _gAfter
    movl %ebx, _gAfter+4
    movl %esi, _gAfter+8
    movl %edi, _gAfter+12
    movl %ebp, _gAfter+16
    movl _gBefore, %esp
    movl _gBefore+16, %ebp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace {
// Empty when the call kept the stack pointer and the callee-saved registers.
bool registersIntact(const char *what) {
  static const char *const kNames[] = {"stack pointer (esp)", "ebx", "esi", "edi", "ebp"};
  for (int r = 0; r < 5; ++r)
    if (gBefore[r] != gAfter[r]) {
      std::printf("%s changed the %s: 0x%08lx before the call, 0x%08lx after\n", what, kNames[r],
                  static_cast<unsigned long>(gBefore[r]), static_cast<unsigned long>(gAfter[r]));
      return false;
    }
  return true;
}
}  // namespace
#endif

int main(int argc, char **argv) {
  const long calls = argc > 1 ? std::atol(argv[1]) : 1000000;
  HMODULE dll = LoadLibraryA("Brontel.dll");
  if (!dll) {
    std::printf("LoadLibraryA(\"Brontel.dll\") failed: error %lu\n", GetLastError());
    return 1;
  }
  const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void *>(GetProcAddress(dll, "fQuorrin")));
  const auto test = reinterpret_cast<Test>(reinterpret_cast<void *>(GetProcAddress(dll, "msgtest")));
  if (!convert || !test) {
    std::printf("Brontel.dll does not export %s under its plain name\n", convert ? "msgtest" : "fQuorrin");
    return 1;
  }

#if defined(__i386__)
  const char *said = checkedCall(reinterpret_cast<const void *>(test), reinterpret_cast<const void *>(7),
                                 reinterpret_cast<const void *>(-1));
  if (!registersIntact("msgtest")) return 1;
#else
  const char *said = test(7, -1);
#endif
  if (std::strcmp(said, "test") != 0) {
    std::printf("msgtest gave \"%s\", not \"test\"\n", said);
    return 1;
  }

  const long cases = static_cast<long>(sizeof kCases / sizeof kCases[0]);
  for (long n = 0; n < calls; ++n) {
    const Case &c = kCases[n % cases];
    std::int32_t words = -1;
#if defined(__i386__)
    const char *codes = checkedCall(reinterpret_cast<const void *>(convert), c.text, &words);
    if (!registersIntact("fQuorrin")) return 1;
#else
    const char *codes = convert(c.text, &words);
#endif
    if (std::strcmp(codes, c.codes) != 0 || words != c.words) {
      std::printf("call %ld: fQuorrin(\"%s\") gave \"%s\" with %d word(s), expected \"%s\" with %d\n", n + 1,
                  c.text, codes, static_cast<int>(words), c.codes, static_cast<int>(c.words));
      return 1;
    }
  }
  std::printf("%ld calls of fQuorrin bound by name from Brontel.dll: every result and word count right%s\n",
              calls, sizeof(void *) == 4 ? "; stack pointer, ebx, esi, edi and ebp intact after each" : "");
  FreeLibrary(dll);
  return 0;
}
