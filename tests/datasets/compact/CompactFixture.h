#ifndef QARCORE_TESTS_DATASETS_COMPACT_COMPACTFIXTURE_H
#define QARCORE_TESTS_DATASETS_COMPACT_COMPACTFIXTURE_H

#include "tests/datasets/HostNotifier.h"
#include "tests/datasets/objects/SheetProbe.h"

#include "datasets/compact/CompactComponentDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "properties/StringNodeNameProperty.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <vector>

// The network part as the compact sheet meets it: it names nodes when a
// cell asks, and counts how often it was asked.
class CountingProvider : public qardata::StringNodeProviderInterface {
public:
    void getStringNodes(std::vector<qardata::StringNode>& nodes, std::uint64_t, unsigned) override
    {
        ++queries;
        for (std::uint64_t id = 1; id <= 4; ++id)
            nodes.push_back({"node" + std::to_string(id), id, false});
    }
    int queries = 0;
};

// A compact sheet with its host; the sheet's model type and package type
// are set as the part would set them.
struct CompactSheet {
    HostNotifier host;
    qardata::CompactComponentDataSet sheet{&host};
    PRJMaterialP material;

    qardata::CompactComponentModelData& model() { return sheet.getModelData(); }
    qardata::CompactComponentBodyData& body() { return sheet.getBodyData(); }
    qardata::CompactComponentBallsPinsData& balls() { return sheet.getBallsPinsData(); }
    qardata::CompactComponentLeadsData& leads() { return sheet.getLeadsData(); }
    qardata::CompactComponentNetworkData& network() { return sheet.getNetworkData(); }

    void general(bool peripheral)
    {
        model().modelType.initialise(1);
        model().packageType.initialise(peripheral ? 1 : 0);
    }
    void attachUnderfill() { model().underfillMaterial.initialiseAttachment(&material); }
};

// Whether a user edit of the value (in its displayed unit, here the base
// unit) passes its bounds.
inline bool accepts(qardata::NumericValue<double>& v, double x)
{
    qardata::NumericValue<double> probe(v);
    return probe.setValue(x);
}

inline double maximumOf(const qardata::NumericValue<double>& v) { return v.getLimits().maximum; }
inline double minimumOf(const qardata::NumericValue<double>& v) { return v.getLimits().minimum; }

#endif
