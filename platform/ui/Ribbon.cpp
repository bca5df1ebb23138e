#include "platform/ui/Ribbon.h"

#include "platform/ui/CommandRouter.h"
#include "platform/ui/RibbonApplicationMenu.h"
#include "platform/ui/VisualStyleManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>

namespace platform {

using Kind = RibbonElement::Kind;

namespace {

// Heights at the usual 9-point text; a larger text makes the rows taller
// rather than cutting the captions off.
constexpr int MinRowHeight = 22;
constexpr int PanelRows = 3;
constexpr int MinCaptionHeight = 16;
constexpr int MinTabRowHeight = 48;
constexpr int QuickAccessHeight = 22;

// The ribbon's controls take no keyboard focus: Tab walks the form alone,
// a click leaves the focus where it was, and the keyboard reaches the
// ribbon through its key tips.
template <class W>
W* outOfTabCycle(W* control)
{
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

// The old controls go later: the one being clicked may be what asked for
// the new layout (a tab, a command that changes the ribbon).
void clearContainer(QWidget* w)
{
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    delete w->layout();
}

// Forwards key presses of a popup menu to the ribbon's key tips.
class MenuKeyFilter : public QObject {
public:
    MenuKeyFilter(Ribbon* ribbon, QObject* parent) : QObject(parent), ribbon_(ribbon) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !ribbon_->keyTipsShown())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            ribbon_->keyTipBack();
            return true;
        }
        const QString t = key->text();
        if (!t.isEmpty() && t[0].isPrint()) {
            ribbon_->keyTipPress(t[0]);
            return true;
        }
        return false;
    }

private:
    Ribbon* ribbon_;
};

} // namespace

Ribbon::Ribbon(QWidget* parent) : QWidget(parent), keyTips_(model_)
{
    style_ = VisualStyleManager::styleFor(VisualStyleManager::DefaultId);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    tabRow_ = new QWidget(this);
    tabRow_->setObjectName(QStringLiteral("ribbonTabRow"));
    tabRow_->setAttribute(Qt::WA_StyledBackground);
    tabRow_->setFixedHeight(tabRowHeight());
    panelArea_ = new QWidget(this);
    panelArea_->setObjectName(QStringLiteral("ribbonPanelArea"));
    panelArea_->setAttribute(Qt::WA_StyledBackground);
    panelArea_->setFixedHeight(rowHeight() * PanelRows + captionHeight() + 12);
    root->addWidget(tabRow_);
    root->addWidget(panelArea_);

    appMenu_ = std::make_unique<RibbonApplicationMenu>(model_, [this](RibbonElement* e) { run(e); },
                                                       this);
    appMenu_->setKeyHandler([this](QKeyEvent* key) {
        if (!keyTipsShown())
            return false;
        if (key->key() == Qt::Key_Escape) {
            keyTipBack();
            return true;
        }
        const QString t = key->text();
        if (!t.isEmpty() && t[0].isPrint())
            return keyTipPress(t[0]);
        return false;
    });

    connect(&model_, &RibbonModel::changed, this, &Ribbon::scheduleRebuild);
    connect(&model_, &RibbonModel::statesChanged, this, &Ribbon::applyStates);
    applyStyleSheet();
    rebuild();
}

Ribbon::~Ribbon()
{
    if (watching_)
        qApp->removeEventFilter(this);
    // The popups are child widgets too; delete them while the maps live.
    closePanelPopup();
    appMenu_.reset();
}

void Ribbon::setCommandRouter(CommandRouter* router)
{
    if (router_)
        disconnect(router_, nullptr, this, nullptr);
    router_ = router;
    if (router_) {
        connect(router_, &CommandRouter::updateRequested, this, &Ribbon::refreshCommandStates);
        connect(router_, &CommandRouter::commandExecuted, this, [this] {
            // A command run by any path (a click, an accelerator) ends the
            // keyboard navigation of the ribbon.
            hideKeyTips();
            refreshCommandStates();
        });
    }
    refreshCommandStates();
}

void Ribbon::setVisualStyle(const VisualStyle& style)
{
    style_ = style;
    applyStyleSheet();
    scheduleRebuild();
    update();
}

