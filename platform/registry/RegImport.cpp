#include "platform/registry/RegImport.h"

namespace platform {

namespace {

// Where a key of the file lies against the program's root key.
enum class Place {
    Own,           // the root or a key under it
    Vendor,        // the vendor key above the root (or a deeper parent of it)
    OtherProduct,  // a key under the vendor key beside the root: another program's
    Foreign,       // anywhere else
};

struct PlacedKey {
    Place place = Place::Foreign;
    QString section;  // Own: relative to the root; empty: the root itself
};

// Names compare by the store's own rule, so a key the store would take for
// one of the root's is one here, and no other is.
PlacedKey placeKey(const QString& path, const QString& root)
{
    const QStringList parts = splitKeyPath(path);
    const QStringList rootParts = splitKeyPath(root);
    const QString p = RegistryKey::fold(parts.join(QLatin1Char('\\')));
    const QString r = RegistryKey::fold(rootParts.join(QLatin1Char('\\')));
    if (p == r)
        return {Place::Own, QString()};
    if (p.startsWith(r + QLatin1Char('\\')))
        return {Place::Own, parts.mid(rootParts.size()).join(QLatin1Char('\\'))};
    // "HKEY_CURRENT_USER\Software\Vendor" and deeper parents only.
    if (r.startsWith(p + QLatin1Char('\\')) && p.count(QLatin1Char('\\')) >= 2)
        return {Place::Vendor, QString()};
    const QString vendor = RegistryKey::fold(rootParts.mid(0, rootParts.size() - 1).join(QLatin1Char('\\')));
    if (rootParts.size() >= 4 && p.startsWith(vendor + QLatin1Char('\\')))
        return {Place::OtherProduct, QString()};
    return {Place::Foreign, QString()};
}

// Entries of one key share their path text, so the common case is one
// pointer comparison; a deep path is compared in full only where the key
// changes, which its own key line paid for.
bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The "Workspace" key under the root and everything below it, by the
// store's rule for names.
bool inWorkspace(const QString& section)
{
    const qsizetype end = section.indexOf(QLatin1Char('\\'));
    return RegistryKey::fold(end < 0 ? section : section.left(end))
        == RegistryKey::fold(RegImport::workspaceKeyName());
}

} // namespace

RegImport RegImport::prepare(const RegFileParse& parsed, const QString& rootPath, bool settingsOnly)
{
    RegImport out;
    if (!parsed.ok()) {
        out.error = parsed.error;
        return out;
    }
    out.steps.reserve(parsed.entries.size());
    // Values follow their key line, so the last key's answer is usually the one.
    QString lastPath;
    PlacedKey placed;
    bool lastInWorkspace = false;
    const auto refuse = [&out](RegFileError error) {
        out.error = std::move(error);
        out.steps.clear();
        out.leftOutWorkspaceValues = 0;
        out.leftOutOtherProducts = 0;
    };
    for (const RegFileEntry& e : parsed.entries) {
        if (lastPath.isNull() || !sameText(e.keyPath, lastPath)) {
            lastPath = e.keyPath;
            placed = placeKey(e.keyPath, rootPath);
            lastInWorkspace = settingsOnly && placed.place == Place::Own && inWorkspace(placed.section);
        }
        if (placed.place == Place::OtherProduct) {
            // Another program of the vendor, exported with ours: none of it
            // is taken. Its key lines add nothing; what would change a
            // value or a key is counted.
            if (e.kind != RegFileEntry::Kind::Key)
                ++out.leftOutOtherProducts;
            continue;
        }
        if (placed.place != Place::Own) {
            // A bare [vendor] line adds nothing; values in it or deleting it would
            // reach outside the program's key.
            if (placed.place == Place::Vendor && e.kind == RegFileEntry::Kind::Key)
                continue;
            refuse(RegFileError{RegFileError::Code::ForeignKey, e.line, e.keyPath});
            return out;
        }
        const bool otherType = e.kind == RegFileEntry::Kind::Value && settingsOnly
            && e.value.type != quint32(RegType::Sz) && e.value.type != quint32(RegType::Dword);
        if (otherType && lastInWorkspace) {
            // The Windows framework's window and pane state, which this
            // program never reads; its visual style, a number, is taken.
            ++out.leftOutWorkspaceValues;
            continue;
        }
        if (otherType) {
            refuse(RegFileError{RegFileError::Code::UnsupportedType, e.line,
                                e.value.name.isEmpty() ? QStringLiteral("@") : e.value.name});
            return out;
        }
        out.steps.push_back(Step{e.kind, placed.section, e.value});
    }
    return out;
}

void RegImport::applyTo(RegistryTree& tree) const
{
    // The key of the last step and its section, valid until a key is
    // removed: runs of values in one key look the key up once, however deep.
    const QString* lastSection = nullptr;
    RegistryKey* lastKey = nullptr;  // null with lastSection set: no such key
    for (const Step& s : steps) {
        const bool same = lastSection && sameText(*lastSection, s.section);
        switch (s.kind) {
        case RegFileEntry::Kind::Key:
            if (!same || !lastKey)
                lastKey = &tree.ensure(s.section);
            lastSection = &s.section;
            break;
        case RegFileEntry::Kind::DeleteKey:
            tree.remove(s.section);
            lastSection = nullptr;
            lastKey = nullptr;
            break;
        case RegFileEntry::Kind::Value:
            if (!same || !lastKey)
                lastKey = &tree.ensure(s.section);
            lastSection = &s.section;
            lastKey->setValue(s.value);
            break;
        case RegFileEntry::Kind::DeleteValue:
            if (!same)
                lastKey = tree.find(s.section);
            lastSection = &s.section;
            if (lastKey)
                lastKey->removeValue(s.value.name);
            break;
        }
    }
}

} // namespace platform
