// The transfer form exactly as the program builds it: through the form
// factory with the program's own services and preview window, not with
// stand-ins. What is typed and then cleared stays cleared through requester
// printing, and the settings export runs on the form as the ribbon runs it.

#include "app/FormFactory.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/RecordedPrintJob.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Typing.h"
#include "transfer/TransferView.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

class TransferFormAsBuilt : public testing::Test {
protected:
    void SetUp() override
    {
        FormContext context;
        context.parent = &frame;
        context.store = &store;
        std::unique_ptr<platform::FormView> view = FormFactory::create(3, context);
        form = dynamic_cast<CMorvikView3*>(view.get());
        ASSERT_NE(form, nullptr);
        view.release();
        form->onInitialUpdate();
    }
    void TearDown() override
    {
        if (form)
            form->onDestroy();
        delete form;
    }

    // The texts of every page of the job 印刷 starts.
    std::vector<QStringList> printedTexts()
    {
        std::vector<QStringList> pages;
        test::recordPrintJob(*form, QSize(4252, 2717), [&pages](const platform::RecordingDc& dc) {
            QStringList texts;
            for (const auto& run : dc.texts())
                texts << run.text;
            pages.push_back(texts);
        });
        return pages;
    }

    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QWidget frame;
    CMorvikView3* form = nullptr;
};

TEST_F(TransferFormAsBuilt, WhatWasTypedAndClearedStaysClearedThroughRequesterPrinting)
{
    const TransferFormControls& c = form->controls();
    ASSERT_NE(form->preview(), nullptr);
    test::retype(c.Kingaku, u"900"_s);
    test::retype(c.Yubinbango, u"100-0009"_s);
    ASSERT_EQ(form->State.ownKingaku, u"900"_s);
    c.Clear->click();
    ASSERT_TRUE(c.Kingaku->text().isEmpty());

    // Requester 2 has no amount of its own: the form's, now none.
    const QString sender = QDir(test::scratchDir()).filePath(u"as-built-sender.csv"_s);
    QFile file(sender);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a,100-0001,addr1,,,,,name1,tel1,\"12,000\"\r\n"
               "b,100-0002,addr2,,,,,name2,tel2,\r\n");
    file.close();
    store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
    store.writeInt(u"FileSashidas"_s, u"Page"_s, 2);
    c.SashidasFile->click();
    ASSERT_TRUE(c.SashidasFile->isChecked());
    EXPECT_TRUE(c.Kingaku->text().isEmpty());

    const std::vector<QStringList> pages = printedTexts();
    ASSERT_EQ(pages.size(), 2u);
    // The amount is drawn a digit a cell: 12000 on the first slip, no 9 on
    // either (none of the requesters' texts holds one).
    EXPECT_TRUE(pages[0].contains(u"1"_s) && pages[0].contains(u"2"_s));
    for (const QStringList& page : pages)
        for (const QString& text : page)
            EXPECT_FALSE(text.contains(u'9')) << text.toStdString();

    c.SashidasFile->click();
    ASSERT_FALSE(c.SashidasFile->isChecked());
    EXPECT_TRUE(c.Kingaku->text().isEmpty());
    EXPECT_TRUE(c.Yubinbango->text().isEmpty());
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST_F(TransferFormAsBuilt, SettingsExportWritesTheFileWithTheFormsValues)
{
    const QDir dir(QDir(test::scratchDir()).filePath(u"as-built-export"_s));
    ASSERT_TRUE(dir.mkpath(u"."_s));
    form->controls().Tsushinran->setPlainText(u"書き出す通信"_s);
    form->AskExportFolder = [&dir] { return std::optional<QString>(dir.path()); };
    ASSERT_TRUE(form->onCommand(3511));
    EXPECT_EQ(boxes.texts(), QStringList{u"エキスポート完了！"_s});
    EXPECT_EQ(store.readString(u"YFurikae"_s, u"Tsushinran"_s, QString()), u"書き出す通信"_s);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"RegistryOfMorvik.reg"_s)));
    EXPECT_NE(form->preview(), nullptr) << "the preview comes back after the export";
}

} // namespace
} // namespace morvik
