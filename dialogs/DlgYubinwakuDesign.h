#pragma once

// "郵便番号枠のデザイン": the shape, colour, filling and outline of the seven
// postcode boxes of one side, with a sample of the boxes drawn above the
// controls that follows every click. In addressee mode a box lets the sender
// printed with the addressee share the addressee's design. OK and "適用"
// write the design into the format dialog, into the layout section of the
// size, and apply the format settings; a later キャンセル keeps it.

#include "dialogs/TemplateDialog.h"
#include "settings/LayoutValues.h"

#include <QColor>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QAbstractButton;
class QLabel;

namespace platform {
class Dc;
}

namespace morvik {

class CDlgShoshiki;

class CDlgYubinwakuDesign : public TemplateDialog {
    Q_OBJECT
public:
    enum ControlId {
        IdRectangle = 53443,
        IdShadow = 53449,
        IdChamfered = 53447,
        IdEllipse = 53444,
        IdRed = 53448,
        IdPaleGold = 53446,
        IdOther = 53450,
        IdFill = 14417,
        IdNoFrame = 14419,
        IdFrameColour = 12717,
        IdBackgroundColour = 12716,
        IdShare = 14332,
        IdApply = 12111,
        IdHelp = 12241,
        IdMarker = 56172,
        IdNote1 = 56171,
        IdNote2 = 56173,
    };
    static constexpr int kRed = 255;            // 0x00BBGGRR
    static constexpr int kPaleGold = 3200228;   // red 228, green 212, blue 48

    explicit CDlgYubinwakuDesign(CDlgShoshiki& owner);
    ~CDlgYubinwakuDesign() override;

    int m_Shape = 0;          // 0 rectangle, 1 shadow, 2 chamfered, 3 ellipse
    int m_Color = 0;          // 0 red, 1 pale gold, 2 other
    int m_Nuritsubushi = 0;   // filled with m_BG
    int m_Wakunashi = 0;      // no outline (with filling only)
    int m_Iro = kRed;
    int m_BG = 16777215;
    int m_SashidasOnaji = 0;
    QString m_ProgramFolder;
    int m_SwitchNumber = 0;
    int m_FutoSize = 0;
    int m_ZipLine = 0;        // sender: 0 dotted, 1 solid
    int m_ASDojiPrint = 0;
    QString m_LayoutSection;

    void setDesign(const FrameDesign& d);
    FrameDesign design() const;

    // The colour chooser started at a colour; empty: the platform's.
    std::function<std::optional<QColor>(const QColor&)> ChooseColour;

    QAbstractButton* button(int id) const;
    QWidget* control(int id) const;

    // The sample of the boxes for a client area of `client` pixels.
    void drawSample(platform::Dc& dc, QSize client) const;

    // OK and "適用": false when a control was refused (nothing written).
    bool storeFrameDesign();
    void onApply();
    void accept() override;

protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onShape(int shape);
    void onColourChoice(int choice);
    void onFill();
    void chooseColour(int& colour);
    void repaintNow();

    CDlgShoshiki& owner_;
    std::map<int, QWidget*> controls_;
};

} // namespace morvik
