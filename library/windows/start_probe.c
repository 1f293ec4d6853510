/* Does nothing: if it runs, programs of this architecture start on this machine. */
int main(void) { return 0; }
