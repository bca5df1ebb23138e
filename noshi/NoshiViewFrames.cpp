// The noshi form's frame controls (text, centring, font, colour, aspect,
// the blue frame's link to green) and its picture controls.

#include "dialogs/DlgFont.h"
#include "noshi/NoshiView.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Picture.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "settings/CommonSettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace morvik {

namespace {

// Control identifiers switched by enablePictureControls. The picture group follows bitmapOn, and
// the size group also needs bitmapSizeOn.
constexpr int PictureGroupIds[] = {56153, 21124, 12133, 14136, 56164};
constexpr int SizeGroupIds[] = {56165, 56163, 21126, 21125, 12131, 55442, 55441};

// Maps 1 to 0 and any other value to 1, so an unexpected 2 turns on.
int flipped(int flag)
{
    return flag == 1 ? 0 : 1;
}

// A missing file and a non-regular file share one message. Unreadable, which loadPictureFile uses
// when loading succeeds but yields a null picture, falls to the default text.
QString pictureLoadFailure(platform::PictureError error)
{
    switch (error) {
    case platform::PictureError::NotFound:
    case platform::PictureError::NotRegular:
        return QStringLiteral("画像ファイルが見つかりません");
    case platform::PictureError::TooLarge:
        return QStringLiteral("メモリが確保できないので\n画像の表示・印刷を中止します");
    case platform::PictureError::ReadFailed:
        return QStringLiteral("読み込めないので\n画像の表示・印刷を中止します");
    default:
        return QStringLiteral("画像ロード失敗のため\n画像の表示・印刷を中止します");
    }
}

} // namespace

// ---- frames ------------------------------------------------------------------------

