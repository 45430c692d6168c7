/*
 * Builds the errors of the solution tree's disk operations, each derived kind passing its fixed
 * message and code to the base.
 */
#include "solution/PDError.h"

// Cutting from position 0 is valid even for an empty detail, so substr cannot throw out_of_range.
PDError::PDError(const char* message, int code, const std::string& detail)
    : std::runtime_error(message), code_(code), detail_(detail.substr(0, kMaxDetailLength)) {}

PDError::~PDError() = default;

PDECannotDelete::PDECannotDelete(const std::string& detail) : PDError("Cannot delete directory/file ", 104, detail) {}

PDECannotCopy::PDECannotCopy(const std::string& detail) : PDError("Cannot copy directory/file ", 105, detail) {}

PDECannotCreate::PDECannotCreate(const std::string& detail) : PDError("Cannot create directory/file ", 107, detail) {}

PDEIncompleteProjectData::PDEIncompleteProjectData(const std::string& detail)
    : PDError("Incomplete project data", 109, detail) {}
