/*
 * Builds the line attribute dialog in code and runs it. Each of the eight rows has three number
 * edits with up-down buttons, a read-only face field, a font button, bold, italic and kanji boxes,
 * and a colour button. Beneath the rows sit the all-rows controls, the gap list and the no-shrink
 * box. onInitDialog derives one of six styles from m_SwitchNumber, m_Kokusai and m_MojiMuki, hides
 * what that style lacks, reads the "全行" values from the size's section, then fills the controls
 * through updateData(false). Fonts and colours go straight into m_Rows. Numbers and ticks move
 * through doDataExchange, and OK and 適用 take them with updateData(true) before writing the "全行"
 * values back.
 */
#include "dialogs/DlgGyozokusei.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TimerSet.h"
#include "platform/ui/UpDown.h"
#include "settings/LineAttributeFamily.h"
#include "settings/SizeNameTable.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace morvik
{

namespace
{

// Shared by the help button and the F1 key.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/Gyozokusei.htm");

// The number edits take digits only; a value above 99 is lowered this long
// after the last change.
constexpr int kValidateDelayMs = 100;
// Also the upper spin limit of the size and spacing columns; the start offset column of rows 6 to
// 8 gets a smaller limit at opening.
constexpr int kMaxNumber = 99;

// Columns in dialog units: the row captions ("会社・機関等" whole on its line)
// left of the three number columns, then the face.
constexpr int kNumberColumnsX = 45;
constexpr int kFaceX = 129;
constexpr int kFaceWidth = 57;

// With the '&' prefix added in buildRows, row 1's font button answers Alt+B and row 8's answers
// Alt+I; the colour buttons use K to R the same way.
constexpr int kFontMnemonic[CDlgGyozokusei::RowCount] = {'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
constexpr int kColorMnemonic[CDlgGyozokusei::RowCount] = {'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R'};
// The postcode caption starts with a newline so that its text sits on the second of its two lines;
// onInitDialog rewrites the first and last captions for the style.
constexpr const char16_t* kRowCaptions[CDlgGyozokusei::RowCount]
    = {u"\n郵便番号", u"住所", u"同 ２行目", u"会社・機関等", u"同 ２行目", u"身分・役職等", u"名前", u"連名"};

// Start offset, size and spacing by row (1–8) for the six styles in the
// order of CDlgGyozokusei::Style; -1 marks a spacing the style has not.
constexpr int kDefaults[CDlgGyozokusei::RowCount][6][3] = {
    {{0, 32, -1}, {0, 32, -1}, {0, 28, 2}, {0, 16, -1}, {0, 16, -1}, {0, 20, 2}},
    {{0, 40, 2}, {0, 32, 2}, {0, 28, 20}, {0, 20, 2}, {0, 20, 2}, {0, 20, 8}},
    {{20, 40, 2}, {10, 32, 2}, {0, 28, 2}, {20, 20, 2}, {10, 20, 2}, {0, 20, 2}},
    {{5, 40, 2}, {0, 32, 20}, {0, 28, 20}, {5, 20, 8}, {0, 20, 8}, {0, 20, 8}},
    {{10, 40, 2}, {0, 32, 2}, {0, 28, 2}, {10, 20, 2}, {0, 20, 2}, {0, 20, 2}},
    {{5, 32, 2}, {0, 24, 20}, {0, 28, 2}, {5, 16, 8}, {0, 16, 8}, {0, 20, 2}},
    {{15, 60, 2}, {0, 48, 2}, {0, 28, -1}, {25, 32, 2}, {0, 32, 2}, {0, 20, -1}},
    {{15, 60, 2}, {0, 48, 2}, {0, 28, 2}, {35, 16, 2}, {0, 16, 2}, {0, 16, 2}},
};

bool isInternational(CDlgGyozokusei::Style s)
{
    return s == CDlgGyozokusei::Style::AddresseeInternational || s == CDlgGyozokusei::Style::SenderInternational;
}

bool isVertical(CDlgGyozokusei::Style s)
{
    return s == CDlgGyozokusei::Style::AddresseeVertical || s == CDlgGyozokusei::Style::SenderVertical;
}

// Relies on the order of Style: the first three values are the addressee's. For example,
// SenderVertical (3) gives Sender.
Party partyOf(CDlgGyozokusei::Style s)
{
    return int(s) < 3 ? Party::Addressee : Party::Sender;
}

WritingStyle writingOf(CDlgGyozokusei::Style s)
{
    // The international check comes first; a style that is neither international nor vertical is
    // horizontal.
    return isInternational(s) ? WritingStyle::Kokusai : isVertical(s) ? WritingStyle::Tategaki : WritingStyle::Yokogaki;
}

QString modeText(CDlgGyozokusei::Style s)
{
    static const char16_t* const texts[] = {u"宛先印刷 - 縦書き",       u"宛先印刷 - 横書き",
                                            u"宛先印刷 - 国際郵便",     u"差出人印刷 - 縦書き",
                                            u"差出人印刷 - 横書き",     u"差出人印刷 - 国際郵便"};
    // Indexed by the enum value, so the six texts must stay in the order of Style.
    return QString::fromUtf16(texts[int(s)]);
}

} // namespace

// One entry per row, in the field order of RowIds; each id becomes the object name of its control.
const std::array<CDlgGyozokusei::RowIds, CDlgGyozokusei::RowCount>& CDlgGyozokusei::rowIds()
{
    static const std::array<RowIds, RowCount> ids{{
        {21483, 55883, 21485, 55884, 21484, 55882, 21183, 12224, 14191, 14341, 12160, 14259},
        {21232, 55552, 21233, 55553, 21231, 55551, 21173, 12215, 14183, 14334, 12152, 14252},
        {21235, 55555, 21236, 55556, 21234, 55554, 21174, 12216, 14184, 14335, 12153, 14253},
        {21262, 55572, 21263, 55573, 21261, 55571, 21175, 12217, 14185, 14336, 12154, 14254},
        {21265, 55575, 21266, 55576, 21264, 55574, 21176, 12218, 14186, 14337, 12156, 14255},
        {21332, 55732, 21333, 55733, 21331, 55731, 21177, 12219, 14187, 14338, 12157, 14256},
        {21346, 55743, 21347, 55744, 21345, 55742, 21178, 12220, 14189, 14339, 12158, 14257},
        {21392, 55852, 21393, 55853, 21391, 55851, 21180, 12222, 14190, 14340, 12159, 14258},
    }};
    return ids;
}

CDlgGyozokusei::CDlgGyozokusei(QWidget* parent) : TemplateDialog(QSize(259, 272), parent)
{
    setWindowTitle(QStringLiteral("行属性（サイズ・フォント・色）の設定"));
    // Each timer that fires calls onTimer with its id; the set has the dialog as its parent.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);

    // An id of 0 leaves the label without an object name, as for the fixed column headings.
    const auto label = [this](const QString& text, int id, int x, int y, int cx, int cy) {
        auto* l = place(new QLabel(text, this), x, y, cx, cy);
        if (id)
            l->setObjectName(QString::number(id));
        return l;
    };
    const auto button = [this](const QString& text, int id, int x, int y, int cx, int cy) {
        auto* b = place(new QPushButton(text, this), x, y, cx, cy);
        b->setObjectName(QString::number(id));
        return b;
    };
    const auto box = [this](const QString& text, int id, int x, int y, int cx, int cy) {
        auto* b = place(new QCheckBox(text, this), x, y, cx, cy);
        b->setObjectName(QString::number(id));
        return b;
    };

    // Left empty here; onInitDialog writes the style's text at each opening.
    modeLabel_ = label(QString(), IdModeLabel, 4, 4, 180, 9);
    label(QStringLiteral("行下げ\n (％)"), 0, kNumberColumnsX, 16, 26, 18);
    label(QStringLiteral(" 文字 \nサイズ"), 0, kNumberColumnsX + 28, 16, 26, 18);
    label(QStringLiteral(" 行間 \nサイズ"), 0, kNumberColumnsX + 56, 16, 26, 18);
    label(QStringLiteral("フォント"), 0, kFaceX, 20, kFaceWidth, 9);
    label(QStringLiteral("太\n字"), 0, 201, 16, 10, 18);
    label(QStringLiteral("斜\n体"), 0, 212, 16, 10, 18);
    label(QStringLiteral("色"), 0, 224, 20, 9, 9);
    kansujiCaption_ = label(QStringLiteral("漢数字\n変換"), IdKansujiCaption, 234, 16, 22, 18);

    buildRows();

    // The font of all rows heads the column of the rows' font buttons.
    auto* allFont = button(QStringLiteral("全\n行\n(&A)"), IdAllFont, 187, 8, 12, 28);
    allFutoji_ = box(QStringLiteral("全行(&W)"), IdAllFutoji, 124, 222, 40, 10);
    allShatai_ = box(QStringLiteral("全行(&S)"), IdAllShatai, 166, 222, 40, 10);
    allKansuji_ = box(QStringLiteral("全行(&T)"), IdAllKansuji, 208, 222, 44, 10);
    auto* allColor = button(QStringLiteral("全行(&J)"), IdAllColor, 124, 234, 40, 12);
    auto* defaults = button(QStringLiteral("デフォルト数値に戻す(&Y)"), IdDefaults, 168, 234, 87, 12);

    clearanceLabel_ = label(QStringLiteral("名前・連名と敬称の間隙"), IdClearanceLabel, 4, 222, 116, 9);
    clearanceUnit_ = label(QString(), IdClearanceUnit, 4, 235, 40, 9);
    // A list only: a typed text would choose no item and leave the gap
    // undefined.
    clearance_ = place(new QComboBox(this), 46, 233, 40, 12);
    clearance_->setObjectName(QString::number(IdClearance));
    clearance_->setEditable(false);
    // Item index equals the gap in tenths, so "３割" is index 3 and m_Clearance 3.
    for (const char16_t* item : {u"０割", u"１割", u"２割", u"３割", u"４割", u"５割", u"６割", u"７割", u"８割",
                                 u"９割", u"１０割"})
        clearance_->addItem(QString::fromUtf16(item));
    kotei_ = box(QStringLiteral("文字を自動縮小しない(&X)"), IdKotei, 4, 247, 116, 10);

    // The dialog's buttons on the right, a margin above the bottom edge.
    auto* ok = button(QStringLiteral("OK"), 1, 124, 251, 30, 14);
    ok->setDefault(true);
    auto* cancel = button(QStringLiteral("キャンセル"), 2, 156, 251, 34, 14);
    auto* apply = button(QStringLiteral("適用"), IdApply, 192, 251, 28, 14);
    auto* help = button(QStringLiteral("ヘルプ(&Z)"), IdHelp, 222, 251, 33, 14);

    connect(ok, &QPushButton::clicked, this, &CDlgGyozokusei::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgGyozokusei::reject);
    connect(apply, &QPushButton::clicked, this, &CDlgGyozokusei::onApply);
    // m_ProgramFolder is read when the button is clicked, so a folder set after construction is
    // used.
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kHelpTopic, m_ProgramFolder); });
    connect(defaults, &QPushButton::clicked, this, &CDlgGyozokusei::onDefaults);
    connect(allFont, &QPushButton::clicked, this, &CDlgGyozokusei::onAllFont);
    connect(allColor, &QPushButton::clicked, this, &CDlgGyozokusei::onAllColor);
    // Each box passes its own member and the Row field it spreads to; all three share one handler.
    connect(allFutoji_, &QCheckBox::clicked, this, [this] { onAllLinesBox(allFutoji_, m_AllFutoji, &Row::futoji); });
    connect(allShatai_, &QCheckBox::clicked, this, [this] { onAllLinesBox(allShatai_, m_AllShatai, &Row::shatai); });
    connect(allKansuji_, &QCheckBox::clicked, this,
            [this] { onAllLinesBox(allKansuji_, m_AllKansuji, &Row::kansuji); });
}

