#pragma once

#include "platform/ui/CommandUi.h"

#include <functional>
#include <vector>

namespace platform {

// A target's table of command handlers and update handlers, by single id or
// by an inclusive id range (the recent-file items 3401..3421, the visual
// styles 205..219). The first entry that covers an id wins, so register
// single ids before a range that overlaps them.
class CommandMap {
public:
    using Handler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUi& ui)>;

    void on(int id, std::function<void()> handler);
    void onRange(int first, int last, Handler handler);
    void onUpdate(int id, UpdateHandler update);
    void onUpdateRange(int first, int last, UpdateHandler update);

    // Runs the command handler for `id`; false when there is none.
    bool dispatch(int id) const;
    // Runs the update handler for `ui.id()`; false when there is none.
    bool update(CommandUi& ui) const;

    bool hasHandler(int id) const;
    bool hasUpdateHandler(int id) const;

    void clear();

private:
    struct Entry {
        int first = 0;
        int last = 0;
        Handler handler;
        UpdateHandler update;
    };
    const Entry* findHandler(int id) const;
    const Entry* findUpdate(int id) const;

    std::vector<Entry> handlers_;
    std::vector<Entry> updates_;
};

} // namespace platform
