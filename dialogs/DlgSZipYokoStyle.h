#pragma once

// "差出人郵便番号の横書きスタイル": one of seven horizontal layouts of the
// sender's postcode (chosen as "横書き" in the format dialog) and the text
// attributes of the sender's vertical postcode line: size (0 to 99), face
// and script, bold, italic, colour. OK and "適用" write them into the format
// dialog, into the layout section of the size, and apply the format
// settings; a later キャンセル keeps what was written.

#include "dialogs/TemplateDialog.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik {

class CDlgShoshiki;

class CDlgSZipYokoStyle : public TemplateDialog {
    Q_OBJECT
public:
    enum ControlId {
        IdFirstStyle = 52711,  // 52711 … 52717
        IdSize = 21485,
        IdSizeSpin = 55884,
        IdFace = 21183,
        IdBold = 14191,
        IdItalic = 14341,
        IdColour = 12160,
        IdFont = 12224,
        IdApply = 12111,
        SizeTimer = 12,
        SizeTimerMs = 100,
    };
    static constexpr int kStyleCount = 7;
    static constexpr int kMaxSize = 99;

    explicit CDlgSZipYokoStyle(CDlgShoshiki& owner);
    ~CDlgSZipYokoStyle() override;

    int m_FutoSize = 0;
    QString m_LayoutSection;
    int m_ZipYokoStyle = 0;
    int m_Moji = 0;
    QString m_Font;
    int m_Futoji = 0;
    int m_Shatai = 0;
    int m_Color = 0;        // 0x00BBGGRR
    quint8 m_CharSet = 128;

    // The face chooser: face and script in, true with the choice made.
    // Empty: the program's font chooser.
    std::function<bool(QString& face, quint8& charSet)> ChooseFace;
    // The colour chooser started at a colour; empty: the platform's.
    std::function<std::optional<QColor>(const QColor&)> ChooseColour;

    QAbstractButton* styleButton(int style) const;
    QLineEdit* sizeEdit() const { return size_; }
    platform::UpDown* sizeSpin() const { return spin_; }
    QLineEdit* faceEdit() const { return face_; }
    QAbstractButton* control(int id) const;
    platform::TimerSet& timers() const { return *timers_; }

    void onFont();
    void onColour();
    void onSizeEdited();
    void onTimer(int id);
    // OK and "適用": false when a control was refused (nothing written).
    bool storeSenderZipStyle();
    void onApply();
    void accept() override;

protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;

private:
    void showColour();

    CDlgShoshiki& owner_;
    QList<QAbstractButton*> styles_;
    QLineEdit* size_ = nullptr;
    platform::UpDown* spin_ = nullptr;
    QLineEdit* face_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QPushButton* colour_ = nullptr;
    QPushButton* font_ = nullptr;
    QPushButton* apply_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
};

} // namespace morvik
