#ifndef QARCORE_FUZZ_SOLUTIONDIRECTORYSCRATCH_H
#define QARCORE_FUZZ_SOLUTIONDIRECTORYSCRATCH_H

// The solution-directory targets hand their input to a whole solution on
// disk: one scratch solution per fuzzing process, built once, whose part 0
// has a serial map of two serials (ids 1 and 2, then 3), removed when the
// process ends.
#include "io/SysFile.h"
#include "solution/PDMsp.h"
#include "solution/PDSerialMapFile.h"
#include "solution/PDSolution.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class SolutionDirectoryScratch {
public:
    SolutionDirectoryScratch() {
        char pattern[] = "/tmp/qarcore-fuzz-directory-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? std::string(made) + "/solution" : std::string();
        solution_ = std::make_unique<PDSolution>(path_.c_str(), 0, 0, nullptr);
        solution_->build();
        if (PDMsp* part = solution_->findDomain(0)) {
            PDSerialMapFile* map = part->serialMap();
            map->addPair(qarserial(1, 0, 0, 0), 1, 0);
            map->addPair(qarserial(1, 0, 0, 0), 2, 0);
            map->addPair(qarserial(2, 0, 0, 0), 3, 0);
            map->write();
        }
    }
    ~SolutionDirectoryScratch() {
        solution_.reset();
        if (path_.empty()) return;
        SysFile root((path_.substr(0, path_.size() - 9) + "/").c_str());
        root.removeDirectory();
    }
    SolutionDirectoryScratch(const SolutionDirectoryScratch&) = delete;
    SolutionDirectoryScratch& operator=(const SolutionDirectoryScratch&) = delete;

    PDSolution& solution() { return *solution_; }
    // Replaces the bytes of a file below the solution ("ECS/endtemperature").
    bool write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        SysFile f((path_ + "/" + name).c_str());
        const bool ok = f.open(1, 0) && (size == 0 || f.write(data, size));
        return f.close() && ok;
    }

private:
    std::string path_;
    std::unique_ptr<PDSolution> solution_;
};

#endif