void Ribbon::applyStyleSheet()
{
    // Cleared first: a sheet set again unchanged would not polish children
    // that were polished under the sheet before (a style chosen before the
    // first showing did not reach the tab row otherwise).
    setStyleSheet(QString());
    setStyleSheet(style_.styleSheet());
}

void Ribbon::setActiveCategory(int index)
{
    if (index < 0 || index >= model_.categoryCount() || index == activeCategory_)
        return;
    activeCategory_ = index;
    rebuild();
    emit activeCategoryChanged(index);
}

void Ribbon::refreshCommandStates()
{
    if (router_)
        model_.refreshStates(*router_);
    applyStates();
}

void Ribbon::scheduleRebuild()
{
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] { deferredRebuild(); });
}

void Ribbon::deferredRebuild()
{
    if (!rebuildPending_)
        return;
    // Not under an open menu of ours: its button would go away beneath it.
    bool ours = false;
    for (QObject* o = QApplication::activePopupWidget(); o && !ours; o = o->parent())
        ours = o == this;
    if (ours) {
        QTimer::singleShot(100, this, [this] { deferredRebuild(); });
        return;
    }
    rebuild();
}

void Ribbon::ensureBuilt() const
{
    if (rebuildPending_)
        const_cast<Ribbon*>(this)->rebuild();
}

void Ribbon::rebuild()
{
    rebuildPending_ = false;
    clearKeyTipBadges();
    // A panel popup shows controls of the layout that goes away.
    closePanelPopup();
    widgets_.clear();
    elementWidgets_.clear();
    collapsedButtons_.clear();
    quickAccessWidgets_.clear();
    clearContainer(tabRow_);
    clearContainer(panelArea_);
    tabRow_->setFixedHeight(tabRowHeight());
    panelArea_->setFixedHeight(rowHeight() * PanelRows + captionHeight() + 12);
    if (activeCategory_ >= model_.categoryCount())
        activeCategory_ = 0;
    buildTabRow();
    buildCategory(activeCategory_);
    applyStates();
    if (keyTips_.isShown())
        placeKeyTipBadges();
}

void Ribbon::setTip(QWidget* widget, const RibbonElement& element) const
{
    const QString tip = element.tooltip().isEmpty() ? element.displayText() : element.tooltip();
    if (element.description().isEmpty())
        widget->setToolTip(tip);
    else
        widget->setToolTip(QStringLiteral("<b>%1</b><br>%2")
                               .arg(tip.toHtmlEscaped(), element.description().toHtmlEscaped()));
}

