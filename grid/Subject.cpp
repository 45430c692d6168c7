#include "grid/Subject.h"

#include <algorithm>

void Subject::attach(Observer* observer) {
    if (observer && !isAttached(observer)) observers.push_back(observer);
}

void Subject::detach(Observer* observer) {
    auto at = std::find(observers.begin(), observers.end(), observer);
    if (at != observers.end()) observers.erase(at);
}

void Subject::notify() {
    // An observer may detach itself (or another) while it is told: walk a
    // copy so that nobody is skipped or told twice.
    const std::vector<Observer*> current = observers;
    for (Observer* observer : current) observer->update(this);
}

bool Subject::isAttached(const Observer* observer) const {
    return std::find(observers.begin(), observers.end(), observer) != observers.end();
}