CDlgGyozokusei::~CDlgGyozokusei() = default;

void CDlgGyozokusei::buildRows()
{
    // A single validator, owned by the dialog, serves all 24 number edits; it accepts an empty
    // text, which the timer check leaves alone.
    const auto digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int r = 0; r < RowCount; ++r) {
        const RowIds& id = rowIds()[size_t(r)];
        RowControls& c = rows_[size_t(r)];
        // Rows are 24 dialog units apart: row 1 at 40 and row 8 at 208.
        const int y = 40 + r * 24;
        // The postcode row's caption takes two lines (with the country in
        // the international style); every other row's is one line, level
        // with the row's fields.
        const bool twoLines = r == 0;
        auto* caption = place(new QLabel(QString::fromUtf16(kRowCaptions[r]), this), 4, twoLines ? y - 4 : y, 40,
                              twoLines ? 18 : 11);
        if (r == 0) {
            row1Label_ = caption;
            caption->setObjectName(QString::number(IdRow1Label));
        } else if (r == RowCount - 1) {
            row8Label_ = caption;
            caption->setObjectName(QString::number(IdRow8Label));
        }
        const int editIds[3] = {id.headEdit, id.mojiEdit, id.gyokanEdit};
        const int spinIds[3] = {id.headSpin, id.mojiSpin, id.gyokanSpin};
        for (int col = 0; col < 3; ++col) {
            // The spacing sits between this row and the one above.
            const int x = kNumberColumnsX + col * 28;
            // The spacing edit is raised 12 units to sit between rows; for example, the second
            // row's fields are at 64 and its spacing edit is at 52.
            const int ey = col == 2 ? y - 12 : y;
            auto* edit = place(new QLineEdit(this), x, ey, 18, 11);
            edit->setObjectName(QString::number(editIds[col]));
            edit->setValidator(digitsOnly);
            auto* spin = place(new platform::UpDown(this), x + 18, ey, 8, 11);
            spin->setObjectName(QString::number(spinIds[col]));
            spin->setBuddy(edit);
            c.edits[col] = edit;
            c.spins[col] = spin;
            // For example, the third row's first column gets id 31, which onTimer decodes back to
            // row 3, column 1.
            const int timer = timerId(r + 1, col + 1);
            // Each change re-arms only that edit's timer, so the limit check waits for a pause in
            // typing.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, timer] { timers_->set(timer, kValidateDelayMs); });
        }
        c.face = place(new QLineEdit(this), kFaceX, y, kFaceWidth, 11);
        c.face->setObjectName(QString::number(id.face));
        // The face changes only through the font buttons, which also keep the member in step.
        c.face->setReadOnly(true);
        c.font = place(new QPushButton(QStringLiteral("&") + QChar(kFontMnemonic[r]), this), 187, y, 12, 11);
        c.font->setObjectName(QString::number(id.font));
        c.futoji = place(new QCheckBox(this), 201, y, 10, 10);
        c.futoji->setObjectName(QString::number(id.futoji));
        c.shatai = place(new QCheckBox(this), 212, y, 10, 10);
        c.shatai->setObjectName(QString::number(id.shatai));
        c.color = place(new QPushButton(QStringLiteral("&") + QChar(kColorMnemonic[r]), this), 223, y, 10, 11);
        c.color->setObjectName(QString::number(id.color));
        c.kansuji = place(new QCheckBox(this), 240, y, 10, 10);
        c.kansuji->setObjectName(QString::number(id.kansuji));
        // r is captured by value and passed on as a 1-based row.
        connect(c.font, &QPushButton::clicked, this, [this, r] { onRowFont(r + 1); });
        connect(c.color, &QPushButton::clicked, this, [this, r] { onRowColor(r + 1); });
    }
}

