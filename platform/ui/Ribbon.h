#pragma once

#include "platform/ui/CommandRouter.h"
#include "platform/ui/KeyTipNavigator.h"
#include "platform/ui/RibbonModel.h"
#include "platform/ui/VisualStyle.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include <QLabel>
#include <QMenu>
class QStackedWidget;
class QHBoxLayout;

namespace platform {

class RibbonApplicationMenu;

// The ribbon bar: application button, quick access toolbar, tab row with
// right-aligned elements, and the panels of the selected tab. It draws its
// RibbonModel and rebuilds itself when the model changes; clicks and key tips
// run commands through the CommandRouter, whose update handlers set the
// enabled and checked marks (refreshed on the router's idle updates and
// whenever a menu opens).
class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    RibbonModel& model() { return model_; }
    const RibbonModel& model() const { return model_; }

    void setCommandRouter(CommandRouter* router);
    CommandRouter* commandRouter() const { return router_; }

    void setVisualStyle(const VisualStyle& style);
    const VisualStyle& visualStyle() const { return style_; }

    int activeCategory() const { return activeCategory_; }
    void setActiveCategory(int index);

    // Queries the router for every element's state now.
    void refreshCommandStates();
    // Lays the ribbon out again from the model (done by itself on changes).
    void rebuild();

    // Runs the command of an element as a click would; false when it shows
    // disabled or nobody handles it.
    bool activate(int id);

    // ---- application menu -------------------------------------------------------
    void openApplicationMenu();
    void closeApplicationMenu();
    bool isApplicationMenuOpen() const;

    // ---- key tips --------------------------------------------------------------
    KeyTipNavigator& keyTips() { return keyTips_; }
    void showKeyTips();
    void hideKeyTips();
    bool keyTipsShown() const { return keyTips_.isShown(); }
    // A typed character while the tips show; true when it was used.
    bool keyTipPress(QChar ch);
    // Esc while the tips show.
    void keyTipBack();

    // The control drawing an element with `id` on the current tab, the
    // application menu or the tab row (null when not shown). For tests.
    QWidget* widgetFor(int id) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void activeCategoryChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabRow();
    void buildCategory(int index);
    std::vector<int> panelLevels(const std::vector<RibbonElement*>& panels, int available);
    QWidget* buildPanel(RibbonElement* panel, int level, QWidget* parent, bool live);
    void openPanelPopup(RibbonElement* panel, QWidget* anchor);
    void closePanelPopup();
    QWidget* buildElement(RibbonElement* element, QWidget* parent, bool large);
    QMenu* buildMenu(RibbonElement* menuButton, QWidget* parent);
    void applyStates();
    void placeKeyTipBadges();
    void settleLayout();
    void clearKeyTipBadges();
    void run(RibbonElement* element);
    void scheduleRebuild();
    void applyStyleSheet();
    void deferredRebuild();
    void ensureBuilt() const;
    bool openElementMenu(RibbonElement* element);
    bool ownsActivePopup() const;
    int rowHeight() const;      // one small element
    int captionHeight() const;  // a panel's caption strip
    int tabRowHeight() const;   // quick access toolbar and tabs
    void closeOpenMenu();
    void setTip(QWidget* widget, const RibbonElement& element) const;

    RibbonModel model_;
    QPointer<CommandRouter> router_;
    VisualStyle style_;
    int activeCategory_ = 0;
    KeyTipNavigator keyTips_;

    QWidget* tabRow_ = nullptr;
    QWidget* panelArea_ = nullptr;
    std::unique_ptr<RibbonApplicationMenu> appMenu_;
    std::multimap<int, QPointer<QWidget>> widgets_;  // element id -> control
    std::map<const RibbonElement*, QPointer<QWidget>> elementWidgets_;
    // The buttons of panels drawn collapsed, by panel.
    std::map<const RibbonElement*, QPointer<QWidget>> collapsedButtons_;
    std::vector<QPointer<QWidget>> quickAccessWidgets_;
    std::vector<QPointer<QLabel>> badges_;
    QPointer<QMenu> openMenu_;
    QPointer<QWidget> panelPopup_;
    bool registering_ = true;  // off while panels are built only to be measured
    bool rebuildPending_ = false;
    bool watching_ = false;  // the application event filter is installed
};

} // namespace platform
