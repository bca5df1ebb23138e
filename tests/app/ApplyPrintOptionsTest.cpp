// The print options applied to the address form as the program builds it:
// what each side stores, in which section, and what the new preview shows,
// for envelopes and label sheets, one side or both printed together.

#include "app/MorvikView1.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgStamp.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace morvik {
namespace {

using Snapshot = std::map<QString, QString>;

// Each value name maps to its string reading and its integer reading joined by '|', with -99 when
// no integer is read. A change to either reading makes the entries differ, whichever way the apply
// step stored the value.
Snapshot snapshot(const platform::Registry& store, const QString& section)
{
    Snapshot s;
    for (const QString& name : store.valueNames(section))
        s[name] = store.readString(section, name) + u'|' + QString::number(store.readInt(section, name, -99));
    return s;
}

// The "A " and "S " values that changed; the preview window's closing save of
// its block positions is not the apply step's.
QSet<QString> changed(const Snapshot& before, const Snapshot& after)
{
    // Only names present after the apply step are walked, so a name the step removed is never
    // reported. A name missing before counts as changed, as does one whose joined readings differ.
    QSet<QString> names;
    for (const auto& [name, value] : after) {
        if (!name.startsWith(QStringLiteral("A ")) && !name.startsWith(QStringLiteral("S ")))
            continue;
        const auto it = before.find(name);
        if (it == before.end() || it->second != value)
            names.insert(name);
    }
    return names;
}

// QSet has no fixed order, so sorting and joining gives one stable string that gtest can compare
// and print. For example, {"S Date", "A Barcode"} becomes "A Barcode,S Date".
QString sorted(const QSet<QString>& names)
{
    QStringList list = names.values();
    list.sort();
    return list.join(u',');
}

// Sets each option the apply step stores to a value the fresh store lacks, so every stored name
// shows as changed. With sideNoteText false, m_WakiMoji stays empty while m_Waki is 1; the
// side-note test uses that case to keep the note off the face.
void fillDialog(CDlgPrintOption& d, bool sideNoteText)
{
    d.m_Barcode = 1;
    d.m_BarcodeType = 2;
    d.m_StampPrint = 1;
    d.m_Bitmap = 0;
    d.m_BitmapFile = QStringLiteral("/nowhere/picture.png");
    d.m_BitmapSize = 1;
    // The width of 44 is the value later read back from the preview's picture and from the
    // envelope's picture.
    d.m_BitmapWidth = 44;
    d.m_BitmapHeight = 33;
    d.m_Waki = 1;
    d.m_WakiIndex = 3;
    d.m_WakiMoji = sideNoteText ? QStringLiteral("親展") : QString();
    d.m_WakiWaku = 1;
    d.m_WakiMuki = 1;
    // This 40 comes back as the preview's SDateSize on the sender side of an envelope.
    d.m_MojiSize = 40;
    d.m_FontName = QStringLiteral("ＭＳ 明朝");
    d.m_CharSet = 128;
    d.m_Color = 0x0000FF;
    d.m_Date = 1;
    d.m_DateType = 11;
    d.m_DateTypeNen = 1;
}

// Runs all eight combinations of label sheet, side and both-sides printing. Each combination gets
// a fresh store and form, so nothing one apply wrote can leak into the next.
TEST(ApplyPrintOptions, EachSideStoresItsOwnValuesInTheLayoutSection)
{
    const QSet<QString> addressee = {"A Waki Banmen", "A Barcode",      "A BarcodeType", "A Bitmap",
                                     "A BitmapFile",  "A BitmapSize",   "A BitmapWidth", "A BitmapHeight",
                                     "A Waki",        "A WakiIndex"};
    const QSet<QString> senderPicture = {"S Bitmap", "S BitmapFile", "S BitmapSize", "S BitmapWidth", "S BitmapHeight"};
    const QSet<QString> senderDate = {"S Date",        "S DateType", "S DateTypeNen", "S DateSize",
                                      "S DateCharSet", "S DateFont", "S DateColor"};
    for (const int label : {0, 1}) {
        for (const int side : {0, 1}) {
            for (const int both : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "label " << label << " side " << side << " both " << both);
                platform::MessageBoxRecorder boxes;
                platform::Registry store{QString()};
                QWidget frame;
                auto form = test::startProgramAddressForm(frame, store);
                ASSERT_TRUE(form);
                form->FormFields.SwitchNumber = side;
                form->FormFields.ASDojiPrint = both;
                form->Labels.LabelMode = label;
                form->LayoutSectionName = label ? QStringLiteral("Label\\Settei00") : QStringLiteral("SizeCho3");
                const QString section = form->LayoutSectionName;
                // Zero is written first so that the addressee envelope's write of 1 is visible. In
                // every other case the value must stay 0.
                store.writeInt("Ukebarai", "StampPrint", 0);
                const Snapshot before = snapshot(store, section);
                const int stampBefore = store.readInt("Ukebarai", "StampPrint", -1);
                const bool dateFieldBefore = form->FormControls.Sashidashibi->isEnabled();

                CDlgPrintOption& d = form->printOptionDialog();
                fillDialog(d, true);
                form->ApplyPrintOptions();

                QSet<QString> want;
                // Worked case: label 0, side 1, both 1 gives only the seven sender-date names. The
                // sender picture is left out there because both sides print on one envelope, and
                // it is kept for label sheets.
                if (side == 0)
                    want = addressee;
                if (side == 1 && (both == 0 || label == 1))
                    want += senderPicture;
                if (side == 1 && label == 0)
                    want += senderDate;
                EXPECT_EQ(sorted(changed(before, snapshot(store, section))), sorted(want));
                // "StampPrint" belongs to the stamp section, and label sheets keep theirs.
                EXPECT_EQ(store.readInt("Ukebarai", "StampPrint", -1), side == 0 && label == 0 ? 1 : stampBefore);

                ASSERT_TRUE(form->PreviewWindow);
                const PreviewState* preview = form->PreviewWindow->state();
                ASSERT_TRUE(preview);
                if (side == 0) {
                    EXPECT_EQ(store.readInt(section, "A Waki Banmen", -1), 1);
                    EXPECT_EQ(form->FormState.SideNoteOnFace, 1);
                    EXPECT_EQ(form->FormState.SideNoteAvailable, 1);
                    EXPECT_EQ(preview->Settings.SideNote.text, QStringLiteral("親展"));
                    EXPECT_EQ(preview->Settings.AWakiBanmen, 1);
                    EXPECT_EQ(preview->Settings.ABarcode, 1);
                    EXPECT_EQ(preview->Settings.Picture.widthMm, 44);
                } else if (label == 0) {
                    // The date field follows "S Date" and shows the date in the chosen format.
                    EXPECT_TRUE(form->FormControls.Sashidashibi->isEnabled());
                    // Only a '-' is checked. That is enough to show the field was refilled in the
                    // format chosen by the dialog's date values.
                    EXPECT_TRUE(form->FormFields.Sashidashibi.contains(u'-'))
                        << form->FormFields.Sashidashibi.toStdString();
                    EXPECT_EQ(preview->Settings.SDate, 1);
                    EXPECT_EQ(preview->Settings.SDateSize, 40);
                } else {
                    EXPECT_EQ(form->FormControls.Sashidashibi->isEnabled(), dateFieldBefore);
                }
                if (side == 1) {
                    // The picture is the addressee's while both sides print on one envelope.
                    EXPECT_EQ(form->Envelope.picture.widthMm == 44, both == 0 || label == 1);
                }
            }
        }
    }
}

