/* Calls both entry points of Brontel.dll through its import library, as a C program
 * that includes brontel.h and links the import library does. That it links at all
 * shows that the import library resolves the prototypes' names (on x86 the stdcall
 * names fQuorrin@8 and msgtest@8). */
#include <stdio.h>
#include <string.h>

#include "brontel.h"

int main(void) {
  int32_t words = -1;
  const char *codes = fQuorrin("manju gurun", &words);
  const char *test = msgtest(1, 2);
  printf("fQuorrin(\"manju gurun\") = \"%s\", %d word(s); msgtest(1, 2) = \"%s\"\n", codes, (int)words, test);
  if (strcmp(codes, "MaajU Q1-ru-A") != 0 || words != 2 || strcmp(test, "test") != 0) {
    puts("wrong result: expected \"MaajU Q1-ru-A\", 2 words, and \"test\"");
    return 1;
  }
  return 0;
}
