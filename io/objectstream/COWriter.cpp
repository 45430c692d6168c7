/*
 * Turns tokens into the bytes of a text or binary object stream. Each writeToken appends to one
 * shared buffer through put, and flush moves that buffer to the file or the memory string when it
 * reaches 64 KiB, on request and at destruction. A text or kind that cannot be written is refused
 * before its first byte is buffered, so a stream never holds half a token. The state behind isGood
 * only goes from true to false: a failed open, a refused token or a failed write marks the writer
 * for the rest of its life.
 */
#include "io/objectstream/COWriter.h"

#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/ByteOrder.h"
#include "io/objectstream/COReader.h"

#include <cstring>

namespace {

constexpr int kGroup = 4000;
// Bytes collected before they are handed to the file.
constexpr std::size_t kBufferSize = 64 * 1024;

// A fixed set rather than the locale's, so the choice of quoting is the same on every machine.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Letter case is ignored for the two long keywords: "attribute" and "Attribute" both match,
// "Attributes" does not.
bool isKeywordText(const std::string& text) {
    if (text == "{" || text == "}")
        return true;
    for (const char* keyword : {"COMPOSITE", "ATTRIBUTE"}) {
        // Equal lengths also keep keyword[i] below within the keyword.
        if (text.size() != std::strlen(keyword))
            continue;
        bool same = true;
        for (std::size_t i = 0; same && i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            same = c == keyword[i];
        }
        if (same)
            return true;
    }
    return false;
}

// Empty texts and texts with white space only survive the text form between
// double quotes.
bool needsQuotes(const std::string& text) {
    if (text.empty())
        return true;
    for (char c : text)
        if (isBlank(c))
            return true;
    return false;
}

// The limits shared by both forms. Length counts bytes, so 255 passes and 256 is refused; the
// reason is set only on refusal.
bool commonLimits(const std::string& text, std::string& reason) {
    if (text.size() > costream::kMaxTextLength) {
        reason = "text longer than 255 characters";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        reason = "text holds a zero byte";
        return false;
    }
    return true;
}

}  // namespace

// -------------------------------------------------------------- COWriter

COWriter::COWriter(SysFile* file, bool binary) : file_(file), binary_(binary) {
    // On both early returns sinkOpen_ stays false, so tokens written later are collected and then
    // dropped by flush instead of reaching an unopened file.
    if (!file_) {
        Messenger().message(kGroup, 1, 11, nullptr);
        good_ = false;
        return;
    }
    if (!file_->open(1, binary ? 0 : 1)) {
        Messenger().message(kGroup, 1, 10, file_->getName());
        good_ = false;
        return;
    }
    sinkOpen_ = true;
}

// binary_ keeps its default of false here even for a binary writer; flush therefore has to look at
// memory_ before it looks at binary_. A null string makes the writer not good, without a message.
COWriter::COWriter(COMemoryOutput output) : memory_(output.bytes) {
    if (!memory_)
        good_ = false;
    sinkOpen_ = memory_ != nullptr;
}

// The result of this last flush is lost. A caller that must know whether the final bytes were
// taken calls flush itself and looks at its result first.
COWriter::~COWriter() { flush(); }

void COWriter::writeToken(const COToken&) {}

void COWriter::error(const char* text) { Messenger().message(kGroup, 1, 7, text); }

void COWriter::put(char c) {
    buffer_.push_back(c);
    if (buffer_.size() >= kBufferSize)
        flush();
}

// The size is tested after appending, so a block may exceed kBufferSize by the tail of the last
// put, and one put is never divided between two blocks.
void COWriter::put(const char* data, std::size_t count) {
    buffer_.append(data, count);
    if (buffer_.size() >= kBufferSize)
        flush();
}

// The result covers the writer's whole life: after a refused token it is false even when this
// block was written.
bool COWriter::flush() {
    // A refused token wrote nothing of its own, but what was accepted
    // before and after it still reaches the file, as if every record were
    // written as it came. Only a writer without a place to write drops it.
    if (buffer_.empty() || !sinkOpen_) {
        buffer_.clear();
        return good_;
    }
    bool written;
    if (memory_) {
        memory_->append(buffer_);
        written = true;
    } else if (binary_) {
        // Kind and length words contain zero bytes, so the size has to be passed along with the
        // data.
        written = file_->write(buffer_.data(), buffer_.size());
    } else {
        // Texts never hold a zero byte (the writers refuse them), so the
        // buffer is one C string.
        written = file_->putString(buffer_.c_str());
    }
    // Emptied after a failed write too: those bytes are not tried again by the next flush.
    buffer_.clear();
    // A file that refuses bytes (a full disk) must not pass for written.
    if (!written)
        good_ = false;
    return good_;
}

// --------------------------------------------------------- COAsciiWriter

COAsciiWriter::COAsciiWriter(const char* path) : COWriter(new SysFile(path), false) {}

