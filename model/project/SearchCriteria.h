#ifndef QARCORE_MODEL_PROJECT_SEARCHCRITERIA_H
#define QARCORE_MODEL_PROJECT_SEARCHCRITERIA_H

class PRJTransfObj;

// The criteria of a search for objects by name, as the host's find dialog
// sets them.
//
// Type filter: 0 takes every type, 20 every smart part, 16 and 17 both take
// region rectangles and region cuboids, any other code that code only. The
// localized-grid and collapse filters select with 0 (off, not collapsed) or
// 1 (on, collapsed); any other value lets everything through. With the
// substring flag the pattern may occur anywhere in the name, otherwise the
// two must be equal; the case flag compares both in lower case.
//
// 1 when the object passes. A pattern longer than a name can be passes
// nothing, since no name can equal or contain it; a null pattern is read as
// the empty text.
int matchesSearchCriteria(const PRJTransfObj* object, const char* pattern, int typeFilter, bool substring,
                          bool ignoreCase, const int& localizedGridFilter, const int& collapseFilter);

#endif
