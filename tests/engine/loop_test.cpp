/*
 * Drives an event loop by hand and checks what runs, in what order, and what falls silent. The
 * usual test registers callbacks that add a word to one shared list, steps the loop or dispatches
 * an event, then compares the list, so that both order and absence show. Listeners, timers and
 * transitions belong to a scope, and two scopes on the same loop show where one reaches into the
 * other. The last two tests cover easing curves and random numbers and need no loop.
 */
#include "engine/display/actor.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Event<int> ping{"ping"};
constexpr Event<> pong{"pong"};

struct Loop : testing::Test {
    Callback note(std::string word) {
        return [this, word = std::move(word)] { notes.push_back(word); };
    }

    // Declared before the scopes, the loop is destroyed after them.
    EventLoop loop;
    Scope scope{loop};
    Scope other{loop};
    std::vector<std::string> notes;
};

TEST_F(Loop, ListenersRunInOrderAndNestedEventsFinishFirst) {
    scope.listen(ping, [&](int value) {
        notes.push_back("first " + std::to_string(value));
        loop.events.dispatch(pong);
    });
    other.listen(ping, note("second"));
    other.listen(pong, note("nested"));

    EXPECT_FALSE(loop.events.dispatch(ping, 7));
    EXPECT_THAT(notes, ElementsAre("first 7", "nested", "second"));
}

TEST_F(Loop, ADispatchReportsATrueAnswerAndStillReachesEveryone) {
    scope.listen(pong, [] { return true; });
    other.listen(pong, note("heard"));
    EXPECT_TRUE(loop.events.dispatch(pong));
    EXPECT_THAT(notes, ElementsAre("heard"));
}

TEST_F(Loop, AListenerAddedTwiceIsThereOnce) {
    for (int time = 0; time < 2; ++time)
        scope.listen(pong, [&] { notes.emplace_back("heard"); });
    loop.events.dispatch(pong);
    EXPECT_THAT(notes, ElementsAre("heard"));
    EXPECT_EQ(loop.events.listenerCount(), 1);
}

TEST_F(Loop, ListenersRemovedOrAddedDuringADispatchAreNotCalledByIt) {
    Scope late{loop};
    // Forty characters are more than common libraries keep inside the string itself, so the
    // captured word is on the heap, where a listener destroyed during its own call would lose it.
    scope.listen(pong, [&, word = std::string(40, 'x')] {
        scope.unlisten(pong);
        other.clear();
        late.listen(pong, note("late"));
        notes.push_back(word.substr(0, 1)); // our own captures outlive our removal
    });
    other.listen(pong, note("removed"));

    loop.events.dispatch(pong);
    EXPECT_THAT(notes, ElementsAre("x"));
    loop.events.dispatch(pong);
    EXPECT_THAT(notes, ElementsAre("x", "late"));
}

TEST_F(Loop, TimersFireEarliestFirstAndNeverInTheStepThatStartedThem) {
    // All three fall due within one step: equal times run in the order they were started, and even
    // a delay of 0 waits for the next step.
    scope.after(10, note("c"));
    scope.after(1, [&] {
        notes.emplace_back("a");
        scope.after(0, note("next frame"));
    });
    scope.after(1, note("b"));
    loop.step();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
    loop.step();
    EXPECT_EQ(notes.back(), "next frame");
    EXPECT_EQ(loop.timers.count(), 0);
}

TEST_F(Loop, RepeatingTimersDoNotDrift) {
    int ticks = 0;
    int counted = 0;
    scope.every(70, [&] { ++ticks; });
    scope.every(
        500, [&] { ++counted; }, 3);
    // 70000 / 70 gives exactly 1000 ticks. A timer that counted anew from the step it fired in
    // would lose the remainder each time and fall short. The other stops after its 3 rounds.
    wait(loop, 70000);
    EXPECT_EQ(ticks, 1000);
    EXPECT_EQ(counted, 3);
}

TEST_F(Loop, ATimerCancelledInTheSameStepDoesNotFireAndAStaleHandleHarmsNobody) {
    Timer victim;
    scope.after(1, [&] { victim.cancel(); });
    Timer stale = victim = scope.after(2, note("victim"));
    loop.step();
    // New timers may take the place of the spent one; the old handle must not cancel them.
    for (const char* word : {"reused", "too"})
        scope.after(1, note(word));
    stale.cancel();
    loop.step();
    EXPECT_THAT(notes, ElementsAre("reused", "too"));
}

TEST_F(Loop, NothingOfAScopeRunsOnceItIsGone) {
    double number = 0;
    Callback handedOut;
    {
        Scope shortLived{loop};
        shortLived.listen(enterFrame, note("frame"));
        shortLived.after(1, note("timer"));
        shortLived.transition(number, 1, {.onComplete = note("complete"), .onCancel = note("cancel")});
        handedOut = shortLived.guard(note("guarded"));
    }
    wait(loop, 1000);
    handedOut();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(number, 0);
    EXPECT_EQ(loop.events.listenerCount() + loop.timers.count() + loop.transitions.count(), 0);
}

