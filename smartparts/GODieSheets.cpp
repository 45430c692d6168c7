// The exchange of a die's values with its property sheet.
#include "smartparts/GODie.h"

#include "datasets/die/DieDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"

namespace {

// Both choices of the sheet show 1 as index 1 and every other value as 0.
unsigned choiceIndex(std::int32_t code) { return code == 1 ? 1u : 0u; }

double sumOf(const std::vector<double>& values)
{
    double total = 0.0;
    for (double v : values)
        total += v;
    return total;
}

} // namespace

// Works in two stages: a location sheet that is no die sheet gets only the general values, and any
// other data set is left untouched.
void GODie::getData(qardata::DataSet* dataSet)
{
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location)
        return;
    location->collapse.setValid(false);
    location->size.setValid(false);
    qardata::AttachmentDataSet& attachments = location->getAttachments();
    attachments.invalidateSurfaceExchangeAttachment();
    attachments.invalidateMaterialAttachment();
    attachments.invalidateThermalAttachment();
    PRJTransfObj::getData(dataSet);
    auto* sheet = dynamic_cast<qardata::DieDataSet*>(dataSet);
    if (!sheet)
        return;
    sheet->sizeLengthUnit.initialise(lengthUnitIndex);
    sheet->powerUnit.initialise(powerUnitIndex);
    const double sizes[3] = {sizeX, sizeY, sizeZ};
    for (unsigned i = 0; i < 3; ++i)
        if (qardata::NumericValue<double>* part = sheet->constructionSize.getMember(i))
            part->initialise(sizes[i]);
    sheet->setOwner(this);
    sheet->powerUniform.initialise(static_cast<double>(power));
    // In uniform mode the non-uniform field shows the uniform power; otherwise it shows the sum of
    // a table. The cells are summed when they are the chosen source type, and also when the
    // discrete list is empty.
    double shown = power;
    if (dissipationCode != 0) {
        double total = 0.0;
        if (sourceCode == 0 && !discreteSources.empty())
            for (const DieSource& source : discreteSources)
                total += source.power;
        else
            total = sumOf(totalCoverageValues);
        // Rounded to float, the precision in which the uniform power is held.
        shown = static_cast<float>(total);
    }
    sheet->powerNonUniform.initialise(shown);
    sheet->powerDissipationType.initialise(choiceIndex(dissipationCode));
    sheet->dieMaterial.initialiseAttachment(getMaterial());
    sheet->sourceType.initialise(choiceIndex(sourceCode));
    sheet->setDiscreteSources(discreteSources);
    sheet->setTotalCoverageValues(totalCoverageValues, totalCoverageColumns, totalCoverageRows);
    sheet->numberInX0Direction.initialise(totalCoverageColumns);
    sheet->numberInY0Direction.initialise(totalCoverageRows);
    sheet->updateEnabledStates();
}

