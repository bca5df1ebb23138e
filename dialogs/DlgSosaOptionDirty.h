#pragma once

// "編集未保存警告": asks whether to go on although the edited record has not
// been saved. The caller sets the question before each run; はい(&Y) ends the
// dialog Accepted, いいえ(&N) and Esc Rejected. Its box "今後このメッセージを
// 表示しない(&A)" writes Common "DirtyWarning" the moment it is clicked (0
// ticked, 1 clear), and its state stays in `m_nNoShow` after the dialog closes.

#include "dialogs/TemplateDialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace morvik
{

class DlgSosaOptionDirty : public TemplateDialog
{
    Q_OBJECT
  public:
    enum ControlId { IdIcon = 25171, IdQuestion = 56184, IdNoShow = 14291 };

    explicit DlgSosaOptionDirty(QWidget* parent = nullptr);
    ~DlgSosaOptionDirty() override;

    QString m_strQuestion; // set by the caller before each run
    int m_nNoShow = 0;     // the do-not-show box, 0 or 1

    QLabel* questionLabel() const { return question_; }
    QCheckBox* noShowBox() const { return noShow_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

    void onClickNoShow();

  protected:
    void doDataExchange(platform::DataExchange& dx) override;
    void onInitDialog() override;

  private:
    QLabel* question_ = nullptr;
    QCheckBox* noShow_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
};

} // namespace morvik
