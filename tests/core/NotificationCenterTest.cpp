/*
 * Tests which observers a posted notification reaches, what object they receive, and what happens
 * when a callback changes the observer list in the middle of a post. The tests register lambdas on
 * the one shared center, using the address of a fixture member as the target, then post by name
 * and compare what the lambdas recorded. The center and the Director are process-wide, so the
 * fixture clears both after a test; otherwise observers would leak into the next one. Most lambdas
 * capture locals by reference, which is why they must not outlive the test body.
 */
#include "core/AutoreleasePool.h"
#include "core/Director.h"
#include "core/Integer.h"
#include "core/NotificationCenter.h"
#include "core/RefPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace loom;

namespace {

class Notifications : public ::testing::Test {
protected:
    // Runs after the test body has returned, when the locals captured by the lambdas are already
    // gone, so nothing may post between the end of the body and removeAll.
    void TearDown() override {
        center.removeAll();
        Director::getInstance().reset();
    }

    // A reference to the singleton, so tests in this fixture all work on the same observer list.
    NotificationCenter& center = NotificationCenter::getInstance();
    // Observer identities; only their addresses matter.
    int hud = 0, map = 0, dialog = 0;
};

// What an observer heard: the integer value, -1 for no object, -2 for some other object.
int heard(Ref* obj) {
    // Null has to be sorted out first: dynamic_cast of a null pointer gives null too, and "no
    // object" would then be reported as -2.
    if (!obj) return -1;
    auto* n = dynamic_cast<Integer*>(obj);
    return n ? n->getValue() : -2;
}

} // namespace

TEST_F(Notifications, NumbersTravelAsTheIntegerValueOfTheObject) {
    std::vector<int> scores, steps;
    // This observer casts without a check, so only postNotificationInt may be used with its name.
    // The step observer goes through heard() because it is also sent a post without an object.
    center.addObserver(&hud, [&](Ref* obj) { scores.push_back(static_cast<Integer*>(obj)->getValue()); }, "CandyUpdateScore");
    center.addObserver(&hud, [&](Ref* obj) { steps.push_back(heard(obj)); }, "CandyUpdateStep");
    center.postNotificationInt("CandyUpdateScore", 1500);
    center.postNotificationInt("CandyUpdateScore", -3);
    // A plain post hands over null, heard as -1, while the integer 0 on the next line arrives as
    // an object holding 0. Zero is thus told apart from "no object".
    center.postNotification("CandyUpdateStep");
    center.postNotificationInt("CandyUpdateStep", 0);
    center.postNotification("NobodyListens");
    EXPECT_EQ(scores, (std::vector<int>{1500, -3}));
    EXPECT_EQ(steps, (std::vector<int>{-1, 0}));
}

TEST_F(Notifications, EveryObserverOfTheNameHearsItInOrderOfRegistration) {
    std::string order;
    center.addObserver(&hud, [&](Ref*) { order += 'h'; }, "CandyChangeProp");
    center.addObserver(&map, [&](Ref*) { order += 'm'; }, "CandyChangeProp");
    // Listens to a different name, so a 'd' in the result would mean that names are mixed up.
    center.addObserver(&dialog, [&](Ref*) { order += 'd'; }, "CandyUpdatePower");
    center.postNotification("CandyChangeProp");
    EXPECT_EQ(order, "hm");
}

TEST_F(Notifications, ObjectFilter) {
    // The table below keeps raw pointers, so these two owners must live as long as the loop that
    // uses it.
    RefPtr<Integer> marker = Integer::create(77);
    RefPtr<Integer> other = Integer::create(5);
    struct Case {
        const char* what;
        Ref* filter;
        Ref* posted;
        int expected;  // what the observer hears; 0 = not called
    };
    const Case cases[] = {
        {"no filter, no object", nullptr, nullptr, -1},
        {"no filter, an object", nullptr, other.get(), 5},
        {"filter, the same object", marker.get(), marker.get(), 77},
        {"filter, another object", marker.get(), other.get(), 0},
        {"filter, no object: the filter is handed over", marker.get(), nullptr, 77},
    };
    for (const Case& c : cases) {
        // No object in the table holds 0, and a missing object gives -1, so 0 can only mean that
        // the callback did not run.
        int got = 0;
        center.addObserver(&hud, [&](Ref* obj) { got = heard(obj); }, "CandyFinishProp", c.filter);
        center.postNotification("CandyFinishProp", c.posted);
        EXPECT_EQ(got, c.expected) << c.what;
        // The lambda refers to this round's got, which goes out of scope here, so the observer has
        // to go before the next row.
        center.removeAllObservers(&hud);
    }
}

TEST_F(Notifications, FilterStaysAliveWithItsObserver) {
    int got = 0;
    // No RefPtr holds the 31. Once the pool is cleared, only the observer's own hold on its filter
    // can keep the object alive.
    center.addObserver(&hud, [&](Ref* obj) { got = heard(obj); }, "CandyFinishProp", Integer::create(31));
    AutoreleasePool::getInstance().clear();  // the end of the frame the marker was made in
    // Posted without an object, so the filter itself is handed over and its value can be read.
    center.postNotification("CandyFinishProp");
    EXPECT_EQ(got, 31);
}

TEST_F(Notifications, PostedObjectLivesUntilEveryObserverHasRun) {
    RefPtr<Integer> value = Integer::create(12);
    // Takes away the pool's reference and leaves value as the only owner before the post.
    AutoreleasePool::getInstance().clear();
    std::vector<int> got;
    center.addObserver(&hud, [&](Ref* obj) {
        got.push_back(heard(obj));
        value.reset();  // drops what was the last reference
    }, "CandyUpdateScore");
    // Runs after hud's callback has reset value. It can still read 12 only if the center holds the
    // object until the whole post is over.
    center.addObserver(&map, [&](Ref* obj) { got.push_back(heard(obj)); }, "CandyUpdateScore");
    center.postNotification("CandyUpdateScore", value.get());
    EXPECT_EQ(got, (std::vector<int>{12, 12}));
}

