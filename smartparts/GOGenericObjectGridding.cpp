#include "smartparts/GOGenericObject.h"

void GOGenericObject::expandForGridding() {
    if (expand() == 1) moveChildrenToGridSpace();
}
