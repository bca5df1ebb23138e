#include "platform/ui/QtJapaneseTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Every text of the print dialog a user can read: captions, group titles,
// tab titles and tool tips, the options part (behind "オプション >>") too.
// The printer's own location and type, as its driver names them, are data.
QStringList textsOf(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName() != u"location" && l->objectName() != u"type")
            texts << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        texts << w->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The print dialog speaks Japanese throughout, the page list Qt added after
// its Japanese catalogue was made included ("Pages" was left in English).
TEST(QtJapaneseTexts, ThePrintDialogHasNoEnglishLeft)
{
    platform::QtJapaneseTexts::install();
    platform::QtJapaneseTexts::install();  // a second call changes nothing
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 3);
    dialog.show();
    const QStringList texts = textsOf(&dialog);
    EXPECT_TRUE(texts.contains(u"ページ指定"_s)) << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"両面印刷"_s)) << texts.join(u" | "_s).toStdString();
    // Latin words are English, but for the name of the file format.
    const QRegularExpression english(u"\\b(?!PDF\\b)[A-Za-z]{2,}\\b"_s);
    for (const QString& text : texts)
        EXPECT_FALSE(english.match(text).hasMatch()) << text.toStdString();
    dialog.hide();
}

// The printer properties and the file chooser, which the same supplement
// covers: the properties' advanced page and a folder's type in the file list.
TEST(QtJapaneseTexts, PrinterPropertiesAndFileTypesAreJapanese)
{
    platform::QtJapaneseTexts::install();
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"), u"詳細設定"_s);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              u"フォルダー"_s);
    // Qt's own catalogue keeps its wording where it has one.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Print range"), u"印刷範囲"_s);
    // Texts of other contexts are left alone.
    EXPECT_EQ(QCoreApplication::translate("SomethingElse", "Pages"), u"Pages"_s);
}

} // namespace
