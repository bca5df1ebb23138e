// The address list's bulk postcode lookup offscreen, against a table made
// from the postal service's sample: postcodes filled into the list, the form's
// tables and the rewritten file (no ".bak"), not-found cells coloured, the
// boxes before and after a run, the download question when the table is
// missing, and a stop that writes what was found while clicks other than the
// check boxes and the stop button do nothing.

#include "addresslist/DlgAddressList.h"

#include "data/DataFileReader.h"
#include "data/DataFileWriter.h"
#include "data/PostcodeSearchTable.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/data/PostcodeTableFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// Drives the bulk postcode lookup of CDlgListView through real clicks on a shown dialog, against a
// postcode table written into a temporary folder. The fixture owns the form's page table, file
// table and page-to-row map that the dialog writes back into, plus a MessageBoxRecorder that
// captures each box so its text, caption, buttons and icon can be compared. Each test writes its
// records first, then calls open, then runLookup. It then reads the results from the list's model,
// the form's tables, onDisk and the raw bytes of the file.
const QString Chiyoda = u"東京都千代田区千代田１－１"_s;
// An address the fixture table has no entry for, so its postcode stays blank and its postcode cell
// gets the miss colour.
const QString Unknown = u"東京都千代田区存在しない町１"_s;

// Sets only the name, postcode, first address line and check mark; an empty mark means unchecked.
AddressRecord record(const QString& name, const QString& postcode, const QString& address,
                     const QString& mark = QString())
{
    // Value-initialised, so every field not assigned below starts empty.
    AddressRecord r{};
    r[AddressRecord::Torokumei] = name;
    r[AddressRecord::Yubin] = postcode;
    r[AddressRecord::Jusho1] = address;
    r[AddressRecord::CheckMark] = mark;
    return r;
}

class BulkLookupDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid temporary directory every path below would be meaningless, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"宛先.csv"_s);
        // The table is placed where PostcodeTableFiles expects it under the same folder that open
        // gives the dialog as PostcodeFolder, so the dialog finds it without asking to download.
        tablePath = PostcodeTableFiles::path(dir.path(), PostcodeTableKind::Address);
        const QString table = test::fixtureAddressTable();
        // An empty fixture table would leave nothing to match, and every expected postcode below
        // would be wrong.
        ASSERT_FALSE(table.isEmpty());
        ASSERT_TRUE(test::writePostcodeTable(tablePath, table));
    }
    void write(const std::vector<AddressRecord>& rs)
    {
        // UTF-16 matches the default UnicodeFile of 1 in open; Replace lets a test call writeList
        // again for its next dialog.
        ASSERT_TRUE(DataFileWriter::write(rs, path, DataEncoding::Utf16, DataFileWriter::Mode::Replace, false).ok());
        // Both form tables get the same records as the file, so the tests can check the dialog
        // updates them at the record's own row.
        pages.assign(rs);
        file.assign(rs);
    }
    // `n` records: the given ones first, then fillers that have a postcode.
    void writeList(std::vector<AddressRecord> rs, int n)
    {
        // Fillers continue the numbering after the given records and all carry a postcode, so the
        // lookup skips them; i % 3 == 0 checks a filler. With four given records and n = 25,
        // filler i = 5 is unchecked and i = 6 is checked, as the first test expects of disk[5] and
        // disk[6].
        for (int i = static_cast<int>(rs.size()); i < n; ++i)
            rs.push_back(record(u"宛先%1"_s.arg(i + 1), u"5100000"_s, u"三重県四日市市"_s,
                                i % 3 ? QString() : AddressRecord::checkedMark()));
        write(rs);
    }
    void open(CDlgListView& dlg, int unicodeFile = 1)
    {
        // The dialog keeps its settings in this fixture's registry.
        dlg.setRegistry(&store);
        dlg.AddressPath = path;
        dlg.PostcodeFolder = dir.path();
        dlg.UnicodeFile = unicodeFile;
        // The form's current record, counted from 1.
        dlg.GivenRow = 1;
        dlg.FormAddressTable = &pages;
        dlg.FormAddressFileTable = &file;
        dlg.FormPageToRowMap = &map;
        // Reset before each open so a second dialog in the same test starts from a fresh
        // page-to-row map.
        resetPageToRowMap(map);
        dlg.show();
        // Test clicks only reach a window that is exposed, so this waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.Ready = 1;
    }
    // control returns a plain widget; the cast relies on the id naming a push button.
    static QPushButton* button(CDlgListView& dlg, int id) { return static_cast<QPushButton*>(dlg.control(id)); }
    static void runLookup(CDlgListView& dlg)
    {
        // A greyed button would swallow the click silently, so this fails first. The tests read
        // results right after this returns, so the whole run, its boxes included, happens inside
        // the click.
        ASSERT_TRUE(button(dlg, CDlgListView::BulkLookupId)->isEnabled());
        QTest::mouseClick(button(dlg, CDlgListView::BulkLookupId), Qt::LeftButton);
    }
    // position is the row as the view shows it; in these tests column 2 holds the postcode.
    static QString cell(CDlgListView& dlg, int position, int column)
    {
        return dlg.list()->model().data(dlg.list()->model().index(position, column), Qt::DisplayRole).toString();
    }
    static QColor colour(CDlgListView& dlg, int position, int column)
    {
        // A cell with no background gives an invalid QColor, which never equals the miss colour.
        return dlg.list()->model().data(dlg.list()->model().index(position, column), Qt::BackgroundRole).value<QColor>();
    }
    std::vector<AddressRecord> onDisk() const
    {
        AddressRecordTable p, f;
        PageToRowMap m{};
        // Read back with the same reader the application uses; only the file-order table f is
        // kept.
        EXPECT_TRUE(DataFileReader::readAddressFile(path, DataEncoding::Utf16, p, f, m).ok());
        const auto rows = f.rows();
        // Only the first count() rows of the table hold records.
        return std::vector<AddressRecord>(rows.begin(), rows.begin() + f.count());
    }
    QByteArray bytes() const
    {
        QFile f(path);
        // A file that cannot be opened gives empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
    QString tablePath;
    AddressRecordTable pages;
    AddressRecordTable file;
    PageToRowMap map{};
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
};

