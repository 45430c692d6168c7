#ifndef QARCORE_IO_OBJECTSTREAM_COWRITER_H
#define QARCORE_IO_OBJECTSTREAM_COWRITER_H

#include "io/objectstream/COToken.h"

#include <cstddef>
#include <memory>
#include <string>

class SysFile;

// A string that receives the bytes of a stream written to memory.
struct COMemoryOutput {
    std::string* bytes;
};

// The writing side of an object stream. Bytes are collected in a buffer and
// handed to the file in large blocks; the file sees the same bytes as if
// they were written one by one.
class COWriter {
public:
    // Hands what is still buffered to the file.
    virtual ~COWriter();

    // Writes the token; the base writes nothing.
    virtual void writeToken(const COToken& token);
    // Reports a writing problem (4000, 1, 7, text).
    virtual void error(const char* text);

    // False once the file could not be opened, a token could not be
    // written or the file refused bytes. A refused token leaves the tokens
    // around it written.
    bool isGood() const { return good_; }
    // Hands the buffer to the file; the result is isGood afterwards.
    bool flush();

protected:
    // Takes the file object, opens it for writing (created or emptied).
    COWriter(SysFile* file, bool binary);
    explicit COWriter(COMemoryOutput output);

    void put(char c);
    void put(const char* data, std::size_t count);
    void clearGood() { good_ = false; }

private:
    std::unique_ptr<SysFile> file_;
    std::string* memory_ = nullptr;
    std::string buffer_;
    bool binary_ = false;
    bool good_ = true;
    // There is a file opened, or a string, to take the bytes.
    bool sinkOpen_ = false;
};

// The text form: one item per line, composites' children indented by two
// blanks a level.
class COAsciiWriter : public COWriter {
public:
    explicit COAsciiWriter(const char* path);
    explicit COAsciiWriter(COMemoryOutput output);
    void writeToken(const COToken& token) override;

    // Whether a text can be written as a name or value and read back as
    // the same text.
    static bool canCarry(const std::string& text, std::string& reason);

private:
    void indent();
    const char* unit_ = "  ";
    int depth_ = 0;
};

// The binary form.
class COBinaryWriter : public COWriter {
public:
    explicit COBinaryWriter(const char* path);
    explicit COBinaryWriter(COMemoryOutput output);
    void writeToken(const COToken& token) override;

    static bool canCarry(const std::string& text, std::string& reason);

private:
    void putWord(int value);
};

#endif
