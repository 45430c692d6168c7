// The exchange between a transient attribute and its sheet: filling the
// time and temperature parts, and applying an edited sheet back with the
// attribute's former values written into the previous sheet.
#include "model/attributes/PRJTransientP.h"

#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/TransientTempCurveDataSet.h"
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientAttributeDataSet.h"
#include "model/setup/RecordFields.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/GraphPoint.h"
#include "properties/TransientCallbackInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using qardata::TransientActivationProperties;
using qardata::TransientAttributeDataSet;
using qardata::TransientTimeFunctionProperties;

// Two independent switches stored as one number. The values are not bit flags (time alone is 0,
// neither is 3), so read them through timeActive and temperatureActive and change them through
// withSwitch.
enum Activation : std::int32_t { TimeOnly = 0, TemperatureOnly = 1, Both = 2, Neither = 3 };
// FunctionRemoving is sent while the function is still in the list; the other two are sent after
// the change has been made.
enum TableEvent : unsigned { FunctionAdded = 401, FunctionChanged = 402, FunctionRemoving = 406 };
// The sheet's items run opposite to timeType_: a timeType_ of 0 means functions and shows as item
// 1, while any other value means the profile and shows as item 0.
constexpr unsigned profileItem = 0;
constexpr unsigned functionItem = 1;
// Highest function kind accepted from a sheet; a larger number is ignored instead of being written
// to a record.
constexpr unsigned lastKind = 6;
constexpr std::size_t periodicRepeats = 4;
constexpr std::size_t functionNameOffset = 16;
constexpr std::size_t functionNameWidth = 33;

bool timeActive(std::int32_t mode) { return mode == TimeOnly || mode == Both; }
bool temperatureActive(std::int32_t mode) { return mode == TemperatureOnly || mode == Both; }

// One switch applied; the other keeps its meaning.
std::int32_t withSwitch(std::int32_t mode, bool time, bool on) {
    // For example, mode 0 (time only) with the temperature switch turned on gives t and c both
    // true, hence 2; turning time off from there gives 1.
    const bool t = time ? on : timeActive(mode);
    const bool c = time ? temperatureActive(mode) : on;
    if (t && c) return Both;
    if (t) return TimeOnly;
    if (c) return TemperatureOnly;
    return Neither;
}

// Points of a sheet curve, narrowed to the attribute's floats.
std::vector<std::pair<float, float>> pointsOf(const qardata::GraphCurve* curve) {
    // A null curve counts as one without points, so applying it empties the attribute's curve.
    std::vector<std::pair<float, float>> out;
    if (!curve) return out;
    for (const qardata::GraphPoint* p : curve->getPoints())
        out.emplace_back(static_cast<float>(p->getX()->getStoredValue()),
                         static_cast<float>(p->getY()->getStoredValue()));
    return out;
}

// Takes over one edited value. Nothing happens unless the sheet reports a modification; otherwise
// the former value goes into the previous sheet before take runs, because take overwrites the
// member that the former value describes.
template <typename T, typename F>
bool takeModified(qardata::Value<T>& edited, qardata::Value<T>& previous, const T& former, F&& take) {
    T v{};
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(former);
    take(v);
    return true;
}

}  // namespace

// Being nested, these helpers can reach the attribute's private members. The fill functions carry
// values from attribute to sheet; the apply functions carry edits back, with n as the edited sheet
// and o as the previous one that receives the former values.
struct PRJTransientP::SheetExchange {
    static void fillTemperature(PRJTransientP& a, TransientActivationProperties& s) {
        s.temperatureUnit.initialise(static_cast<unsigned>(a.temperatureUnit_));
        s.activateTemperature.initialise(temperatureActive(a.activation_));
        s.initialiseMonitorPoint(a.monitorPoint_);
        s.temperatureCurveSheet.setCurvePoints(a.increasing_, a.decreasing_, a.hysteresis_);
        s.temperatureCurveSheet.setOwner(&a);
    }