// The three cases separate the side note's switch from its text. The note goes on the face only
// when the switch is on and the text is not empty.
TEST(ApplyPrintOptions, TheSideNoteIsOnTheFaceOnlyWithAText)
{
    struct Case {
        int waki;
        bool text;
        int onFace;
    };
    for (const Case c : {Case{1, true, 1}, Case{1, false, 0}, Case{0, true, 0}}) {
        platform::MessageBoxRecorder boxes;
        platform::Registry store{QString()};
        QWidget frame;
        auto form = test::startProgramAddressForm(frame, store);
        ASSERT_TRUE(form);
        // SideNoteAvailable starts at the opposite of the expected value, so the check proves
        // ApplyPrintOptions wrote it.
        form->FormState.SideNoteAvailable = 1 - c.onFace;
        CDlgPrintOption& d = form->printOptionDialog();
        fillDialog(d, c.text);
        d.m_Waki = c.waki;
        form->ApplyPrintOptions();
        EXPECT_EQ(store.readInt(form->LayoutSectionName, "A Waki Banmen", -1), c.onFace);
        EXPECT_EQ(form->FormState.SideNoteAvailable, c.onFace);
        EXPECT_EQ(form->FormState.SideNoteOnFace, c.onFace);
    }
}

TEST(ApplyPrintOptions, OkOfTheCommandAppliesAndCancelChangesNothing)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store{QString()};
    QWidget frame;
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    const QString section = form->LayoutSectionName;
    // A rejected dialog must leave the layout section without "A Barcode" and FileSakuseiKeiken at
    // 0.
    form->RunModalDialog = [](QDialog&) { return int(QDialog::Rejected); };
    form->OnPrintOptions();
    EXPECT_FALSE(store.hasValue(section, "A Barcode"));
    EXPECT_EQ(form->FormState.FileSakuseiKeiken, 0);

    form->RunModalDialog = [](QDialog& dialog) {
        // A static_cast is used because OnPrintOptions runs only the print option dialog through
        // RunModalDialog in this test.
        auto& d = static_cast<CDlgPrintOption&>(dialog);
        d.m_Barcode = 1;
        return int(QDialog::Accepted);
    };
    form->OnPrintOptions();
    EXPECT_EQ(store.readInt(section, "A Barcode", -1), 1);
    EXPECT_EQ(form->FormState.FileSakuseiKeiken, 1);
    EXPECT_EQ(form->FormSettings.Barcode, 1);
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

