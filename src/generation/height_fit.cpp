#include "generation/height_fit.h"

#include <numeric>
#include <utility>

#include "common/geometry.h"
#include "generation/progress_bar.h"
#include "generation/vectorized.h"

namespace {

constexpr int kPassesPerLevel = 10;
constexpr int kSweepsPerFit = 4;
constexpr float kPull = 0.3f;
constexpr float kAxisStiffness = 0.125f;
constexpr float kDiagonalStiffness = 0.0625f;

// Samples are reordered only within runs of this many, so that the cells in use at one time stay in the cache.
constexpr std::size_t kSamplesPerRun = 1 << 16;

// Numbers the samples so that each comes in a later wave than all earlier samples with which it shares a node.
BulkVector<int> WavesOf(std::span<const CellSample> samples, int gridSize) {
    BulkVector<int> waves(samples.size());
    Plane<int> freeFrom(gridSize, gridSize);
    int firstOfRun = 0;
    int waveCount = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kSamplesPerRun == 0) firstOfRun = waveCount;
        int* low = freeFrom[samples[i].y] + samples[i].x;
        int* high = low + freeFrom.Stride();
        waves[i] = std::max({firstOfRun, low[0], low[1], high[0], high[1]});
        low[0] = low[1] = high[0] = high[1] = waves[i] + 1;
        waveCount = std::max(waveCount, waves[i] + 1);
    }
    return waves;
}

// A number for each corner of a cell, in one vector register: lower left, lower right, upper left, upper right.
using Corners [[gnu::vector_size(4 * sizeof(float))]] = float;

VECTORIZED void PullTowards(Plane<float>& heights, std::span<const CellSample> samples) {
    const std::ptrdiff_t up = heights.Stride();
    float* const first = heights[0];
    for (const auto& [x, y, fx, fy, z] : samples) {
        float* const cell = first + y * up + x;
        const Corners weights = (Corners{1, 0, 1, 0} - fx) * (Corners{1, 1, 0, 0} - fy) * Corners{1, -1, -1, 1};
        Corners corners{cell[0], cell[1], cell[up], cell[up + 1]};
        // Two swaps leave the sum of all four, the grid's height at the sample, in each of the four.
        Corners fitted = corners * weights;
        fitted += __builtin_shufflevector(fitted, fitted, 1, 0, 3, 2);
        fitted += __builtin_shufflevector(fitted, fitted, 2, 3, 0, 1);
        corners += (z - fitted) * (weights * kPull);
        cell[0] = corners[0];
        cell[1] = corners[1];
        cell[up] = corners[2];
        cell[up + 1] = corners[3];
    }
}

// How far each node of a row stands above the mean of its two neighbours on each line through it, times the line's
// stiffness. It is zero where a neighbour is missing, and for one place beyond either end of the row.
class RowBends {
public:
    enum Line { kRow, kColumn, kRising, kFalling, kLineCount };

    explicit RowBends(int size) : bends(kMargin + size + 1, kLineCount, 0) {}

    float* operator[](Line line) { return bends[line] + kMargin; }
    const float* operator[](Line line) const { return bends[line] + kMargin; }

private:
    static constexpr int kMargin = 16;  // A whole cache line, to keep the rows aligned.

    Plane<float> bends;
};

void MeasureLine(float* __restrict bends, const float* row, std::ptrdiff_t step, int begin, int end, float stiffness) {
    for (int x = begin; x < end; ++x) bends[x] = (row[x] - (row[x - step] + row[x + step]) * 0.5f) * stiffness;
}

// The row may be the one above the grid, which has no bends.
VECTORIZED void MeasureBends(const Plane<float>& heights, int y, RowBends& bends) {
    const int size = heights.Width();
    const std::ptrdiff_t up = heights.Stride();
    if (y < size) MeasureLine(bends[RowBends::kRow], heights[y], 1, 1, size - 1, kAxisStiffness);
    if (y > 0 && y < size - 1) {
        MeasureLine(bends[RowBends::kColumn], heights[y], up, 0, size, kAxisStiffness);
        MeasureLine(bends[RowBends::kRising], heights[y], up + 1, 1, size - 1, kDiagonalStiffness);
        MeasureLine(bends[RowBends::kFalling], heights[y], up - 1, 1, size - 1, kDiagonalStiffness);
    } else {
        for (const auto line : {RowBends::kColumn, RowBends::kRising, RowBends::kFalling}) {
            std::fill_n(bends[line], size, 0.0f);
        }
    }
}

