#pragma once

// The line attribute dialog "行属性の設定　-　<size>": for the side being
// edited and the writing style it uses, each of the eight form lines' start
// offset, size and spacing, face and character set, bold, italic, colour and
// kanji numerals, plus the name-to-honorific gap and the no-shrink switch.
// The address form copies its values in and applies them after OK; "適用"
// runs the form's apply step while the dialog stays open. The three "全行"
// boxes are the dialog's own values, kept per style in the size's section.
//
// One object lives as long as the form and keeps its values between
// openings; each opening re-reads the "全行" values.

#include "dialogs/DlgFont.h"
#include "dialogs/TemplateDialog.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform
{
class TimerSet;
class UpDown;
} // namespace platform

namespace morvik
{

class CDlgGyozokusei : public TemplateDialog
{
    Q_OBJECT
  public:
    enum Id {
        IdApply = 12111,
        IdHelp = 12241,
        IdAllFont = 12212,
        IdAllColor = 12151,
        IdDefaults = 12181,
        IdAllFutoji = 14182,
        IdAllShatai = 14333,
        IdAllKansuji = 14251,
        IdClearance = 16131,
        IdClearanceLabel = 56174,
        IdClearanceUnit = 56175,
        IdKotei = 14262,
        IdKansujiCaption = 56251,
        IdModeLabel = 56312,
        IdRow1Label = 56353,
        IdRow8Label = 56292,
    };

    // The six styles the dialog shows.
    enum class Style {
        AddresseeVertical,
        AddresseeHorizontal,
        AddresseeInternational,
        SenderVertical,
        SenderHorizontal,
        SenderInternational,
    };

    // One form line as the dialog edits it. On the postcode row `gyokan` is
    // the international postcode line's spacing.
    struct Row {
        int head = 0;
        int moji = 0;
        int gyokan = 0;
        QString face;
        quint8 charSet = 0;
        int futoji = 0;
        int shatai = 0;
        int color = 0;  // 0x00BBGGRR
        int kansuji = 0;
    };
    static constexpr int RowCount = 8;
    // The per-row controls' ids, row 1 to row 8.
    struct RowIds {
        int headEdit, headSpin, mojiEdit, mojiSpin, gyokanEdit, gyokanSpin;
        int face, font, futoji, shatai, color, kansuji;
    };
    static const std::array<RowIds, RowCount>& rowIds();

    explicit CDlgGyozokusei(QWidget* parent = nullptr);
    ~CDlgGyozokusei() override;

    std::array<Row, RowCount> m_Rows{};
    int m_AllFutoji = 0;
    int m_AllShatai = 0;
    int m_AllKansuji = 0;
    int m_Clearance = 0;  // 0 to 10, tenths
    int m_Kotei = 0;
    int m_SwitchNumber = 0;  // 0 addressee, 1 sender
    int m_LabelMode = 0;
    int m_FutoSize = 0;
    int m_MojiMuki = 0;
    int m_Kokusai = 0;
    int m_AYubinIchi = 0;
    int m_SYubinIchi = 0;
    QString m_ProgramFolder;
    QString m_LayoutSection;  // the size's section, worked out at opening

    // The address form's apply step, run by "適用" with the values taken.
    std::function<void()> ApplyLineAttributes;
    // Replaceable for headless runs: the font sequence and the colour dialog
    // (a colour, or nothing on Cancel). Empty: the real dialogs.
    std::function<std::optional<FaceChoice>(const QString& face, quint8 charSet)> ChooseFont;
    std::function<std::optional<int>(int color)> ChooseColor;

    Style style() const;
    // The start offset, size and spacing "デフォルト数値に戻す" gives a row in
    // a style; nullopt where the style has no spacing for the row.
    struct Defaults {
        int head;
        int moji;
        std::optional<int> gyokan;
    };
    static Defaults defaultsOf(Style style, int row);

    // The timer id of a number edit: row (1–8) × 10 + column (1 start
    // offset, 2 size, 3 spacing).
    static int timerId(int row, int column) { return row * 10 + column; }
    platform::TimerSet& timers() const { return *timers_; }
    void onTimer(int id);

    QLineEdit* numberEdit(int row, int column) const;  // row 1–8
    platform::UpDown* spin(int row, int column) const;
    QLineEdit* faceEdit(int row) const;
    QCheckBox* rowCheck(int row, int id) const;  // the row's bold, italic or kanji box by its id
    QCheckBox* allFutojiBox() const { return allFutoji_; }
    QCheckBox* allShataiBox() const { return allShatai_; }
    QCheckBox* allKansujiBox() const { return allKansuji_; }
    QComboBox* clearanceList() const { return clearance_; }
    QLabel* modeLabel() const { return modeLabel_; }

    // Button handlers, as the clicks run them.
    void onApply();
    void onDefaults();
    void onRowFont(int row);
    void onAllFont();
    void onRowColor(int row);
    void onAllColor();

    void accept() override;

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct RowControls {
        QLineEdit* edits[3] = {};
        platform::UpDown* spins[3] = {};
        QLineEdit* face = nullptr;
        QPushButton* font = nullptr;
        QCheckBox* futoji = nullptr;
        QCheckBox* shatai = nullptr;
        QPushButton* color = nullptr;
        QCheckBox* kansuji = nullptr;
    };
    void buildRows();
    void onAllLinesBox(QCheckBox* box, int& all, int Row::*field);
    void writeAllLinesValues();
    void paintFace(int row);
    std::optional<FaceChoice> chooseFont(const QString& face, quint8 charSet);
    std::optional<int> chooseColor(int color);

    std::array<RowControls, RowCount> rows_{};
    QLabel* modeLabel_ = nullptr;
    QLabel* row1Label_ = nullptr;
    QLabel* row8Label_ = nullptr;
    QLabel* kansujiCaption_ = nullptr;
    QCheckBox* allFutoji_ = nullptr;
    QCheckBox* allShatai_ = nullptr;
    QCheckBox* allKansuji_ = nullptr;
    QLabel* clearanceLabel_ = nullptr;
    QLabel* clearanceUnit_ = nullptr;
    QComboBox* clearance_ = nullptr;
    QCheckBox* kotei_ = nullptr;
    platform::TimerSet* timers_ = nullptr;
};

} // namespace morvik