    // The profile, repeated over four more periods when periodic.
    static std::vector<std::pair<double, double>> displayPeriodicPoints(const PRJTransientP& a) {
        std::vector<std::pair<double, double>> out;
        // One period is the attribute's end minus its start. With a span of 0 to 10, a point at 3
        // is shown at 3, 13, 23, 33 and 43; a profile that is not periodic gets the k = 0 pass
        // alone.
        const double p = static_cast<double>(a.getEndTime()) - a.getStartTime();
        const std::size_t copies = a.periodic_ != 0 ? periodicRepeats : 0;
        for (std::size_t k = 0; k <= copies; ++k)
            for (const PRJTransCurvePoint& point : a.profile_) out.emplace_back(point.x + k * p, point.y);
        return out;
    }

    // The sign is tested before the cast, since -1, the mark for no selection, would become a huge
    // index as an unsigned number.
    static bool validSelection(const PRJTransientP& a) {
        return a.selectedTF_ >= 0 && static_cast<std::size_t>(a.selectedTF_) < a.functions_.size();
    }

    static void fillFunctionCharts(const PRJTransientP& a, TransientTimeFunctionProperties& t) {
        if (validSelection(a)) {
            // The selected function is charted alone by putting a copy of it, made through its
            // record, into a temporary attribute and sampling that. The attribute being shown is
            // not touched.
            Record record;
            recordfields::writeIdentityOf(record, 0, &a);
            PRJTransientP single(record);
            PRJTransientSubFunction::Record function;
            a.functions_[static_cast<std::size_t>(a.selectedTF_)]->getRecord(function);
            single.addTimeFunction(function);
            TimeValueList pairs;
            std::list<double> breaks;
            // Break times are gathered only if the function was accepted. Without them nothing is
            // sampled, and the chart receives an empty list.
            if (single.getTimeFunctionCount() > 0) single.getBreakTimes(breaks);
            if (!breaks.empty()) single.sampleCurve(pairs, breaks);
            t.subFunctionChart.setCurvePoints(pairs);
        }
        TimeValueList pairs;
        std::list<double> breaks;
        if (!a.functions_.empty()) a.getBreakTimes(breaks);
        if (!breaks.empty()) a.sampleCurve(pairs, breaks);
        t.functionChart.setCurvePoints(pairs);
    }

    static void fillTime(PRJTransientP& a, TransientAttributeDataSet& sheet, TransientTimeFunctionProperties& t) {
        t.activateTime.initialise(timeActive(a.activation_));
        t.type.initialise(a.timeType_ == 0 ? functionItem : profileItem);
        t.overlap.initialise(a.overlap_ == 1 ? 1u : 0u);
        t.periodic.initialise(a.periodic_ != 0);
        t.timeUnit.initialise(static_cast<unsigned>(a.timeUnit_));
        t.tStart.initialise(a.getStartTime());
        t.tEnd.initialise(a.getEndTime());
        t.profileChart.setOwner(&a);
        t.profileChart.setCurvePoints(a.profile_);
        t.repeatedProfileChart.setCurvePoints(displayPeriodicPoints(a));
        t.fillSubFunctionTable(a.functions_);
        // A selection outside the list is shown as -1, and the line below then leaves the function
        // fields of the sheet unfilled.
        t.subFunctionTable.setSelectedRow(validSelection(a) ? a.selectedTF_ : -1);
        if (validSelection(a)) a.functions_[static_cast<std::size_t>(a.selectedTF_)]->fillDataSet(sheet);
        // The sheet receives duplicates, so edits made to them reach the attribute only when
        // applyTime copies the whole list back.
        for (const PRJTransientSubFunction* f : a.functions_) t.addFunctionCopy(f->duplicate());
        fillFunctionCharts(a, t);
    }

