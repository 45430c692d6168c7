#ifndef QARCORE_SOLUTION_PDNODE_H
#define QARCORE_SOLUTION_PDNODE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class PDDirectory;
class PDError;
class SysFile;

// One entry of the solution-directory tree: a directory or a file that the
// solver and this library share on disk. A node knows its name, its full
// path, its parent, its access mode (0 the library may create and write it,
// 1 read-only, any other value never created nor written here), whether it
// is known to exist (status) and the last error a handler recorded in it.
//
// Paths are never cut: a path that does not fit the file layer's limit stays
// empty, and so does every path below it, so a node can never stand for
// another entry than its own. A child's name must be one plain entry name
// (no '/', no backslash, not "." or ".."); a name that is not gets an empty
// path too. A node with an empty path has no file object and every query
// that needs one answers false.
class PDNode {
public:
    // The path and error-text buffers; they hold at most one character less.
    static constexpr std::size_t kTextBufferSize = 260;

    // With an index of 0 or more the name gets "_" and the index appended.
    PDNode(const char* name, int access, int index);
    PDNode(const PDNode&) = delete;
    PDNode& operator=(const PDNode&) = delete;
    virtual ~PDNode();

    // ---- the operations every kind may override, in this order ----
    virtual PDNode* child(int position);
    virtual PDNode* childAt(int position);
    virtual const char* path() const;
    virtual void setParent(PDDirectory* directory);
    virtual void detach();
    virtual PDNode* detachChild(int position);
    virtual void removeChild(PDNode* node);
    virtual int appendChild(PDNode* node);
    virtual bool exists();
    virtual int create();
    virtual void releaseFiles();
    virtual int copyTo(const char* destination, int exactPath);
    virtual int copyFrom(const char* source, int flag);
    virtual int build();
    virtual int remove();
    virtual int purgeResults();
    virtual void writeHeader();
    virtual void readHeader();
    virtual int isLocked(int retries);
    virtual void updatePath();

    const char* name() const { return name_.c_str(); }
    int kind() const { return kind_; }
    int index() const { return index_; }
    int access() const { return access_; }
    int status() const { return status_; }
    void setStatus(int status) { status_ = status; }
    PDDirectory* parent() const { return parent_; }
    int errorCode() const { return errorCode_; }
    const char* errorText() const { return errorText_; }

    // The node's file object, made from the path on first use; null while
    // the path is empty.
    SysFile* file();
    bool hasFile();
    // A fresh file object for the path; false when the path is empty.
    bool reopenFile();
    void rename(const char* newName);
    bool isWritable();
    bool isReadable();
    bool isUnchanged(std::int64_t modificationTime, std::int64_t size);

    // Keeps the error's code and detail; the context is not kept.
    void recordError(const PDError& error, const char* context);
    // Sets code and text directly (the refusals that throw nothing); the
    // text is cut to the buffer.
    void setError(int code, const char* text);
    void clearError() { setError(0, ""); }

    // "name_index" and "name_value" (value in exponent form, 5 decimals).
    static std::string indexedName(const char* name, unsigned index);
    static std::string valuedName(const char* name, float value);
    // The data directory of a scenario below a directory: "DataSets/
    // BaseSolution/" for scenario 0, "DataSets/Scenario_n/" otherwise. False
    // (and an empty text) when the result would be too long.
    static bool scenarioPath(const char* directory, unsigned scenario, std::string& out);

    // True for one plain entry name: not empty, not "." nor "..", and
    // without separators.
    static bool isEntryName(const char* name);

protected:
    void setKind(int kind) { kind_ = kind; }
    // The path rule of directories (asDirectory) or files.
    void assignPath(bool asDirectory);
    // The common build rule: present on disk counts as built; otherwise a
    // node the library may write is created, any other is not.
    int buildByRule();

private:
    int kind_ = 0;
    int index_;
    int access_;
    std::unique_ptr<SysFile> file_;
    char path_[kTextBufferSize];
    int status_ = 0;
    PDDirectory* parent_ = nullptr;
    std::string name_;
    int errorCode_ = 0;
    char errorText_[kTextBufferSize];
};

// True when the path (a trailing '/' ignored) is a symbolic link itself.
// No node operation lists, purges, copies into or removes through one, so
// nothing outside the solution directory is ever touched.
bool isLinkInPlace(const char* path);

namespace pdnode_detail {
namespace testing {
// Replaces the waits of the disk operations (null restores the real sleep);
// returns the previous one.
using Sleeper = void (*)(unsigned milliseconds);
Sleeper setSleeper(Sleeper sleeper);
}  // namespace testing
// Waits through the current sleeper.
void wait(unsigned milliseconds);
}  // namespace pdnode_detail

#endif
