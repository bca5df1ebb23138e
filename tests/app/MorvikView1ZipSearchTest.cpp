// The postcode search from the address form, on tables made from the postal
// service's sample files and on small hand-made ones: F3 stepping and beeps,
// the enable flag, the table switch, F4's direct answer and its questions, the
// result list's choice, and the missing and unreadable tables.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "dialogs/DlgZipView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/data/PostcodeTableFixture.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik {
namespace {

namespace ids = AddressFormIds;
using platform::BeepSound;
using platform::MbResult;

// A preview that draws nothing and counts setFormEdited calls into a counter owned by the fixture,
// so tests can see when a search result counts as typing.
struct CountingPreview : AddressFormPreview {
    int* edited;
    explicit CountingPreview(int* e) : edited(e) {}
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override {}
    int screenLeft() const override { return 0; }
    void setFormEdited() override { ++*edited; }
};

// Each test gets a fresh fixture, so the store, the recorder, the counters and the callbacks start
// empty. Only the sample folder is shared across the suite, through a static pointer freed in
// TearDownTestSuite.
class ZipSearchForm : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        // Resets the pointer so a later run of the suite writes the tables again.
        delete sampleFolder_;
        sampleFolder_ = nullptr;
    }

    // The sample tables are written by the first test that runs; a missing
    // fixture fails each test with its path before the test's body runs.
    void SetUp() override
    {
        if (!sampleFolder_) {
            const QString folder = test::scratchDir();
            ASSERT_TRUE(test::writePostcodeTable(folder + "/MVUNIJUSHO.CSV", test::fixtureAddressTable()));
            ASSERT_TRUE(test::writePostcodeTable(folder + "/MVUNIJIGYO.CSV", test::fixtureBusinessTable()));
            sampleFolder_ = new QString(folder);
        }
        // Copied per test, so a test may point folder_ at its own scratch folder before the first
        // form() call without touching the shared one.
        folder_ = *sampleFolder_;
    }

    // The form on `folder_` as its Documents folder.
    CMorvikView1& form()
    {
        // Built lazily, so a test can set folder_, download_ or list_ first. The documentsFolder
        // lambda reads folder_ on every call, so later changes still reach the form.
        if (form_)
            return *form_;
        AddressFormServices s;
        s.documentsFolder = [this] { return folder_; };
        s.programFolder = [] { return QStringLiteral("/opt/morvik/"); };
        s.today = [] { return QDate(2026, 3, 15); };
        s.openHelp = [](const QString&) { return QString(); };
        s.readAddressFile = [](CMorvikView1&) {};
        s.readSenderFile = [](CMorvikView1&) {};
        s.createPreview = [this](CMorvikView1&) { return std::make_unique<CountingPreview>(&edited_); };
        s.downloadPostcodeFiles = [this](CMorvikView1&) {
            ++downloads_;
            // An unset download_ counts as a failed download.
            return download_ ? download_() : false;
        };
        form_ = std::make_unique<CMorvikView1>(store_, s);
        // Replaces the modal loop. list_ drives the dialog and decides the result; without it
        // every dialog is rejected.
        form_->RunModalDialog = [this](QDialog& d) { return list_ ? list_(d) : static_cast<int>(QDialog::Rejected); };
        form_->onInitialUpdate();
        // Stops the startup timers so the age check and the refresh never fire during a test.
        form_->timers().killAll();
        form_->placePreviewWindow();
        // Drops any boxes from startup, so tests count only what their own commands show.
        boxes_.clear();
        return *form_;
    }

    // Replaces a field's text the way the user does.
    void retype(QLineEdit* edit, const QString& text)
    {
        // Qt emits textEdited for keyboard input but not for setText, so key events are sent to
        // make the form react as it does to typing.
        edit->selectAll();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &del);
        for (const QChar ch : text) {
            // A key code of 0 with text makes the line edit insert that text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }
    bool enabled(int id)
    {
        // Asks the command map to update the UI state for one command id and reports whether that
        // id came out enabled.
        platform::CommandUi ui(id);
        form().commandMap().update(ui);
        return ui.isEnabled();
    }
    QString address() { return form().FormControls.Jusho1->text(); }

    static QString* sampleFolder_;
    // The Documents folder given to the form.
    QString folder_;
    platform::Registry store_{QString()};
    platform::MessageBoxRecorder boxes_;
    std::unique_ptr<CMorvikView1> form_;
    int edited_ = 0;
    // Counts download offers that were accepted.
    int downloads_ = 0;
    std::function<bool()> download_;
    std::function<int(QDialog&)> list_;
};
QString* ZipSearchForm::sampleFolder_ = nullptr;

