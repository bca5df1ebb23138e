#pragma once

// The in-memory form of a registry key: nested keys, each with its values.
// Key and value names compare without regard to case and keep the case they
// were first written with. Sub-keys are kept ordered by their folded name,
// which is also the order in which Windows' registry editor lists them;
// values keep the order in which they were first written.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// Windows' registry value types (the numbers appear in .reg files as hex(n)).
enum class RegType : quint32 {
    None = 0,
    Sz = 1,
    ExpandSz = 2,
    Binary = 3,
    Dword = 4,
    MultiSz = 7,
    Qword = 11,
};

struct RegValue {
    QString name;             // empty: the key's default value ("@")
    quint32 type = 1;         // a RegType number; other numbers are kept as raw
    QString text;             // REG_SZ
    qint32 dword = 0;         // REG_DWORD
    QByteArray raw;           // every other type, as the bytes Windows stores

    static RegValue string(const QString& name, const QString& text);
    static RegValue number(const QString& name, qint32 value);
    static RegValue bytes(const QString& name, quint32 type, const QByteArray& raw);
};

class RegistryKey {
public:
    explicit RegistryKey(QString name = {});
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    const QString& name() const { return name_; }

    // Names compare as Windows compares them.
    static QString fold(const QString& name);

    const RegValue* value(const QString& name) const;
    // Replaces a value of that name, keeping the stored case of the name.
    void setValue(RegValue value);
    // One lookup and one unlink: a file that adds and then deletes many
    // values loads in time linear in its length.
    bool removeValue(const QString& name);
    // In the order first written.
    const std::list<RegValue>& values() const { return values_; }

    RegistryKey* child(const QString& name) const;
    RegistryKey& ensureChild(const QString& name);
    bool removeChild(const QString& name);
    void clear();
    // Direct children in the registry editor's order.
    std::vector<const RegistryKey*> children() const;
    bool isEmpty() const { return values_.empty() && children_.empty(); }
    int valueCountDeep() const;

private:
    QString name_;
    // A list, so that removing a value leaves the others where they are and
    // the index needs no renumbering.
    std::list<RegValue> values_;
    QHash<QString, std::list<RegValue>::iterator> valueIndex_;  // folded name
    std::map<QString, std::unique_ptr<RegistryKey>> children_;  // folded name
};

// A section path such as "Common\RecentAte" split into its key names; empty
// parts (doubled or trailing backslashes) are skipped.
QStringList splitKeyPath(const QString& section);

class RegistryTree {
public:
    RegistryKey& root() { return root_; }
    const RegistryKey& root() const { return root_; }

    RegistryKey* find(const QString& section) const;
    RegistryKey& ensure(const QString& section);
    // Removes the key with all its sub-keys; an empty section clears the root.
    bool remove(const QString& section);

private:
    RegistryKey root_;
};

} // namespace platform
