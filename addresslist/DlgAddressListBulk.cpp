// The address list's bulk postcode lookup (8291): every record with an empty
// postcode and an address gets the postcode of the address table, record by
// record in the order the list shows, with the progress bar moving and the
// stop button (8292) in 8291's place. Events are let through between two
// records, so the window keeps painting and the stop button and the check
// boxes work; setBulkRunning() keeps everything else from acting meanwhile.
// Afterwards (also after a stop) the addressee file is written anew from the
// list's records, without a ".bak" copy.

#include "addresslist/DlgAddressList.h"

#include "data/BulkPostcodeLookup.h"
#include "data/DataFileWriter.h"
#include "data/PostcodeSearchTable.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace morvik {

namespace {

using platform::WaitCursor;

const QString Caption = QStringLiteral("郵便番号一括検索");

const QString DownloadQuestion = QStringLiteral(
    "郵便番号ファイルが必要です。\n\n日本郵便のホームページから\n最新版をダウンロードすることができます。\n\n"
    "今すぐダウンロードする場合は\nインターネットに接続していることを確認して\n"
    "「ＯＫ」ボタンを押してください。\n\nこれには少々時間がかかります。");

// The list is scrolled and repainted at most this often while a run goes on
// (events are let through after every record): painting 19 columns after
// each of 3000 records would take longer than the lookup itself.
constexpr qint64 RepaintIntervalMs = 30;

} // namespace

bool CDlgListView::bulkLookupAvailable()
{
    return true;
}

void CDlgListView::OnBulkPostcodeLookup()
{
    if (bulkRunning_)
        return;
    setBulkRunning(true);
    // The two captions grey with their controls.
    QWidget* const captions[] = {control(KeywordCaptionId), control(SortNoteId)};
    for (QWidget* w : captions)
        if (w)
            w->setEnabled(false);
    // The stop button takes 8291's place only once the table is read.
    stop_->hide();
    bulk_->show();
    bulk_->setEnabled(false);
    const int count = model_.count();
    progress_->setRange(0, std::max(count, 1));
    progress_->setValue(0);

    runBulkLookup();

    setBulkRunning(false);
    for (QWidget* w : captions)
        if (w)
            w->setEnabled(true);
    bulk_->setEnabled(bulkLookupAvailable());
}

void CDlgListView::runBulkLookup()
{
    const QString tablePath = PostcodeTableFiles::path(PostcodeFolder, PostcodeTableKind::Address);
    if (PostcodeFolder.isEmpty() || !QFileInfo::exists(tablePath)) {
        if (platform::messageBox(this, DownloadQuestion, platform::MbButtons::OkCancel, platform::MbIcon::Information)
            != platform::MbResult::Ok)
            return;
        if (PostcodeFolder.isEmpty() || !DownloadPostcodeFiles || DownloadPostcodeFiles() == 0)
            return;
        platform::messageBox(this, QStringLiteral("郵便番号ファイルを取得しました。\n検索を開始します。"));
    }

    const int count = model_.count();
    const int blanks = BulkPostcodeLookup::blankCount(model_.records(), count);
    if (blanks == 0) {
        platform::messageBox(this, QStringLiteral("郵便番号欄が空白の場合に検索します。"), platform::MbButtons::Ok,
                             platform::MbIcon::Auto, Caption);
        return;
    }
    if (blanks > BulkPostcodeLookup::QuietBlankLimit)
        platform::messageBox(this, QStringLiteral("検索に時間がかかります。\nゆっくりお待ちください。"),
                             platform::MbButtons::Ok, platform::MbIcon::Auto, Caption);

    std::unique_ptr<BulkPostcodeTable> table;
    {
        WaitCursor wait;
        PostcodeTableText text = readPostcodeTable(tablePath);
        if (text.status == PostcodeTableRead::Ok)
            table = std::make_unique<BulkPostcodeTable>(std::move(text.text));
        else if (text.status == PostcodeTableRead::OutOfMemory) {
            platform::messageBox(this, QStringLiteral("メモリーを確保できませんでした"), platform::MbButtons::Ok,
                                 platform::MbIcon::Exclamation, QStringLiteral("ファイル読み込み"));
            return;
        }
    }
    if (!table) {
        platform::messageBox(this, QStringLiteral("住所ファイルを開くことが出来ませんでした"), platform::MbButtons::Ok,
                             platform::MbIcon::Exclamation);
        return;
    }
    for (int p = 0; p < count; ++p)
        model_.setPostcodeNotFound(p, false);
    refreshColours();
    bulk_->hide();
    stop_->show();

    // The run works on a copy of the records and the shown order; every
    // postcode found goes into the list (its copy and the cell) and into the
    // form's two tables at the record's row.
    std::vector<AddressRecord> records = model_.records();
    const std::vector<int> rows = model_.itemRows();
    BulkPostcodeLookup run(*table, records, rows, count);
    QElapsedTimer sincePaint;
    sincePaint.start();
    // A stop ends the run before its next record; what was found is written.
    run.run(
        [&](const BulkPostcodeStep& s) {
            progress_->setValue(s.position + 1);
            if (s.outcome == BulkPostcodeStep::Outcome::Found) {
                setRecordField(s.row, AddressRecord::Yubin, s.postcode);
                for (AddressRecordTable* t : {FormAddressFileTable, FormAddressTable})
                    if (t && s.row >= 1 && s.row <= AddressRecordTable::Capacity)
                        (*t)[s.row - 1][AddressRecord::Yubin] = s.postcode;
            } else if (s.outcome == BulkPostcodeStep::Outcome::NotFound) {
                model_.setPostcodeNotFound(s.position, true);
            }
            if (sincePaint.elapsed() >= RepaintIntervalMs || s.position + 1 >= count) {
                refreshColours();
                list_->scrollToRow(std::min(s.position + 1, count - 1));
                sincePaint.restart();
            }
        },
        [&] {
            QCoreApplication::processEvents();
            return StopRequested != 0 || QCoreApplication::closingDown();
        });
    refreshColours();
    stop_->hide();
    bulk_->show();

    const WriteResult written = DataFileWriter::write(std::span<const AddressRecord>(model_.records()), AddressPath,
                                                      UnicodeFile ? DataEncoding::Utf16 : DataEncoding::ShiftJis,
                                                      DataFileWriter::Mode::Rewrite, false);
    if (!written.ok()) {
        platform::messageBox(this, QStringLiteral("宛先ファイルを開くことが出来ませんでした。"),
                             platform::MbButtons::Ok, platform::MbIcon::Exclamation);
        return;
    }
    if (count > BulkPostcodeLookup::QuietRecordLimit)
        platform::messageBox(this, BulkPostcodeLookup::closingMessage(run.notFoundCount()));
}

} // namespace morvik
