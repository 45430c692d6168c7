#ifndef QARCORE_TESTS_MODEL_SETUPACCESS_SETUPACCESSSUPPORT_H
#define QARCORE_TESTS_MODEL_SETUPACCESS_SETUPACCESSSUPPORT_H

#include <gtest/gtest.h>

#include <memory>

#include "model/attributes/PRJFluidP.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/setup/RecordIdentity.h"
#include "tests/model/project/ProjectTestSupport.h"

// A standard project whose domain fluid makes it solve a temperature-only
// steady model: kind-10 variables are then the temperature and its
// companions, never the pressure.
struct SolvingProject : ::testing::Test {
    Project project{0xFFFFFFFFu};
    PRJFluidP* fluid = nullptr;

    void SetUp() override {
        qarcore::testing::resetVariableCursor();
        auto f = std::make_unique<PRJFluidP>();
        fluid = f.get();
        project.getAttributeLists()->add(std::move(f));
        PRJModelData::Record r = project.getPRJModelData()->record();
        r.setInt32(PRJModelData::SolutionType, 0);
        project.getPRJModelData()->setData(r);
    }
    void solve() { ASSERT_EQ(project.setDomainFluid(exchangeSerialOf(*fluid)), 1); }
};

// The serial in bytes 0 to 15 of a record, exchange order.
template <class R>
qarserial recordSerial(const R& record, std::size_t at = 0) {
    return recordidentity::readSerial(record, at).reversed();
}

#endif