TEST_F(Loop, ATransitionReadsItsStartWhenItsDelayEnds) {
    Group object;
    scope.transition(object,
                     {.x = 100, .relative = true, .delay = 100, .onStart = note("start"), .onComplete = note("end")});
    wait(loop, 50);
    object.x = 20;
    wait(loop, 300);
    // The move starts at 100 ms from the x of that moment, 20, and lasts 500 ms by default: at 350
    // ms it is half done, 20 + 50.
    EXPECT_NEAR(object.x, 70, 1e-9);
    EXPECT_THAT(notes, ElementsAre("start"));
    wait(loop, 250);
    EXPECT_EQ(object.x, 120);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(Loop, TransitionsAreCancelledByHandleObjectOrTag) {
    Group first;
    Group second;
    Transition handle = scope.transition(first, {.x = 500, .onComplete = note("end"), .onCancel = note("handle")});
    other.transition(second, {.x = 500, .onCancel = note("object")});
    scope.transition(first, {.y = 500, .tag = "hint", .onCancel = note("tag")});
    other.transition(first, {.alpha = 0, .tag = "hint", .onComplete = note("another scope's tag")});
    wait(loop, 100);

    handle.cancel();
    // A second cancel does nothing, so the word appears once.
    handle.cancel();
    // An object's transitions are cancelled whichever scope started them, a tag's only in the
    // scope that asks.
    scope.cancelTransitions(second);
    scope.cancelTransitions("hint");
    wait(loop, 1000);
    EXPECT_THAT(notes, ElementsAre("handle", "object", "tag", "another scope's tag"));
    EXPECT_NEAR(first.x, 100, 1e-9);
}

TEST_F(Loop, ATransitionOutlivesItsTarget) {
    Group root;
    auto& target = root.add<Group>();
    scope.transition(target, {.x = 10, .onComplete = note("end")});
    wait(loop, 100);
    target.removeSelf();
    root.freeRemoved();
    // 483 ms of 500 have passed, so it takes one more step to complete, though the target is long
    // freed.
    wait(loop, 383);
    EXPECT_THAT(notes, IsEmpty());
    loop.step();
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Loop, ACycleGoesRoundUntilItsTargetIsRemoved) {
    Group object;
    const Transition cycle = scope.cycle(object, {{.x = 10, .time = 100, .onComplete = note("there")},
                                                  {.x = 0, .time = 100, .delay = 100, .onComplete = note("back")}});
    wait(loop, 350);
    // Out until 100 ms, pause until 200, back until 300: at 350 ms the second round is half way
    // out. It finishes that leg after the removal, hence the last word, and then stops.
    EXPECT_NEAR(object.x, 5, 1e-9);
    object.removeSelf();
    wait(loop, 1000);
    EXPECT_THAT(notes, ElementsAre("there", "back", "there"));
    EXPECT_FALSE(cycle.isRunning());
}

TEST_F(Loop, AnActorMayRemoveItselfFromItsOwnCallbackAndFallsSilentAtOnce) {
    Group root;
    auto& actor = root.add<Group>().add<Actor>(loop);
    const Handle<Actor> handle = actor;
    actor.scope.after(1, [&] {
        actor.parent()->removeSelf();
        actor.scope.after(1, note("started after removal"));
        // The actor's memory has to last until its callback returns, though it is already removed.
        actor.x = 1;
    });
    actor.scope.after(2, note("same frame"));
    actor.scope.listen(enterFrame, note("frame"));
    wait(loop, 100);
    EXPECT_FALSE(handle);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_THAT(notes, IsEmpty());
}

TEST(Easing, EveryCurveRunsWithoutJumpsFromZeroToOne) {
    // The loop relies on outBounce being the last curve in the enumeration.
    for (int ease = 0; ease <= static_cast<int>(Ease::outBounce); ++ease)
        for (int step = 0; step < 2000; ++step)
            ASSERT_NEAR(eased(Ease(ease), step / 2000.0), eased(Ease(ease), (step + 1) / 2000.0), 0.04) << ease;
    EXPECT_DOUBLE_EQ(eased(Ease::outQuad, 0.5), 0.75);
    EXPECT_NEAR(eased(Ease::outBack, 0.58), 1.1, 0.001);
    EXPECT_NEAR(eased(Ease::outBounce, 6.0 / 11), 0.75, 1e-9);
}

TEST(RandomNumbers, CoverTheirRangeEvenlyAndRepeatWithTheSeed) {
    Random random(1);
    std::array<int, 6> counts{};
    for (int draw = 0; draw < 60000; ++draw)
        ++counts.at(random.between(-2, 3) + 2);
    // Six values share 60000 draws, about 10000 each; 400 either way is over four standard
    // deviations.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(9600), testing::Lt(10400))));
    EXPECT_EQ(Random(5).fraction(), Random(5).fraction());
    EXPECT_GT(std::abs(Random(5).fraction() - Random(6).fraction()), 0.001);
}

} // namespace
} // namespace tombrelle::test