TEST_F(ZipSearchForm, F3StepsThroughTheAddressesOfOnePostcode)
{
    CMorvikView1& f = form();
    // Full-width digits, a postcode mark and a dash are accepted as the seven-digit code.
    retype(f.FormControls.Yubin, QStringLiteral("〒５１５－２５０４"));
    const int editedBefore = edited_;
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("三重県津市一志町高野（高野団地）"));
    // Filled as if typed: the form's copy, the print text, the edited mark.
    EXPECT_EQ(f.FormFields.Jusho1, address());
    EXPECT_EQ(f.PrintTexts.A.Jusho1.WorkingText, address());
    // The search result reaches the preview as an edit, just as typing would.
    EXPECT_GT(edited_, editedBefore);
    EXPECT_TRUE(enabled(3582));
    EXPECT_TRUE(boxes_.beeps().empty());

    // Further presses step through the rows for the same code. The last row sounds Information,
    // and the next press wraps back to the first row silently.
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("三重県津市一志町高野（野田）"));
    EXPECT_TRUE(boxes_.beeps().empty());
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("三重県津市一志町高野（その他）"));
    EXPECT_EQ(boxes_.beeps(), std::vector<BeepSound>{BeepSound::Information});
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("三重県津市一志町高野（高野団地）"));
    EXPECT_EQ(boxes_.beeps().size(), 1u);

    // Silenced: the last hit comes without a beep.
    f.PostcodeOptions.ZipSearchSilent = 1;
    f.OnZipToAddress();
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("三重県津市一志町高野（その他）"));
    EXPECT_EQ(boxes_.beeps().size(), 1u);

    // A new postcode is searched afresh, with a space between the digits.
    retype(f.FormControls.Yubin, QStringLiteral("100 0001"));
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("東京都千代田区千代田"));
    EXPECT_EQ(boxes_.count(), 0);
}

TEST_F(ZipSearchForm, F3EnableFlagAfterOneOrNoHit)
{
    CMorvikView1& f = form();
    retype(f.FormControls.Yubin, QStringLiteral("1000001"));
    EXPECT_TRUE(enabled(3582));
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("東京都千代田区千代田"));
    // With one hit there is nothing to step to, so stepping is disabled while the reverse search
    // stays enabled.
    EXPECT_FALSE(enabled(3582)) << "one hit: nothing to step to";
    EXPECT_TRUE(enabled(3583));
    retype(f.FormControls.Yubin, QStringLiteral("9999999"));
    EXPECT_TRUE(enabled(3582));
    // No hit clears the address and its field, sounds Plain and shows no box.
    f.OnZipToAddress();
    EXPECT_EQ(address(), QString());
    EXPECT_EQ(f.FormFields.Jusho1, QString());
    EXPECT_FALSE(enabled(3582));
    EXPECT_EQ(boxes_.beeps(), std::vector<BeepSound>{BeepSound::Plain});
    EXPECT_EQ(boxes_.count(), 0) << "no hit is no error";

    // The silent option also mutes the no-hit beep.
    f.PostcodeOptions.ZipSearchSilent = 1;
    retype(f.FormControls.Yubin, QStringLiteral("9999998"));
    f.OnZipToAddress();
    EXPECT_EQ(boxes_.beeps().size(), 1u);
}

