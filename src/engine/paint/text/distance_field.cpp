/*
 * Turns a coverage picture into signed distances, in pixels. Squared distances to the nearest ink
 * and to the nearest paper are each found by a pass down the columns and one along the rows, which
 * builds on the first; the two results are then joined pixel by pixel.
 */
#include "engine/paint/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

// Stands for "nothing found yet". In a picture without ink it survives both passes, and each
// distance ends at 9999.5.
constexpr float Far = 1e8f;

/// Turns squared distances along one line into the lower envelope of the parabolas that stand on them.
class Envelope {
public:
    explicit Envelope(int longest) : m_heights(longest), m_apexes(longest), m_starts(longest) {}

    // Keeps a stack of the parabolas that are lowest somewhere, each with the place where it takes
    // over. A line with nothing below Far leaves the stack empty and stays unchanged.
    void Apply(float* line, int count, int stride) {
        int last = -1;
        for (int at = 0; at < count; ++at) {
            m_heights[at] = line[static_cast<std::ptrdiff_t>(at) * stride];
            if (m_heights[at] >= Far) continue;
            while (last >= 0 && Crossing(m_apexes[last], at) <= m_starts[last]) --last;
            m_starts[last + 1] = last < 0 ? -Far : Crossing(m_apexes[last], at);
            m_apexes[++last] = at;
        }
        // Reads the copied heights, since the line is overwritten as it goes.
        for (int at = 0, lowest = 0; last >= 0 && at < count; ++at) {
            while (lowest < last && m_starts[lowest + 1] < static_cast<float>(at)) ++lowest;
            const int apex = m_apexes[lowest];
            line[static_cast<std::ptrdiff_t>(at) * stride] =
                m_heights[apex] + static_cast<float>((at - apex) * (at - apex));
        }
    }

private:
    // Where parabola b sinks below a, for a < b: equal heights at 0 and 4 cross at 16 / 8 = 2.
    float Crossing(int a, int b) const {
        return (m_heights[b] - m_heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> m_heights;
    std::vector<int> m_apexes;
    std::vector<float> m_starts;
};

std::vector<float> SquaredDistancesTo(bool ink, std::span<const std::uint8_t> coverage, int width, int height) {
    std::vector<float> squares(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) squares[i] = (coverage[i] >= 128) == ink ? 0 : Far;
    Envelope envelope(std::max(width, height));
    for (int x = 0; x < width; ++x) envelope.Apply(&squares[x], height, width);
    for (int y = 0; y < height; ++y) envelope.Apply(&squares[static_cast<std::size_t>(y) * width], width, 1);
    return squares;
}

} // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width, int height) {
    std::vector<float> distances = SquaredDistancesTo(true, coverage, width, height);
    const std::vector<float> toPaper = SquaredDistancesTo(false, coverage, width, height);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const std::uint8_t covered = coverage[i];
        if (covered == 0) {
            // Distances run between pixel centres and the edge lies halfway, so a blank pixel
            // beside full ink gets 1 - 0.5 = 0.5.
            distances[i] = std::sqrt(distances[i]) - 0.5f;
        } else if (covered == 255) {
            distances[i] = 0.5f - std::sqrt(toPaper[i]);
        } else {
            // The edge runs through this pixel, and its coverage says where.
            distances[i] = 0.5f - static_cast<float>(covered) / 255;
        }
    }
    return distances;
}

} // namespace nd
