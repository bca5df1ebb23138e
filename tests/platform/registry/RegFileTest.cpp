/*
 * Tests the .reg file support from start to finish. RegFile::write turns a RegistryTree into
 * registry-editor export text. RegFile::parse turns bytes back into entries, each tagged with its
 * source line; version 5 files are read as UTF-16LE with BOM and REGEDIT4 files as code page 932.
 * RegImport::prepare checks those entries against the program's root key, and applyTo then merges
 * them into a tree. Expected output is built by utf16File, apart from the writer, so the writer is
 * never checked against itself. Refused files must name an error code and line and hold no steps,
 * while keys of the vendor's other programs and binary values in the Workspace key are skipped and
 * counted instead.
 */
#include "platform/registry/RegFile.h"
#include "platform/registry/RegImport.h"
#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

using platform::RegFile;
using platform::RegFileEntry;
using platform::RegFileError;
using platform::RegImport;
using platform::Registry;
using platform::RegistryTree;
using platform::RegValue;

namespace {

// Bytes of a UTF-16LE file with BOM, built from the text independently of
// the writer under test.
QByteArray utf16File(const std::u16string& text)
{
    // The BOM FF FE marks little-endian order, and each char16_t then gives its low byte before
    // its high byte, so 'A' (0x0041) becomes 41 00; characters beyond the BMP already arrive as
    // surrogate pairs in a std::u16string.
    QByteArray out("\xFF\xFE", 2);
    for (char16_t c : text) {
        out += char(c & 0xFF);
        out += char(c >> 8);
    }
    return out;
}

// The program's own root key, which is the base every write and import below works against.
const QString kRoot = Registry::rootKeyPath();

} // namespace

// Keys come out sorted, not in the order they were made (Label is written before Ukebarai), while
// values keep the order they were set in.
TEST(RegFile, WritesTheEditorsExportByteForByte)
{
    RegistryTree tree;
    // 2203 is 0x89B, so its dword reads 0000089b; the -8 below is written as its 32-bit two's
    // complement, fffffff8.
    tree.ensure("Common").setValue(RegValue::number("Version", 2203));
    tree.ensure("Common").setValue(RegValue::number("Window Left", -8));
    // Each quote and each backslash in a text gains a backslash before it, as the expected line
    // shows.
    tree.ensure("Common").setValue(RegValue::string("DblClickedFilePath", "C:\\a \"b\".nos"));
    tree.ensure("Common\\RecentAte");  // an empty key is listed too
    tree.ensure("Ukebarai").setValue(RegValue::string("FontStamp", u"ＭＳ 明朝"_qs));
    tree.ensure("Ukebarai").setValue(RegValue::string("", "default"));
    // A text holding CR LF cannot stay on one quoted line, so the writer is expected to give it as
    // hex(1) data instead: the UTF-16LE code units followed by a zero terminator.
    tree.ensure("Ukebarai").setValue(RegValue::string("TsuikiKotoba", "a\r\nb"));
    // Type 3 data is written as plain hex, in lowercase byte pairs.
    tree.ensure("Ukebarai").setValue(RegValue::bytes("Bin", 3, QByteArray("\x01\xAB", 2)));
    // Only the nested key is made here, yet its parent Label still gets its own header line in the
    // output.
    tree.ensure("Label\\Settei07");

    const std::u16string expected =
        u"Windows Registry Editor Version 5.00\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
        u"\"Version\"=dword:0000089b\r\n"
        u"\"Window Left\"=dword:fffffff8\r\n"
        u"\"DblClickedFilePath\"=\"C:\\\\a \\\"b\\\".nos\"\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common\\RecentAte]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Label]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Label\\Settei07]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Ukebarai]\r\n"
        u"\"FontStamp\"=\"ＭＳ 明朝\"\r\n"
        u"@=\"default\"\r\n"
        u"\"TsuikiKotoba\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n"
        u"\"Bin\"=hex:01,ab\r\n"
        u"\r\n";
    // The vendor key passed as the third argument comes out as an empty header ahead of the root
    // key.
    EXPECT_EQ(RegFile::write(tree.root(), kRoot, {Registry::vendorKeyPath()}), utf16File(expected));
}