TEST_F(ZipSearchForm, F3RefusesWhatIsNotSevenCharacters)
{
    CMorvikView1& f = form();
    retype(f.FormControls.Jusho1, QStringLiteral("元の住所"));
    // Six digits, empty input, six digits after marks, and eight digits are all refused with the
    // same warning. The address is left as it was.
    for (const char* typed : {"515250", "", "〒 ５１５－２５０", "51525044"}) {
        retype(f.FormControls.Yubin, QString::fromUtf8(typed));
        boxes_.clear();
        f.OnZipToAddress();
        ASSERT_EQ(boxes_.count(), 1) << typed;
        EXPECT_EQ(boxes_.boxes()[0].caption, QStringLiteral("警告"));
        EXPECT_EQ(boxes_.boxes()[0].text, QStringLiteral("郵便番号が空白または不適切です。"));
        EXPECT_EQ(boxes_.boxes()[0].icon, platform::MbIcon::Exclamation);
        EXPECT_EQ(address(), QStringLiteral("元の住所"));
    }
}

TEST_F(ZipSearchForm, F3BusinessTableFillsCompanyAndAddress)
{
    CMorvikView1& f = form();
    // Switches to the business table, so a hit fills the company line as well as the address.
    f.PostcodeOptions.ZipFile = 1;
    retype(f.FormControls.Yubin, QStringLiteral("060-8621"));
    f.OnZipToAddress();
    EXPECT_EQ(f.FormControls.Kaisha1->text(), QStringLiteral("株式会社　日本経済新聞社　札幌支社"));
    EXPECT_EQ(f.FormFields.Kaisha1, f.FormControls.Kaisha1->text());
    EXPECT_EQ(address(), QStringLiteral("北海道札幌市中央区北一条西６丁目１－２アーバンネット札幌ビル２Ｆ"));
    EXPECT_EQ(f.PrintTexts.A.Kaisha1.WorkingText, f.FormFields.Kaisha1);
}

TEST_F(ZipSearchForm, F3PrefectureCutWithBothExceptions)
{
    CMorvikView1& f = form();
    // With cutting on and both exceptions set, only addresses that are neither a Tokyo ward nor in
    // a county lose their prefecture.
    f.PostcodeOptions.TodofukenCut = 1;
    f.PostcodeOptions.TodofukenTokyoKuNoCut = 1;
    f.PostcodeOptions.TodofukenGunNoCut = 1;
    const std::pair<const char*, const char*> cases[] = {
        {"1000001", "東京都千代田区千代田"},      // a Tokyo ward keeps 東京都
        {"3213423", "栃木県芳賀郡市貝町市塙"},    // a county town keeps its prefecture
        {"5012105", "山県市高富"},                // everything else loses it
    };
    for (const auto& [code, expected] : cases) {
        retype(f.FormControls.Yubin, QString::fromUtf8(code));
        f.OnZipToAddress();
        EXPECT_EQ(address(), QString::fromUtf8(expected)) << code;
    }
}

TEST_F(ZipSearchForm, SwitchingTablesStartsANewSearch)
{
    folder_ = test::scratchDir();
    // Two address rows share one code. Without a fresh search after the switch, the next F3 would
    // step to the second address row instead of reading the business table.
    ASSERT_TRUE(test::writePostcodeTable(folder_ + "/MVUNIJUSHO.CSV",
                                         QStringLiteral("\"1234567\",\"東京都\",\"港区\",\"一\"\n"
                                                        "\"1234567\",\"東京都\",\"港区\",\"二\"\n")));
    ASSERT_TRUE(test::writePostcodeTable(folder_ + "/MVUNIJIGYO.CSV",
                                         QStringLiteral("\"1234567\",\"会社Ｂ\",\"東京都\",\"港区\",\"芝\",\"１\"\n")));
    CMorvikView1& f = form();
    retype(f.FormControls.Yubin, QStringLiteral("1234567"));
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("東京都港区一"));
    f.toggleZipFile();  // Shift+F11
    f.OnZipToAddress();
    EXPECT_EQ(address(), QStringLiteral("東京都港区芝１"));
    EXPECT_EQ(f.FormControls.Kaisha1->text(), QStringLiteral("会社Ｂ"));
}