QLineEdit* CDlgGyozokusei::numberEdit(int row, int column) const
{
    // Row and column are 1-based; rows_.at throws std::out_of_range for a row outside 1–8.
    return rows_.at(size_t(row - 1)).edits[column - 1];
}

platform::UpDown* CDlgGyozokusei::spin(int row, int column) const
{
    return rows_.at(size_t(row - 1)).spins[column - 1];
}

QLineEdit* CDlgGyozokusei::faceEdit(int row) const
{
    return rows_.at(size_t(row - 1)).face;
}

// Matches the id against the object names of the row's three boxes; any other id gives nullptr.
QCheckBox* CDlgGyozokusei::rowCheck(int row, int id) const
{
    const RowControls& c = rows_.at(size_t(row - 1));
    for (QCheckBox* b : {c.futoji, c.shatai, c.kansuji}) {
        if (b->objectName() == QString::number(id))
            return b;
    }
    return nullptr;
}

CDlgGyozokusei::Style CDlgGyozokusei::style() const
{
    // Any non-zero m_SwitchNumber counts as the sender. For example, m_SwitchNumber 1, m_Kokusai 0
    // and m_MojiMuki 1 give 3 + 1 = SenderHorizontal.
    const int base = m_SwitchNumber == 0 ? 0 : 3;
    if (m_Kokusai == 1)
        return Style(base + 2);
    // The sender writes horizontally only with 1; any other value is vertical.
    return Style(base + (m_MojiMuki == 1 ? 1 : 0));
}

