#ifndef QARCORE_PCBPOWERMAP_CLASSICSTREAM_H
#define QARCORE_PCBPOWERMAP_CLASSICSTREAM_H

#include <locale>
#include <ostream>

namespace zr {

// Writes numbers in the classic locale whatever the host chose while it
// lives, and gives the stream its own locale back afterwards.
class ClassicStream {
public:
    explicit ClassicStream(std::ostream& s) : stream(s), saved(s.imbue(std::locale::classic())) {}
    ~ClassicStream() { stream.imbue(saved); }
    ClassicStream(const ClassicStream&) = delete;
    ClassicStream& operator=(const ClassicStream&) = delete;

private:
    std::ostream& stream;
    std::locale saved;
};

}  // namespace zr

#endif
