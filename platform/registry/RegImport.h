#pragma once

// A registry file checked against the program's own key and ready to apply.
// Only keys at or under the root key and only text and number values are
// accepted; key names compare by the store's rule (RegistryKey::fold). The
// vendor key above the root may appear as an empty [key] line, as the
// editor's export of the vendor key writes it, and the keys of the vendor's
// other programs beside the root, which that export holds too, are left out
// whole and counted. In the Windows framework's "Workspace" key under the
// root, the values of other types (window and pane state in binary, which
// this program never reads) are left out and counted. Anything else refuses
// the whole file with the line at fault, so an import applies all or nothing.

#include "platform/registry/RegFile.h"
#include "platform/registry/RegistryTree.h"

#include <optional>
#include <vector>

namespace platform {

class RegImport {
public:
    struct Step {
        RegFileEntry::Kind kind = RegFileEntry::Kind::Key;
        QString section;  // relative to the root key; empty: the root itself
        RegValue value;
    };

    // `rootPath` is the full key, e.g. "HKEY_CURRENT_USER\Software\Halvessund\Morvik".
    // With `settingsOnly` false every value type is kept (the store's own
    // file may hold what an older import left), otherwise only REG_SZ and
    // REG_DWORD are accepted (other values of the "Workspace" key are left out).
    static RegImport prepare(const RegFileParse& parsed, const QString& rootPath,
                             bool settingsOnly = true);

    bool ok() const { return !error.has_value(); }
    // Applies every step in file order, as the registry editor does: keys and
    // values are added or replaced, deletions remove; nothing else changes.
    void applyTo(RegistryTree& tree) const;

    // The key under the root where the Windows framework keeps its state.
    static QString workspaceKeyName() { return QStringLiteral("Workspace"); }

    std::vector<Step> steps;
    std::optional<RegFileError> error;
    int leftOutWorkspaceValues = 0;  // values of other types in the "Workspace" key, not taken
    // Values and deletions in the keys of the vendor's other programs, not taken.
    int leftOutOtherProducts = 0;
};

} // namespace platform
