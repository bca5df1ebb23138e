// The program's file dialogs show every column of a folder's entries whole:
// a size, a type and a date wider than Qt's built-in samples are not cut.

#include "platform/ui/FileDialogColumns.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(FileDialogColumns, EveryShownFileDialogShowsSizeTypeAndDateWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [name, bytes] : {std::pair{u"住所録.csv"_s, 332}, std::pair{u"大きい.csv"_s, 123456789}}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(bytes));
    }

    platform::fitEveryFileDialogsColumns();
    platform::fitEveryFileDialogsColumns();  // a second call installs nothing more
    QFileDialog dialog(nullptr, u"開く"_s, dir.path(), u"CSV(*.csv)"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();

    auto* view = dialog.findChild<QTreeView*>(u"treeView"_s);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }, 5000));
    QTest::qWait(50);
    const QHeaderView* header = view->header();
    EXPECT_LE(header->length(), view->viewport()->width()) << "every column within the view";
    for (int row = 0; row < 2; ++row)
        for (int column = 1; column < header->count(); ++column) {
            const QModelIndex index = view->model()->index(row, column, view->rootIndex());
            EXPECT_GE(header->sectionSize(column), view->sizeHintForIndex(index).width())
                << "column " << column << ": " << index.data().toString().toStdString();
        }
}

} // namespace
