#pragma once

// The common frame of the settings dialogs built from a template: a fixed
// client size in dialog units of the template font, controls placed at unit
// rectangles, data exchange between controls and members, and an
// initialisation step that runs at every opening (exec, open or show) before
// the window appears. Dialogs that keep their own settings reach the store
// through registry(), which tests point at a store of their own.

#include "platform/ui/DialogUnits.h"

#include <QDialog>
#include <QFont>
#include <QSize>

namespace platform
{
class DataExchange;
class Registry;
} // namespace platform

namespace morvik
{

class TemplateDialog : public QDialog
{
    Q_OBJECT
  public:
    // "MS Shell Dlg" 8 pt, the font of the option dialogs' templates.
    static QFont shellDlgFont();

    TemplateDialog(QSize templateSizeDlu, QWidget* parent = nullptr,
                   const QFont& templateFont = shellDlgFont());
    ~TemplateDialog() override;

    const platform::DialogUnits& units() const { return units_; }

    // The store the dialog reads and writes; the program's own store when
    // never set.
    void setRegistry(platform::Registry* registry) { registry_ = registry; }
    platform::Registry& registry() const;

    // Controls -> members with validation (true), or members -> controls.
    // False when a value was refused; the user has been told.
    bool updateData(bool saveAndValidate = true);

    void setVisible(bool visible) override;

  protected:
    template <class W> W* place(W* control, int x, int y, int cx, int cy)
    {
        placeWidget(control, x, y, cx, cy);
        return control;
    }
    void placeWidget(QWidget* control, int x, int y, int cx, int cy);

    // Opens help topic `topic`, looked for in <programFolder>/help (when a
    // program folder is known) and then in the usual help folders; a topic
    // that cannot be shown is told in a message box.
    void openHelp(const QString& topic, const QString& programFolder);

    virtual void doDataExchange(platform::DataExchange& dx);
    // Runs at every opening, before the dialog is shown.
    virtual void onInitDialog();

  private:
    platform::DialogUnits units_;
    QFont font_;
    platform::Registry* registry_ = nullptr;
};

} // namespace morvik
