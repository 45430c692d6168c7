#ifndef QARCORE_FUZZ_SCRATCHFILE_H
#define QARCORE_FUZZ_SCRATCHFILE_H

// The file-reading targets hand their input to the library as a file: one
// scratch file per fuzzing process, rewritten for every input and removed
// when the process ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

class ScratchFile {
public:
    explicit ScratchFile(const char* tag)
        : path_(std::string("/tmp/qarcore-fuzz-") + tag + "-" + std::to_string(::getpid()) + ".csv") {}
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's bytes; false when the file cannot be written.
    bool write(const std::uint8_t* data, std::size_t size) const {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f) return false;
        const bool written = std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && written;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

#endif
