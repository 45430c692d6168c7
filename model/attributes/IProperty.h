#ifndef QARCORE_MODEL_ATTRIBUTES_IPROPERTY_H
#define QARCORE_MODEL_ATTRIBUTES_IPROPERTY_H

#include <cstdint>
#include <map>
#include <set>

class QARVisitor;

namespace Interface {

// The attribute side of an attribute: its type code, visiting, and the deep
// copy that gives a copied object private copies of its attributes.
class IProperty {
public:
    virtual ~IProperty() = default;
    // The attribute-type code.
    virtual std::uint32_t getType() const = 0;
    virtual void accept(QARVisitor& visitor) = 0;
    // A new attribute of the same class, owned by the caller, sharing the
    // entities attached to this one (each local attachment counted again).
    virtual IProperty* clone() const = 0;
    // Replaces the attributes attached to this one by copies (see
    // AttachmentTable::cloneAttachments).
    virtual void cloneAttachments(std::set<IProperty*>& clones,
                                  std::map<IProperty*, IProperty*>& cloneOf) = 0;
};

}  // namespace Interface

#endif
