/*
 * Sets up a directory tree with one history node in a scratch folder, plus helpers to read, write
 * and compose its binary files. A test works on the first history and may call reopen to get a
 * second one that sees only what has reached the disk.
 */
#ifndef QARCORE_TESTS_SOLUTION_HISTORY_HISTORYFIXTURE_H
#define QARCORE_TESTS_SOLUTION_HISTORY_HISTORYFIXTURE_H

#include "io/SysFile.h"
#include "solution/PDDirectory.h"
#include "solution/PDHistory.h"
#include "tests/io/TempDir.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A solution directory in a scratch folder holding one history directory.
struct HistoryFixture {
    // The root gets its path and is built before the history is appended, since the history's
    // folder lies below it.
    explicit HistoryFixture(int access = 0) : root(temp.path().c_str(), 0, -1) {
        root.updatePath();
        root.build();
        history = new PDHistory("history", access);
        root.appendChild(history);
        history->build();
    }
    // A second history object over the same folder, as another run sees it.
    std::unique_ptr<PDDirectory> reopen(int access = 0) {
        auto other = std::make_unique<PDDirectory>(temp.path().c_str(), 0, -1);
        other->updatePath();
        other->build();
        // The new node is handed to the returned directory and is not deleted here. Keep that
        // directory as long as reopened is used; another call makes the pointer refer to a newer
        // node.
        reopened = new PDHistory("history", access);
        other->appendChild(reopened);
        reopened->build();
        return other;
    }
    std::string file(const std::string& name) const { return temp / ("history/" + name); }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

    // Must stay ahead of root, whose constructor already uses the folder's path.
    TempDir temp;
    PDDirectory root;
    PDHistory* history = nullptr;
    PDHistory* reopened = nullptr;
};

// Little helpers for binary file images.
inline void putWord(std::string& s, std::uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }
inline void putFloat(std::string& s, float v) { s.append(reinterpret_cast<const char*>(&v), 4); }
// Turns 0x01020304 into 0x04030201, for images in the other byte order.
inline std::uint32_t swapWord(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

#endif
