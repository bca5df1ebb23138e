/*
 * Tests CMorvikApp's start-up steps against an in-memory platform::Registry, with a
 * MessageBoxRecorder that captures message boxes instead of showing them. wipeObsoleteSettings is
 * checked on its own and again after a CMainFrame has already read the store. startFirstForm is
 * driven through the FirstForm fixture, which swaps the FormFactory creators for forms 1 to 3 so
 * each test decides which forms exist. Each of those tests then checks the returned form number,
 * the stored double-clicked path and the ribbon rebuilt for that form.
 */
#include "app/CommandLine.h"
#include "app/FormFactory.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/Ribbon.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using morvik::CMainFrame;
using morvik::CMorvikApp;
using morvik::CommandLine;
using morvik::FormFactory;

const QString kCommon = QStringLiteral("Common");
const QString kWipeText = QStringLiteral(
    "かなり古いバージョンの設定が見つかりました。\nこのバージョンと互換性がないので、\n古い設定をすべて消去して起動します。");

TEST(StartUp, ObsoleteSettingsAreErasedAfterTheMessage)
{
    // Versions 1 to 1499 are erased. 1500 and above, a negative value and a missing value are
    // kept, and none of them shows a message.
    const struct {
        int version;  // 0: not stored
        bool erased;
    } cases[] = {{0, false}, {1, true}, {1499, true}, {1500, false}, {2203, false}, {-1, false}};
    for (const auto& c : cases) {
        // Each row gets a fresh store and recorder, so one row's wipe or box never reaches the
        // next.
        platform::Registry store;
        if (c.version != 0)
            store.writeInt(kCommon, QStringLiteral("Version"), c.version);
        // A value in another section shows whether the wipe cleared everything or nothing.
        store.writeString(QStringLiteral("SizeCho3"), QStringLiteral("Keep"), QStringLiteral("x"));
        platform::MessageBoxRecorder boxes;
        EXPECT_EQ(CMorvikApp::wipeObsoleteSettings(store), c.erased) << c.version;
        EXPECT_EQ(store.hasKey(QStringLiteral("SizeCho3")), !c.erased) << c.version;
        if (c.erased) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.texts().front(), kWipeText);
            EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("Morvik"));
            // Version goes too, so a second check of the same store would see it as not stored,
            // which the 0 row keeps.
            EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("Version")));
        } else {
            EXPECT_EQ(boxes.count(), 0) << c.version;
        }
    }
}

TEST(StartUp, FrameKeepsWhatItReadBeforeTheWipeAndWritesItBack)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeInt(kCommon, QStringLiteral("Version"), 1200);
    store.writeInt(kCommon, QStringLiteral("View Number"), 3);
    store.writeInt(kCommon, QStringLiteral("PrinterPaperSize"), 1);
    // The frame is built before the wipe, and after the wipe its fields still hold the 3 and 1 it
    // read.
    CMainFrame frame(store);
    ASSERT_TRUE(CMorvikApp::wipeObsoleteSettings(store));
    EXPECT_EQ(frame.FormNumber, 3);
    EXPECT_EQ(frame.PaperSizeAuto, 1);
    // Writing the closing state puts View Number back after the wipe, but Version is not restored.
    frame.writeClosingState();
    EXPECT_EQ(store.readInt(kCommon, QStringLiteral("View Number"), 0), 3);
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("Version")));
}

// A plain form view standing in for forms in these tests.
class StandIn : public platform::FormView {
public:
    explicit StandIn(QWidget* parent) : platform::FormView(QSize(247, 300), parent) {}
};

