#ifndef QARCORE_INTERFACE_COMPARISONOPERATOR_H
#define QARCORE_INTERFACE_COMPARISONOPERATOR_H

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qarcoreinterface {

// One way of comparing a node's value (a) with the wanted value (b) in a
// numeric find criterion. Integers compare exactly; doubles treat values
// that agree to a relative 2^-23 as equal, so a value that went through a
// unit conversion still matches what the user typed.
class ComparisonOperator {
public:
    explicit ComparisonOperator(const std::string& displayName);
    ComparisonOperator(const ComparisonOperator&) = default;
    ComparisonOperator& operator=(const ComparisonOperator&) = default;
    virtual ~ComparisonOperator();

    virtual bool compare(int a, int b) const = 0;
    virtual bool compare(double a, double b) const = 0;
    virtual std::string getDisplayName() const;

    // Relative equality: the difference over the larger magnitude is at
    // most the single-precision epsilon; zero equals only zero.
    static bool isApproximatelyEqual(double a, double b);

    static const std::string EQUALS_DISPLAY_STRING;
    static const std::string NOT_EQUALS_DISPLAY_STRING;
    static const std::string GREATER_THAN_DISPLAY_STRING;
    static const std::string GREATER_THAN_EQUALS_DISPLAY_STRING;
    static const std::string LESS_THAN_DISPLAY_STRING;
    static const std::string LESS_THAN_EQUALS_DISPLAY_STRING;

private:
    std::string displayName;
};

#define QARCORE_COMPARISON_OPERATOR(Name)                                                                  \
    class Name : public ComparisonOperator {                                                               \
    public:                                                                                                \
        Name();                                                                                            \
        bool compare(int a, int b) const override;                                                         \
        bool compare(double a, double b) const override;                                                   \
    };

QARCORE_COMPARISON_OPERATOR(ComparisonEquals)
QARCORE_COMPARISON_OPERATOR(ComparisonNotEquals)
QARCORE_COMPARISON_OPERATOR(ComparisonGreaterThan)
QARCORE_COMPARISON_OPERATOR(ComparisonGreaterThanEqualTo)
QARCORE_COMPARISON_OPERATOR(ComparisonLessThan)
QARCORE_COMPARISON_OPERATOR(ComparisonLessThanEqualTo)

#undef QARCORE_COMPARISON_OPERATOR

// One operator of each kind, looked up by its type; the list owns them.
class ComparisonOperatorList {
public:
    enum ComparisonOperatorType : unsigned {
        EQUALS = 0,
        NOT_EQUALS = 1,
        GREATER_THAN = 2,
        GREATER_THAN_EQUALS = 3,
        LESS_THAN = 4,
        LESS_THAN_EQUALS = 5,
    };

    ComparisonOperatorList();
    ComparisonOperatorList(const ComparisonOperatorList&) = delete;
    ComparisonOperatorList& operator=(const ComparisonOperatorList&) = delete;
    ~ComparisonOperatorList();

    // Null for a type outside the six.
    const ComparisonOperator* getComparisonOperator(ComparisonOperatorType type) const;
    // Replaces the vector's content by the six names in type order, so an
    // index of the vector is the type.
    void getDisplayNames(std::vector<std::string>& names) const;

private:
    void init();

    std::map<ComparisonOperatorType, std::unique_ptr<ComparisonOperator>> operators;
};

} // namespace qarcoreinterface

#endif
