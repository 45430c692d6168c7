#include "model/entity/ProductFeature.h"

#include "config/ProductConfig.h"

namespace {

ProductFeatureMasks processMasks{0, 0};
bool processMasksRead = false;

}  // namespace

ProductFeatureMasks::ProductFeatureMasks() {
    ProductConfig& config = ProductConfig::instance();
    analysis = config.getAnalysis();
    market = config.getMarket();
}

const ProductFeatureMasks& getProductFeatureMasks() {
    if (!processMasksRead) {
        // The flag is set only once the read succeeded, so a configuration
        // that throws is read again on the next call.
        processMasks = ProductFeatureMasks();
        processMasksRead = true;
    }
    return processMasks;
}

bool hasProductFeatures(std::uint32_t mask) {
    const ProductFeatureMasks& masks = getProductFeatureMasks();
    return ((masks.analysis | masks.market) & mask) == mask;
}

namespace qarcore::testing {

void resetProductFeatureMasks() {
    processMasks = ProductFeatureMasks(0, 0);
    processMasksRead = false;
}

}  // namespace qarcore::testing
