#ifndef QARCORE_SOLUTION_PDERROR_H
#define QARCORE_SOLUTION_PDERROR_H

#include <stdexcept>
#include <string>

// A failure of a disk operation of the solution-directory tree. The message
// is fixed per kind; the path or name concerned travels apart in `detail`,
// so handlers can record it next to the code. Thrown by value, caught by
// reference.
class PDError : public std::runtime_error {
public:
    // Details longer than a node's error text can hold are cut there.
    static constexpr std::size_t kMaxDetailLength = 259;

    PDError(const char* message, int code, const std::string& detail);
    ~PDError() override;

    int code() const { return code_; }
    const std::string& detail() const { return detail_; }

private:
    int code_;
    std::string detail_;
};

class PDECannotDelete : public PDError {
public:
    explicit PDECannotDelete(const std::string& detail);
};

class PDECannotCopy : public PDError {
public:
    explicit PDECannotCopy(const std::string& detail);
};

class PDECannotCreate : public PDError {
public:
    explicit PDECannotCreate(const std::string& detail);
};

class PDEIncompleteProjectData : public PDError {
public:
    explicit PDEIncompleteProjectData(const std::string& detail);
};

#endif
