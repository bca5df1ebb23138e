/*
 * Tests exporting and importing the program's registry settings through SettingsTransfer with a
 * scripted host, and the table of form state written before an export. FakeHost records each
 * callback in calls and each text shown in messages, and answers the folder, file and yes/no
 * questions from its fields. Export saves the form state, asks for a folder, then closes the
 * preview, writes the .reg file and reopens the preview. Import reads a .reg file and refuses it
 * whole on a key outside the vendor key. It leaves out other programs' keys and binary Workspace
 * values and counts them in a question. It then holds the values as a pending import that the
 * registry applies on exit.
 */
#include "platform/registry/RegFile.h"
#include "settings/SettingsTransfer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <climits>

using morvik::AddressFormExportState;
using morvik::SettingsTransfer;
using platform::Registry;

namespace {

// A host whose answers the test sets beforehand; leaving folder or file empty stands for the user
// cancelling that question.
class FakeHost : public morvik::SettingsTransferHost {
public:
    explicit FakeHost(Registry& r) : registry(r) {}

    // Writing SwitchNumber lets a test see that the form state was saved before the folder
    // question, and that it stays after a cancel.
    void saveFormStateForExport() override { calls << "save"; registry.writeInt("Common", "SwitchNumber", 1); }
    QString documentsFolder() const override { return "/home/u/Documents"; }
    std::optional<QString> askExportFolder(const QString& start) override
    {
        calls << "askFolder:" + start;
        return folder;
    }
    std::optional<QString> askImportFile() override
    {
        calls << "askFile";
        return file;
    }
    // The value is written only when export asks for the preview to close, so finding 77 in the
    // exported file shows the file was written after that.
    void destroyPreview() override
    {
        calls << "destroyPreview";
        registry.writeInt("SizeCho3", "PreviewLeft", 77);  // the preview stores its place as it goes
    }
    void recreatePreview() override { calls << "recreatePreview"; }
    void setImportedFlag() override { calls << "imported"; }
    void closeProgramAfterImport() override { calls << "close"; }
    void showMessage(const QString& text) override { messages << text; }
    // The question is recorded in messages like any other text, so a test can compare the exact
    // confirmation text, and yes gives the answer.
    bool askYesNo(const QString& text) override
    {
        messages << text;
        return yes;
    }

