// The comma/tab conversion dialog on real files: what each button writes,
// renames and says, its refusals, and the address form's open file.

#include "dialogs/DlgExcelFileHenkan.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using platform::MbIcon;

// Expected files are compared byte for byte against this encoding, the FF FE mark included, so it
// must match what the dialog itself writes.
QByteArray utf16(const QString& text) { return platform::Utf16Le::encode(text, true); }

const QString kTitle = u"エクセル編集用ファイル変換"_s;
const QString kReadCaption = u"ファイル読み込み"_s;

class ExcelFileConversion : public ::testing::Test {
protected:
    // Wires the dialog's three callbacks to fixture state, so each test steers the file dialog and
    // the form through `chosen`, `formPath`, `otherPartyPath` and `formLetsGo`, and then reads
    // `closeCalls`.
    ExcelFileConversion()
    {
        // Each button press takes one queued path. An empty queue returns a null string, which the
        // dialog takes as Cancel, as the first test relies on.
        dialog.ChooseFile = [this] {
            if (chosen.empty())
                return QString();
            const QString path = chosen.front();
            chosen.pop_front();
            return path;
        };
        // With `formLetsGo` false, `formPath` keeps the open file, so a later `FormFiles` call
        // still reports it as held.
        dialog.CloseFormFile = [this] {
            ++closeCalls;
            if (formLetsGo)
                formPath = u"ファイルを使用しない"_s;
        };
        // The first entry is the edited party's file and the second the other party's. The dialog
        // must refuse to overwrite either.
        dialog.FormFiles = [this] { return QStringList{formPath, otherPartyPath}; };
    }

    // Names may hold a subfolder, such as "x.tab.y/住所録.csv". They resolve inside the scratch
    // directory.
    QString path(const QString& name) const { return QDir(dir).filePath(name); }
    void write(const QString& name, const QByteArray& bytes)
    {
        // Creates the subfolder first, so that rows naming a file inside a folder can be written.
        QDir(dir).mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    // Presses (A) or (B) with `name` chosen in the file dialog.
    void commaToTab(const QString& name)
    {
        chosen.push_back(path(name));
        dialog.commaToTabButton()->click();
    }
    void tabToComma(const QString& name)
    {
        chosen.push_back(path(name));
        dialog.tabToCommaButton()->click();
    }

    struct Box {
        QString text;
        QString caption;
        MbIcon icon;
    };
    std::vector<Box> shown() const
    {
        std::vector<Box> out;
        for (const platform::MessageBoxRequest& r : boxes.boxes())
            out.push_back({r.text, r.caption, r.icon});
        return out;
    }
    // Compares the count first and prints every shown text on a mismatch. Then it checks text,
    // caption and icon box by box, in the order shown.
    void expectBoxes(const std::vector<Box>& expected) const
    {
        const std::vector<Box> got = shown();
        ASSERT_EQ(got.size(), expected.size()) << boxes.texts().join(u" | "_s).toStdString();
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_EQ(got[i].caption, expected[i].caption);
            EXPECT_EQ(got[i].icon, expected[i].icon);
        }
    }

    QString dir = test::scratchDir();
    platform::MessageBoxRecorder boxes;
    CDlgExcelFileHenkan dialog;
    std::deque<QString> chosen;
    // This is the same text `CloseFormFile` writes back when the form gives up its file. Starting
    // with it means the form holds nothing.
    QString formPath = u"ファイルを使用しない"_s;
    QString otherPartyPath = u"ファイルを使用しない"_s;  // the file of the party not edited
    bool formLetsGo = true;
    int closeCalls = 0;
};

// Builds n comma lines, each ending in "\n". For example, 3001 lines is one over the 3000 limit
// the dialog reports.
QString lines(int n)
{
    QString text;
    for (int i = 1; i <= n; ++i)
        text += u"名前%1,100-0001,東京都\n"_s.arg(i);
    return text;
}

