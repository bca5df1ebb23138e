/*
 * Keeps the ribbon's element tree and its image lists apart from any widget, and tells the view
 * about edits through two signals. The constructor makes and attaches the four fixed containers;
 * tabs are added later and the model owns them. allElements flattens everything into one list, and
 * every lookup, the string-table pass and the state refresh walk that list in the same order. Each
 * setter ends in notifyChanged, which emits changed() at once, or only marks it pending between
 * beginUpdate and endUpdate, so a batch yields one signal.
 */
#include "platform/ui/RibbonModel.h"

#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringTable.h"

#include <QMenu>

namespace platform {

using Kind = RibbonElement::Kind;

RibbonModel::RibbonModel(QObject* parent)
    : QObject(parent),
      appButton_(std::make_unique<RibbonElement>(Kind::ApplicationButton, 0, QString())),
      mainPanel_(std::make_unique<RibbonElement>(Kind::MainPanel, 0, QString())),
      bottomPanel_(std::make_unique<RibbonElement>(Kind::BottomPanel, 0, QString())),
      tabRow_(std::make_unique<RibbonElement>(Kind::TabRow, 0, QString()))
{
    for (RibbonElement* e : {appButton_.get(), mainPanel_.get(), bottomPanel_.get(), tabRow_.get()})
        e->attachTo(this);
}

RibbonModel::~RibbonModel()
{
    // With a nonzero hold, any notifyChanged reached while members are destroyed only sets
    // pendingChange_, and nothing emits it afterwards.
    holdCount_ = 1;  // no signals while tearing down
}

void RibbonModel::setApplicationButton(const QPixmap& image, const QString& keyTip,
                                       const QString& tooltip, QSize size)
{
    appImage_ = image;
    appSize_ = size;
    appButton_->setKeyTip(keyTip);
    appButton_->setTooltip(tooltip);
    notifyChanged();
}

void RibbonModel::setApplicationMenuTitle(const QString& title)
{
    appMenuTitle_ = title;
    notifyChanged();
}

RibbonElement* RibbonModel::addCategory(std::unique_ptr<RibbonElement> category)
{
    // A null category is refused: it returns null and emits nothing.
    if (!category)
        return nullptr;
    // The pointer is taken before the move so it can be returned, while the model keeps ownership.
    RibbonElement* raw = category.get();
    raw->attachTo(this);
    categories_.push_back(std::move(category));
    notifyChanged();
    return raw;
}

RibbonElement* RibbonModel::category(int index) const
{
    if (index < 0 || index >= categoryCount())
        return nullptr;
    return categories_[static_cast<size_t>(index)].get();
}

void RibbonModel::setQuickAccessCommands(const std::vector<int>& ids)
{
    quickAccess_ = ids;
    notifyChanged();
}

void RibbonModel::setImageList(int resourceId, const ImageList& list)
{
    // A list under an id already in use replaces the earlier one.
    imageLists_[resourceId] = list;
    notifyChanged();
}

const ImageList* RibbonModel::imageList(int resourceId) const
{
    const auto it = imageLists_.find(resourceId);
    // The pointer refers into the map, so a later setImageList for the same id changes what it
    // points at.
    return it == imageLists_.end() ? nullptr : &it->second;
}

void RibbonModel::setPanelImageList(int resourceId)
{
    panelList_ = resourceId;
    notifyChanged();
}

QPixmap RibbonModel::smallPixmap(const RibbonElement& element) const
{
    // Panels ignore their own list and use the model-wide panel list. That list is -1 until
    // setPanelImageList is called, so the pixmap stays null unless a list is registered under that
    // id.
    const int listId = element.kind() == Kind::Panel ? panelList_ : element.effectiveSmallList();
    const ImageList* list = imageList(listId);
    return list ? list->image(element.smallImage()) : QPixmap();
}

QPixmap RibbonModel::largePixmap(const RibbonElement& element) const
{
    const ImageList* list = imageList(element.effectiveLargeList());
    return list ? list->image(element.largeImage()) : QPixmap();
}

std::vector<RibbonElement*> RibbonModel::allElements() const
{
    // findById and findByCaption return the first match in this order, so an id used both in the
    // application menu and on a tab resolves to the menu's element.
    std::vector<RibbonElement*> out;
    appButton_->collect(out);
    mainPanel_->collect(out);
    bottomPanel_->collect(out);
    for (const auto& c : categories_)
        c->collect(out);
    tabRow_->collect(out);
    return out;
}

RibbonElement* RibbonModel::findById(int id) const
{
    if (id <= 0)
        return nullptr;  // containers, separators and the style button
    // Separators are skipped even when they have a positive id.
    for (RibbonElement* e : allElements())
        if (e->id() == id && e->kind() != Kind::Separator)
            return e;
    return nullptr;
}

std::vector<RibbonElement*> RibbonModel::findAllById(int id) const
{
    std::vector<RibbonElement*> out;
    if (id <= 0)
        return out;
    for (RibbonElement* e : allElements())
        if (e->id() == id && e->kind() != Kind::Separator)
            out.push_back(e);
    return out;
}

RibbonElement* RibbonModel::findByCaption(const QString& text) const
{
    // An empty text matches nothing. Otherwise the display text, the caption and the raw caption
    // of each element are tried in turn.
    for (RibbonElement* e : allElements())
        if (!text.isEmpty() && (e->displayText() == text || e->caption() == text || e->rawCaption() == text))
            return e;
    return nullptr;
}

std::vector<RibbonElement*> RibbonModel::findByKind(RibbonElement::Kind kind) const
{
    std::vector<RibbonElement*> out;
    for (RibbonElement* e : allElements())
        if (e->kind() == kind)
            out.push_back(e);
    return out;
}

void RibbonModel::applyStringTable(const StringTable& table)
{
    for (RibbonElement* e : allElements()) {
        // Elements with no command id or no entry keep their current tooltip and description.
        if (e->id() <= 0 || !table.contains(e->id()))
            continue;
        const QString t = table.text(e->id());
        e->setDescription(StringTable::descriptionPart(t));
        e->setTooltip(StringTable::tooltipPart(t));
    }
}

void RibbonModel::refreshStates(const CommandRouter& router)
{
    bool any = false;
    // The hold gathers every changed() raised by caption updates in this pass into one, emitted at
    // endUpdate.
    beginUpdate();
    for (RibbonElement* e : allElements()) {
        switch (e->kind()) {
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::MenuButton:
            break;
        default:
            continue;
        }
        if (e->id() <= 0)
            continue;
        const CommandUi ui = router.query(e->id());
        // setState runs only when a flag differs, so statesChanged means some element really
        // changed.
        if (ui.isEnabled() != e->isEnabled() || ui.isChecked() != e->isChecked()
            || ui.isRadio() != e->isRadio()) {
            e->setState(ui.isEnabled(), ui.isChecked(), ui.isRadio());
            any = true;
        }
        // A text containing a newline is compared with the raw caption and set as it stands. A
        // text without one is compared with the plain caption, and the old key tip is put back
        // after it is set.
        const bool withTip = ui.text() && ui.text()->contains(QLatin1Char('\n'));
        if (ui.text() && *ui.text() != (withTip ? e->rawCaption() : e->caption())) {
            // Keep the key tip: an update handler names the text only.
            const QString tip = e->keyTip();
            e->setCaption(*ui.text());
            if (!withTip)
                e->setKeyTip(tip);
        }
    }
    endUpdate();
    // This comes after endUpdate, so a changed() pending from captions reaches listeners before
    // statesChanged.
    if (any)
        emit statesChanged();
}

void RibbonModel::notifyChanged()
{
    if (holdCount_ > 0) {
        pendingChange_ = true;
        return;
    }
    emit changed();
}

void RibbonModel::beginUpdate() { ++holdCount_; }

void RibbonModel::endUpdate()
{
    // Holds nest. For example, begin, begin, notify, end leaves the count at 1 and emits nothing;
    // the second end emits. An endUpdate with no hold does nothing.
    if (holdCount_ > 0 && --holdCount_ == 0 && pendingChange_) {
        pendingChange_ = false;
        emit changed();
    }
}

void RibbonModel::fillMenu(QMenu* menu, const RibbonElement& menuButton,
                           const std::function<void(RibbonElement*)>& run) const
{
    // Clearing first means refilling the same menu never stacks items.
    menu->clear();
    for (const auto& item : menuButton.subItems()) {
        if (item->kind() == RibbonElement::Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QIcon(smallPixmap(*item)), item->caption());
        a->setEnabled(item->isEnabled());
        // Only items that are checked or radio become checkable, so a plain item shows no mark.
        a->setCheckable(item->isChecked() || item->isRadio());
        a->setChecked(item->isChecked());
        a->setData(item->id());
        RibbonElement* target = item.get();
        // The lambda captures the element, not its id. Using the menu as the context object drops
        // the connection when the menu is destroyed.
        QObject::connect(a, &QAction::triggered, menu, [run, target] { run(target); });
    }
}

} // namespace platform
