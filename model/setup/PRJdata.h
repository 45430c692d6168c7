#ifndef QARCORE_MODEL_SETUP_PRJDATA_H
#define QARCORE_MODEL_SETUP_PRJDATA_H

#include <cstddef>
#include <iosfwd>

#include "core/qarserial.h"
#include "model/setup/PRJSetupRecord.h"

class ProjectRecord;

// The project's title and description, with two serials. The texts are
// blank-padded fields, so that the host always finds 81 characters of title
// and 4001 of description to edit; what a reader sees is the text before
// the first NUL.
class PRJdata : public PRJVisitedEntity<PRJdata> {
public:
    static constexpr std::size_t titleWidth = 81;
    static constexpr std::size_t descriptionWidth = 4001;
    // The most of a given text that is taken.
    static constexpr std::size_t maxTitleLength = 80;
    static constexpr std::size_t maxDescriptionLength = 4001;

    // Blank fields, a null first serial and the process serial second.
    PRJdata();
    // A null text keeps the blank field. A text is read up to its first
    // NUL, at most 80 (4001) characters: a caller's short text is never
    // read past its end.
    PRJdata(const char* title, const char* description);
    // The serials at bytes 52 and 72 of the record and, when the title
    // field is not empty, its text.
    explicit PRJdata(const ProjectRecord& record);
    PRJdata(const PRJdata& other);
    ~PRJdata() override;

    // A copy that keeps the serial and holds each text without the padding
    // behind it.
    PRJdata* clone() const;

    // The first 80 characters of the text, each line feed made a blank: a
    // title is shown on one line.
    void setTitle(const char* title);
    void setDescription(const char* description);
    const char* getTitle() const { return title_; }
    const char* getDescription() const { return description_; }

    const qarserial& getFirstSerial() const { return firstSerial_; }
    const qarserial& getSecondSerial() const { return secondSerial_; }
    void setFirstSerial(const qarserial& serial) { firstSerial_ = serial; }
    void setSecondSerial(const qarserial& serial) { secondSerial_ = serial; }

private:
    char title_[titleWidth + 1];
    char description_[descriptionWidth + 1];
    qarserial firstSerial_{0, 0, 0, 0};
    qarserial secondSerial_;
};

// The title and the description, each up to its first NUL and followed by
// an end of line.
std::ostream& operator<<(std::ostream& out, const PRJdata& data);

#endif