void Ribbon::buildTabRow()
{
    auto* row = new QHBoxLayout(tabRow_);
    row->setContentsMargins(2, 1, 4, 0);
    row->setSpacing(2);

    // Application button.
    auto* app = outOfTabCycle(new QToolButton(tabRow_));
    app->setObjectName(QStringLiteral("ribbonAppButton"));
    const QSize appSize = model_.applicationButtonSize();
    if (style_.windows7Look) {
        app->setText(model_.applicationMenuTitle().isEmpty() ? QStringLiteral("ファイル")
                                                             : model_.applicationMenuTitle());
        // The "ファイル" tab is as wide as its caption needs, at least the
        // button's own width.
        app->setFixedSize(std::max(appSize.width() + 14, app->sizeHint().width()),
                          std::max(22, app->sizeHint().height()));
    } else {
        app->setIcon(QIcon(model_.applicationImage()));
        app->setIconSize(appSize - QSize(8, 8));
        app->setFixedSize(appSize);
    }
    app->setToolTip(model_.applicationButton()->tooltip());
    connect(app, &QToolButton::clicked, this, [this] { openApplicationMenu(); });
    elementWidgets_[model_.applicationButton()] = app;
    std::vector<QWidget*> bottomLine{app};  // what shares the line of the tabs
    row->addWidget(app, 0, style_.windows7Look ? Qt::AlignBottom : Qt::AlignVCenter);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    row->addLayout(right, 1);

    // Quick access toolbar above the tabs.
    auto* qat = new QHBoxLayout;
    qat->setSpacing(0);
    for (int id : model_.quickAccessCommands()) {
        RibbonElement* e = model_.findById(id);
        auto* b = outOfTabCycle(new QToolButton(tabRow_));
        b->setAutoRaise(true);
        b->setFixedSize(22, 22);
        if (e) {
            QPixmap pm = model_.smallPixmap(*e);
            if (!pm.isNull())
                b->setIcon(QIcon(pm));
            else
                b->setText(e->displayText().left(1));
            setTip(b, *e);
        }
        connect(b, &QToolButton::clicked, this, [this, id] { activate(id); });
        quickAccessWidgets_.push_back(b);
        widgets_.emplace(id, b);
        qat->addWidget(b);
    }
    qat->addStretch();
    right->addLayout(qat);

    // Tabs, then the right-aligned elements.
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(1);
    for (int i = 0; i < model_.categoryCount(); ++i) {
        RibbonElement* c = model_.category(i);
        auto* t = outOfTabCycle(new QToolButton(tabRow_));
        t->setObjectName(QStringLiteral("ribbonTab"));
        t->setText(c->displayText());
        t->setCheckable(true);
        t->setChecked(i == activeCategory_);
        connect(t, &QToolButton::clicked, this, [this, i] { setActiveCategory(i); });
        elementWidgets_[c] = t;
        tabs->addWidget(t, 0, Qt::AlignBottom);
        bottomLine.push_back(t);
    }
    tabs->addStretch();
    for (const auto& e : model_.tabRow()->subItems()) {
        QWidget* w = buildElement(e.get(), tabRow_, false);
        if (auto* tb = qobject_cast<QToolButton*>(w))
            tb->setAutoRaise(true);
        tabs->addWidget(w, 0, Qt::AlignBottom);
        bottomLine.push_back(w);
    }
    right->addLayout(tabs);

    // Tabs that would not fit with their usual margins are drawn with
    // narrower ones, so that no tab caption is cut off.
    // (Measured by hand: the new controls are not shown yet, so the layout
    // does not count them.)
    int needed = row->contentsMargins().left() + row->contentsMargins().right();
    for (QWidget* w : bottomLine)
        needed += w->sizeHint().width() + row->spacing();
    if (needed > width()) {
        for (QToolButton* t : tabRow_->findChildren<QToolButton*>(QStringLiteral("ribbonTab"))) {
            t->setProperty("ribbonTight", true);
            t->style()->unpolish(t);
            t->style()->polish(t);
        }
    }
}

void Ribbon::buildCategory(int index)
{
    auto* row = new QHBoxLayout(panelArea_);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(3);
    RibbonElement* cat = model_.category(index);
    if (!cat) {
        row->addStretch();
        return;
    }
    std::vector<RibbonElement*> panels;
    for (const auto& p : cat->subItems())
        if (p->kind() == Kind::Panel)
            panels.push_back(p.get());
    const std::vector<int> levels = panelLevels(panels, width() - 6);
    std::set<const RibbonElement*> collapsed;
    for (size_t i = 0; i < panels.size(); ++i) {
        row->addWidget(buildPanel(panels[i], levels[i], panelArea_, true));
        if (levels[i] >= 2)
            collapsed.insert(panels[i]);
    }
    row->addStretch();
    keyTips_.setCollapsedPanels(std::move(collapsed));
}

