#pragma once

#include <QString>

#include <set>
#include <utility>
#include <vector>

namespace platform {

class RibbonElement;
class RibbonModel;

// Keyboard access to the ribbon by key tips: Alt shows the top level (the
// application button, the tabs, the quick access toolbar, the tab-row
// elements); typing a tip opens what it names or runs its command. Tips of
// several characters ("F7") are typed character by character. Plain logic
// over the model; the ribbon widget draws the tips and carries out the
// actions.
class KeyTipNavigator {
public:
    enum class Level { Hidden, Top, Category, ApplicationMenu, Menu };

    struct Tip {
        RibbonElement* element = nullptr;
        QString text;             // upper case
        int quickAccessIndex = -1;  // >= 0 for a quick access toolbar button
        // The collapsed panel the element sits in (its tip is drawn on the
        // panel's button), null when the element shows itself.
        RibbonElement* panel = nullptr;
    };

    struct Result {
        enum class Action {
            None,          // nothing matched; the typed prefix was dropped
            Pending,       // the prefix starts one or more tips: wait for more
            OpenCategory,  // `categoryIndex` is now the shown tab
            OpenApplicationMenu,
            OpenMenu,      // `element` is a menu button whose items now show
            Activate,      // run `element`'s command; tips are hidden
            Blocked,       // the element is disabled
        };
        Action action = Action::None;
        RibbonElement* element = nullptr;
        int categoryIndex = -1;
        // Set when `element` is inside a collapsed panel: the panel must be
        // opened to show the element (its menu) before acting on it.
        RibbonElement* panel = nullptr;
    };

    explicit KeyTipNavigator(const RibbonModel& model);

    Level level() const { return level_; }
    bool isShown() const { return level_ != Level::Hidden; }
    int categoryIndex() const { return category_; }
    RibbonElement* menu() const { return menu_; }
    QString typedPrefix() const { return prefix_; }

    // Alt: shows the top level (or hides when shown).
    void toggle();
    void show();
    void hide();
    // Esc: back one level; from the top level the tips hide.
    void back();
    // One typed character.
    Result press(QChar ch);

    // The tips shown at the current level (disabled elements included).
    std::vector<Tip> visibleTips() const;

    // Panels the widget drew collapsed for lack of room. Their elements keep
    // their own tips (typing one acts on the element as if the panel were
    // open); the tips are drawn on the panel's button.
    void setCollapsedPanels(std::set<const RibbonElement*> panels) { collapsed_ = std::move(panels); }
    bool isCollapsed(const RibbonElement* panel) const { return collapsed_.count(panel) > 0; }

private:
    std::vector<Tip> tipsOf(const RibbonElement* container) const;

    const RibbonModel& model_;
    Level level_ = Level::Hidden;
    int category_ = -1;
    RibbonElement* menu_ = nullptr;
    Level menuReturn_ = Level::Top;
    QString prefix_;
    std::set<const RibbonElement*> collapsed_;
};

} // namespace platform