    Registry& registry;
    std::optional<QString> folder;
    std::optional<QString> file;
    bool yes = true;
    QStringList calls;
    QStringList messages;
};

// Writes the bytes to a fixed scratch path whose name contains a space and returns that path; each
// call replaces the previous file.
QString writeFile(const QByteArray& bytes)
{
    const QString path = morvik::test::scratchDir() + "/in put.reg";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(AddressFormExportState, WritesTheFormStateTable)
{
    struct Case {
        const char* what;
        AddressFormExportState s;
        std::vector<std::tuple<const char*, const char*, int>> ints;  // INT_MIN: absent
        std::vector<std::tuple<const char*, const char*, const char*>> texts;
    };
    // The base envelope case; the other three copy it and change only the fields their case is
    // about.
    AddressFormExportState envelope;
    envelope.mainWindowRect = QRect(300, 40, 500, 600);
    envelope.previewRect = QRect(820, 40, 300, 400);
    envelope.layoutSection = "SizeCho3";
    envelope.futoSize = 0;
    envelope.filePathText = "/home/u/a.csv";
    envelope.page = 5;
    envelope.torokumeiTensha = 2;
    envelope.keishoIkiSmall = 1;
    envelope.asDojiPrint = 1;
    envelope.mibunPosition = 1;

    AddressFormExportState label = envelope;
    label.labelMode = true;
    label.layoutSection = "Label\\Settei07";
    label.previewRect.reset();

    AddressFormExportState newEntrySender = envelope;
    newEntrySender.switchNumber = 1;
    newEntrySender.newEntry = true;
    newEntrySender.mainWindowRect = QRect(-20, 0, 500, 600);
    newEntrySender.previewRect.reset();

    AddressFormExportState freeSize = envelope;
    freeSize.futoSize = 19;
    freeSize.freeSizeOrder = "!5";
    freeSize.layoutSection = "SizeFree5";
    freeSize.futoHaba = 111;
    freeSize.futoNagasa = 222;

    // INT_MIN marks a value that must not be written; it is checked with hasValue instead of being
    // compared.
    const int absent = INT_MIN;
    // The envelope case writes the window place both to Common and to the layout section, writes
    // Page under FileAtesaki, and has no S TorokumeiTensha. Label mode writes no FutoSize or
    // ASDojiPrint and puts the per-section values under the preset's section. A new entry with
    // switchNumber 1 writes its path under FileSashidas without a page, uses the S TorokumeiTensha
    // name and writes no A Mibun. A free size adds FutoHaba and FutoNagasa to its section.
    const std::vector<Case> cases = {
        {"envelope, addressee",
         envelope,
         {{"Common", "View Number", 1}, {"Common", "Window Left", 300}, {"Common", "Window Top", 40},
          {"SizeCho3", "Window Left", 300}, {"SizeCho3", "Window Top", 40},
          {"Common", "Right Side Preview", 1}, {"SizeCho3", "Right Side Preview", 1},
          {"Common", "SwitchNumber", 0}, {"Common", "FutoSize", 0}, {"FileAtesaki", "Page", 5},
          {"Common", "A TorokumeiTensha", 2}, {"Common", "Keisho Iki Small", 1},
          {"SizeCho3", "ASDojiPrint", 1}, {"SizeCho3", "A Mibun", 1},
          {"Common", "S TorokumeiTensha", absent}},
         {{"FileAtesaki", "Path", "/home/u/a.csv"}}},
        {"label mode writes no size values and uses the preset's section",
         label,
         {{"Common", "FutoSize", absent}, {"Label\\Settei07", "ASDojiPrint", absent},
          {"Label\\Settei07", "Window Left", 300}, {"Label\\Settei07", "Right Side Preview", 0},
          {"Label\\Settei07", "A Mibun", 1}, {"Common", "Right Side Preview", 0}},
         {}},
        {"new entry in sender mode writes the path but not the page",
         newEntrySender,
         {{"FileSashidas", "Page", absent}, {"FileAtesaki", "Page", absent},
          {"Common", "S TorokumeiTensha", 2}, {"SizeCho3", "ASDojiPrint", 1},
          {"SizeCho3", "A Mibun", absent}, {"Common", "Right Side Preview", 1},
          {"Common", "Window Left", -20}},
         {{"FileSashidas", "Path", "/home/u/a.csv"}}},
        {"a free size writes its width and length",
         freeSize,
         {{"Common", "FutoSize", 19}, {"SizeFree5", "FutoHaba", 111}, {"SizeFree5", "FutoNagasa", 222}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh registry, so a value that must be absent cannot be left over from
        // an earlier case.
        Registry r;
        morvik::writeAddressFormExportState(c.s, r);
        for (const auto& [section, name, value] : c.ints) {
            SCOPED_TRACE(std::string(section) + " " + name);
            if (value == absent)
                EXPECT_FALSE(r.hasValue(section, name));
            else
                EXPECT_EQ(r.readInt(section, name, absent), value);
        }
        for (const auto& [section, name, value] : c.texts)
            EXPECT_EQ(r.readString(section, name), value);
    }
}

TEST(SettingsTransfer, ExportCancelledLeavesThePreviewAlone)
{
    Registry r;
    FakeHost host(r);
    // With no folder set, the host cancels after the state was saved, and the preview is neither
    // closed nor reopened.
    EXPECT_EQ(SettingsTransfer::exportSettings(host, r), SettingsTransfer::Outcome::Cancelled);
    EXPECT_EQ(host.calls, (QStringList{"save", "askFolder:/home/u/Documents"}));
    EXPECT_EQ(r.readInt("Common", "SwitchNumber", 0), 1);  // the state written stays
}

TEST(SettingsTransfer, ExportWritesTheFileWithThePreviewPositions)
{
    Registry r;
    FakeHost host(r);
    host.folder = morvik::test::scratchDir() + "/a folder";
    EXPECT_EQ(SettingsTransfer::exportSettings(host, r), SettingsTransfer::Outcome::Done);
    // The first two calls are the save and the folder question; then the preview closes and
    // reopens around the write, so the file holds the PreviewLeft 77 stored at the close.
    EXPECT_EQ(host.calls.mid(2), (QStringList{"destroyPreview", "recreatePreview"}));
    EXPECT_EQ(host.messages, QStringList{u"エキスポート完了！"_qs});
    // The export file has a fixed name inside the chosen folder and is read back with the same
    // .reg parser used on import.
    const auto parsed = platform::RegFile::parseFile(*host.folder + "/RegistryOfMorvik.reg");
    ASSERT_TRUE(parsed.ok());
    bool sawPreview = false;
    for (const auto& e : parsed.entries)
        sawPreview |= e.value.name == "PreviewLeft" && e.value.dword == 77;
    EXPECT_TRUE(sawPreview);
}

TEST(SettingsTransfer, ExportFailureIsReportedAndThePreviewComesBack)
{
    Registry r;
    FakeHost host(r);
    const QString blocker = morvik::test::scratchDir() + "/plain-file";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    host.folder = blocker;  // a file, not a folder
    // A path under a plain file cannot be written: export reports it in one message and still
    // reopens the preview as its last call.
    EXPECT_EQ(SettingsTransfer::exportSettings(host, r), SettingsTransfer::Outcome::Failed);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(u"エキスポートできませんでした\n"_qs));
    EXPECT_EQ(host.calls.last(), "recreatePreview");
}

TEST(SettingsTransfer, ImportCancelledOrRefusedSetsNoFlag)
{
    Registry r;
    {
        FakeHost host(r);
        // With no file set, import stops right after the file question and calls nothing else.
        EXPECT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Cancelled);
        EXPECT_EQ(host.calls, QStringList{"askFile"});
    }
    {
        FakeHost host(r);
        // A key outside the vendor key makes the whole file fail before any question is asked. The
        // message gives the row of that key's header, and neither a pending import nor the Common
        // key from the valid part appears.
        host.file = writeFile("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                              "\"Version\"=dword:0000089b\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows]\r\n\"Run\"=\"evil\"\r\n");
        EXPECT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Failed);
        EXPECT_EQ(host.calls, QStringList{"askFile"});
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_TRUE(host.messages[0].startsWith(u"インポートできませんでした\n5 行目："_qs));
        EXPECT_FALSE(r.hasPendingImport());
        EXPECT_FALSE(r.hasKey("Common"));
    }
    {
        FakeHost host(r);
        // A valid but empty file with the user answering no: cancelled, no flag set and nothing
        // pending.
        host.file = writeFile("REGEDIT4\r\n");
        host.yes = false;
        EXPECT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Cancelled);
        EXPECT_EQ(host.calls, QStringList{"askFile"});
        EXPECT_FALSE(r.hasPendingImport());
    }
}

