#include "platform/ProductInterface.h"

#include "config/ProductConfig.h"

namespace productInterface {

bool isProductCalvane() { return ProductConfig::instance().isProductCalvane() != 0; }

}  // namespace productInterface
