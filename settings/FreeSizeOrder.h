#pragma once

// The display order of the registered free sizes: a text "!" followed by one
// key character per size ("1" to "8"), in list order. List entry i is the size
// whose key stands at position i + 1; the leading "!" never moves.
//
// The text comes from the settings store and may have been edited by hand or
// damaged; `parse` keeps only its valid part (key digits "1"–"8", each once,
// at most eight), so every key in an order names exactly one size.

#include <QChar>
#include <QString>

namespace morvik
{

class FreeSizeOrder
{
  public:
    static constexpr int kMaxSizes = 8;
    static constexpr QChar kMarker = u'!';

    FreeSizeOrder() = default;

    // Reads a stored order text. A leading "!" is the marker; without it every
    // character counts as a candidate key. Characters other than "1"–"8" and
    // repeated keys are dropped. `repaired` (when given) tells whether the
    // result differs from `stored`.
    static FreeSizeOrder parse(const QString& stored, bool* repaired = nullptr);

    // "!" followed by the keys.
    QString text() const;

    int count() const { return static_cast<int>(keys_.size()); }
    bool isEmpty() const { return keys_.isEmpty(); }
    bool isFull() const { return count() >= kMaxSizes; }

    // Key of list entry `index`; a null QChar outside the list.
    QChar keyAt(int index) const;
    // List index of `key`, -1 when it is not registered.
    int indexOf(QChar key) const;

    // The lowest key not yet in use; a null QChar when the list is full.
    QChar nextFreeKey() const;
    // Appends the lowest free key and returns it (null when full: nothing added).
    QChar append();
    // Removes entry `index`; false when there is no such entry.
    bool removeAt(int index);
    // Moves entry `index` one place earlier / later; false when it cannot move.
    bool moveUp(int index);
    bool moveDown(int index);

    static bool isKey(QChar c) { return c >= u'1' && c <= u'8'; }

  private:
    QString keys_; // the keys alone, without the marker
};

} // namespace morvik
