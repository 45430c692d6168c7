/*
 * Models a die as a box with a material and a power given in one of three ways: one uniform value,
 * a list of discrete sources, or a grid of cells. The members hold the working values, while kept_
 * holds the last record taken, so that record bytes the die does not interpret survive a round
 * trip. setFromRecord() is the central path: the record constructor, copying, cloning and
 * attaching a material all go through it, and it ends in validate(). Source and cell lists are not
 * part of that record and are copied or added separately.
 */
#include "smartparts/GODie.h"

#include <cmath>
#include <cstring>

#include "model/attributes/PRJMaterialP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "model/setup/RecordInitialisers.h"

namespace {

const DieSource& defaultSource()
{
    // Built once, on first use, and then copied into each die that takes the defaults.
    static const DieSource source = [] {
        DieSource s;
        s.xEnd = 0.001;
        s.yEnd = 0.001;
        std::strncpy(s.name, "DiscreteSource1", DieSource::maxNameLength);
        return s;
    }();
    return source;
}

} // namespace

void GODie::declareKinds()
{
    // Kinds already present are skipped, so the call may be repeated. Each constructor makes it
    // before a material can be attached.
    for (const char* kind : {"material", "surfacefinish", "radiation"})
        if (!attachmentTable().hasKind(kind))
            attachmentTable().addKind(kind);
}

GODie::GODie()
{
    declareKinds();
    setDefaults();
}

GODie::GODie(const qarserial& storedSerial) : GOGenericObject(storedSerial)
{
    declareKinds();
    setDefaults();
}

GODie::GODie(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry)
{
    declareKinds();
    setDefaults();
}

// Takes the fields and the material but puts nothing into the source and cell lists; those are
// filled through addDiscreteSource() and addTotalCoverageCell().
GODie::GODie(const DieRecord& record, PRJMaterialP* material)
{
    declareKinds();
    setFromRecord(record, material);
}

GODie::GODie(const GODie& other) : GOGenericObject(other)
{
    declareKinds();
    DieRecord record;
    // This pass links the material and sets the valid flag; copyDieData() then adds the lists,
    // which the record does not carry.
    setFromRecord(other.getRecord(record), other.getMaterial());
    copyDieData(other);
}

GODie& GODie::operator=(const GODie& other)
{
    if (this == &other)
        return *this;
    GOGenericObject::operator=(other);
    DieRecord record;
    setFromRecord(other.getRecord(record), other.getMaterial());
    copyDieData(other);
    return *this;
}

GODie::~GODie()
{
    clearPrimitives();
    discreteSources.clear();
    totalCoverageValues.clear();
    // Only the link to the material is removed; the material itself is not deleted here.
    attachmentTable().detach("material", "object");
}

void GODie::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GODie::clone() const
{
    auto* copy = new GODie(*this);
    // After copying, kept_ still holds the source die's identity. With the new serial set, the
    // pass through the record writes the copy's own identity into it.
    copy->renewSerial();
    DieRecord record;
    copy->setFromRecord(copy->getRecord(record), copy->getMaterial());
    return copy;
}

void GODie::setDefaults()
{
    DieRecord record;
    const double sizes[3] = {0.0049, 0.0049, 0.00022};
    initDieRecord(record, "", nullptr, sizes);
    kept_ = record;
    // Must come before the grid is sized, because the numbers of columns and rows are read from
    // the record here.
    takeFields(record);
    discreteSources.assign(1, defaultSource());
    totalCoverageValues.assign(static_cast<std::size_t>(totalCoverageColumns) *
                                   static_cast<std::size_t>(totalCoverageRows),
                               0.0);
}

// Counterpart of storeFields(): both must name the same fields. One missing here would be
// overwritten with an old value on writing, one missing there would lose its changes.
void GODie::takeFields(const DieRecord& r)
{
    lengthUnitIndex = r.getUInt32(DieRecord::LengthUnit);
    powerUnitIndex = r.getUInt32(DieRecord::PowerUnit);
    sizeX = r.getDouble(DieRecord::SizeX);
    sizeY = r.getDouble(DieRecord::SizeY);
    sizeZ = r.getDouble(DieRecord::SizeZ);
    dissipationCode = r.getInt32(DieRecord::PowerDissipationType);
    power = r.getFloat(DieRecord::UniformPower);
    sourceCode = r.getInt32(DieRecord::SourceType);
    totalCoverageColumns = r.getInt32(DieRecord::NumberInX);
    totalCoverageRows = r.getInt32(DieRecord::NumberInY);
}

