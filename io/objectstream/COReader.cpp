#include "io/objectstream/COReader.h"

#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kGroup = 4000;
// The read-ahead of a file.
constexpr std::size_t kBlockSize = std::size_t(1) << 16;

// The read-ahead block of the last reader of the thread that finished,
// handed to the next one. Reading many files in a row then neither
// allocates nor frees a block per file; a large allocation would also make
// the allocator sort through every small block freed since the last one,
// which after deleting a large tree costs more than the read itself.
thread_local std::unique_ptr<unsigned char[]> spareBlock;

constexpr bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What ends a run of text bytes: a blank ends a word, the closing quote a
// quoted text, and a zero byte either. Blanks alone (space) lie between
// tokens.
struct Stops {
    bool blank[256];
    bool quote[256];
    bool space[256];
    constexpr Stops() : blank(), quote(), space() {
        for (int c = 0; c < 256; ++c) {
            blank[c] = c == 0 || isBlank(c);
            quote[c] = c == 0 || c == '"';
            space[c] = isBlank(c);
        }
    }
};
constexpr Stops kStops;

constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Keywords are recognised in any letter case; only ASCII letters fold.
// The text has the keyword's length.
bool equalsFolded(const std::string& text, const char* keyword) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (toUpper(text[i]) != toUpper(keyword[i]))
            return false;
    }
    return true;
}

// The first byte of [p, limit) that ends a text (a quoted one when Quoted),
// or limit. Every byte that can end a word is at most a blank (0x20) and a
// quoted text ends only at a quote or a zero byte, so eight bytes are
// looked at together and a group holding none of them is passed whole.
template <bool Quoted>
const unsigned char* textEnd(const unsigned char* p, const unsigned char* limit) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const bool* stops = Quoted ? kStops.quote : kStops.blank;
    while (limit - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        // A high bit is set in the result for some byte exactly when a byte
        // of the group is zero (or a quote) or, for a word, below 0x21.
        std::uint64_t candidates;
        if (Quoted) {
            const std::uint64_t q = w ^ (kOnes * '"');
            candidates = ((w - kOnes) & ~w) | ((q - kOnes) & ~q);
        } else {
            candidates = (w - kOnes * 0x21) & ~w;
        }
        if (candidates & kHigh) {
            for (const unsigned char* group = p + 8; p != group; ++p)
                if (stops[*p])
                    return p;
        } else {
            p += 8;
        }
    }
    while (p != limit && !stops[*p])
        ++p;
    return p;
}

}  // namespace

// -------------------------------------------------------------- COReader

COReader::COReader(SysFile* file, bool binary) : file_(file) {
    if (!file_) {
        Messenger().message(kGroup, 1, 9, nullptr);
        good_ = false;
        return;
    }
    if (!file_->open(0, binary ? 0 : 1)) {
        good_ = false;
        return;
    }
    // The reader takes the file in blocks of its own, so the stream needs no
    // buffer besides: every block goes from the file straight into it.
    std::setvbuf(file_->getHandle(), nullptr, _IONBF, 0);
}

COReader::COReader(COMemoryInput input) {
    if (input.data) {
        next_ = static_cast<const unsigned char*>(input.data);
        end_ = next_ + input.size;
    }
}

COReader::~COReader() {
    if (block_ && !spareBlock)
        spareBlock = std::move(block_);
}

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
        block_ = spareBlock ? std::move(spareBlock) : std::unique_ptr<unsigned char[]>(new unsigned char[kBlockSize]);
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
    // Blanks are skipped inside the window; the window is refilled only
    // when they run to its end.
    for (;;) {
        while (next_ != end_ && kStops.space[*next_])
            ++next_;
        if (next_ != end_)
            break;
        if (!available())
            return setCurrent(COToken::Eof);
    }
    int c = *next_;
    const bool quoted = c == '"';
    if (c == 0) {
        ++next_;
        clearGood();
        return setCurrent(COToken::Error);
    }
    // A word starts with this byte; a quoted text after the quote.
    if (quoted)
        ++next_;
    const bool* stops = quoted ? kStops.quote : kStops.blank;
    std::string& text = startText();
    // The text is taken in runs up to the byte that ends it; one byte more
    // than the longest text allowed is an error as soon as it is met.
    for (;;) {
        if (!available())
            return setCurrent(COToken::Eof);
        const unsigned char* run = next_;
        const std::size_t room = costream::kMaxTextLength - text.size();
        const unsigned char* limit =
            static_cast<std::size_t>(end_ - run) > room ? run + room : end_;
        const unsigned char* p = quoted ? textEnd<true>(run, limit) : textEnd<false>(run, limit);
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
    // Only texts of the keywords' lengths can be keywords. A keyword
    // carries its kind's own spelling, whatever case it was written in;
    // it has the same length, so it is copied over the text in place.
    if (text.size() == 9) {
        for (int kind : {COToken::Composite, COToken::Attribute}) {
            const char* keyword = COToken::fixedText(kind);
            if (equalsFolded(text, keyword)) {
                std::memcpy(&text[0], keyword, text.size());
                return setKind(kind);
            }
        }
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