// How far each panel is reduced to fit `available` pixels: 0 as built,
// 1 large buttons drawn small, 2 collapsed to one button that opens the panel.
// Panels give way from the right, one step at a time; drawing the large
// buttons small is passed over where it would not make the panel narrower.
// The panels are measured whether the ribbon shows yet or not, so the layout
// follows from the width and the fonts alone.
std::vector<int> Ribbon::panelLevels(const std::vector<RibbonElement*>& panels, int available)
{
    std::vector<int> levels(panels.size(), 0);
    if (panels.empty() || available <= 0)
        return levels;
    std::map<std::pair<size_t, int>, int> widths;
    const auto widthAt = [&](size_t i, int level) {
        const auto key = std::make_pair(i, level);
        if (const auto it = widths.find(key); it != widths.end())
            return it->second;
        QWidget* probe = buildPanel(panels[i], level, panelArea_, false);
        const int w = probe->sizeHint().width();
        delete probe;
        widths[key] = w;
        return w;
    };
    const auto smallerWithSmallButtons = [&](size_t i) {
        bool large = false;
        for (const auto& e : panels[i]->subItems())
            large = large || (e->isLarge() && e->kind() != Kind::CheckBox);
        return large && widthAt(i, 1) < widthAt(i, 0);
    };
    const auto total = [&] {
        int sum = 3 * static_cast<int>(panels.size() - 1);
        for (size_t i = 0; i < panels.size(); ++i)
            sum += widthAt(i, levels[i]);
        return sum;
    };
    while (total() > available) {
        // The rightmost of the least reduced panels gives way next.
        int pick = -1;
        for (size_t i = panels.size(); i-- > 0;)
            if (levels[i] < 2 && (pick < 0 || levels[i] < levels[static_cast<size_t>(pick)]))
                pick = static_cast<int>(i);
        if (pick < 0)
            break;
        const auto at = static_cast<size_t>(pick);
        levels[at] = levels[at] == 0 && smallerWithSmallButtons(at) ? 1 : 2;
    }
    return levels;
}

QWidget* Ribbon::buildPanel(RibbonElement* p, int level, QWidget* parent, bool live)
{
    const bool registering = registering_;
    registering_ = live;
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("ribbonPanel"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(2, 2, 2, 0);
    v->setSpacing(0);
    if (level >= 2) {
        // Collapsed: one button with the panel's icon that opens the panel.
        auto* b = outOfTabCycle(new QToolButton(panel));
        b->setText(p->displayText());
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QPixmap icon = model_.smallPixmap(*p);
        b->setIcon(icon.isNull() ? QIcon() : QIcon(icon));
        b->setIconSize(QSize(16, 16));
        b->setFixedHeight(rowHeight() * PanelRows + captionHeight() - 2);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setObjectName(QStringLiteral("ribbonCollapsedPanel"));
        b->setToolTip(p->displayText());
        connect(b, &QToolButton::clicked, this, [this, p, b] { openPanelPopup(p, b); });
        v->addWidget(b);
        if (live) {
            elementWidgets_[p] = panel;
            collapsedButtons_[p] = b;
        }
        registering_ = registering;
        return panel;
    }
    auto* content = new QHBoxLayout;
    content->setSpacing(2);
    QVBoxLayout* column = nullptr;
    int inColumn = 0;
    for (const auto& e : p->subItems()) {
        const bool large = level == 0 && e->isLarge() && e->kind() != Kind::CheckBox;
        if (large || e->kind() == Kind::Separator) {
            if (column)
                column->addStretch();
            column = nullptr;
            content->addWidget(buildElement(e.get(), panel, large));
            continue;
        }
        if (!column || inColumn == PanelRows) {
            if (column)
                column->addStretch();
            column = new QVBoxLayout;
            column->setSpacing(0);
            content->addLayout(column);
            inColumn = 0;
        }
        column->addWidget(buildElement(e.get(), panel, false));
        ++inColumn;
    }
    if (column)
        column->addStretch();
    v->addLayout(content, 1);
    auto* caption = new QLabel(p->displayText(), panel);
    caption->setObjectName(QStringLiteral("ribbonPanelCaption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedHeight(captionHeight());
    v->addWidget(caption);
    if (live)
        elementWidgets_[p] = panel;
    registering_ = registering;
    return panel;
}

void Ribbon::openPanelPopup(RibbonElement* panel, QWidget* anchor)
{
    closePanelPopup();
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("ribbonPanelArea"));
    popup->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(popup);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(buildPanel(panel, 0, popup, true));
    panelPopup_ = popup;
    applyStates();
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
}

void Ribbon::closePanelPopup()
{
    if (panelPopup_)
        panelPopup_->close();
    panelPopup_ = nullptr;
}

void Ribbon::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a new width changes which panels fit.
    if (event->size().width() != event->oldSize().width())
        scheduleRebuild();
}

void Ribbon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        applyStyleSheet();
    scheduleRebuild();
}

