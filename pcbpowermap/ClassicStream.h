#ifndef QARCORE_PCBPOWERMAP_CLASSICSTREAM_H
#define QARCORE_PCBPOWERMAP_CLASSICSTREAM_H

#include <ios>
#include <locale>
#include <ostream>

namespace zr {

// Writes numbers in a stream's default format (six significant digits,
// general notation) and the classic locale, whatever the host or an earlier
// writer left the stream in, and gives the stream its own settings back
// afterwards.
class ClassicStream {
public:
    explicit ClassicStream(std::ostream& s)
        : stream(s), saved(s.imbue(std::locale::classic())), flags(s.flags()), precision(s.precision())
    {
        s.unsetf(std::ios_base::floatfield);
        s.precision(6);
    }
    ~ClassicStream()
    {
        stream.imbue(saved);
        stream.flags(flags);
        stream.precision(precision);
    }
    ClassicStream(const ClassicStream&) = delete;
    ClassicStream& operator=(const ClassicStream&) = delete;

private:
    std::ostream& stream;
    std::locale saved;
    std::ios_base::fmtflags flags;
    std::streamsize precision;
};

}  // namespace zr

#endif