TEST_F(ZipSearchForm, UnreadableTableLeavesTheFieldsAsTheyWere)
{
    folder_ = test::scratchDir();
    // A directory carrying the table's name exists but cannot be opened as a file.
    ASSERT_TRUE(QDir(folder_).mkdir("MVUNIJUSHO.CSV"));  // there, but no file to read
    CMorvikView1& f = form();
    retype(f.FormControls.Jusho1, QStringLiteral("元の住所"));
    retype(f.FormControls.Yubin, QStringLiteral("1000001"));
    f.OnZipToAddress();
    EXPECT_EQ(boxes_.texts(),
              QStringList{QStringLiteral("郵便番号検索用 住所ファイル MVUNIJUSHO.CSV を\n開くことが出来ませんでした。")});
    EXPECT_EQ(address(), QStringLiteral("元の住所"));
    EXPECT_EQ(f.FormFields.Jusho1, QStringLiteral("元の住所"));
}

TEST_F(ZipSearchForm, MissingTableIsFetchedAfterAsking)
{
    folder_ = test::scratchDir();
    CMorvikView1& f = form();
    retype(f.FormControls.Yubin, QStringLiteral("1000001"));

    // Cancel declines the download, so downloads_ stays 0. The single box is the information
    // question.
    boxes_.answer(MbResult::Cancel);
    f.OnZipToAddress();
    EXPECT_EQ(downloads_, 0);
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_TRUE(boxes_.texts()[0].startsWith(QStringLiteral("郵便番号ファイルが必要です。\n\n")));
    EXPECT_EQ(boxes_.boxes()[0].icon, platform::MbIcon::Information);

    // A failed download has told the user itself: the command just ends.
    boxes_.clear();
    // An empty address is refused before any table is needed, so no download is offered.
    f.OnAddressToZip();  // empty address: refused before any table is needed
    boxes_.clear();
    retype(f.FormControls.Jusho1, QStringLiteral("東京都千代田区千代田"));
    // download_ is unset, so the download fails. Only the question box remains, and the postcode
    // typed earlier is left as it was.
    f.OnAddressToZip();
    EXPECT_EQ(downloads_, 1);
    EXPECT_EQ(boxes_.count(), 1);
    EXPECT_EQ(f.FormControls.Yubin->text(), QStringLiteral("1000001"));

    // This download writes the table, so a second box reports success and the search then runs.
    download_ = [this] {
        return test::writePostcodeTable(folder_ + "/MVUNIJUSHO.CSV",
                                        QStringLiteral("\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n"));
    };
    boxes_.clear();
    f.OnZipToAddress();
    EXPECT_EQ(downloads_, 2);
    EXPECT_EQ(boxes_.texts().value(1), QStringLiteral("郵便番号ファイルを取得しました。\n検索を開始します。"));
    EXPECT_EQ(address(), QStringLiteral("東京都千代田区千代田"));
}

TEST_F(ZipSearchForm, F4PutsTheOnePostcodeIn)
{
    CMorvikView1& f = form();
    // The typed addresses include a street number and a county name. Each still finds its one
    // code, and the address text stays as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"東京都千代田区千代田１－１", "1000001"},
        {"栃木県芳賀郡市貝町市塙", "3213423"},
        {"山県市高富", "5012105"},
    };
    for (const auto& [typed, code] : cases) {
        retype(f.FormControls.Yubin, QString());
        retype(f.FormControls.Jusho1, QString::fromUtf8(typed));
        f.OnAddressToZip();
        EXPECT_EQ(f.FormControls.Yubin->text(), QString::fromUtf8(code)) << typed;
        EXPECT_EQ(f.FormFields.Yubin, QString::fromUtf8(code));
        // The county correction serves the search only.
        EXPECT_EQ(address(), QString::fromUtf8(typed));
        EXPECT_EQ(f.FormFields.Jusho1, QString::fromUtf8(typed));
    }
    EXPECT_EQ(boxes_.count(), 0);
    // The postcode went in as typed: F3 searches it afresh.
    EXPECT_EQ(f.PostcodeOptions.NewSearch, 1);
    EXPECT_EQ(f.PrintTexts.A.Yubin.PostcodeSource, QStringLiteral("5012105"));
}

