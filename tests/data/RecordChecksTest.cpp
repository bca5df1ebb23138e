/*
 * Checks RecordChecks and DataFileMessages. RecordChecks finds the first character Shift_JIS
 * cannot hold in an address or sender record, and lists the fields longer than the form allows.
 * DataFileMessages turns read and write results into the caption, text and icon shown to the user.
 * Message texts are compared exactly or by their opening words, so any change of wording shows up
 * here.
 */
#include "data/DataFileMessages.h"
#include "data/RecordChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using morvik::AddressRecord;
using morvik::DataFileMessages;
using morvik::DataSide;
using morvik::RecordChecks;
using morvik::SenderRecord;

// Each row puts its text in one field and ¥ (U+00A5) in the later Bikou2. A row whose text is
// accepted, or whose field is not checked, must report Bikou2 with ¥. A bad text must win over
// Bikou2, which shows the scan goes in field order and stops at the first fault.
TEST(RecordChecks, FirstFieldShiftJisCannotHold)
{
    struct Row {
        const char* name;
        int field;            // field given the text
        QString text;
        int expectedField;    // -1: none
        // The whole code point is reported, so a surrogate pair gives 0x20BB7 and not one of its
        // halves.
        char32_t character;
    } rows[] = {
        {"holdable_specials", AddressRecord::Jusho1, u"１－２～３ ① ㈱ 髙"_s, -1, 0},
        {"linux_input_twins", AddressRecord::Jusho2, u"1−2〜3 ‖ ¢£¬ —"_s, -1, 0},
        {"surrogate_pair", AddressRecord::Namae, u"吉\U00020BB7"_s, AddressRecord::Namae, 0x20BB7},
        {"honorific", AddressRecord::Keisho3, u"様\u00E9"_s, AddressRecord::Keisho3, 0xE9},
        {"check_mark_not_checked", AddressRecord::CheckMark, u"\U00020BB7"_s, -1, 0},
    };
    for (const Row& r : rows) {
        AddressRecord rec;
        rec[AddressRecord::Torokumei] = u"名"_s;
        rec[AddressRecord::Bikou2] = r.field == AddressRecord::Bikou2 ? r.text : u"\u00A5"_s;  // later field, also bad
        rec[r.field] = r.text;
        const auto fault = RecordChecks::firstShiftJisFault(rec);
        const int want = r.expectedField >= 0 ? r.expectedField : AddressRecord::Bikou2;
        EXPECT_EQ(fault.field, want) << r.name;
        EXPECT_EQ(fault.character, r.expectedField >= 0 ? r.character : U'\u00A5') << r.name;
    }
    SenderRecord s;
    s[SenderRecord::Sonota2] = u"\U00020BB7"_s;
    EXPECT_EQ(RecordChecks::firstShiftJisFault(s).field, SenderRecord::Sonota2);
    EXPECT_FALSE(RecordChecks::firstShiftJisFault(SenderRecord{}).found());
}

TEST(RecordChecks, FieldsOverTheFormLimits)
{
    AddressRecord a;
    a[AddressRecord::Torokumei] = QString(100, u'a');   // at the limit
    a[AddressRecord::Jusho1] = QString(101, u'a');
    a[AddressRecord::Keisho] = QString(20, u'様');
    a[AddressRecord::Keisho2] = QString(21, u'様');
    // CheckMark is left out of the length check, so even 500 characters are not listed.
    a[AddressRecord::CheckMark] = QString(500, u'#');   // no form field
    EXPECT_EQ(RecordChecks::fieldsOverLimit(a), (std::vector<int>{AddressRecord::Jusho1, AddressRecord::Keisho2}));

    SenderRecord s;
    s[SenderRecord::Sonota1] = QString(101, u'a');
    EXPECT_EQ(RecordChecks::fieldsOverLimit(s), std::vector<int>{SenderRecord::Sonota1});
}

TEST(DataFileMessages, ReadFailuresNameTheSide)
{
    morvik::ReadResult r;
    r.status = morvik::ReadStatus::NotFound;
    auto m = DataFileMessages::forRead(DataSide::Sender, r);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->caption, u"差出人ファイルの読み込み"_s);
    EXPECT_EQ(m->text, u"指定されたファイルがありません。\nファイルを「閉じる」で、指定を解除してください。"_s);

    r.status = morvik::ReadStatus::Ok;
    EXPECT_FALSE(DataFileMessages::forRead(DataSide::Address, r));
    // Ok with limitExceeded still produces a message, an Information one rather than an error.
    r.limitExceeded = true;
    m = DataFileMessages::forRead(DataSide::Address, r);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->text.startsWith(u"宛先ファイルの3000件を越えるデータは読み込まれません"_s));
    EXPECT_EQ(m->icon, morvik::DataMessage::Icon::Information);

    // Reset so that limitExceeded from the last case does not carry into this one.
    r = {};
    r.status = morvik::ReadStatus::InvalidText;
    r.line = 12;
    m = DataFileMessages::forRead(DataSide::Address, r);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->text.contains(u" 12 行目"_s)) << m->text.toStdString();

    r.status = morvik::ReadStatus::OtherEncoding;
    r.found = morvik::DetectedEncoding::Utf16Le;
    m = DataFileMessages::forRead(DataSide::Address, r);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->text.contains(u"「UNICODEファイル使用」をオン"_s)) << m->text.toStdString();
}

TEST(DataFileMessages, WriteFailuresNameTheCommandAndField)
{
    morvik::WriteResult w;
    w.status = morvik::WriteStatus::OpenFailed;
    EXPECT_EQ(DataFileMessages::forWrite(DataSide::Address, DataFileMessages::WriteCommand::SaveAs, w)->text,
              u"別名宛先ファイルを開くことが出来ませんでした。"_s);
    EXPECT_EQ(DataFileMessages::forWrite(DataSide::Sender, DataFileMessages::WriteCommand::NewFile, w)->text,
              u"差出人ファイルを開くことが出来ませんでした。"_s);

    w.status = morvik::WriteStatus::Unencodable;
    // row counts from zero, so row 4 is shown to the user as the fifth record (5 件目).
    w.row = 4;
    w.field = SenderRecord::Sonota1;
    w.character = 0x20BB7;
    const auto m = DataFileMessages::forWrite(DataSide::Sender, DataFileMessages::WriteCommand::Rewrite, w);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->text.startsWith(u"5 件目の「その他１」欄に Shift_JIS 非対応文字「\U00020BB7」"_s)) << m->text.toStdString();

    // A default WriteResult gives no message.
    w = {};
    EXPECT_FALSE(DataFileMessages::forWrite(DataSide::Sender, DataFileMessages::WriteCommand::Rewrite, w));
}

} // namespace
