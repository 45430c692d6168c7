/*
 * Puts the turbulence inputs into a group owned by someone else and decides which of them can be
 * edited. The constructor registers the choices, units and numbers with the data set, and
 * fillPropertySheet then hands the same objects to the parent group. updateEnabledStates reads the
 * flow type first and the model second, and locks or unlocks the rows to match. It has to run
 * again after either choice changes, since nothing here calls it.
 */
#include "datasets/setup/TurbulenceDataSet.h"

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/Group.h"

namespace qardata {

namespace {
// Same order as the proxy list the constructor passes to numbers; change both together or the rows
// get the wrong unit.
enum Unit { Velocity, Length };

// The constructor binds velocity, length and multiplier by position (0, 1, 2), so a row inserted
// in the middle shifts those references.
constexpr rows::NumericRow numberRows[] = {
    {"velocity", 8706, 1.0, Velocity, rows::inclusive(0.0), rows::none},
    {"length", 8708, 0.025, Length, rows::inclusive(0.0), rows::none},
    {"multiplier", 8710, 100.0, rows::noUnit, rows::inclusive(0.0), rows::none},
};

constexpr unsigned velocityUnitId = 8707;
constexpr unsigned lengthUnitId = 8709;

constexpr unsigned laminar = 1;
constexpr unsigned turbulent = 0;
enum Model : unsigned { FirstAlgebraic = 0, SecondAlgebraic = 1, KEpsilon = 2 };

KeptHostAnswer thermalProduct(&AttributeNotifierInterface::isThermalProduct);
} // namespace

// Members are built in the order the header declares them: units, the proxies that point at them,
// numbers, and then the references into numbers. Moving a declaration could bind a reference
// before its target exists.
TurbulenceDataSet::TurbulenceDataSet(LogicalGroup* parentGroup_, ModelSetupNotifier* context_,
                                     AttributeNotifierInterface* notifier_)
    : ModelSetupBase(parentGroup_, context_), turbulenceType(8704), turbulenceModel(8705), lengthUnit(0),
      velocityUnit(0), lengthProxy(&lengthUnit), velocityProxy(&velocityUnit),
      numbers(*this, numberRows, {&velocityProxy, &lengthProxy}), velocity(*numbers.at(0)), length(*numbers.at(1)),
      multiplier(*numbers.at(2)), keModelStratification("keModelStratification", 2, 8711, false),
      notifier(notifier_)
{
    insertProperty(&turbulenceType);
    insertProperty(&turbulenceModel);
    addProperty(velocityUnitId, &velocityUnit);
    addProperty(lengthUnitId, &lengthUnit);
    insertProperty(&keModelStratification);
}

TurbulenceDataSet::~TurbulenceDataSet() = default;

bool TurbulenceDataSet::merge(DataSet*) { return false; }

void TurbulenceDataSet::fillPropertySheet(PropertySheet*)
{
    // The rows have no other place to go, so without a parent group nothing is shown.
    if (!parentGroup)
        return;
    for (Property* p : {static_cast<Property*>(&turbulenceType), static_cast<Property*>(&turbulenceModel),
                        static_cast<Property*>(&velocity), static_cast<Property*>(&length),
                        static_cast<Property*>(&multiplier), static_cast<Property*>(&keModelStratification),
                        static_cast<Property*>(&separator)})
        parentGroup->addMember(p);
}

// The new set shares the parent group, context and notifier but takes over none of the current
// values.
DataSet* TurbulenceDataSet::createNew() { return new TurbulenceDataSet(parentGroup, context, notifier); }

void TurbulenceDataSet::updateEnabledStates()
{
    const unsigned type = turbulenceType.getIndex();
    // Laminar flow locks everything but the type itself, which is left alone so that the user can
    // switch back.
    if (type == laminar) {
        for (Property* p : {static_cast<Property*>(&turbulenceModel), static_cast<Property*>(&velocity),
                            static_cast<Property*>(&length), static_cast<Property*>(&multiplier),
                            static_cast<Property*>(&keModelStratification)})
            p->setEnabled(false);
        return;
    }
    // An index that is neither 0 nor 1 leaves all states as they were.
    if (type != turbulent)
        return;
    turbulenceModel.setEnabled(true);
    switch (turbulenceModel.getIndex()) {
    // The first model takes either velocity and length (thermal product) or the multiplier (other
    // products), never both.
    case FirstAlgebraic: {
        const bool thermal = thermalProduct.get(notifier);
        velocity.setEnabled(thermal);
        length.setEnabled(thermal);
        multiplier.setEnabled(!thermal);
        keModelStratification.setEnabled(false);
        break;
    }
    case SecondAlgebraic:
        velocity.setEnabled(false);
        length.setEnabled(false);
        multiplier.setEnabled(false);
        keModelStratification.setEnabled(false);
        break;
    case KEpsilon:
        velocity.setEnabled(false);
        length.setEnabled(false);
        multiplier.setEnabled(false);
        keModelStratification.setEnabled(true);
        break;
    // For an unknown model the choice stays open and the other rows keep their state.
    default:
        break;
    }
}

} // namespace qardata
