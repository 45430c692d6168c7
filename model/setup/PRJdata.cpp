#include "model/setup/PRJdata.h"

#include <cstring>
#include <ostream>
#include <string>

#include "model/setup/ProjectRecord.h"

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

// Clears what stands behind the visible text of a field of the width.
void dropPadding(char* field, std::size_t width) {
    const std::size_t n = std::strlen(field);
    std::memset(field + n, 0, width + 1 - n);
}

}  // namespace

PRJdata::PRJdata() {
    // Blank fields, as the host expects fixed-width text it can edit.
    std::memset(title_, ' ', titleWidth);
    title_[titleWidth] = '\0';
    std::memset(description_, ' ', descriptionWidth);
    description_[descriptionWidth] = '\0';
}

PRJdata::PRJdata(const char* title, const char* description) : PRJdata() {
    if (title) setTitle(title);
    if (description) setDescription(description);
}

PRJdata::PRJdata(const ProjectRecord& record) : PRJdata() {
    firstSerial_ = record.getSerial(ProjectRecord::NotesSerial);
    secondSerial_ = record.getSerial(ProjectRecord::RootSerial);
    if (record.data()[ProjectRecord::Title] != '\0')
        setTitle(record.getText(ProjectRecord::Title, ProjectRecord::titleLength).c_str());
}

PRJdata::PRJdata(const PRJdata& other)
    : PRJVisitedEntity<PRJdata>(other), firstSerial_(other.firstSerial_), secondSerial_(other.secondSerial_) {
    std::memcpy(title_, other.title_, sizeof title_);
    std::memcpy(description_, other.description_, sizeof description_);
}

PRJdata::~PRJdata() = default;

PRJdata* PRJdata::clone() const {
    auto* copy = new PRJdata(*this);
    dropPadding(copy->title_, titleWidth);
    dropPadding(copy->description_, descriptionWidth);
    return copy;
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

std::ostream& operator<<(std::ostream& out, const PRJdata& data) {
    return out << data.getTitle() << '\n' << data.getDescription() << '\n';
}