TEST(RegFile, LongHexDataWrapsAsTheEditorWrapsIt)
{
    RegistryTree tree;
    tree.root().setValue(RegValue::bytes("B", 3, QByteArray(40, '\x11')));
    // With no vendor key list passed, only the tree itself is written.
    const QByteArray bytes = RegFile::write(tree.root(), kRoot);
    // Skips the two BOM bytes and reads the rest as UTF-16 code units, so that line lengths are
    // counted in characters.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    for (const QString& line : text.split("\r\n"))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // Forty bytes at three characters each cannot fit in 80 columns, so the writer must break with
    // a trailing ",\" and carry on at a line indented by two spaces.
    EXPECT_TRUE(text.contains(",\\\r\n  11,"));
    const auto back = RegFile::parse(bytes);
    ASSERT_TRUE(back.ok()) << back.error->message().toStdString();
    // Entry 0 is the key line and entry 1 the value, so parsing must join the continuation lines
    // back into all 40 bytes.
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].value.raw, QByteArray(40, '\x11'));
}

TEST(RegFile, ReadsAFileWrittenByWindowsEditor)
{
    const std::u16string text =
        u"Windows Registry Editor Version 5.00\r\n"
        u"\r\n"
        u"; exported\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Ukebarai]\r\n"
        u"\"TsuikiKotoba\"=hex(1):5c,00,22,00,0d,00,0a,00,\\\r\n"
        u"  44,30,00,00\r\n"
        u"@=\"top\"\r\n"
        u"\"Size\"=dword:FFFFFFFF\r\n"
        u"\"Font\"=\"ＭＳ 明朝\"\r\n"
        u"\"Two\"=\"line one\r\nline two\"\r\n"
        u"\"Old\"=-\r\n"
        u"\r\n"
        u"[-HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Label\\Settei03]\r\n";
    // The comment line and blank lines give no entries; the nine entries are the two key lines,
    // six value lines and the key deletion.
    const auto parsed = RegFile::parse(utf16File(text));
    ASSERT_TRUE(parsed.ok()) << parsed.error->message().toStdString();
    EXPECT_EQ(parsed.version, 5);
    ASSERT_EQ(parsed.entries.size(), 9u);
    const auto& e = parsed.entries;
    EXPECT_EQ(e[2].value.type, 1u);
    // hex(1) data is read as UTF-16LE up to the zero terminator, and backslash escapes do not
    // apply inside hex data.
    EXPECT_EQ(e[2].value.text, u"\\\"\r\nい"_qs);
    EXPECT_EQ(e[2].line, 7);
    EXPECT_TRUE(e[3].value.name.isEmpty());
    EXPECT_EQ(e[3].value.text, "top");
    // Uppercase hex digits are accepted, and FFFFFFFF reads back signed as -1.
    EXPECT_EQ(e[4].value.dword, -1);
    EXPECT_EQ(e[5].value.text, u"ＭＳ 明朝"_qs);
    // A quoted text may run across a line break, and the CR LF stays in the value.
    EXPECT_EQ(e[6].value.text, "line one\r\nline two");
    EXPECT_EQ(e[7].kind, RegFileEntry::Kind::DeleteValue);
    EXPECT_EQ(e[7].value.name, "Old");
    EXPECT_EQ(e[8].kind, RegFileEntry::Kind::DeleteKey);

    RegistryTree tree;
    tree.ensure("Ukebarai").setValue(RegValue::number("Old", 1));
    tree.ensure("Label\\Settei03").setValue(RegValue::number("X", 1));
    const RegImport import = RegImport::prepare(parsed, kRoot);
    ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
    import.applyTo(tree);
    // Lookups in the tree ignore case, so "tsuikikotoba" finds the imported value; "Old" is
    // removed by its "=-" line, and the key deletion takes Settei03 together with its value X.
    EXPECT_EQ(tree.find("Ukebarai")->value("tsuikikotoba")->text, u"\\\"\r\nい"_qs);
    EXPECT_EQ(tree.find("Ukebarai")->value("Old"), nullptr);
    EXPECT_EQ(tree.find("Label\\Settei03"), nullptr);
}

