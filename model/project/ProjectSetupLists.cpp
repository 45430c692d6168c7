// The set-up items that the user adds and removes one by one: time patches,
// grid patches, views and the initial sub-domains of the system assembly.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJInitialSubDomain.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"
#include "model/setup/RecordIdentity.h"

namespace {

constexpr std::int32_t notBuilt = 1;
constexpr std::int32_t nothingToRead = 2;
constexpr std::int32_t nothingToRemove = 5;
constexpr std::int32_t containerRefuses = 8;
constexpr std::int32_t timePatchesPart = 2;
constexpr std::size_t gridPatchDirection = 52;

// The serial of the entity into bytes 0 to 15 of the record, exchange order.
template <std::size_t N>
void writeSerialBack(RecordBuffer<N>& record, const PRJEntity& entity) {
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    recordidentity::writeSerial(record, 0, identity.serial.reversed());
}

// A new item made from the record, whose serial (new for a null one) goes
// back into the record; null, record untouched, without memory.
template <class T, class R>
std::unique_ptr<T> newItem(R& record) {
    std::unique_ptr<T> item(new (std::nothrow) T(record));
    if (item) writeSerialBack(record, *item);
    return item;
}

// Whether the floats of the record at the offsets are all numbers: a time
// or grid patch bounded by no number would place lines nowhere.
template <std::size_t N>
bool finiteAt(const RecordBuffer<N>& record, std::initializer_list<std::size_t> offsets) {
    for (std::size_t at : offsets)
        if (!std::isfinite(record.getFloat(at))) return false;
    return true;
}

bool usableTimePatch(const PRJTimePatch::Record& r) {
    return finiteAt(r, {PRJTimePatch::StartTime, PRJTimePatch::EndTime, PRJTimePatch::MaxSize, PRJTimePatch::Power});
}

// Start, end, maximum size and power of a grid-patch record.
bool usableGridPatch(const GridPatchRecord& r) { return finiteAt(r, {56, 64, 80, 92}); }

ReferenceIdentity& identityOf(ReferenceIdentity& out, const PRJEntity* entity) {
    out = ReferenceIdentity();
    if (entity) entity->getIdentity(out);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Time patches

bool Project::addTimePatch(PRJTimePatch::Record& record) {
    std::unique_ptr<PRJTimePatch> patch = usableTimePatch(record) ? newItem<PRJTimePatch>(record) : nullptr;
    if (!patch) {
        statusCode_ = notBuilt;
        return false;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    // A patch whose serial is listed already stays with us and goes here.
    const bool added = timePatches_.add(patch);
    if (changeObserver_) changeObserver_->transientSetupChanged(timePatchesPart);
    return added;
}

std::int32_t Project::getTimePatchRecord(PRJTimePatch::Record& record) {
    const PRJTimePatch* patch = timePatches_.findPatch(recordidentity::read(record).serial);
    if (!patch) {
        statusCode_ = nothingToRead;
        return 0;
    }
    patch->getData(record);
    return 1;
}

bool Project::changeTimePatch(const PRJTimePatch::Record& record) {
    const ReferenceIdentity identity = recordidentity::read(record);
    PRJTimePatch* patch = timePatches_.findPatch(identity.serial);
    if (!patch || !usableTimePatch(record)) return false;
    editFlag_ = 1;
    setChangeFlagA(1);
    patch->setData(record);
    if (identity.name[0] != '\0') patch->setName(identity.name);
    if (changeObserver_) changeObserver_->transientSetupChanged(timePatchesPart);
    return true;
}

bool Project::removeTimePatch(const qarserial& serial) {
    std::unique_ptr<PRJTimePatch> patch = timePatches_.removePatch(serial);
    if (!patch) {
        statusCode_ = nothingToRemove;
        return false;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    patch.reset();
    if (changeObserver_) changeObserver_->transientSetupChanged(timePatchesPart);
    return true;
}

ReferenceIdentity& Project::getTimePatchIdentity(ReferenceIdentity& out, std::size_t index) const {
    return identityOf(out, timePatches_.at(index));
}

// ---------------------------------------------------------------------------
// Grid patches

bool Project::addGridPatch(GridPatchRecord& record) {
    std::unique_ptr<PRJGridPatch> patch = usableGridPatch(record) ? newItem<PRJGridPatch>(record) : nullptr;
    if (!patch) {
        statusCode_ = notBuilt;
        return false;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    // The list files the patch under its direction.
    return gridPatches_.add(patch.release());
}

std::int32_t Project::getGridPatchRecord(GridPatchRecord& record) {
    const PRJGridPatch* patch = gridPatches_.find(recordidentity::read(record).serial);
    if (!patch) {
        statusCode_ = nothingToRead;
        return 0;
    }
    patch->getRecord(record);
    return 1;
}

bool Project::changeGridPatch(const GridPatchRecord& record) {
    const ReferenceIdentity identity = recordidentity::read(record);
    PRJGridPatch* patch = gridPatches_.find(identity.serial);
    if (!patch || !usableGridPatch(record)) return false;
    editFlag_ = 1;
    setChangeFlagA(1);
    // The lists file a patch by its direction: one that turns to another
    // direction leaves its old list, or the gridder would apply it along
    // the wrong axis.
    const bool turns = PRJGridPatchList::directionToIndex(patch->getDirection()) !=
                       PRJGridPatchList::directionToIndex(record.getInt32(gridPatchDirection));
    std::unique_ptr<PRJGridPatch> moved(turns ? gridPatches_.remove(identity.serial) : nullptr);
    patch->setFromRecord(record);
    if (identity.name[0] != '\0') patch->setName(identity.name);
    if (moved) gridPatches_.add(moved.release());
    return true;
}

bool Project::removeGridPatch(const qarserial& serial) {
    std::unique_ptr<PRJGridPatch> patch(gridPatches_.remove(serial));
    if (!patch) {
        statusCode_ = nothingToRemove;
        return false;
    }
    editFlag_ = 1;
    setChangeFlagA(1);
    return true;
}

ReferenceIdentity& Project::getGridPatchIdentity(ReferenceIdentity& out, int direction, std::size_t index) {
    const int number = index < static_cast<std::size_t>(gridPatches_.getCount(direction))
                           ? static_cast<int>(index) + 1
                           : 0;
    return identityOf(out, number > 0 ? gridPatches_.getPatch(number, direction) : nullptr);
}

// ---------------------------------------------------------------------------
// Views

PRJView* Project::findView(const qarserial& serial) const {
    for (const auto& view : views_)
        if (view && view->hasSerial(serial)) return view.get();
    return nullptr;
}

std::int32_t Project::addView(PRJView::Record& record) {
    // A record with values that are no numbers would leave a default view
    // behind under the record's name; it is refused instead.
    PRJView probe;
    if (!probe.setFromRecord(record)) {
        statusCode_ = notBuilt;
        return 0;
    }
    std::unique_ptr<PRJView> view = newItem<PRJView>(record);
    if (!view) {
        statusCode_ = notBuilt;
        return 0;
    }
    editFlag_ = 1;
    views_.push_back(std::move(view));
    return 1;
}

PRJView::Record& Project::fillViewRecord(PRJView::Record& out, const PRJView& view) const {
    view.getRecord(out);
    return out;
}

std::int32_t Project::getViewRecord(PRJView::Record& record) {
    const PRJView* view = findView(recordidentity::read(record).serial);
    if (!view) {
        statusCode_ = nothingToRead;
        return 0;
    }
    fillViewRecord(record, *view);
    return 1;
}

std::int32_t Project::changeView(const PRJView::Record& record) {
    PRJView* view = findView(recordidentity::read(record).serial);
    if (!view) {
        statusCode_ = nothingToRead;
        return 0;
    }
    editFlag_ = 1;
    // A record with values that are no numbers leaves the view as it was.
    return view->setFromRecord(record) ? 1 : 0;
}

std::int32_t Project::removeView(const qarserial& serial) {
    const auto it = std::find_if(views_.begin(), views_.end(), [&serial](const std::unique_ptr<PRJView>& view) {
        return view && view->hasSerial(serial);
    });
    if (it == views_.end()) {
        statusCode_ = nothingToRemove;
        return 0;
    }
    std::unique_ptr<PRJView> view = std::move(*it);
    views_.erase(it);
    editFlag_ = 1;
    return 1;
}

// ---------------------------------------------------------------------------
// Initial sub-domains

PRJTransfObj* Project::createInitialSubDomain(const PRJTransfObjRecord& record) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    if (!system) return nullptr;
    std::unique_ptr<PRJInitialSubDomain> domain(new (std::nothrow) PRJInitialSubDomain(record));
    if (!domain || !system->addChild(domain.get())) return nullptr;
    return domain.release();
}

std::int32_t Project::addInitialSubDomain(PRJTransfObjRecord& record) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    std::unique_ptr<PRJInitialSubDomain> domain(new (std::nothrow) PRJInitialSubDomain(record));
    if (!domain) {
        statusCode_ = notBuilt;
        return 0;
    }
    editFlag_ = 1;
    ReferenceIdentity identity;
    domain->getIdentity(identity);
    const qarserial serial = identity.serial.reversed();
    const std::uint32_t words[4] = {serial.index(), serial.seconds(), serial.userId(), serial.machineId()};
    for (std::size_t i = 0; i < 4; ++i) record.setInt32(4 * i, static_cast<std::int32_t>(words[i]));
    if (!system || !system->addChild(domain.get())) {
        statusCode_ = containerRefuses;
        return 0;
    }
    domain.release();
    return 1;
}

std::int32_t Project::applyObjectRecord(const PRJTransfObjRecord& record) {
    return applyGeometryRecord(identitybytes::read(record.data() + PRJTransfObjRecord::Identity), record, 0) ? 1 : 0;
}

std::int32_t Project::removeInitialSubDomain(const qarserial& serial) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    PRJTransfObj* child = system ? system->removeChild(serial) : nullptr;
    if (!child) {
        statusCode_ = nothingToRemove;
        return 0;
    }
    editFlag_ = 1;
    if (lastFound_ == child || lastCreated_ == child) lastFound_ = lastCreated_ = nullptr;
    delete child;
    return 1;
}

std::int32_t Project::setInitialSubDomainValue(const qarserial& serial, std::int32_t variable, float value) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    auto* domain = dynamic_cast<PRJInitialSubDomain*>(system ? system->findChildBySerial(serial) : nullptr);
    if (!domain) {
        statusCode_ = nothingToRead;
        return 0;
    }
    editFlag_ = 1;
    domain->getInitialValues().setUserValue(variable, &value);
    return 1;
}

std::int32_t Project::getInitialSubDomainValue(const qarserial& serial, std::int32_t variable, float& value) {
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    auto* domain = dynamic_cast<PRJInitialSubDomain*>(system ? system->findChildBySerial(serial) : nullptr);
    if (!domain) {
        statusCode_ = nothingToRead;
        return 0;
    }
    return domain->getInitialValues().getUserValue(variable, value) ? 1 : 0;
}
