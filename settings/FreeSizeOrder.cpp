/*
 * Holds the free-size keys, distinct digits "1" to "8", as a string without the marker. parse
 * filters a stored text into it, and text() adds the marker back for storing. The edit methods
 * change positions or hand out the lowest unused key.
 */
#include "settings/FreeSizeOrder.h"

#include <utility>

namespace morvik
{

FreeSizeOrder FreeSizeOrder::parse(const QString& stored, bool* repaired)
{
    FreeSizeOrder order;
    // Only a marker at position 0 is skipped, so "!12" and "12" parse alike, while a later "!" is
    // dropped as a non-key.
    const qsizetype start = stored.startsWith(kMarker) ? 1 : 0;
    for (qsizetype i = start; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (!isKey(c) || order.keys_.contains(c) || order.isFull())
            continue;
        order.keys_.append(c);
    }
    // Compares with the rebuilt text, so "!3a31" gives "!31" and true. An empty stored text also
    // reports true, because text() always holds at least "!".
    if (repaired)
        *repaired = order.text() != stored;
    return order;
}

QString FreeSizeOrder::text() const
{
    return QString(kMarker) + keys_;
}

QChar FreeSizeOrder::keyAt(int index) const
{
    if (index < 0 || index >= count())
        return QChar();
    return keys_.at(index);
}

int FreeSizeOrder::indexOf(QChar key) const
{
    return static_cast<int>(keys_.indexOf(key));
}

QChar FreeSizeOrder::nextFreeKey() const
{
    for (char16_t c = u'1'; c <= u'8'; ++c) {
        if (!keys_.contains(QChar(c)))
            return QChar(c);
    }
    return QChar();
}

QChar FreeSizeOrder::append()
{
    const QChar key = nextFreeKey();
    if (!key.isNull())
        keys_.append(key);
    return key;
}

bool FreeSizeOrder::removeAt(int index)
{
    if (index < 0 || index >= count())
        return false;
    keys_.remove(index, 1);
    return true;
}

bool FreeSizeOrder::moveUp(int index)
{
    if (index <= 0 || index >= count())
        return false;
    std::swap(keys_[index - 1], keys_[index]);
    return true;
}

bool FreeSizeOrder::moveDown(int index)
{
    if (index < 0 || index + 1 >= count())
        return false;
    std::swap(keys_[index], keys_[index + 1]);
    return true;
}

} // namespace morvik
