#ifndef QARCORE_SOLUTION_PDDIRECTORY_H
#define QARCORE_SOLUTION_PDDIRECTORY_H

#include <list>
#include <memory>
#include <string>

#include "solution/PDNode.h"

class PDFile;

// A directory of the solution-directory tree. It owns its children in the
// order of insertion (appendChild at the end, addChild at the front);
// positions count from 0.
class PDDirectory : public PDNode {
public:
    PDDirectory(const char* name, int access, int index);
    ~PDDirectory() override;

    PDNode* child(int position) override;
    PDNode* childAt(int position) override;
    PDNode* detachChild(int position) override;
    void removeChild(PDNode* node) override;
    // Takes the node over; a node of another directory is taken from it
    // first, and one already here keeps its place.
    int appendChild(PDNode* node) override;
    int create() override;
    void releaseFiles() override;
    // Copies this tree to the destination (exactPath non-zero) or to the
    // directory of this node's name inside it, replacing what is there.
    // Throws PDECannotCopy, before anything is removed, when this tree is
    // not on disk or when it and the target are the same tree or one lies
    // inside the other.
    int copyTo(const char* destination, int exactPath) override;
    // Replaces the tree on disk by the directory of the same name inside
    // the source; with move the source tree is removed afterwards. Throws
    // PDECannotCopy, before anything is removed, when that directory is
    // missing or when it and this tree are the same or one holds the other.
    int copyFrom(const char* source, int move) override;
    int build() override;
    int remove() override;
    int purgeResults() override;
    void updatePath() override;

    virtual void clearChildren();
    virtual PDNode* findChild(const char* name);
    virtual PDNode* findNode(const char* name);
    virtual PDNode* findChild(int kind, int index);
    // The child of the kind and index (direction 0), the next child of that
    // kind after it (1) or the nearest one before it (-1).
    virtual PDNode* stepChild(int kind, int index, int direction);
    // Removes the regular files directly inside the directory; 1 when all
    // went (also when there were none), 0 when one could not be removed or
    // the directory exists but cannot be listed.
    virtual int deleteFiles();

    // The same as copyFrom with the source tree given by its own path (the
    // same refusals).
    int copyFromPath(const char* source, int move);
    void addChild(PDNode* node);
    PDDirectory* createSubdirectory(const char* name);
    PDFile* createFile(const char* name, unsigned textFlag);
    bool hasSubdirectory(const char* name, int index);
    bool entryExists(const char* name, bool& isDirectory);
    std::size_t childCount() const { return children_.size(); }

private:
    int replaceTreeFrom(const std::string& sourceTree, int move);

    std::list<std::unique_ptr<PDNode>> children_;
};

#endif
