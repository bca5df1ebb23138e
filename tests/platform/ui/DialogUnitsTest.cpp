#include "platform/ui/DialogUnits.h"
#include "platform/ui/UpDown.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::DialogUnits;
using platform::UpDown;

TEST(DialogUnits, MapsEachEdgeWithRounding)
{
    const DialogUnits du(6, 12);  // the template font at 96 dpi
    struct Case {
        QRect dlu;
        QRect px;
    };
    const Case cases[] = {
        {QRect(0, 0, 247, 300), QRect(0, 0, 371, 450)},  // 370.5 rounds up
        {QRect(7, 7, 50, 14), QRect(11, 11, 75, 21)},
        {QRect(1, 1, 1, 1), QRect(2, 2, 1, 1)},          // 1.5 -> 2, 3 -> 3
        {QRect(2, 2, 2, 2), QRect(3, 3, 3, 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(du.toPixels(c.dlu), c.px) << c.dlu.x() << "," << c.dlu.y();
    // Touching in units, touching in pixels.
    const QRect a = du.toPixels(1, 1, 3, 5);
    const QRect b = du.toPixels(4, 6, 3, 5);
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(a.bottom() + 1, b.top());
}

TEST(DialogUnits, TemplateFontResolvesToAnIpaGothicFace)
{
    // Stand-in for the start-up substitution of the Windows face names.
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
    const QFont f = DialogUnits::templateFont();
    EXPECT_EQ(f.pointSize(), 9);
    EXPECT_TRUE(QFontInfo(f).family().startsWith(QStringLiteral("IPA"))) << QFontInfo(f).family().toStdString();
    const DialogUnits du(f);
    // A 9 pt Japanese UI face: about 6 px average width and 12 px height at
    // 96 dpi; the exact values depend on the face, the ratio must hold.
    EXPECT_GE(du.baseX(), 5);
    EXPECT_LE(du.baseX(), 8);
    EXPECT_GE(du.baseY(), 11);
    EXPECT_LE(du.baseY(), 16);
}

TEST(UpDown, StepsWithinTheRangeAndWritesTheBuddy)
{
    QLineEdit edit;
    UpDown spin;
    spin.setBuddy(&edit);
    spin.setRange(50, 52);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QSignalSpy stepped(&spin, &UpDown::stepped);
    edit.setText(QStringLiteral("51"));
    spin.step(+1);
    EXPECT_EQ(edit.text(), QStringLiteral("52"));
    spin.step(+1);
    EXPECT_EQ(edit.text(), QStringLiteral("52")) << "stops at the top";
    EXPECT_EQ(stepped.count(), 1);
    edit.setText(QStringLiteral("999"));  // a value the program put there
    EXPECT_EQ(spin.pos(), 52);
    spin.step(-1);
    EXPECT_EQ(edit.text(), QStringLiteral("51"));
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(spin.pos(), 50);
    EXPECT_EQ(edited.count(), 0) << "steps are not typing";
}