CDlgGyozokusei::Defaults CDlgGyozokusei::defaultsOf(Style style, int row)
{
    // Indexed by 1-based row and by style; for example, AddresseeVertical on row 1 gives {0, 32,
    // -1}, so no spacing.
    const int* d = kDefaults[row - 1][int(style)];
    return {d[0], d[1], d[2] < 0 ? std::nullopt : std::optional<int>(d[2])};
}

void CDlgGyozokusei::doDataExchange(platform::DataExchange& dx)
{
    // The same calls fill the controls or read them back, depending on the direction dx carries;
    // colour and character set are not exchanged and live only in m_Rows.
    for (int r = 0; r < RowCount; ++r) {
        Row& row = m_Rows[size_t(r)];
        RowControls& c = rows_[size_t(r)];
        dx.number(c.edits[0], row.head);
        dx.number(c.edits[1], row.moji);
        dx.number(c.edits[2], row.gyokan);
        dx.text(c.face, row.face);
        dx.check(c.futoji, row.futoji);
        dx.check(c.shatai, row.shatai);
        dx.check(c.kansuji, row.kansuji);
    }
    dx.check(allFutoji_, m_AllFutoji);
    dx.check(allShatai_, m_AllShatai);
    dx.check(allKansuji_, m_AllKansuji);
    // A gap outside the list (a damaged store) shows no item and is kept.
    int gap = m_Clearance;
    dx.listIndex(clearance_, gap);
    // Only a read-back with a list item chosen replaces the stored gap.
    if (dx.saveAndValidate() && gap >= 0)
        m_Clearance = gap;
    dx.check(kotei_, m_Kotei);
}

