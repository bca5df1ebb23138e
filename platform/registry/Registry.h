#pragma once

// The settings store: one tree of keys under
// "HKEY_CURRENT_USER\Software\Halvessund\Morvik", kept in memory and persisted
// as a REGEDIT5 text file. It has the semantics the program's settings code
// relies on:
//  - section and value names compare without regard to case and keep the case
//    they were first written with;
//  - a backslash in a section names a nested key ("Common\RecentAte");
//  - integers are 32-bit REG_DWORD values, read back signed;
//  - texts are REG_SZ and may hold CR LF;
//  - a read never writes; a missing value, or one of the wrong type, reads as
//    the default the caller names;
//  - a write of a null text deletes the value.
//
// Every change is saved atomically (temporary file, fsync, rename) before
// control returns to the event loop, and at exit.

#include <QString>
#include <QStringList>

#include "platform/registry/RegImport.h"

#include <memory>
#include <optional>

namespace platform {

class RegistryTree;
class RegistrySaver;

class Registry {
public:
    // The one store of the running program (the file under the user's XDG
    // config folder). Created on first use.
    static Registry& app();
    // Points app() at another store (tests); nullptr restores the real one.
    // The caller keeps ownership and must reset it before the store goes.
    static void setAppOverride(Registry* registry);

    // "HKEY_CURRENT_USER\Software\Halvessund\Morvik" and the vendor key above it.
    static QString rootKeyPath();
    static QString vendorKeyPath();

    // A store kept in `filePath`; an empty path keeps the store in memory only.
    explicit Registry(QString filePath = {});
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // ---- profile functions -------------------------------------------------
    int readInt(const QString& section, const QString& name, int defaultValue) const;
    QString readString(const QString& section, const QString& name,
                       const QString& defaultValue = QString()) const;
    bool writeInt(const QString& section, const QString& name, int value);
    // A null QString deletes the value; an empty non-null one stores "".
    bool writeString(const QString& section, const QString& name, const QString& value);

    bool deleteValue(const QString& section, const QString& name);
    // Removes `section` with all its values and sub-keys. An empty section
    // removes everything under the root. Returns false when it did not exist.
    bool deleteKeyTree(const QString& section);

    bool hasValue(const QString& section, const QString& name) const;
    bool hasKey(const QString& section) const;
    QStringList subKeys(const QString& section) const;  // direct children, stored case
    QStringList valueNames(const QString& section) const;

    // ---- persistence --------------------------------------------------------
    QString filePath() const;
    // What happened when the file was loaded: nothing there (a first start),
    // loaded, or damaged (set aside under `setAsidePath`, defaults in use).
    struct LoadReport {
        enum class Kind { Missing, Loaded, Damaged } kind = Kind::Missing;
        QString setAsidePath;
        QString reason;
    };
    const LoadReport& loadReport() const;
    // Writes pending changes now. Returns false and fills `error` on failure.
    bool flush(QString* error = nullptr);

    // ---- registry files -----------------------------------------------------
    const RegistryTree& tree() const;
    // Writes the whole vendor key to `path` as the registry editor exports it.
    bool exportTo(const QString& path, QString* error = nullptr) const;
    // Keeps a checked import to apply once the program's windows have closed
    // (their close-time writes must not land on top of it). At exit, or at an
    // explicit applyPendingImport(), the import is applied and saved, and the
    // store is sealed: every later write is refused and nothing more is saved.
    void setPendingImport(RegImport import);
    bool hasPendingImport() const;
    bool applyPendingImport(QString* error = nullptr);
    bool isSealed() const;

private:
    void changed();
    void load();
    bool hookExit();

    std::unique_ptr<RegistryTree> tree_;
    QString filePath_;
    LoadReport report_;
    bool dirty_ = false;
    bool saveScheduled_ = false;
    bool persistenceOff_ = false;  // the damaged file could not be set aside
    bool sealed_ = false;
    std::optional<RegImport> pendingImport_;
    std::unique_ptr<RegistrySaver> saver_;
};

} // namespace platform
