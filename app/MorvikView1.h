#pragma once

// The address form: the form view in which the user types, browses, prints
// and files addressee and sender records. One object holds the whole state of
// the form as plain members, grouped by what they serve:
//
//   FormControls   the controls of template 1001 (children of the view)
//   FormFields     the values bound to the controls (DoDataExchange)
//   FormState      working values: scale, folders, today, flags
//   Tables         the record tables of both data files, the F9 copy buffer
//                  and the page-to-row map (allocated on first use)
//   Pages, Calibration, PostcodeOptions, FormSettings, OperationOptions,
//   Labels         the remaining groups of the form's state
//
// The view keeps the lifecycle (first showing, keys, timers, closing) and
// delegates every computation to plain helpers (AddressForm*.h) that need no
// widget. Settings are read and written through the store given at
// construction (the program's store unless a test passes its own); the parts
// of the program the form calls out to are reached through
// AddressFormServices, and each one that is not there is simply skipped.
//
// The form's command handlers live in files named MorvikView1<Topic>.cpp.

#include "app/AddressFormCalibration.h"
#include "app/AddressFormControls.h"
#include "app/AddressFormFields.h"
#include "app/AddressFormLabelState.h"
#include "app/AddressFormOptions.h"
#include "app/AddressFormPages.h"
#include "app/AddressFormPostcodeOptions.h"
#include "app/AddressFormPreview.h"
#include "app/AddressFormServices.h"
#include "app/AddressFormSettings.h"
#include "app/AddressFormState.h"
#include "app/AddressFormTables.h"
#include "platform/ui/FormView.h"

#include <QImage>
#include <QString>

#include <memory>

namespace platform {
class Registry;
class TimerSet;
}

namespace morvik {

class CMorvikView1 : public platform::FormView {
    Q_OBJECT
public:
    // The template: 247 × 300 dialog units in "MS UI Gothic" 9 pt.
    static constexpr int TemplateWidthDlu = 247;
    static constexpr int TemplateHeightDlu = 300;

    // The text in a file-path field when no data file is in use.
    static QString noFileText();  // "ファイルを使用しない"
    // A data file is in use when its path is neither empty nor the no-file text.
    static bool fileInUse(const QString& path);

    explicit CMorvikView1(QWidget* parent = nullptr);
    CMorvikView1(platform::Registry& store, AddressFormServices services, QWidget* parent = nullptr);
    ~CMorvikView1() override;

    // The address form while one exists, else null. The dialogs and the
    // preview that work for the form reach it through this.
    static CMorvikView1* addressForm();

    platform::Registry& store() const { return *store_; }
    AddressFormServices& services() { return services_; }
    platform::TimerSet& timers() const { return *timers_; }

    // ---- lifecycle ---------------------------------------------------------
    void onInitialUpdate() override;
    void doDataExchange(platform::DataExchange& dx) override;
    bool preTranslateKeyEvent(QKeyEvent* event) override;
    // The destroy handler: saves the form's state unless a settings import
    // is closing the program. Runs once; the destructor runs it when the
    // owner did not.
    void onDestroy();

    // Preview pixels per hundredth of an inch for a main window `height`
    // pixels high: height / 603, and 1 when the height is not known (0 or
    // less), so that nothing later divides by a zero scale.
    static double baseScaleForHeight(int height);

    // ---- timers --------------------------------------------------------------
    void onTimer(int id);
    void onPostcodeAgeTimer();
    void onRefreshTimer();

    // ---- keys and help -------------------------------------------------------
    void onHelp();
    void toggleCopyMode();
    void toggleZipFile();

    // ---- layout loading and the preview --------------------------------------
    void loadEnvelopeSettings();
    void loadLabelSettings();
    void placePreviewWindow();
    void pushSettingsToPreview();
    void drawPreview();
    void destroyPreviewWindow();

    // ---- members -------------------------------------------------------------
    std::unique_ptr<AddressFormPreview> PreviewWindow;
    AddressFormControls FormControls;
    AddressFormFields FormFields;
    AddressFormState FormState;
    std::unique_ptr<QImage> PrintPicture;

    QString FreeSizeOrder = QStringLiteral("!");
    QString LayoutSectionName;
    QString AddressPath;
    QString SenderPath;

    AddressFormTables Tables;
    AddressFormPages Pages;
    AddressFormCalibration Calibration;
    int ImportedFlag = 0;
    AddressFormPostcodeOptions PostcodeOptions;
    AddressFormSettings FormSettings;
    AddressFormOptions OperationOptions;
    AddressFormLabelState Labels;

private:
    void buildTemplate();
    void registerCommands();
    void applyModeVisibility();
    void readCommonSettings();
    void loadDataFiles();
    void paintUnicodeLabel();
    void showAndEnable(std::initializer_list<int> ids, bool shown, bool enabled);
    void setEnabledIds(std::initializer_list<int> ids, bool enabled);

    platform::Registry* store_ = nullptr;
    AddressFormServices services_;
    platform::TimerSet* timers_ = nullptr;  // child of this view
    bool destroyed_ = false;
};

} // namespace morvik
