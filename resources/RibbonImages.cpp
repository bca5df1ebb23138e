/*
 * Draws the ribbon and application images in code. Each bitmap id maps through the spec table to
 * an image size and a list of motifs, one per image index. image() renders the motif at an index
 * by scaling a 16-unit grid to the size and running drawMotif, which composes pictures from small
 * helpers. Motif::None gives a transparent image, and unknown ids report size and count 0 and give
 * null pixmaps.
 */
#include "resources/RibbonImages.h"

#include <QPainter>
#include <QPainterPath>

namespace morvik {

namespace {

// What an image shows. Each command's picture is made of one motif.
enum class Motif {
    // Draws nothing; fills strip slots that carry no picture.
    None,
    NewDocument,
    SaveAs,
    OpenFolder,
    RecentFiles,
    Print,
    PrintSetup,
    CloseDocument,
    Exit,
    About,
    SheetConvert,
    Help,
    AddRecord,
    OverwriteRecord,
    DeleteRecord,
    FindAddress,
    FindPostcode,
    PostcodeFiles,
    Envelope,
    LabelSheet,
    Noshi,
    TransferForm,
    ManualMargin,
    PrintPosition,
    Format,
    LineAttributes,
    PrintOptions,
    LabelSetup,
    More,
    Options,
    Export,
    Import,
    Associate,
    AddressList,
    PageSetup,
    Preview,
    Panel,
    Logo,
};

// Colours are given as red, green, blue bytes.
const QColor kInk(0x33, 0x3d, 0x4d);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x2f, 0x6f, 0xc7);
const QColor kGreen(0x2e, 0x9a, 0x4f);
const QColor kRed(0xd0, 0x3b, 0x3b);
const QColor kGold(0xe0, 0xa8, 0x2e);
const QColor kFolder(0xf2, 0xc1, 0x4e);
const QColor kGrey(0x8a, 0x94, 0xa3);

// Drawing helpers on the 16-unit grid.
void page(QPainter& p, const QRectF& r = QRectF(3, 1, 10, 14))
{
    // A sheet whose top-right corner is cut 3 units diagonally; callers pass a box or take the
    // default.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

void textLines(QPainter& p, qreal left, qreal top, qreal width, int count, qreal step = 2.5)
{
    // count lines, each step units below the one before, starting at top.
    p.setPen(QPen(kGrey, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(left + width, top + i * step));
}

void badge(QPainter& p, const QColor& colour, const QPointF& centre, qreal radius = 3.5)
{
    // A filled disc without outline; callers stroke a plus, cross or bar over it in the paper
    // colour.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void plus(QPainter& p, const QPointF& c, qreal r, const QColor& colour = kPaper)
{
    // Both strokes run r to each side of c.
    p.setPen(QPen(colour, 1.4));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

void cross(QPainter& p, const QPointF& c, qreal r, const QColor& colour = kPaper)
{
    p.setPen(QPen(colour, 1.4));
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
}

void printer(QPainter& p)
{
    // Paper sheet on top, grey body, output sheet below it, and a small green light.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    badge(p, kGreen, QPointF(12.5, 8.5), 0.8);
}

void magnifier(QPainter& p, const QPointF& c, qreal r)
{
    // The handle runs diagonally toward bottom-right, from 0.75r to 1.7r out from the centre.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xd8, 0xe8, 0xfa));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(r * 0.75, r * 0.75), c + QPointF(r * 1.7, r * 1.7));
}

void gear(QPainter& p, const QPointF& c, qreal r, const QColor& colour = kGrey)
{
    // Four bars every 45 degrees give eight teeth; the hub and hole drawn over them hide their
    // middles. Pen widths scale with r.
    p.setPen(QPen(colour, r * 0.45, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawLine(QPointF(-r, 0), QPointF(r, 0));
        p.restore();
    }
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.7, r * 0.7);
    p.setBrush(kPaper);
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void envelope(QPainter& p, const QRectF& r = QRectF(1.5, 3.5, 13, 9))
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xfb, 0xf6, 0xe9));
    p.drawRect(r);
    // The flap lines meet one unit below the envelope's centre.
    p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + 1));
    p.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + 1));
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour)
{
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // max(1, length) guards the division when both points coincide. The head is two strokes 3
    // units back and 2.5 to each side.
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 3 + n * 2.5);
    p.drawLine(to, to - d * 3 - n * 2.5);
}

void postMark(QPainter& p, const QPointF& c, const QColor& colour)
{
    // 〒: two bars and a stem.
    p.setPen(QPen(colour, 1.4));
    p.drawLine(c + QPointF(-3, -3), c + QPointF(3, -3));
    p.drawLine(c + QPointF(-3, -0.5), c + QPointF(3, -0.5));
    p.drawLine(c + QPointF(0, -0.5), c + QPointF(0, 4));
}

