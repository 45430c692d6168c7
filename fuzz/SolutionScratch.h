#ifndef QARCORE_FUZZ_SOLUTIONSCRATCH_H
#define QARCORE_FUZZ_SOLUTIONSCRATCH_H

// The solution-file targets hand their input to a solution part on disk:
// one scratch solution directory per fuzzing process with part msp_0 built
// in it, removed when the process ends.
#include "io/SysFile.h"
#include "solution/PDDirectory.h"
#include "solution/PDMsp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class SolutionScratch {
public:
    SolutionScratch() {
        char pattern[] = "/tmp/qarcore-fuzz-solution-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root_ = std::make_unique<PDDirectory>(made ? made : "", 0, -1);
        root_->updatePath();
        root_->build();
        part_ = new PDMsp(0, 0, nullptr);
        root_->appendChild(part_);
        part_->build();
    }
    ~SolutionScratch() { root_->remove(); }
    SolutionScratch(const SolutionScratch&) = delete;
    SolutionScratch& operator=(const SolutionScratch&) = delete;

    PDMsp& part() { return *part_; }
    // Replaces the bytes of a file below the part ("catalog", "end/Pressure").
    bool write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        SysFile f((std::string(part_->path()) + name).c_str());
        const bool ok = f.open(1, 0) && (size == 0 || f.write(data, size));
        return f.close() && ok;
    }

private:
    std::unique_ptr<PDDirectory> root_;
    PDMsp* part_ = nullptr;
};

#endif
