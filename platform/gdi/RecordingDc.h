#pragma once

#include "platform/gdi/Dc.h"

#include <variant>
#include <vector>

namespace platform {

// A Dc that draws nothing and keeps every drawing call resolved to the
// device: text runs with their box corners after alignment and rotation, shapes
// and images in device pixels. For layout tests: a layout is run on it and its
// calls are compared with what the layout must draw.
class RecordingDc : public Dc {
public:
    using Call = std::variant<TextRun, ShapeCall, ImageCall>;

    explicit RecordingDc(const DeviceCaps& caps = DeviceCaps::forPage(600, 600, {}, {}));

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<TextRun> texts() const;
    std::vector<ShapeCall> shapes() const;
    std::vector<ImageCall> images() const;
    void clear() { m_calls.clear(); }

protected:
    void deviceText(const TextRun& run) override;
    void deviceShape(const ShapeCall& shape) override;
    void deviceImage(const ImageCall& image) override;

private:
    std::vector<Call> m_calls;
};

} // namespace platform
