/* A stand-in for the converter that shows which bytes crossed the boundary: fQuorrin
 * returns the bytes of its text as upper-case hexadecimal digits. */
#include <stdint.h>

#if defined(_WIN32)
#  define EXPORT __declspec(dllexport)
#else
#  define EXPORT __attribute__((visibility("default")))
#endif

EXPORT const char *fQuorrin(const char *text, int32_t *wordCount)
{
    static char out[512];
    static const char digits[] = "0123456789ABCDEF";
    int n = 0;
    for (const unsigned char *p = (const unsigned char *)text; *p && n < (int)sizeof out - 2; ++p) {
        out[n++] = digits[*p >> 4];
        out[n++] = digits[*p & 15];
    }
    out[n] = '\0';
    if (wordCount)
        *wordCount = 1;
    return out;
}
