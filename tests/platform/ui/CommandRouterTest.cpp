/*
 * These tests build a CommandRouter whose route is the active view, then the frame, then the
 * application, and check how it settles each command id. The first target on the route with a
 * plain handler runs it. An update handler on any target of the route sets the enabled, check,
 * radio and text state, and a disabled command is not run. Range handlers get the id, and the
 * route keeps working when a target is destroyed, when a handler swaps the active view, or when
 * the router goes before its targets.
 */
#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::CommandRouter;
using platform::CommandTarget;
using platform::CommandUi;

namespace {

// A target that logs which of its handlers ran.
struct LoggingTarget : CommandTarget {
    // The log is held by reference, so the vector the test owns must outlive every LoggingTarget
    // made from it.
    LoggingTarget(const char* name, std::vector<std::string>& log) : name(name), log(log) {}
    void handle(int id)
    {
        // Each run appends "name:id", so the expected log shows which target took each command and
        // in what order.
        commandMap().on(id, [this, id] { log.push_back(name + ":" + std::to_string(id)); });
    }
    std::string name;
    std::vector<std::string>& log;
};

} // namespace

// Trace: 1 is handled by view and frame, so the view runs it. 2 is handled by frame and app, so
// the frame runs it. Only the app handles 3. Nobody handles 4, so execute returns false and
// nothing is logged.
TEST(CommandRouter, TheFirstTargetOnTheRouteTakesTheCommand)
{
    std::vector<std::string> log;
    LoggingTarget view("view", log), frame("frame", log), app("app", log);
    view.handle(1);
    frame.handle(1);
    frame.handle(2);
    app.handle(2);
    app.handle(3);
    CommandRouter router;
    router.setActiveView(&view);
    router.setFrame(&frame);
    router.setApplication(&app);

    EXPECT_TRUE(router.execute(1));
    EXPECT_TRUE(router.execute(2));
    EXPECT_TRUE(router.execute(3));
    EXPECT_FALSE(router.execute(4));
    EXPECT_EQ(log, (std::vector<std::string>{"view:1", "frame:2", "app:3"}));
}

TEST(CommandRouter, ACommandNobodyHandlesShowsDisabledAndDoesNotRun)
{
    std::vector<std::string> log;
    LoggingTarget view("view", log);
    view.handle(10);
    CommandRouter router;
    router.setActiveView(&view);

    EXPECT_TRUE(router.query(10).isEnabled());
    EXPECT_FALSE(router.query(11).isEnabled());
    EXPECT_FALSE(router.execute(11));

    // An empty route: everything disabled.
    CommandRouter empty;
    // A router with no view, frame or application set still answers queries and reports every id
    // disabled.
    EXPECT_FALSE(empty.query(10).isEnabled());
}

TEST(CommandRouter, AnUpdateHandlerDecidesEvenAgainstAnEarlierPlainHandler)
{
    std::vector<std::string> log;
    LoggingTarget view("view", log), frame("frame", log);
    view.handle(5);
    // The frame keeps the state of 5 (like the print-preview check mark),
    // the view does the work.
    bool enabled = false;
    // The lambda reads `enabled` by reference, so setting it to true later changes the next query
    // and execute without registering again.
    frame.commandMap().onUpdate(5, [&](CommandUi& ui) {
        ui.enable(enabled);
        ui.setCheck(1);
    });
    CommandRouter router;
    router.setActiveView(&view);
    router.setFrame(&frame);

    EXPECT_FALSE(router.query(5).isEnabled());
    EXPECT_TRUE(router.query(5).isChecked());
    // The frame's update handler disables 5, and that outweighs the view's earlier plain handler,
    // so the view's work is refused and the log stays empty.
    EXPECT_FALSE(router.execute(5)) << "a disabled command is not run";
    EXPECT_TRUE(log.empty());

    enabled = true;
    EXPECT_TRUE(router.execute(5));
    EXPECT_EQ(log, (std::vector<std::string>{"view:5"}));
}

