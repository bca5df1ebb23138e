#pragma once

// Choosing a typeface and a character set, nothing more: the font chooser
// "フォント選択" (face and script lists, no "@" faces) and the vertical-font
// list "縦書きフォントの存在確認用" that shows which faces also exist with an
// "@" for vertical writing. Both run within one click of a font button;
// ChooseFaceAndCharset is the whole sequence every caller runs.
//
// The faces are the installed families, each once under its family name
// (whichever foundries make it), plus the Windows names the settings hold
// ("ＭＳ 明朝", "MS UI Gothic" …), which draw through their substitutes. The
// generic aliases of the font configuration ("Sans Serif" …) are no faces.
// Names are handed back whole, however long. Character sets are the Windows
// numbers (128 Japanese, 0 Western …), worked out from the writing systems of
// the family that draws the face; Japanese from what that family covers, under
// whichever names the desktop's language gives it.

#include "dialogs/TemplateDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace morvik
{

struct FaceChoice {
    QString face;
    quint8 charSet = 128;
};

// A character set the script list offers: its Windows number and its name.
struct ScriptEntry {
    int charSet = 0;
    QString name;
};

// Every face the chooser offers, sorted, without "@" faces.
QStringList chooserFaces();
// The vertical faces first: an "@" before each of the chooser's faces whose
// drawing family covers Japanese, under the chooser's own names ("@ＭＳ 明朝");
// then the chooser's faces.
QStringList verticalListFaces();
// The character sets of the family that draws `face`, Japanese first.
QList<ScriptEntry> scriptsOfFace(const QString& face);

class CDlgFont : public TemplateDialog
{
    Q_OBJECT
  public:
    enum Id {
        IdFaceList = 1136,
        IdScriptList = 1140,
        IdTateCheck = 12351,
        IdSample = 1092,
        IdStyleList = 1137,
        IdSizeList = 1138,
    };

    // Opens on `face` and `charSet`. A face stored under a family's name in
    // another language than the list's opens on the list's name; a face that
    // is not offered shows in the face box's text above the list, with no
    // row of the list current, and OK hands it back unchanged with `charSet`.
    CDlgFont(const QString& face, quint8 charSet, QWidget* parent = nullptr);
    ~CDlgFont() override;

    // 0 address form, 1 noshi form, 2 transfer form and stamp dialog; 2
    // hides the vertical-font button, as HideTateCheck 1 does.
    int CallerKind = 0;
    int HideTateCheck = 0;
    // 1 after the vertical-font button ended the dialog.
    int TateListRequested = 0;

    // The choice as the lists show it.
    FaceChoice choice() const;

    QListWidget* faceList() const { return faceList_; }
    // The face box's text above its list.
    QLineEdit* faceText() const { return faceText_; }
    QComboBox* scriptList() const { return scriptList_; }
    QPushButton* tateCheckButton() const { return tateCheck_; }

  protected:
    void onInitDialog() override;

  private:
    QListWidgetItem* offeredItem(const QString& face) const;
    QList<ScriptEntry> offeredScripts() const;
    void fillScripts(quint8 preferred);
    void onTateCheck();

    QString startFace_;
    quint8 startCharSet_ = 128;
    QListWidget* faceList_ = nullptr;
    QLineEdit* faceText_ = nullptr;
    QComboBox* scriptList_ = nullptr;
    QPushButton* tateCheck_ = nullptr;
};

class CDlgFontTate : public TemplateDialog
{
    Q_OBJECT
  public:
    // `chosenFace`: the face the chooser showed; its "@" form is scrolled
    // into view, not selected.
    explicit CDlgFontTate(QWidget* parent = nullptr, const QString& chosenFace = QString());
    ~CDlgFontTate() override;

    QListWidget* faceList() const { return faceList_; }
    QPushButton* backButton() const { return back_; }

  private:
    QListWidget* faceList_ = nullptr;
    QPushButton* back_ = nullptr;
};

// Runs the chooser from the caller's face and character set; the vertical
// list's "戻る" opens a fresh chooser from the same values. Returns the
// choice after OK, nothing after Cancel or after the vertical list was closed
// without "戻る". `run` runs a dialog modally and returns its result code
// (exec when empty).
std::optional<FaceChoice> ChooseFaceAndCharset(const QString& face, quint8 charSet, QWidget* parent,
                                               int callerKind, int hideTateCheck,
                                               const std::function<int(QDialog&)>& run = {});

} // namespace morvik