    static void applyTemperature(PRJTransientP& a, TransientAttributeDataSet& n, TransientAttributeDataSet& o) {
        TransientActivationProperties& e = *n.getActivationProperties();
        TransientActivationProperties& p = *o.getActivationProperties();
        takeModified<unsigned>(e.temperatureUnit, p.temperatureUnit, static_cast<unsigned>(a.temperatureUnit_),
                               [&](unsigned v) { a.temperatureUnit_ = static_cast<std::int32_t>(v); });
        takeModified<bool>(e.activateTemperature, p.activateTemperature, temperatureActive(a.activation_),
                           [&](bool v) { a.activation_ = withSwitch(a.activation_, false, v); });
        qarserial chosen{0, 0, 0, 0};
        // The monitor point follows the same order as takeModified, with the former point stored
        // before it is replaced.
        if (e.getModifiedMonitorPoint(chosen)) {
            p.setMonitorPoint(a.monitorPoint_);
            a.monitorPoint_ = chosen;
        }
        qardata::GraphCurve* rising = nullptr;
        qardata::GraphCurve* falling = nullptr;
        bool hysteresis = false;
        // Leaves the function when the curves were not edited, so any step added below this line
        // would run only for edited curves.
        if (!e.temperatureCurveSheet.getModifiedCurves(rising, falling, hysteresis)) return;
        // The former curves and hysteresis flag must be stored before the clearing below, which
        // destroys them.
        p.temperatureCurveSheet.setModifiedCurvePoints(a.increasing_, a.decreasing_, a.hysteresis_);
        TransientCallbackInterface* host = n.getHostCallback();
        // The host, when there is one, is told before the first change and again after the last,
        // so the two calls must stay around the whole rebuild.
        if (host) host->temperatureCurvesRebuilding(&a);
        a.hysteresis_ = hysteresis;
        a.increasing_.clear();
        // Refilling through the add functions applies their checks: a temperature that is repeated
        // or not finite is dropped, and the first of two equal ones stays.
        for (const auto& pt : pointsOf(rising)) a.addIncreasingPoint(pt.first, pt.second);
        a.decreasing_.clear();
        for (const auto& pt : pointsOf(falling)) a.addDecreasingPoint(pt.first, pt.second);
        if (host) host->temperatureCurvesRebuilt(&a);
    }

    static void applyTime(PRJTransientP& a, TransientAttributeDataSet& n, TransientAttributeDataSet& o) {
        TransientTimeFunctionProperties& e = *n.getTimeFunctionProperties();
        TransientTimeFunctionProperties& p = *o.getTimeFunctionProperties();
        takeModified<unsigned>(e.timeUnit, p.timeUnit, static_cast<unsigned>(a.timeUnit_),
                               [&](unsigned v) { a.timeUnit_ = static_cast<std::int32_t>(v); });
        takeModified<bool>(e.activateTime, p.activateTime, timeActive(a.activation_),
                           [&](bool v) { a.activation_ = withSwitch(a.activation_, true, v); });
        // The former type is translated to the sheet's item numbers before it is stored, and the
        // new item is translated back on the way in.
        takeModified<unsigned>(e.type, p.type, a.timeType_ == 0 ? functionItem : profileItem,
                               [&](unsigned v) { a.timeType_ = v == functionItem ? 0 : 1; });
        takeModified<unsigned>(e.overlap, p.overlap, a.overlap_ != 0 ? 1u : 0u,
                               [&](unsigned v) { a.overlap_ = v == 1 ? 1 : 0; });
        takeModified<bool>(e.periodic, p.periodic, a.periodic_ != 0, [&](bool v) { a.periodic_ = v ? 1 : 0; });

        qardata::GraphCurve* profile = nullptr;
        if (e.profileChart.getModifiedCurve(profile)) {
            p.profileChart.setModifiedCurvePoints(a.profile_);
            TransientCallbackInterface* host = n.getHostCallback();
            if (host) host->timeProfileRebuilding(&a);
            a.profile_.clear();
            // insertTimePoint sorts as it goes, so the sheet's points may come in any order. A
            // time nearly equal to an earlier one is reported and left out, which can make the
            // profile shorter than the sheet's curve.
            for (const auto& pt : pointsOf(profile)) a.insertTimePoint(PRJTransCurvePoint(pt.first, pt.second));
            if (host) host->timeProfileRebuilt(&a);
        }

        if (e.isAllModified()) {
            // The section stands for the whole list: it replaces the
            // functions held rather than adding to them, which would double
            // every function of an attribute that already has some.
            FunctionList copies;
            // get() lends plain pointers without giving up ownership, so the list is good only for
            // this call and the functions remain the sheet's.
            for (const auto& f : e.getFunctionCopies()) copies.push_back(f.get());
            a.copyTimeFunctions(copies);
        } else {
            applySubFunctionTable(a, n, o);
        }
        // Runs after both branches, because edits to the profile, the type or the functions can
        // each move the start and end.
        a.recomputeTimeRange();
    }

