#include "labels/LabelSetteiRules.h"

#include <algorithm>

namespace morvik::labelsettei {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The integer of the leading digits, saturating far above any limit.
int leadingInteger(QStringView text)
{
    long long value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            break;
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), 100000000);
    }
    return static_cast<int>(value);
}

} // namespace

int& marginOf(labels::LabelPreset& p, Margin m)
{
    switch (m) {
    case Left: return p.MarginLeft;
    case Right: return p.MarginRight;
    case Top: return p.MarginTop;
    case Bottom: return p.MarginBottom;
    case ColumnGap: return p.MarginCol;
    case RowGap:
    default: return p.MarginRow;
    }
}

int marginOf(const labels::LabelPreset& p, Margin m)
{
    return marginOf(const_cast<labels::LabelPreset&>(p), m);
}

bool marginCharactersValid(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || c == QLatin1Char('.'); });
}

int marginTenths(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return static_cast<int>(std::min<long long>(leadingInteger(text) * 10LL, 1000000000));
    const long long whole = leadingInteger(QStringView(text).left(dot));
    const int tenth = leadingInteger(QStringView(text).mid(dot + 1, 1));
    return static_cast<int>(std::min<long long>(whole * 10 + tenth, 1000000000));
}

QString marginDisplayText(int tenths)
{
    return QString::asprintf("%.1f", tenths / 10.0);
}

QString limitText(int tenths)
{
    QString digits = QString::number(tenths);
    digits.insert(digits.size() - 1, QLatin1Char('.'));
    return digits;
}

int marginLimit(const labels::LabelPreset& p, Margin m)
{
    using namespace labels;
    const int c = p.Retsusu;
    const int r = p.Dansu;
    int limit = 0;
    switch (m) {
    case Left: limit = kSheetWidth - c * kMinCell - (c - 1) * p.MarginCol - p.MarginRight; break;
    case Right: limit = kSheetWidth - c * kMinCell - (c - 1) * p.MarginCol - p.MarginLeft; break;
    case Top: limit = kSheetHeight - r * kMinCell - (r - 1) * p.MarginRow - p.MarginBottom; break;
    case Bottom: limit = kSheetHeight - r * kMinCell - (r - 1) * p.MarginRow - p.MarginTop; break;
    case ColumnGap:
        limit = c > 1 ? (kSheetWidth - c * kMinCell - p.MarginRight - p.MarginLeft) / (c - 1) : 0;
        break;
    case RowGap:
        limit = r > 1 ? (kSheetHeight - r * kMinCell - p.MarginBottom - p.MarginTop) / (r - 1) : 0;
        break;
    default: break;
    }
    // Values that break the sheet's rules (kept from outside the dialog) would
    // give a negative limit, whose text the edit refuses again at every
    // write-back: the margin then goes to 0 instead. No margin or gap goes
    // past 100.0 mm, however much room the sheet leaves.
    return std::clamp(limit, 0, kMaxMargin);
}

bool marginEditable(const labels::LabelPreset& p, Margin m)
{
    if (m == ColumnGap)
        return p.Retsusu > 1;
    if (m == RowGap)
        return p.Dansu > 1;
    return true;
}

} // namespace morvik::labelsettei
