/*
 * Keeps the program's settings as one in-memory key tree loaded once from its file and saved back
 * as a whole. The file is read through the same checker that user imports go through, with every
 * value type kept. Each write marks the store dirty and queues a single zero-delay save on the
 * event loop through the saver object, which also holds the quit hook. A pending import waits
 * until exit or an explicit call; it is then applied, saved, and the store is sealed against later
 * writes. A file that fails to load is renamed aside and the defaults are used; if the rename
 * fails, saving is switched off.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegFile.h"
#include "platform/registry/RegistryTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

// Context object of the deferred save: destroying the store cancels it.
class RegistrySaver : public QObject {
public:
    // Set once, so hookExit connects aboutToQuit only once however often it is called.
    bool quitHooked = false;
};

namespace {

// When non-null, app() returns it instead of the static store.
Registry* g_override = nullptr;

QString defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/Halvessund/Morvik/settings.reg");
}

} // namespace

Registry& Registry::app()
{
    if (g_override)
        return *g_override;
    // Built on the first call, which loads the file then; destroyed at program exit, where the
    // destructor still applies a pending import and saves.
    static Registry store(defaultStorePath());
    return store;
}

void Registry::setAppOverride(Registry* registry)
{
    g_override = registry;
}

QString Registry::rootKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik");
}

QString Registry::vendorKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Halvessund");
}

Registry::Registry(QString filePath)
    : tree_(std::make_unique<RegistryTree>()),
      filePath_(std::move(filePath)),
      saver_(std::make_unique<RegistrySaver>())
{
    // With no path nothing is read and the report keeps its default, Missing.
    if (!filePath_.isEmpty())
        load();
}

Registry::~Registry()
{
    // Lands the import even when aboutToQuit never fired, for example with no QCoreApplication.
    // The flush after it does nothing once that save succeeded, and retries if it failed.
    if (pendingImport_)
        applyPendingImport();
    flush();
}

void Registry::load()
{
    QFile file(filePath_);
    // A missing file is a first start, not damage: nothing is renamed, and the first save creates
    // the file.
    if (!file.exists()) {
        report_ = {LoadReport::Kind::Missing, {}, {}};
        return;
    }
    QString reason;
    bool good = false;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        if (bytes.isEmpty()) {
            reason = QStringLiteral("the file is empty");
        } else {
            // With settingsOnly false, any value type is kept, so only unparseable text or a key
            // outside the vendor's tree refuses the file.
            const RegImport content =
                RegImport::prepare(RegFile::parse(bytes), rootKeyPath(), false);
            if (content.ok()) {
                content.applyTo(*tree_);
                good = true;
            } else {
                reason = content.error->message();
            }
        }
    }
    if (good) {
        report_ = {LoadReport::Kind::Loaded, {}, {}};
        return;
    }
    // Keep the damaged file for the user; start from the defaults.
    tree_ = std::make_unique<RegistryTree>();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath_ + QStringLiteral(".damaged-") + stamp;
    // If the stamped name is taken, "-2" is tried, then "-3", and so on until a free name is
    // found.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // Once the file is moved aside, the next save writes a fresh file in its place.
    if (QFile::rename(filePath_, aside)) {
        report_ = {LoadReport::Kind::Damaged, aside, reason};
    } else {
        // Saving over the only copy would lose it: keep working in memory.
        persistenceOff_ = true;
        report_ = {LoadReport::Kind::Damaged, {}, reason};
    }
}

// ---- profile functions ------------------------------------------------------

int Registry::readInt(const QString& section, const QString& name, int defaultValue) const
{
    const RegistryKey* key = tree_->find(section);
    const RegValue* v = key ? key->value(name) : nullptr;
    // No conversion: a REG_SZ value "5" read as an int gives the default.
    return v && v->type == quint32(RegType::Dword) ? v->dword : defaultValue;
}

QString Registry::readString(const QString& section, const QString& name,
                             const QString& defaultValue) const
{
    const RegistryKey* key = tree_->find(section);
    const RegValue* v = key ? key->value(name) : nullptr;
    if (v && v->type == quint32(RegType::Sz))
        return v->text;
    // A null default comes back as an empty non-null string, so a read never yields the null text
    // that writeString treats as a delete.
    return defaultValue.isNull() ? QStringLiteral("") : defaultValue;
}

bool Registry::writeInt(const QString& section, const QString& name, int value)
{
    // Sealed after a pending import was applied: the write is refused and nothing changes.
    if (sealed_)
        return false;
    tree_->ensure(section).setValue(RegValue::number(name, value));
    changed();
    return true;
}

bool Registry::writeString(const QString& section, const QString& name, const QString& value)
{
    if (sealed_)
        return false;
    // Returns true even when there was no value to delete, unlike a direct deleteValue call.
    if (value.isNull()) {
        deleteValue(section, name);
        return true;
    }
    tree_->ensure(section).setValue(RegValue::string(name, value));
    changed();
    return true;
}

bool Registry::deleteValue(const QString& section, const QString& name)
{
    if (sealed_)
        return false;
    RegistryKey* key = tree_->find(section);
    // A missing key or value changes nothing and queues no save.
    if (!key || !key->removeValue(name))
        return false;
    changed();
    return true;
}

bool Registry::deleteKeyTree(const QString& section)
{
    if (sealed_)
        return false;
    // An empty section clears the root and counts as a removal.
    if (!tree_->remove(section))
        return false;
    changed();
    return true;
}

bool Registry::hasValue(const QString& section, const QString& name) const
{
    const RegistryKey* key = tree_->find(section);
    return key && key->value(name);
}

bool Registry::hasKey(const QString& section) const
{
    return tree_->find(section) != nullptr;
}

QStringList Registry::subKeys(const QString& section) const
{
    QStringList out;
    if (const RegistryKey* key = tree_->find(section))
        for (const RegistryKey* child : key->children())
            out << child->name();
    return out;
}

QStringList Registry::valueNames(const QString& section) const
{
    QStringList out;
    if (const RegistryKey* key = tree_->find(section))
        for (const RegValue& v : key->values())
            out << v.name;
    return out;
}

// ---- persistence ------------------------------------------------------------

QString Registry::filePath() const
{
    return filePath_;
}

const Registry::LoadReport& Registry::loadReport() const
{
    return report_;
}

bool Registry::hookExit()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (!saver_->quitHooked) {
        saver_->quitHooked = true;
        // At exit the windows are gone: a pending import lands now, then the
        // last changes are saved.
        QObject::connect(app, &QCoreApplication::aboutToQuit, saver_.get(), [this] {
            if (pendingImport_)
                applyPendingImport();
            flush();
        });
    }
    return true;
}

void Registry::changed()
{
    dirty_ = true;
    // With no file, dirty_ stays set and flush returns at once. If a save is already queued, it
    // will cover this write too.
    if (filePath_.isEmpty() || saveScheduled_)
        return;
    // Without a QCoreApplication there is no event loop to run the timer.
    if (!hookExit())
        return;  // saved by flush() or at destruction
    saveScheduled_ = true;
    // One save for every write made before control returns to the event loop.
    QTimer::singleShot(0, saver_.get(), [this] {
        // Cleared before flushing, so a write after this turn queues a new save.
        saveScheduled_ = false;
        flush();
    });
}

bool Registry::flush(QString* error)
{
    if (!dirty_ || filePath_.isEmpty())
        return true;
    // dirty_ stays set, so each later flush reports the same failure.
    if (persistenceOff_) {
        if (error)
            *error = QStringLiteral("the damaged settings file could not be set aside");
        return false;
    }
    // Only this program reads settings.reg: keys that their children's lines
    // make again are left out, so a deep key does not write its path once a
    // level.
    const QByteArray bytes =
        RegFile::write(tree_->root(), rootKeyPath(), {}, RegFile::KeyLines::SkipImpliedEmpty);
    // On failure dirty_ stays set, so the next flush, whether by timer or at exit, tries again.
    if (!RegFile::writeFileAtomically(filePath_, bytes, error))
        return false;
    dirty_ = false;
    return true;
}

// ---- registry files ---------------------------------------------------------

const RegistryTree& Registry::tree() const
{
    return *tree_;
}

bool Registry::exportTo(const QString& path, QString* error) const
{
    const QByteArray bytes = RegFile::write(tree_->root(), rootKeyPath(), {vendorKeyPath()});
    return RegFile::writeFileAtomically(path, bytes, error);
}

void Registry::setPendingImport(RegImport import)
{
    pendingImport_ = std::move(import);
    // Without a QCoreApplication nothing is hooked; only the destructor or an explicit call
    // applies the import then.
    hookExit();
}

bool Registry::hasPendingImport() const
{
    return pendingImport_.has_value();
}

bool Registry::applyPendingImport(QString* error)
{
    if (!pendingImport_)
        return true;
    // Moved out and reset before applying, so a later call, such as the destructor's after
    // aboutToQuit, finds nothing and returns true.
    const RegImport import = std::move(*pendingImport_);
    pendingImport_.reset();
    sealed_ = false;
    import.applyTo(*tree_);
    // Forced, so the file is written even for an import with no steps.
    dirty_ = true;
    const bool saved = flush(error);
    // Sealed whether or not the save succeeded; later close-time writes are refused, so they
    // cannot overwrite the imported values.
    sealed_ = true;
    return saved;
}

bool Registry::isSealed() const
{
    return sealed_;
}

} // namespace platform
