/*
 * Builds a dialog that shows one recent-file list with a check box per entry and deletes ticked
 * entries or all of them. Each time the dialog goes from hidden to shown, loadList reads the
 * entries from the settings store through RecentFileDeletion, sizes and places the window from the
 * widest path, and fills the list. Both delete handlers write the shortened list back with the
 * entry count read at that opening, refill the list, call the owner's rebuild callback and close
 * with Accepted. fileNames_ is the state they share, so a delete relies on loadList having run
 * first.
 */
#include "dialogs/DlgDeleteRecent.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/registry/Registry.h"
#include "settings/RecentFileDeletion.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace morvik
{

namespace
{

QFont buttonFont()
{
    QFont font = platform::windowFont(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

DlgDeleteRecent::DlgDeleteRecent(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ファイル履歴の削除"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("8431"));
    // A list-view in list mode: entries run down a column and wrap into the
    // next one. Paths are item texts, so an "&" shows as it is.
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFocusPolicy(Qt::StrongFocus);

    const QFont font = buttonFont();
    deleteSelected_ = new QPushButton(QStringLiteral("選択削除(&D)"), this);
    deleteSelected_->setObjectName(QStringLiteral("8221"));
    deleteAll_ = new QPushButton(QStringLiteral("全削除(&A)"), this);
    deleteAll_->setObjectName(QStringLiteral("8222"));
    close_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close_->setObjectName(QStringLiteral("2"));
    // With auto-default off on every button and Close as the default, Enter closes the dialog
    // without deleting anything.
    for (QPushButton* button : {deleteSelected_, deleteAll_, close_}) {
        button->setFont(font);
        button->setAutoDefault(false);
    }
    close_->setDefault(true);

    connect(deleteSelected_, &QPushButton::clicked, this, &DlgDeleteRecent::onDeleteSelected);
    connect(deleteAll_, &QPushButton::clicked, this, &DlgDeleteRecent::onDeleteAll);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

DlgDeleteRecent::~DlgDeleteRecent() = default;

platform::Registry& DlgDeleteRecent::registry() const
{
    // With no store set through setRegistry, the program's own store is used.
    return registry_ ? *registry_ : platform::Registry::app();
}

QString DlgDeleteRecent::section() const
{
    return RecentFileDeletion::sectionFor(m_nFormKind, m_nParty);
}

QRect DlgDeleteRecent::mainWindowRect() const
{
    // The placement rectangle falls back in order: the set rectangle, then the parent's top-level
    // frame, then the primary screen's free area, then a fixed 800x600.
    if (mainWindowRect_.isValid())
        return mainWindowRect_;
    if (parentWidget())
        return parentWidget()->window()->frameGeometry();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

QSize DlgDeleteRecent::frameExtent() const
{
    // This is the frame's size, the outer size minus the client size. If either dimension is zero
    // or less, the frame is taken as not yet measured.
    const QSize own = frameGeometry().size() - size();
    if (!own.isEmpty())
        return own;
    // Not shown yet: the main window wears the same frame.
    if (parentWidget()) {
        const QWidget* main = parentWidget()->window();
        return main->frameGeometry().size() - main->size();
    }
    return QSize(0, 0);
}

void DlgDeleteRecent::setVisible(bool visible)
{
    // The list is read only when a hidden dialog is shown, so a repeated setVisible(true) keeps
    // the user's ticks.
    if (visible && !isVisible())
        loadList();
    QDialog::setVisible(visible);
}

void DlgDeleteRecent::loadList()
{
    fileNames_ = RecentFileDeletion::readLeading(registry(), section());

    // Measured in the dialog's font; the check box in front of each entry is
    // added so that the widest path is shown whole.
    const QFontMetrics metrics(list_->font());
    int widest = 0;
    for (const QString& name : fileNames_)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    // With no names, or only empty ones, widest stays 0 and gets no padding.
    if (widest > 0) {
        // Padding is one indicator width, four focus margins and 8 pixels. For example, a 300 px
        // path with a 13 px indicator and 2 px margins needs 300+13+8+8 = 329.
        widest += style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list_) +
                  4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 8;
    }
    const RecentFileDeletion::Geometry g =
        RecentFileDeletion::geometry(widest, metrics.height(), count(), mainWindowRect());

    list_->setGeometry(g.list);
    deleteSelected_->setGeometry(g.deleteSelected);
    deleteAll_->setGeometry(g.deleteAll);
    close_->setGeometry(g.close);
    // The geometry is that of the whole window, frame included; the client
    // area is what the window manager's frame leaves of it.
    setFixedSize(g.window.size() - frameExtent());
    move(g.window.topLeft());

    list_->clear();
    for (const QString& name : fileNames_) {
        auto* item = new QListWidgetItem(name, list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setToolTip(name);
    }
}

void DlgDeleteRecent::onDeleteSelected()
{
    QList<bool> ticked;
    // The loop stops at the shorter of the entry count and the row count.
    for (int i = 0; i < count() && i < list_->count(); ++i)
        ticked.append(list_->item(i)->checkState() == Qt::Checked);
    const QStringList remaining = RecentFileDeletion::withoutTicked(fileNames_, ticked);

    list_->clear();
    // count() still holds the number read at opening, because fileNames_ changes only below.
    // Updating fileNames_ first would pass the smaller count to rewrite.
    RecentFileDeletion::rewrite(registry(), section(), count(), remaining);
    for (const QString& name : remaining)
        list_->addItem(name);
    fileNames_ = remaining;

    if (rebuildMenu_)
        rebuildMenu_();
    accept();
}

void DlgDeleteRecent::onDeleteAll()
{
    list_->clear();
    // The full count read at opening is written back with an empty list.
    RecentFileDeletion::rewrite(registry(), section(), count(), {});
    fileNames_.clear();
    if (rebuildMenu_)
        rebuildMenu_();
    accept();
}

} // namespace morvik
