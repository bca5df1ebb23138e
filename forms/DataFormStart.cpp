/*
 * Runs the start steps shared by the data forms and returns what they found. startDataForm reads
 * the preview scale and the raised settings version, then moves the main window and measures its
 * frame only when the form sits inside a separate main window. openFileAtStart picks the start
 * file from the store and hands it to the caller's open callback.
 */
#include "forms/DataFormStart.h"

#include "dialogs/DlgGetmetrics.h"
#include "forms/FormViewServices.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ScreenAreas.h"
#include "preview/PreviewBaseScale.h"
#include "settings/CommonSettings.h"
#include "settings/CommonWindowPlace.h"
#include "settings/SettingsVersion.h"

#include <QLineEdit>
#include <QWidget>

namespace morvik {

DataFormStart startDataForm(QWidget& view, platform::Registry& store, const IntSetting& version,
                            const QString& section, const FormViewServices& services)
{
    DataFormStart start;
    QWidget* main = view.window();
    // When the view is its own window, or has no window, the scale is computed without a window
    // and the frame borders stay 0.
    const bool inFrame = main && main != &view;

    start.baseScale = previewBaseScale(inFrame ? main : nullptr);

    start.version = SettingsVersion::applyOtherForm(version, store);

    // A place that lies off every screen is brought back by the frame's rule.
    if (inFrame) {
        // commonWindowPlace gives the "Common" place that layoutWindowPlace falls back on when the
        // form's own section holds none.
        const platform::WindowPlace place = layoutWindowPlace(
            store, section, commonWindowPlace(store, platform::screenAreas(), 510));
        if (services.placeMainWindow)
            services.placeMainWindow(place);
        else
            main->move(place.at);
        // Measured after the move, so the borders belong to the window as placed.
        const QSize frame = CDlgGetmetrics::measureFrame(&view);
        start.frameBorderX = frame.width();
        start.frameBorderY = frame.height();
    }
    view.raise();

    // Without the service the folder is an empty string, not a missing value.
    start.programFolder = services.programFolder ? services.programFolder() : QString();
    start.overwriteMessage = common::UwagakiMessage.read(store);
    return start;
}

void openFileAtStart(platform::Registry& store, const QString& fileSection, QString& filePath, QLineEdit* pathEdit,
                     bool (*inUse)(const QString&), const std::function<void()>& open)
{
    // A non-empty value is used once: it is overwritten with "" and copied into the form's "Path",
    // so the next start reads the same file from "Path".
    const QString clicked = common::DblClickedFilePath.read(store);
    if (!clicked.isEmpty()) {
        filePath = clicked;
        common::DblClickedFilePath.write(QString(""), store);
        store.writeString(fileSection, QStringLiteral("Path"), clicked);
    } else {
        filePath = store.readString(fileSection, QStringLiteral("Path"), QString());
    }
    // pathEdit must not be null on either branch. The edit is filled before open runs, so open
    // sees both filePath and the shown text.
    if (inUse(filePath)) {
        pathEdit->setText(filePath);
        open();
    } else {
        pathEdit->clear();
    }
}

} // namespace morvik
