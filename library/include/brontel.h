/* Brontel: romanized Manchu (Moellendorff, typed in ASCII) to glyph codes of the
 * Manchu display font Sorvane.
 *
 * Typing convention: v = u-macron, x = s-caron, z = z-caron, and the ASCII apostrophe
 * for k' g' h' ts' (ts'i). Words are separated by single space bytes; "," "." "?" "!"
 * may follow a word.
 *
 * The glyph code string holds one byte per glyph of Sorvane. Each word becomes the
 * codes of its letters in their initial, medial or final form; the converted words are
 * separated by one space byte each, so the result holds exactly as many spaces as the
 * input.
 */
#ifndef BRONTEL_H
#define BRONTEL_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(BRONTEL_BUILDING)
#    define BRONTEL_API __declspec(dllexport)
#  else
#    define BRONTEL_API __declspec(dllimport)
#  endif
#else
#  define BRONTEL_API __attribute__((visibility("default")))
#endif

/* The calling convention of both entry points. 32-bit Windows programs bind the DLL by
 * name and call it with __stdcall: the callee removes its 8 bytes of arguments. Every
 * pointer to fQuorrin or msgtest must be declared with it, for example
 *   typedef const char *(BRONTEL_CALL *Convert)(const char *, int32_t *);
 * On 64-bit Windows and elsewhere there is one convention and the macro is empty. */
#if defined(_WIN32) && !defined(_WIN64)
#  define BRONTEL_CALL __stdcall
#else
#  define BRONTEL_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Converts one line of romanized Manchu into a glyph code string.
 *
 * text       NUL-terminated 8-bit text; only read, never written. Capital letters
 *            A-Z are treated as a-z; bytes that no rule names are copied unchanged.
 *            A null pointer converts as the empty text.
 * wordCount  receives the number of space-separated words (spaces + 1, at least 1).
 *            A null pointer is allowed: nothing is written then.
 *
 * Returns a NUL-terminated glyph code string, never null. The storage belongs to the
 * library: one buffer per calling thread, valid and unchanged until the next call of
 * fQuorrin on the same thread (or the thread's end). Copy it if you need it longer.
 * Calls on different threads do not interfere. */
BRONTEL_API const char *BRONTEL_CALL fQuorrin(const char *text, int32_t *wordCount);

/* Returns the constant text "test"; both arguments are ignored. */
BRONTEL_API const char *BRONTEL_CALL msgtest(int32_t a, int32_t b);

#ifdef __cplusplus
}
#endif

#endif /* BRONTEL_H */
