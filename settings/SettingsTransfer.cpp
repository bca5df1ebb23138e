/*
 * Carries out the settings export and import flows and writes the address form's state before an
 * export. writeAddressFormExportState mirrors the window position and the preview side into both
 * the Common values and the layout section, then writes the free-size dimensions and the values of
 * the side being edited. exportSettings and importSettings drive a SettingsTransferHost for
 * dialogs, messages and window actions. The order of saving, preview teardown and closing is
 * therefore fixed in these functions.
 */
#include "settings/SettingsTransfer.h"

#include "platform/registry/RegFile.h"
#include "platform/registry/RegImport.h"
#include "settings/CommonSettings.h"
#include "settings/FileSettings.h"
#include "settings/LayoutSection.h"
#include "settings/LayoutValues.h"

#include <QDir>

namespace morvik {

void writeAddressFormExportState(const AddressFormExportState& s, platform::Registry& r)
{
    common::ViewNumber.write(1, r);

    // The main window's position, which is what the frame restores at start.
    const int left = s.mainWindowRect.left();
    const int top = s.mainWindowRect.top();
    common::WindowLeft.write(left, r);
    common::WindowTop.write(top, r);
    layout::WindowLeft.writeIn(s.layoutSection, left, r);
    layout::WindowTop.writeIn(s.layoutSection, top, r);

    const QRect preview = s.previewRect.value_or(QRect(0, 0, 0, 0));
    // A missing preview is read as a rectangle at x 0, so for a main window at or right of x 0 the
    // side is written as 0.
    const int rightSide = preview.left() > left ? 1 : 0;
    common::RightSidePreview.write(rightSide, r);
    layout::RightSidePreview.writeIn(s.layoutSection, rightSide, r);

    common::SwitchNumber.write(s.switchNumber, r);

    if (!s.labelMode) {
        common::FutoSize.write(s.futoSize, r);
        // The position in freeSizeOrder is the size number minus 18, so size 19 reads
        // freeSizeOrder[1]. The length check keeps that index inside the string.
        const qsizetype pos = s.futoSize - 18;
        if (LayoutSection::isFreeSize(s.futoSize) && pos < s.freeSizeOrder.size()) {
            const QString free = LayoutSection::freeSizeSection(s.freeSizeOrder[pos]);
            freesize::FutoHaba.writeIn(free, s.futoHaba, r);
            freesize::FutoNagasa.writeIn(free, s.futoNagasa, r);
        }
    }

    // Side 1 is the sender; only the addressee side also writes the honorific gap flag and the
    // Mibun position. The page is skipped for a new entry, which leaves the stored page as it was.
    if (s.switchNumber == 1) {
        files::SashidasPath.write(s.filePathText, r);
        if (!s.newEntry)
            files::SashidasPage.write(s.page, r);
        common::STorokumeiTensha.write(s.torokumeiTensha, r);
        if (!s.labelMode)
            layout::ASDojiPrint.writeIn(s.layoutSection, s.asDojiPrint, r);
    } else {
        files::AtesakiPath.write(s.filePathText, r);
        if (!s.newEntry)
            files::AtesakiPage.write(s.page, r);
        common::ATorokumeiTensha.write(s.torokumeiTensha, r);
        common::KeishoIkiSmall.write(s.keishoIkiSmall, r);
        if (!s.labelMode)
            layout::ASDojiPrint.writeIn(s.layoutSection, s.asDojiPrint, r);
        layout::AMibun.writeIn(s.layoutSection, s.mibunPosition, r);
    }
}

QString SettingsTransfer::exportFilePath(const QString& folder)
{
    // An empty folder falls back to the root, giving "/RegistryOfMorvik.reg".
    return QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
        .filePath(QString::fromUtf16(kExportFileName));
}

SettingsTransfer::Outcome SettingsTransfer::exportSettings(SettingsTransferHost& host,
                                                           platform::Registry& r)
{
    // Saving comes before the folder dialog, so the form's values are stored even when the user
    // then cancels.
    host.saveFormStateForExport();
    const std::optional<QString> folder = host.askExportFolder(host.documentsFolder());
    if (!folder)
        return Outcome::Cancelled;

    // The preview is destroyed before exportTo so that the positions its close handler writes are
    // in the file.
    host.destroyPreview();
    QString error;
    const bool ok = r.exportTo(exportFilePath(*folder), &error);
    // On failure the write error is wrapped as a WriteFailed RegFileError to build the message
    // text. The preview is recreated after the message on success and on failure alike.
    if (ok)
        host.showMessage(QStringLiteral("エキスポート完了！"));
    else
        host.showMessage(QStringLiteral("エキスポートできませんでした\n")
                         + platform::RegFileError{platform::RegFileError::Code::WriteFailed, 0, error}
                               .message());
    host.recreatePreview();
    return ok ? Outcome::Done : Outcome::Failed;
}

QString SettingsTransfer::confirmImportText(const QString& path, int leftOutWorkspaceValues,
                                            int leftOutOtherProducts)
{
    QString text = QStringLiteral("「%1」の設定をレジストリに追加します。\n").arg(QDir::toNativeSeparators(path));
    // Each left-out count adds its line only when above zero, so a file holding only this
    // program's values gets just the path line and the closing question.
    if (leftOutOtherProducts > 0)
        text += QStringLiteral("Morvik 以外の製品の設定 %1 個は読み込みません。\n").arg(leftOutOtherProducts);
    if (leftOutWorkspaceValues > 0)
        text += QStringLiteral("ウインドウの配置を記録した「Workspace」の値 %1 個は読み込みません。\n")
                    .arg(leftOutWorkspaceValues);
    return text
        + QStringLiteral("間違ったファイルの場合、Morvik が正しく動作しなくなることがあります。\n"
                         "続行しますか？");
}

SettingsTransfer::Outcome SettingsTransfer::importSettings(SettingsTransferHost& host,
                                                           platform::Registry& r)
{
    const std::optional<QString> path = host.askImportFile();
    if (!path)
        return Outcome::Cancelled;

    // The whole file is parsed and checked against the program's root key before the user is
    // asked, so a bad file fails here without touching the store.
    platform::RegImport content = platform::RegImport::prepare(
        platform::RegFile::parseFile(*path), platform::Registry::rootKeyPath());
    if (!content.ok()) {
        host.showMessage(QStringLiteral("インポートできませんでした\n") + content.error->message());
        return Outcome::Failed;
    }
    if (!host.askYesNo(confirmImportText(*path, content.leftOutWorkspaceValues, content.leftOutOtherProducts)))
        return Outcome::Cancelled;

    // The flag is set before the close is posted, so when the close handler runs it already writes
    // nothing.
    r.setPendingImport(std::move(content));
    host.setImportedFlag();
    host.closeProgramAfterImport();
    return Outcome::Done;
}

} // namespace morvik
