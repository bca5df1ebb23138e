#include "dialogs/DlgFont.h"

#include "platform/gdi/FaceSubstitutes.h"
#include "platform/gdi/FallbackFaces.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

namespace morvik
{

namespace
{

QFont templateFont()
{
    QFont font = platform::windowFont(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    return font;
}

struct ScriptName {
    QFontDatabase::WritingSystem system;
    int charSet;
    const char16_t* name;
};

// Japanese first, as the chooser lists a Japanese face's scripts.
constexpr std::array<ScriptName, 12> kScripts{{
    {QFontDatabase::Japanese, 128, u"日本語"},
    {QFontDatabase::Latin, 0, u"欧文"},
    {QFontDatabase::Korean, 129, u"ハングル"},
    {QFontDatabase::SimplifiedChinese, 134, u"簡体字中国語"},
    {QFontDatabase::TraditionalChinese, 136, u"繁体字中国語"},
    {QFontDatabase::Greek, 161, u"ギリシャ語"},
    {QFontDatabase::Vietnamese, 163, u"ベトナム語"},
    {QFontDatabase::Hebrew, 177, u"ヘブライ語"},
    {QFontDatabase::Arabic, 178, u"アラビア語"},
    {QFontDatabase::Cyrillic, 204, u"キリル言語"},
    {QFontDatabase::Thai, 222, u"タイ語"},
    {QFontDatabase::Symbol, 2, u"シンボル"},
}};

// "MS Shell Dlg" names the dialogs' font, not a face anyone prints with.
bool offeredSubstitute(const QString& face)
{
    return face != QStringLiteral("MS Shell Dlg");
}

// Qt lists a family that more than one foundry makes once per foundry, as
// "C059 [urw]" and "C059 [UKWN]"; the family's name alone draws it.
QString familyName(const QString& listed)
{
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\]]*\]$)"));
    return QString(listed).remove(foundry);
}

// The generic names Qt lists beside the installed families: fontconfig
// aliases that stand for whatever face it prefers, not faces of their own.
bool isGenericAlias(const QString& family)
{
    for (const char* alias : {"Serif", "Sans Serif", "Monospace"})
        if (family.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The family that draws `face`, as fontconfig finds it by any of its names.
platform::FallbackFaces::Coverage coverageOfFace(const QString& face)
{
    return platform::FallbackFaces::coverageOf(platform::resolveFaceFamily(face));
}

// Told from what the drawing family covers, not from Qt's writing systems:
// Qt keeps those under the name of the desktop's language ("IPA明朝" under
// ja_JP), and the Windows names resolve to the Latin one ("IPAMincho").
bool writesJapanese(const QString& face)
{
    return coverageOfFace(face).japanese;
}

QListWidget* makeFaceList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::number(CDlgFont::IdFaceList));
    return list;
}

// The common dialog's style and size lists and its sample: present, never
// shown, as the templates keep them.
void addHiddenControls(TemplateDialog* dialog, bool withSample)
{
    for (int id : {int(CDlgFont::IdStyleList), int(CDlgFont::IdSizeList)}) {
        auto* combo = new QComboBox(dialog);
        combo->setObjectName(QString::number(id));
        combo->hide();
    }
    if (withSample) {
        auto* sample = new QLabel(QStringLiteral("AaBbYyZz"), dialog);
        sample->setObjectName(QString::number(CDlgFont::IdSample));
        sample->hide();
    }
}

} // namespace

QStringList chooserFaces()
{
    QStringList faces;
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = familyName(listed);
        if (!family.startsWith(u'@') && !isGenericAlias(family) && !faces.contains(family))
            faces << family;
    }
    for (const QString& face : platform::substitutedFaces()) {
        if (offeredSubstitute(face) && !faces.contains(face))
            faces << face;
    }
    std::sort(faces.begin(), faces.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return faces;
}

QStringList verticalListFaces()
{
    const QStringList plain = chooserFaces();
    QStringList faces;
    for (const QString& face : plain) {
        if (writesJapanese(face))
            faces << u'@' + face;
    }
    return faces + plain;
}

