/*
 * Prints plane points through writeNumber, which keeps a host's decimal comma out.
 */
#include "core/CGPoint2.h"

#include "core/NumberText.h"

#include <ostream>

std::ostream& CGPoint2::print(std::ostream& os) const
{
    os << '(';
    writeNumber(os, x);
    os << ',';
    writeNumber(os, y);
    return os << ')';
}
