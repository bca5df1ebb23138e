#include "dialogs/DlgDeleteRecent.h"
#include "forms/RecentFileCommand.h"
#include "platform/registry/Registry.h"
#include "settings/RecentFileDeletion.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace morvik {
namespace {

// A recent-file command on a list of two entries: which file it opens, or
// whether it runs the deletion dialog, and on which list.
TEST(RecentFileCommandTest, OpensAnEntryOrTheDeletionDialog)
{
    const QString section = RecentFileDeletion::sectionFor(RecentFileDeletion::TransferForm, 0);
    struct Case {
        int id;
        QString opened;
        bool dialog;
    };
    const Case cases[] = {
        {3401, QStringLiteral("/tmp/a.yf"), false},
        {3402, QStringLiteral("/tmp/b.yf"), false},
        {3403, QString(), true},   // the entry after the list
        {3405, QString(), true},   // an id past it, from a menu built on a longer list
        {3400, QString(), false},  // below the range
    };
    for (const Case& c : cases) {
        platform::Registry store;
        store.writeString(section, RecentFileDeletion::valueName(0), QStringLiteral("/tmp/a.yf"));
        store.writeString(section, RecentFileDeletion::valueName(1), QStringLiteral("/tmp/b.yf"));
        QString opened;
        int dialogKind = -1;
        QString dialogSection;
        int rebuilds = 0;
        RecentFileCommand command;
        command.store = &store;
        command.section = section;
        command.formKind = RecentFileDeletion::TransferForm;
        command.rebuildRecentFileMenu = [&] { ++rebuilds; };
        command.runModal = [&](QDialog& dialog) {
            auto& history = dynamic_cast<DlgDeleteRecent&>(dialog);
            dialogKind = history.m_nFormKind;
            dialogSection = history.section();
            history.show();  // reads the list, as a modal run does
            history.onDeleteAll();
            return int(QDialog::Accepted);
        };
        command.open = [&](const QString& path) { opened = path; };
        command.run(c.id);
        EXPECT_EQ(opened, c.opened) << c.id;
        EXPECT_EQ(dialogKind, c.dialog ? int(RecentFileDeletion::TransferForm) : -1) << c.id;
        if (c.dialog) {
            EXPECT_EQ(dialogSection, section) << c.id;
            EXPECT_TRUE(RecentFileDeletion::readLeading(store, section).isEmpty()) << c.id;
            EXPECT_EQ(rebuilds, 1) << c.id;
        }
    }
}

} // namespace
} // namespace morvik
