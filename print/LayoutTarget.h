#pragma once

// Where a block layout draws, as the numbers that differ between the paper
// and the preview. One layout computes every block in the target's own units
// and signs:
// - printer: hundredths of an inch in a y-up mapping, block edges taken from
//   the preview polygon (pixels / scale + 0.7, truncated) and put on the paper
//   by the placement rule (offsets, start margins, flap, the 180-degree turn);
// - screen: preview pixels, y down, sizes trunc(v x scale), never turned.
// "across" is the sign of a step from one column to the next one to its left
// (x decreases by across x step), "along" the sign of a step down a column.

#include <QPoint>

namespace morvik {

// The paper placement values of one printed page.
struct PaperPlacement {
    int upsideDown = 0;     // the 180-degree flag of the face printed
    int futa = 0;           // flap allowance, mm
    int adjustYoko = 0;     // print-position offsets, page units
    int adjustTate = 0;
    int marginLeft = 0;     // printer start margins, mm
    int marginTop = 0;
    int paperWidth = 0;     // page units
    int paperLength = 0;
};

// The centre line of an addressee block and the room on either side of it.
struct CentreLine {
    int x = 0;              // where the name column centres, target units
    double roomRight = 0;   // from the centre line to the block's right edge
    double roomLeft = 0;    // from the block's left edge to the centre line
};

class LayoutTarget {
public:
    enum class Kind { Printer, Screen };

    static LayoutTarget printer(double previewScale, const PaperPlacement& paper);
    static LayoutTarget screen(double previewScale);

    Kind kind() const { return m_kind; }
    bool isPrinter() const { return m_kind == Kind::Printer; }
    double previewScale() const { return m_scale; }
    const PaperPlacement& paper() const { return m_paper; }

    int s() const { return isPrinter() ? 1 - 2 * m_paper.upsideDown : 1; }
    int across() const { return s(); }
    int along() const { return isPrinter() ? -s() : 1; }
    int verticalEscapement() const { return isPrinter() ? 900 - 1800 * m_paper.upsideDown : -900; }
    int horizontalEscapement() const { return isPrinter() ? 1800 * m_paper.upsideDown : 0; }

    // A length set in hundredths of an inch.
    int size(int hundredths) const;
    // The 2-unit space between two title columns and the 4-unit space before
    // the sender's other lines.
    int titleColumnGap() const;
    int senderOtherGap() const;

    // Block edges from preview pixels (page origin at 0).
    int edgeX(int pixelX) const;
    int edgeY(int pixelY) const;
    // A block length: one conversion of the pixel difference.
    int length(int fromPixel, int toPixel) const;
    // Room across a block, unrounded.
    double span(int fromPixel, int toPixel) const;

    // A page position (page units, y down) on the paper: only for the printer.
    int placeX(int pageX) const;
    int placeY(int pageY) const;

    // The addressee's centre line: half the page width, a quarter for the
    // double postcard.
    CentreLine centreLine(int pageWidthPixels, bool quarter, int leftPixel, int rightPixel) const;

    // The sender's shrink rounds up on paper when it stands beside the
    // addressee; the preview truncates both ways.
    bool senderShrinkRoundsUp(bool besideAddressee) const { return isPrinter() && besideAddressee; }
    // The unsplit title above the name (and split part 1) is one unit away
    // from centred: toward the company lines on paper, the other way on screen.
    int titleAboveNudge() const { return isPrinter() ? -s() : 1; }
    // Joint name 1 spreads what its condensing leaves over only when roomy,
    // on paper; the preview always spreads it.
    bool firstJointSpreadsOnlyWhenRoomy() const { return isPrinter(); }

private:
    LayoutTarget(Kind kind, double scale, const PaperPlacement& paper)
        : m_kind(kind), m_scale(scale), m_paper(paper) {}

    Kind m_kind;
    double m_scale;
    PaperPlacement m_paper;
};

// Page units of a preview pixel coordinate (page origin 0): truncated after
// adding 0.7, as every printer layout reads its block.
int pageUnitsOfPixels(double pixels, double previewScale);

} // namespace morvik
