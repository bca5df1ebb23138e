/*
 * Builds the popup under the application button from the model's main and bottom panels. rebuild()
 * throws away the previous controls and creates a column for the main panel and a right-aligned
 * row for the bottom panel, recording controls by id in widgets_ and sub-menus in menus_.
 * popupBelow() rebuilds before each showing, while applyStates() only refreshes the marks on
 * controls already built. Each click hides the popup before handing the element to the runner.
 */
#include "platform/ui/RibbonApplicationMenu.h"

#include "platform/ui/RibbonElement.h"
#include "platform/ui/RibbonModel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

using Kind = RibbonElement::Kind;

RibbonApplicationMenu::RibbonApplicationMenu(RibbonModel& model, Runner runner, QWidget* parent)
    : QFrame(parent, Qt::Popup), model_(model), runner_(std::move(runner))
{
    setFrameShape(QFrame::Box);
    setObjectName(QStringLiteral("ribbonApplicationMenu"));
}

void RibbonApplicationMenu::rebuild()
{
    // Only direct child widgets are deleted; the sub-menus are parented to their buttons and go
    // with them. The old layout must go too, as Qt will not install a new layout on a widget that
    // already has one.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete layout();
    widgets_.clear();
    menus_.clear();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(2);

    // Only elements with a positive id are recorded, and a later element with the same id replaces
    // an earlier one's entry.
    const auto addItem = [this](RibbonElement* e, QWidget* parent) -> QWidget* {
        if (e->kind() == Kind::Separator) {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        if (e->kind() == Kind::CheckBox) {
            auto* box = new QCheckBox(e->caption(), parent);
            box->setChecked(e->isChecked());
            box->setEnabled(e->isEnabled());
            box->setContentsMargins(6, 2, 2, 2);
            // Qt flips the box before clicked fires, so it is put back to the model's mark with
            // signals blocked, and the popup is hidden before the command runs.
            connect(box, &QCheckBox::clicked, this, [this, e, box] {
                const QSignalBlocker block(box);
                box->setChecked(e->isChecked());  // the update handler owns the mark
                hide();
                runner_(e);
            });
            if (e->id() > 0)
                widgets_[e->id()] = box;
            return box;
        }
        auto* b = new QToolButton(parent);
        b->setText(e->caption());
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        // The large image is preferred and the small one is the fallback; the icon size follows
        // the pixmap so it is not scaled.
        QPixmap pm = model_.largePixmap(*e);
        if (pm.isNull())
            pm = model_.smallPixmap(*e);
        if (!pm.isNull()) {
            b->setIcon(QIcon(pm));
            b->setIconSize(pm.size());
        }
        b->setEnabled(e->isEnabled());
        // With a description the tip becomes rich text, both parts HTML-escaped so '<' or '&' show
        // literally.
        const QString tip = e->tooltip().isEmpty() ? e->displayText() : e->tooltip();
        b->setToolTip(e->description().isEmpty()
                          ? tip
                          : QStringLiteral("<b>%1</b><br>%2").arg(tip.toHtmlEscaped(),
                                                                  e->description().toHtmlEscaped()));
        // A menu button without items works as a plain button.
        if (e->kind() == Kind::MenuButton && e->subItemCount() > 0) {
            auto* menu = new QMenu(b);
            b->setMenu(menu);
            b->setPopupMode(QToolButton::InstantPopup);
            menus_[e->id()] = menu;
            // The items are filled on each aboutToShow, not at build time.
            connect(menu, &QMenu::aboutToShow, this, [this, menu, e] {
                model_.fillMenu(menu, *e, [this](RibbonElement* target) {
                    hide();
                    runner_(target);
                });
            });
        } else {
            connect(b, &QToolButton::clicked, this, [this, e] {
                hide();
                runner_(e);
            });
        }
        if (e->id() > 0)
            widgets_[e->id()] = b;
        return b;
    };

    auto* main = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    for (const auto& e : model_.mainPanel()->subItems()) {
        QWidget* w = addItem(e.get(), main);
        if (e->kind() == Kind::Separator)
            mainLayout->addWidget(w);
        else
            mainLayout->addWidget(w, 0, Qt::AlignLeft);
    }
    outer->addWidget(main);

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    for (const auto& e : model_.bottomPanel()->subItems()) {
        QWidget* w = addItem(e.get(), bottom);
        // Bottom buttons keep a raised frame and a 16x16 icon, overriding the pixmap size set
        // above.
        if (auto* tb = qobject_cast<QToolButton*>(w)) {
            tb->setAutoRaise(false);
            tb->setIconSize(QSize(16, 16));
        }
        bottomLayout->addWidget(w);
    }
    outer->addWidget(bottom);
}

void RibbonApplicationMenu::popupBelow(QWidget* anchor)
{
    // Rebuilding and adjustSize() size the popup for the current items before it is placed at the
    // anchor's lower-left corner on screen.
    rebuild();
    adjustSize();
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
}

void RibbonApplicationMenu::keyPressEvent(QKeyEvent* event)
{
    // When the handler is unset or returns false, the frame's default key handling runs.
    if (keyHandler_ && keyHandler_(event))
        return;
    QFrame::keyPressEvent(event);
}

void RibbonApplicationMenu::applyStates()
{
    // Only direct items of the two panels are visited; setChecked runs with signals blocked so no
    // toggled signal fires.
    for (RibbonElement* panel : {model_.mainPanel(), model_.bottomPanel()}) {
        for (const auto& e : panel->subItems()) {
            QWidget* w = e->id() > 0 ? widgetFor(e->id()) : nullptr;
            if (!w)
                continue;
            w->setEnabled(e->isEnabled());
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                const QSignalBlocker block(box);
                box->setChecked(e->isChecked());
            }
        }
    }
}

QWidget* RibbonApplicationMenu::widgetFor(int id) const
{
    const auto it = widgets_.find(id);
    // A QPointer gives null once its control is deleted, so a stale id returns null like an
    // unknown one.
    return it == widgets_.end() ? nullptr : it->second.data();
}

QMenu* RibbonApplicationMenu::subMenuFor(int id) const
{
    const auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : it->second.data();
}

} // namespace platform