void letter(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal size)
{
    QFont font;
    // The size is in grid units, since the painter is already scaled; at least 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawMotif(QPainter& p, Motif motif)
{
    // Helpers leave their pen and brush set, so each case sets its own before drawing.
    switch (motif) {
    case Motif::None:
        break;
    // A page with a green plus badge; AddRecord draws the same picture with two text lines added.
    case Motif::NewDocument:
        page(p);
        badge(p, kGreen, QPointF(11.5, 11.5));
        plus(p, QPointF(11.5, 11.5), 2);
        break;
    // A blue disk with a paper label and grey shutter, crossed by a gold stroke.
    case Motif::SaveAs:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 12, 12), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 7, 4.5));
        p.setBrush(kGrey);
        p.drawRect(QRectF(4, 9, 7, 4.5));
        p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 14.5), QPointF(14.5, 9.5));
        break;
    case Motif::OpenFolder:
        p.setPen(QPen(kInk, 1));
        // A darker back folder under a lighter front flap drawn as a slanted polygon.
        p.setBrush(kFolder.darker(115));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
        p.setBrush(kFolder);
        p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13, 13.5), QPointF(1.5, 13.5)}));
        break;
    case Motif::RecentFiles:
        page(p);
        textLines(p, 5, 5, 6, 2);
        // Clock hands in paper colour on a blue badge over the page.
        badge(p, kBlue, QPointF(11, 11), 4);
        p.setPen(QPen(kPaper, 1.2));
        p.drawLine(QPointF(11, 11), QPointF(11, 8.5));
        p.drawLine(QPointF(11, 11), QPointF(13, 11));
        break;
    case Motif::Print:
        printer(p);
        break;
    case Motif::PrintSetup:
        printer(p);
        gear(p, QPointF(12, 12), 3.2);
        break;
    case Motif::CloseDocument:
        page(p);
        textLines(p, 5, 5, 6, 3);
        badge(p, kRed, QPointF(11.5, 11.5));
        cross(p, QPointF(11.5, 11.5), 1.6);
        break;
    // A brown door with a red arrow leaving it to the right.
    case Motif::Exit:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xb0, 0x7a, 0x4a));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        arrow(p, QPointF(7, 8), QPointF(15, 8), kRed);
        break;
    case Motif::About:
        badge(p, kBlue, QPointF(8, 8), 7);
        letter(p, QRectF(0, 0, 16, 16), QStringLiteral("i"), kPaper, 11);
        break;
    // A grid sheet with two green arrows along its bottom and right side.
    case Motif::SheetConvert:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 10, 10));
        textLines(p, 2, 4.5, 9, 3, 3);
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(5, 2), QPointF(5, 11));
        p.drawLine(QPointF(8.5, 2), QPointF(8.5, 11));
        arrow(p, QPointF(9, 14), QPointF(15, 14), kGreen);
        arrow(p, QPointF(14, 6), QPointF(14, 12), kGreen);
        break;
    case Motif::Help:
        badge(p, kBlue, QPointF(8, 8), 7);
        letter(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), kPaper, 11);
        break;
    case Motif::AddRecord:
        page(p);
        textLines(p, 5, 5, 6, 2);
        badge(p, kGreen, QPointF(11.5, 11.5));
        plus(p, QPointF(11.5, 11.5), 2);
        break;
    case Motif::OverwriteRecord:
        page(p);
        textLines(p, 5, 5, 6, 3);
        // A gold pencil stroke with a short ink tip across the written page.
        p.setPen(QPen(kGold, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 14), QPointF(14.5, 6.5));
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(6, 15), QPointF(7, 14));
        break;
    case Motif::DeleteRecord:
        page(p);
        textLines(p, 5, 5, 6, 2);
        badge(p, kRed, QPointF(11.5, 11.5));
        p.setPen(QPen(kPaper, 1.4));
        // A white bar on the red badge, as a minus.
        p.drawLine(QPointF(9.5, 11.5), QPointF(13.5, 11.5));
        break;
    case Motif::FindAddress:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFolder);
        // A roof triangle over a box, with the magnifier over its lower right.
        p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(6, 2), QPointF(11, 7)}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 7, 7, 6.5));
        magnifier(p, QPointF(10, 10), 3);
        break;
    case Motif::FindPostcode:
        postMark(p, QPointF(5.5, 6), kRed);
        magnifier(p, QPointF(10, 10), 3);
        break;
    case Motif::PostcodeFiles:
        page(p);
        postMark(p, QPointF(7, 6.5), kRed);
        arrow(p, QPointF(12.5, 6), QPointF(12.5, 14.5), kGreen);
        break;
    case Motif::Envelope:
        envelope(p);
        postMark(p, QPointF(11.5, 8.5), kRed);
        break;
    case Motif::LabelSheet:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(QColor(0xd8, 0xe8, 0xfa));
        // A 3 by 2 grid of labels, 5 units apart across and 4 down.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRoundedRect(QRectF(3.5 + col * 5, 2.5 + row * 4, 4, 3), 0.8, 0.8);
        break;
    case Motif::Noshi:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        // Red and gold bands across the sheet with two ellipse loops above them.
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(QPen(kRed, 1.6));
        p.drawLine(QPointF(3.5, 9), QPointF(12.5, 9));
        p.setPen(QPen(kGold, 1.6));
        p.drawLine(QPointF(3.5, 10.5), QPointF(12.5, 10.5));
        p.setPen(QPen(kRed, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6.5, 7.5), 2, 1.5);
        p.drawEllipse(QPointF(9.5, 7.5), 2, 1.5);
        break;
    case Motif::TransferForm:
        p.setPen(QPen(kInk, 1));
        // A wide blue form split by a line, postal mark on the left and text lines on the right.
        p.setBrush(QColor(0xe4, 0xf0, 0xff));
        p.drawRect(QRectF(0.5, 3.5, 15, 9));
        p.setPen(QPen(kBlue, 1));
        p.drawLine(QPointF(5.5, 3.5), QPointF(5.5, 12.5));
        textLines(p, 7, 6, 7, 3, 2.2);
        postMark(p, QPointF(3, 7.5), kRed);
        break;
    case Motif::ManualMargin:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFolder);
        p.drawRect(QRectF(1.5, 9.5, 13, 4));
        p.setPen(QPen(kInk, 1));
        // Ticks every 2 units; x 5, 9 and 13 satisfy x % 4 == 1 and get the longer tick.
        for (int x = 3; x <= 13; x += 2)
            p.drawLine(QPointF(x, 9.5), QPointF(x, x % 4 == 1 ? 11.5 : 10.8));
        arrow(p, QPointF(3, 5), QPointF(9, 5), kBlue);
        p.setPen(QPen(kBlue, 1.4));
        p.drawLine(QPointF(2, 2.5), QPointF(2, 7.5));
        break;
    case Motif::PrintPosition:
        page(p);
        // Four blue arrows from the page's centre out to each side.
        arrow(p, QPointF(8, 8), QPointF(8, 2.5), kBlue);
        arrow(p, QPointF(8, 8), QPointF(13.5, 8), kBlue);
        arrow(p, QPointF(8, 8), QPointF(8, 13.5), kBlue);
        arrow(p, QPointF(8, 8), QPointF(2.5, 8), kBlue);
        break;
    case Motif::Format:
        page(p);
        letter(p, QRectF(3, 2, 10, 12), QStringLiteral("あ"), kBlue, 8);
        break;
    case Motif::LineAttributes:
        // Four strokes of differing weight and length.
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(2, 3), QPointF(14, 3));
        p.setPen(QPen(kBlue, 2.6));
        p.drawLine(QPointF(2, 7.5), QPointF(11, 7.5));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(2, 11.5), QPointF(13, 11.5));
        p.drawLine(QPointF(2, 14), QPointF(9, 14));
        break;
    case Motif::PrintOptions:
        printer(p);
        badge(p, kGreen, QPointF(12, 12));
        plus(p, QPointF(12, 12), 2);
        break;
    case Motif::LabelSetup:
        // The label sheet drawn again with a gear over its lower right.
        drawMotif(p, Motif::LabelSheet);
        gear(p, QPointF(12, 12), 3.2);
        break;
    case Motif::More:
        // Three dots 4.5 units apart across the middle.
        for (int i = 0; i < 3; ++i)
            badge(p, kInk, QPointF(3.5 + i * 4.5, 8), 1.6);
        break;
    case Motif::Options:
        gear(p, QPointF(8, 8), 6, kBlue);
        break;
    case Motif::Export:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFolder);
        p.drawRect(QRectF(1.5, 8.5, 9, 6));
        // Export points out of the folder toward the top right; Import below points the other way,
        // into it.
        arrow(p, QPointF(6, 11), QPointF(14, 3), kGreen);
        break;
    case Motif::Import:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFolder);
        p.drawRect(QRectF(1.5, 8.5, 9, 6));
        arrow(p, QPointF(14, 3), QPointF(6.5, 10.5), kBlue);
        break;
    case Motif::Associate:
        // Two overlapping rounded rings, one ink and one blue.
        p.setPen(QPen(kInk, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 5.5, 7, 5), 2.5, 2.5);
        p.setPen(QPen(kBlue, 1.8));
        p.drawRoundedRect(QRectF(7.5, 5.5, 7, 5), 2.5, 2.5);
        break;
    case Motif::AddressList:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 11, 13));
        textLines(p, 3, 4, 8, 4, 2.8);
        magnifier(p, QPointF(11, 10.5), 2.6);
        break;
    case Motif::PageSetup:
        page(p);
        // A dotted blue rectangle inside the page as its margins.
        p.setPen(QPen(kBlue, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 4, 6, 9));
        break;
    case Motif::Preview:
        page(p);
        textLines(p, 5, 4, 6, 2);
        magnifier(p, QPointF(9, 9.5), 3);
        break;
    case Motif::Panel:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xd8, 0xe8, 0xfa));
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
        p.setBrush(kBlue);
        p.drawRect(QRectF(3.5, 4.5, 4, 4));
        textLines(p, 9, 5, 4, 3, 2.5);
        break;
    case Motif::Logo:
        // A red disc holding a smaller envelope and postal mark.
        badge(p, kRed, QPointF(8, 8), 7.5);
        envelope(p, QRectF(3, 5, 10, 7));
        postMark(p, QPointF(10.2, 8.7), kRed);
        break;
    }
}