void CDlgGyozokusei::onInitDialog()
{
    platform::Registry& store = registry();
    // Gives both the section the "全行" values are kept in and the size name for the title.
    const SizeName size = sizeNameOf(m_FutoSize, store);
    // The "全行" values stay with the envelope size, in label mode too.
    m_LayoutSection = size.section;
    // In label mode the title shows "ラベル" instead of the envelope size name.
    setWindowTitle(QStringLiteral("行属性の設定　-　") + (m_LabelMode == 1 ? QStringLiteral("ラベル") : size.name));

    const Style s = style();
    const bool addressee = m_SwitchNumber == 0;
    const bool international = isInternational(s);
    const bool vertical = isVertical(s);
    modeLabel_->setText(modeText(s));
    row1Label_->setText(international ? QStringLiteral("郵便番号\n国名") : QStringLiteral("\n郵便番号"));
    row8Label_->setText(addressee ? QStringLiteral("連名") : QStringLiteral("その他"));

    // Every opening starts from everything shown: the style may differ from
    // the last one.
    for (RowControls& c : rows_) {
        for (int col = 0; col < 3; ++col) {
            c.edits[col]->show();
            c.spins[col]->show();
        }
        c.futoji->show();
        c.shatai->show();
        c.kansuji->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{kansujiCaption_, allKansuji_, clearanceLabel_, clearanceUnit_,
                                                      clearance_})
        w->show();

    // A postcode position of 0 hides the postcode row's bold and italic boxes, and in the vertical
    // styles its kanji box as well.
    const int yubinIchi = addressee ? m_AYubinIchi : m_SYubinIchi;
    RowControls& first = rows_[0];
    if (yubinIchi == 0) {
        first.futoji->hide();
        first.shatai->hide();
    }

    const Party party = addressee ? Party::Addressee : Party::Sender;
    const WritingStyle writing = writingOf(s);
    // Bold and italic default to 0 when the store has no entry. The kanji value is read only in
    // the vertical styles with a default of 1; otherwise m_AllKansuji keeps its previous value.
    m_AllFutoji = store.readInt(m_LayoutSection,
                                LineAttributeFamily::allLinesName(party, writing, LineAttributeFamily::Attribute::Futoji), 0);
    m_AllShatai = store.readInt(m_LayoutSection,
                                LineAttributeFamily::allLinesName(party, writing, LineAttributeFamily::Attribute::Shatai), 0);
    if (vertical)
        m_AllKansuji = store.readInt(
            m_LayoutSection, LineAttributeFamily::allLinesName(party, writing, LineAttributeFamily::Attribute::Kansuji), 1);

    // The spacing of the first line of the style: the postcode's, or in the
    // international styles the name's.
    RowControls& noSpacing = international ? rows_[size_t(kNamae)] : first;
    noSpacing.edits[2]->hide();
    noSpacing.spins[2]->hide();
    if (vertical) {
        if (yubinIchi == 0)
            first.kansuji->hide();
    } else {
        kansujiCaption_->hide();
        allKansuji_->hide();
        for (RowControls& c : rows_)
            c.kansuji->hide();
    }
    if (!addressee || international) {
        clearanceLabel_->hide();
        clearanceUnit_->hide();
        clearance_->hide();
    } else {
        clearanceUnit_->setText(vertical ? QStringLiteral("文字高の") : QStringLiteral("全角文字幅の"));
    }

    // Filling comes after the hiding, so hidden controls still receive their values.
    updateData(false);
    for (int r = 0; r < RowCount; ++r)
        paintFace(r + 1);
    for (int r = 1; r <= RowCount; ++r) {
        // Start offset limits by 1-based row: 49 for row 6, 89 for rows 7 and 8, and 99 elsewhere.
        const int headMax = r == 6 ? 49 : r >= 7 ? 89 : kMaxNumber;
        spin(r, 1)->setRange(0, headMax);
        spin(r, 2)->setRange(0, kMaxNumber);
        spin(r, 3)->setRange(0, kMaxNumber);
    }
}