TEST_F(ZipSearchForm, F4AsksBeforeReplacingAnotherPostcode)
{
    CMorvikView1& f = form();
    retype(f.FormControls.Jusho1, QStringLiteral("東京都千代田区千代田１－１"));

    // The same code, however typed: nothing asked, nothing changed.
    retype(f.FormControls.Yubin, QStringLiteral("〒100-0001"));
    f.OnAddressToZip();
    EXPECT_EQ(boxes_.count(), 0);
    EXPECT_EQ(f.FormControls.Yubin->text(), QStringLiteral("〒100-0001"));

    retype(f.FormControls.Yubin, QStringLiteral("123-4567"));
    // No keeps the different code that was already typed.
    boxes_.answer(MbResult::No);
    f.OnAddressToZip();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.texts()[0], QStringLiteral("検索結果： 100-0001\n\n異なる郵便番号がすでに入力されています。\n"
                                                "123-4567\n\n上書きしますか？"));
    EXPECT_EQ(boxes_.boxes()[0].buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(f.FormControls.Yubin->text(), QStringLiteral("123-4567"));

    // A business's own code.
    retype(f.FormControls.Yubin, QStringLiteral("060-8621"));
    boxes_.clear();
    boxes_.answer(MbResult::Yes);
    f.OnAddressToZip();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.texts()[0],
              QStringLiteral("検索結果： 100-0001\n\n事業所の郵便番号がすでに入力されています。\n060-8621\n"
                             "株式会社　日本経済新聞社　札幌支社\n\n検索結果（住所の郵便番号）に置き換えますか？"));
    EXPECT_EQ(f.FormControls.Yubin->text(), QStringLiteral("1000001"));
}

TEST_F(ZipSearchForm, F4RefusesTooLittleAndDoesNothingWithoutACity)
{
    CMorvikView1& f = form();
    // One character is refused. With the business table on, the message names the company line as
    // well.
    retype(f.FormControls.Jusho1, QStringLiteral("東"));
    f.OnAddressToZip();
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.boxes()[0].caption, QStringLiteral("郵便番号検索"));
    EXPECT_EQ(boxes_.texts()[0], QStringLiteral("「住所」が空白または不適切です"));

    f.PostcodeOptions.ZipFile = 1;
    boxes_.clear();
    f.OnAddressToZip();
    EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("「住所」または「会社・機関等」が\n空白または不適切です")});

    int lists = 0;
    list_ = [&](QDialog&) { ++lists; return static_cast<int>(QDialog::Rejected); };
    f.PostcodeOptions.ZipFile = 0;
    boxes_.clear();
    // An address with no recognizable city finds nothing. No box appears and no list opens.
    retype(f.FormControls.Jusho1, QStringLiteral("あいうえお"));
    f.OnAddressToZip();
    // A company name that starts with a company form leaves no first word.
    f.PostcodeOptions.ZipFile = 1;
    retype(f.FormControls.Jusho1, QString());
    retype(f.FormControls.Kaisha1, QStringLiteral("株式会社　日本経済新聞社"));
    f.OnAddressToZip();
    EXPECT_EQ(boxes_.count(), 0);
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(f.FormControls.Yubin->text(), QString());
}