void CMorvikView2::onFrameTextChanged(int frame)
{
    // Every frame's text is taken through takeFromControls, so the frame index is not needed.
    Q_UNUSED(frame);
    takeFromControls();
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

// The state is flipped first and the check box follows it. The preview is updated only when it
// exists.
void CMorvikView2::onCentering(int frame)
{
    NoshiFrameState& f = State.frames[size_t(frame)];
    f.centering = flipped(f.centering);
    controls_.Frames[size_t(frame)].Centering->setChecked(f.centering == 1);
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

// The ChooseFont hook takes priority over the face and charset dialog. Cancelling either one
// leaves the frame unchanged.
void CMorvikView2::onFont(int frame)
{
    NoshiFrameState& f = State.frames[size_t(frame)];
    std::optional<std::pair<QString, int>> chosen;
    if (ChooseFont) {
        chosen = ChooseFont(f.face, f.charSet);
    } else if (const std::optional<FaceChoice> choice =
                   ChooseFaceAndCharset(f.face, quint8(f.charSet), this, 1, 0,
                                        [this](QDialog& d) { return runModal(d); })) {
        chosen = std::make_pair(choice->face, int(choice->charSet));
    }
    if (!chosen)
        return;
    f.face = chosen->first;
    // Keeps only the low byte, so for example 0x1FF becomes 0xFF, and writeNoshiFile's quint8
    // conversion loses nothing.
    f.charSet = chosen->second & 0xFF;
    // Refreshes the face field and its colour.
    showInControls();
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

// The colour is kept as an integer COLORREF. An invalid QColor from the dialog counts as a cancel.
void CMorvikView2::onColor(int frame)
{
    NoshiFrameState& f = State.frames[size_t(frame)];
    std::optional<int> chosen;
    if (ChooseColor) {
        chosen = ChooseColor(f.color);
    } else {
        const QColor c = QColorDialog::getColor(platform::toQColor(platform::COLORREF(f.color)), nullptr);
        if (c.isValid())
            chosen = int(platform::fromQColor(c));
    }
    if (!chosen)
        return;
    f.color = *chosen;
    // The frame's colour is shown as the text colour of its face field.
    paintFaceField(frame);
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

void CMorvikView2::onKotei(int frame)
{
    NoshiFrameState& f = State.frames[size_t(frame)];
    f.kotei = flipped(f.kotei);
    controls_.Frames[size_t(frame)].Kotei->setChecked(f.kotei == 1);
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

void CMorvikView2::onRendoLeft()
{
    State.rendoLeft = flipped(State.rendoLeft);
    controls_.RendoLeft->setChecked(State.rendoLeft == 1);
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

// Colours the face field's text with the frame's stored colour.
void CMorvikView2::paintFaceField(int frame)
{
    QLineEdit* face = controls_.Frames[size_t(frame)].Face;
    QPalette palette = face->palette();
    palette.setColor(QPalette::Text, platform::toQColor(platform::COLORREF(State.frames[size_t(frame)].color)));
    face->setPalette(palette);
}

// ---- picture -------------------------------------------------------------------------

void CMorvikView2::enablePictureControls()
{
    const bool picture = State.bitmapOn == 1;
    // With the picture off, the size controls stay disabled even when bitmapSizeOn is 1.
    const bool size = picture && State.bitmapSizeOn == 1;
    for (int id : PictureGroupIds)
        if (QWidget* w = control(id))
            w->setEnabled(picture);
    for (int id : SizeGroupIds)
        if (QWidget* w = control(id))
            w->setEnabled(size);
}

// Loads State.bitmapFile at the screen's logical DPI. On failure the picture is cleared and copied
// to the preview before the message, and the function returns false.
bool CMorvikView2::loadPictureFile()
{
    const platform::Picture::Result result = platform::Picture::load(State.bitmapFile, logicalDpiX(), logicalDpiY());
    if (!result.ok() || result.picture.isNull()) {
        State.picture.reset();
        copyToPreview();
        // A load that reports success but yields a null picture is shown as Unreadable.
        platform::messageBox(this, pictureLoadFailure(result.ok() ? platform::PictureError::Unreadable : result.error),
                             platform::MbButtons::Ok, platform::MbIcon::None);
        return false;
    }
    State.picture = std::make_shared<const platform::Picture>(result.picture);
    copyToPreview();
    return true;
}

// Switching off redraws without the picture. The first time it is switched on, a one-time hint is
// shown and nothing is loaded. Later, the picture loads when a file name is set and a preview
// exists.
void CMorvikView2::onBitmap()
{
    State.bitmapOn = flipped(State.bitmapOn);
    controls_.Bitmap->setChecked(State.bitmapOn == 1);
    enablePictureControls();
    if (State.bitmapOn == 0) {
        if (m_pPreview) {
            copyToPreview();
            drawPreview();
        }
        return;
    }
    platform::Registry& s = store();
    if (common::BmpNoshiMessage.read(s) == 0) {
        platform::messageBox(this,
                             QStringLiteral("「参照」ボタンを押して、画像ファイルを指定してください。\n\n"
                                            "（このメッセージは今後表示されません。）"),
                             platform::MbButtons::Ok, platform::MbIcon::Information);
        // Storing 1 makes the hint appear only once.
        common::BmpNoshiMessage.write(1, s);
        return;
    }
    if (!State.bitmapFile.isEmpty() && m_pPreview) {
        loadPictureFile();
        drawPreview();
    }
}

void CMorvikView2::onBitmapBrowse()
{
    QString path;
    if (ChooseFile) {
        path = ChooseFile(3);
    } else {
        // One entry with no pattern: every file is listed.
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("画像ファイル (*)"));
        dialog.setOption(QFileDialog::ReadOnly, true);
        if (runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    if (path.isEmpty())
        return;
    State.bitmapFile = path;
    controls_.BitmapFile->setText(path);
    // When neither dimension has been typed, the width counts as edited, so onPictureAspect
    // derives the height from it.
    if (PictureWidthEdited != 1 && PictureHeightEdited != 1)
        PictureWidthEdited = 1;
    // Loads even without a preview, so State.picture is ready. Drawing needs the preview.
    loadPictureFile();
    if (m_pPreview)
        drawPreview();
}

void CMorvikView2::onBitmapSize()
{
    State.bitmapSizeOn = flipped(State.bitmapSizeOn);
    controls_.BitmapSize->setChecked(State.bitmapSizeOn == 1);
    enablePictureControls();
    if (m_pPreview) {
        copyToPreview();
        drawPreview();
    }
}

// Runs only after a picture dimension was typed. It reloads the picture and derives the other
// dimension from the picture's natural proportions, capped at the page. For example, width 50 with
// a 400×600 natural size gives 50*600/400 = 75, under a nagasa of 185.
void CMorvikView2::onPictureAspect()
{
    if (PictureWidthEdited != 1 && PictureHeightEdited != 1)
        return;
    const platform::Picture::Result again = platform::Picture::load(State.bitmapFile, logicalDpiX(), logicalDpiY());
    if (!again.ok() || again.picture.isNull()) {
        platform::messageBox(this, pictureLoadFailure(again.ok() ? platform::PictureError::Unreadable : again.error),
                             platform::MbButtons::Ok, platform::MbIcon::None);
        return;
    }
    const qint64 natW = again.picture.naturalWidth(logicalDpiX());
    const qint64 natH = again.picture.naturalHeight(logicalDpiY());
    // A picture without extent has no proportions to follow.
    if (natW <= 0 || natH <= 0)
        return;
    NoshiFormControls& c = controls_;
    if (PictureWidthEdited == 1) {
        State.bitmapWidth = leadingNumber(c.BitmapWidth->text());
        // The 64-bit product avoids overflow, since leadingNumber allows up to 1000000.
        State.bitmapHeight = int(std::min<qint64>(State.bitmapWidth * natH / natW, State.nagasa));
        c.BitmapHeight->setText(QString::number(State.bitmapHeight));
    } else {
        State.bitmapHeight = leadingNumber(c.BitmapHeight->text());
        State.bitmapWidth = int(std::min<qint64>(State.bitmapHeight * natW / natH, State.haba));
        c.BitmapWidth->setText(QString::number(State.bitmapWidth));
    }
    // Clearing both flags makes the next call do nothing until another edit.
    PictureWidthEdited = 0;
    PictureHeightEdited = 0;
    if (m_pPreview) {
        // The reloaded picture replaces State.picture only when a preview exists.
        State.picture = std::make_shared<const platform::Picture>(again.picture);
        copyToPreview();
        drawPreview();
    }
}

} // namespace morvik
