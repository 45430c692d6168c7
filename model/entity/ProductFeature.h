#ifndef QARCORE_MODEL_ENTITY_PRODUCTFEATURE_H
#define QARCORE_MODEL_ENTITY_PRODUCTFEATURE_H

#include <cstdint>

// The features by which the products of the family differ: the kind of
// analysis and the market. An entity's status word is a mask of the features
// it requires; 0 requires none.
struct ProductFeature {
    static constexpr std::uint32_t Thermal = 1;
    static constexpr std::uint32_t EM = 2;
    static constexpr std::uint32_t Electronics = 4;
    static constexpr std::uint32_t HVAC = 8;
};

// The running product's analysis mask (Thermal, EM) and market mask
// (Electronics, HVAC). Small enough to pass by value.
struct ProductFeatureMasks {
    // Reads the product configuration now; nothing is cached.
    ProductFeatureMasks();
    ProductFeatureMasks(std::uint32_t analysis, std::uint32_t market) : analysis(analysis), market(market) {}

    std::uint32_t analysis = 0;
    std::uint32_t market = 0;
};

// The masks of the running product, read on the first call and then kept for
// the process: a later change of the configuration changes no answer.
const ProductFeatureMasks& getProductFeatureMasks();
// True when the running product has every feature of the mask; a zero mask
// is always satisfied.
bool hasProductFeatures(std::uint32_t mask);

namespace qarcore::testing {
// Forgets the kept masks so that the next call reads the configuration again.
void resetProductFeatureMasks();
}  // namespace qarcore::testing

#endif