TEST(ApplyPrintOptions, TheStampDialogReachesTheFormAndItsPreview)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store{QString()};
    QWidget frame;
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    CDlgPrintOption& options = form->printOptionDialog();
    options.m_FutoSize = 0;
    options.m_Barcode = 1;
    options.m_StampPrint = 1;
    // The dialog is opened without a modal loop so its button can be clicked directly.
    // RunModalDialog is set before the click because the click runs the stamp dialog through it.
    options.open();
    form->RunModalDialog = [](QDialog& dialog) {
        auto& stamp = dynamic_cast<CDlgStamp&>(dialog);
        stamp.open();
        stamp.control<QAbstractButton>(51121)->click();
        stamp.accept();
        return stamp.result();
    };
    options.control<QAbstractButton>(12343)->click();
    // The stamp dialog's choice has to reach the form's envelope and the preview's settings, not
    // only the dialog.
    EXPECT_EQ(form->Envelope.stamps.feeKind, 1);
    EXPECT_EQ(form->Envelope.stamps.mark, QStringLiteral("料金別納郵便"));
    ASSERT_TRUE(form->PreviewWindow);
    EXPECT_EQ(form->PreviewWindow->state()->Settings.Stamps.feeKind, 1);
    // Kind 1 turned the barcode off and the print options were applied.
    EXPECT_EQ(form->FormSettings.Barcode, 0);
    // Both the form's setting and the layout section read 0 after the stamp dialog's OK. This
    // shows the print options were applied again, not just the stamp values.
    EXPECT_EQ(store.readInt(form->LayoutSectionName, "A Barcode", -1), 0);
    EXPECT_EQ(store.readInt("Ukebarai", "StampPrint", -1), 1);
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

TEST(ApplyPrintOptions, TheFirstInternationalReplyMovesTheAddressFrameOncePerLayout)
{
    platform::MessageBoxRecorder boxes;
    platform::Registry store{QString()};
    // "A Kokusai" is stored before the form starts so the form comes up on the international
    // layout.
    store.writeInt("SizeCho3", "A Kokusai", 1);
    QWidget frame;
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->PreviewWindow);
    const Polygon before = form->PreviewWindow->state()->AddressPolygon;
    CDlgPrintOption& options = form->printOptionDialog();
    options.m_Kokusai = 1;
    options.m_StampPrint = 1;
    options.open();
    form->RunModalDialog = [](QDialog& dialog) {
        auto& stamp = dynamic_cast<CDlgStamp&>(dialog);
        stamp.open();
        stamp.control<QLineEdit>(21492)->setText(QStringLiteral("CHUO"));
        stamp.accept();
        return stamp.result();
    };
    options.control<QAbstractButton>(12343)->click();
    // The first OK records 1 in the layout section's history value. That record is what keeps
    // later OKs from moving the frame again.
    EXPECT_EQ(store.readInt("SizeCho3", "KokusaiUkebaraiStampRireki", 0), 1);
    ASSERT_TRUE(form->PreviewWindow);
    const Polygon moved = form->PreviewWindow->state()->AddressPolygon;
    EXPECT_NE(moved, before);
    // The frame now starts right of a tenth of the page plus the mark.
    const PreviewState& p = *form->PreviewWindow->state();
    // The tolerance is 2 pixels. For example, a 1000 px page at zoom 0.5 gives 100 + 117 = 217.
    EXPECT_NEAR(moved.left(), p.PageWidthPx / 10 + int(234 * p.Zoom), 2);

    // A later OK leaves the frame where it is.
    form->PreviewWindow->state()->AddressPolygon = before;
    options.control<QAbstractButton>(12343)->click();
    EXPECT_NEAR(form->PreviewWindow->state()->AddressPolygon.left(), before.left(), 2);
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

