/*
 * Holds the key-tip state (a level, the shown tab's index, the open menu and the characters typed
 * so far) and works only over the ribbon model. visibleTips lists the tips of the current level,
 * with tipsOf lifting each panel's elements to the level of their container. press matches the
 * typed characters against that list and either moves to another level or tells the caller what to
 * open or run; back and hide undo those moves.
 */
#include "platform/ui/KeyTipNavigator.h"

#include "platform/ui/RibbonElement.h"
#include "platform/ui/RibbonModel.h"

namespace platform {

using Kind = RibbonElement::Kind;

KeyTipNavigator::KeyTipNavigator(const RibbonModel& model) : model_(model) {}

void KeyTipNavigator::toggle()
{
    if (isShown())
        hide();
    else
        show();
}

void KeyTipNavigator::show()
{
    level_ = Level::Top;
    menu_ = nullptr;
    prefix_.clear();
}

void KeyTipNavigator::hide()
{
    level_ = Level::Hidden;
    menu_ = nullptr;
    prefix_.clear();
}

void KeyTipNavigator::back()
{
    prefix_.clear();
    switch (level_) {
    case Level::Hidden: break;
    case Level::Top: hide(); break;
    case Level::Category:
    case Level::ApplicationMenu: level_ = Level::Top; break;
    case Level::Menu:
        level_ = menuReturn_;
        menu_ = nullptr;
        break;
    }
}

std::vector<KeyTipNavigator::Tip> KeyTipNavigator::tipsOf(const RibbonElement* container) const
{
    std::vector<Tip> out;
    if (!container)
        return out;
    for (const auto& child : container->subItems()) {
        if (child->kind() == Kind::Panel) {
            // Elements inside a collapsed panel carry that panel so the widget can open it first;
            // an expanded panel gives null.
            RibbonElement* panel = isCollapsed(child.get()) ? child.get() : nullptr;
            for (const auto& inner : child->subItems())
                if (!inner->keyTip().isEmpty() && inner->kind() != Kind::Separator)
                    out.push_back({inner.get(), inner->keyTip(), -1, panel});
            continue;
        }
        if (!child->keyTip().isEmpty() && child->kind() != Kind::Separator)
            out.push_back({child.get(), child->keyTip(), -1});
    }
    return out;
}

std::vector<KeyTipNavigator::Tip> KeyTipNavigator::visibleTips() const
{
    std::vector<Tip> out;
    switch (level_) {
    case Level::Hidden: break;
    case Level::Top: {
        RibbonElement* app = model_.applicationButton();
        if (!app->keyTip().isEmpty())
            out.push_back({app, app->keyTip(), -1});
        // Quick access buttons are numbered from 1.
        const auto& qat = model_.quickAccessCommands();
        // Only the first nine quick access commands get digit tips; an id the model does not find
        // is skipped but still uses up its number, so each tip matches its position.
        for (size_t i = 0; i < qat.size() && i < 9; ++i)
            if (RibbonElement* e = model_.findById(qat[i]))
                out.push_back({e, QString::number(i + 1), static_cast<int>(i)});
        for (int i = 0; i < model_.categoryCount(); ++i) {
            RibbonElement* c = model_.category(i);
            if (!c->keyTip().isEmpty())
                out.push_back({c, c->keyTip(), -1});
        }
        for (const Tip& t : tipsOf(model_.tabRow()))
            out.push_back(t);
        break;
    }
    case Level::Category: out = tipsOf(model_.category(category_)); break;
    case Level::ApplicationMenu:
        out = tipsOf(model_.mainPanel());
        for (const Tip& t : tipsOf(model_.bottomPanel()))
            out.push_back(t);
        break;
    case Level::Menu: out = tipsOf(menu_); break;
    }
    return out;
}

KeyTipNavigator::Result KeyTipNavigator::press(QChar ch)
{
    Result result;
    if (!isShown())
        return result;
    // Example: with tips "F" and "FP", typing f matches "F" exactly and acts at once, so "FP" is
    // never reached; with only "FP" and "FX", f is Pending and p then matches.
    const QString typed = prefix_ + QString(ch).toUpper();
    const std::vector<Tip> tips = visibleTips();
    const Tip* exact = nullptr;
    bool longer = false;
    for (const Tip& t : tips) {
        // When several tips share a text, the first in visibleTips order wins.
        if (t.text == typed && !exact)
            exact = &t;
        else if (t.text.startsWith(typed))
            longer = true;
    }
    if (!exact) {
        if (longer) {
            prefix_ = typed;
            result.action = Result::Action::Pending;
        } else {
            // A character that starts no tip drops the whole prefix, so the next key is matched
            // from scratch.
            prefix_.clear();
        }
        return result;
    }
    prefix_.clear();
    RibbonElement* e = exact->element;
    result.element = e;
    result.panel = exact->panel;
    switch (e->kind()) {
    case Kind::ApplicationButton:
        level_ = Level::ApplicationMenu;
        result.action = Result::Action::OpenApplicationMenu;
        return result;
    case Kind::Category:
        // Finds the tab's index by pointer; a tab not among the model's categories leaves
        // category_ unchanged.
        for (int i = 0; i < model_.categoryCount(); ++i)
            if (model_.category(i) == e)
                category_ = i;
        level_ = Level::Category;
        result.action = Result::Action::OpenCategory;
        result.categoryIndex = category_;
        return result;
    case Kind::MenuButton:
        if (e->subItemCount() == 0)
            break;  // works as a plain button
        if (!e->isEnabled()) {
            result.action = Result::Action::Blocked;
            return result;
        }
        // A menu opened from inside another menu keeps the level the first menu came from, so
        // back() from any nested menu returns there, not to the parent menu.
        menuReturn_ = level_ == Level::Menu ? menuReturn_ : level_;
        level_ = Level::Menu;
        menu_ = e;
        result.action = Result::Action::OpenMenu;
        return result;
    default:
        break;
    }
    if (!e->isEnabled()) {
        result.action = Result::Action::Blocked;
        return result;
    }
    // The tips are hidden before returning, so the navigator is already reset when the widget runs
    // the command.
    hide();
    result.action = Result::Action::Activate;
    return result;
}

} // namespace platform
