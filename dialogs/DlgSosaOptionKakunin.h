#pragma once

// "保存確認": tells the user that a record was added, overwritten or deleted.
// The caller sets the message before each run; it is painted on a white patch
// in "ＭＳ Ｐゴシック" 16 pixels high. The box "今後このメッセージを表示しない
// (&A)" writes the Common value that belongs to the message the moment it is
// clicked (0 ticked, 1 clear); its state stays in `m_nNoShow`.

#include "dialogs/TemplateDialog.h"

#include <QString>

class QCheckBox;
class QPushButton;

namespace morvik
{

class DlgSosaOptionKakunin : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId { IdIcon = 25111, IdNoShow = 14292 };

    explicit DlgSosaOptionKakunin(QWidget* parent = nullptr);
    ~DlgSosaOptionKakunin() override;

    // The Common value a message switches: "TsuikaMessage" for "追加しました。",
    // "UwagakiMessage" for "上書きしました。", "SakujoMessage" for "削除しました。",
    // "DirtyWarning" for any other text.
    static QString valueNameFor(const QString& message);

    QString m_strMessage; // set by the caller before each run
    int m_nNoShow = 0;

    QCheckBox* noShowBox() const { return noShow_; }
    QPushButton* okButton() const { return ok_; }

    // The white patch and the message's top-left corner for a client area.
    static QRect messagePatch(const QSize& client);
    static QPoint messageOrigin(const QSize& client);

    void onClickNoShow();

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QCheckBox* noShow_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace morvik
