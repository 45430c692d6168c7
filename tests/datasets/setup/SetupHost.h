#ifndef QARCORE_TESTS_DATASETS_SETUP_SETUPHOST_H
#define QARCORE_TESTS_DATASETS_SETUP_SETUPHOST_H

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/DataSet.h"
#include "properties/Group.h"
#include "properties/ModelSetupNotifier.h"
#include "properties/Property.h"
#include "properties/PropertySheet.h"
#include "properties/enums/CodedEnum.h"
#include "tests/datasets/HostNotifier.h"

#include <gtest/gtest.h>

#include <vector>

// The host as the model set-up sheets meet it: which product runs, whether
// concentrations can be modelled and which are defined (as solver codes),
// with a count of each question.
class SetupHost : public HostNotifier {
public:
    bool isThermalProduct() override
    {
        ++thermalQuestions;
        return thermalProduct;
    }
    bool hasConcentrations() override
    {
        ++availabilityQuestions;
        return available;
    }
    void getActiveConcentrations(std::vector<unsigned>& out) override
    {
        ++listQuestions;
        out = concentrations;
    }
    int getSolutionType() override { return solutionType; }

    bool available = false;
    std::vector<unsigned> concentrations;
    int solutionType = 0;
    int thermalQuestions = 0;
    int availabilityQuestions = 0;
    int listQuestions = 0;
};

// An observer the sheets only keep and hand on.
class SetupObserver : public ModelSetupNotifier {
public:
    void modelDataChanged(const ModelDataRecord&) override { ++calls; }
    void gravityChanged(const GravityRecord&) override { ++calls; }
    void globalSettingsChanged(const GlobalSettingsRecord&) override { ++calls; }
    void turbulenceChanged(const TurbulenceRecord&) override { ++calls; }
    int calls = 0;
};

// Every test starts in a fresh process as far as the kept answers go.
class SetupSheetTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        qardata::testing::forgetKeptHostAnswers();
        qardata::testing::resetEnumCaches();
    }
};

// Fills a sheet with its own tab twice; the tab when the sheet then holds
// exactly that one, else null.
inline qardata::LogicalGroup* soleTabAfterTwoFills(qardata::DataSet& set)
{
    qardata::PropertySheet out;
    set.fillPropertySheet(&out);
    set.fillPropertySheet(&out);
    return out.getGroups().size() == 1 ? dynamic_cast<qardata::LogicalGroup*>(out.getGroups()[0]) : nullptr;
}

inline unsigned stateOf(const qardata::Property& p) { return p.getEnabledState(); }

#endif
