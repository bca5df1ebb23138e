#pragma once

// "印刷位置の調節": the user's fine shift of the whole printout, left-right
// and up-down, in quarter millimetres up to 10 mm either way, by slider, by
// up-down arrows or typed in millimetres (with "." in any locale). A sketch
// shows the shifted cross beside the normal one. For the first 500 ms after
// opening, typing and the horizontal slider have no effect, so that filling
// the fields does not echo back.

#include "dialogs/TemplateDialog.h"

#include <QString>

class QLineEdit;
class QSlider;

namespace platform {
class Dc;
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgPrintPos : public TemplateDialog
{
    Q_OBJECT
  public:
    explicit CDlgPrintPos(QWidget* parent = nullptr);
    ~CDlgPrintPos() override;

    int m_Yoko = 0;   // quarter millimetres, positive to the right
    int m_Tate = 0;   // quarter millimetres, positive downwards
    QString m_ProgramFolder;
    int m_FormKind = 0;
    int m_SizeNumber = 0;
    int m_Ready = 0;

    QLineEdit* yokoEdit() const { return yokoEdit_; }
    QLineEdit* tateEdit() const { return tateEdit_; }
    platform::UpDown* yokoUpDown() const { return yokoUpDown_; }
    platform::UpDown* tateUpDown() const { return tateUpDown_; }
    QSlider* yokoSlider() const { return yokoSlider_; }
    QSlider* tateSlider() const { return tateSlider_; }

    // Typing in a field (0 left-right, 1 up-down).
    void onTextChanged(int axis);
    void onSliderMoved(int axis);
    void onUpDown(int axis, int position);
    void onTimer(int id);
    void accept() override;

    // The sketch for a client area of W × H pixels.
    void drawPositionSketch(platform::Dc& dc, int width, int height) const;

  protected:
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void writeText(int axis, const QString& text);

    QLineEdit* yokoEdit_ = nullptr;
    QLineEdit* tateEdit_ = nullptr;
    platform::UpDown* yokoUpDown_ = nullptr;
    platform::UpDown* tateUpDown_ = nullptr;
    QSlider* yokoSlider_ = nullptr;
    QSlider* tateSlider_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
    QString lastText_[2];
    bool writing_ = false;
};

} // namespace morvik
