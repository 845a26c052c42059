#pragma once
// One exception hierarchy for the whole library. what() is the text the user sees.
#include <stdexcept>
#include <string>

namespace korvane {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A typed value does not fit its field, or a list has no selection.
class RangeError : public Error {
public:
    RangeError() : Error("Range check error") {}
};

class OverflowError : public Error {
public:
    OverflowError() : Error("Integer overflow") {}
};

// Text that is no number where a coordinate is expected.
class FloatConvertError : public Error {
public:
    explicit FloatConvertError(const std::string& text)
        : Error("'" + text + "' is not a valid floating point value") {}
};

// Opening, reading or writing a file failed.
class FileError : public Error {
public:
    using Error::Error;
    static FileError notFound() { return FileError("File not found"); }
    static FileError accessDenied() { return FileError("File access denied"); }
    static FileError readBeyondEnd() { return FileError("Read beyond end of file"); }
    static FileError diskFull() { return FileError("Disk full"); }
};

// A file's contents do not follow its format.
class FormatError : public Error {
public:
    using Error::Error;
};

} // namespace korvane
