#include "model/setup/PRJdata.h"

#include <cstring>

namespace {

// Copies at most `limit` characters in front of the field and terminates
// them; the rest of the field keeps what it held.
std::size_t putInFront(char* field, std::size_t limit, const char* text) {
    std::size_t n = 0;
    while (n < limit && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
    field[n] = '\0';
    return n;
}

}  // namespace

PRJdata::PRJdata() {
    // Blank fields, as the host expects fixed-width text it can edit.
    std::memset(title_, ' ', maxTitleLength);
    title_[maxTitleLength] = '\0';
    std::memset(description_, ' ', maxDescriptionLength);
    description_[maxDescriptionLength] = '\0';
}

PRJdata::PRJdata(const char* title, const char* description) : PRJdata() {
    if (title) setTitle(title);
    if (description) setDescription(description);
}

void PRJdata::setTitle(const char* title) {
    if (!title) title = "";
    const std::size_t n = putInFront(title_, maxTitleLength, title);
    for (std::size_t i = 0; i < n; ++i)
        if (title_[i] == '\n') title_[i] = ' ';
}

void PRJdata::setDescription(const char* description) {
    putInFront(description_, maxDescriptionLength, description ? description : "");
}