TEST_F(ExcelFileConversion, TheDialogAsTheUserSeesIt)
{
    EXPECT_EQ(dialog.windowTitle(), kTitle);
    EXPECT_EQ(dialog.commaToTabButton()->text(), u"(A) コンマ区切り ---> タブ区切り 変換"_s);
    EXPECT_EQ(dialog.tabToCommaButton()->text(), u"(B) タブ区切り ---> コンマ区切り 変換"_s);
    // The size is given in dialog units, 179 by 147, and is converted to pixels through the
    // dialog's own units.
    EXPECT_EQ(dialog.size(), dialog.units().toPixels(QSize(179, 147)));

    // Cancel in the file dialog ends either conversion without a word.
    dialog.commaToTabButton()->click();
    dialog.tabToCommaButton()->click();
    EXPECT_EQ(boxes.count(), 0);
    // Nothing was written, so the scratch directory is still empty.
    EXPECT_TRUE(QDir(dir).isEmpty());
}

TEST_F(ExcelFileConversion, CommaToTabFiles)
{
    struct Row {
        const char* what;
        QString name;        // the data file chosen
        QByteArray bytes;    // what it holds
        QString tabName;     // the tab file expected, empty: none written
        QString tabText;     // its text after FF FE
        std::vector<Box> boxes;
    };
    const QString wrote = u"タブ区切りファイル ”住所録.tab.csv” が作成されました。"_s;
    // Padding for a two-field line: one tab between the fields plus these eight gives nine tabs,
    // that is ten columns. A quoted comma stays inside its field and the quotes are dropped.
    const QString tail10 = QString(8, u'\t') + u"\n"_s;
    // Refusals expect no tab file. For the 3001-line row only the FF FE start is checked, and the
    // limit warning comes before the "written" box.
    const Row rows[] = {
        {"a Unicode data file", u"住所録.csv"_s, utf16(u"山田,\"東京都,千代田区\"\n"_s), u"住所録.tab.csv"_s,
         u"山田\t東京都,千代田区"_s + tail10, {{wrote, kTitle, MbIcon::Information}}},
        {"a folder named like a tab file", u"x.tab.y/住所録.csv"_s, utf16(u"山田,東京\n"_s),
         u"x.tab.y/住所録.tab.csv"_s, u"山田\t東京"_s + tail10, {{wrote, kTitle, MbIcon::Information}}},
        {"a tab file chosen by mistake", u"住所録.tab.csv"_s, utf16(u"山田\t東京\n"_s), {}, {},
         {{u"間違えてタブ区切りファイルを選択しました"_s, kTitle, MbIcon::Exclamation}}},
        {"a Shift_JIS data file", u"住所録.csv"_s,
         platform::Cp932::encode(u"山田,100-0001,東京都\r\n"_s).bytes, {}, {},
         {{u"”住所録.csv” は UNICODE（UTF-16）のテキストファイルではないため、変換できません。"_s, kReadCaption,
           MbIcon::Exclamation}}},
        {"an empty file", u"住所録.csv"_s, QByteArray("\xFF\xFE"), {}, {},
         {{u"ファイルが空です。"_s, kReadCaption, MbIcon::Exclamation}}},
        {"3001 lines", u"住所録.csv"_s, utf16(lines(3001)), u"住所録.tab.csv"_s, {},
         {{u"3000件を越えるデータは変換されません"_s, u"Morvik"_s, MbIcon::Information},
          {wrote, kTitle, MbIcon::Information}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from an empty directory, because the file listing below must see only
        // this row's files.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        boxes.clear();
        write(r.name, r.bytes);
        commaToTab(r.name);
        expectBoxes(r.boxes);
        // Lists the folder holding the chosen file, which is the subfolder for the folder-named
        // row.
        const QStringList files = QDir(QFileInfo(path(r.name)).path()).entryList(QDir::Files);
        if (r.tabName.isEmpty()) {
            // A refused conversion leaves the chosen file alone in its folder.
            EXPECT_EQ(files, QStringList{QFileInfo(r.name).fileName()});
            continue;
        }
        const QByteArray tab = read(r.tabName);
        ASSERT_TRUE(tab.startsWith("\xFF\xFE"));
        if (!r.tabText.isEmpty()) {
            EXPECT_EQ(tab, utf16(r.tabText));
        }
        // (A) never rewrites the data file it reads.
        EXPECT_EQ(read(r.name), r.bytes) << "the data file stays as it was";
    }
}

TEST_F(ExcelFileConversion, TabToCommaFiles)
{
    struct Row {
        const char* what;
        QString tabName;
        QByteArray tabBytes;
        QByteArray oldData;  // "<none>": no data file yet
        QByteArray newData;  // "<none>": none written
        std::vector<Box> boxes;
    };
    const QByteArray old = utf16(u"以前,x\n"_s);
    const Row rows[] = {
        {"a data file there before is kept as .org", u"住所録.tab.csv"_s, utf16(u"山田\t東京,千代田\r\n"_s), old,
         utf16(u"山田,\"東京,千代田\"\n"_s),
         {{u"コンマ区切りファイル ”住所録.csv” が更新されました。\n\n元のファイルは ”住所録.csv.org” の名前で保存されています。"_s,
           kTitle, MbIcon::Information}}},
        {"no data file before", u"住所録.tab.csv"_s, utf16(u"山田\t東京\n"_s), "<none>", utf16(u"山田,東京\n"_s),
         {{u"コンマ区切りファイル ”住所録.csv” が更新されました。"_s, kTitle, MbIcon::Information}}},
        {"a name without .tab.", u"住所録.csv"_s, utf16(u"山田\t東京\n"_s), "<none>", utf16(u"山田\t東京\n"_s),
         {{u"Morvikで作成されたタブ区切りファイルと認識できません"_s, kTitle, MbIcon::Exclamation}}},
        {"text in an 18th column", u"住所録.tab.csv"_s,
         utf16(u"a"_s + QString(16, u'\t') + u"\nb"_s + QString(17, u'\t') + u"#C\n"_s), old, old,
         {{u"タブ区切りファイルの 2 行目に 17 列を越えるデータがあるため、変換できません。"_s, kTitle,
           MbIcon::Exclamation}}},
        {"a tab file that is not Unicode", u"住所録.tab.csv"_s,
         platform::Cp932::encode(u"山田\t東京\r\n"_s).bytes, old, old,
         {{u"”住所録.tab.csv” は UNICODE（UTF-16）のテキストファイルではないため、変換できません。"_s, kReadCaption,
           MbIcon::Exclamation}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        boxes.clear();
        write(r.tabName, r.tabBytes);
        if (r.oldData != "<none>")
            write(u"住所録.csv"_s, r.oldData);
        tabToComma(r.tabName);
        expectBoxes(r.boxes);
        EXPECT_EQ(read(u"住所録.csv"_s), r.newData);
        // A .org copy is expected only when a data file existed and was replaced. Refusals keep
        // the old bytes and make no backup.
        const bool kept = r.oldData != "<none>" && r.newData != r.oldData;
        EXPECT_EQ(read(u"住所録.csv.org"_s), kept ? r.oldData : QByteArray("<none>"));
        // Nothing half-written is left behind.
        for (const QString& f : QDir(dir).entryList(QDir::Files))
            EXPECT_TRUE(f == r.tabName || f == u"住所録.csv"_s || f == u"住所録.csv.org"_s) << f.toStdString();
    }
}

TEST_F(ExcelFileConversion, TheFormsOpenFileIsClosedFirst)
{
    const QByteArray data = utf16(u"山田,東京\n"_s);
    write(u"住所録.csv"_s, data);
    write(u"他.csv"_s, data);
    dialog.m_strOpenFilePath = path(u"住所録.csv"_s);
    // `formPath` mirrors the dialog's open path, so `FormFiles` reports the form as holding
    // 住所録.csv.
    formPath = dialog.m_strOpenFilePath;

    // Another file: the form keeps its own.
    commaToTab(u"他.csv"_s);
    // A file other than the form's own leaves the form untouched.
    EXPECT_EQ(closeCalls, 0);
    // The form's file: closed before (A) reads it, and (B) of its tab file
    // asks again, against the path the dialog opened with.
    commaToTab(u"住所録.csv"_s);
    // `formLetsGo` is true, so this close also resets `formPath` to no file.
    EXPECT_EQ(closeCalls, 1);
    EXPECT_TRUE(exists(u"住所録.tab.csv"_s));
    // `formPath` is now reset, yet (B) still calls close again, because the dialog compares
    // against `m_strOpenFilePath`, which is unchanged.
    tabToComma(u"住所録.tab.csv"_s);
    EXPECT_EQ(closeCalls, 2);
    // 住所録.csv existed, so (B) kept it as a backup.
    EXPECT_TRUE(exists(u"住所録.csv.org"_s));
}

TEST_F(ExcelFileConversion, ConvertingBackStopsWhileTheFormKeepsTheFile)
{
    const QByteArray data = utf16(u"山田,東京\n"_s);
    write(u"住所録.csv"_s, data);
    write(u"住所録.tab.csv"_s, utf16(u"鈴木\t大阪\n"_s));
    dialog.m_strOpenFilePath = path(u"住所録.csv"_s);
    formPath = dialog.m_strOpenFilePath;
    formLetsGo = false;  // the user kept the unsaved edits

    // (A) only reads: it goes on.
    commaToTab(u"住所録.csv"_s);
    // The form refused to let go, but (A) only reads, so it still writes its tab file and shows
    // its one box.
    EXPECT_EQ(closeCalls, 1);
    ASSERT_EQ(boxes.count(), 1);
    boxes.clear();

    // (B) would overwrite a file the form still lists, so it stops after asking once more.
    tabToComma(u"住所録.tab.csv"_s);
    EXPECT_EQ(closeCalls, 2);
    expectBoxes({{u"”住所録.csv” が開かれたままのため、変換しませんでした。"_s, kTitle, MbIcon::Exclamation}});
    EXPECT_EQ(read(u"住所録.csv"_s), data);
    EXPECT_FALSE(exists(u"住所録.csv.org"_s));
}

TEST_F(ExcelFileConversion, ConvertingBackStopsWhenTheFormHoldsTheFileForTheOtherParty)
{
    const QByteArray data = utf16(u"自宅,東京\n"_s);
    write(u"差出人.csv"_s, data);
    write(u"差出人.tab.csv"_s, utf16(u"会社\t大阪\n"_s));
    // The form edits its addressee file; the sender file is this one.
    dialog.m_strOpenFilePath = path(u"宛先.csv"_s);
    formPath = dialog.m_strOpenFilePath;
    otherPartyPath = path(u"差出人.csv"_s);

    tabToComma(u"差出人.tab.csv"_s);
    EXPECT_EQ(closeCalls, 0) << "the close command closes the edited party's file only";
    expectBoxes({{u"”差出人.csv” が開かれたままのため、変換しませんでした。"_s, kTitle, MbIcon::Exclamation}});
    EXPECT_EQ(read(u"差出人.csv"_s), data);
    EXPECT_FALSE(exists(u"差出人.csv.org"_s));

    // Once the form lets it go, the same conversion runs.
    otherPartyPath = u"ファイルを使用しない"_s;
    boxes.clear();
    tabToComma(u"差出人.tab.csv"_s);
    EXPECT_EQ(read(u"差出人.csv"_s), utf16(u"会社,大阪\n"_s));
    EXPECT_EQ(read(u"差出人.csv.org"_s), data);
}

} // namespace
} // namespace morvik
