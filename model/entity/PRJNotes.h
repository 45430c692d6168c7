#ifndef QARCORE_MODEL_ENTITY_PRJNOTES_H
#define QARCORE_MODEL_ENTITY_PRJNOTES_H

#include <string>

#include "model/entity/PRJEntity.h"

// The free-text note that any entity can carry. It is an entity itself, so
// it has a serial of its own and can be found, exchanged and visited; the
// entity that carries it owns it.
class PRJNotes : public PRJEntity {
public:
    PRJNotes();
    explicit PRJNotes(const char* text);
    PRJNotes(const ReferenceIdentity& identity, const char* text);
    ~PRJNotes() override;

    void accept(QARVisitor& visitor) override;

    // A new note with the same text but a serial of its own, no name and
    // status 0; the caller owns it.
    PRJNotes* clone() const;

    // Valid until the text changes or the note is destroyed.
    const char* getText() const;
    // Null stands for the empty text. Passing the note's own text is safe.
    void setText(const char* text);
    void appendText(const char* text);

private:
    std::string text_;
};

#endif