TEST_F(Notifications, ObserverRemovedDuringAPostIsNotCalled) {
    std::string order;
    // Registered first, so it runs first and takes map out before map's turn. The dialog behind
    // the gap must still be reached, giving "hd".
    center.addObserver(&hud, [&](Ref*) {
        order += 'h';
        center.removeObserver(&map, "CandyUpdateTarget");
    }, "CandyUpdateTarget");
    center.addObserver(&map, [&](Ref*) { order += 'm'; }, "CandyUpdateTarget");
    center.addObserver(&dialog, [&](Ref*) { order += 'd'; }, "CandyUpdateTarget");
    center.postNotification("CandyUpdateTarget");
    EXPECT_EQ(order, "hd");
}

TEST_F(Notifications, ObserverMayRemoveItselfOrEveryoneDuringAPost) {
    int selfCalls = 0, laterCalls = 0;
    center.addObserver(&hud, [&](Ref*) {
        ++selfCalls;
        // Removes the entry whose callback is running at this moment. The post must survive that
        // and go on to map.
        center.removeAllObservers(&hud);
    }, "CandyUpdateStep");
    center.addObserver(&map, [&](Ref*) {
        ++laterCalls;
        center.removeAll();
    }, "CandyUpdateStep");
    // Adds 100 rather than 1 so that a wrong call stands out: laterCalls would be 101. In the
    // first post map removes everyone before the dialog's turn, and the second post finds nobody.
    center.addObserver(&dialog, [&](Ref*) { laterCalls += 100; }, "CandyUpdateStep");
    center.postNotification("CandyUpdateStep");
    center.postNotification("CandyUpdateStep");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(center.getObserverCount(), 0u);
}

TEST_F(Notifications, ObserverAddedDuringAPostHearsTheNextOne) {
    int late = 0;
    center.addObserver(&hud, [&](Ref*) {
        // The check makes the registration happen once. In the first post map is added but not
        // called, so late stays 0; the second post reaches it and late becomes 1.
        if (!center.hasObserver(&map, "CandyUpdatePower")) center.addObserver(&map, [&](Ref*) { ++late; }, "CandyUpdatePower");
    }, "CandyUpdatePower");
    center.postNotification("CandyUpdatePower");
    EXPECT_EQ(late, 0);
    center.postNotification("CandyUpdatePower");
    EXPECT_EQ(late, 1);
}

TEST_F(Notifications, RemovingByNameAndByTarget) {
    int hudCalls = 0, mapCalls = 0;
    center.addObserver(&hud, [&](Ref*) { ++hudCalls; }, "CandyChangeProp");
    center.addObserver(&hud, [&](Ref*) { ++hudCalls; }, "CandyUpdateScore");
    center.addObserver(&map, [&](Ref*) { ++mapCalls; }, "CandyChangeProp");

    // Only the pair of target and name goes: hud keeps its score observer and map keeps the same
    // name. The two posts below then count one call for each of them.
    center.removeObserver(&hud, "CandyChangeProp");
    center.postNotification("CandyChangeProp");
    center.postNotification("CandyUpdateScore");
    EXPECT_EQ(hudCalls, 1);
    EXPECT_EQ(mapCalls, 1);

    // The result is the number of observers removed. One of hud's two is already gone, so the
    // first call gives 1 and the second finds nothing.
    EXPECT_EQ(center.removeAllObservers(&hud), 1);
    EXPECT_EQ(center.removeAllObservers(&hud), 0);
    center.postNotification("CandyUpdateScore");
    center.postNotification("CandyChangeProp");
    EXPECT_EQ(hudCalls, 1);
    // Two posts of "CandyChangeProp" have reached map, one before and one after hud was removed
    // entirely.
    EXPECT_EQ(mapCalls, 2);
}

TEST_F(Notifications, AddingTheSameTargetAndNameAgainReplacesTheObserver) {
    std::string calls;
    center.addObserver(&hud, [&](Ref*) { calls += 'a'; }, "CandyChangeProp");
    center.addObserver(&hud, [&](Ref*) { calls += 'b'; }, "CandyChangeProp");
    center.postNotification("CandyChangeProp");
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(center.getObserverCount(), 1u);
}

// An observer without a callback hears nothing, but it neither stops the post on its way to the
// observers after it nor loses its place: a callback added later for it replaces it.
TEST_F(Notifications, AnEmptyCallbackIsSkippedAndTheOthersStillHear) {
    std::vector<int> heardByMap;
    center.addObserver(&hud, nullptr, "CandyUpdateMusic");
    center.addObserver(&map, [&](Ref* obj) { heardByMap.push_back(heard(obj)); }, "CandyUpdateMusic");
    center.postNotificationInt("CandyUpdateMusic", 3);
    EXPECT_EQ(heardByMap, (std::vector<int>{3}));
    EXPECT_TRUE(center.hasObserver(&hud, "CandyUpdateMusic"));

    int heardByHud = 0;
    center.addObserver(&hud, [&](Ref*) { ++heardByHud; }, "CandyUpdateMusic");
    center.postNotification("CandyUpdateMusic");
    EXPECT_EQ(heardByHud, 1);
    // The second post carried no object, so map adds -1 after the 3.
    EXPECT_EQ(heardByMap, (std::vector<int>{3, -1}));
    // Hud's new callback took over the empty entry instead of adding a third one.
    EXPECT_EQ(center.getObserverCount(), 2u);
}
