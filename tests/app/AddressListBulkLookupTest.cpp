// The bulk postcode lookup through the address form as the program builds
// it: 3315 opens the list, 8291 finds no table in the Documents folder and
// asks, the form's download fetches it, the postcode found is written to the
// file and the form's tables, and after closing the form's postcode field
// shows it.

#include "addresslist/DlgAddressList.h"
#include "app/MorvikView1.h"
#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/PostcodeSearchTable.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/data/PostcodeTableFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

TEST(AddressListBulkLookup, DownloadsTheTableThenFillsTheFileAndTheForm)
{
    QTemporaryDir books;
    ASSERT_TRUE(books.isValid());
    const QString path = books.filePath(u"宛先.csv"_s);
    std::vector<AddressRecord> records;
    for (const auto& [name, address] : {std::pair{u"千代田"_s, u"東京都千代田区千代田１－１"_s},
                                        std::pair{u"不明"_s, u"東京都千代田区存在しない町"_s}}) {
        AddressRecord r{};
        r[AddressRecord::Torokumei] = name;
        r[AddressRecord::Jusho1] = address;
        records.push_back(r);
    }
    ASSERT_TRUE(DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
    platform::Registry store;
    store.writeInt(u"Common"_s, u"Unicode"_s, 0);
    store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    platform::MessageBoxRecorder boxes;
    QWidget frame;

    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    form->FormState.DocumentsFolder = books.path();
    const QString table = PostcodeTableFiles::path(books.path(), PostcodeTableKind::Address);
    const QString sampleTable = test::fixtureAddressTable();
    int downloads = 0;
    form->services().downloadPostcodeFiles = [&](CMorvikView1&) {
        ++downloads;
        return test::writePostcodeTable(table, sampleTable);
    };
    QColor missColour;
    form->RunModalDialog = [&](QDialog& dialog) {
        auto* list = dynamic_cast<CDlgListView*>(&dialog);
        if (!list)
            return static_cast<int>(QDialog::Accepted);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        list->Ready = 1;
        QTest::mouseClick(list->control(CDlgListView::BulkLookupId), Qt::LeftButton);
        missColour = list->list()->model().data(list->list()->model().index(1, 2), Qt::BackgroundRole).value<QColor>();
        list->done(0);
        return list->result();
    };
    ASSERT_EQ(form->Pages.AddressPage, 1);
    ASSERT_TRUE(form->commandMap().dispatch(3315));

    EXPECT_EQ(downloads, 1);
    ASSERT_GE(boxes.count(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith(u"郵便番号ファイルが必要です。"_s));
    EXPECT_EQ(boxes.texts()[1], u"郵便番号ファイルを取得しました。\n検索を開始します。"_s);
    EXPECT_EQ(missColour, CDlgListView::notFoundColour());
    // The file, the form's tables and the postcode field of the record shown.
    AddressRecordTable pages, file;
    PageToRowMap map{};
    ASSERT_TRUE(DataFileReader::readAddressFile(path, DataEncoding::ShiftJis, pages, file, map).ok());
    EXPECT_EQ(file[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(file[1][AddressRecord::Yubin], QString());
    EXPECT_EQ(form->Tables.AddressFileTable[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(form->Tables.AddressTable[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(form->FormControls.Yubin->text(), u"1000001"_s);
    EXPECT_FALSE(QFile::exists(DataFileWriter::backupPath(path)));
}

} // namespace
} // namespace morvik