    static void notify(TransientTimeFunctionProperties& t, unsigned event, PRJTransientP& a, std::size_t row) {
        if (AttributeNotifierInterface* notifier = t.getNotifier())
            notifier->transientFunctionEdited(event, &a, static_cast<std::int32_t>(row));
    }

    static void applySubFunctionTable(PRJTransientP& a, TransientAttributeDataSet& n, TransientAttributeDataSet& o) {
        TransientTimeFunctionProperties& e = *n.getTimeFunctionProperties();
        TransientTimeFunctionProperties& p = *o.getTimeFunctionProperties();
        // The order of steps matters here. The new selection is read first, since a change of kind
        // applies to it; then comes the edit of a row, which may move the selection; last, the
        // remaining fields go to whichever function is selected by then.
        p.subFunctionTable.setSelectedRow(a.selectedTF_);
        a.selectedTF_ = e.subFunctionTable.getSelectedRow();

        unsigned kind = 0;
        // A changed kind replaces the selected function object, so no pointer to it may be kept
        // across this call.
        if (e.subFunctionType.getModifiedValue(kind) && kind <= lastKind) changeTimeFunctionType(a, kind, o);

        qardata::TableRow* row = nullptr;
        std::uint64_t index = 0;
        unsigned edit = 0;
        if (e.getCurrentSubFunctionEdit(row, index, edit)) {
            // Taken before the row edit, so the previous sheet shows the table as it stood until
            // then.
            p.fillSubFunctionTable(a.functions_);
            const std::size_t count = a.functions_.size();
            // Removing and changing need an existing row, so the index is checked here;
            // addFunction limits the index itself.
            switch (edit) {
            case qardata::RowRemoved:
                if (index < count) removeFunction(a, static_cast<std::size_t>(index), n, o);
                break;
            case qardata::RowAdded:
                addFunction(a, index, row, n, o);
                break;
            case qardata::RowChanged:
                if (index < count && applyTableRow(a, static_cast<std::size_t>(index), row))
                    notify(e, FunctionChanged, a, static_cast<std::size_t>(index));
                break;
            default:
                break;
            }
        }
        // Reached with no valid selection when, for instance, the selected function has just been
        // removed. The edited fields then have no target and are not applied.
        if (!validSelection(a)) {
            a.selectedTF_ = -1;
            return;
        }
        a.functions_[static_cast<std::size_t>(a.selectedTF_)]->applyDataSet(n, o);
    }

    static void removeFunction(PRJTransientP& a, std::size_t index, TransientAttributeDataSet& n,
                               TransientAttributeDataSet& o) {
        TransientTimeFunctionProperties& e = *n.getTimeFunctionProperties();
        TransientTimeFunctionProperties& p = *o.getTimeFunctionProperties();
        // The listener is told first, while the row number still refers to the function about to
        // go.
        notify(e, FunctionRemoving, a, index);
        // The previous sheet records the opposite step, an added row, so that applying it brings
        // the function back.
        p.recordRowAdded(static_cast<int>(index));
        // The list holds plain pointers and erasing one does not delete the function. The
        // unique_ptr takes ownership and keeps it alive until its kind and values have been stored
        // below.
        std::unique_ptr<PRJTransientSubFunction> gone(a.functions_[index]);
        a.functions_.erase(a.functions_.begin() + static_cast<std::ptrdiff_t>(index));
        // With this flag set, addFunction takes the kind and the row values from the sheet instead
        // of adding a default function.
        p.setNewRowFromSheet(true);
        p.subFunctionType.resetState();
        p.subFunctionType.initialise(gone->getSubFunctionType());
        gone->storeInDataSet(o);
        gone.reset();
        a.recomputeTimeRange();
        // The selection moves with the functions after the removed one; a
        // removed selected function leaves nothing selected, so that no
        // other function takes the values edited for it.
        const auto removed = static_cast<std::int32_t>(index);
        // With row 1 removed, a selection of 3 becomes 2, a selection of 0 stays, and a selection
        // of 1 becomes -1.
        if (a.selectedTF_ == removed)
            a.selectedTF_ = -1;
        else if (a.selectedTF_ > removed)
            --a.selectedTF_;
        // The edited sheet is brought in line, since its selected row was chosen before the
        // removal.
        e.subFunctionTable.setSelectedRow(a.selectedTF_);
    }

