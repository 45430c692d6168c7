#ifndef QARCORE_MODEL_OBJECTS_OBJECTATTACHMENTS_H
#define QARCORE_MODEL_OBJECTS_OBJECTATTACHMENTS_H

#include <cstddef>

class PRJTransfObj;
class PRJProperty;

// Attributes that belong to an object as a whole, one per kind at the level
// "object", selected by their attribute-type code; faces play no part. The
// rows name the codes an object carries and the kinds they go under.
class ObjectAttachments {
public:
    struct Row {
        int code;
        const char* kind;
    };

    template <std::size_t N>
    ObjectAttachments(const PRJTransfObj& object, const Row (&rows)[N])
        : object_(const_cast<PRJTransfObj&>(object)), rows_(rows), count_(N)
    {
    }

    // Declares the kinds in row order.
    void declareKinds() const;
    bool accepts(int code) const { return kindOf(code) != nullptr; }
    // Null or a code without a row gives false and changes nothing.
    bool attach(PRJProperty* attribute) const;
    // True for a code with a row, also when nothing was attached.
    bool detach(int code) const;
    PRJProperty* get(int code) const;
    // 3 when attached on the object, else 0.
    int origin(int code) const { return get(code) ? 3 : 0; }
    const char* kindOf(int code) const;

private:
    PRJTransfObj& object_;
    const Row* rows_;
    std::size_t count_;
};

#endif
