#include "io/objectstream/COReader.h"

#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kGroup = 4000;
// The read-ahead of a file.
constexpr std::size_t kBlockSize = std::size_t(1) << 16;

constexpr bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What ends a run of text bytes: a blank ends a word, the closing quote a
// quoted text, and a zero byte either.
struct Stops {
    bool blank[256];
    bool quote[256];
    constexpr Stops() : blank(), quote() {
        for (int c = 0; c < 256; ++c) {
            blank[c] = c == 0 || isBlank(c);
            quote[c] = c == 0 || c == '"';
        }
    }
};
constexpr Stops kStops;

// Keywords are recognised in any letter case; only ASCII letters fold.
bool equalsFolded(const std::string& text, const char* upper) {
    std::size_t n = std::strlen(upper);
    if (text.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i])
            return false;
    }
    return true;
}

}  // namespace

// -------------------------------------------------------------- COReader

COReader::COReader(SysFile* file, bool binary) : file_(file) {
    if (!file_) {
        Messenger().message(kGroup, 1, 9, nullptr);
        good_ = false;
        return;
    }
    if (!file_->open(0, binary ? 0 : 1))
        good_ = false;
}

COReader::COReader(COMemoryInput input) {
    if (input.data) {
        next_ = static_cast<const unsigned char*>(input.data);
        end_ = next_ + input.size;
    }
}

COReader::~COReader() = default;

bool COReader::isKind(int kind) const { return current_.getKind() == kind; }

const COToken* COReader::advance() {
    setCurrent(COToken::Null);
    return nextToken();
}

void COReader::error(const char* text) {
    grammarError_ = true;
    if (!good_ || current_.getKind() == COToken::Error) {
        if (stopReported_)
            return;
        stopReported_ = true;
    }
    Messenger().message(kGroup, 1, 6, text);
}

void COReader::fail(const char* text) {
    good_ = false;
    error(text);
}

const COToken* COReader::setCurrent(int kind, const char* text) {
    current_.text_.assign(text);
    current_.kind_ = kind;
    return &current_;
}

bool COReader::refill() {
    if (!file_ || !file_->getHandle())
        return false;
    if (!block_)
        block_.reset(new unsigned char[kBlockSize]);
    const std::size_t n = std::fread(block_.get(), 1, kBlockSize, file_->getHandle());
    next_ = block_.get();
    end_ = next_ + n;
    return n > 0;
}

std::size_t COReader::readBytes(void* buffer, std::size_t count) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count && available()) {
        const std::size_t n = std::min(count - done, static_cast<std::size_t>(end_ - next_));
        std::memcpy(out + done, next_, n);
        next_ += n;
        done += n;
    }
    return done;
}

// --------------------------------------------------------- COAsciiReader

COAsciiReader::COAsciiReader(const char* path) : COReader(new SysFile(path), false) {}

COAsciiReader::COAsciiReader(COMemoryInput input) : COReader(input) {}