void GODie::storeFields(DieRecord& r) const
{
    r.setUInt32(DieRecord::LengthUnit, lengthUnitIndex);
    r.setUInt32(DieRecord::PowerUnit, powerUnitIndex);
    r.setDouble(DieRecord::SizeX, sizeX);
    r.setDouble(DieRecord::SizeY, sizeY);
    r.setDouble(DieRecord::SizeZ, sizeZ);
    r.setInt32(DieRecord::PowerDissipationType, dissipationCode);
    r.setFloat(DieRecord::UniformPower, power);
    r.setInt32(DieRecord::SourceType, sourceCode);
    r.setInt32(DieRecord::NumberInX, totalCoverageColumns);
    r.setInt32(DieRecord::NumberInY, totalCoverageRows);
}

DieRecord& GODie::getRecord(DieRecord& record) const
{
    // Starts from the kept record and lays the current members over it, so bytes without a member
    // keep their values.
    record = kept_;
    storeFields(record);
    // The die's own identity, also before it has taken a record.
    identitybytes::write(record.data(), this);
    record.setText(DieRecord::Name, DieRecord::nameSize, getName());
    return record;
}

// Adopts the fields and the name but not the serial of the record. Without a material, the one
// attached before stays attached. Returns 1 when the resulting die is valid, else 0; the new
// values stay in either case.
int GODie::setFromRecord(const DieRecord& record, PRJMaterialP* material)
{
    kept_ = record;
    takeFields(record);
    // The name field comes from outside: at most 32 characters are taken.
    setName(identitybytes::read(record.data()).name);
    if (material) {
        identitybytes::write(kept_.data() + DieRecord::Material, material);
        kept_.setText(DieRecord::MaterialName, DieRecord::nameSize, material->getName());
        // The old link goes first, so the die has one material at a time.
        attachmentTable().detach("material", "object");
        attachmentTable().attach(material, "material", "object");
    }
    // Replaces the identity that came with the record by the die's own, with the name as setName()
    // has left it.
    identitybytes::write(kept_.data(), this);
    kept_.setText(DieRecord::Name, DieRecord::nameSize, getName());
    setExpanded(0);
    setValid(0);
    return static_cast<int>(validate());
}

KindRecord& GODie::getRecord(KindRecord& record) const
{
    DieRecord own;
    getRecord(own);
    // Cleared first, so that nothing from an earlier use remains behind the die's bytes.
    record.clear();
    std::memcpy(record.data(), own.data(), DieRecord::size);
    return record;
}

int GODie::setFromRecord(const KindRecord& record, PRJMaterialP* material)
{
    DieRecord own;
    own.assign(record.data());
    return setFromRecord(own, material);
}

void GODie::copyDieData(const GODie& other)
{
    // The other die's identity comes along in these bytes; getRecord() writes this die's own over
    // it on the way out.
    kept_ = other.kept_;
    lengthUnitIndex = other.lengthUnitIndex;
    powerUnitIndex = other.powerUnitIndex;
    sizeX = other.sizeX;
    sizeY = other.sizeY;
    sizeZ = other.sizeZ;
    power = other.power;
    dissipationCode = other.dissipationCode;
    sourceCode = other.sourceCode;
    totalCoverageColumns = other.totalCoverageColumns;
    totalCoverageRows = other.totalCoverageRows;
    discreteSources = other.discreteSources;
    totalCoverageValues = other.totalCoverageValues;
}

PRJMaterialP* GODie::getMaterial() const
{
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find("material", "object"));
}

bool GODie::acceptsAttachmentKind(int kind, int face) const
{
    return (kind == 2 || kind == 3 || kind == 8 || kind == 11) && face != 7;
}

bool GODie::attachAttribute(PRJProperty* attribute, int face)
{
    // A material takes the record path, so that the link, the material's identity and name in
    // kept_, and the valid flag change together. The face plays no part for it.
    if (auto* material = dynamic_cast<PRJMaterialP*>(attribute)) {
        DieRecord record;
        setFromRecord(getRecord(record), material);
        return true;
    }
    return GOGenericObject::attachAttribute(attribute, face);
}

