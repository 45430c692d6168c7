/*
 * Forwards filling to the location sheet unchanged, hands the attachments' notifier to each new
 * sheet, and leaves the list of find criteria as it was.
 */
#include "datasets/object/MonitorPointDataSet.h"

namespace qardata {

MonitorPointDataSet::MonitorPointDataSet(AttributeNotifierInterface* notifier) : LocationDataSet(notifier) {}

MonitorPointDataSet::~MonitorPointDataSet() = default;

void MonitorPointDataSet::fillPropertySheet(PropertySheet* sheet) { LocationDataSet::fillPropertySheet(sheet); }

DataSet* MonitorPointDataSet::createNew() { return new MonitorPointDataSet(attachments.getAttributeNotifier()); }

void MonitorPointDataSet::getFindPropertyList(std::vector<Property*>&) {}

} // namespace qardata