// A bend lowers its own node and raises the two neighbours by half as much each.
VECTORIZED void Straighten(float* __restrict row, int size, const RowBends& below, const RowBends& here,
                           const RowBends& above) {
    using enum RowBends::Line;
    for (int x = 0; x < size; ++x) {
        float sum = here[kRow][x - 1] - 2 * here[kRow][x] + here[kRow][x + 1];
        sum = sum + below[kColumn][x] - 2 * here[kColumn][x] + above[kColumn][x];
        sum = sum + below[kRising][x - 1] - 2 * here[kRising][x] + above[kRising][x + 1];
        sum = sum + below[kFalling][x + 1] - 2 * here[kFalling][x] + above[kFalling][x - 1];
        row[x] += sum * 0.5f;
    }
}

}  // namespace

HeightGrid InitGrid(Point2 origin, float extent) { return {origin, extent, Plane<float>(2, 2, 0), {}}; }

void RefineGrid(HeightGrid& grid) {
    const int coarseSize = grid.Size();
    const int size = 2 * coarseSize - 1;
    Plane<float> fine(size, size);
    for (int y = 0; y < coarseSize; ++y) {
        const float* coarse = grid.heights[y];
        float* row = fine[2 * y];
        for (int x = 0; x < coarseSize - 1; ++x) {
            row[2 * x] = coarse[x];
            row[2 * x + 1] = (coarse[x] + coarse[x + 1]) * 0.5f;
        }
        row[size - 1] = coarse[coarseSize - 1];
    }
    for (int y = 1; y < size; y += 2) {
        for (int x = 0; x < size; ++x) fine[y][x] = (fine[y - 1][x] + fine[y + 1][x]) * 0.5f;
    }
    grid.heights = std::move(fine);
    grid.cellSize *= 0.5f;
}

BulkVector<CellSample> LocateSamples(const HeightGrid& grid, std::span<const Point3> samples, int stride) {
    BulkVector<CellSample> located;
    located.reserve(samples.size() / stride + 1);
    for (std::size_t i = 0; i < samples.size(); i += stride) {
        const Point2 g = MakePoint2(samples[i]) / grid.cellSize;
        const auto x = static_cast<std::uint16_t>(ClampedCell(g.x, grid.Size() - 2));
        const auto y = static_cast<std::uint16_t>(ClampedCell(g.y, grid.Size() - 2));
        located.push_back({x, y, g.x - x, g.y - y, samples[i].z});
    }
    return located;
}

// Along a spline each sample has to wait for the one before it, which leaves the processor mostly idle. But only the
// order of samples that share a node matters, so a counting sort by wave can put independent ones side by side.
BulkVector<CellSample> InterleaveSamples(std::span<const CellSample> samples, int gridSize) {
    const BulkVector<int> waves = WavesOf(samples, gridSize);
    BulkVector<int> nextPlace(waves.empty() ? 0 : *std::max_element(waves.begin(), waves.end()) + 1);
    for (const int wave : waves) ++nextPlace[wave];
    std::exclusive_scan(nextPlace.begin(), nextPlace.end(), nextPlace.begin(), 0);

    BulkVector<CellSample> interleaved(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) interleaved[nextPlace[waves[i]]++] = samples[i];
    return interleaved;
}

void FitSamples(Plane<float>& heights, std::span<const CellSample> samples) {
    for (int sweep = 0; sweep < kSweepsPerFit; ++sweep) PullTowards(heights, samples);
}

// All bends are those of the heights on entry, so they are measured one row ahead of the row that moves.
void RelaxHeightGrid(Plane<float>& heights) {
    const int size = heights.Width();
    RowBends below(size);
    RowBends here(size);
    RowBends above(size);
    MeasureBends(heights, 0, here);
    for (int y = 0; y < size; ++y) {
        MeasureBends(heights, y + 1, above);
        Straighten(heights[y], size, below, here, above);
        std::swap(below, here);
        std::swap(here, above);
    }
}

void FitHeightGrid(HeightGrid& grid, std::span<const Point3> samples, int level) {
    ProgressBar progress("Surface Building");
    progress.Update(0);
    for (int i = 0; i < level; ++i) {
        RefineGrid(grid);
        const int stride = 1 << (level - i);
        const BulkVector<CellSample> used = InterleaveSamples(LocateSamples(grid, samples, stride), grid.Size());
        for (int pass = 0; pass < kPassesPerLevel; ++pass) {
            FitSamples(grid.heights, used);
            RelaxHeightGrid(grid.heights);
            progress.Update((i * kPassesPerLevel + pass) * 100 / (level * kPassesPerLevel));
            if (progress.Cancelled()) break;
        }
    }
}
