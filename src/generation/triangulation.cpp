// The only file that sees Triangle's header, which is full of macros.
//
// Triangle allocates, frees and ends the process through three functions that it looks up dynamically. The module
// exports its own, which keep account of the memory and throw where Triangle's would exit. Triangle's stack frames own
// nothing but that memory, and the x86-64 ABI has unwind tables for C as well, so the exception passes through them.
#include "generation/triangulation.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

// Last, so that its macros reach no other header.
#include <triangle.h>

namespace {

// Unlike a failed allocation of our own, this costs only the inserts and not the whole command. The type is a
// standard one, so that every copy of the module knows it.
[[noreturn]] void GiveUp() { throw std::runtime_error("Triangle failed"); }

// Keeps account of what Triangle allocates on this thread, and frees whatever a failure leaves behind.
class MemoryAccount {
public:
    static inline thread_local MemoryAccount* current = nullptr;

    explicit MemoryAccount(std::size_t cap) : available(cap) { current = this; }
    MemoryAccount(const MemoryAccount&) = delete;
    MemoryAccount& operator=(const MemoryAccount&) = delete;
    ~MemoryAccount() {
        current = nullptr;
        for (const auto& [block, size] : sizes) std::free(block);
    }

    void Charge(void* block, std::size_t size) {
        if (size > available) GiveUp();
        sizes.emplace(block, size);
        available -= size;
    }

    void Refund(void* block) {
        if (const auto entry = sizes.extract(block)) available += entry.mapped();
    }

private:
    std::size_t available;
    std::unordered_map<void*, std::size_t> sizes;
};

Triangulation Rounded(const triangulateio& out) {
    Triangulation result;
    result.points.reserve(out.numberofpoints);
    for (int i = 0; i < out.numberofpoints; ++i) {
        const REAL* point = &out.pointlist[2 * i];
        result.points.push_back({static_cast<float>(point[0]), static_cast<float>(point[1])});
    }
    result.segments.reserve(out.numberofsegments);
    for (int i = 0; i < out.numberofsegments; ++i) {
        result.segments.push_back({out.segmentlist[2 * i], out.segmentlist[2 * i + 1], out.segmentmarkerlist[i] != 0});
    }
    result.triangles.reserve(out.numberoftriangles);
    for (int i = 0; i < out.numberoftriangles; ++i) {
        const int* corners = &out.trianglelist[3 * i];
        result.triangles.push_back({corners[0], corners[1], corners[2]});
    }
    return result;
}

// z: count from zero. p: keep the segments, and what they enclose. j: drop unused points. Q: be quiet.
// q: refine. S: add no more than this many points.
std::string Switches(const PlanarGraph& graph, Refinement refinement) {
    // Ordinary outlines need about one new point for each given one. But to fill a long gap a hair's breadth wide with
    // well-shaped triangles takes millions, and minutes.
    constexpr std::size_t kSparePoints = 50'000;
    constexpr std::size_t kNewPointsPerPoint = 4;
    if (refinement == Refinement::kNone) return "zpjQ";
    return "zpjQqS" + std::to_string(kSparePoints + kNewPointsPerPoint * graph.points.size());
}

Triangulation CallTriangle(const PlanarGraph& graph, Refinement refinement) {
    std::vector<REAL> coordinates;
    for (const Point2 point : graph.points) coordinates.insert(coordinates.end(), {point.x, point.y});
    std::vector<int> ends;
    std::vector<int> markers;
    for (const GraphSegment& segment : graph.segments) {
        ends.insert(ends.end(), {segment.a, segment.b});
        markers.push_back(segment.split ? 1 : 0);
    }

    triangulateio in{};
    in.pointlist = coordinates.data();
    in.numberofpoints = static_cast<int>(graph.points.size());
    in.segmentlist = ends.data();
    in.segmentmarkerlist = markers.data();
    in.numberofsegments = static_cast<int>(graph.segments.size());
    triangulateio out{};

    triangulate(Switches(graph, refinement).data(), &in, &out, nullptr);
    Triangulation result = Rounded(out);
    trifree(out.pointlist);
    for (int* list : {out.pointmarkerlist, out.trianglelist, out.segmentlist, out.segmentmarkerlist}) trifree(list);
    return result;
}

}  // namespace

// These also work without an account, because in a process that has loaded the module twice one copy serves both.
extern "C" {

void* trimalloc(int size) {
    std::unique_ptr<void, decltype(&std::free)> block(size < 0 ? nullptr : std::malloc(size), std::free);
    if (!block) GiveUp();
    if (MemoryAccount::current) MemoryAccount::current->Charge(block.get(), size);
    return block.release();
}

void trifree(void* memptr) {
    if (MemoryAccount::current) MemoryAccount::current->Refund(memptr);
    std::free(memptr);
}

void triexit(int /*status*/) { GiveUp(); }
}

std::optional<Triangulation> Triangulate(const PlanarGraph& graph, Refinement refinement, std::size_t memoryCap) {
    try {
        MemoryAccount account(memoryCap);
        return CallTriangle(graph, refinement);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}
