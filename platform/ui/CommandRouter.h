#pragma once

#include "platform/ui/CommandUi.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace platform {

class CommandTarget;

// Routes command ids to the active view, then the frame, then the
// application, the first target with a handler taking the command.
//
// Update handlers run the same way: the first target in the route with an
// update handler for the id decides; when none has one, the command is
// enabled if some target has a command handler and disabled otherwise, so a
// command nobody handles shows disabled. A command that shows disabled is not
// run by execute() either (the state is checked just before routing, as for
// menus and accelerators).
//
// Targets are not owned. A target that is destroyed leaves the route by
// itself.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    void setActiveView(CommandTarget* view);
    void setFrame(CommandTarget* frame);
    void setApplication(CommandTarget* app);
    CommandTarget* activeView() const { return view_; }
    CommandTarget* frame() const { return frame_; }
    CommandTarget* application() const { return app_; }

    // The targets in routing order, missing ones left out.
    std::vector<CommandTarget*> route() const;

    // Runs `id` when it is enabled; true when a handler ran.
    bool execute(int id);
    // The state of `id` from the update handlers.
    CommandUi query(int id) const;
    bool isEnabled(int id) const { return query(id).isEnabled(); }

    // Asks every listener (the ribbon) to query its commands again, now.
    void updateUi();
    // Calls updateUi() every `intervalMs` while running: the idle update that
    // keeps enabled and checked marks in step with the state.
    void startIdleUpdates(int intervalMs = 250);
    void stopIdleUpdates();

signals:
    void updateRequested();
    // After a command ran (the ribbon refreshes its marks).
    void commandExecuted(int id);

private:
    friend class CommandTarget;
    void attach(CommandTarget* target);
    void detach(CommandTarget* target);
    void forget(CommandTarget* target);

    CommandTarget* view_ = nullptr;
    CommandTarget* frame_ = nullptr;
    CommandTarget* app_ = nullptr;
    QTimer idleTimer_;
};

} // namespace platform