TEST(RegFile, ReadsRegedit4InCodePage932)
{
    // 表 is 95 5C: its second byte is a backslash, which must not escape the quote.
    const QByteArray file =
        "REGEDIT4\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common\\Waki00]\r\n"
        "\"WakiFont\"=\"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\"\r\n"
        "\"WakiMoji\"=\"\x95\x5c\x8e\xa6\"\r\n"
        "\"Multi\"=hex(1):8a,bf,0d,0a,8e,9a,00\r\n"
        "\"WakiSize\"=dword:00000020\r\n";
    const auto parsed = RegFile::parse(file);
    ASSERT_TRUE(parsed.ok()) << parsed.error->message().toStdString();
    // A REGEDIT4 header gives version 4, and the file is read as single-byte and double-byte code
    // page 932, not UTF-16.
    EXPECT_EQ(parsed.version, 4);
    ASSERT_EQ(parsed.entries.size(), 5u);
    EXPECT_EQ(parsed.entries[1].value.text, u"ＭＳ ゴシック"_qs);
    EXPECT_EQ(parsed.entries[2].value.text, u"表示"_qs);
    // In a REGEDIT4 file, hex(1) bytes are read in the same code page and ended by a single zero
    // byte, not by UTF-16 pairs.
    EXPECT_EQ(parsed.entries[3].value.text, u"漢\r\n字"_qs);
    EXPECT_EQ(parsed.entries[4].value.dword, 32);
}

