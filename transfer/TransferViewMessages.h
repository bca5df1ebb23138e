#pragma once

// A message of the data layer shown as the transfer form shows its boxes:
// OK, with the message's caption and icon.

#include "data/DataFileMessages.h"
#include "platform/ui/MessageBox.h"

namespace morvik {

inline platform::MbIcon transferMessageIcon(const DataMessage& m)
{
    switch (m.icon) {
    case DataMessage::Icon::Information:
        return platform::MbIcon::Information;
    case DataMessage::Icon::None:
        return platform::MbIcon::None;
    case DataMessage::Icon::Exclamation:
        break;
    }
    return platform::MbIcon::Exclamation;
}

inline void showTransferMessage(QWidget* parent, const DataMessage& m)
{
    platform::messageBox(parent, m.text, platform::MbButtons::Ok, transferMessageIcon(m), m.caption);
}

} // namespace morvik
