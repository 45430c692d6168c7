/*
 * Gives the time patch and step graph tests a complete transient sheet with direct access to its
 * overall settings, patch list and patch table. Helpers switch the run on or off and read patch
 * names from the list or from the table rows, so the two can be compared.
 */
#ifndef QARCORE_TESTS_DATASETS_TRANSIENT_TRANSIENTFIXTURE_H
#define QARCORE_TESTS_DATASETS_TRANSIENT_TRANSIENTFIXTURE_H

#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A transient sheet without a host notifier, switched on or off.
class TransientSheet : public ::testing::Test {
protected:
    // Must stay first: the references below are taken from it in the order written, and the table
    // comes from the patch list.
    qardata::TransientSolutionDataSet sheet{nullptr};
    qardata::TransientOverallDataSet& overall = *sheet.getOverallDataSet();
    qardata::TransientTimePatchesDataSet& patches = *sheet.getTimePatchesDataSet();
    qardata::TransientTimePatchTableProperty& table = patches.getTable();

    void setTransient(bool on)
    {
        overall.transientSolution.resetState();
        overall.transientSolution.initialise(on);
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        patches.getTimePatchNames(out);
        return out;
    }

    // The names shown in the table's rows, in row order.
    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> out;
        for (std::uint64_t r = 0; r < table.getNumberOfRows(); ++r) {
            // A missing cell or one that holds no string gives a question mark, so the result
            // keeps one entry per row.
            auto* cell = dynamic_cast<qardata::StringProperty*>(table.getCell(static_cast<int>(r), 0));
            out.push_back(cell ? cell->getStoredValue() : "?");
        }
        return out;
    }
};

#endif
