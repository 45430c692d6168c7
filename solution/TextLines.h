#ifndef QARCORE_SOLUTION_TEXTLINES_H
#define QARCORE_SOLUTION_TEXTLINES_H

#include <cstddef>
#include <string>
#include <vector>

class SysFile;

namespace textlines {

// The next line of a text file without its line end, read whole. A line
// longer than cap characters is consumed to its end and reported as
// overlong with an empty text, never cut into pieces that would read as
// lines of their own. A NUL byte ends the line's text. False at the end of
// the file.
bool next(SysFile& file, std::string& line, std::size_t cap, bool& overlong);

// Splits at ',' with runs of commas counting as one separator, as the
// export tables are read: empty fields cannot be expressed.
void splitFields(const std::string& line, std::vector<std::string>& fields);

}  // namespace textlines

#endif