struct StripSpec {
    int bitmapId;
    int size;
    // One motif per image index in strip order; its size is the strip's image count.
    std::initializer_list<Motif> motifs;
};

const StripSpec* specOf(int bitmapId)
{
    using M = Motif;
    // The panel strip has 28 slots, Help at index 0 and Panel at 27. The menu strips have 18
    // (small) and 10 (large), the tab strips 25 and 7.
    static const StripSpec specs[] = {
        {RibbonImages::kApplicationButton, 45, {M::Logo}},
        {RibbonImages::kPanelImages, 16,
         {M::Help,  M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None,
          M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None,
          M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::Panel}},
        // The application menu: new, save as, open, recent, -, print, print
        // set-up, -, -, close, -, exit, about, -, -, -, sheet conversion, help.
        {RibbonImages::kMenuSmall, 16,
         {M::NewDocument, M::SaveAs, M::OpenFolder, M::RecentFiles, M::None, M::Print, M::PrintSetup, M::None,
          M::None, M::CloseDocument, M::None, M::Exit, M::About, M::None, M::None, M::None, M::SheetConvert,
          M::Help}},
        {RibbonImages::kMenuLarge, 32,
         {M::NewDocument, M::SaveAs, M::OpenFolder, M::RecentFiles, M::None, M::Print, M::PrintSetup, M::None,
          M::None, M::CloseDocument}},
        {RibbonImages::kTabSmall, 16,
         {M::AddRecord,    M::OverwriteRecord, M::DeleteRecord, M::FindAddress,  M::FindPostcode,
          M::PostcodeFiles, M::Envelope,       M::LabelSheet,   M::Noshi,        M::TransferForm,
          M::ManualMargin, M::PrintPosition,   M::Format,       M::LineAttributes, M::PrintOptions,
          M::LabelSetup,   M::More,            M::Options,      M::Export,       M::Import,
          M::Associate,    M::AddressList,     M::PageSetup,    M::Preview,      M::Print}},
        {RibbonImages::kTabLarge, 32,
         {M::Envelope, M::PrintPosition, M::None, M::AddressList, M::PageSetup, M::Preview, M::Print}},
    };
    // Linear search; the first spec with the id wins.
    for (const StripSpec& spec : specs) {
        if (spec.bitmapId == bitmapId)
            return &spec;
    }
    return nullptr;
}