TEST(RegFile, RefusedImportsNameTheLineAndApplyNothing)
{
    struct Case {
        const char* what;
        QByteArray body;  // after the header line and a blank line (lines 1-2)
        RegFileError::Code code;
        int line;
    };
    // The good lines come first, so every error is found after a valid key, which proves that
    // nothing before the error gets applied.
    const QByteArray own = "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                           "\"Version\"=dword:0000089b\r\n";  // lines 3-4, valid
    const std::vector<Case> cases = {
        {"another hive", own + "[HKEY_LOCAL_MACHINE\\Software\\Halvessund\\Morvik]\r\n",
         RegFileError::Code::ForeignKey, 5},
        {"another vendor's program", own + "[HKEY_CURRENT_USER\\Software\\Halvessunds\\Morvik]\r\n",
         RegFileError::Code::ForeignKey, 5},
        {"the Software key", own + "[HKEY_CURRENT_USER\\Software]\r\n", RegFileError::Code::ForeignKey, 5},
        {"a value in the vendor key",
         own + "[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n\"X\"=\"y\"\r\n",
         RegFileError::Code::ForeignKey, 6},
        {"deleting the vendor key", own + "[-HKEY_CURRENT_USER\\Software\\Halvessund]\r\n",
         RegFileError::Code::ForeignKey, 5},
        {"a binary value", own + "\"Bin\"=hex:01,02\r\n", RegFileError::Code::UnsupportedType, 5},
        {"an expandable text", own + "\"Path\"=hex(2):41,00,00,00\r\n",
         RegFileError::Code::UnsupportedType, 5},
        {"a missing equals sign", own + "\"Version\" dword:1\r\n", RegFileError::Code::BadValueData, 5},
        {"a key line left open", own + "[HKEY_CURRENT_USER\\Software\r\n", RegFileError::Code::BadKeyLine, 5},
        {"a bad dword", own + "\"X\"=dword:12345678Z\r\n", RegFileError::Code::BadDword, 5},
        {"bad hex", own + "\"X\"=hex:1g\r\n", RegFileError::Code::BadHex, 5},
        {"a text never closed", own + "\"X\"=\"abc\r\n\r\n", RegFileError::Code::UnterminatedText, 5},
        {"a value before any key", "\"X\"=dword:00000001\r\n" + own, RegFileError::Code::ValueOutsideKey, 3},
        {"junk", own + "hello\r\n", RegFileError::Code::BadValueName, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs under both headers, so the error codes and line numbers must agree
        // between the code page and UTF-16 readers.
        for (const QByteArray& header : {QByteArray("REGEDIT4\r\n\r\n"),
                                         QByteArray("Windows Registry Editor Version 5.00\r\n\r\n")}) {
            QByteArray bytes = header + c.body;
            // The body is ASCII, so widening it from Latin-1 into UTF-16 keeps every line and its
            // number.
            if (header.startsWith("Windows")) {
                const QString text = QString::fromLatin1(bytes);
                bytes = utf16File(text.toStdU16String());
            }
            // prepare also accepts a failed parse and passes its error on, so parse errors and
            // check errors are read in the same way.
            const RegImport import = RegImport::prepare(RegFile::parse(bytes), kRoot);
            ASSERT_FALSE(import.ok());
            EXPECT_EQ(import.error->code, c.code);
            EXPECT_EQ(import.error->line, c.line);
            EXPECT_TRUE(import.steps.empty());
            // The message opens with the error's line number, in the fixed form that the format
            // string shows.
            EXPECT_TRUE(import.error->message().startsWith(QString("%1 行目：").arg(c.line)));
        }
    }
}

// The editor's export of the vendor key holds the vendor's other programs
// too: their keys are left out whole, whatever they hold, and what would
// have changed something is counted; the program's own keys are taken.
TEST(RegFile, TheVendorsOtherProgramsAreLeftOutAndCounted)
{
    // Five lines here would have changed something: the three value lines in the other program's
    // settings key, its key deletion, and the default value under the key that only starts like
    // ours. The bare key lines count for nothing. The vendor name in capitals is still the vendor
    // key, and the binary value, which would be refused in our keys, is only counted here.
    const QByteArray others =
        "[HKEY_CURRENT_USER\\Software\\Halvessund]\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Halvessund\\Kartena\\Settings]\r\n"   // lines 5-9
        "\"Size\"=dword:00000001\r\n"
        "\"Bin\"=hex:01,02\r\n"
        "\"Gone\"=-\r\n\r\n"
        "[-HKEY_CURRENT_USER\\Software\\HALVESSUND\\Kartena\\Old]\r\n"      // line 10
        "[HKEY_CURRENT_USER\\Software\\Halvessund\\MorvikX]\r\n"            // only starts like ours
        "@=\"x\"\r\n"
        "[HKEY_CURRENT_USER\\Software\\Halvessund\\Kartena]\r\n\r\n";       // a bare key line
    const QByteArray own = "[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common]\r\n"
                           "\"Version\"=dword:0000089b\r\n";
    struct Case {
        const char* what;
        QByteArray body;  // after the header line and a blank line (lines 1-2)
        int leftOut;
    };
    const std::vector<Case> cases = {
        {"before ours", others + own, 5},
        {"after ours", own + others, 5},
        {"only ours", own, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where the other programs' lines sit, before or after our own, makes no difference to the
        // count.
        const RegImport import = RegImport::prepare(RegFile::parse("REGEDIT4\r\n\r\n" + c.body), kRoot);
        ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
        EXPECT_EQ(import.leftOutOtherProducts, c.leftOut);
        EXPECT_EQ(import.leftOutWorkspaceValues, 0);
        RegistryTree tree;
        // This key under our root has the same relative path as the other program's deleted key,
        // so it shows that the deletion does not reach into our tree.
        tree.ensure("Kartena\\Old").setValue(RegValue::number("Kept", 1));
        import.applyTo(tree);
        EXPECT_EQ(tree.find("Common")->value("Version")->dword, 2203);
        // Nothing of theirs lands in our key, and nothing of ours goes.
        EXPECT_EQ(tree.find("Kartena\\Settings"), nullptr);
        EXPECT_EQ(tree.find("MorvikX"), nullptr);
        ASSERT_NE(tree.find("Kartena\\Old"), nullptr);
        // Two values remain: the one kept here and the imported Version.
        EXPECT_EQ(tree.root().valueCountDeep(), 2);
    }

    // What lies outside the vendor key, or does not read, still refuses the
    // file whole, with or without other programs in it.
    const std::vector<std::pair<QByteArray, RegFileError::Code>> refused = {
        {others + "[HKEY_CURRENT_USER\\Software\\Other]\r\n", RegFileError::Code::ForeignKey},
        {others + own + "\"Broken\"=dword:1z\r\n", RegFileError::Code::BadDword},
        {others + "\"X\"=\"left open\r\n", RegFileError::Code::UnterminatedText},
    };
    // A refused file reports zero left-out lines, so that count only means something when the
    // import is ok.
    for (const auto& [body, code] : refused) {
        const RegImport import = RegImport::prepare(RegFile::parse("REGEDIT4\r\n\r\n" + body), kRoot);
        ASSERT_FALSE(import.ok());
        EXPECT_EQ(import.error->code, code);
        EXPECT_TRUE(import.steps.empty());
        EXPECT_EQ(import.leftOutOtherProducts, 0);
    }
}

// A binary value is left out of the "Workspace" key exactly when the store
// would take its key for "Workspace": one rule for names on both sides.
TEST(RegFile, TheWorkspaceKeyIsKnownByTheStoresRuleForNames)
{
    const QString spellings[] = {
        u"Workspace"_qs,
        u"WORKSPACE\\BasePane"_qs,
        u"workspace"_qs,
        u"Wor\u212Aspace"_qs,   // KELVIN SIGN, which upper-cases to itself
        u"Work\u017Fpace"_qs,   // LATIN SMALL LETTER LONG S, which upper-cases to S
        u"Workspaces"_qs,
    };
    for (const QString& key : spellings) {
        SCOPED_TRACE(key.toStdString());
        RegistryTree store;
        store.ensure(key).setValue(RegValue::number("N", 1));
        // The store's own case folding decides whether each spelling names the Workspace key, and
        // the import is expected to agree with it rather than with a fixed list.
        const bool storeSaysWorkspace = store.find("Workspace") != nullptr;

        // Under kRoot, the key line carries one dword, which is always importable, and one binary
        // value, which is allowed only in the Workspace key.
        const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n["_qs + kRoot + u"\\"_qs + key
                           + u"]\r\n\"N\"=dword:00000002\r\n\"Bin\"=hex:01,02\r\n"_qs;
        const RegImport import = RegImport::prepare(RegFile::parse(utf16File(text.toStdU16String())), kRoot);
        // The import succeeds exactly when the store folds the name to Workspace; otherwise the
        // binary value refuses the whole file.
        EXPECT_EQ(import.ok(), storeSaysWorkspace) << (import.ok() ? "" : import.error->message().toStdString());
        if (import.ok()) {
            // The binary value is dropped and counted, while the dword alongside it still lands.
            EXPECT_EQ(import.leftOutWorkspaceValues, 1);
            import.applyTo(store);
            EXPECT_EQ(store.find(key)->value("N")->dword, 2);
            EXPECT_EQ(store.find(key)->value("Bin"), nullptr);
        } else {
            EXPECT_EQ(import.error->code, RegFileError::Code::UnsupportedType);
        }
    }
}

TEST(RegFile, NotARegistryFile)
{
    // Three inputs must fail: empty bytes, text with no header line, and a BOM followed by an odd
    // number of bytes.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("[HKEY_CURRENT_USER\\X]\r\n"),
                                    QByteArray("\xFF\xFE\x41", 3)}) {
        const auto parsed = RegFile::parse(bytes);
        EXPECT_FALSE(parsed.ok());
    }
    // A file that does not exist is reported as Unreadable and never reaches the parser.
    const auto missing = RegFile::parseFile(morvik::test::scratchDir() + "/none.reg");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error->code, RegFileError::Code::Unreadable);
}