// Each edited value follows the same order: the die's present value goes into the old sheet, the
// field takes the new one, and the record is told what kind of change it was. Swapping the first
// two steps would store the new value as the old one. Values that were not edited leave the field
// and the old sheet alone.
void GODie::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::DieDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::DieDataSet*>(oldSet);
    if (next && old) {
        unsigned index = 0;
        if (next->sizeLengthUnit.getModifiedValue(index)) {
            old->sizeLengthUnit.setModifiedValue(lengthUnitIndex);
            lengthUnitIndex = index;
            record.setValuesChanged();
        }
        if (next->powerUnit.getModifiedValue(index)) {
            old->powerUnit.setModifiedValue(powerUnitIndex);
            powerUnitIndex = index;
            record.setValuesChanged();
        }
        double* sizes[3] = {&sizeX, &sizeY, &sizeZ};
        for (unsigned i = 0; i < 3; ++i) {
            qardata::NumericValue<double>* part = next->constructionSize.getMember(i);
            double value = 0.0;
            if (!part || !part->getModifiedValue(value))
                continue;
            // A missing member in the old sheet only loses the previous value; the die still takes
            // the new size.
            if (qardata::NumericValue<double>* before = old->constructionSize.getMember(i))
                before->setModifiedValue(*sizes[i]);
            *sizes[i] = value;
            record.setModelChanged();
        }
        double uniform = 0.0;
        if (next->powerUniform.getModifiedValue(uniform)) {
            old->powerUniform.setModifiedValue(static_cast<double>(power));
            power = static_cast<float>(uniform);
            record.setPowerChanged();
            record.setValuesChanged();
        }
        // Keeps the field at 0 or 1 whatever index arrives. The previous code goes through
        // choiceIndex, because the sheet holds indices and not the die's codes.
        auto takeChoice = [&](qardata::EnumValue& edited, qardata::EnumValue& before, std::int32_t& field) {
            unsigned chosen = 0;
            if (!edited.getModifiedValue(chosen))
                return;
            before.setModifiedValue(choiceIndex(field));
            field = chosen == 1 ? 1 : 0;
            record.setPowerChanged();
            record.setModelChanged();
        };
        takeChoice(next->powerDissipationType, old->powerDissipationType, dissipationCode);
        takeChoice(next->sourceType, old->sourceType, sourceCode);
        PRJProperty* chosen = nullptr;
        if (next->dieMaterial.getModifiedAttachment(chosen)) {
            // The present material has to be read before dispatchAttach, which passes on the new
            // one and can change what getMaterial returns.
            old->dieMaterial.setAttachment(getMaterial());
            dispatchAttach(chosen, 2, next->getAttachments().getAttributeNotifier(), 0);
            record.addChangedAttributeType(2);
            record.setValuesChanged();
        }
        std::vector<DieSource> sources;
        if (next->getDiscreteSources(sources)) {
            old->setDiscreteSourcesEdited(discreteSources);
            discreteSources = sources;
            // The kept record has its own source count, which must follow the list: replacing
            // three sources with five makes it 5.
            kept_.setUInt32(DieRecord::DiscreteSourceCount, static_cast<std::uint32_t>(discreteSources.size()));
            record.setPowerChanged();
            record.setModelChanged();
            record.setValuesChanged();
        }
        std::vector<double> cells;
        if (next->getTotalCoverageValues(cells)) {
            // The old cells are stored with the old counts, so this block must stay ahead of the
            // two below that change them. When an edit goes from 5 to 4 columns, the old sheet
            // still gets 5 here.
            old->setTotalCoverageValuesEdited(totalCoverageValues, totalCoverageColumns, totalCoverageRows);
            totalCoverageValues = cells;
            record.setPowerChanged();
            record.setModelChanged();
        }
        int count = 0;
        if (next->numberInX0Direction.getModifiedValue(count)) {
            old->numberInX0Direction.setModifiedValue(totalCoverageColumns);
            // Changing the count neither resizes nor reorders the cell list; expand just reads it
            // with another row length. The value at index 4 is the last of the first row with 5
            // columns, but the first of the second row with 4.
            totalCoverageColumns = count;
            record.setPowerChanged();
            record.setModelChanged();
        }
        if (next->numberInY0Direction.getModifiedValue(count)) {
            old->numberInY0Direction.setModifiedValue(totalCoverageRows);
            totalCoverageRows = count;
            record.setPowerChanged();
            record.setModelChanged();
        }
    }
    // Runs for all data sets, also when the casts above fail, and after the die's own fields have
    // been taken.
    GOGenericObject::setData(newSet, oldSet, record);
}

void GODie::emptyHook(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<qardata::DieDataSet*>(dataSet);
    if (!sheet)
        return;
    sheet->powerUnit.initialise(powerUnitIndex);
    sheet->sizeLengthUnit.initialise(lengthUnitIndex);
    // Only the table in use is loaded, and the cells go with both counts because they are one flat
    // list. Sizes, powers and the two choices are not touched here, unlike in getData.
    if (sourceCode != 0) {
        sheet->numberInX0Direction.initialise(totalCoverageColumns);
        sheet->numberInY0Direction.initialise(totalCoverageRows);
        sheet->setTotalCoverageValues(totalCoverageValues, totalCoverageColumns, totalCoverageRows);
    } else {
        sheet->setDiscreteSources(discreteSources);
    }
}
