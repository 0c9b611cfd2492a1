/*
 * Exercises ChangeLanguageEvent while its listener list changes or a listener throws in the middle
 * of a raise. Listeners write to captured locals, whose contents then show who ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "shell/localization/ChangeLanguageEvent.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

TEST(ChangeLanguageEventTest, ARemovedListenerIsNotCalledEvenDuringTheRaise) {
    shell::ChangeLanguageEvent event;
    std::string calls;
    // Declared before the first listener, which captures it by reference and so sees the token
    // assigned later.
    shell::ChangeLanguageEvent::Token second = 0;
    event.Add([&] {
        calls += "a";
        event.Remove(second);  // an earlier label destroys a later one
    });
    second = event.Add([&] { calls += "b"; });
    shell::ChangeLanguageEvent::Token self = 0;
    self = event.Add([&] {
        calls += "c";
        event.Remove(self);
    });
    event.Add([&] { calls += "d"; });
    event.Raise();
    // "a" removes "b" before its turn, "c" runs and removes itself, and "d" still runs; the second
    // raise adds only "ad".
    EXPECT_EQ(calls, "acd");
    event.Raise();
    EXPECT_EQ(calls, "acdad");
    EXPECT_EQ(event.Count(), 2);
    event.Remove(second);  // removing twice changes nothing
    EXPECT_EQ(event.Count(), 2);
}

TEST(ChangeLanguageEventTest, AFailingListenerIsLoggedAndTheRestStillRun) {
    shell::ChangeLanguageEvent event;
    int after = 0;
    event.Add([] { throw std::runtime_error("label gone"); });
    event.Add([&] { ++after; });
    LogCapture log;
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "label gone"), 1);
}

TEST(ChangeLanguageEventTest, AListenerAddedDuringTheRaiseWaitsForTheNextOne) {
    shell::ChangeLanguageEvent event;
    int added = 0;
    event.Add([&] {
        // The guard stops the second raise from adding another listener.
        if (event.Count() == 1) event.Add([&] { ++added; });
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
}

}  // namespace