QWidget* Ribbon::buildElement(RibbonElement* e, QWidget* parent, bool large)
{
    QWidget* w = nullptr;
    switch (e->kind()) {
    case Kind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        w = line;
        break;
    }
    case Kind::CheckBox: {
        auto* box = outOfTabCycle(new QCheckBox(e->caption(), parent));
        box->setFixedHeight(rowHeight());
        connect(box, &QCheckBox::clicked, this, [this, e, box] {
            // The update handler owns the mark; put it back until it says.
            const QSignalBlocker block(box);
            box->setChecked(e->isChecked());
            run(e);
        });
        w = box;
        break;
    }
    default: {
        auto* b = outOfTabCycle(new QToolButton(parent));
        b->setText(e->caption());
        b->setAutoRaise(true);
        const QPixmap big = large ? model_.largePixmap(*e) : QPixmap();
        const QPixmap small = model_.smallPixmap(*e);
        if (large && !big.isNull()) {
            b->setIcon(QIcon(big));
            b->setIconSize(QSize(32, 32));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setFixedHeight(rowHeight() * PanelRows);
        } else {
            if (!small.isNull()) {
                b->setIcon(QIcon(small));
                b->setIconSize(QSize(16, 16));
            }
            b->setToolButtonStyle(e->caption().isEmpty() ? Qt::ToolButtonIconOnly
                                                          : Qt::ToolButtonTextBesideIcon);
            b->setFixedHeight(rowHeight());
        }
        // A menu button without items works as a plain button.
        if (e->kind() == Kind::MenuButton && e->subItemCount() > 0) {
            auto* menu = buildMenu(e, b);
            b->setMenu(menu);
            b->setPopupMode(QToolButton::InstantPopup);
            b->setProperty("ribbonMenu", true);  // room for the arrow (style sheet)
        } else {
            connect(b, &QToolButton::clicked, this, [this, e] { run(e); });
        }
        w = b;
        break;
    }
    }
    setTip(w, *e);
    if (registering_) {
        elementWidgets_[e] = w;
        if (e->id() > 0)
            widgets_.emplace(e->id(), w);
    }
    return w;
}

QMenu* Ribbon::buildMenu(RibbonElement* menuButton, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->installEventFilter(new MenuKeyFilter(this, menu));
    connect(menu, &QMenu::aboutToShow, this, [this, menu, menuButton] {
        refreshCommandStates();
        model_.fillMenu(menu, *menuButton, [this](RibbonElement* target) { run(target); });
    });
    return menu;
}

void Ribbon::applyStates()
{
    for (auto& [element, widget] : elementWidgets_) {
        if (!widget)
            continue;
        switch (element->kind()) {
        case Kind::Button:
        case Kind::MenuButton:
        case Kind::CheckBox:
            break;
        default:
            continue;
        }
        // Menu buttons without a command (the style menu) stay usable.
        widget->setEnabled(element->id() <= 0 || element->isEnabled());
        if (auto* box = qobject_cast<QCheckBox*>(widget.data())) {
            const QSignalBlocker block(box);
            box->setChecked(element->isChecked());
        } else if (auto* b = qobject_cast<QToolButton*>(widget.data());
                   b && element->kind() == Kind::Button) {
            b->setCheckable(element->isChecked());
            b->setChecked(element->isChecked());
        }
    }
    for (size_t i = 0; i < quickAccessWidgets_.size(); ++i) {
        const int id = model_.quickAccessCommands()[i];
        if (RibbonElement* e = model_.findById(id); e && quickAccessWidgets_[i])
            quickAccessWidgets_[i]->setEnabled(e->isEnabled());
    }
    if (appMenu_ && appMenu_->isVisible())
        appMenu_->applyStates();
}

void Ribbon::run(RibbonElement* element)
{
    closePanelPopup();
    if (!element || element->id() <= 0)
        return;
    activate(element->id());
}

bool Ribbon::activate(int id)
{
    hideKeyTips();
    if (!router_)
        return false;
    const bool ran = router_->execute(id);
    refreshCommandStates();
    return ran;
}

void Ribbon::openApplicationMenu()
{
    refreshCommandStates();
    appMenu_->popupBelow(elementWidgets_.count(model_.applicationButton())
                             ? elementWidgets_[model_.applicationButton()].data()
                             : this);
    appMenu_->setFocus(Qt::PopupFocusReason);
}

void Ribbon::closeApplicationMenu() { appMenu_->hide(); }

