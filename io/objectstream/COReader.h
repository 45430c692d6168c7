#ifndef QARCORE_IO_OBJECTSTREAM_COREADER_H
#define QARCORE_IO_OBJECTSTREAM_COREADER_H

#include "io/objectstream/COToken.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class COItem;
class SysFile;

// Limits of both forms of the object stream. Other programs of the product
// read these files with buffers of this size, so the library neither reads
// nor writes longer texts or deeper trees.
namespace costream {
constexpr std::size_t kMaxTextLength = 255;
// The most composites an item may lie inside.
constexpr int kMaxDepth = 127;
}  // namespace costream

// Bytes of a stream held in memory; the caller keeps them alive while the
// reader lives.
struct COMemoryInput {
    const void* data;
    std::size_t size;
};

// The reading side of an object stream: holds exactly one current token,
// which the items' read operations test with isKind and consume with
// advance.
class COReader {
public:
    virtual ~COReader();

    // True when the current token, as it stands, has the kind.
    virtual bool isKind(int kind) const;
    // The current token, read from the input first when none is held.
    virtual const COToken* nextToken() = 0;
    // Drops the current token and reads the next one.
    virtual const COToken* advance();
    // Reports a grammar error (4000, 1, 6, text).
    virtual void error(const char* text);

    // False once the input could not be opened or a read error was met.
    bool isGood() const { return good_; }
    // True once a grammar error was reported.
    bool hadGrammarError() const { return grammarError_; }

    // Ends the reading: a read error reported with the text.
    void fail(const char* text);

    // The number of composites open while reading.
    void enterComposite() { ++depth_; }
    void leaveComposite() { --depth_; }
    int depth() const { return depth_; }

    // Items read but not yet handed to their composite, innermost last. A
    // composite takes all of its children at once, into a list of their
    // exact number, rather than growing its list child by child.
    std::vector<COItem*>& pendingItems() { return pending_; }

protected:
    // Takes the file object; null is reported (4000, 1, 9).
    COReader(SysFile* file, bool binary);
    explicit COReader(COMemoryInput input);

    const COToken* current() const { return &current_; }
    bool holdsToken() const { return current_.getKind() != COToken::Null; }
    // The current token becomes one of the kind with the empty text, or
    // with the text given.
    const COToken* setCurrent(int kind) {
        current_.text_.clear();
        current_.kind_ = kind;
        return &current_;
    }
    const COToken* setCurrent(int kind, const char* text);
    // The text of the token being read, emptied; setKind completes it.
    std::string& startText() {
        current_.text_.clear();
        return current_.text_;
    }
    const COToken* setKind(int kind) {
        current_.kind_ = kind;
        return &current_;
    }
    void clearGood() { good_ = false; }

    // The bytes not yet taken: [next_, end_). Empty, it is refilled from
    // the file; false when nothing more comes.
    bool available() { return next_ != end_ || refill(); }
    // Up to count bytes; the number read.
    std::size_t readBytes(void* buffer, std::size_t count);

    const unsigned char* next_ = nullptr;
    const unsigned char* end_ = nullptr;

private:
    bool refill();

    std::unique_ptr<SysFile> file_;
    // Read-ahead of a file: its bytes are taken in blocks rather than one
    // call per byte.
    std::unique_ptr<unsigned char[]> block_;
    COToken current_{"", COToken::Null};
    bool good_ = true;
    bool grammarError_ = false;
    // Once the input is broken (read error, or an error token that nothing
    // can follow), every enclosing item would report again; one message is
    // enough.
    bool stopReported_ = false;
    int depth_ = 0;
    std::vector<COItem*> pending_;
};

// The text form: white-space separated words and double-quoted texts.
class COAsciiReader : public COReader {
public:
    explicit COAsciiReader(const char* path);
    explicit COAsciiReader(COMemoryInput input);
    const COToken* nextToken() override;
};

// The binary form: big-endian kind and length words and position-masked
// text bytes.
class COBinaryReader : public COReader {
public:
    explicit COBinaryReader(const char* path);
    explicit COBinaryReader(COMemoryInput input);
    const COToken* nextToken() override;

private:
    bool readWord(int& value, bool& partial);
};

#endif
