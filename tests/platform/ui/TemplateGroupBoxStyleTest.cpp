#include "platform/ui/TemplateControl.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

QRect partOf(const QGroupBox& box, QStyle::SubControl part)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(&box);
    opt.text = box.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &opt, part, &box);
}

bool isLine(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 200;
}

// A line drawn somewhere between x0 and x1 (inclusive) at the height y.
bool lineAcross(const QImage& image, int x0, int x1, int y)
{
    for (int x = x0; x <= x1; ++x)
        if (isLine(image, x, y))
            return true;
    return false;
}

// A group box placed by a template frames the template's rectangle: the top
// line runs through the middle of the caption, which stands on it near the
// left corner with the line broken around it, and nothing is drawn above.
TEST(TemplateGroupBoxStyle, TheCaptionStandsOnTheTopLineOfTheTemplatesRectangle)
{
    QGroupBox box(u"用紙の向き"_s);
    box.setGeometry(0, 0, 200, 40);
    platform::prepareTemplateControl(&box);
    const int textHeight = box.fontMetrics().height();

    const QRect line = partOf(box, QStyle::SC_GroupBoxFrame);
    EXPECT_EQ(line, QRect(0, textHeight / 2, 200, 40 - textHeight / 2));
    const QRect caption = partOf(box, QStyle::SC_GroupBoxLabel);
    EXPECT_EQ(caption.top(), 0);
    EXPECT_EQ(caption.height(), textHeight);
    EXPECT_GT(caption.left(), 0);
    EXPECT_GE(caption.width(), box.fontMetrics().horizontalAdvance(u"用紙の向き"_s));
    EXPECT_GE(partOf(box, QStyle::SC_GroupBoxContents).top(), caption.bottom());

    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    box.render(&image);
    const int top = line.top();
    EXPECT_TRUE(lineAcross(image, 0, 1, top + 10)) << "left line";
    EXPECT_TRUE(lineAcross(image, 198, 199, top + 10)) << "right line";
    EXPECT_TRUE(isLine(image, caption.right() + 10, top) || isLine(image, caption.right() + 10, top + 1))
        << "top line right of the caption";
    EXPECT_TRUE(isLine(image, 100, 38) || isLine(image, 100, 39)) << "bottom line";
    // The caption breaks the line: between its letters at the line's height
    // only the letters' own strokes show, never a run of line.
    int run = 0;
    int longest = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        run = isLine(image, x, top) && isLine(image, x, top + 1) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, caption.width() / 2);
    // Above the top line, right of the caption, nothing is drawn.
    for (int x = caption.right() + 4; x < 196; ++x)
        for (int y = 0; y < top - 1; ++y)
            ASSERT_FALSE(isLine(image, x, y)) << x << "," << y;
}

// A box with a check box in its caption is not a template's: it keeps the
// application style's drawing.
TEST(TemplateGroupBoxStyle, ACheckableBoxIsLeftToTheApplicationsStyle)
{
    QGroupBox plain(u"枠"_s);
    plain.setCheckable(true);
    plain.setGeometry(0, 0, 200, 60);
    QGroupBox placed(u"枠"_s);
    placed.setCheckable(true);
    placed.setGeometry(0, 0, 200, 60);
    platform::prepareTemplateControl(&placed);
    EXPECT_EQ(partOf(placed, QStyle::SC_GroupBoxFrame), partOf(plain, QStyle::SC_GroupBoxFrame));
}

} // namespace