TEST(CommandRouter, UpdateHandlersSetRadioCheckAndText)
{
    CommandTarget frame;
    int current = 217;
    // Both ends of the range are included: 219 runs and reads as checked, while 220 is disabled.
    frame.commandMap().onRange(205, 219, [&](int id) { current = id; });
    frame.commandMap().onUpdateRange(205, 219,
                                     [&](CommandUi& ui) { ui.setRadio(ui.id() == current); });
    frame.commandMap().on(3582, [] {});
    frame.commandMap().onUpdate(3582, [](CommandUi& ui) { ui.setText(QStringLiteral("事業所を検索")); });
    CommandRouter router;
    router.setFrame(&frame);

    EXPECT_TRUE(router.query(217).isRadio());
    EXPECT_FALSE(router.query(215).isRadio());
    EXPECT_TRUE(router.execute(219));
    EXPECT_EQ(current, 219);
    EXPECT_TRUE(router.query(219).isChecked());
    EXPECT_FALSE(router.query(220).isEnabled()) << "just past the range";
    // text() is optional and holds a value only when an update handler set one, hence value_or.
    EXPECT_EQ(router.query(3582).text().value_or(QString()), QStringLiteral("事業所を検索"));
}

// 3410 was registered alone before the range took it, so the single handler wins. 3401 and 3421
// are the range's ends and reach it. 3422 reaches nothing, so got ends as {3401, -3410, 3421}.
TEST(CommandRouter, RangeHandlersReceiveTheIdAndSingleIdsRegisteredFirstWin)
{
    CommandTarget view;
    std::vector<int> got;
    view.commandMap().on(3410, [&] { got.push_back(-3410); });
    view.commandMap().onRange(3401, 3421, [&](int id) { got.push_back(id); });
    CommandRouter router;
    router.setActiveView(&view);
    for (int id : {3401, 3410, 3421, 3422})
        router.execute(id);
    EXPECT_EQ(got, (std::vector<int>{3401, -3410, 3421}));
}

TEST(CommandRouter, ADestroyedTargetLeavesTheRoute)
{
    CommandRouter router;
    CommandTarget frame;
    frame.commandMap().on(1, [] {});
    router.setFrame(&frame);
    {
        auto view = std::make_unique<CommandTarget>();
        view->commandMap().on(2, [] {});
        router.setActiveView(view.get());
        EXPECT_TRUE(router.isEnabled(2));
    }
    // Destroying the view in the inner scope clears the router's active view, leaving only the
    // frame on the route.
    EXPECT_EQ(router.activeView(), nullptr);
    EXPECT_FALSE(router.isEnabled(2));
    EXPECT_TRUE(router.isEnabled(1));
    EXPECT_EQ(router.route().size(), 1u);
}

TEST(CommandRouter, AViewReplacingItselfInsideItsHandlerIsSafe)
{
    CommandRouter router;
    auto first = std::make_unique<CommandTarget>();
    auto second = std::make_unique<CommandTarget>();
    bool secondRan = false;
    second->commandMap().on(7, [&] { secondRan = true; });
    // A form switch: the handler makes another view active and destroys
    // itself before returning.
    first->commandMap().on(7, [&] {
        router.setActiveView(second.get());
        // This destroys the target whose command map holds the lambda still running. execute must
        // still return true, and the next execute must reach the second view.
        first.reset();
    });
    router.setActiveView(first.get());
    EXPECT_TRUE(router.execute(7));
    EXPECT_EQ(router.activeView(), second.get());
    EXPECT_TRUE(router.execute(7));
    EXPECT_TRUE(secondRan);
}

TEST(CommandRouter, RouterGoneBeforeItsTargets)
{
    CommandTarget view;
    view.commandMap().on(1, [] {});
    {
        // The router is destroyed here, before the view; the view's own destructor runs at the end
        // of the test.
        CommandRouter router;
        router.setActiveView(&view);
    }
    // The target's destructor must not touch the router that is gone
    // (checked by the sanitizers and by not crashing here).
    SUCCEED();
}
