#ifndef QARCORE_MODEL_SETUP_PRJEMRECORDS_H
#define QARCORE_MODEL_SETUP_PRJEMRECORDS_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/CGVector.h"
#include "model/setup/PRJSetupRecord.h"

// The electromagnetic set-up records of a project. The project embeds one
// of each and visits them; the electromagnetic set-up interprets their
// words, the library only keeps and exchanges them (the model data's
// direction queries aside). Every record serves the electromagnetic
// product, which its status says.

namespace qarcore::em {
// The product bit of the electromagnetic analysis.
constexpr std::int32_t productBit = 2;
// Writes the dump head of a record: the rule line and the record's title.
std::ostream& dumpTitle(std::ostream& out, const char* title);
}  // namespace qarcore::em

// A record of the electromagnetic set-up: its plain record of N bytes,
// carried whole, and the title of its dump (none for a record without
// one).
template <class Derived, std::size_t N>
class PRJEMSetupRecord : public PRJSetupRecord<Derived, N> {
public:
    using Record = typename PRJSetupRecord<Derived, N>::Record;

    PRJEMSetupRecord() { this->setStatus(qarcore::em::productBit); }
    explicit PRJEMSetupRecord(const Record& record) : PRJEMSetupRecord() { this->record_ = record; }

    // The rule line and the title; the record's words stay out of the
    // dump.
    std::ostream& dump(std::ostream& out) const { return qarcore::em::dumpTitle(out, Derived::dumpTitle); }
};

class PRJEMCBroadbandEmission : public PRJEMSetupRecord<PRJEMCBroadbandEmission, 20> {
public:
    using PRJEMSetupRecord::PRJEMSetupRecord;
    static constexpr const char* dumpTitle = " EMCBroadbandEmission ";
    static Record defaultRecord();
};

class PRJEMCCellCombining : public PRJEMSetupRecord<PRJEMCCellCombining, 16> {
public:
    using PRJEMSetupRecord::PRJEMSetupRecord;
    static constexpr const char* dumpTitle = " EMCCellCombining ";
    static Record defaultRecord();
};

class PRJCylindricalSurface : public PRJEMSetupRecord<PRJCylindricalSurface, 40> {
public:
    using PRJEMSetupRecord::PRJEMSetupRecord;
    static constexpr const char* dumpTitle = " CylindricalSurface ";
    static Record defaultRecord();
};

class PRJFarField : public PRJEMSetupRecord<PRJFarField, 36> {
public:
    using PRJEMSetupRecord::PRJEMSetupRecord;
    static constexpr const char* dumpTitle = " FarField ";
    static Record defaultRecord();
};

class PRJEMCAdvCntl : public PRJEMSetupRecord<PRJEMCAdvCntl, 104> {
public:
    using PRJEMSetupRecord::PRJEMSetupRecord;
    static constexpr const char* dumpTitle = " EMCAdvCntl ";
    static Record defaultRecord();
};

// The electromagnetic solver control. Its six texts are fixed fields; a
// field that arrives without its terminating NUL is cut to its width less
// one, so that every reader of the record finds the end of each text
// within its field.
class PRJEMCSolCntl : public PRJEMSetupRecord<PRJEMCSolCntl, 328> {
public:
    struct TextField {
        std::size_t offset;
        std::size_t width;
    };
    static constexpr TextField textFields[6] = {{76, 36}, {112, 33}, {145, 64}, {209, 33}, {242, 33}, {275, 33}};

    PRJEMCSolCntl() = default;
    explicit PRJEMCSolCntl(const Record& record) { setData(record); }
    static constexpr const char* dumpTitle = " EMCSolCntl ";
    static Record defaultRecord();

    // Copies the record in, each text cut to its field.
    void setData(const Record& record);
};

// The electromagnetic model data: frequency, the cut plane's axis and the
// excitation direction, along an axis or a vector. It writes no dump.
class PRJEMModelData : public PRJEMSetupRecord<PRJEMModelData, 84> {
public:
    enum Field : std::size_t {
        Selector = 0,
        WordAt20 = 20,
        SelectedWord = 24,
        Axis = 28,
        VectorFlag = 32,
        DirectionCode = 36,
        VectorX = 40,
        VectorY = 48,
        VectorZ = 56,
    };
    static constexpr std::int32_t vectorDirection = 6;

    using PRJEMSetupRecord::PRJEMSetupRecord;
    static Record defaultRecord();

    std::int32_t getAxis() const { return record_.getInt32(Axis); }
    std::int32_t getVectorFlag() const { return record_.getInt32(VectorFlag); }
    std::int32_t getDirectionCode() const { return record_.getInt32(DirectionCode); }
    std::int32_t getWordAt20() const { return record_.getInt32(WordAt20); }
    CGVector getVector() const;
    // The word at 24 while the selector is 0, else 0.
    std::int32_t getSelectedWord() const;
    // The axis of the direction code (1 x, 2 y, 3 z); for the vector
    // direction the axis the vector lies along, or 0 when it lies along
    // none; 0 for any other code.
    std::int32_t getDirectionAxis() const;
    // The axis of the cut plane's normal: the axis word, or with the vector
    // flag the first axis of the cross product of the axis with the vector
    // that is not practically zero (0 when none is).
    std::int32_t getNormalAxis() const;
    // Whether the direction can be used: any axis direction, or a vector
    // with at least one component practically zero.
    bool isDirectionValid() const;

private:
    bool hasVectorDirection() const { return getVectorFlag() != 0 && getDirectionCode() == vectorDirection; }
};

// The two output lists of the electromagnetic analysis, each kept in
// increasing order without two nearly equal values, and two words.
class PRJEMCOutputLists : public PRJVisitedEntity<PRJEMCOutputLists> {
public:
    static constexpr const char* dumpTitle = " EMCOutputLists ";

    PRJEMCOutputLists();
    PRJEMCOutputLists(const PRJEMCOutputLists& other);
    ~PRJEMCOutputLists() override;

    // Adds the value in its place unless the list holds a nearly equal one.
    // A value that is no number has no place in an ordered list and is
    // refused. True when it was added.
    bool addToFirst(float value);
    bool addToSecond(float value);
    // Removes every value nearly equal to the given one; the number removed.
    std::size_t removeFromFirst(float value);
    std::size_t removeFromSecond(float value);
    // The value at the position; 0 past the end.
    float firstAt(std::size_t index) const;
    float secondAt(std::size_t index) const;
    std::size_t firstCount() const { return first_.size(); }
    std::size_t secondCount() const { return second_.size(); }
    const std::vector<float>& first() const { return first_; }
    const std::vector<float>& second() const { return second_; }
    std::int32_t getFirstWord() const { return firstWord_; }
    std::int32_t getSecondWord() const { return secondWord_; }
    void clear();

    std::ostream& dump(std::ostream& out) const { return qarcore::em::dumpTitle(out, dumpTitle); }

private:
    std::vector<float> first_;
    std::vector<float> second_;
    std::int32_t firstWord_ = 3;
    std::int32_t secondWord_ = 0;
};

#endif
