#pragma once

#include "data/DataFileFormat.h"
#include "data/ReadResult.h"
#include "data/WriteResult.h"

#include <QString>
#include <optional>
#include <vector>

namespace morvik {

// A message box to show: text, caption and icon.
struct DataMessage {
    enum class Icon { Information, Exclamation, None };

    QString text;
    QString caption;
    Icon icon = Icon::Exclamation;
};

// Turns the results of the data-file reader and writer into the sentences
// the user reads. The form shows them; no widget here.
class DataFileMessages {
public:
    // Which command wrote: the save-as command names the file differently.
    enum class WriteCommand { Rewrite, NewFile, SaveAs };

    // Nothing for a plain success or an empty file; the 3000-record notice
    // for a read that had to leave records out.
    static std::optional<DataMessage> forRead(DataSide side, const ReadResult& result);
    static std::optional<DataMessage> forWrite(DataSide side, WriteCommand command,
                                               const WriteResult& result);

    // The refusal of the form's Shift_JIS check for the field with this caption.
    static DataMessage shiftJisRefusal(const QString& caption);

    // Told once when a loaded record has fields longer than the form takes.
    static DataMessage fieldsCut(DataSide side, const std::vector<int>& fields);

    static QString applicationTitle() { return QStringLiteral("Morvik"); }
};

} // namespace morvik
