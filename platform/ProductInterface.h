#ifndef QARCORE_PLATFORM_PRODUCTINTERFACE_H
#define QARCORE_PLATFORM_PRODUCTINTERFACE_H

// The product query of the application's sibling library. It answers from
// the library's own product configuration, so that every part of the
// library agrees on which product runs; the answer is defined in config/,
// which owns that configuration.
namespace productInterface {
// True when the running product is the thermal product.
bool isProductCalvane();
}  // namespace productInterface

#endif
