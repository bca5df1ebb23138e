/*
 * Builds the operation-options dialog: seven check boxes, two groups of seven radio buttons that
 * pick the field the registered name is copied from, and OK, Cancel and Help buttons. onInitDialog
 * reads nine integer settings from the registry into the members, using values() and
 * orderedMembers() matched index by index. doDataExchange moves the members to and from the
 * controls. accept validates, then writes all nine back in the same order. The 自動転写 box turns both
 * radio groups on or off through enableChoices.
 */
#include "dialogs/DlgSosaOption.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "settings/CommonSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace morvik
{

namespace
{

// Opened with m_strProgramFolder, both from the Help button and from a plain F1.
const QString kHelpTopic = QStringLiteral("Morvik.chm::/SousaOption.htm");

// Radio ids of the two groups, in button order.
constexpr int kRadioIdsA[] = {53441, 51221, 51223, 51311, 51313, 51551, 51611};
// Element i becomes the object name of radio button i, the same i as the caption in
// fieldCaptions() and the button-group id; the first entries equal IdRadioAddressee and
// IdRadioSender.
constexpr int kRadioIdsS[] = {53442, 51222, 51224, 51312, 51314, 51552, 51612};

} // namespace

// Built once on first call; index i is paired with orderedMembers()[i] on both read and write. If
// one list is reordered without the other, values go to the wrong setting; for example, index 5
// must stay TorokumeiTensha and m_nTorokumeiTensha.
const QList<const IntSetting*>& DlgSosaOption::values()
{
    static const QList<const IntSetting*> list = {
        &common::TsuikaGoShinki,   &common::DirtyWarning,     &common::TsuikaMessage,
        &common::UwagakiMessage,   &common::SakujoMessage,    &common::TorokumeiTensha,
        &common::ATorokumeiTensha, &common::STorokumeiTensha, &common::FileBackup,
    };
    return list;
}

const QStringList& DlgSosaOption::fieldCaptions()
{
    // Exactly seven entries, because makeGroup reads indices 0–6 with at(), and the stored choice
    // is such an index.
    static const QStringList captions = {
        QStringLiteral("郵便番号"),   QStringLiteral("住所１行目"),
        QStringLiteral("同　２行目"), QStringLiteral("会社・機関等１行目"),
        QStringLiteral("同　２行目"), QStringLiteral("身分・役職等"),
        QStringLiteral("名前"),
    };
    return captions;
}

DlgSosaOption::DlgSosaOption(QWidget* parent) : TemplateDialog(QSize(235, 223), parent)
{
    setWindowTitle(QStringLiteral("操作オプション"));

    // Ties a control id to the member it exchanges; the pointer is kept in boxes_ so
    // doDataExchange can loop over every box.
    struct BoxSpec {
        int id;
        int* member;
        const char* caption;
    };
    // Screen order, top to bottom; it differs from values() order, where FileBackup comes last.
    const BoxSpec specs[] = {
        {IdTsuikaGoShinki, &m_nTsuikaGoShinki, "データ追加後「新規入力」に進む(&N)"},
        {IdDirtyWarning, &m_nDirtyWarning, "データ編集後の未保存を警告する(&M)"},
        {IdTsuikaMessage, &m_nTsuikaMessage, "データ追加後の確認メッセージを表示する(&T)"},
        {IdUwagakiMessage, &m_nUwagakiMessage, "データ上書き後の確認メッセージを表示する(&U)"},
        {IdSakujoMessage, &m_nSakujoMessage, "データ削除後の確認メッセージを表示する(&D)"},
        {IdFileBackup, &m_nFileBackup, "ファイル保存時にバックアップファイルを自動作成する(&B)"},
        {IdTorokumeiTensha, &m_nTorokumeiTensha,
         "登録名の欄に、下で選択したデータを自動転写する(&C)"},
    };
    // Boxes sit at y 10, 25, …, 100, so the last one ends above the group boxes, which start at
    // 118.
    int y = 10;
    for (const BoxSpec& spec : specs) {
        auto* box = place(new QCheckBox(QString::fromUtf8(spec.caption), this), 12, y, 211, 10);
        box->setObjectName(QString::number(spec.id));
        boxes_.append({spec.id, spec.member, box});
        y += 15;
    }

    // A new QButtonGroup is exclusive, so one radio at most is checked, and its id 0–6 is the
    // value held in m_nATorokumeiTensha or m_nSTorokumeiTensha.
    auto makeGroup = [this](int id, const char* caption, int x, const int(&ids)[7],
                            QList<QRadioButton*>& radios, QButtonGroup*& buttons) {
        auto* group = place(new QGroupBox(QString::fromUtf8(caption), this), x, 118, 102, 86);
        group->setObjectName(QString::number(id));
        buttons = new QButtonGroup(this);
        // Radios run from y 130 to 190 in steps of 10, inside the frame that spans 118 to 204.
        for (int i = 0; i < 7; ++i) {
            // Children of the dialog placed over the group box, as in the
            // template; the group box only frames them.
            auto* radio =
                place(new QRadioButton(fieldCaptions().at(i), this), x + 8, 130 + 10 * i, 90, 10);
            radio->setObjectName(QString::number(ids[i]));
            buttons->addButton(radio, i);
            radios.append(radio);
        }
        return group;
    };
    groupA_ =
        makeGroup(IdGroupAddressee, "宛先入力の場合(&A)", 12, kRadioIdsA, radiosA_, buttonsA_);
    groupS_ =
        makeGroup(IdGroupSender, "差出人入力の場合(&S)", 121, kRadioIdsS, radiosS_, buttonsS_);
    // Moving both frames to the bottom of the stacking order keeps them beneath the radio buttons
    // that lie over their area.
    groupA_->lower();
    groupS_->lower();

    // Object names "1" and "2" are given to OK and Cancel as well, so every control can be found
    // by its id.
    ok_ = place(new QPushButton(QStringLiteral("OK"), this), 12, 205, 56, 14);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    cancel_ = place(new QPushButton(QStringLiteral("キャンセル"), this), 74, 205, 56, 14);
    cancel_->setObjectName(QStringLiteral("2"));
    help_ = place(new QPushButton(QStringLiteral("ヘルプ(&Z)"), this), 167, 205, 56, 14);
    help_->setObjectName(QString::number(IdHelp));

    connect(ok_, &QPushButton::clicked, this, &DlgSosaOption::accept);
    connect(cancel_, &QPushButton::clicked, this, &DlgSosaOption::reject);
    connect(help_, &QPushButton::clicked, this, &DlgSosaOption::onHelp);
    // clicked comes only from the user, not from setChecked, so updateData(false) in onInitDialog
    // does not trigger the toggle.
    connect(checkBox(IdTorokumeiTensha), &QCheckBox::clicked, this,
            &DlgSosaOption::onClickTorokumeiTensha);
}

DlgSosaOption::~DlgSosaOption() = default;

// Linear search over the seven boxes; returns nullptr for any other id, such as IdHelp or a group
// id.
QCheckBox* DlgSosaOption::checkBox(int id) const
{
    for (const Box& b : boxes_) {
        if (b.id == id)
            return b.box;
    }
    return nullptr;
}

// Returns nullptr outside 0–6 rather than asserting.
QRadioButton* DlgSosaOption::radio(bool addressee, int index) const
{
    const QList<QRadioButton*>& radios = addressee ? radiosA_ : radiosS_;
    return index >= 0 && index < radios.size() ? radios.at(index) : nullptr;
}

// Button order is creation order, so the list position of the checked button is the value
// exchanged.
QList<QAbstractButton*> DlgSosaOption::group(bool addressee) const
{
    QList<QAbstractButton*> buttons;
    for (QRadioButton* r : addressee ? radiosA_ : radiosS_)
        buttons.append(r);
    return buttons;
}

// Check boxes first, then the two radio groups; each pairs a control with the member it reads or
// fills.
void DlgSosaOption::doDataExchange(platform::DataExchange& dx)
{
    for (const Box& b : boxes_)
        dx.check(b.box, *b.member);
    dx.radio(group(true), m_nATorokumeiTensha);
    dx.radio(group(false), m_nSTorokumeiTensha);
}

// Reads the store on every opening, so edits cancelled in an earlier run do not survive.
void DlgSosaOption::onInitDialog()
{
    const platform::Registry& reg = registry();
    const std::array<int*, 9> members = orderedMembers();
    for (int i = 0; i < values().size(); ++i)
        *members[i] = values().at(i)->read(reg);
    // A stored choice outside the seven fields would leave no button set and
    // be written back as -1; the default is shown instead.
    for (auto [member, setting] : {std::pair{&m_nATorokumeiTensha, &common::ATorokumeiTensha},
                                   std::pair{&m_nSTorokumeiTensha, &common::STorokumeiTensha}}) {
        // Example: a stored 9 or -1 becomes the setting's default, so one button is checked.
        if (*member < 0 || *member > 6)
            *member = setting->defaultValue;
    }
    // The members go to the controls before the enable state is set from the same member.
    updateData(false);
    enableChoices(m_nTorokumeiTensha != 0);
}

// Must match values() entry for entry; both loops index the two lists in step.
std::array<int*, 9> DlgSosaOption::orderedMembers()
{
    return {&m_nTsuikaGoShinki,   &m_nDirtyWarning,     &m_nTsuikaMessage,
            &m_nUwagakiMessage,   &m_nSakujoMessage,    &m_nTorokumeiTensha,
            &m_nATorokumeiTensha, &m_nSTorokumeiTensha, &m_nFileBackup};
}

// The radios are disabled one by one as well as through their frames.
void DlgSosaOption::enableChoices(bool on)
{
    groupA_->setEnabled(on);
    groupS_->setEnabled(on);
    for (QRadioButton* r : radiosA_ + radiosS_)
        r->setEnabled(on);
}

void DlgSosaOption::onClickTorokumeiTensha()
{
    // Flips the member instead of reading the box; both started equal from updateData(false) and
    // each click changes both. For example, the member is 1 and a click makes it 0, disabling the
    // groups.
    m_nTorokumeiTensha = m_nTorokumeiTensha ? 0 : 1;
    enableChoices(m_nTorokumeiTensha != 0);
}

void DlgSosaOption::accept()
{
    // A failed exchange leaves the dialog open and writes nothing.
    if (!updateData(true))
        return;
    platform::Registry& reg = registry();
    const std::array<int*, 9> members = orderedMembers();
    // All nine are written, changed or not, in values() order.
    for (int i = 0; i < values().size(); ++i)
        values().at(i)->write(*members[i], reg);
    TemplateDialog::accept();
}

void DlgSosaOption::onHelp()
{
    openHelp(kHelpTopic, m_strProgramFolder);
}

void DlgSosaOption::keyPressEvent(QKeyEvent* event)
{
    // Only a bare F1 opens help; Shift+F1 and other combinations go to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        onHelp();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

} // namespace morvik
