// Command 3251 "エクセル編集用ファイル変換" of the address form as the program
// builds it: the dialog learns the form's data file, converting that file
// closes it in the form first, and converting back is refused while the user
// keeps unsaved edits of it.

#include "app/MorvikView1.h"
#include "data/DataFileCodec.h"
#include "dialogs/DlgExcelFileHenkan.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf16Le.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// The command id sent through the form's command map in every test below; each test checks that
// the map handled it.
constexpr int ExcelFileConvert = 3251;

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing tab file
// shows up as empty rather than failing the test.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExcelFileConvertCommand : public ::testing::Test {
protected:
    // The data file is written and named in the store before the form starts, because the form
    // takes its file from the store when it opens; Unicode 1 matches the UTF-16 bytes of
    // `original`.
    void SetUp() override
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();
        store.writeInt(u"Common"_s, u"Unicode"_s, 1);
        store.writeString(u"FileAtesaki"_s, u"Path"_s, data);
        store.writeInt(u"FileAtesaki"_s, u"Page"_s, 1);
        form = test::startProgramAddressForm(frame, store);
        ASSERT_TRUE(form);
        ASSERT_EQ(form->FormFields.FilePathText, data);
        // Two records, one for each line of `original`, show that the form really loaded the file
        // before any conversion runs.
        ASSERT_EQ(form->Pages.RecordCount, 2);
    }

    // Runs 3251; in the dialog, (A) on the data file, then (B) on its tab
    // file. The unsaved-edit question is answered with `keepEdits`.
    void convertBothWays(bool keepEdits)
    {
        // Every modal dialog goes through this hook: the unsaved-edit question is counted and
        // answered as `keepEdits` says, and any other dialog that is not the conversion dialog is
        // simply accepted.
        form->RunModalDialog = [this, keepEdits](QDialog& d) {
            if (qobject_cast<DlgSosaOptionDirty*>(&d)) {
                ++questions;
                return int(keepEdits ? QDialog::Rejected : QDialog::Accepted);
            }
            auto* dialog = qobject_cast<CDlgExcelFileHenkan*>(&d);
            if (!dialog)
                return int(QDialog::Accepted);
            // Taken before any click, this is the path the form handed the dialog when it opened
            // it.
            openWith = dialog->m_strOpenFilePath;
            // The two picks come in order, first the data file for (A) and then the tab file for
            // (B); once both are used, the picker returns an empty path.
            dialog->ChooseFile = [this] { return chosen.isEmpty() ? QString() : chosen.takeFirst(); };
            chosen = {data, tab};
            dialog->commaToTabButton()->click();
            // These are recorded between the two clicks, so the test can tell what (A) alone did
            // to the form and to the tab file.
            pathAfterA = form->FormFields.FilePathText;
            tabAfterA = bytesOf(tab);
            dialog->tabToCommaButton()->click();
            return int(QDialog::Rejected);
        };
        ASSERT_TRUE(form->commandMap().dispatch(ExcelFileConvert));
    }

    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QString dir = test::scratchDir();
    QString data = dir + u"/住所録.csv"_s;
    QString tab = dir + u"/住所録.tab.csv"_s;
    // The first record holds a quoted field containing a comma and ends in a check mark field
    // (#C); the second holds doubled quotes. Both must survive the trip to tabs and back.
    QByteArray original = platform::Utf16Le::encode(
        u"山田,1000001,東京都千代田区,\"丸の内1,2F\",,,,山田太郎,様,,,,,,,,,#C\n鈴木,,,,\"\"\"鈴木\"\"商店\",,,鈴木一郎,様\n"_s,
        true);
    std::unique_ptr<CMorvikView1> form;
    QStringList chosen;
    QString openWith;
    QString pathAfterA;
    QByteArray tabAfterA;
    int questions = 0;
};