class FirstForm : public ::testing::Test {
protected:
    // Clears the creators for forms 1 to 3 and keeps the previous ones, so a form exists only when
    // the test calls provide.
    void SetUp() override
    {
        for (int form = 1; form <= 3; ++form)
            saved_[form] = FormFactory::setCreator(form, {});
    }
    // Puts the saved creators back for later tests. Index 0 of saved_ is never used.
    void TearDown() override
    {
        for (int form = 1; form <= 3; ++form)
            FormFactory::setCreator(form, std::move(saved_[form]));
    }
    void provide(int form)
    {
        FormFactory::setCreator(form, [](const morvik::FormContext& c) {
            return std::unique_ptr<platform::FormView>(std::make_unique<StandIn>(c.parent));
        });
    }
    // Prepends a program path, so the given list starts at the first real argument, as in a real
    // argv.
    int start(CMainFrame& frame, QStringList args)
    {
        args.prepend(QStringLiteral("/usr/bin/morvik"));
        return CMorvikApp::startFirstForm(frame, CommandLine::fromArguments(args), store);
    }
    // The id of the main panel's sub-item at index 4. The tests read it to tell which form the
    // ribbon was built for.
    int saveAsId(CMainFrame& frame) { return frame.ribbon().model().mainPanel()->subItem(4)->id(); }
    bool hasAssociate(CMainFrame& frame)
    {
        // True when item 3542 holds sub-item 3521. The tests expect this with form 2 and not with
        // form 1.
        return frame.ribbon().model().findById(3542)->indexOfSubItem(3521) >= 0;
    }

    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    FormFactory::Creator saved_[4];
};

TEST_F(FirstForm, NoFileShowsTheStoredForm)
{
    provide(1);
    provide(2);
    store.writeInt(kCommon, QStringLiteral("View Number"), 2);
    CMainFrame frame(store);
    // With no file argument, the stored View Number picks the form and nothing is recorded as
    // double-clicked.
    EXPECT_EQ(start(frame, {}), 2);
    EXPECT_EQ(frame.FormNumber, 2);
    EXPECT_EQ(saveAsId(frame), 3265);
    EXPECT_TRUE(hasAssociate(frame));
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("DblClickedFilePath")));
}

TEST_F(FirstForm, NoshiFileChoosesTheNoshiFormAndIsKept)
{
    provide(1);
    provide(2);
    CMainFrame frame(store);
    // A .nos file picks form 2, and its path is stored under DblClickedFilePath.
    EXPECT_EQ(start(frame, {QStringLiteral("/home/u/gift.nos")}), 2);
    EXPECT_EQ(store.readString(kCommon, QStringLiteral("DblClickedFilePath")), QStringLiteral("/home/u/gift.nos"));
    EXPECT_EQ(saveAsId(frame), 3265);
    EXPECT_TRUE(hasAssociate(frame));
}

TEST_F(FirstForm, AddressFileIsNotKeptAndTheRibbonFollowsTheForm)
{
    provide(1);
    store.writeInt(kCommon, QStringLiteral("View Number"), 3);
    CMainFrame frame(store);
    ASSERT_EQ(saveAsId(frame), 3265);  // built for the stored transfer form
    // A .csv file picks form 1 over the stored 3. The ribbon built for 3 is rebuilt, which changes
    // the save-as id and drops the associate item.
    EXPECT_EQ(start(frame, {QStringLiteral("/home/u/list.csv")}), 1);
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("DblClickedFilePath")));
    EXPECT_EQ(saveAsId(frame), 3264);
    EXPECT_FALSE(hasAssociate(frame));
}

TEST_F(FirstForm, EmptyArgumentGivesTheAddressFormAndStoresNothing)
{
    provide(1);
    store.writeInt(kCommon, QStringLiteral("View Number"), 1);
    CMainFrame frame(store);
    // A single empty argument is not stored as a path.
    EXPECT_EQ(start(frame, {QString()}), 1);
    EXPECT_FALSE(store.hasValue(kCommon, QStringLiteral("DblClickedFilePath")));
}

TEST_F(FirstForm, UnavailableFormFallsBackToTheAddressForm)
{
    provide(1);
    CMainFrame frame(store);
    // A .yf file asks for a form that has no creator here, so one message box appears and form 1
    // is shown instead.
    EXPECT_EQ(start(frame, {QStringLiteral("/home/u/pay.yf")}), 1);
    EXPECT_EQ(frame.FormNumber, 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(saveAsId(frame), 3264);
    EXPECT_FALSE(hasAssociate(frame));
}

TEST(StartUp, TemplateFaceResolvesToAnIpaFace)
{
    // After installFonts, both template faces must resolve to a family whose name starts with IPA.
    CMorvikApp::installFonts();
    for (const char* face : {"MS UI Gothic", "MS Shell Dlg"}) {
        const QFontInfo info(QFont(QString::fromUtf8(face), 9));
        EXPECT_TRUE(info.family().startsWith(QStringLiteral("IPA"))) << face << " -> " << info.family().toStdString();
    }
}

} // namespace
