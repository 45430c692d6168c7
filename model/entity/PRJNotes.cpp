/*
 * Keeps a note's text in a string that is never null: a null given at construction or to setText
 * becomes empty text.
 */
#include "model/entity/PRJNotes.h"

#include "model/entity/QARVisitor.h"

PRJNotes::PRJNotes() = default;

PRJNotes::PRJNotes(const char* text) : text_(text ? text : "") {}

PRJNotes::PRJNotes(const ReferenceIdentity& identity, const char* text)
    : PRJEntity(identity), text_(text ? text : "") {}

PRJNotes::~PRJNotes() = default;

void PRJNotes::accept(QARVisitor& visitor) { visitor.visit(this); }

// Built from the text alone, because the copy constructor would carry over the serial.
PRJNotes* PRJNotes::clone() const { return new PRJNotes(text_.c_str()); }

const char* PRJNotes::getText() const { return text_.c_str(); }

void PRJNotes::setText(const char* text) {
    // assign copes with a pointer into the string itself.
    if (text != text_.c_str()) text_.assign(text ? text : "");
}

void PRJNotes::appendText(const char* text) {
    if (text) text_.append(text);
}
