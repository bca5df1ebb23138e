#include "platform/ui/TemplateGroupBoxStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace platform {

namespace {

// The caption starts this far in from the frame's left edge, and the line
// stops this far before and after it (pixels at a scale of 1).
constexpr int kCaptionIndent = 7;
constexpr int kCaptionGap = 2;

// Only a plain box is drawn here: one with a check box in its caption is
// left to the application's style.
const QStyleOptionGroupBox* plainBox(QStyle::ComplexControl control, const QStyleOptionComplex* option)
{
    if (control != QStyle::CC_GroupBox)
        return nullptr;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

TemplateGroupBoxStyle::TemplateGroupBoxStyle(QStyle* base) : QProxyStyle(base) {}

void TemplateGroupBoxStyle::apply(QGroupBox* box)
{
    static QPointer<TemplateGroupBoxStyle> style;
    if (!style) {
        // Over a style of the application's own kind, which it owns.
        style = new TemplateGroupBoxStyle(QStyleFactory::create(QApplication::style()->name()));
        // The application deletes it; widgets hold it only by pointer.
        style->setParent(qApp);
    }
    box->setStyle(style);
}

QRect TemplateGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                            SubControl part, const QWidget* widget) const
{
    const QStyleOptionGroupBox* box = plainBox(control, option);
    if (!box)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect all = box->rect;
    const int textHeight = box->fontMetrics.height();
    const QRect frame = all.adjusted(0, textHeight / 2, 0, 0);
    switch (part) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(box->lineWidth + 1, textHeight - textHeight / 2, -box->lineWidth - 1,
                              -box->lineWidth - 1);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
        const QRect label(all.left() + kCaptionIndent, all.top(), width, textHeight);
        return label.intersected(all.adjusted(kCaptionIndent, 0, -kCaptionIndent, 0));
    }
    case SC_GroupBoxCheckBox:
        return {};
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void TemplateGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                               QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionGroupBox* box = plainBox(control, option);
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // An etched line, broken where the caption stands on it.
        painter->save();
        QRegion around(box->rect);
        if (!label.isEmpty())
            around -= label.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        painter->setClipRegion(around, Qt::IntersectClip);
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), box->palette, true,
                       1, 0);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget))
            flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, label, flags, box->palette, box->state & State_Enabled, box->text,
                              QPalette::WindowText);
    }
}

} // namespace platform