    static void addFunction(PRJTransientP& a, std::uint64_t index, qardata::TableRow* row,
                            TransientAttributeDataSet& n, TransientAttributeDataSet& o) {
        TransientTimeFunctionProperties& e = *n.getTimeFunctionProperties();
        TransientTimeFunctionProperties& p = *o.getTimeFunctionProperties();
        // A row past the end is added at the end.
        const std::size_t at = std::min<std::uint64_t>(index, a.functions_.size());
        bool inserted = false;
        // A row that does not come from the sheet gets a function of kind 0 with default values,
        // and the row's cells are not read.
        if (!e.isNewRowFromSheet()) {
            insertTimeFunctionAt(a, at, 0);
            inserted = true;
        } else {
            const unsigned kind = e.subFunctionType.getStoredValue();
            if (kind <= lastKind) {
                insertTimeFunctionAt(a, at, kind);
                // The result is not needed: a row that is missing or too short leaves the function
                // with its initial name and times.
                applyTableRow(a, at, row);
                inserted = true;
            }
        }
        // A row that added nothing is not reported as an added function.
        if (!inserted) return;
        notify(e, FunctionAdded, a, at);
        // The previous table is refilled with the new function in it and then records that row as
        // removed, the opposite of this addition.
        p.refillAndRecordRowRemoved(a.functions_, static_cast<int>(at));
        e.subFunctionTable.setSelectedRow(static_cast<int>(at));
    }

    // Cells 0, 1 and 2 hold name, start and end. A cell of another type is skipped while the
    // others still apply; false means that the index or the row itself was unusable, and then
    // nothing was changed.
    static bool applyTableRow(PRJTransientP& a, std::size_t index, const qardata::TableRow* row) {
        if (index >= a.functions_.size() || !row || row->size() < 3) return false;
        PRJTransientSubFunction* f = a.functions_[index];
        auto* name = dynamic_cast<qardata::Value<std::string>*>((*row)[0]);
        auto* start = dynamic_cast<qardata::Value<double>*>((*row)[1]);
        auto* end = dynamic_cast<qardata::Value<double>*>((*row)[2]);
        if (name) f->setName(name->getStoredValue().c_str());
        if (start) f->setTStart(static_cast<float>(start->getStoredValue()));
        if (end) f->setTEnd(static_cast<float>(end->getStoredValue()));
        a.recomputeTimeRange();
        return true;
    }

    // Appends a function of the kind and moves it to the index.
    static void insertTimeFunctionAt(PRJTransientP& a, std::size_t index, unsigned kind) {
        // addTimeFunction works on the end of the list, so the tail is set aside and put back
        // afterwards. Inserting N at 1 into A, B, C goes through A, then A, N, then A, N, B, C.
        // Only pointers move, and the index may be at most the size.
        FunctionList after(a.functions_.begin() + static_cast<std::ptrdiff_t>(index), a.functions_.end());
        a.functions_.erase(a.functions_.begin() + static_cast<std::ptrdiff_t>(index), a.functions_.end());
        PRJTransientSubFunction::Record record;
        record.setText(functionNameOffset, functionNameWidth, "Sub-Function");
        record.setUInt32(PRJTransientSubFunction::typeOffset, kind);
        // The result is tested because, had nothing been added, back() would be the function
        // before the gap, and that one must keep its serial.
        if (a.addTimeFunction(record) && !a.functions_.empty()) a.functions_.back()->renewSerial();
        a.functions_.insert(a.functions_.end(), after.begin(), after.end());
        // The range is computed once the tail is back, so that it covers the whole list. The new
        // function also becomes the selected one, which directs the remaining field edits to it.
        a.recomputeTimeRange();
        a.selectedTF_ = static_cast<std::int32_t>(index);
    }

