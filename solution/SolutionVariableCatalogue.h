#ifndef QARCORE_SOLUTION_SOLUTIONVARIABLECATALOGUE_H
#define QARCORE_SOLUTION_SOLUTIONVARIABLECATALOGUE_H

#include <cstddef>
#include <cstdint>

// One quantity that the solver computes or the solution directory stores.
struct SolutionVariableRecord {
    std::int32_t id;          // the solver's variable id; 0 when none
    std::int32_t geometryId;  // number among the model and grid data fields; 0 when none
    const char* name;         // also the name of the quantity's field file
    std::uint32_t flags;      // bit n set: the quantity is of kind n
    std::int32_t component;   // 0 scalar or cell value; 1, 2, 3 the x, y, z face component
    std::int32_t unitClass;   // position in the unit-conversion table
};

// The fixed vocabulary of solution quantities. Positions are part of the
// interface: callers keep and pass them, so the table never moves a record.
// Position 0 is "NoVariable" and every answer by position treats it as "not
// found"; lookups by key that find nothing answer with the neutral value of
// their kind (0, null, or the unit class ENDUNIT).
//
// The accessor holds nothing: make one where a question is asked.
class SolutionVariableCatalogue {
public:
    static constexpr std::int32_t recordCount = 209;
    // The unit class answered for a quantity that the catalogue does not hold.
    static constexpr std::int32_t unknownUnitClass = 70;

    // The flag bits that the library tests.
    static constexpr int SolvedFlag = 2;
    static constexpr int StoredFlag = 10;
    static constexpr int RelaxedFlag = 11;
    static constexpr int ConcentrationFlag = 12;

    SolutionVariableCatalogue() = default;
    ~SolutionVariableCatalogue() = default;

    std::int32_t indexOfId(std::int32_t id) const;
    std::int32_t indexOfGeometryId(std::int32_t geometryId) const;
    std::int32_t indexOfName(const char* name) const;
    std::int32_t idOfName(const char* name) const;

    std::int32_t idAt(std::int32_t position) const;
    std::int32_t geometryIdAt(std::int32_t position) const;
    const char* nameAt(std::int32_t position) const;
    const char* nameOfId(std::int32_t id) const;
    std::int32_t componentAt(std::int32_t position) const;
    std::int32_t componentOfId(std::int32_t id) const;
    std::int32_t unitClassAt(std::int32_t position) const;
    std::int32_t unitClassOfId(std::int32_t id) const;

    // The bit number is taken modulo 32.
    bool hasFlagAt(std::int32_t position, int bit) const;
    bool hasFlag(std::int32_t id, int bit) const;
    static std::uint32_t flagMask(int bit);

    std::int32_t variableCount() const { return recordCount - 1; }
    bool isValidIndex(std::int32_t position) const { return position >= 1 && position < recordCount; }

    // The id of the n-th concentration (from 0); 0 when there is none.
    std::int32_t concentrationId(std::int32_t n) const;
    // The number (from 0) of the concentration with that id; 0 otherwise.
    std::int32_t concentrationNumber(std::int32_t id) const;
};

#endif
