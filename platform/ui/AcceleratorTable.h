#pragma once

#include <QKeySequence>

#include <vector>

class QKeyEvent;

namespace platform {

// Keys that run commands wherever the focus is in the main window
// (Ctrl+N -> 3262, F7 -> 3225, ...).
class AcceleratorTable {
public:
    struct Entry {
        QKeySequence key;
        int id = 0;
    };

    AcceleratorTable() = default;
    AcceleratorTable(std::initializer_list<Entry> entries);

    void add(const QKeySequence& key, int id);
    const std::vector<Entry>& entries() const { return entries_; }

    // The command of a key press, 0 when none. Only single-chord sequences
    // are matched.
    int commandFor(QKeyCombination key) const;
    int commandFor(const QKeyEvent& event) const;

private:
    std::vector<Entry> entries_;
};

} // namespace platform