    // Changes the kind by building a new function in the old one's place. Identity, times, base
    // line and zero time are carried over through the record; other values reach only the previous
    // sheet, through storeInDataSet.
    static void changeTimeFunctionType(PRJTransientP& a, unsigned kind, TransientAttributeDataSet& o) {
        if (!validSelection(a)) return;
        const auto index = static_cast<std::size_t>(a.selectedTF_);
        PRJTransientSubFunction* f = a.functions_[index];
        TransientTimeFunctionProperties& p = *o.getTimeFunctionProperties();
        p.subFunctionType.setModifiedValue(f->getSubFunctionType());
        f->storeInDataSet(o);

        PRJTransientSubFunction::Record record;
        ReferenceIdentity identity;
        f->getIdentity(identity);
        recordfields::writeIdentity(record, 0, identity);
        record.setUInt32(PRJTransientSubFunction::typeOffset, kind);
        record.setFloat(PRJTransientSubFunction::tStartOffset, f->getTStart());
        record.setFloat(PRJTransientSubFunction::tEndOffset, f->getTEnd());
        record.setFloat(PRJTransientSubFunction::baseLineOffset, f->getBaseLine());
        record.setFloat(PRJTransientSubFunction::zeroTimeOffset, f->getZeroTime());

        // The tail starts one past the function being replaced, so the erase below also takes that
        // function's pointer out of the list.
        FunctionList after(a.functions_.begin() + static_cast<std::ptrdiff_t>(index) + 1, a.functions_.end());
        a.functions_.erase(a.functions_.begin() + static_cast<std::ptrdiff_t>(index), a.functions_.end());
        // The old function may go only now, after the previous sheet and the record have taken its
        // values.
        delete f;
        a.addTimeFunction(record);
        a.functions_.insert(a.functions_.end(), after.begin(), after.end());
    }
};

void PRJTransientP::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<TransientAttributeDataSet*>(dataSet);
    if (sheet) {
        SheetExchange::fillTemperature(*this, *sheet->getActivationProperties());
        SheetExchange::fillTime(*this, *sheet, *sheet->getTimeFunctionProperties());
        // Called after both parts are filled, so that it sees the final values. A sheet of another
        // type skips this block and still reaches the base class.
        sheet->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

void PRJTransientP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<TransientAttributeDataSet*>(newData);
    auto* o = dynamic_cast<TransientAttributeDataSet*>(oldData);
    // The two sheets must be distinct: former values are written into one while edits are still
    // being read from the other. When the test fails, only the base class handles the data.
    if (n && o && n != o) {
        SheetExchange::applyTemperature(*this, *n, *o);
        SheetExchange::applyTime(*this, *n, *o);
    }
    PRJProperty::setData(newData, oldData, change);
}

void PRJTransientP::fillTemperatureCurveDataSet(qardata::TransientTempCurveDataSet& sheet) const {
    // The unit is set only when its property really holds an unsigned value; otherwise it is left
    // as it is and the curves are still filled.
    if (auto* unit = dynamic_cast<qardata::Value<unsigned>*>(sheet.getUnit()))
        unit->initialise(static_cast<unsigned>(temperatureUnit_));
    sheet.setCurves(increasing_, decreasing_);
    qardata::Value<bool>* h = sheet.getHysteresisProperty();
    h->resetState();
    h->initialise(hysteresis_);
}

void PRJTransientP::fillTimeCurveDataSet(qardata::TransientTimeCurveDataSet& sheet) const {
    if (auto* unit = dynamic_cast<qardata::Value<unsigned>*>(sheet.getUnit()))
        unit->initialise(static_cast<unsigned>(timeUnit_));
    sheet.setCurvePoints(profile_);
}