COAsciiWriter::COAsciiWriter(COMemoryOutput output) : COWriter(output) {}

// Accepts the empty text, which is written as two double quotes. Keywords are refused for String
// tokens as well as for words.
bool COAsciiWriter::canCarry(const std::string& text, std::string& reason) {
    if (!commonLimits(text, reason))
        return false;
    if (isKeywordText(text)) {
        reason = "text \"" + text + "\" would read as a keyword";
        return false;
    }
    // A leading quote together with white space is left to the next test, which gives the more
    // exact reason.
    if (!text.empty() && text[0] == '"' && !needsQuotes(text)) {
        reason = "text begins with a double quote";
        return false;
    }
    if (needsQuotes(text) && text.find('"') != std::string::npos) {
        reason = "text holds white space and a double quote";
        return false;
    }
    return true;
}

void COAsciiWriter::indent() {
    for (int i = 0; i < depth_; ++i)
        put(unit_, 2);
}

// Line ends come only from Newline tokens; the caller sends them. Composite, Word "A", Newline,
// LeftBracket gives "Composite A", then "{" on a line of its own.
void COAsciiWriter::writeToken(const COToken& token) {
    const std::string& text = token.getText();
    switch (token.getKind()) {
    case COToken::Composite:
    case COToken::Attribute:
        indent();
        put(text.data(), text.size());
        return;
    case COToken::Word:
    case COToken::String: {
        std::string reason;
        // Tested before the separating blank is put, so a refused text leaves no stray blank
        // behind.
        if (!canCarry(text, reason)) {
            error(reason.c_str());
            clearGood();
            return;
        }
        put(' ');
        // A String is quoted even when it could stand bare; a Word is quoted only when it is empty
        // or has white space.
        if (token.getKind() == COToken::String || needsQuotes(text)) {
            put('"');
            put(text.data(), text.size());
            put('"');
        } else {
            put(text.data(), text.size());
        }
        return;
    }
    // The depth drops before the indent here and rises after it for "{", so both brackets of a
    // composite stand in the same column and what lies between them is two blanks further in. An
    // unmatched "}" leaves the depth at 0.
    case COToken::RightBracket:
        if (depth_ > 0)
            --depth_;
        indent();
        put(text.data(), text.size());
        return;
    case COToken::LeftBracket:
        indent();
        put(text.data(), text.size());
        ++depth_;
        return;
    case COToken::Newline:
        put('\n');
        return;
    // Eof, Null and Error have no written form; they are reported without a text.
    default:
        Messenger().message(kGroup, 1, 7, nullptr);
        clearGood();
        return;
    }
}

// -------------------------------------------------------- COBinaryWriter

COBinaryWriter::COBinaryWriter(const char* path) : COWriter(new SysFile(path), true) {}

COBinaryWriter::COBinaryWriter(COMemoryOutput output) : COWriter(output) {}

// Needs no tests for keywords, quotes or white space: kind and length are stored apart from the
// text, so "{" is an ordinary text here.
bool COBinaryWriter::canCarry(const std::string& text, std::string& reason) {
    if (!commonLimits(text, reason))
        return false;
    // A record of length 0 reads as a read error everywhere, so an empty
    // text has no binary form.
    if (text.empty()) {
        reason = "empty text has no binary form";
        return false;
    }
    return true;
}

void COBinaryWriter::putWord(int value) {
    unsigned char bytes[4];
    byteorder::encode32(value, bytes);
    put(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Structure tokens are a kind word alone; texts are kind, length and masked bytes. Word "ab" takes
// 10 bytes: the words 2 and 2, then 0x61 ^ 0 = 0x61 and 0x62 ^ 1 = 0x63.
void COBinaryWriter::writeToken(const COToken& token) {
    switch (token.getKind()) {
    case COToken::Composite:
    case COToken::Attribute:
    case COToken::RightBracket:
    case COToken::LeftBracket:
        putWord(token.getKind());
        return;
    case COToken::Word:
    case COToken::String: {
        const std::string& text = token.getText();
        std::string reason;
        // Has to come before the kind word, since a kind without its length and text would shift
        // everything read after it.
        if (!canCarry(text, reason)) {
            error(reason.c_str());
            clearGood();
            return;
        }
        putWord(token.getKind());
        putWord(static_cast<int>(text.size()));
        // Each byte is masked with its own index. The same XOR undoes it, and with at most 255
        // bytes the index never wraps.
        for (std::size_t i = 0; i < text.size(); ++i)
            put(static_cast<char>(static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(i % 256)));
        return;
    }
    // Line ends are layout of the text form only, so one sequence of tokens can drive either
    // writer.
    case COToken::Newline:
        return;
    default:
        Messenger().message(kGroup, 1, 7, nullptr);
        clearGood();
        return;
    }
}
