#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>
#include <map>

class QKeyEvent;
#include <QMenu>

namespace platform {

class RibbonElement;
class RibbonModel;

// The popup under the application button: the main panel's items in one
// column (buttons, check boxes, menu buttons with their items, separators)
// and the bottom buttons along the lower edge.
class RibbonApplicationMenu : public QFrame {
    Q_OBJECT
public:
    using Runner = std::function<void(RibbonElement*)>;
    RibbonApplicationMenu(RibbonModel& model, Runner runner, QWidget* parent = nullptr);

    // Builds the controls from the model; called before each showing.
    void rebuild();
    void popupBelow(QWidget* anchor);
    // Shows the enabled and checked marks of the model on the controls.
    void applyStates();
    QWidget* widgetFor(int id) const;
    // The sub-menu of a menu button in the main panel (built on opening).
    QMenu* subMenuFor(int id) const;
    // Keys typed while the popup has the keyboard (key tips); return true
    // when used.
    void setKeyHandler(std::function<bool(QKeyEvent*)> handler) { keyHandler_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RibbonModel& model_;
    Runner runner_;
    std::map<int, QPointer<QWidget>> widgets_;
    std::map<int, QPointer<QMenu>> menus_;
    std::function<bool(QKeyEvent*)> keyHandler_;
};

} // namespace platform
