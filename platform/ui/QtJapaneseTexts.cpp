#include "platform/ui/QtJapaneseTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace platform {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char16_t* japanese;
};

// Source texts as Qt 6 writes them; the wording follows the catalogue's own
// (印刷範囲, 先頭のページ) and the Japanese print dialogs of Windows.
constexpr Text kTexts[] = {
    {"QPrintSettingsOutput", "Pages", u"ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"ページ番号または範囲をカンマで区切って指定します。範囲は二つの番号をハイフンでつなぎます。"
     u"例: 3,5-7,9 で 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
    {"QPrintSettingsOutput", "Off", u"なし"},
    {"QPrintSettingsOutput", "Long side binding", u"長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", u"短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", u"詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"競合しているオプションがあります。設定を直してください。"},
    {"QAbstractFileIconProvider", "Folder", u"フォルダー"},
    {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
    {"QAbstractFileIconProvider", "Unknown", u"不明"},
};

} // namespace

void QtJapaneseTexts::install()
{
    static QTranslator qtbase;
    static QtJapaneseTexts supplement;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The supplement is asked last: Qt asks the newest translator first, and
    // the catalogue's own wording wins where it has one.
    QCoreApplication::installTranslator(&supplement);
    if (qtbase.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
}

QString QtJapaneseTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Text& t : kTexts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf16(t.japanese);
    return {};
}

} // namespace platform
