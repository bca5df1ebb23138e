/*
 * Turns the data files' read and write results into message boxes with a text, a title and an
 * icon. forRead() and forWrite() switch on the status and return nothing when no box is needed.
 * The helpers supply the file word, the field caption of the side's record type, one character as
 * text, and the reason a file could not be read. shiftJisRefusal() and fieldsCut() build boxes for
 * cases that do not come from a read or write result.
 */
#include "data/DataFileMessages.h"

#include "data/AddressRecord.h"
#include "data/SenderRecord.h"

#include <QStringList>

namespace morvik {

namespace {

bool isAddress(DataSide side) { return side == DataSide::Address; }

// "宛先ファイル" or "差出人ファイル".
QString fileWord(DataSide side)
{
    return isAddress(side) ? QStringLiteral("宛先ファイル") : QStringLiteral("差出人ファイル");
}

QString caption(DataSide side, int field)
{
    return isAddress(side) ? AddressRecord::caption(field) : SenderRecord::caption(field);
}

// fromUcs4 takes one code point, so a character above U+FFFF comes out as its two UTF-16 units.
QString characterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QString encodingAdvice(const ReadResult& r)
{
    // Little-endian UTF-16 and Shift_JIS files can be read by switching 「UNICODEファイル使用」.
    // Big-endian UTF-16 and UTF-8 files cannot be read under either setting, so the user is told
    // to save them again.
    switch (r.found) {
    case DetectedEncoding::Utf16Le:
        return QStringLiteral("は UNICODE (UTF-16) 形式のため読み込めません。\n"
                              "「UNICODEファイル使用」をオンにしてから開き直してください。");
    case DetectedEncoding::ShiftJis:
        return QStringLiteral("は Shift_JIS 形式のため読み込めません。\n"
                              "「UNICODEファイル使用」をオフにしてから開き直してください。");
    case DetectedEncoding::Utf16Be:
        return QStringLiteral("は UTF-16 (ビッグエンディアン) 形式のため読み込めません。\n"
                              "Shift_JIS か UNICODE (UTF-16LE) 形式で保存し直してください。");
    case DetectedEncoding::Utf8:
        return QStringLiteral("は UTF-8 形式のため読み込めません。\n"
                              "Shift_JIS か UNICODE (UTF-16LE) 形式で保存し直してください。");
    // Unknown leaves the switch and gets the general text below.
    case DetectedEncoding::Unknown:
        break;
    }
    return QStringLiteral("は現在の文字コードの設定では読み込めません。");
}

QString unreadableReason(DataSide side, const ReadResult& r)
{
    // forRead calls this only for OtherEncoding and InvalidText; the default text covers any other
    // status.
    switch (r.status) {
    case ReadStatus::OtherEncoding:
        return fileWord(side) + encodingAdvice(r);
    case ReadStatus::InvalidText:
        // r.line comes from the codec's line count, which starts at 1, so it is shown as it is.
        return QStringLiteral("%1の %2 行目に文字として読めないデータがあるため、ファイルを読み込めません。")
            .arg(fileWord(side))
            .arg(r.line);
    default:
        return QStringLiteral("%1を開くことが出来ませんでした。").arg(fileWord(side));
    }
}

} // namespace

std::optional<DataMessage> DataFileMessages::forRead(DataSide side, const ReadResult& r)
{
    switch (r.status) {
    case ReadStatus::Ok:
        // An Ok read stays silent unless records beyond the 3000-record limit were left unread. In
        // that case the user is warned that a later overwrite or delete loses them.
        if (!r.limitExceeded)
            return std::nullopt;
        return DataMessage{QStringLiteral("%1の3000件を越えるデータは読み込まれません\n\n"
                                          "データ上書き・削除等の操作を行うと、読み込まれなかったデータは消失します")
                               .arg(isAddress(side) ? QStringLiteral("宛先ファイル") : QStringLiteral("差出人ファイル")),
                           applicationTitle(), DataMessage::Icon::Information};
    // An empty file reads as zero records and gets no box.
    case ReadStatus::Empty:
        return std::nullopt;
    case ReadStatus::NotFound:
        return DataMessage{QStringLiteral("指定されたファイルがありません。\nファイルを「閉じる」で、指定を解除してください。"),
                           isAddress(side) ? QStringLiteral("宛先ファイルの読み込み")
                                           : QStringLiteral("差出人ファイルの読み込み"),
                           DataMessage::Icon::Exclamation};
    case ReadStatus::OpenFailed:
        return DataMessage{QStringLiteral("%1を開くことが出来ませんでした。").arg(fileWord(side)),
                           applicationTitle(), DataMessage::Icon::Exclamation};
    case ReadStatus::OutOfMemory:
        return DataMessage{QStringLiteral("メモリーを確保できませんでした"), QStringLiteral("ファイル読み込み"),
                           DataMessage::Icon::Exclamation};
    case ReadStatus::OtherEncoding:
    case ReadStatus::InvalidText:
        // Both cases add that the file was not changed, because the read refused the file rather
        // than taking its bytes as text.
        return DataMessage{unreadableReason(side, r) + QStringLiteral("\nファイルは変更されていません。"),
                           isAddress(side) ? QStringLiteral("宛先ファイルの読み込み")
                                           : QStringLiteral("差出人ファイルの読み込み"),
                           DataMessage::Icon::Exclamation};
    }
    // Reached only for a status value outside the listed enumerators.
    return std::nullopt;
}

std::optional<DataMessage> DataFileMessages::forWrite(DataSide side, WriteCommand command, const WriteResult& r)
{
    // For Save As, 別名 goes before the file word. The open, write and unreadable-file messages then
    // name the copy rather than the current file.
    const QString word = command == WriteCommand::SaveAs ? QStringLiteral("別名") + fileWord(side) : fileWord(side);
    switch (r.status) {
    case WriteStatus::Ok:
        return std::nullopt;
    case WriteStatus::OpenFailed:
        return DataMessage{QStringLiteral("%1を開くことが出来ませんでした。").arg(word), applicationTitle(),
                           DataMessage::Icon::Exclamation};
    case WriteStatus::WriteFailed:
        return DataMessage{QStringLiteral("%1への書き込みに失敗したため保存できませんでした。\n"
                                          "元のファイルは変更されていません。")
                               .arg(word),
                           applicationTitle(), DataMessage::Icon::Exclamation};
    case WriteStatus::Unencodable:
        // r.row counts from 0, so adding 1 gives the record number as the user counts it. r.field
        // picks the caption of the side's record type.
        return DataMessage{QStringLiteral("%1 件目の「%2」欄に Shift_JIS 非対応文字「%3」が\n"
                                          "入っているため保存できません。\n削除するか他の文字に変えてください。")
                               .arg(r.row + 1)
                               .arg(caption(side, r.field), characterText(r.character)),
                           QStringLiteral("入力文字チェック"), DataMessage::Icon::Exclamation};
    case WriteStatus::ForbiddenCharacter:
        return DataMessage{QStringLiteral("%1 件目の「%2」欄に改行などの保存できない文字が入っているため保存できません。")
                               .arg(r.row + 1)
                               .arg(caption(side, r.field)),
                           QStringLiteral("入力文字チェック"), DataMessage::Icon::Exclamation};
    case WriteStatus::ExistingFileUnreadable:
        return DataMessage{QStringLiteral("%1の今の内容を読み取れないため、上書きを中止しました。\n"
                                          "ファイルは変更されていません。")
                               .arg(word),
                           applicationTitle(), DataMessage::Icon::Exclamation};
    }
    return std::nullopt;
}

DataMessage DataFileMessages::shiftJisRefusal(const QString& fieldCaption)
{
    // Unlike forWrite's Unencodable box, this one names only the field (no record or character)
    // and shows no icon.
    return DataMessage{QStringLiteral("「") + fieldCaption
                           + QStringLiteral("」欄に Shift_JIS 非対応文字が\n入っているため保存できません。\n"
                                            "削除するか他の文字に変えてください。\n\n"
                                            "【ご参考】UNICODEファイル使用の場合は\nShift_JIS 非対応文字も保存できるでしょう。"),
                       QStringLiteral("入力文字チェック"), DataMessage::Icon::None};
}

DataMessage DataFileMessages::fieldsCut(DataSide side, const std::vector<int>& fields)
{
    // Each field becomes its caption in 「」, and the captions are joined with no separator in the
    // order given. For example, two fields give two bracketed captions in a row before 欄.
    QStringList names;
    for (int f : fields)
        names << QStringLiteral("「") + caption(side, f) + QStringLiteral("」");
    return DataMessage{QStringLiteral("%1欄の文字数が入力できる上限を超えているため、上限までを表示しています。\n"
                                      "保存すると、表示されている内容で置き換えられます。")
                           .arg(names.join(QString())),
                       applicationTitle(), DataMessage::Icon::Information};
}

} // namespace morvik
