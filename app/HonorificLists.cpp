/*
 * Holds the honorific lists as function-local statics built on first use, together with the checks
 * the field handlers apply to typed text.
 */
#include "app/HonorificLists.h"

namespace morvik {

const QStringList& HonorificLists::main()
{
    static const QStringList list = {
        QString(), "様", "殿", "御中", "行", "宛", "先生", "先生御侍史", "先生 御侍史", "先生御机下", "先生 御机下",
        "兄", "君", "くん", "さん", "ちゃん", "Mr.", "Miss", "Mrs.", "Ms."};
    return list;
}

const QStringList& HonorificLists::joint(int n)
{
    static const QStringList first = {QString(), "様", "殿", "令夫人", "御中", "行", "宛", "先生", "兄", "君",
                                      "くん", "さん", "ちゃん", "Mr.", "Miss", "Mrs.", "Ms."};
    // Joint names 2 and 3 get the first joint list without "令夫人", in the same order.
    static const QStringList others = [] {
        QStringList l = first;
        l.removeAll(QStringLiteral("令夫人"));
        return l;
    }();
    // Any n other than 1 gets the shorter list.
    return n == 1 ? first : others;
}

bool HonorificLists::smallHonorificOffered(const std::array<QString, 4>& honorifics, bool international)
{
    if (international)
        return false;
    for (const QString& h : honorifics)
        if (h == QStringLiteral("行") || h == QStringLiteral("宛"))
            return true;
    return false;
}

QString FormFieldRules::cut(const QString& text, int limit)
{
    return text.size() > limit ? text.left(limit) : text;
}

bool FormFieldRules::zeroPostcodeNeedsHint(const QString& postcode)
{
    // For "0123456" the first character is "0" and the fourth is "3", so the hint is needed. In
    // "012-3456" the fourth is a hyphen, so it is not.
    if (postcode.size() < 7)
        return false;
    const QChar first = postcode.at(0);
    if (first != u'0' && first != u'０')
        return false;
    const QChar fourth = postcode.at(3);
    return fourth != u'-' && fourth != u'－' && fourth != u'ー';
}

} // namespace morvik
