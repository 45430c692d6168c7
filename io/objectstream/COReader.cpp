#include "io/objectstream/COReader.h"

#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"

#include <cstring>

namespace {

constexpr int kGroup = 4000;

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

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

COReader::COReader(COMemoryInput input)
    : data_(static_cast<const unsigned char*>(input.data)), size_(input.data ? input.size : 0) {}

COReader::~COReader() = default;

bool COReader::isKind(int kind) const { return current_.getKind() == kind; }

const COToken* COReader::advance() {
    current_ = COToken("", COToken::Null);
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

const COToken* COReader::setCurrent(int kind, std::string text) {
    current_ = COToken(std::move(text), kind);
    return &current_;
}

int COReader::getChar() {
    if (file_)
        return file_->getc();
    if (pos_ >= size_)
        return -1;
    return data_[pos_++];
}

std::size_t COReader::readBytes(void* buffer, std::size_t count) {
    if (file_)
        return file_->read(buffer, count);
    std::size_t n = std::min(count, size_ - pos_);
    if (n)
        std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return n;
}

// --------------------------------------------------------- COAsciiReader

COAsciiReader::COAsciiReader(const char* path) : COReader(new SysFile(path), false) {}

COAsciiReader::COAsciiReader(COMemoryInput input) : COReader(input) {}

const COToken* COAsciiReader::nextToken() {
    if (holdsToken())
        return current();
    int c;
    do
        c = getChar();
    while (c != -1 && isBlank(c));
    if (c == -1)
        return setCurrent(COToken::Eof);
    const bool quoted = c == '"';
    std::string text;
    if (!quoted) {
        if (c == 0) {
            clearGood();
            return setCurrent(COToken::Error);
        }
        text.push_back(static_cast<char>(c));
    }
    for (;;) {
        c = getChar();
        if (c == -1)
            return setCurrent(COToken::Eof);
        if (c == 0) {
            clearGood();
            return setCurrent(COToken::Error);
        }
        if (quoted ? c == '"' : isBlank(c))
            break;
        if (text.size() == costream::kMaxTextLength) {
            setCurrent(COToken::Error);
            fail("text longer than 255 characters");
            return current();
        }
        text.push_back(static_cast<char>(c));
    }
    if (equalsFolded(text, "COMPOSITE"))
        return setCurrent(COToken::Composite, COToken::fixedText(COToken::Composite));
    if (equalsFolded(text, "ATTRIBUTE"))
        return setCurrent(COToken::Attribute, COToken::fixedText(COToken::Attribute));
    if (text == "}")
        return setCurrent(COToken::RightBracket, "}");
    if (text == "{")
        return setCurrent(COToken::LeftBracket, "{");
    return setCurrent(COToken::Word, std::move(text));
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
    std::string text(got, '\0');
    for (std::size_t i = 0; i < got; ++i) {
        text[i] = static_cast<char>(bytes[i] ^ static_cast<unsigned char>(i % 256));
        // A zero byte would end the text for every other reader of the file.
        if (text[i] == '\0') {
            setCurrent(COToken::Error);
            fail("text holds a zero byte");
            return current();
        }
    }
    return setCurrent(kind, std::move(text));
}