void CDlgGyozokusei::onTimer(int id)
{
    // Killing the timer first makes each check run once per pause in typing.
    timers_->kill(id);
    // For example, id 53 gives row 5, column 3.
    const int row = id / 10;
    const int column = id % 10;
    if (row < 1 || row > RowCount || column < 1 || column > 3)
        return;
    // Only the edit that changed is looked at: an edit emptied on the way to
    // a new number is left alone until OK or 適用 reads it.
    QLineEdit* edit = numberEdit(row, column);
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    // An empty or non-numeric text fails toInt and is skipped, as is any value up to 99; "150"
    // becomes 99 in both the member and the edit.
    if (!ok || value <= kMaxNumber)
        return;
    Row& r = m_Rows[size_t(row - 1)];
    int& member = column == 1 ? r.head : column == 2 ? r.moji : r.gyokan;
    member = kMaxNumber;
    // Written back without arming the timer again.
    const QSignalBlocker block(edit);
    edit->setText(QString::number(kMaxNumber));
}

// The click has already toggled the box, so when the controls cannot be taken the box is set back.
// On success, every row's field takes the new value and the controls are refilled, so a row box
// ticked by hand is overwritten.
void CDlgGyozokusei::onAllLinesBox(QCheckBox* box, int& all, int Row::*field)
{
    // Ticks and numbers not yet taken are kept: the controls come first.
    if (!updateData(true)) {
        box->setChecked(!box->isChecked());
        return;
    }
    all = box->isChecked() ? 1 : 0;
    for (Row& row : m_Rows)
        row.*field = all;
    updateData(false);
}

// Only start offset, size, spacing and the gap are reset. Faces, ticks and colours stay as they
// are. Values typed so far are taken first, so nothing is reset when they are refused.
void CDlgGyozokusei::onDefaults()
{
    if (!updateData(true))
        return;
    const Style s = style();
    for (int r = 1; r <= RowCount; ++r) {
        const Defaults d = defaultsOf(s, r);
        Row& row = m_Rows[size_t(r - 1)];
        row.head = d.head;
        row.moji = d.moji;
        if (d.gyokan)
            row.gyokan = *d.gyokan;
    }
    // Index 0 of the gap list, "０割".
    m_Clearance = 0;
    updateData(false);
}

// The hook, when set, replaces the real font dialog entirely; otherwise the face and character set
// dialog opens over this dialog.
std::optional<FaceChoice> CDlgGyozokusei::chooseFont(const QString& face, quint8 charSet)
{
    if (ChooseFont)
        return ChooseFont(face, charSet);
    return ChooseFaceAndCharset(face, charSet, this, 0, 0);
}