TEST(RegFile, ExportThenImportGivesTheSameSettings)
{
    Registry source;
    source.writeInt("Common", "Version", 2203);
    // INT_MIN carries the sign bit through the dword text and back.
    source.writeInt("Common", "Min", INT_MIN);
    source.writeString("Common", "Empty", "");
    source.writeString("Ukebarai", "TsuikiKotoba", "切手を貼らずに\r\nご投函ください");
    source.writeString("FileAtesaki", "Path", "/home/u/\"宛先\" \\ 2.csv");
    // Brackets, quotes and an equals sign inside a text must survive escaping and must not be read
    // as a key line.
    source.writeString("Label\\Settei12", "A", "[x]=\"y\"");
    const QString path = morvik::test::scratchDir() + "/with blank/RegistryOfMorvik.reg";
    QString error;
    ASSERT_TRUE(source.exportTo(path, &error)) << error.toStdString();

    const RegImport import = RegImport::prepare(RegFile::parseFile(path), kRoot);
    ASSERT_TRUE(import.ok()) << import.error->message().toStdString();
    RegistryTree tree;
    import.applyTo(tree);
    EXPECT_EQ(tree.find("Common")->value("Version")->dword, 2203);
    EXPECT_EQ(tree.find("Common")->value("Min")->dword, INT_MIN);
    EXPECT_EQ(tree.find("Common")->value("Empty")->text, "");
    EXPECT_EQ(tree.find("Ukebarai")->value("TsuikiKotoba")->text, "切手を貼らずに\r\nご投函ください");
    EXPECT_EQ(tree.find("FileAtesaki")->value("Path")->text, "/home/u/\"宛先\" \\ 2.csv");
    EXPECT_EQ(tree.find("Label\\Settei12")->value("A")->text, "[x]=\"y\"");
}

TEST(RegFile, ExportReportsAFolderThatCannotBeWritten)
{
    Registry source;
    source.writeInt("Common", "Version", 2203);
    // A plain file sits where the export's folder would have to be, so exportTo must fail and fill
    // in the error text.
    const QString blocker = morvik::test::scratchDir() + "/file";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString error;
    EXPECT_FALSE(source.exportTo(blocker + "/RegistryOfMorvik.reg", &error));
    EXPECT_FALSE(error.isEmpty());
}
