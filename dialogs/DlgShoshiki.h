#pragma once

// "書式設定": the layout options of one side (addressee or sender) of the
// envelope or postcard size in use: envelope orientation, writing direction,
// centring, where and how the postcode prints, its frame, international
// mail, the express mark, the postcard heading and the dividing line before
// a sender printed with the addressee. In label mode only international mail
// is offered.
//
// The form owns one dialog for its whole life and copies its values in
// before each opening; the dialog keeps them between openings. "適用" (and
// the OK and "適用" of the two sub-dialogs) apply at once through Apply; a
// later キャンセル does not undo that.

#include "dialogs/TemplateDialog.h"
#include "settings/LayoutValues.h"

#include <QString>

#include <functional>
#include <map>

class QAbstractButton;
class QButtonGroup;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace morvik {

class CDlgSZipYokoStyle;
class CDlgYubinwakuDesign;

class CDlgShoshiki : public TemplateDialog {
    Q_OBJECT
public:
    enum ControlId {
        IdTategata = 51161,      // 縦向き
        IdYokoRight = 51163,     // 横向き：〒右
        IdYokoLeft = 51162,      // 横向き：〒左
        IdTategaki = 51581,
        IdYokogaki = 51582,
        IdYokoCenter = 14413,
        IdInFrame = 53431,
        IdLineBefore = 53432,
        IdZipYoko = 53433,
        IdZipSmall = 14431,
        IdWakuLarge = 14416,
        IdWakuPrint = 14418,
        IdDotted = 53451,
        IdSolid = 53445,
        IdKokusai = 14261,
        IdSokutatsuPrint = 14345,
        IdStampStyle = 52212,
        IdRedLine = 52211,
        IdHagakiPrint = 14414,
        IdShikirisen = 14342,
        IdApply = 12111,
        IdHelp = 12241,
        IdOrientationGroup = 23121,
        IdWritingGroup = 23131,
        IdZipPositionGroup = 23182,
        IdZipFrameGroup = 23183,
        IdOrientationNote = 56354,
        IdStyle = 12345,
        IdFrameDesign = 12715,
        IdOk = 1,
        IdCancel = 2,
    };

    explicit CDlgShoshiki(QWidget* parent = nullptr);
    ~CDlgShoshiki() override;

    // ---- values the apply step reads --------------------------------------
    int m_FutoMuki = 0;        // 0 upright, 1 landscape 〒 right, 2 landscape 〒 left
    int m_MojiMuki = 0;        // 0 vertical, 1 horizontal
    int m_YokoCenter = 0;
    int m_YubinIchi = 0;       // 0 in the frame, 1 line before the address, 2 horizontal (sender)
    int m_ZipSmall = 0;
    int m_YubinWakuLarge = 0;
    int m_YubinWakuPrint = 0;
    int m_ZipLine = 0;         // sender frame lines: 0 dotted, 1 solid
    int m_Kokusai = 0;
    int m_SokutatsuPrint = 0;
    int m_SokutatsuStamp = 0;  // 0 post-office stamp, 1 red line only
    int m_YubinHagakiPrint = 0;
    int m_Shikirisen = 0;
    FrameDesign m_AFrameDesign;
    FrameDesign m_SFrameDesign;
    // The sender's horizontal postcode style and its postcode line's
    // attributes ("S Tategaki Yubin …").
    int m_ZipYokoStyle = 0;
    int m_SZipMoji = 0;
    QString m_SZipFont;
    int m_SZipFutoji = 0;
    int m_SZipShatai = 0;
    int m_SZipColor = 0;       // 0x00BBGGRR
    quint8 m_SZipCharSet = 128;

    // ---- context copied in by the form ------------------------------------
    int m_SwitchNumber = 0;    // 0 addressee, 1 sender
    int m_LabelMode = 0;
    int m_LabelMojiMuki = 0;
    int m_ASDojiPrint = 0;
    int m_FutoSize = 0;
    int m_FutoHaba = 0;        // mm
    int m_PartnerMojiMuki = 0; // the other side's writing direction
    QString m_ProgramFolder;
    QString m_LayoutSection;   // worked out at each opening

    // ---- what the dialog asks of the form ---------------------------------
    // Runs the form's apply step on the values above.
    std::function<void()> Apply;
    // The stamp face and its character set for the form's stamp mark.
    std::function<void(const QString& face, int charSet)> SetStampFace;
    // A side's frame design (0 addressee, 1 sender) and the sharing switch
    // for the form.
    std::function<void(int side, const FrameDesign& design)> SetFrameDesign;
    std::function<void(int sashidasOnaji)> SetSashidasOnaji;
    // Runs a sub-dialog modally; empty: exec(). Tests answer it.
    std::function<int(QDialog&)> RunSubDialog;

    QWidget* control(int id) const;
    QAbstractButton* button(int id) const;
    CDlgSZipYokoStyle& zipStyleDialog() const { return *zipStyle_; }
    CDlgYubinwakuDesign& frameDesignDialog() const { return *frameDesign_; }

    // "適用": takes the controls, refreshes the stamp face and applies; the
    // dialog stays open. Nothing is applied when a control is refused.
    void onApply();
    void onStyle();
    void onFrameDesign();
    void onHelp();
    void accept() override;

    // Reads the stamp face for the international switch from "Ukebarai"
    // and hands it to the form.
    void refreshStampFace();

protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enable(std::initializer_list<int> ids, bool on);
    void hide(std::initializer_list<int> ids);
    void setMark(int id, bool checked);
    void commonOrientationEnabling();
    void onOrientation(int futoMuki);
    void onTategaki();
    void onYokogaki();
    void onInFrame();
    void onLineBefore();
    void onZipYoko();
    void onWakuPrint();
    void onKokusai();
    void onSokutatsuPrint();

    std::map<int, QWidget*> controls_;
    QLabel* note_ = nullptr;
    CDlgSZipYokoStyle* zipStyle_ = nullptr;
    CDlgYubinwakuDesign* frameDesign_ = nullptr;
};

} // namespace morvik