// The stamp's size, stored or typed far out of range, reaches the form, its
// preview (which draws the mark with it, posting office and all) and the
// store held to the dialog's range, also when 適用 comes before the field's
// own check.
TEST(ApplyPrintOptions, TheStampDialogHandsOnlyASizeInRange)
{
    struct Case {
        const char* name;
        bool international;
        // 0 means no "StampSize" is written, so the dialog starts from its own default.
        int stored;        // "StampSize"; 0 for none
        const char* typed; // into the size field just before 適用; null for none
        int want;
    };
    // From these cases the range is 20 to 30, with 25 as the lowest value for international mail.
    // Out-of-range values go to the nearer end: 900000000 becomes 30, and -900000000 becomes 20 or
    // 25. An in-range 21 stays 21 unless the mail is international.
    const Case cases[] = {
        {"stored huge", false, 600000000, nullptr, 30},
        {"stored huge, international", true, 600000000, nullptr, 30},
        {"stored far below", false, -600000000, nullptr, 20},
        {"stored far below, international", true, -600000000, nullptr, 25},
        {"typed huge", false, 0, "900000000", 30},
        {"typed huge, international", true, 0, "900000000", 30},
        {"typed far below", false, 0, "-900000000", 20},
        {"typed far below, international", true, 0, "-900000000", 25},
        {"typed in range", false, 0, "21", 21},
        {"typed below the international range", true, 0, "21", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageBoxRecorder boxes;
        platform::Registry store{QString()};
        store.writeInt("SizeCho3", "A Kokusai", c.international ? 1 : 0);
        // The preview draws the page, and the mark on it, rather than its first-use help.
        store.writeInt("Common", "File Sakusei Keiken", 1);
        store.writeInt("Ukebarai", "StampPrint", 1);
        store.writeInt("Ukebarai", "RyokinShurui", 1);
        // The posting office name is set to suit each kind of mail so the preview has a complete
        // mark to draw.
        store.writeString("Ukebarai", "Sashidashikyoku", c.international ? "NAKANO" : "中野");
        if (c.stored != 0)
            store.writeInt("Ukebarai", "StampSize", c.stored);
        QWidget frame;
        auto form = test::startProgramAddressForm(frame, store);
        ASSERT_TRUE(form);
        CDlgPrintOption& options = form->printOptionDialog();
        options.m_Kokusai = c.international ? 1 : 0;
        options.m_StampPrint = 1;
        options.open();
        // When nothing is typed, the field must already hold the adjusted stored size as the
        // dialog opens.
        form->RunModalDialog = [&c](QDialog& dialog) {
            auto& stamp = dynamic_cast<CDlgStamp&>(dialog);
            stamp.open();
            QLineEdit* size = stamp.control<QLineEdit>(21435);
            if (c.typed)
                size->setText(QString::fromLatin1(c.typed));
            else
                EXPECT_EQ(size->text(), QString::number(c.want)) << "as the dialog opened";
            // Pressing 適用 must adjust the typed text in the field at once. The dialog is then
            // rejected, so whatever reaches the form came from 適用 and not from OK.
            stamp.control<QAbstractButton>(12111)->click();
            EXPECT_EQ(size->text(), QString::number(c.want));
            stamp.reject();
            return stamp.result();
        };
        options.control<QAbstractButton>(12343)->click();
        // The form, its preview and the store must all hold the same adjusted size, and none of
        // them may keep the raw value.
        EXPECT_EQ(form->Envelope.stamps.size, c.want);
        ASSERT_TRUE(form->PreviewWindow);
        EXPECT_EQ(form->PreviewWindow->state()->Settings.Stamps.size, c.want);
        EXPECT_EQ(store.readInt("Ukebarai", "StampSize", 0), c.want);
    }
}

} // namespace
} // namespace morvik
