#ifndef QARCORE_PCBPOWERMAP_ZRPMREADEXCEPTION_H
#define QARCORE_PCBPOWERMAP_ZRPMREADEXCEPTION_H

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zr {

// Every refusal of a power-map file: one that cannot be opened ("Cannot open
// file: " and the path, exactly) or whose contents the net cannot take (the
// file, the line where that shows and the reason).
class ZRPMReadException : public std::runtime_error {
public:
    // A message as it stands.
    explicit ZRPMReadException(const std::string& message);
    // "<file>, line <n>: <reason>"; line 0 leaves the line out.
    ZRPMReadException(const std::string& file, std::size_t line, const std::string& reason);
    ~ZRPMReadException() override;

    const std::string& getFile() const { return file; }
    std::size_t getLine() const { return line; }
    const std::string& getReason() const { return reason; }

    // The refusal of a file that cannot be opened.
    static ZRPMReadException cannotOpen(const std::string& path);

private:
    std::string file;
    std::size_t line = 0;
    std::string reason;
};

}  // namespace zr

#endif
