/*
 * Writes vectors as text whose decimal mark stays a point, because writeNumber ignores the
 * stream's locale.
 */
#include "core/CGVector.h"

#include "core/NumberText.h"

#include <ostream>

void CGVector::printInline(std::ostream& os) const
{
    os << "[ ";
    writeNumber(os, x);
    os << ", ";
    writeNumber(os, y);
    os << ", ";
    writeNumber(os, z);
    os << " ]";
}

void CGVector::print(std::ostream& os) const
{
    printInline(os);
    os << '\n';
}
