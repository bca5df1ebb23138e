/*
 * Implements the ribbon's tree nodes: each element owns its children, knows its parent and the
 * model it belongs to, and reports edits to that model. A raw caption is split into caption and
 * key tip when set. Caption, image, id and child edits call changed(), which notifies only while
 * attached; the state, tooltip and description setters do not notify. Adding or removing a child
 * attaches or detaches its whole subtree.
 */
#include "platform/ui/RibbonElement.h"

#include "platform/ui/RibbonModel.h"

namespace platform {

namespace {

// The character after a single "&" ("&&" is a literal ampersand).
QString mnemonicOf(const QString& text)
{
    // For example, '&Open' gives 'O', 'Save &as' gives 'A', and 'A&&B' skips the escaped pair and
    // gives an empty string. A trailing '&' is never read because i + 1 must lie inside the text.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return QString();
}

} // namespace

RibbonElement::RibbonElement(Kind kind, int id, const QString& caption, int smallImage,
                             int largeImage)
    : kind_(kind), id_(id), smallImage_(smallImage), largeImage_(largeImage)
{
    // No model is attached yet, so the change notice from setCaption reaches nobody.
    setCaption(caption);
}

RibbonElement::~RibbonElement() = default;

std::unique_ptr<RibbonElement> RibbonElement::button(int id, const QString& caption, int smallImage,
                                                     int largeImage)
{
    return std::make_unique<RibbonElement>(Kind::Button, id, caption, smallImage, largeImage);
}

std::unique_ptr<RibbonElement> RibbonElement::checkBox(int id, const QString& caption)
{
    return std::make_unique<RibbonElement>(Kind::CheckBox, id, caption);
}

std::unique_ptr<RibbonElement> RibbonElement::menuButton(int id, const QString& caption,
                                                         int smallImage, int largeImage)
{
    return std::make_unique<RibbonElement>(Kind::MenuButton, id, caption, smallImage, largeImage);
}

std::unique_ptr<RibbonElement> RibbonElement::separator()
{
    // Separators, panels and categories get id 0, which findById never matches.
    return std::make_unique<RibbonElement>(Kind::Separator, 0, QString());
}

std::unique_ptr<RibbonElement> RibbonElement::panel(const QString& caption, int collapsedImage)
{
    return std::make_unique<RibbonElement>(Kind::Panel, 0, caption, collapsedImage);
}

std::unique_ptr<RibbonElement> RibbonElement::category(const QString& caption, int smallList,
                                                       int largeList)
{
    auto c = std::make_unique<RibbonElement>(Kind::Category, 0, caption);
    c->smallList_ = smallList;
    c->largeList_ = largeList;
    return c;
}

void RibbonElement::setId(int id)
{
    id_ = id;
    changed();
}

QString RibbonElement::displayText() const
{
    QString out;
    out.reserve(caption_.size());
    // Traced: 'A&&B' gives 'A&B' (the first '&' adds one '&' and the second is skipped), '&Open'
    // gives 'Open', and a lone trailing '&' is dropped.
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == QLatin1Char('&')) {
            if (i + 1 < caption_.size() && caption_[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i < caption_.size() && caption_[i] != QLatin1Char('&'))
                out += caption_[i];
            continue;
        }
        out += caption_[i];
    }
    return out;
}

void RibbonElement::setCaption(const QString& raw)
{
    raw_ = raw;
    // Only the first newline splits: 'Add\nT' gives caption 'Add' and key tip 'T'. Without a
    // newline, the caption keeps its '&' markers.
    const qsizetype nl = raw.indexOf(QLatin1Char('\n'));
    if (nl >= 0) {
        caption_ = raw.left(nl);
        keyTip_ = raw.mid(nl + 1).toUpper();
    } else {
        caption_ = raw;
        keyTip_ = mnemonicOf(raw);
    }
    changed();
}

void RibbonElement::setKeyTip(const QString& tip)
{
    keyTip_ = tip.toUpper();
    changed();
}

void RibbonElement::setImages(int smallImage, int largeImage)
{
    smallImage_ = smallImage;
    largeImage_ = largeImage;
    changed();
}

void RibbonElement::setImageLists(int smallList, int largeList)
{
    smallList_ = smallList;
    largeList_ = largeList;
    changed();
}

int RibbonElement::effectiveSmallList() const
{
    // The first list id of 0 or more wins, so an element's own list overrides its category's; -1
    // means no ancestor sets one.
    for (const RibbonElement* e = this; e; e = e->parent_)
        if (e->smallList_ >= 0)
            return e->smallList_;
    return -1;
}

int RibbonElement::effectiveLargeList() const
{
    for (const RibbonElement* e = this; e; e = e->parent_)
        if (e->largeList_ >= 0)
            return e->largeList_;
    return -1;
}

void RibbonElement::setTooltip(const QString& tooltip) { tooltip_ = tooltip; }

void RibbonElement::setDescription(const QString& description) { description_ = description; }

// No changed() here, so applying update-handler results does not notify the model.
void RibbonElement::setState(bool enabled, bool checked, bool radio)
{
    enabled_ = enabled;
    checked_ = checked;
    radio_ = radio;
}

RibbonElement* RibbonElement::subItem(int index) const
{
    if (index < 0 || index >= subItemCount())
        return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

RibbonElement* RibbonElement::addSubItem(std::unique_ptr<RibbonElement> item, int index)
{
    if (!item)
        return nullptr;
    // Parent and model are set on the whole subtree before insertion, so its descendants report to
    // this model at once.
    RibbonElement* raw = item.get();
    raw->parent_ = this;
    raw->attachTo(model_);
    if (index < 0 || index >= subItemCount())
        children_.push_back(std::move(item));
    else
        children_.insert(children_.begin() + index, std::move(item));
    changed();
    return raw;
}

std::unique_ptr<RibbonElement> RibbonElement::removeSubItem(int index)
{
    if (index < 0 || index >= subItemCount())
        return nullptr;
    std::unique_ptr<RibbonElement> item = std::move(children_[static_cast<size_t>(index)]);
    children_.erase(children_.begin() + index);
    // The returned subtree is detached, so later edits to it no longer reach the model.
    item->parent_ = nullptr;
    item->attachTo(nullptr);
    changed();
    return item;
}

void RibbonElement::removeAllSubItems()
{
    // An empty list returns early to avoid a needless change notice; otherwise the children and
    // their subtrees are destroyed.
    if (children_.empty())
        return;
    children_.clear();
    changed();
}

int RibbonElement::indexOfSubItem(int id) const
{
    for (int i = 0; i < subItemCount(); ++i)
        if (children_[static_cast<size_t>(i)]->id() == id)
            return i;
    return -1;
}

RibbonElement* RibbonElement::findById(int id)
{
    // Ids of 0 or less never match, and separators are skipped even with a matching id. The search
    // is pre-order, so with repeated ids the first in that order wins.
    if (id <= 0)
        return nullptr;
    if (id_ == id && kind_ != Kind::Separator)
        return this;
    for (auto& c : children_)
        if (RibbonElement* f = c->findById(id))
            return f;
    return nullptr;
}

void RibbonElement::collect(std::vector<RibbonElement*>& out)
{
    // Pre-order: this element first, then each child's subtree in child order.
    out.push_back(this);
    for (auto& c : children_)
        c->collect(out);
}

void RibbonElement::attachTo(RibbonModel* model)
{
    model_ = model;
    for (auto& c : children_)
        c->attachTo(model);
}

void RibbonElement::changed() const
{
    if (model_)
        model_->notifyChanged();
}

} // namespace platform
