#ifndef QARCORE_SOLUTION_PDFILE_H
#define QARCORE_SOLUTION_PDFILE_H

#include "solution/PDNode.h"

// A file of the solution-directory tree. The text flag chooses how it is
// created and opened: 0 binary, any other value text.
class PDFile : public PDNode {
public:
    PDFile(const char* name, int access, unsigned textFlag);
    ~PDFile() override;

    int create() override;
    // Copies the file at the source path onto this node's path: a plain
    // byte copy that keeps the source when plainCopy is non-zero, the file
    // layer's tree copy otherwise. Either way the node's file is replaced
    // only by a complete copy: a missing source or a failed copy answers 0
    // and leaves it as it was.
    int copyFrom(const char* source, int plainCopy) override;
    int build() override;
    void updatePath() override;
    virtual const char* fileName() const;

    unsigned textFlag() const { return textFlag_; }

    // Each open needs a non-zero status; reading needs a readable file,
    // writing a node with access 0 and a writable file. A refused open leaves
    // the handle as it was; an admitted one closes an open handle first.
    // Every answer says whether the file is open afterwards.
    bool openForRead();
    bool openForWrite();
    bool openForAppend();
    bool open(unsigned mode);
    // Creates the file when missing, then opens it for writing, truncated,
    // when the node may be written.
    void openForRewrite();

private:
    bool openIf(bool admitted, unsigned mode);

    unsigned textFlag_;
};

#endif
