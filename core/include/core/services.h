// What a practice run asks of the world outside it: the time of day, practice files and
// the converter. Each edition implements Services with its own.
#ifndef TARNWICK_CORE_SERVICES_H
#define TARNWICK_CORE_SERVICES_H

#include "core/converter.h"

#include <cstddef>
#include <memory>
#include <string>

namespace core {

// A practice file's bytes, read front to back.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end.
    virtual std::size_t read(char *buffer, std::size_t size) = 0;
};

class Services
{
public:
    virtual ~Services() = default;
    // The time of day in seconds since local midnight, in single precision.
    virtual float secondsSinceMidnight() = 0;
    // Opens a practice file for reading, or returns nullptr with `error` set to a
    // Chinese sentence saying why (missing, a folder, not a plain file, unreadable).
    virtual std::unique_ptr<ByteSource> openFile(const std::u16string &path, std::u16string &error) = 0;
    virtual Converter &converter() = 0;
    // The folder the Open File dialog opens in: the program's own.
    virtual std::u16string programFolder() = 0;
};

} // namespace core

#endif