TEST_F(BulkLookupDialog, FillsBlankPostcodesColoursMissesAndRewritesTheFile)
{
    // 25 records, more than 20, so the closing box follows the run. Row 0 is found, row 1 is a
    // miss, row 2 already has a postcode and row 3 has no address; the fillers all have postcodes.
    writeList({record(u"千代田"_s, QString(), Chiyoda),
               record(u"不明"_s, QString(), Unknown),
               record(u"既存"_s, u"1234567"_s, Chiyoda),  // has one: never changed
               record(u"住所なし"_s, QString(), QString(), AddressRecord::checkedMark())},
              25);
    CDlgListView dlg;
    open(dlg);
    runLookup(dlg);

    // The fixture table gives 1000001 for Chiyoda.
    EXPECT_EQ(cell(dlg, 0, 2), u"1000001"_s);
    EXPECT_EQ(cell(dlg, 1, 2), QString());
    EXPECT_EQ(cell(dlg, 2, 2), u"1234567"_s);
    // COLORREF 0x00FFDFFF on the postcode cell of the miss only.
    EXPECT_EQ(colour(dlg, 1, 2), QColor(0xFF, 0xDF, 0xFF));
    EXPECT_NE(colour(dlg, 1, 3), QColor(0xFF, 0xDF, 0xFF));
    EXPECT_NE(colour(dlg, 0, 2), QColor(0xFF, 0xDF, 0xFF));
    EXPECT_NE(colour(dlg, 3, 2), QColor(0xFF, 0xDF, 0xFF)) << "no address: not examined";
    // The form's tables at the record's row.
    EXPECT_EQ(file[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(pages[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(file[1][AddressRecord::Yubin], QString());

    // The file holds the list's records with the postcode found; the check
    // marks as they were read; no ".bak".
    const std::vector<AddressRecord> disk = onDisk();
    // Every record survives the rewrite, fillers included.
    ASSERT_EQ(disk.size(), 25u);
    EXPECT_EQ(disk[0][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(disk[1][AddressRecord::Yubin], QString());
    EXPECT_EQ(disk[2][AddressRecord::Yubin], u"1234567"_s);
    EXPECT_EQ(disk[3][AddressRecord::CheckMark], AddressRecord::checkedMark());
    EXPECT_EQ(disk[5][AddressRecord::CheckMark], QString());
    EXPECT_EQ(disk[6][AddressRecord::CheckMark], AddressRecord::checkedMark());
    EXPECT_FALSE(QFile::exists(DataFileWriter::backupPath(path)));

    // More than 20 records: the closing box, with the count of misses.
    EXPECT_EQ(boxes.texts(),
              QStringList{u"郵便番号一括検索が終わりました。\n\n検索できなかった宛先が 1 件あります。\n\n"
                          "画面に戻って１件ずつ検索してください。"_s});
    // Everything back as before the run.
    EXPECT_FALSE(dlg.bulkRunning());
    // After the run the stop button is hidden again and the lookup button is back.
    EXPECT_TRUE(dlg.control(CDlgListView::BulkStopId)->isHidden());
    EXPECT_FALSE(dlg.control(CDlgListView::BulkLookupId)->isHidden());
    for (int id : {CDlgListView::KeywordCaptionId, CDlgListView::KeywordId, CDlgListView::SearchId,
                   CDlgListView::SortNoteId, CDlgListView::CloseId, CDlgListView::HelpId, CDlgListView::BulkLookupId})
        EXPECT_TRUE(dlg.control(id)->isEnabled()) << id;
    dlg.done(0);
}

TEST_F(BulkLookupDialog, RewritesTheFileInItsOwnEncoding)
{
    // One run per encoding; SCOPED_TRACE tags failures with the enum's value.
    for (const DataEncoding encoding : {DataEncoding::ShiftJis, DataEncoding::Utf16}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        // One blank to look up and one named record that must come back unchanged from the rewrite
        // in either encoding.
        const std::vector<AddressRecord> rs = {record(u"千代田"_s, QString(), Chiyoda),
                                               record(u"髙橋"_s, u"5100000"_s, u"三重県四日市市"_s)};
        ASSERT_TRUE(DataFileWriter::write(rs, path, encoding, DataFileWriter::Mode::Replace, false).ok());
        pages.assign(rs);
        file.assign(rs);
        CDlgListView dlg;
        // UnicodeFile 0 tells the dialog the file is in Shift JIS.
        open(dlg, encoding == DataEncoding::Utf16 ? 1 : 0);
        runLookup(dlg);
        AddressRecordTable p, f;
        PageToRowMap m{};
        // Reading with the same encoding shows the rewrite kept the file's own encoding.
        ASSERT_TRUE(DataFileReader::readAddressFile(path, encoding, p, f, m).ok());
        EXPECT_EQ(f.count(), 2);
        EXPECT_EQ(f[0][AddressRecord::Yubin], u"1000001"_s);
        EXPECT_EQ(f[1][AddressRecord::Torokumei], u"髙橋"_s);
        dlg.done(0);
    }
}

TEST_F(BulkLookupDialog, BoxesBeforeAndAfterARun)
{
    // Twenty records or fewer: no closing box.
    writeList({record(u"千代田"_s, QString(), Chiyoda)}, 20);
    {
        CDlgListView dlg;
        open(dlg);
        runLookup(dlg);
        EXPECT_EQ(cell(dlg, 0, 2), u"1000001"_s);
        // On failure the recorded texts are printed joined by '|'.
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        dlg.done(0);
    }
    // Every blank found in a longer list: 完了.
    writeList({record(u"千代田"_s, QString(), Chiyoda)}, 21);
    // Cleared so only this dialog's boxes are compared.
    boxes.clear();
    {
        CDlgListView dlg;
        open(dlg);
        runLookup(dlg);
        EXPECT_EQ(boxes.texts(), QStringList{u"郵便番号一括検索が完了しました。"_s});
        dlg.done(0);
    }
    // No blank postcode: told so, the file is not written.
    writeList({}, 3);
    // Snapshot taken before the dialog opens, to prove below that the run wrote nothing.
    const QByteArray before = bytes();
    boxes.clear();
    {
        CDlgListView dlg;
        open(dlg);
        runLookup(dlg);
        // A single box: the notice, with no wait or completion box after it.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, u"郵便番号欄が空白の場合に検索します。"_s);
        EXPECT_EQ(boxes.boxes()[0].caption, u"郵便番号一括検索"_s);
        dlg.done(0);
    }
    EXPECT_EQ(bytes(), before);
    // More than 20 blanks: asked to wait first.
    std::vector<AddressRecord> many;
    // 21 blanks, more than 20, so the wait box comes before the run and the completion box after
    // it.
    for (int i = 0; i < 21; ++i)
        many.push_back(record(u"宛先%1"_s.arg(i), QString(), Chiyoda));
    writeList(many, 21);
    boxes.clear();
    {
        CDlgListView dlg;
        open(dlg);
        runLookup(dlg);
        EXPECT_EQ(boxes.texts(), (QStringList{u"検索に時間がかかります。\nゆっくりお待ちください。"_s,
                                              u"郵便番号一括検索が完了しました。"_s}));
        // The last record, index 20, is filled too, so the run reached the end.
        EXPECT_EQ(onDisk()[20][AddressRecord::Yubin], u"1000001"_s);
        dlg.done(0);
    }
}

TEST_F(BulkLookupDialog, WithoutATableTheDownloadQuestionComesFirst)
{
    // With the table gone the dialog must ask before looking anything up.
    ASSERT_TRUE(QFile::remove(tablePath));
    writeList({record(u"千代田"_s, QString(), Chiyoda)}, 3);
    // Snapshot of the file before any case runs, compared against after each case that finds
    // nothing.
    const QByteArray before = bytes();
    const QString sampleTable = test::fixtureAddressTable();
    int downloads = 0;
    // fetch builds the dialog's download callback: each call counts itself and, when ok, rewrites
    // the table so the lookup can go on; it returns 1 on success and 0 on failure.
    const auto fetch = [&](bool ok) {
        // ok is captured by value because fetch's parameter is gone once fetch returns; downloads,
        // tablePath and sampleTable outlive the callbacks and are captured by reference.
        return [&, ok] {
            ++downloads;
            if (ok)
                test::writePostcodeTable(tablePath, sampleTable);
            return ok ? 1 : 0;
        };
    };
    const QString question = u"郵便番号ファイルが必要です。\n\n日本郵便のホームページから\n最新版をダウンロードすることができます。\n\n"
                             "今すぐダウンロードする場合は\nインターネットに接続していることを確認して\n"
                             "「ＯＫ」ボタンを押してください。\n\nこれには少々時間がかかります。"_s;
    // Each case holds the answer to the question, whether the download works, the expected
    // download count, the expected box texts and the expected postcode of row 0, empty when no
    // lookup ran.
    struct Case {
        platform::MbResult answer;
        bool downloadWorks;
        int downloads;
        QStringList texts;
        const char* postcode;
    } const cases[] = {
        {platform::MbResult::Cancel, true, 0, {question}, ""},
        {platform::MbResult::Ok, false, 1, {question}, ""},
        {platform::MbResult::Ok, true, 1, {question, u"郵便番号ファイルを取得しました。\n検索を開始します。"_s}, "1000001"},
    };
    for (const Case& c : cases) {
        // Tags failures with box count times ten plus downloads, e.g. 21 for the third case.
        SCOPED_TRACE(c.texts.size() * 10 + c.downloads);
        downloads = 0;
        boxes.clear();
        // The recorder gives this answer to the question box instead of waiting for a click.
        boxes.answer(c.answer);
        CDlgListView dlg;
        // Set before open, while the dialog is not yet shown.
        dlg.DownloadPostcodeFiles = fetch(c.downloadWorks);
        open(dlg);
        runLookup(dlg);
        EXPECT_EQ(downloads, c.downloads);
        EXPECT_EQ(boxes.texts(), c.texts);
        // The first box is always the question, with OK and Cancel.
        ASSERT_EQ(boxes.boxes()[0].buttons, platform::MbButtons::OkCancel);
        EXPECT_EQ(boxes.boxes()[0].icon, platform::MbIcon::Information);
        EXPECT_EQ(cell(dlg, 0, 2), QString::fromUtf8(c.postcode));
        // An empty expected postcode means the lookup never ran, so the file must be byte for byte
        // as before.
        if (!*c.postcode) {
            EXPECT_EQ(bytes(), before) << "nothing written";
        }
        EXPECT_FALSE(dlg.bulkRunning());
        dlg.done(0);
    }
}

TEST_F(BulkLookupDialog, StopWritesWhatWasFoundAndOnlyChecksActMeanwhile)
{
    // 30 blanks, all Chiyoda: each would be found, and the run is long enough for the wait box.
    std::vector<AddressRecord> rs;
    for (int i = 0; i < 30; ++i)
        rs.push_back(record(u"宛先%1"_s.arg(i + 1), QString(), Chiyoda));
    writeList(rs, 30);
    CDlgListView dlg;
    open(dlg);
    // The view's row order before the run, to show afterwards that the header click did not sort.
    const std::vector<int> order = dlg.model().itemRows();

    bool stillOpen = true, editorShown = false, stopShown = false, othersGrey = false;
    int checkedDuringRun = -1;
    // The progress bar's valueChanged signal is a hook inside the running lookup: the handler runs
    // mid-run, so the inputs it sends reach the dialog while the run is still going.
    QObject::connect(dlg.progressBar(), &QProgressBar::valueChanged, &dlg, [&](int value) {
        // The value counts finished records, so 1 is after the first.
        if (value == 1) {
            stopShown = !dlg.control(CDlgListView::BulkStopId)->isHidden()
                        && dlg.control(CDlgListView::BulkLookupId)->isHidden();
            othersGrey = true;
            // Every control listed must be greyed during the run; othersGrey stays true only if
            // all of them are.
            for (int id : {CDlgListView::KeywordCaptionId, CDlgListView::KeywordId, CDlgListView::SearchId,
                           CDlgListView::SortByCheckId, CDlgListView::ClearChecksId, CDlgListView::SaveChecksId,
                           CDlgListView::PrintCheckedId, CDlgListView::SortNoteId, CDlgListView::RewriteId,
                           CDlgListView::RenumberId, CDlgListView::CloseId, CDlgListView::HelpId})
                othersGrey = othersGrey && !dlg.control(id)->isEnabled();
            // Esc, the close box, a header click, a double click and an
            // Alt+click: all refused while the run goes on.
            QTest::keyClick(&dlg, Qt::Key_Escape);
            dlg.close();
            QHeaderView* header = dlg.list()->horizontalHeader();
            // A click 5 px inside header section 3, halfway down: a sort request that must be
            // ignored.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
            const QPoint cellPoint = dlg.list()->visualRect(dlg.list()->model().index(5, 3)).center();
            QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, {}, cellPoint);
            QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, Qt::AltModifier, cellPoint);
            // The cell edit counts as opened if either the Editing flag is set or the editor
            // control is visible.
            editorShown = dlg.Editing != 0 || !dlg.control(CDlgListView::CellEditorId)->isHidden();
            stillOpen = dlg.isVisible();
            // A check box still works.
            const QRect box = dlg.list()->checkBoxRect(7);
            QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, {}, box.center());
            checkedDuringRun = dlg.list()->model().isChecked(7) ? 1 : 0;
        }
        // Stopping at value 2 leaves exactly two records done.
        if (value == 2)
            QTest::mouseClick(dlg.control(CDlgListView::BulkStopId), Qt::LeftButton);
    });
    runLookup(dlg);

    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(othersGrey);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(editorShown);
    EXPECT_EQ(checkedDuringRun, 1);
    EXPECT_EQ(dlg.model().itemRows(), order) << "no sort under the run";
    // Sort column still 0, the header click having been refused.
    EXPECT_EQ(dlg.model().lastSortColumn(), 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.bulkRunning());

    // Two records done before the stop; they are written, the rest stay blank.
    const std::vector<AddressRecord> disk = onDisk();
    ASSERT_EQ(disk.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(disk[size_t(i)][AddressRecord::Yubin], i < 2 ? u"1000001"_s : QString()) << i;
    // The form's file table gets the found postcodes at the same rows.
    EXPECT_EQ(file[1][AddressRecord::Yubin], u"1000001"_s);
    EXPECT_EQ(file[2][AddressRecord::Yubin], QString());
    // The check made during the run reaches the file only when the list closes.
    EXPECT_EQ(disk[7][AddressRecord::CheckMark], QString());
    EXPECT_EQ(boxes.texts(), (QStringList{u"検索に時間がかかります。\nゆっくりお待ちください。"_s,
                                          u"郵便番号一括検索が完了しました。"_s}));
    // After the run the window closes again as usual.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
} // namespace morvik