QList<ScriptEntry> scriptsOfFace(const QString& face)
{
    const platform::FallbackFaces::Coverage coverage = coverageOfFace(face);
    // Qt answers under whichever of the family's names it lists.
    QList<QFontDatabase::WritingSystem> systems;
    for (const QString& name : coverage.names)
        systems += QFontDatabase::writingSystems(name);
    QList<ScriptEntry> scripts;
    for (const ScriptName& s : kScripts) {
        const bool has = s.system == QFontDatabase::Japanese ? coverage.japanese : systems.contains(s.system);
        if (has)
            scripts.append({s.charSet, QString::fromUtf16(s.name)});
    }
    // A family that names no writing system still draws Western text.
    if (scripts.isEmpty())
        scripts.append({0, QString::fromUtf16(kScripts[1].name)});
    return scripts;
}

// ---- the chooser -----------------------------------------------------------

CDlgFont::CDlgFont(const QString& face, quint8 charSet, QWidget* parent)
    : TemplateDialog(QSize(242, 197), parent, templateFont()), startFace_(face), startCharSet_(charSet)
{
    setWindowTitle(QStringLiteral("フォント選択"));

    place(new QLabel(QStringLiteral("フォント(&F)"), this), 7, 7, 120, 9);
    faceList_ = place(makeFaceList(this), 7, 31, 150, 97);
    // The face box's text above its list: the face chosen, also one the list
    // does not offer. Made after the list and passed over by Tab, so that the
    // list is where the focus starts and where "フォント(&F)" takes it.
    faceText_ = place(new QLineEdit(this), 7, 18, 150, 12);
    faceText_->setReadOnly(true);
    faceText_->setFocusPolicy(Qt::ClickFocus);
    place(new QLabel(QStringLiteral("書体の種類(&R)"), this), 7, 134, 100, 9);
    scriptList_ = place(new QComboBox(this), 7, 145, 150, 14);
    scriptList_->setObjectName(QString::number(IdScriptList));
    auto* description = place(new QLabel(this), 7, 164, 150, 26);
    description->setObjectName(QStringLiteral("1093"));
    description->setWordWrap(true);
    place(new QLabel(QStringLiteral("サンプル"), this), 165, 134, 70, 9);
    addHiddenControls(this, true);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), 172, 18, 63, 14);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), 172, 36, 63, 14);
    cancel->setObjectName(QStringLiteral("2"));
    // The caption runs over two lines of the tall button.
    tateCheck_ = place(new QPushButton(QStringLiteral("縦書きフォントの\n存在確認"), this), 165, 100, 70, 28);
    tateCheck_->setObjectName(QString::number(IdTateCheck));

    faceList_->addItems(chooserFaces());

    connect(ok, &QPushButton::clicked, this, &CDlgFont::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgFont::reject);
    connect(tateCheck_, &QPushButton::clicked, this, &CDlgFont::onTateCheck);
    // Another face keeps the script shown when it has it.
    connect(faceList_, &QListWidget::currentRowChanged, this, [this] {
        faceText_->setText(choice().face);
        fillScripts(choice().charSet);
    });
}

CDlgFont::~CDlgFont() = default;

void CDlgFont::onInitDialog()
{
    TateListRequested = 0;
    tateCheck_->setVisible(!(CallerKind == 2 || HideTateCheck == 1));
    QListWidgetItem* offered = offeredItem(startFace_);
    {
        const QSignalBlocker block(faceList_);
        if (offered) {
            faceList_->setCurrentItem(offered);
        } else {
            // Told through the view: a view never told its current row makes
            // its first row current when it takes the focus, and OK would hand
            // that face back in place of the one the dialog was opened on.
            faceList_->setCurrentIndex(QModelIndex());
            faceList_->clearSelection();
        }
    }
    if (offered)
        faceList_->scrollToItem(offered);
    faceText_->setText(choice().face);
    scriptList_->clear();
    fillScripts(startCharSet_);
}

// The face as the list names it: a face stored under its family's name in
// another language (the Latin one where the desktop's language lists the
// Japanese one, or the reverse) is the family the list offers under the other
// name. Only a name spelt exactly so: any other face, however like a listed
// one ("DejaVu Sans Light", a face of "DejaVu Sans"), is no listed face.
QListWidgetItem* CDlgFont::offeredItem(const QString& face) const
{
    const auto find = [this](const QString& name) {
        return faceList_->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive).value(0);
    };
    if (QListWidgetItem* item = find(face))
        return item;
    for (const QString& name : platform::FallbackFaces::namesInOtherLanguages(face)) {
        if (QListWidgetItem* item = find(name))
            return item;
    }
    return nullptr;
}

