/*
 * Expands the part, then moves its children to grid space only on result 1.
 */
#include "smartparts/GOGenericObject.h"

int GOGenericObject::expandForGridding() {
    const int result = expand();
    if (result != 1) return result;
    moveChildrenToGridSpace();
    return 1;
}