// The origin is the low corner, which is why applySize() can change the sizes without moving the
// die.
QARDoubleBox GODie::getLocalBox() const { return QARDoubleBox(0.0, sizeX, 0.0, sizeY, 0.0, sizeZ, 0, 3); }

double GODie::getTotalPower() const
{
    double total = 0.0;
    if (dissipationCode == 0) {
        total = power;
    } else if (sourceCode == 0 && !discreteSources.empty()) {
        for (const DieSource& source : discreteSources)
            total += source.power;
    } else {
        for (double cell : totalCoverageValues)
            total += cell;
    }
    // Rounded to single precision, the precision of the uniform power, in all three cases: a sum
    // of 0.1 comes back as about 0.1000000015.
    return static_cast<double>(static_cast<float>(total));
}

bool GODie::getPowerValue(double& value, std::map<qarserial, std::pair<double, bool>>&)
{
    value = getTotalPower();
    return true;
}

bool GODie::getAttachedValue(double& value) const
{
    value = getTotalPower();
    return true;
}

std::uint32_t GODie::validate()
{
    setValid(0);
    // The codes are thrown away; only whether checkData() finds a problem matters here.
    std::vector<std::uint32_t> problems(8, 0);
    if (checkData(problems) != 0)
        return 0;
    setValid(1);
    return 1;
}

void GODie::applySize(const CGVector& extents)
{
    const double old[3] = {sizeX, sizeY, sizeZ};
    sizeX = std::fabs(extents.x);
    sizeY = std::fabs(extents.y);
    sizeZ = std::fabs(extents.z);
    // Sizes that pass make the next expansion start afresh. Otherwise the old ones return, and
    // validate() runs again because the failed check cleared the flag.
    if (validate() == 1) {
        setExpanded(0);
        return;
    }
    sizeX = old[0];
    sizeY = old[1];
    sizeZ = old[2];
    validate();
}

void GODie::scalePower(double factor)
{
    // All three forms are scaled, not just the one in use, so they stay in proportion if the
    // dissipation or source code changes later.
    for (DieSource& source : discreteSources)
        source.power *= factor;
    for (double& cell : totalCoverageValues)
        cell *= factor;
    power *= static_cast<float>(factor);
}

void GODie::copyPowers(const GODie& other)
{
    // Only the sources and cells that both dies have: a shorter other die
    // leaves the rest of this one's powers as they are.
    for (std::size_t i = 0; i < discreteSources.size() && i < other.discreteSources.size(); ++i)
        discreteSources[i].power = other.discreteSources[i].power;
    for (std::size_t k = 0; k < totalCoverageValues.size() && k < other.totalCoverageValues.size(); ++k)
        totalCoverageValues[k] = other.totalCoverageValues[k];
    power = other.power;
}

void GODie::addDiscreteSource(const DieSource& source)
{
    DieSource copy = source;
    // The name from outside may lack its terminator.
    std::size_t n = 0;
    // The search is bounded by the field, so a name that fills it without a zero is not read past
    // its end. The copy's name is then zeroed and refilled with at most maxNameLength characters.
    while (n < DieSource::nameSize && source.name[n] != '\0')
        ++n;
    std::memset(copy.name, 0, DieSource::nameSize);
    std::memcpy(copy.name, source.name, n < DieSource::maxNameLength ? n : DieSource::maxNameLength);
    discreteSources.push_back(copy);
}

void GODie::addTotalCoverageCell(double cell) { totalCoverageValues.push_back(cell); }

void GODie::setDiscreteSourcePowers(const std::vector<double>& powers)
{
    // All or nothing: two powers for three sources change none of them, whereas copyPowers() takes
    // as many as both have.
    if (discreteSources.empty() || powers.size() != discreteSources.size())
        return;
    for (std::size_t i = 0; i < powers.size(); ++i)
        discreteSources[i].power = powers[i];
}

void GODie::appendTotalCoveragePowers(const std::vector<double>& powers)
{
    // Adds behind the cells already there and replaces none: two calls with four powers each leave
    // eight more cells.
    totalCoverageValues.insert(totalCoverageValues.end(), powers.begin(), powers.end());
}
