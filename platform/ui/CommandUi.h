#pragma once

#include <QString>

#include <optional>

namespace platform {

// The state of one command as its update handler sets it: the equivalent of
// the framework's command-UI object handed to an update handler. A fresh
// object is enabled, unchecked, not a radio mark and has no text change.
class CommandUi {
public:
    explicit CommandUi(int id) : id_(id) {}

    int id() const { return id_; }

    void enable(bool on = true) { enabled_ = on; }
    // 0 unchecked, 1 checked (2, indeterminate, shows as checked).
    void setCheck(int state = 1) { checked_ = state != 0; }
    void setRadio(bool on = true) { radio_ = on; checked_ = on; }
    void setText(const QString& text) { text_ = text; }

    bool isEnabled() const { return enabled_; }
    bool isChecked() const { return checked_; }
    bool isRadio() const { return radio_; }
    const std::optional<QString>& text() const { return text_; }

private:
    int id_ = 0;
    bool enabled_ = true;
    bool checked_ = false;
    bool radio_ = false;
    std::optional<QString> text_;
};

} // namespace platform
