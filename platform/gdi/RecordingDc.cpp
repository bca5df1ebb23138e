/*
 * Keeps each device-level text, shape and image call in one list, in the order they arrive, and
 * copies out the calls of one kind on request.
 */
#include "platform/gdi/RecordingDc.h"

namespace platform {

RecordingDc::RecordingDc(const DeviceCaps& caps) : Dc(caps) {}

namespace {

// Copies out the calls that hold alternative T, keeping their order; an empty list gives an empty
// result.
template <typename T>
std::vector<T> only(const std::vector<RecordingDc::Call>& calls)
{
    std::vector<T> out;
    for (const auto& call : calls) {
        if (const T* item = std::get_if<T>(&call))
            out.push_back(*item);
    }
    return out;
}

} // namespace

std::vector<TextRun> RecordingDc::texts() const
{
    return only<TextRun>(m_calls);
}

std::vector<ShapeCall> RecordingDc::shapes() const
{
    return only<ShapeCall>(m_calls);
}

std::vector<ImageCall> RecordingDc::images() const
{
    return only<ImageCall>(m_calls);
}

void RecordingDc::deviceText(const TextRun& run)
{
    // clear() empties the list between runs.
    m_calls.emplace_back(run);
}

void RecordingDc::deviceShape(const ShapeCall& shape)
{
    m_calls.emplace_back(shape);
}

void RecordingDc::deviceImage(const ImageCall& image)
{
    m_calls.emplace_back(image);
}

} // namespace platform
