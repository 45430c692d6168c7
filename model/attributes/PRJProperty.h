#ifndef QARCORE_MODEL_ATTRIBUTES_PRJPROPERTY_H
#define QARCORE_MODEL_ATTRIBUTES_PRJPROPERTY_H

#include <cstdint>

#include "model/attributes/IProperty.h"
#include "model/entity/PRJEntity.h"

// The base of every attribute. An attribute is an entity in its own right
// (serial, name, notes, use count, its own attachment table) and holds all
// its state there; the attribute side adds the type code, the product test
// on visiting and the deep copy of attached attributes.
//
// Visiting through the entity side and through the attribute side does the
// same: the one accept overrides both.
class PRJProperty : public Interface::IProperty, public PRJEntity {
public:
    // The type code of attributes without a code of their own.
    static constexpr std::uint32_t untypedCode = 1000;

    PRJProperty() = default;
    PRJProperty(const PRJProperty& other) = default;
    PRJProperty& operator=(const PRJProperty& other) = default;
    ~PRJProperty() override = default;

    std::uint32_t getType() const override;
    // Skipped when the running product lacks a feature the attribute's
    // status requires, unless the visitor asks for such objects.
    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override = 0;
    void cloneAttachments(std::set<Interface::IProperty*>& clones,
                          std::map<Interface::IProperty*, Interface::IProperty*>& cloneOf) override;
};

#endif