const COToken* COAsciiReader::nextToken() {
    if (holdsToken())
        return current();
    int c;
    do {
        if (!available())
            return setCurrent(COToken::Eof);
        c = *next_++;
    } while (c != 0 && kStops.blank[c]);
    const bool quoted = c == '"';
    if (!quoted && c == 0) {
        clearGood();
        return setCurrent(COToken::Error);
    }
    const bool* stops = quoted ? kStops.quote : kStops.blank;
    std::string& text = startText();
    // A word starts with the byte just taken, which is still in the window.
    if (!quoted)
        --next_;
    // The text is taken in runs up to the byte that ends it; one byte more
    // than the longest text allowed is an error as soon as it is met.
    for (;;) {
        if (!available())
            return setCurrent(COToken::Eof);
        const unsigned char* run = next_;
        const std::size_t room = costream::kMaxTextLength - text.size();
        const unsigned char* limit =
            static_cast<std::size_t>(end_ - run) > room ? run + room : end_;
        const unsigned char* p = run;
        if (quoted) {
            // Quoted texts are the long ones: the closing quote and a zero
            // byte are searched for in the whole run at once.
            const void* quote = std::memchr(run, '"', static_cast<std::size_t>(limit - run));
            const unsigned char* end = quote ? static_cast<const unsigned char*>(quote) : limit;
            const void* zero = std::memchr(run, 0, static_cast<std::size_t>(end - run));
            p = zero ? static_cast<const unsigned char*>(zero) : end;
        } else {
            while (p != limit && !stops[*p])
                ++p;
        }
        text.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        next_ = p;
        if (p == end_)
            continue;
        if (p == limit && !stops[*p]) {
            ++next_;
            setCurrent(COToken::Error);
            fail("text longer than 255 characters");
            return current();
        }
        c = *next_++;
        if (c == 0) {
            clearGood();
            return setCurrent(COToken::Error);
        }
        break;
    }
    // Only texts of the keywords' lengths can be keywords.
    if (text.size() == 9) {
        if (equalsFolded(text, "COMPOSITE"))
            return setCurrent(COToken::Composite, COToken::fixedText(COToken::Composite));
        if (equalsFolded(text, "ATTRIBUTE"))
            return setCurrent(COToken::Attribute, COToken::fixedText(COToken::Attribute));
    } else if (text.size() == 1) {
        if (text[0] == '}')
            return setKind(COToken::RightBracket);
        if (text[0] == '{')
            return setKind(COToken::LeftBracket);
    }
    return setKind(COToken::Word);
}

// -------------------------------------------------------- COBinaryReader

COBinaryReader::COBinaryReader(const char* path) : COReader(new SysFile(path), true) {}

COBinaryReader::COBinaryReader(COMemoryInput input) : COReader(input) {}

// Reads one 32-bit word. False when not all four bytes were there; partial
// tells whether some were (a file cut inside the word).
bool COBinaryReader::readWord(int& value, bool& partial) {
    unsigned char bytes[4];
    std::size_t n = readBytes(bytes, sizeof bytes);
    partial = n > 0 && n < sizeof bytes;
    if (n != sizeof bytes)
        return false;
    value = byteorder::decode32(bytes);
    return true;
}

const COToken* COBinaryReader::nextToken() {
    if (holdsToken())
        return current();
    int kind = 0;
    bool partial = false;
    if (!readWord(kind, partial)) {
        if (!partial)
            return setCurrent(COToken::Eof);
        setCurrent(COToken::Error);
        fail("file ends inside a record");
        return current();
    }
    switch (kind) {
    case COToken::Composite:
    case COToken::Attribute:
    case COToken::RightBracket:
    case COToken::LeftBracket:
        return setCurrent(kind, COToken::fixedText(kind));
    case COToken::Word:
    case COToken::String:
        break;
    default:
        clearGood();
        return setCurrent(COToken::Error);
    }
    int length = 0;
    if (!readWord(length, partial)) {
        setCurrent(COToken::Error);
        if (partial)
            fail("file ends inside a record");
        return current();
    }
    if (length == 0)
        return setCurrent(COToken::Error);
    if (length < 0 || static_cast<std::size_t>(length) > costream::kMaxTextLength) {
        setCurrent(COToken::Error);
        fail("text length out of range");
        return current();
    }
    unsigned char bytes[costream::kMaxTextLength];
    std::size_t got = readBytes(bytes, static_cast<std::size_t>(length));
    if (got == 0)
        return setCurrent(COToken::Error);
    if (got != static_cast<std::size_t>(length)) {
        setCurrent(COToken::Error);
        fail("file ends inside a record");
        return current();
    }
    std::string& text = startText();
    text.resize(got);
    for (std::size_t i = 0; i < got; ++i) {
        text[i] = static_cast<char>(bytes[i] ^ static_cast<unsigned char>(i % 256));
        // A zero byte would end the text for every other reader of the file.
        if (text[i] == '\0') {
            setCurrent(COToken::Error);
            fail("text holds a zero byte");
            return current();
        }
    }
    return setKind(kind);
}
