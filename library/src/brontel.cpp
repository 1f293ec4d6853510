// The exported C entry points of libBrontel.so and Brontel.dll.
#include "brontel.h"

#include <new>

#include "convert.h"

extern "C" {

BRONTEL_API const char *BRONTEL_CALL fQuorrin(const char *text, int32_t *wordCount) {
  // One converter per thread: its result buffer is the string handed back, valid until
  // this thread's next call.
  thread_local brontel::LineConverter converter;
  try {
    return converter.convert(text ? text : "", wordCount).data();  // zero-terminated
  } catch (const std::bad_alloc &) {
    return "";  // out of memory: the interface has no way to say so
  }
}

BRONTEL_API const char *BRONTEL_CALL msgtest(int32_t, int32_t) { return "test"; }

}  // extern "C"