TEST(SettingsTransfer, ImportLandsAfterTheWindowsClosed)
{
    const QString storePath = morvik::test::scratchDir() + "/settings.reg";
    // The registry is backed by a file, so a second Registry on the same path shows what was
    // really saved.
    Registry r(storePath);
    r.writeInt("Common", "Window Left", 5);
    FakeHost host(r);
    host.file = writeFile("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                          "\"Window Left\"=dword:00000190\r\n\"View Number\"=dword:00000002\r\n");
    // On Done the host is told imported and then close, and the values wait as a pending import
    // instead of landing at once.
    EXPECT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Done);
    EXPECT_EQ(host.calls, (QStringList{"askFile", "imported", "close"}));
    EXPECT_TRUE(r.hasPendingImport());
    // The frame's close-time writes...
    r.writeInt("Common", "Window Left", 6);
    r.writeInt("Common", "View Number", 1);
    // ...then the exit hook.
    ASSERT_TRUE(r.applyPendingImport());
    r.writeInt("Common", "View Number", 3);  // too late: refused
    Registry back(storePath);
    EXPECT_EQ(back.readInt("Common", "Window Left", 0), 400);
    EXPECT_EQ(back.readInt("Common", "View Number", 0), 2);
}

TEST(SettingsTransfer, AWindowsExportImportsWithoutTheFrameworksBinaryWorkspaceValues)
{
    // What the registry editor of Windows writes for the vendor key: UTF-16
    // with its mark, and the framework's window and pane state in binary
    // values under "Workspace".
    const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                         "\"Window Left\"=dword:00000190\r\n"
                         "\"Unicode\"=dword:00000001\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Workspace]\r\n"
                         "\"ApplicationLook\"=dword:000000d8\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Workspace\\BasePane-59392]\r\n"
                         "\"BasePane-59392\"=hex:30,00,00,00,ff,ff,ff,ff,\\\r\n"
                         "  00,00,00,00\r\n"
                         "\"IsVisible\"=dword:00000001\r\n\r\n"
                         "[HKEY_CURRENT_USER\\SOFTWARE\\Halvessund\\Morvik\\WORKSPACE\\WindowPlacement]\r\n"
                         "\"MainWindowRect\"=hex:0a,00,00,00\r\n\r\n"
                         "[-HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Workspace\\Old]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\WorkspaceNotes]\r\n"
                         "\"Note\"=\"kept\"\r\n"_qs;
    // FF FE is the UTF-16 little-endian byte order mark, and the text follows as raw UTF-16 code
    // units.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);

    const QString storePath = morvik::test::scratchDir() + "/workspace-settings.reg";
    // Any store left from an earlier run is removed, so only this import's values show on the next
    // start.
    QFile::remove(storePath);
    Registry r(storePath);
    FakeHost host(r);
    host.file = writeFile(bytes);
    // The two binary values under Workspace, one of them in a key spelled in upper case, are left
    // out and counted in the question instead of making the import fail.
    ASSERT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Done) << host.messages.join('|').toStdString();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(u"「Workspace」の値 2 個は読み込みません"_qs)) << host.messages[0].toStdString();
    ASSERT_TRUE(r.applyPendingImport());

    Registry next(storePath);  // the next start
    EXPECT_EQ(next.readInt("Common", "Window Left", 0), 400);
    EXPECT_EQ(next.readInt("Common", "Unicode", 0), 1);
    // WorkspaceNotes only shares a prefix with Workspace, so its text value is imported normally.
    EXPECT_EQ(next.readString("WorkspaceNotes", "Note", QString()), "kept");
    // The framework's numbers and texts are kept, its visual style among them.
    EXPECT_EQ(next.readInt("Workspace\\BasePane-59392", "IsVisible", 0), 1);
    EXPECT_EQ(next.readInt("Workspace", "ApplicationLook", 0), 216);
    // Only the binary values are dropped; the dword values in the same Workspace keys stay.
    EXPECT_FALSE(next.hasValue("Workspace\\BasePane-59392", "BasePane-59392"));
    EXPECT_FALSE(next.hasValue("Workspace\\WindowPlacement", "MainWindowRect"));

    // The same file with one binary value anywhere else is still refused whole.
    Registry untouched;
    FakeHost refused(untouched);
    // Changing one Common dword to hex puts a binary value outside Workspace, and then the whole
    // file fails with nothing pending.
    QString damaged = text;
    damaged.replace(u"\"Unicode\"=dword:00000001"_qs, u"\"Unicode\"=hex:01"_qs);
    QByteArray damagedBytes("\xFF\xFE", 2);
    damagedBytes.append(reinterpret_cast<const char*>(damaged.utf16()), damaged.size() * 2);
    refused.file = writeFile(damagedBytes);
    EXPECT_EQ(SettingsTransfer::importSettings(refused, untouched), SettingsTransfer::Outcome::Failed);
    EXPECT_FALSE(untouched.hasPendingImport());
}

