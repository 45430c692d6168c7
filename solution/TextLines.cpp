/*
 * Reads text files line by line with a length limit and splits lines at commas; a caller passes
 * each line from next on to splitFields.
 */
#include "solution/TextLines.h"

#include "io/SysFile.h"

namespace textlines {

bool next(SysFile& file, std::string& line, std::size_t cap, bool& overlong) {
    line.clear();
    overlong = false;
    bool any = false;
    bool cut = false;  // a NUL hid the rest of the line
    for (;;) {
        const int c = file.getc();
        if (c < 0) break;
        any = true;
        if (c == '\n') break;
        if (c == 0) cut = true;
        if (cut || overlong) continue;
        // Exactly cap characters still fit. Reading goes on after this so that the next call
        // starts at a new line.
        if (line.size() >= cap) {
            overlong = true;
            line.clear();
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    // True for an empty line too, since its line end was read.
    return any;
}

void splitFields(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ',')
            ++i;
        if (i >= line.size()) break;
        const std::size_t end = line.find(',', i);
        const std::size_t stop = end == std::string::npos ? line.size() : end;
        fields.push_back(line.substr(i, stop - i));
        // Stops on the comma, which the skipping loop then consumes: ",a,,b," gives "a" and "b".
        i = stop;
    }
}

}  // namespace textlines
