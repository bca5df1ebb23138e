// The format dialog and its frame design dialog through the address form as
// the program builds it: the values land in the size's own section, come
// back after a size switch and after a restart, and the preview follows.

#include "app/MorvikView1.h"
#include "app/PreviewWindowAdapter.h"
#include "preview/CDlgPreview.h"
#include "dialogs/DlgShoshiki.h"
#include "dialogs/DlgYubinwakuDesign.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/PreviewState.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using D = CDlgShoshiki;

void switchSize(CMorvikView1& form, int size)
{
    {
        const QSignalBlocker block(form.FormControls.SizeList);
        form.FormControls.SizeList->setCurrentIndex(size);
    }
    form.onEnvelopeSizeChange();
}

TEST(FormatSettingsForm, WritingAndFrameDesignStayWithTheirSizeAcrossSwitchesAndRestarts)
{
    const QString path = test::scratchDir() + u"/format-store.reg"_s;
    platform::MessageBoxRecorder boxes;
    QWidget frame;
    auto store = std::make_unique<platform::Registry>(path);
    auto form = test::startProgramAddressForm(frame, *store);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->FormFields.FutoSize, 0);
    ASSERT_EQ(form->FormState.FileSakuseiKeiken, 0);

    // 長３号: 横書き, frame printed, ellipses through the design dialog.
    QStringList titles;
    form->RunModalDialog = [&titles](QDialog& dialog) {
        if (auto* design = qobject_cast<CDlgYubinwakuDesign*>(&dialog)) {
            design->show();
            titles << design->windowTitle();
            design->button(CDlgYubinwakuDesign::IdEllipse)->click();
            design->accept();
            return design->result();
        }
        auto* d = qobject_cast<D*>(&dialog);
        if (!d)
            return static_cast<int>(QDialog::Accepted);
        d->show();
        titles << d->windowTitle();
        d->button(D::IdYokogaki)->click();
        d->button(D::IdWakuPrint)->click();
        d->button(D::IdFrameDesign)->click();
        d->accept();
        return d->result();
    };
    form->commandMap().dispatch(3541);
    EXPECT_EQ(titles, (QStringList{u"書式設定（宛先）　-　長３号"_s, u"郵便番号枠のデザイン(宛先) - 長３号"_s}));
    EXPECT_EQ(store->readInt(u"SizeCho3"_s, u"A MojiMuki"_s, -1), 1);
    EXPECT_EQ(store->readInt(u"SizeCho3"_s, u"A YubinwakuShape"_s, -1), 3);
    EXPECT_FALSE(store->hasValue(u"SizeKaku2"_s, u"A MojiMuki"_s));
    EXPECT_EQ(form->FormSettings.AMojiMuki, 1);
    // The new preview draws the horizontal addressee, and after the first
    // OK the page instead of the first-use help.
    ASSERT_TRUE(form->PreviewWindow);
    const PreviewState* p = form->PreviewWindow->state();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Settings.AMojiMuki, 1);
    EXPECT_EQ(p->Settings.AFrameDesign.shape, 3);
    EXPECT_EQ(p->DataFileCreated, 1);

    // 角２号 keeps its own writing; OK there stores it for that size only.
    switchSize(*form, 12);
    ASSERT_EQ(form->LayoutSectionName, u"SizeKaku2"_s);
    EXPECT_EQ(form->FormSettings.AMojiMuki, 0);
    form->RunModalDialog = [](QDialog& dialog) {
        auto* d = qobject_cast<D*>(&dialog);
        if (!d)
            return static_cast<int>(QDialog::Accepted);
        d->show();
        EXPECT_EQ(d->windowTitle(), u"書式設定（宛先）　-　角２号"_s);
        EXPECT_TRUE(d->button(D::IdTategaki)->isChecked());
        d->accept();
        return d->result();
    };
    form->OnFormatSettings();
    EXPECT_EQ(store->readInt(u"SizeKaku2"_s, u"A MojiMuki"_s, -1), 0);

    switchSize(*form, 0);
    EXPECT_EQ(form->FormSettings.AMojiMuki, 1);
    EXPECT_EQ(form->PreviewWindow->state()->Settings.AFrameDesign.shape, 3);

    // 適用 under the modal dialog: the preview is made anew beneath it, the
    // dialog stays active and in front, and キャンセル keeps what was applied.
    store->writeInt(u"SizeCho3"_s, u"A MojiMuki"_s, 0);
    form->FormSettings.AMojiMuki = 0;
    bool modalKept = false;
    bool activeKept = false;
    bool previewRemade = false;
    form->RunModalDialog = [&](QDialog& dialog) {
        auto* d = qobject_cast<D*>(&dialog);
        if (!d)
            return static_cast<int>(QDialog::Accepted);
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        d->activateWindow();
        QCoreApplication::processEvents();
        // The old window is gone, not merely replaced: a new preview may be
        // allocated where the old one was.
        auto* adapter = dynamic_cast<PreviewWindowAdapter*>(form->PreviewWindow.get());
        const QPointer<CDlgPreview> before = adapter ? adapter->window() : nullptr;
        d->button(D::IdYokogaki)->click();
        static_cast<QAbstractButton*>(d->control(D::IdApply))->click();
        QCoreApplication::processEvents();
        previewRemade = adapter && before.isNull() && form->PreviewWindow;
        modalKept = QApplication::activeModalWidget() == d && d->isVisible();
        activeKept = QApplication::activeWindow() == d;
        d->reject();
        return d->result();
    };
    form->OnFormatSettings();
    EXPECT_TRUE(previewRemade);
    EXPECT_TRUE(modalKept);
    EXPECT_TRUE(activeKept);
    EXPECT_EQ(store->readInt(u"SizeCho3"_s, u"A MojiMuki"_s, -1), 1);
    EXPECT_EQ(form->PreviewWindow->state()->Settings.AMojiMuki, 1);

    // A restart on the same store file.
    form->onDestroy();
    form.reset();
    ASSERT_TRUE(store->flush());
    store = std::make_unique<platform::Registry>(path);
    form = test::startProgramAddressForm(frame, *store);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FormFields.FutoSize, 0);
    EXPECT_EQ(form->FormSettings.AMojiMuki, 1);
    EXPECT_EQ(form->Envelope.values.aFrame.shape, 3);
    switchSize(*form, 12);
    EXPECT_EQ(form->FormSettings.AMojiMuki, 0);
    form->onDestroy();
}

} // namespace
} // namespace morvik
