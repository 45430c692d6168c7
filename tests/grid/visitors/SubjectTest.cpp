/*
 * Checks Subject with observers that record their own update calls: notification order, repeated
 * and null attachments, detaching a stranger and detaching from inside update. In each test the
 * observers are declared before the subject, so they are destroyed after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "grid/Subject.h"

namespace {

struct Log : Observer {
    Log(std::vector<int>& calls, int id) : calls(calls), id(id) {}
    void update(Subject*) override { calls.push_back(id); }
    std::vector<int>& calls;
    int id;
};

TEST(SubjectTest, NotifiesInAttachOrderEachObserverOnce) {
    std::vector<int> calls;
    Log a(calls, 1), b(calls, 2), c(calls, 3);
    Subject subject;
    subject.attach(&a);
    subject.attach(&b);
    subject.attach(&a);
    subject.attach(&c);
    // Attaching a twice and attaching null must leave no trace: five attach calls end in three
    // updates.
    subject.attach(nullptr);
    subject.notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(subject.isAttached(&b));
}

TEST(SubjectTest, DetachClosesTheGapAndIgnoresStrangers) {
    std::vector<int> calls;
    Log a(calls, 1), b(calls, 2), c(calls, 3), stranger(calls, 9);
    Subject subject;
    subject.attach(&a);
    subject.attach(&b);
    subject.attach(&c);
    subject.detach(&stranger);
    subject.detach(&b);
    EXPECT_FALSE(subject.isAttached(&b));
    subject.notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(SubjectTest, AnObserverMayDetachItselfWhileTold) {
    struct Leaver : Observer {
        explicit Leaver(int& count) : count(count) {}
        void update(Subject* s) override {
            ++count;
            // The detach runs while notify is still going through the observers. If the removal
            // made it skip the next one, count would be 1 here, not 2.
            s->detach(this);
        }
        int& count;
    };
    int count = 0;
    Leaver first(count), second(count);
    Subject subject;
    subject.attach(&first);
    subject.attach(&second);
    subject.notify();
    EXPECT_EQ(count, 2);
    subject.notify();
    EXPECT_EQ(count, 2);
}

} // namespace
