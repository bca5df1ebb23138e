#pragma once

// The honorific choices of the address form's four honorific combo boxes and
// the rules the field handlers apply to what is typed: the small-honorific
// box, the zero-postcode hint, the registered-name copy and the length limits.

#include <QString>
#include <QStringList>

#include <array>

namespace morvik {

class HonorificLists {
public:
    // Entries of the name's honorific (first an empty entry).
    static const QStringList& main();
    // Entries of joint name `n` (1 to 3): joint name 1 offers "令夫人",
    // joint names 2 and 3 do not.
    static const QStringList& joint(int n);

    // The entry new-entry mode selects in every combo: "様".
    static constexpr int DefaultIndex = 1;

    // The box "「行」「宛」を小さく記す" is offered when one honorific is
    // exactly "行" or "宛" and the international form is off.
    static bool smallHonorificOffered(const std::array<QString, 4>& honorifics, bool international);
};

class FormFieldRules {
public:
    static constexpr int FieldMax = 100;
    static constexpr int HonorificMax = 20;

    // The first `limit` characters (UTF-16 units, as the controls count).
    static QString cut(const QString& text, int limit);

    // A postcode that Excel would read as a number and lose its leading zero:
    // it starts with "0" or "０", has at least 7 characters and no hyphen
    // ("-", "－", "ー") as its fourth character.
    static bool zeroPostcodeNeedsHint(const QString& postcode);

    // Copy targets of the registered name (the side's "TorokumeiTensha").
    enum CopyTarget { Yubin = 0, Jusho1, Jusho2, Kaisha1, Kaisha2, Mibun, Namae };
    static bool copiesToRegisteredName(int copySwitch, int sideTarget, CopyTarget field)
    {
        return copySwitch == 1 && sideTarget == field;
    }
};

} // namespace morvik