TEST_F(ExcelFileConvertCommand, ConvertsTheFormsFileAfterClosingIt)
{
    convertBothWays(false);
    EXPECT_EQ(openWith, data);
    // The form has already dropped its file by the time (A) returns, and the store no longer names
    // it either.
    EXPECT_EQ(pathAfterA, CMorvikView1::noFileText()) << "(A) closed the form's file before reading it";
    EXPECT_EQ(store.readString(u"FileAtesaki"_s, u"Path"_s), CMorvikView1::noFileText());
    EXPECT_EQ(form->Pages.RecordCount, 0);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(tabAfterA,
              platform::Utf16Le::encode(u"山田\t1000001\t東京都千代田区\t丸の内1,2F\t\t\t\t山田太郎\t様\t\n"
                                        u"鈴木\t\t\t\t\"鈴木\"商店\t\t\t鈴木一郎\t様\t\n"_s,
                                        true));
    EXPECT_EQ(boxes.texts(),
              (QStringList{u"タブ区切りファイル ”住所録.tab.csv” が作成されました。"_s,
                           u"コンマ区切りファイル ”住所録.csv” が更新されました。\n\n元のファイルは ”住所録.csv.org” の名前で保存されています。"_s}));

    // The records come back but for the check mark; the old file is kept.
    EXPECT_EQ(bytesOf(data + u".org"_s), original);
    // Both files are parsed as records, and the check mark is cleared from the old one, so the
    // comparison accepts losing the mark and nothing else.
    std::vector<AddressRecord> before;
    std::vector<AddressRecord> after;
    ASSERT_TRUE(DataFileCodec::parse(original, DataEncoding::Utf16, before).ok());
    ASSERT_TRUE(DataFileCodec::parse(bytesOf(data), DataEncoding::Utf16, after).ok());
    before[0][AddressRecord::CheckMark].clear();
    EXPECT_EQ(after, before);
}

TEST_F(ExcelFileConvertCommand, ConvertingBackStopsWhileTheUserKeepsUnsavedEdits)
{
    // Typing into the name field makes the form dirty, which is the precondition for the
    // unsaved-edit question.
    form->FormControls.Namae->setFocus();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, u"x"_s);
    QApplication::sendEvent(form->FormControls.Namae, &press);
    ASSERT_NE(form->FormState.FormDirty, 0);

    convertBothWays(true);
    EXPECT_EQ(questions, 2) << "asked at (A) and again at (B)";
    EXPECT_EQ(pathAfterA, data);
    // (A) goes ahead even though the user keeps the edits, while (B) is refused.
    EXPECT_FALSE(tabAfterA.isEmpty()) << "(A) only reads the file: it goes on";
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.texts().last(), u"”住所録.csv” が開かれたままのため、変換しませんでした。"_s);
    // A refused (B) leaves the data bytes as they were, writes no .org backup, and the form keeps
    // the file with both of its records.
    EXPECT_EQ(bytesOf(data), original);
    EXPECT_FALSE(QFile::exists(data + u".org"_s));
    EXPECT_EQ(form->FormFields.FilePathText, data);
    EXPECT_EQ(form->Pages.RecordCount, 2);
}

TEST_F(ExcelFileConvertCommand, TheSenderFileIsNotConvertedBackWhileTheFormHoldsIt)
{
    // A sender file named in the settings, and its tab file, while the form
    // edits the addressee.
    const QString sender = dir + u"/差出人.csv"_s;
    // The sender file and a tab file with different content sit side by side, so any write back
    // from the tab file would change `senderBytes`.
    const QByteArray senderBytes = platform::Utf16Le::encode(u"自宅,1000001,東京都\n"_s, true);
    for (const auto& [file, bytes] : {std::pair{sender, senderBytes},
                                      std::pair{dir + u"/差出人.tab.csv"_s,
                                                platform::Utf16Le::encode(u"会社\t大阪\n"_s, true)}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
    // The form is restarted so that it reads the sender path just written to the store.
    form.reset();
    form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->SenderPath, sender);

    // Only (B) runs here, on the sender's tab file; every dialog returns Rejected.
    form->RunModalDialog = [this](QDialog& d) {
        if (auto* dialog = qobject_cast<CDlgExcelFileHenkan*>(&d)) {
            dialog->ChooseFile = [this] { return dir + u"/差出人.tab.csv"_s; };
            dialog->tabToCommaButton()->click();
        }
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(form->commandMap().dispatch(ExcelFileConvert));
    EXPECT_EQ(boxes.texts(), QStringList{u"”差出人.csv” が開かれたままのため、変換しませんでした。"_s});
    EXPECT_EQ(bytesOf(sender), senderBytes);
    EXPECT_FALSE(QFile::exists(sender + u".org"_s));
    // The refusal touches only the sender file; the addressee file stays open in the form.
    EXPECT_EQ(form->FormFields.FilePathText, data) << "the addressee file stays open";
}

} // namespace
} // namespace morvik
