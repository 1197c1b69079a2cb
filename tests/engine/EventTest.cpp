/*
 * Exercises an event whose listeners add, remove and invoke while it is already calling them. Each
 * table entry registers listeners in a fresh World, and the parameterised test then runs numbered
 * Invokes and compares the log of each one. The expected logs state one rule: removals take effect
 * at once, while additions wait until the outermost running Invoke has ended. Two plain tests
 * cover ids and argument passing outside such nesting.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;

namespace {

// Listeners write "<name><value>" into the log; each Invoke's log is compared on its own.
struct World {
    Event<int> event;
    std::vector<std::string> log;
    // Listeners read these through the World when they run, not when they are registered. That
    // lets a listener remove itself, although its id is assigned only after its lambda has been
    // built.
    Event<int>::Id a = 0, b = 0, c = 0;

    // The returned listener captures this, so the World must stay at one address for as long as
    // its event may call it.
    Event<int>::Listener Logs(std::string name) {
        return [this, name](int v) { log.push_back(name + std::to_string(v)); };
    }
};

// setup is a plain function pointer, so its lambda can capture nothing and all state has to go
// through the World. countAfter is checked after the last Invoke listed.
struct ReentrancyCase {
    const char* name;
    void (*setup)(World&);
    std::vector<std::vector<std::string>> invokes;  // the log of Invoke(1), Invoke(2), ...
    size_t countAfter;
};

// The names are long on purpose: a capture on the heap shows under ASan when a running listener
// is destroyed or moved.
const ReentrancyCase kReentrancy[] = {
    {"AddDuringCallWaitsForTheNextInvoke",
     [](World& w) {
         w.a = w.event.AddListener([&w, name = std::string(40, 'a')](int v) {
             if (v == 1)
                 for (int i = 0; i < 5; ++i) w.event.AddListener(w.Logs("added"));
             // name is read after the five additions, so the running listener's captures must
             // survive any growth of the listener storage.
             w.log.push_back(name.substr(0, 1) + std::to_string(v));
         });
     },
     {{"a1"}, {"a2", "added2", "added2", "added2", "added2", "added2"}},
     6},
    {"RemoveSelfStillFinishesAndOthersRun",
     [](World& w) {
         w.a = w.event.AddListener([&w, name = std::string(40, 'a')](int v) {
             // The listener removes itself before it uses name, so its callable must stay alive
             // until the call returns.
             w.event.RemoveListener(w.a);
             w.log.push_back(name.substr(0, 1) + std::to_string(v));
         });
         w.b = w.event.AddListener(w.Logs("b"));
     },
     {{"a1", "b1"}, {"b2"}},
     1},
    {"RemoveALaterOneSkipsItAtOnce",
     [](World& w) {
         w.a = w.event.AddListener([&w](int v) {
             w.log.push_back("a" + std::to_string(v));
             // This runs on each Invoke; from the second one on, the id is already gone and the
             // removal must do nothing.
             w.event.RemoveListener(w.b);
         });
         w.b = w.event.AddListener(w.Logs("b"));
         w.c = w.event.AddListener(w.Logs("c"));
     },
     {{"a1", "c1"}, {"a2", "c2"}},
     2},
    {"RemoveAnEarlierOneFromTheNextInvoke",
     [](World& w) {
         w.a = w.event.AddListener(w.Logs("a"));
         w.b = w.event.AddListener([&w](int v) {
             w.log.push_back("b" + std::to_string(v));
             // The earlier listener has already logged "a1" by now, so its removal first shows in
             // the second Invoke.
             w.event.RemoveListener(w.a);
         });
     },
     {{"a1", "b1"}, {"b2"}},
     1},
    {"RemoveAllStopsTheRestAndKeepsOnesAddedAfter",
     [](World& w) {
         w.a = w.event.AddListener([&w](int v) {
             w.log.push_back("a" + std::to_string(v));
             w.event.AddListener(w.Logs("lost"));
             // Drops "lost", which is still waiting, the running listener itself and the one
             // behind it. "kept" is added afterwards, so it alone remains, giving a count of 1.
             w.event.RemoveAllListeners();
             w.event.AddListener(w.Logs("kept"));
         });
         w.b = w.event.AddListener(w.Logs("b"));
     },
     {{"a1"}, {"kept2"}, {"kept3"}},
     1},
    {"RemoveOneAddedDuringTheSameCall",
     [](World& w) {
         w.a = w.event.AddListener([&w](int v) {
             w.log.push_back("a" + std::to_string(v));
             if (v == 1)
                 w.event.RemoveListener(w.event.AddListener(w.Logs("never")));
         });
     },
     {{"a1"}, {"a2"}},
     1},
    {"NestedInvokeCallsTheSameListOnce",
     [](World& w) {
         w.a = w.event.AddListener([&w](int v) {
             w.log.push_back("a" + std::to_string(v));
             // Limits nesting to one level: Invoke(1) starts Invoke(11), which starts no other.
             // The "late" added during Invoke(1) is first called by 12 and 2, and a second one is
             // added meanwhile, so the count ends at 4.
             if (v < 10) {
                 w.event.AddListener(w.Logs("late"));  // neither the nested nor this Invoke calls it
                 w.event.Invoke(v + 10);
             }
         });
         w.b = w.event.AddListener(w.Logs("b"));
     },
     {{"a1", "a11", "b11", "b1"}, {"a2", "a12", "b12", "late12", "b2", "late2"}},
     4},
    {"RemovedInsideANestedInvokeIsSkippedByTheOuterOne",
     [](World& w) {
         w.a = w.event.AddListener([&w](int v) {
             w.log.push_back("a" + std::to_string(v));
             if (v < 10)
                 w.event.Invoke(v + 10);
         });
         w.b = w.event.AddListener([&w](int v) {
             w.log.push_back("b" + std::to_string(v));
             // Runs first inside the nested call, as "b11", before either Invoke has reached the
             // third listener, so neither of them calls it.
             w.event.RemoveListener(w.c);
         });
         w.c = w.event.AddListener(w.Logs("c"));
     },
     {{"a1", "a11", "b11", "b1"}, {"a2", "a12", "b12", "b2"}},
     2},
};

class EventReentrancy : public ::testing::TestWithParam<ReentrancyCase> {};

TEST_P(EventReentrancy, ChangesDuringACallFollowOneRule) {
    const ReentrancyCase& c = GetParam();
    World w;
    c.setup(w);
    for (size_t i = 0; i < c.invokes.size(); ++i) {
        w.log.clear();
        // The argument is the Invoke's number, so a logged "a2" shows which call produced it.
        w.event.Invoke(static_cast<int>(i + 1));
        EXPECT_EQ(w.log, c.invokes[i]) << "Invoke " << i + 1;
    }
    EXPECT_EQ(w.event.ListenerCount(), c.countAfter);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which the table's name strings must respect.
INSTANTIATE_TEST_SUITE_P(Event, EventReentrancy, ::testing::ValuesIn(kReentrancy),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

TEST(Event, IdsRemoveExactlyTheirListener) {
    World w;
    w.a = w.event.AddListener(w.Logs("a"));
    w.b = w.event.AddListener(w.Logs("b"));
    w.c = w.event.AddListener(w.Logs("c"));
    // Zero is reserved to mean "no listener", so it must not be handed out as an id.
    EXPECT_NE(w.a, 0u);
    EXPECT_NE(w.a, w.b);
    EXPECT_NE(w.b, w.c);
    w.event.RemoveListener(w.b);
    w.event.RemoveListener(w.b);       // twice
    w.event.RemoveListener(0);         // "no listener"
    w.event.RemoveListener(w.c + 99);  // never handed out
    w.event.Invoke(7);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a7", "c7"}));
    EXPECT_EQ(w.event.ListenerCount(), 2u);

    // Ids are not reused after a removal.
    EXPECT_GT(w.event.AddListener(w.Logs("d")), w.c);
    w.event.RemoveAllListeners();
    EXPECT_EQ(w.event.ListenerCount(), 0u);
    w.log.clear();
    w.event.Invoke(8);
    EXPECT_TRUE(w.log.empty());
}

TEST(Event, ReferenceArgumentsReachEveryListenerUnchanged) {
    Event<const std::string&, int> event;
    std::string seen;
    event.AddListener([&](const std::string& s, int n) { seen += s + std::to_string(n); });
    // "x3x6" needs the listeners to run in the order they were added and the second one to receive
    // the same string and the same 3 as the first.
    event.AddListener([&](const std::string& s, int n) { seen += s + std::to_string(n * 2); });
    const std::string value = "x";
    event.Invoke(value, 3);
    EXPECT_EQ(seen, "x3x6");
}
