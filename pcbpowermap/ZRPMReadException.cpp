/*
 * Composes the message of a power-map read error and keeps file, line and reason beside it for
 * separate use.
 */
#include "pcbpowermap/ZRPMReadException.h"

namespace zr {

namespace {

std::string located(const std::string& file, std::size_t line, const std::string& reason)
{
    std::string text = file;
    if (line != 0)
        text += ", line " + std::to_string(line);
    return text + ": " + reason;
}

}  // namespace

ZRPMReadException::ZRPMReadException(const std::string& message) : std::runtime_error(message) {}

ZRPMReadException::ZRPMReadException(const std::string& fileName, std::size_t lineNumber,
                                     const std::string& why)
    : std::runtime_error(located(fileName, lineNumber, why)), file(fileName), line(lineNumber), reason(why)
{
}

ZRPMReadException::~ZRPMReadException() = default;

ZRPMReadException ZRPMReadException::cannotOpen(const std::string& path)
{
    // The plain-message constructor keeps the text free of a line part; file and reason are filled
    // in afterwards, and line stays 0.
    ZRPMReadException e("Cannot open file: " + path);
    e.file = path;
    e.reason = "Cannot open file";
    return e;
}

}  // namespace zr
