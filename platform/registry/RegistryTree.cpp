/*
 * Builds values of the three kinds and the key tree that holds them. Each key indexes its values
 * by folded name into a list that keeps write order, and keeps its children in a map ordered by
 * folded name. The tree resolves a backslash section by walking one child per part down from a
 * root that always exists.
 */
#include "platform/registry/RegistryTree.h"

namespace platform {

RegValue RegValue::string(const QString& name, const QString& text)
{
    RegValue v;
    v.name = name;
    v.type = quint32(RegType::Sz);
    // Only the text is set; dword and raw keep their zero and empty defaults.
    v.text = text;
    return v;
}

RegValue RegValue::number(const QString& name, qint32 value)
{
    RegValue v;
    v.name = name;
    v.type = quint32(RegType::Dword);
    v.dword = value;
    return v;
}

RegValue RegValue::bytes(const QString& name, quint32 type, const QByteArray& raw)
{
    RegValue v;
    v.name = name;
    v.type = type;
    v.raw = raw;
    return v;
}

RegistryKey::RegistryKey(QString name) : name_(std::move(name)) {}

QString RegistryKey::fold(const QString& name)
{
    // Windows upper-cases both names before comparing.
    return name.toUpper();
}

const RegValue* RegistryKey::value(const QString& name) const
{
    const auto it = valueIndex_.constFind(fold(name));
    // The index holds list iterators; dereferencing one twice gives the stored value's address.
    return it == valueIndex_.cend() ? nullptr : &**it;
}

void RegistryKey::setValue(RegValue value)
{
    const QString key = fold(value.name);
    const auto it = valueIndex_.constFind(key);
    if (it != valueIndex_.cend()) {
        RegValue& old = **it;
        // For example, with "Color" stored, setting "COLOR" replaces the contents but keeps the
        // name "Color" and its place in the list.
        value.name = old.name;  // the case first written stays
        old = std::move(value);
        return;
    }
    values_.push_back(std::move(value));
    // List iterators stay valid when other values are added or erased, so index entries never need
    // updating.
    valueIndex_.insert(key, std::prev(values_.end()));
}

bool RegistryKey::removeValue(const QString& name)
{
    const auto it = valueIndex_.find(fold(name));
    if (it == valueIndex_.end())
        return false;
    // The stored iterator unlinks the value directly; the index entry still holds it until the
    // next line.
    values_.erase(*it);
    valueIndex_.erase(it);
    return true;
}

RegistryKey* RegistryKey::child(const QString& name) const
{
    const auto it = children_.find(fold(name));
    return it == children_.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::ensureChild(const QString& name)
{
    // On a miss, operator[] inserts an empty slot, which is filled at once, so no null child
    // remains; the case of the first creation is kept.
    auto& slot = children_[fold(name)];
    if (!slot)
        slot = std::make_unique<RegistryKey>(name);
    return *slot;
}

bool RegistryKey::removeChild(const QString& name)
{
    // Destroying the unique_ptr frees the whole subtree.
    return children_.erase(fold(name)) > 0;
}

void RegistryKey::clear()
{
    values_.clear();
    valueIndex_.clear();
    children_.clear();
}

std::vector<const RegistryKey*> RegistryKey::children() const
{
    std::vector<const RegistryKey*> out;
    out.reserve(children_.size());
    for (const auto& [folded, key] : children_)
        out.push_back(key.get());
    return out;
}

int RegistryKey::valueCountDeep() const
{
    int n = int(values_.size());
    for (const auto& [folded, key] : children_)
        n += key->valueCountDeep();
    return n;
}

QStringList splitKeyPath(const QString& section)
{
    return section.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

RegistryKey* RegistryTree::find(const QString& section) const
{
    const RegistryKey* key = &root_;
    // An empty section, or one made only of backslashes, has no parts and resolves to the root.
    for (const QString& part : splitKeyPath(section)) {
        key = key->child(part);
        if (!key)
            return nullptr;
    }
    return const_cast<RegistryKey*>(key);
}

RegistryKey& RegistryTree::ensure(const QString& section)
{
    RegistryKey* key = &root_;
    // For example, "Common\RecentAte" creates Common and then RecentAte as needed, reusing any
    // that already exist.
    for (const QString& part : splitKeyPath(section))
        key = &key->ensureChild(part);
    return *key;
}

bool RegistryTree::remove(const QString& section)
{
    const QStringList parts = splitKeyPath(section);
    if (parts.isEmpty()) {
        root_.clear();  // the root itself always exists
        return true;
    }
    // For "A\B\C", the parent "A\B" is looked up and its child "C" erased; the result is false if
    // either is missing.
    RegistryKey* parent = find(QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('\\')));
    return parent && parent->removeChild(parts.last());
}

} // namespace platform