void CDlgFont::fillScripts(quint8 preferred)
{
    const QList<ScriptEntry> scripts = offeredScripts();
    const QSignalBlocker block(scriptList_);
    scriptList_->clear();
    int current = 0;
    for (int i = 0; i < scripts.size(); ++i) {
        scriptList_->addItem(scripts[i].name, scripts[i].charSet);
        if (scripts[i].charSet == preferred)
            current = i;
    }
    scriptList_->setCurrentIndex(current);
}

QList<ScriptEntry> CDlgFont::offeredScripts() const
{
    if (const QListWidgetItem* item = faceList_->currentItem())
        return scriptsOfFace(item->text());
    // A face the list does not offer keeps the character set it came with:
    // nothing here knows which ones it has.
    QList<ScriptEntry> scripts;
    for (const ScriptName& s : kScripts) {
        if (s.charSet == startCharSet_)
            scripts.append({s.charSet, QString::fromUtf16(s.name)});
    }
    return scripts;
}

FaceChoice CDlgFont::choice() const
{
    FaceChoice c;
    const QListWidgetItem* item = faceList_->currentItem();
    c.face = item ? item->text() : startFace_;
    c.charSet = scriptList_->currentIndex() >= 0 ? quint8(scriptList_->currentData().toInt()) : startCharSet_;
    return c;
}

void CDlgFont::onTateCheck()
{
    TateListRequested = 1;
    reject();
}

// ---- the vertical-font list --------------------------------------------------

CDlgFontTate::CDlgFontTate(QWidget* parent, const QString& chosenFace)
    : TemplateDialog(QSize(175, 192), parent, templateFont())
{
    setWindowTitle(QStringLiteral("縦書きフォントの存在確認用"));
    // The notes take the dialog's width, so that each line stays whole.
    place(new QLabel(QStringLiteral("@ で始まるフォントが縦書きに対応します。"), this), 5, 7, 165, 10);
    place(new QLabel(QStringLiteral("「フォント選択」に戻って、\n@ の付いていない同名のフォントを選んでください。"),
                     this),
          5, 19, 165, 28);
    faceList_ = place(makeFaceList(this), 7, 50, 161, 114);
    addHiddenControls(this, false);
    back_ = place(new QPushButton(QStringLiteral("戻る"), this), 56, 171, 63, 14);
    back_->setObjectName(QStringLiteral("1"));
    back_->setDefault(true);
    // No face is chosen here: the list only shows what exists.
    faceList_->addItems(verticalListFaces());
    faceList_->setCurrentRow(-1);
    // The vertical form of the face just chosen is in view at the top, so
    // that the user finds it under the name the chooser showed.
    const QList<QListWidgetItem*> vertical
        = faceList_->findItems(u'@' + chosenFace, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!chosenFace.isEmpty() && !vertical.isEmpty())
        faceList_->scrollToItem(vertical.first(), QAbstractItemView::PositionAtTop);
    connect(back_, &QPushButton::clicked, this, &CDlgFontTate::accept);
}

CDlgFontTate::~CDlgFontTate() = default;

// ---- the sequence ------------------------------------------------------------

std::optional<FaceChoice> ChooseFaceAndCharset(const QString& face, quint8 charSet, QWidget* parent,
                                               int callerKind, int hideTateCheck,
                                               const std::function<int(QDialog&)>& run)
{
    const auto runModal = [&run](QDialog& dialog) { return run ? run(dialog) : dialog.exec(); };
    for (;;) {
        CDlgFont chooser(face, charSet, parent);
        chooser.CallerKind = callerKind;
        chooser.HideTateCheck = hideTateCheck;
        if (runModal(chooser) == QDialog::Accepted)
            return chooser.choice();
        if (chooser.TateListRequested != 1)
            return std::nullopt;
        CDlgFontTate list(parent, chooser.choice().face);
        if (runModal(list) != QDialog::Accepted)
            return std::nullopt;
    }
}

} // namespace morvik
