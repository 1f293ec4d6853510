/* A library that loads like the converter and has its file name, but lacks fQuorrin:
 * it exports msgtest alone. */
#if defined(_WIN32)
#  define EXPORT __declspec(dllexport)
#else
#  define EXPORT __attribute__((visibility("default")))
#endif

EXPORT const char *msgtest(int a, int b)
{
    (void)a;
    (void)b;
    return "test";
}
