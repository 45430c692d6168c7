/*
 * Carries values between a device attribute's members and the properties of its sheets, one Link
 * for each pair. The factories set a link's kind together with the types behind its two untyped
 * pointers, and initialise and apply rely on that kind when they cast back. Filling a sheet copies
 * members to properties; applying an edit goes the other way and saves the old value in the
 * previous sheet. A link owns neither end, so members and properties must outlive it.
 */
#include "model/attributes/DeviceSheetLinks.h"

#include "model/attributes/AttributeFields.h"
#include "model/objects/DataChangeRecord.h"

namespace devicesheet {

// The member's type selects the overload, so a float always gets Kind::Float. The later cast from
// void* depends on that match.
Link Link::real(qardata::Value<double>* property, float& member, unsigned flags) {
    Link l;
    l.kind = Kind::Float;
    l.flags = flags;
    l.property = property;
    l.member = &member;
    return l;
}

Link Link::real(qardata::Value<double>* property, double& member, unsigned flags) {
    Link l;
    l.kind = Kind::Double;
    l.flags = flags;
    l.property = property;
    l.member = &member;
    return l;
}

Link Link::choice(qardata::Value<unsigned>* property, std::uint32_t& member, unsigned flags, ToIndex shown,
                  ToIndex reset, ToCode stored) {
    Link l;
    l.kind = Kind::Word;
    l.flags = flags;
    l.property = property;
    l.member = &member;
    l.shown = shown ? shown : codes::same;
    // Uses the shown function after its own default is filled in, so reset is never null. With
    // oneIfSet and no reset, code 5 reads as index 1 in both sheets.
    l.reset = reset ? reset : l.shown;
    l.stored = stored ? stored : codes::storeSame;
    return l;
}

Link Link::onOff(qardata::Value<bool>* property, std::uint32_t& member, ToSwitch shown, FromSwitch stored,
                 unsigned flags) {
    Link l;
    l.kind = Kind::Switch;
    l.flags = flags;
    l.property = property;
    l.member = &member;
    l.shownSwitch = shown ? shown : codes::onIfSet;
    l.storedSwitch = stored ? stored : codes::storeOn;
    return l;
}

void Link::initialise() const {
    // A link without a property is skipped, so it can hold its place in a list and keep the later
    // positions aligned.
    if (!property) return;
    switch (kind) {
        case Kind::Float:
            static_cast<qardata::Value<double>*>(property)->initialise(*static_cast<const float*>(member));
            break;
        case Kind::Double:
            static_cast<qardata::Value<double>*>(property)->initialise(*static_cast<const double*>(member));
            break;
        case Kind::Word:
            static_cast<qardata::Value<unsigned>*>(property)->initialise(shown(*static_cast<std::uint32_t*>(member)));
            break;
        case Kind::Switch:
            static_cast<qardata::Value<bool>*>(property)->initialise(
                shownSwitch(*static_cast<std::uint32_t*>(member)));
            break;
    }
}

bool Link::apply(const Link& previous, qardata::DataChangeRecord* change) const {
    // The previous property is cast by this link's kind, so both links must agree on kind and
    // member. Lists in different orders fail here and change nothing.
    if (!property || !previous.property || previous.kind != kind || previous.member != member) return false;
    switch (kind) {
        case Kind::Float: {
            double v = 0.0;
            // Without an edit the method leaves before the old sheet, the member or the change
            // flags are touched.
            if (!static_cast<qardata::Value<double>*>(property)->getModifiedValue(v)) return false;
            float& m = *static_cast<float*>(member);
            // The old value must be saved before the member is overwritten: with 2.0 edited to
            // 3.0, the old sheet gets 2.0 and the member 3.0.
            static_cast<qardata::Value<double>*>(previous.property)->setModifiedValue(m);
            m = attributefields::narrow(v);
            break;
        }
        case Kind::Double: {
            double v = 0.0;
            if (!static_cast<qardata::Value<double>*>(property)->getModifiedValue(v)) return false;
            double& m = *static_cast<double*>(member);
            static_cast<qardata::Value<double>*>(previous.property)->setModifiedValue(m);
            m = v;
            break;
        }
        case Kind::Word: {
            unsigned index = 0;
            if (!static_cast<qardata::Value<unsigned>*>(property)->getModifiedValue(index)) return false;
            std::uint32_t& m = *static_cast<std::uint32_t*>(member);
            // The old sheet gets an index, not the code. Where codes share an index the exact code
            // is not kept: with oneIfSet and storeOneIfSet, 7 is saved as 1 and would be stored
            // back as 1.
            static_cast<qardata::Value<unsigned>*>(previous.property)->setModifiedValue(reset(m));
            m = stored(index);
            break;
        }
        case Kind::Switch: {
            bool on = false;
            if (!static_cast<qardata::Value<bool>*>(property)->getModifiedValue(on)) return false;
            std::uint32_t& m = *static_cast<std::uint32_t*>(member);
            // The two functions must be a matching pair. With onIfClear and storeOff, code 0 shows
            // as yes, and an edit to no stores 1.
            static_cast<qardata::Value<bool>*>(previous.property)->setModifiedValue(shownSwitch(m));
            m = storedSwitch(on);
            break;
        }
    }
    // Reached only after an edit was stored. The flags are bits, so Model | Power raises both, and
    // a null change record just skips the reporting.
    if (change) {
        if (flags & Model) change->setModelChanged();
        if (flags & Power) change->setPowerChanged();
        if (flags & Values) change->setValuesChanged();
    }
    return true;
}

void initialise(const Links& links) {
    for (const Link& l : links) l.initialise();
}

void apply(const Links& edited, const Links& previous, qardata::DataChangeRecord* change) {
    const std::size_t n = edited.size() < previous.size() ? edited.size() : previous.size();
    // The result is ignored, so a link without an edit does not stop the ones after it.
    for (std::size_t i = 0; i < n; ++i) edited[i].apply(previous[i], change);
}

}  // namespace devicesheet
