#ifndef QARCORE_MODEL_SETUP_PRJDATA_H
#define QARCORE_MODEL_SETUP_PRJDATA_H

#include <cstddef>

#include "model/setup/PRJSetupRecord.h"

// The project's title and description.
class PRJdata : public PRJVisitedEntity<PRJdata> {
public:
    static constexpr std::size_t maxTitleLength = 80;
    static constexpr std::size_t maxDescriptionLength = 4001;

    PRJdata();
    // A null text keeps the blank field.
    PRJdata(const char* title, const char* description);

    // The first 80 characters of the text, each line feed made a blank: a
    // title is shown on one line. The text need not be terminated within
    // its first 80 characters.
    void setTitle(const char* title);
    void setDescription(const char* description);
    const char* getTitle() const { return title_; }
    const char* getDescription() const { return description_; }

private:
    char title_[maxTitleLength + 1];
    char description_[maxDescriptionLength + 1];
};

#endif
