/*
 * Tests the event bus: which handlers a push calls, in what order, and with what sender and
 * arguments. The listeners append marks to one journal owned by the fixture, and the Push helper
 * clears it before pushing, so each expected list covers a single push. Handlers are built from
 * methods, plain functions and callables with an owner and a tag, and removal is tested with a
 * freshly built equal handler rather than the registered one. Each fixture test has a bus of its
 * own; only the last one looks at the shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlatformFixture.h"
#include "ui/EventManager.h"

namespace zorbel {
namespace {

// Listeners write "<name>.<method>" into a shared journal.
struct Listener {
    Listener(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    void OnA(const std::any&, const Event&) { journal.push_back(name + ".A"); }
    void OnB(const std::any&, const Event&) { journal.push_back(name + ".B"); }
    void OnConst(const std::any&, const Event&) const { journal.push_back(name + ".C"); }

    // Each call builds a new handler. The removal tests depend on two of them for the same object
    // and method comparing equal.
    EventHandler A() { return EventHandler::Of<&Listener::OnA>(this); }
    EventHandler B() { return EventHandler::Of<&Listener::OnB>(this); }

    std::string name;
    // Held by reference so that several listeners write into one sequence; the vector must outlive
    // them.
    std::vector<std::string>& journal;
};

// Adds nothing of its own: it exists to supply a derived pointer for a method named through the
// base.
struct DerivedListener : Listener {
    using Listener::Listener;
};

// A plain function has no object to carry the journal, so it reaches it through this pointer. It
// is set only between SetUp and TearDown, and FreeHandler does not check it, so that handler must
// run inside a fixture test.
std::vector<std::string>* gJournal = nullptr;
void FreeHandler(const std::any&, const Event&) {
    gJournal->push_back("free");
}

class EventManagerTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        gJournal = &journal;
    }
    void TearDown() override {
        gJournal = nullptr;
        PlatformFixture::TearDown();
    }
    // Returns a copy, so a result stays as it was when a later push clears the journal.
    std::vector<std::string> Push(std::string_view type) {
        journal.clear();
        bus.PushEvent(type);
        return journal;
    }
    using Calls = std::vector<std::string>;

    // Declared before the listeners, which bind a reference to it when the fixture is built, and
    // so destroyed after them.
    std::vector<std::string> journal;
    EventManager bus;
    Listener a{"a", journal};
    Listener b{"b", journal};
};

TEST_F(EventManagerTest, ChainRunsInRegistrationOrderWithSenderAndArguments) {
    bus.Register("e", a.A());
    bus.Register("e", b.A());
    bus.Register("e", a.B());
    bus.Register("e", &FreeHandler);
    bus.Register("other", b.B());
    EXPECT_EQ(Push("e"), (Calls{"a.A", "b.A", "a.B", "free"}));
    EXPECT_EQ(Push("other"), (Calls{"b.B"}));
    EXPECT_EQ(Push("unknown"), Calls{});
    EXPECT_EQ(Push("E"), Calls{});  // names are case-sensitive

    Event seen;
    std::string seenSender;
    // The callable captures locals of this test by reference, so nothing may push "data" after the
    // test body ends.
    bus.Register("data", EventHandler::Bind(&a, 1, [&](const std::any& sender, const Event& e) {
                     // The pointer form of any_cast gives null for an empty or differently typed
                     // sender instead of throwing, which is how a push without a sender yields "".
                     const auto* text = std::any_cast<std::string>(&sender);
                     seenSender = text ? *text : "";
                     seen = e;
                 }));
    // The explicit std::string matters: a bare literal would be stored in the std::any as const
    // char*, and the casts to std::string below would throw.
    bus.PushEvent("data", std::string("button"), {42, std::string("x")});
    EXPECT_EQ(seen.type, "data");
    EXPECT_EQ(seenSender, "button");
    EXPECT_EQ(std::any_cast<std::string>(seen.obj), "button");
    ASSERT_EQ(seen.eventArgs.args.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(seen.eventArgs.args[0]), 42);
    EXPECT_EQ(std::any_cast<std::string>(seen.eventArgs.args[1]), "x");

    // Pushed with no sender and no arguments.
    bus.PushEvent("data");
    EXPECT_FALSE(seen.obj.has_value());
    EXPECT_EQ(seenSender, "");
    EXPECT_TRUE(seen.eventArgs.args.empty());
}

TEST_F(EventManagerTest, UnRegisterRemovesOnlyTheLastEqualHandler) {
    bus.Register("e", a.A());
    bus.Register("e", b.A());
    bus.Register("e", a.A());
    // The chain is a.A, b.A, a.A. Dropping the last equal link leaves a.A, b.A, while dropping the
    // first would leave b.A, a.A.
    bus.UnRegister("e", a.A());
    // Had the first link gone, b would run first.
    EXPECT_EQ(Push("e"), (Calls{"a.A", "b.A"}));
    bus.UnRegister("e", a.A());
    EXPECT_EQ(Push("e"), (Calls{"b.A"}));
}

TEST_F(EventManagerTest, IdentityIsTargetObjectAndMethod) {
    bus.Register("e", a.A());
    bus.Register("e", a.B());
    bus.Register("e", b.A());
    // This handler shares its object with b.A and its method with a.B, so a comparison of only one
    // of the two would remove a wrong link.
    bus.UnRegister("e", b.B());  // never registered: nothing happens
    EXPECT_EQ(Push("e"), (Calls{"a.A", "a.B", "b.A"}));
    bus.UnRegister("e", a.B());
    EXPECT_EQ(Push("e"), (Calls{"a.A", "b.A"}));

    // Through a derived-class pointer the same object and method are the same link.
    DerivedListener d{"d", journal};
    bus.Register("e", EventHandler::Of<&Listener::OnA>(&d));
    // If the two pointers were taken for different objects, the link would stay and the next push
    // would end with "d.A".
    bus.UnRegister("e", EventHandler::Of<&Listener::OnA>(static_cast<Listener*>(&d)));
    EXPECT_EQ(Push("e"), (Calls{"a.A", "b.A"}));

    // Const methods, plain functions and callables with an owner and a tag.
    const Listener& constA = a;
    bus.Register("f", EventHandler::Of<&Listener::OnConst>(&constA));
    bus.Register("f", &FreeHandler);
    // The two callables share an owner and differ in the tag, 7 or 8, which is what tells them
    // apart on removal.
    bus.Register("f", EventHandler::Bind(&b, 7, [&](const std::any&, const Event&) {
                     journal.push_back("bound7");
                 }));
    bus.Register("f", EventHandler::Bind(&b, 8, [&](const std::any&, const Event&) {
                     journal.push_back("bound8");
                 }));
    EXPECT_EQ(Push("f"), (Calls{"a.C", "free", "bound7", "bound8"}));
    // The callable takes no part in the comparison, so an empty one with the same owner and tag is
    // enough to remove the link.
    bus.UnRegister("f", EventHandler::Bind(&b, 7, nullptr));
    bus.UnRegister("f", &FreeHandler);
    bus.UnRegister("f", EventHandler::Of<&Listener::OnConst>(&constA));
    EXPECT_EQ(Push("f"), (Calls{"bound8"}));
}

TEST_F(EventManagerTest, PushAfterEveryHandlerWasRemovedDoesNothing) {
    bus.UnRegister("nobody", a.A());  // a name without an entry
    bus.Register("e", a.A());
    bus.Register("e", a.A());
    // Duplicates are separate links, so one removal takes away one of the two.
    bus.UnRegister("e", a.A());
    EXPECT_EQ(Push("e"), (Calls{"a.A"}));
    bus.UnRegister("e", a.A());
    bus.UnRegister("e", a.A());  // an empty chain stays empty
    EXPECT_EQ(Push("e"), Calls{});
    // The emptied entry still takes new registrations.
    bus.Register("e", b.A());
    EXPECT_EQ(Push("e"), (Calls{"b.A"}));
}

// A push runs the chain as it stood at its start. The first push starts with first, b.A; it adds
// late.A and removes b.A, yet b.A still runs. The second starts with first, late.A and adds
// another late.A, which is heard only in the third.
TEST_F(EventManagerTest, ChangesDuringAPushApplyFromTheNextPush) {
    // The bus keeps handlers that point at this local, so no push of "e" may follow the test body.
    Listener late{"late", journal};
    bus.Register("e", EventHandler::Bind(&a, 0, [&](const std::any&, const Event&) {
                     journal.push_back("first");
                     bus.Register("e", late.A());
                     bus.UnRegister("e", b.A());
                 }));
    bus.Register("e", b.A());
    EXPECT_EQ(Push("e"), (Calls{"first", "b.A"}));
    // Now: first, late.A (b was removed; each push adds another late.A).
    EXPECT_EQ(Push("e"), (Calls{"first", "late.A"}));
    EXPECT_EQ(Push("e"), (Calls{"first", "late.A", "late.A"}));
}

TEST_F(EventManagerTest, ReleaseRemovesEverything) {
    bus.Register("e", a.A());
    bus.Register("f", b.A());
    bus.Release();
    EXPECT_EQ(Push("e"), Calls{});
    EXPECT_EQ(Push("f"), Calls{});
    bus.Register("e", b.B());
    EXPECT_EQ(Push("e"), (Calls{"b.B"}));

    // Released from inside a push: the running chain still completes.
    bus.Register("e",
                 EventHandler::Bind(&a, 0, [&](const std::any&, const Event&) { bus.Release(); }));
    bus.Register("e", a.A());
    // The chain is b.B from above, the releasing callable, then a.A. The callable leaves no mark
    // itself, and a.A shows that the links after it still ran.
    EXPECT_EQ(Push("e"), (Calls{"b.B", "a.A"}));
    EXPECT_EQ(Push("e"), Calls{});
}

// Covers three ways to be empty: no callable, a null function pointer and a method on a null
// object. Each must log one error and add no link, hence three errors and a silent push.
TEST_F(EventManagerTest, EmptyHandlersAreRefusedWithALogLine) {
    bus.Register("e", EventHandler::Bind(&a, 0, nullptr));
    // The cast gives the null its function pointer type, so that the handler is built as one for a
    // plain function.
    bus.Register("e", EventHandler(static_cast<EventHandler::Function>(nullptr)));
    bus.Register("e", EventHandler::Of<&Listener::OnA>(static_cast<Listener*>(nullptr)));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(Push("e"), Calls{});
}

TEST_F(EventManagerTest, SharedInstance) {
    // Addresses are compared, so two equal but separate objects would fail.
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
    EXPECT_TRUE(EventManager::Instance().Init());
}

}  // namespace
}  // namespace zorbel
