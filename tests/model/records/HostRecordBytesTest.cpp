#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>

#include "datasets/solver/OverallControlDataSet.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "grid/PRJGrid.h"
#include "model/project/Project.h"
#include "model/setup/PRJEMRecords.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJOverallControl.h"
#include "properties/Group.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// Host records of arbitrary bytes: NaN and infinite floats, codes outside
// every table, levels far beyond 50 and texts without a NUL. Each record
// is taken, dumped, shown in its sheet and (for the smoothing settings)
// used to smooth a grid; the sanitizers watch for overruns.
template <class R>
R arbitrary(std::mt19937& random, unsigned char fill) {
    R record;
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t i = 0; i < R::size; ++i) record.data()[i] = static_cast<unsigned char>(byte(random));
    if (fill != 0) std::memset(record.data(), fill, R::size);
    return record;
}

TEST(HostRecordBytes, AnyBytesAreTakenWithoutAnOverrunOrAnEndlessWalk) {
    std::mt19937 random(35);
    NullAttributeNotifier host;
    qardata::Group group("solver");
    const double extents[] = {1.0, 2.0, 3.0};
    const float lines[] = {0.0f, 0.001f, 0.5f, 3.0f};
    // 0xFF bytes make every float NaN and every level huge; 0x7F floats
    // are enormous; 0 is the all-zero record.
    for (unsigned char fill : {0x00, 0xFF, 0x7F, 0x41, 0x00, 0x00, 0x00, 0x00}) {
        std::ostringstream out;

        PRJOverallControl control(arbitrary<PRJOverallControl::Record>(random, fill));
        control.dump(out);
        qardata::OverallControlDataSet overall(nullptr, &group, nullptr, &host);
        control.initialiseDataSet(&overall, nullptr, true);

        PRJGridSmooth smooth(arbitrary<PRJGridSmooth::Record>(random, fill), extents, 1);
        for (int axis = 1; axis <= 3; ++axis) EXPECT_LE(smooth.getLevel(axis), 50u);
        qardata::SystemGridDataSet sheet;
        qardata::SystemGridDataSet former;
        smooth.initialiseSystemGridDataSet(&sheet, extents);
        sheet.getXList().getSmoothingValue().setModifiedValue(1e12);
        smooth.applySystemGridDataSet(&sheet, &former, nullptr, extents);
        PRJGrid grid(lines, 4, lines, 4, lines, 4, false);
        smooth.smoothGrid(&grid);

        PRJEMCSolCntl solver(arbitrary<PRJEMCSolCntl::Record>(random, fill));
        solver.dump(out);
        PRJEMModelData model(arbitrary<PRJEMModelData::Record>(random, fill));
        model.getDirectionAxis();
        model.getNormalAxis();
        model.isDirectionValid();
        PRJEMCBroadbandEmission broadband(arbitrary<PRJEMCBroadbandEmission::Record>(random, fill));
        PRJEMCCellCombining cells(arbitrary<PRJEMCCellCombining::Record>(random, fill));
        PRJCylindricalSurface cylinder(arbitrary<PRJCylindricalSurface::Record>(random, fill));
        PRJFarField far(arbitrary<PRJFarField::Record>(random, fill));
        PRJEMCAdvCntl advanced(arbitrary<PRJEMCAdvCntl::Record>(random, fill));

        const ProjectRecord record = arbitrary<ProjectRecord>(random, fill);
        Project fromRecord(record);
        fromRecord.setFromRecord(record);
        EXPECT_LE(std::strlen(fromRecord.getName()), 32u);
        EXPECT_LE(std::strlen(fromRecord.getTitle()), 81u);
        EXPECT_LE(std::strlen(fromRecord.getText(1)), 32u);
        EXPECT_LE(std::strlen(fromRecord.getText(4)), 16u);
        PRJdata data(record);
        out << data;
    }
}

}  // namespace