std::optional<int> CDlgGyozokusei::chooseColor(int color)
{
    if (ChooseColor)
        return ChooseColor(color);
    // Colours are stored as COLORREF values; the colour dialog returns an invalid QColor on
    // Cancel, which becomes nullopt.
    const QColor chosen = QColorDialog::getColor(platform::toQColor(platform::COLORREF(color)), this);
    if (!chosen.isValid())
        return std::nullopt;
    return int(platform::fromQColor(chosen));
}

// Writes the member and the face edit together, so a later read-back of the edit gives the same
// face.
void CDlgGyozokusei::onRowFont(int row)
{
    Row& r = m_Rows[size_t(row - 1)];
    const std::optional<FaceChoice> c = chooseFont(r.face, r.charSet);
    if (!c)
        return;
    r.face = c->face;
    r.charSet = c->charSet;
    faceEdit(row)->setText(r.face);
}

// The dialog opens on the name row's face, and the choice goes to all eight rows.
void CDlgGyozokusei::onAllFont()
{
    const Row& name = m_Rows[size_t(kNamae)];
    const std::optional<FaceChoice> c = chooseFont(name.face, name.charSet);
    if (!c)
        return;
    for (int r = 1; r <= RowCount; ++r) {
        m_Rows[size_t(r - 1)].face = c->face;
        m_Rows[size_t(r - 1)].charSet = c->charSet;
        faceEdit(r)->setText(c->face);
    }
}

// A colour is shown only as the text colour of the row's face field.
void CDlgGyozokusei::onRowColor(int row)
{
    Row& r = m_Rows[size_t(row - 1)];
    const std::optional<int> c = chooseColor(r.color);
    if (!c)
        return;
    r.color = *c;
    paintFace(row);
}

void CDlgGyozokusei::onAllColor()
{
    const std::optional<int> c = chooseColor(m_Rows[size_t(kNamae)].color);
    if (!c)
        return;
    for (int r = 1; r <= RowCount; ++r) {
        m_Rows[size_t(r - 1)].color = *c;
        paintFace(r);
    }
}

void CDlgGyozokusei::paintFace(int row)
{
    QLineEdit* edit = faceEdit(row);
    QPalette palette = edit->palette();
    // The text colour reads the row's stored COLORREF value.
    palette.setColor(QPalette::Text, platform::toQColor(platform::COLORREF(m_Rows[size_t(row - 1)].color)));
    edit->setPalette(palette);
}

// One key per party, writing style and attribute in the size's section; the kanji key is written
// only for the vertical styles, matching what onInitDialog reads.
void CDlgGyozokusei::writeAllLinesValues()
{
    platform::Registry& store = registry();
    const Style s = style();
    const Party party = partyOf(s);
    const WritingStyle writing = writingOf(s);
    using A = LineAttributeFamily::Attribute;
    store.writeInt(m_LayoutSection, LineAttributeFamily::allLinesName(party, writing, A::Futoji), m_AllFutoji);
    store.writeInt(m_LayoutSection, LineAttributeFamily::allLinesName(party, writing, A::Shatai), m_AllShatai);
    if (isVertical(s))
        store.writeInt(m_LayoutSection, LineAttributeFamily::allLinesName(party, writing, A::Kansuji), m_AllKansuji);
}

// The order matters: the controls are taken first, then the form's apply step runs, then the "全行"
// values are stored.
void CDlgGyozokusei::onApply()
{
    // Nothing is applied from values the user was just told are refused.
    if (!updateData(true))
        return;
    if (ApplyLineAttributes)
        ApplyLineAttributes();
    writeAllLinesValues();
    // The new preview window was placed beside the main window: the dialog
    // stays the one in front.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

// Refused values keep the dialog open.
void CDlgGyozokusei::accept()
{
    if (!updateData(true))
        return;
    writeAllLinesValues();
    TemplateDialog::accept();
}

void CDlgGyozokusei::keyPressEvent(QKeyEvent* event)
{
    // Takes F1 whatever modifiers are held.
    if (event->key() == Qt::Key_F1) {
        openHelp(kHelpTopic, m_ProgramFolder);
        event->accept();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

} // namespace morvik
