// The counters of a practice run are 16-bit signed; they stop at 32767 instead of
// wrapping to negative values.
#ifndef TARNWICK_PRACTICE_COUNTERS_H
#define TARNWICK_PRACTICE_COUNTERS_H

#include <QtGlobal>
#include <limits>

namespace practice {

constexpr qint16 saturatingIncrement(qint16 value)
{
    return value < std::numeric_limits<qint16>::max() ? qint16(value + 1) : value;
}

} // namespace practice

#endif
