// Whether a file a learner hands over is text at all: a picture or a program dropped
// instead of a lesson is told apart before any word is looked for in it.
#ifndef TARNWICK_CORE_TEXTCHECK_H
#define TARNWICK_CORE_TEXTCHECK_H

#include <string_view>

namespace core {

// True for bytes that no text is: zero bytes outside UTF-16 (as the practice file reader
// decides the encoding), or more control characters than a text has (over 1 %).
bool looksBinary(std::string_view bytes);

} // namespace core

#endif
