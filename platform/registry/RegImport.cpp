#include "platform/registry/RegImport.h"

namespace platform {

namespace {

// The key path relative to `root`, or nullopt for a key outside it. Parent
// keys of the root give an empty optional through `isParent`.
std::optional<QString> relativeSection(const QString& path, const QString& root, bool* isParent)
{
    const QString p = RegistryKey::fold(splitKeyPath(path).join(QLatin1Char('\\')));
    const QString r = RegistryKey::fold(root);
    *isParent = false;
    if (p == r)
        return QString();
    if (p.startsWith(r + QLatin1Char('\\')))
        return splitKeyPath(path).mid(splitKeyPath(root).size()).join(QLatin1Char('\\'));
    if (r.startsWith(p + QLatin1Char('\\')) && p.count(QLatin1Char('\\')) >= 2)
        *isParent = true;  // "HKEY_CURRENT_USER\Software\Vendor" and deeper parents only
    return std::nullopt;
}

// Entries of one key share their path text, so the common case is one
// pointer comparison; a deep path is compared in full only where the key
// changes, which its own key line paid for.
bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The "Workspace" key under the root and everything below it.
bool inWorkspace(const QString& section)
{
    const QString name = RegImport::workspaceKeyName();
    return section.startsWith(name, Qt::CaseInsensitive)
        && (section.size() == name.size() || section[name.size()] == QLatin1Char('\\'));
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
    std::optional<QString> lastSection;
    bool lastIsParent = false;
    bool lastInWorkspace = false;
    for (const RegFileEntry& e : parsed.entries) {
        if (lastPath.isNull() || !sameText(e.keyPath, lastPath)) {
            lastPath = e.keyPath;
            lastSection = relativeSection(e.keyPath, rootPath, &lastIsParent);
            lastInWorkspace = settingsOnly && lastSection && inWorkspace(*lastSection);
        }
        const bool isParent = lastIsParent;
        const std::optional<QString>& section = lastSection;
        if (!section) {
            // A bare [vendor] line adds nothing; values in it or deleting it would
            // reach outside the program's key.
            if (isParent && e.kind == RegFileEntry::Kind::Key)
                continue;
            out.error = RegFileError{RegFileError::Code::ForeignKey, e.line, e.keyPath};
            out.steps.clear();
            out.leftOutWorkspaceValues = 0;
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
            out.error = RegFileError{RegFileError::Code::UnsupportedType, e.line,
                                     e.value.name.isEmpty() ? QStringLiteral("@") : e.value.name};
            out.steps.clear();
            out.leftOutWorkspaceValues = 0;
            return out;
        }
        out.steps.push_back(Step{e.kind, *section, e.value});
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
