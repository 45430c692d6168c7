#ifndef QARCORE_FUZZ_HISTORYSCRATCH_H
#define QARCORE_FUZZ_HISTORYSCRATCH_H

// The history and exchange targets hand their input to the directories of a
// scratch solution on disk: a history, a cell-data export, an exchange and a
// user-variable directory built in one folder per fuzzing process, removed
// when the process ends.
#include "io/SysFile.h"
#include "solution/PDDirectory.h"
#include "solution/PDECS.h"
#include "solution/PDExchange.h"
#include "solution/PDHistory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class HistoryScratch {
public:
    HistoryScratch() {
        char pattern[] = "/tmp/qarcore-fuzz-history-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root_ = std::make_unique<PDDirectory>(made ? made : "", 0, -1);
        root_->updatePath();
        root_->build();
        history_ = new PDHistory("history", 0);
        root_->appendChild(history_);
        history_->build();
        ecs_ = new PDECS(0);
        root_->appendChild(ecs_);
        ecs_->build();
        exchange_ = new PDExchange(0);
        root_->appendChild(exchange_);
        exchange_->build();
        vars_ = new PDUserVars(0);
        root_->appendChild(vars_);
        vars_->build();
    }
    ~HistoryScratch() { root_->remove(); }
    HistoryScratch(const HistoryScratch&) = delete;
    HistoryScratch& operator=(const HistoryScratch&) = delete;

    PDHistory& history() { return *history_; }
    PDECS& ecs() { return *ecs_; }
    PDExchange& exchange() { return *exchange_; }
    PDUserVars& vars() { return *vars_; }

    // Replaces the bytes of a file below the scratch solution
    // ("history/status", "ECS/cells").
    bool write(const std::string& name, const std::uint8_t* data, std::size_t size) {
        SysFile f((std::string(root_->path()) + name).c_str());
        const bool ok = f.open(1, 0) && (size == 0 || f.write(data, size));
        return f.close() && ok;
    }
    bool write(const std::string& name, const std::string& text) {
        return write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

private:
    std::unique_ptr<PDDirectory> root_;
    PDHistory* history_ = nullptr;
    PDECS* ecs_ = nullptr;
    PDExchange* exchange_ = nullptr;
    PDUserVars* vars_ = nullptr;
};

#endif
