// Romanized Manchu (the tutor's typing convention) to Unicode Manchu, letter by letter.
#pragma once
#include <QString>

namespace sorvane {

// The letters by the run core's transliteration table (core/transliteration.h), longest
// match first: ts'i, ts', k' g' h', dz, sy(i), cy(i), jy(i), ng, then single letters;
// v = ū, x = š, z = ž. Positional forms are left to the shaper. An apostrophe that
// belongs to no letter is dropped; "," and "." "?" "!" become the Manchu comma and full
// stop; any other byte is kept as it is.
QString manchuUnicode(const QByteArray &romanized);

}  // namespace sorvane
