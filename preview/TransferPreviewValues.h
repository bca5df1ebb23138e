#pragma once

// What the preview window holds for the postal transfer form: its copies of
// the form's texts, which the form hands in whenever they change, and the
// values worked out from them at every redraw (digit cells, the split
// postcode and telephone number, the registration mark and the fitted font
// heights), which the printout then prints. Heights are preview pixels.

#include <QString>

#include <array>

namespace morvik {

struct TransferPreviewCopies {
    QString m_strYfFont;                        // face of every entry
    int m_nYfCharSet = 0;                       // its Windows character set
    QString m_strYfKouzabangou;                 // folded account digits, cut to 13 when drawn
    std::array<QString, 2> m_strYfKanyushamei;  // subscriber name, two lines
    QString m_strYfKingaku;                     // amount digits
    int m_bYfYenmark = 0;
    QString m_strYfTsushinran;                  // message column, CR LF between lines
    QString m_strYfYubinbango;                  // requester's postcode, folded when drawn
    QString m_strYfHaraikominin;                // requester's address
    QString m_strYfHaraikominin2;               // requester's name
    QString m_strYfDenwabango;                  // requester's telephone number
    int m_bYfPrintJusho = 0;                    // the address goes on the receipt too

    bool operator==(const TransferPreviewCopies&) const = default;
};

struct TransferDerivedValues {
    std::array<QString, 8> m_strYfKingakuCell;
    std::array<QString, 13> m_strYfKouzaCell;
    QString m_strYfMark;
    std::array<QString, 2> m_strYfYubinPart;
    std::array<QString, 3> m_strYfDenwaPart;
    int m_nYfRequesterHeight = 0;
    int m_nYfReceiptHeight = 0;
    int m_nYfTsushinHeight = 0;
    int m_nYfKanyushaHeight = 0;
    int m_nYfKanyushaReceiptHeight = 0;

    bool operator==(const TransferDerivedValues&) const = default;
};

} // namespace morvik