TEST_F(ZipSearchForm, ResultListChoiceGoesIntoThePostcode)
{
    CMorvikView1& f = form();
    // Shift held down makes F4 open the result list instead of writing a single answer.
    f.FormState.ShiftDown = 1;  // Shift+F4
    QString picked;
    bool grid = true;
    list_ = [&](QDialog& d) {
        auto* z = qobject_cast<CDlgZipView*>(&d);
        if (!z)
            return static_cast<int>(QDialog::Rejected);
        d.show();
        grid = z->ResultList->gridLines();
        const QRect cell = z->ResultList->visualRect(z->ResultList->model().index(2, 1));
        // Clicking row 2 chooses it. Closing through the close box still keeps that choice.
        QTest::mouseClick(z->ResultList->viewport(), Qt::LeftButton, {}, cell.center());
        picked = z->ResultTable[2][0];
        d.reject();  // the close box
        return d.result();
    };
    retype(f.FormControls.Jusho1, QStringLiteral("東京都新宿区西新宿２－８－１"));
    f.OnAddressToZip();
    EXPECT_FALSE(grid);
    // The Shift release went to the list, so the form's flag is cleared.
    EXPECT_EQ(f.FormState.ShiftDown, 0) << "the Shift release went to the list";
    EXPECT_EQ(picked.size(), 7);
    EXPECT_EQ(f.FormControls.Yubin->text(), picked);
    EXPECT_EQ(f.FormFields.Yubin, picked);
    EXPECT_EQ(address(), QStringLiteral("東京都新宿区西新宿２－８－１"));

    // Closed without a choice: the postcode stays.
    list_ = [&](QDialog& d) {
        d.show();
        d.reject();
        return d.result();
    };
    f.OnAddressToZip();
    EXPECT_EQ(f.FormControls.Yubin->text(), picked);
}

TEST_F(ZipSearchForm, CompanySearchFillsPostcodeAddressAndCompany)
{
    CMorvikView1& f = form();
    f.PostcodeOptions.ZipFile = 1;
    // The company line is copied into the registered name, as typing it would.
    f.OperationOptions.TorokumeiTensha = 1;
    f.OperationOptions.SideTorokumeiTensha = 3;
    list_ = [&](QDialog& d) {
        auto* z = qobject_cast<CDlgZipView*>(&d);
        if (!z)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_EQ(z->CompanySearch, 1);
        d.show();
        const QRect cell = z->ResultList->visualRect(z->ResultList->model().index(0, 1));
        // A double click on the first row ends the dialog with that choice.
        QTest::mouseDClick(z->ResultList->viewport(), Qt::LeftButton, {}, cell.center());
        return d.result();
    };
    // The company form is written abbreviated here, yet it still matches the full name.
    retype(f.FormControls.Kaisha1, QStringLiteral("㈱日本経済新聞社　札幌"));
    f.OnAddressToZip();
    EXPECT_EQ(f.FormControls.Yubin->text(), QStringLiteral("0608621"));
    EXPECT_EQ(f.FormControls.Kaisha1->text(), QStringLiteral("株式会社　日本経済新聞社　札幌支社"));
    EXPECT_EQ(address(), QStringLiteral("北海道札幌市中央区北一条西６丁目１－２アーバンネット札幌ビル２Ｆ"));
    EXPECT_EQ(f.FormFields.Kaisha1, f.FormControls.Kaisha1->text());
    EXPECT_EQ(f.FormFields.Torokumei, QStringLiteral("株式会社　日本経済新聞社　札幌支社"));
}

TEST_F(ZipSearchForm, CopyModeTurnsThePostcodeCommandsOff)
{
    CMorvikView1& f = form();
    // Registers a handler so this id can show as enabled at all.
    f.commandMap().on(3581, [] {});  // the settings dialog's handler
    EXPECT_TRUE(enabled(3581));
    EXPECT_TRUE(enabled(3582));
    EXPECT_TRUE(enabled(3583));
    f.FormState.CopyMode = 1;
    EXPECT_FALSE(enabled(3581));
    EXPECT_FALSE(enabled(3582));
    EXPECT_FALSE(enabled(3583));

    // Without a Documents folder the searches stay off and look nowhere else.
    f.FormState.CopyMode = 0;
    // With no tables the searches are disabled, and a direct call finds nothing and shows nothing.
    f.PostcodeOptions.TablesAvailable = 0;
    EXPECT_FALSE(enabled(3582));
    EXPECT_FALSE(enabled(3583));
    retype(f.FormControls.Yubin, QStringLiteral("1000001"));
    f.OnZipToAddress();
    EXPECT_EQ(boxes_.count(), 0);
    EXPECT_EQ(address(), QString());
}

} // namespace
} // namespace morvik
