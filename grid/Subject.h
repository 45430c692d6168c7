#ifndef QARCORE_GRID_SUBJECT_H
#define QARCORE_GRID_SUBJECT_H

#include <vector>

class Subject;

// What a subject tells when something worth looking at happened; the
// observer asks the subject itself for the details.
class Observer {
public:
    virtual void update(Subject* subject) = 0;
    virtual ~Observer() = default;
};

// Keeps the observers that want to hear from it, in attach order and each
// once, and tells them all in that order. The observers are not owned.
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    virtual ~Subject() = default;

    // Appends the observer unless it is already there; null is ignored.
    virtual void attach(Observer* observer);
    // Removes it, keeping the order of the others; nothing when absent.
    virtual void detach(Observer* observer);
    virtual void notify();

    bool isAttached(const Observer* observer) const;

private:
    std::vector<Observer*> observers;
};

#endif
