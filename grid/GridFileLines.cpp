/*
 * Splits the open file into lines by reading it character by character, up to a fixed length.
 */
#include "grid/GridFileLines.h"

#include <cstdio>

#include "io/SysFile.h"

bool GridFileLines::next(std::string& line)
{
    line.clear();
    bool any = false;
    bool tooLong = false;
    for (;;) {
        const int c = file_.getc();
        if (c == EOF)
            break;
        // The newline counts too, so a blank line still returns true.
        any = true;
        if (c == '\n')
            break;
        if (line.size() < maxLineLength)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (tooLong)
        line.clear();
    return any;
}