// The question names only what the import really leaves out: a count of 0
// gives no line.
TEST(SettingsTransfer, TheImportQuestionNamesOnlyWhatIsLeftOut)
{
    const QString head = u"「/home/u/a.reg」の設定をレジストリに追加します。\n"_qs;
    const QString tail = u"間違ったファイルの場合、Morvik が正しく動作しなくなることがあります。\n続行しますか？"_qs;
    const QString others = u"Morvik 以外の製品の設定 3 個は読み込みません。\n"_qs;
    const QString workspace = u"ウインドウの配置を記録した「Workspace」の値 2 個は読み込みません。\n"_qs;
    struct Case {
        int workspace;
        int others;
        QString text;
    };
    // A line appears only for a count above 0, and when both counts are present the other-programs
    // line comes before the Workspace line.
    const Case cases[] = {
        {0, 0, head + tail},
        {2, 0, head + workspace + tail},
        {0, 3, head + others + tail},
        {2, 3, head + others + workspace + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.workspace) + " " + std::to_string(c.others));
        EXPECT_EQ(SettingsTransfer::confirmImportText("/home/u/a.reg", c.workspace, c.others), c.text);
    }
}

// A Windows export of the vendor key from a machine with another of the
// vendor's programs: the other program's keys come first and are left out,
// counted in the question; the program's own values hold from the next start.
TEST(SettingsTransfer, AWindowsExportWithTheVendorsOtherProgramsImportsOurKeyOnly)
{
    // Another program's keys under the vendor key, including a deletion and a binary value, come
    // before this program's key.
    const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Kartena]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Kartena\\Common]\r\n"
                         "\"Window Left\"=dword:00000010\r\n"
                         "\"Placement\"=hex:2c,00,00,00\r\n\r\n"
                         "[-HKEY_CURRENT_USER\\Software\\Halvessund\\Kartena\\Old]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik]\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                         "\"Window Left\"=dword:00000190\r\n"
                         "\"Unicode\"=dword:00000001\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Workspace\\WindowPlacement]\r\n"
                         "\"MainWindowRect\"=hex:0a,00,00,00\r\n\r\n"_qs;
    // Builds the bytes the registry editor writes: the little-endian byte order mark followed by
    // the UTF-16 text.
    const auto utf16 = [](const QString& t) {
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
        return bytes;
    };

    const QString storePath = morvik::test::scratchDir() + "/other-products-settings.reg";
    QFile::remove(storePath);
    {
        Registry r(storePath);
        r.writeInt("Common", "Window Left", 5);
        FakeHost host(r);
        host.file = writeFile(utf16(text));
        ASSERT_EQ(SettingsTransfer::importSettings(host, r), SettingsTransfer::Outcome::Done)
            << host.messages.join('|').toStdString();
        ASSERT_EQ(host.messages.size(), 1);
        // The question must be exactly the standard text with 1 Workspace value and 3 items of the
        // other program left out.
        EXPECT_EQ(host.messages[0], SettingsTransfer::confirmImportText(*host.file, 1, 3));
        EXPECT_EQ(host.calls, (QStringList{"askFile", "imported", "close"}));
    }  // the exit applies the import

    // Reopening the store shows the import that was applied when r went out of scope, with none of
    // the other program's keys.
    Registry next(storePath);  // the next start
    EXPECT_EQ(next.readInt("Common", "Window Left", 0), 400);
    EXPECT_EQ(next.readInt("Common", "Unicode", 0), 1);
    EXPECT_FALSE(next.hasKey("Kartena"));
    EXPECT_FALSE(next.hasKey("Kartena\\Common"));

    // A key outside the vendor key after the other program's still refuses
    // the file whole.
    Registry untouched;
    FakeHost refused(untouched);
    QString foreign = text;
    // Replacing this program's key header with a key outside the vendor key that holds a value
    // makes the file fail whole, even though the other program's keys before it were accepted.
    foreign.replace(u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik]"_qs,
                    u"[HKEY_CURRENT_USER\\Software\\Kartena]\r\n\"X\"=\"y\""_qs);
    refused.file = writeFile(utf16(foreign));
    EXPECT_EQ(SettingsTransfer::importSettings(refused, untouched), SettingsTransfer::Outcome::Failed);
    ASSERT_EQ(refused.messages.size(), 1);
    EXPECT_TRUE(refused.messages[0].contains(u"Morvik の設定以外のキーが含まれています"_qs))
        << refused.messages[0].toStdString();
    EXPECT_FALSE(untouched.hasPendingImport());
}