QPixmap render(Motif motif, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The scale maps the 16-unit grid onto the pixmap: 32 gives 2, the 45-pixel button 2.8125.
    p.scale(size / 16.0, size / 16.0);
    drawMotif(p, motif);
    return pixmap;
}

} // namespace

int RibbonImages::imageSize(int bitmapId)
{
    const StripSpec* spec = specOf(bitmapId);
    // 0 for an unknown id.
    return spec ? spec->size : 0;
}

int RibbonImages::imageCount(int bitmapId)
{
    const StripSpec* spec = specOf(bitmapId);
    return spec ? int(spec->motifs.size()) : 0;
}

QPixmap RibbonImages::image(int bitmapId, int index)
{
    const StripSpec* spec = specOf(bitmapId);
    // An unknown id or an index outside the strip gives a null pixmap.
    if (!spec || index < 0 || index >= int(spec->motifs.size()))
        return {};
    // std::initializer_list has no operator[], so the motif is reached through begin().
    return render(*(spec->motifs.begin() + index), spec->size);
}

QPixmap RibbonImages::applicationPixmap(int size)
{
    // Renders the logo at any requested size, not only the button's 45.
    return render(Motif::Logo, size);
}

QIcon RibbonImages::applicationIcon()
{
    QIcon icon;
    // Seven renderings let QIcon pick the one closest to the size asked.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(applicationPixmap(size));
    return icon;
}

} // namespace morvik
