// The address form on a real data file, driven through its controls and
// commands as a user drives it: a file written by hand in the format other
// programs write (quoted commas, doubled quotes, the list's check mark,
// trailing empty fields left out) is opened, browsed, edited, thinned and
// extended, and every record the user did not touch comes back byte for byte.

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "tests/app/AddressFormFileBench.h"
#include "data/DataFileFormat.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using test::typeInto;
using test::retype;

namespace ids = AddressFormIds;
using namespace Qt::StringLiterals;

constexpr int AddCommand = 3233;
constexpr int OverwriteCommand = 3234;
constexpr int DeleteCommand = 3231;
constexpr int OpenCommand = 3263;

QByteArray encoded(const QStringList& lines, DataEncoding enc)
{
    if (enc == DataEncoding::ShiftJis)
        return platform::Cp932::encode(lines.join(u"\r\n"_s) + u"\r\n"_s).bytes;
    return platform::Utf16Le::encode(lines.join(u'\n') + u'\n', true);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct QuietPreview : AddressFormPreview {
    void setShiftFlag(bool) override {}
    void setDateText(const QString&) override {}
    void draw() override {}
    int screenLeft() const override { return 0; }
    void setFormEdited() override {}
};

struct Desk {
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QString dir = test::scratchDir();
    QStringList questions;  // unsaved-edit questions asked
    QStringList notices;    // add/overwrite/delete notices shown

    std::unique_ptr<CMorvikView1> form(DataEncoding enc, const QString& chosen)
    {
        store.writeInt(u"Common"_s, u"Unicode"_s, static_cast<int>(enc));
        store.writeInt(u"Common"_s, u"SosaOptionShinki"_s, 1);
        AddressFormServices s = test::fileServices(dir);
        // The page field moves only while a preview is up.
        s.createPreview = [](CMorvikView1&) { return std::make_unique<QuietPreview>(); };
        auto f = std::make_unique<CMorvikView1>(store, s);
        f->ChooseDataFile = [chosen](const CMorvikView1::DataFileChoice&) { return chosen; };
        f->RunModalDialog = [this](QDialog& d) {
            if (auto* dirty = qobject_cast<DlgSosaOptionDirty*>(&d)) {
                questions << dirty->m_strQuestion;
                return static_cast<int>(QDialog::Rejected);
            }
            if (auto* k = qobject_cast<DlgSosaOptionKakunin*>(&d))
                notices << k->m_strMessage;
            return static_cast<int>(QDialog::Accepted);
        };
        f->onInitialUpdate();
        settle(*f);
        return f;
    }

    static void settle(CMorvikView1& f) { test::settle(f); }
};

class RoundTrip : public ::testing::TestWithParam<DataEncoding> {};

TEST_P(RoundTrip, HandWrittenBookSurvivesBrowsingEditingDeletingAndAdding)
{
    const DataEncoding enc = GetParam();
    Desk d;
    const QString akai = u"赤井,1000001,東京都千代田区,\"丸の内1,2F\",,,,赤井一郎,様,赤井花子,様,,,,,,,#C"_s;
    const QString ito = u"伊藤,0600000,北海道札幌市,,\"伊藤\"\"商会\"\"\",,部長,伊藤次郎,殿"_s;
    const QString ueda = u"上田,,,,,,,上田三郎,様"_s;
    const QString path = d.dir + u"/住所録.csv"_s;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encoded({akai, ito, ueda}, enc));
    }
    const QByteArray original = bytesOf(path);

    auto form = d.form(enc, path);
    ASSERT_TRUE(form->commandMap().dispatch(OpenCommand));
    Desk::settle(*form);
    const AddressFormControls& c = form->FormControls;
    ASSERT_EQ(form->Pages.RecordCount, 3);
    EXPECT_EQ(c.Namae->text(), u"赤井一郎"_s);
    EXPECT_EQ(c.Jusho2->text(), u"丸の内1,2F"_s);
    EXPECT_EQ(c.Renmei1->text(), u"赤井花子"_s);
    EXPECT_EQ(c.Torokumei->count(), 3);

    // Browse: ">>", "<<", the page field, the registered-name list.
    c.PageNext->click();
    EXPECT_EQ(c.Namae->text(), u"上田三郎"_s);
    EXPECT_EQ(c.Page->text(), u"3"_s);
    c.PagePrevious->click();
    EXPECT_EQ(c.Namae->text(), u"赤井一郎"_s);
    retype(c.Page, u"2"_s);
    EXPECT_EQ(c.Namae->text(), u"伊藤次郎"_s);
    EXPECT_EQ(c.Kaisha1->text(), u"伊藤\"商会\""_s);
    c.Torokumei->setCurrentIndex(2);
    emit c.Torokumei->activated(2);
    EXPECT_EQ(c.Namae->text(), u"上田三郎"_s);
    retype(c.Page, u"2"_s);
    ASSERT_EQ(form->Pages.AddressPage, 2);
    EXPECT_TRUE(d.questions.isEmpty()) << "nothing was typed yet";

    // Edit page 2; leaving it asks, "いいえ" keeps the typing.
    retype(c.Mibun, u"専務"_s);
    c.PageNext->click();
    ASSERT_EQ(d.questions.size(), 1);
    EXPECT_EQ(c.Mibun->text(), u"専務"_s);
    EXPECT_EQ(form->Pages.AddressPage, 2);

    d.boxes.answer(platform::MbResult::Ok);
    ASSERT_TRUE(form->commandMap().dispatch(OverwriteCommand));
    const QString itoEdited = u"伊藤,0600000,北海道札幌市,,\"伊藤\"\"商会\"\"\",,専務,伊藤次郎,殿"_s;
    EXPECT_EQ(bytesOf(path), encoded({akai, itoEdited, ueda}, enc));
    EXPECT_EQ(bytesOf(path + u".bak"_s), original);
    EXPECT_EQ(d.notices, QStringList{u"上書きしました。"_s});

    // Delete the first record.
    c.PagePrevious->click();
    ASSERT_EQ(c.Namae->text(), u"赤井一郎"_s);
    d.boxes.answer(platform::MbResult::Ok);
    ASSERT_TRUE(form->commandMap().dispatch(DeleteCommand));
    EXPECT_EQ(bytesOf(path), encoded({itoEdited, ueda}, enc));
    Desk::settle(*form);
    EXPECT_EQ(form->Pages.RecordCount, 2);
    EXPECT_EQ(c.Namae->text(), u"伊藤次郎"_s);
    EXPECT_EQ(c.Torokumei->count(), 2);

    // A new record through new entry.
    c.NewEntry->click();
    EXPECT_TRUE(c.Namae->text().isEmpty());
    // The name is copied into the registered name as it is typed; the user
    // then shortens the registered name.
    typeInto(c.Namae, u"江藤四郎"_s);
    EXPECT_EQ(c.Torokumei->currentText(), u"江藤四郎"_s);
    c.Torokumei->lineEdit()->selectAll();
    typeInto(c.Torokumei->lineEdit(), u"江藤"_s);
    ASSERT_TRUE(form->commandMap().dispatch(AddCommand));
    // New entry chose "様" in all four honorific boxes.
    EXPECT_EQ(bytesOf(path), encoded({itoEdited, ueda, u"江藤,,,,,,,江藤四郎,様,,様,,様,,様"_s}, enc));
    Desk::settle(*form);
    EXPECT_EQ(form->Pages.RecordCount, 3);
    EXPECT_EQ(form->Pages.AddressPage, 3);
    EXPECT_EQ(c.Torokumei->count(), 3);
    EXPECT_EQ(d.notices.last(), u"追加しました。"_s);
}

INSTANTIATE_TEST_SUITE_P(Encodings, RoundTrip, ::testing::Values(DataEncoding::ShiftJis, DataEncoding::Utf16),
                         [](const auto& info) {
                             return info.param == DataEncoding::ShiftJis ? std::string("ShiftJis")
                                                                         : std::string("Utf16");
                         });

} // namespace
} // namespace morvik
