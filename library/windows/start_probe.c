/* Prints a token and returns 0: only a program that really ran can print it (a Wine
   that cannot load a program of this architecture may still end with 0). */
#include <stdio.h>

int main(void)
{
  puts("tarnwick-start-probe: ran");
  return 0;
}