bool Ribbon::isApplicationMenuOpen() const { return appMenu_->isVisible(); }

QWidget* Ribbon::widgetFor(int id) const
{
    ensureBuilt();
    // The newest live control: an open panel popup registers its own.
    QWidget* found = nullptr;
    const auto [first, last] = widgets_.equal_range(id);
    for (auto it = first; it != last; ++it)
        if (it->second)
            found = it->second;
    return found ? found : appMenu_->widgetFor(id);
}

QSize Ribbon::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), tabRow_->height() + panelArea_->height());
}

QSize Ribbon::minimumSizeHint() const
{
    // The width is the window's: panels give way to fit it, so what they
    // would need must not widen the ribbon past the window's edge.
    return QSize(0, sizeHint().height());
}

int Ribbon::rowHeight() const { return std::max(MinRowHeight, fontMetrics().height() + 6); }

int Ribbon::captionHeight() const { return std::max(MinCaptionHeight, fontMetrics().height() + 2); }

int Ribbon::tabRowHeight() const
{
    return std::max(MinTabRowHeight, QuickAccessHeight + fontMetrics().height() + 12);
}

void Ribbon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), style_.window);
}

// ---- key tips ----------------------------------------------------------------

void Ribbon::showKeyTips()
{
    keyTips_.show();
    if (!watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
    placeKeyTipBadges();
}

void Ribbon::hideKeyTips()
{
    keyTips_.hide();
    clearKeyTipBadges();
    if (watching_) {
        qApp->removeEventFilter(this);
        watching_ = false;
    }
}

bool Ribbon::ownsActivePopup() const
{
    for (QObject* o = QApplication::activePopupWidget(); o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event)
{
    // Only installed while the tips show. Any click ends keyboard
    // navigation (the click itself goes on), and so does the window losing
    // the keyboard to another window; our own popups opened by a tip keep it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        hideKeyTips();
        break;
    case QEvent::WindowDeactivate:
        if (watched == window() && !ownsActivePopup())
            hideKeyTips();
        break;
    case QEvent::ApplicationDeactivate: hideKeyTips(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Ribbon::openElementMenu(RibbonElement* element)
{
    closeOpenMenu();
    QWidget* w = nullptr;
    if (auto it = elementWidgets_.find(element); it != elementWidgets_.end())
        w = it->second;
    QMenu* menu = nullptr;
    if (auto* b = qobject_cast<QToolButton*>(w))
        menu = b->menu();
    if (!menu && appMenu_->isVisible())
        menu = appMenu_->subMenuFor(element->id());
    if (!menu || !w)
        return false;
    openMenu_ = menu;
    menu->popup(w->mapToGlobal(QPoint(0, w->height())));
    return true;
}

void Ribbon::closeOpenMenu()
{
    if (openMenu_)
        openMenu_->hide();
    openMenu_ = nullptr;
}

bool Ribbon::keyTipPress(QChar ch)
{
    if (!keyTips_.isShown())
        return false;
    const KeyTipNavigator::Result r = keyTips_.press(ch);
    using A = KeyTipNavigator::Result::Action;
    switch (r.action) {
    case A::OpenCategory:
        if (r.categoryIndex != activeCategory_)
            setActiveCategory(r.categoryIndex);
        break;
    case A::OpenApplicationMenu: openApplicationMenu(); break;
    case A::OpenMenu:
        // An element of a collapsed panel: open the panel as a click on it
        // would, then its menu from the popup.
        if (r.panel) {
            if (const auto it = collapsedButtons_.find(r.panel);
                it != collapsedButtons_.end() && it->second)
                openPanelPopup(r.panel, it->second);
        }
        if (!openElementMenu(r.element)) {
            closePanelPopup();
            keyTips_.back();
        }
        break;
    case A::Activate:
        hideKeyTips();
        closeOpenMenu();
        closeApplicationMenu();
        // A command typed by its key tip is a keyboard action: the control
        // that has the focus in the window after it (a new form's first
        // control) shows its focus mark.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        run(r.element);
        return true;
    case A::Blocked:
    case A::Pending:
    case A::None: break;
    }
    placeKeyTipBadges();
    return true;
}

void Ribbon::keyTipBack()
{
    const KeyTipNavigator::Level before = keyTips_.level();
    keyTips_.back();
    if (before == KeyTipNavigator::Level::Menu) {
        closeOpenMenu();
        closePanelPopup();  // the menu of a collapsed panel's element
    }
    if (before == KeyTipNavigator::Level::ApplicationMenu)
        closeApplicationMenu();
    placeKeyTipBadges();
}

void Ribbon::clearKeyTipBadges()
{
    for (auto& b : badges_)
        delete b.data();
    badges_.clear();
}

void Ribbon::settleLayout()
{
    // Controls made by a rebuild are shown and placed by queued events; the
    // badges need their final places now.
    for (QWidget* container : {tabRow_, panelArea_})
        for (QWidget* w : container->findChildren<QWidget*>())
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide) && !w->isWindow())
                w->setVisible(true);
    if (layout())
        layout()->activate();
    for (QWidget* container : {tabRow_, panelArea_}) {
        if (container->layout())
            container->layout()->activate();
        for (QWidget* w : container->findChildren<QWidget*>())
            if (w->layout())
                w->layout()->activate();
    }
}

void Ribbon::placeKeyTipBadges()
{
    clearKeyTipBadges();
    if (!keyTips_.isShown())
        return;
    settleLayout();
    std::vector<KeyTipNavigator::Tip> tips = keyTips_.visibleTips();
    // The elements of a collapsed panel are not drawn: their tips go on the
    // panel's button, together ("C T"), in the panel's order.
    std::vector<std::pair<RibbonElement*, QString>> panelTips;
    for (const KeyTipNavigator::Tip& tip : tips) {
        if (!tip.panel)
            continue;
        auto it = std::find_if(panelTips.begin(), panelTips.end(),
                               [&](const auto& p) { return p.first == tip.panel; });
        if (it == panelTips.end())
            panelTips.emplace_back(tip.panel, tip.text);
        else
            it->second += QLatin1Char(' ') + tip.text;
    }
    std::erase_if(tips, [](const KeyTipNavigator::Tip& t) { return t.panel != nullptr; });
    for (const auto& [panel, text] : panelTips) {
        KeyTipNavigator::Tip t;
        t.element = panel;
        t.text = text;
        tips.push_back(t);
    }
    for (const KeyTipNavigator::Tip& tip : tips) {
        QWidget* target = nullptr;
        QRect area;
        if (tip.element && tip.element->kind() == Kind::Panel) {
            if (const auto it = collapsedButtons_.find(tip.element); it != collapsedButtons_.end())
                target = it->second;
        } else if (tip.quickAccessIndex >= 0
            && tip.quickAccessIndex < static_cast<int>(quickAccessWidgets_.size()))
            target = quickAccessWidgets_[static_cast<size_t>(tip.quickAccessIndex)];
        else if (keyTips_.level() == KeyTipNavigator::Level::Menu && openMenu_) {
            for (QAction* a : openMenu_->actions())
                if (a->data().toInt() == tip.element->id() && tip.element->id() > 0) {
                    target = openMenu_;
                    area = openMenu_->actionGeometry(a);
                }
        } else if (keyTips_.level() == KeyTipNavigator::Level::ApplicationMenu)
            target = appMenu_->widgetFor(tip.element->id());
        else if (auto it = elementWidgets_.find(tip.element); it != elementWidgets_.end())
            target = it->second;
        if (!target)
            continue;
        QWidget* host = area.isNull() ? target->window() : target;
        auto* badge = new QLabel(tip.text, host);
        badge->setObjectName(QStringLiteral("ribbonKeyTip"));
        badge->setStyleSheet(QStringLiteral(
            "background:#fffbe6; color:black; border:1px solid #707070; padding:0px 2px;"));
        badge->adjustSize();
        QPoint at;
        if (!area.isNull())
            at = QPoint(area.left() + 4, area.center().y() - badge->height() / 2);
        else
            at = target->mapTo(host, QPoint(target->width() / 2 - badge->width() / 2,
                                            target->height() - badge->height() / 2));
        badge->move(at);
        badge->show();
        badge->raise();
        badges_.push_back(badge);
    }
}

} // namespace platform
