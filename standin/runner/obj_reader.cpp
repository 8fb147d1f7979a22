/*
 * Reads OBJ text line by line into a shape and a triangle mesh. The first word of a line picks its
 * handler, and points, the material and the latest line carry over to later statements, so an
 * index can refer only to points that stand above it. Polygons are divided into triangles as they
 * come, while texture coordinates gather aside and join the mesh at the end. The first fault stops
 * the reading and leaves the caller's model as it was.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "runner/obj.h"
#include "runner/polygon.h"

namespace standin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Groups, normals and the like, which mean nothing to a terrain.
constexpr std::string_view kIgnoredStatements[] = {"", "o", "g", "s", "vn", "vp", "p", "mtllib"};

// Removes the text up to and including the next separator, and answers what came before that.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the minimum keeps the count within it.
    // Cutting "7//3" at slashes gives "7", then nothing, then "3".
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Empty when there is none left.
std::string_view TakeWord(std::string_view& text) {
    // The carriage return is a blank here, so lines that end in CR LF leave nothing stray on their
    // last word.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    const char* begin = std::find_if_not(text.begin(), text.end(), isBlank);
    const char* end = std::find_if(begin, text.end(), isBlank);
    text = {end, text.end()};
    return {begin, end};
}

template <typename Number>
std::optional<Number> Parse(std::string_view word) {
    // from_chars accepts no leading plus, so it is removed, but not before a minus: "+-5" would
    // otherwise pass as -5.
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The number must use up the whole word, so "1.5x" is refused and so is an empty word.
    return error == std::errc{} && end == word.end() ? std::optional(number) : std::nullopt;
}

std::optional<float> ParseFinite(std::string_view word) {
    // from_chars also reads "inf" and "nan", which end here.
    if (const auto number = Parse<float>(word)) return std::isfinite(*number) ? number : std::nullopt;
    // A program that works in double precision may write what is too small for a float.
    const auto wide = Parse<double>(word);
    // Tells too small from too large after the float has failed: 1e-60 becomes 0, while 1e60 is
    // refused.
    return wide && std::abs(*wide) < 1 ? std::optional(0.0f) : std::nullopt;
}

// Numbers after the third, a weight or a colour, are checked and dropped.
Fault ReadPoint(std::string_view words, int fewest, std::vector<Point3>& points) {
    // Coordinates that are left out stay zero: "vt 0.5" gives 0.5, 0, 0.
    std::array<float, 3> xyz{};
    int count = 0;
    for (std::string_view word; !(word = TakeWord(words)).empty(); ++count) {
        const std::optional<float> number = ParseFinite(word);
        if (!number) return Fault(Quoted(word) + " is not a finite number");
        if (count < std::ssize(xyz)) xyz[count] = *number;
    }
    if (count < fewest) return Fault("a coordinate is missing");
    points.push_back({xyz[0], xyz[1], xyz[2]});
    return {};
}

// Indices count from 1, or from -1 backwards, among the points read so far.
Fault ReadIndex(std::string_view word, const std::vector<Point3>& points, std::vector<DWORD>& indices) {
    const auto number = Parse<std::ptrdiff_t>(word);
    if (!number) return Fault(Quoted(word) + " is not an index");
    // With five points read, 5 and -1 both become position 4. A 0 becomes 5 and so fails the range
    // check.
    const std::ptrdiff_t index = *number > 0 ? *number - 1 : std::ssize(points) + *number;
    if (index < 0 || index >= std::ssize(points)) return Fault("index " + std::to_string(*number) + " is out of range");
    indices.push_back(static_cast<DWORD>(index));
    return {};
}

MtlID MaterialNamed(std::string_view name) {
    if (!name.starts_with(kObjMaterialPrefix)) return 0;
    const int id = Parse<int>(name.substr(kObjMaterialPrefix.size())).value_or(0);
    // Stored IDs count from 0, so "id_3" gives 2. A number that is unreadable, below 1 or too
    // large for the type gives 0, and the test comes before the narrowing that would wrap it.
    return id >= 1 && id - 1 <= std::numeric_limits<MtlID>::max() ? id - 1 : 0;
}

class ObjReader {
public:
    Fault ReadStatement(std::string_view words) {
        const std::string_view keyword = TakeWord(words);
        if (keyword == "v") return ReadPoint(words, 3, model.mesh.verts);
        if (keyword == "vt") return ReadPoint(words, 1, texture.tv);
        if (keyword == "l") return ReadLine(words);
        if (keyword == "f") return ReadFace(words);
        if (keyword == "usemtl") {
            material = MaterialNamed(TakeWord(words));
        } else if (std::count(std::begin(kIgnoredStatements), std::end(kIgnoredStatements), keyword) == 0) {
            // Blank lines do not get here, because the empty keyword is among the ignored ones.
            return Fault("unknown statement " + Quoted(keyword));
        }
        return {};
    }

    ObjModel Finish() {
        // AddTriangle adds at most one texture entry for a face, so equal counts mean that no face
        // went without. Otherwise the entries would not line up with the faces, and the channel is
        // dropped. The members are moved out, so this must be the last call on the reader.
        if (!texture.tf.empty() && texture.tf.size() == model.mesh.faces.size()) {
            model.mesh.maps[kObjChannel] = std::move(texture);
        }
        return std::move(model);
    }

private:
    // A corner is `vertex`, `vertex/texture`, `vertex/texture/normal` or `vertex//normal`.
    Fault ReadCorners(std::string_view words) {
        corners.clear();
        textureCorners.clear();
        for (std::string_view word; !(word = TakeWord(words)).empty();) {
            if (Fault fault = ReadIndex(TakeUntil(word, '/'), model.mesh.verts, corners)) return fault;
            const std::string_view textureIndex = TakeUntil(word, '/');
            // A corner such as "3//7" has no texture index, which leaves textureCorners shorter
            // than corners. The normal's index is never looked at.
            if (textureIndex.empty()) continue;
            if (Fault fault = ReadIndex(textureIndex, texture.tv, textureCorners)) return fault;
        }
        return {};
    }

    Fault ReadLine(std::string_view words) {
        if (Fault fault = ReadCorners(words)) return fault;
        if (corners.size() < 2) return Fault("a line needs two points");
        std::vector<PolyLine>& lines = model.shape.lines;
        // The statements "l 1 2", "l 2 3" and "l 3 1" give one closed line of three points: the
        // second and third start at lineEnd, and the third ends at lineStart.
        if (lines.empty() || lines.back().closed || corners.front() != lineEnd) {
            lineStart = corners.front();
            lines.emplace_back().Append({model.mesh.verts[lineStart]});
        }
        lineEnd = corners.back();

        PolyLine& line = lines.back();
        line.closed = lineEnd == lineStart;
        // The closing index stands for the point that began the line, which must not be stored
        // twice.
        if (line.closed) corners.pop_back();
        // The first corner's point is already in the line, either from its opening or as the end
        // of the statement before.
        for (const DWORD corner : std::span(corners).subspan(1)) line.Append({model.mesh.verts[corner]});
        return {};
    }

    Fault ReadFace(std::string_view words) {
        if (Fault fault = ReadCorners(words)) return fault;
        if (corners.size() < 3) return Fault("a face needs three corners");
        std::vector<Point3> polygon;
        for (const DWORD corner : corners) polygon.push_back(model.mesh.verts[corner]);
        for (const std::array<int, 3>& triangle : DividePolygon(polygon)) AddTriangle(triangle);
        return {};
    }

    // The triangle holds positions in the statement's corner list, not vertex indices, so the same
    // three pick from corners and from textureCorners.
    void AddTriangle(const std::array<int, 3>& triangle) {
        const auto pick = [&](const std::vector<DWORD>& from) {
            return std::array{from[triangle[0]], from[triangle[1]], from[triangle[2]]};
        };
        Face face{.v = pick(corners), .smGroup = 1};
        for (int edge = 0; edge < 3; ++edge) {
            // A side is visible if its ends are neighbours in the polygon. In a quad's triangle 0,
            // 2, 3 the side from 0 to 2 is a diagonal, while 2 to 3 and, by the remainder, 3 to 0
            // are marked with bits 1 and 2.
            const bool onOutline = (triangle[edge] + 1) % std::ssize(corners) == triangle[(edge + 1) % 3];
            if (onOutline) face.flags |= 1 << edge;
        }
        face.setMatID(material);
        model.mesh.faces.push_back(face);
        if (textureCorners.size() == corners.size()) texture.tf.push_back({pick(textureCorners)});
    }

    ObjModel model;
    MeshMap texture;
    MtlID material = 0;
    // The first and the last index of the latest line.
    DWORD lineStart = 0;
    DWORD lineEnd = 0;
    // Of the statement being read.
    std::vector<DWORD> corners;
    std::vector<DWORD> textureCorners;
};

}  // namespace

Fault ReadObj(std::string_view text, ObjModel& model) {
    // Left in place, the mark would stick to the first keyword and make it unknown.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ObjReader reader;
    // Blank and comment lines are counted too, so a fault names the line's true place in the text.
    for (std::size_t number = 1; !text.empty(); ++number) {
        std::string_view line = TakeUntil(text, '\n');
        if (Fault fault = reader.ReadStatement(TakeUntil(line, '#'))) return fault.In("line " + std::to_string(number));
    }
    model = reader.Finish();
    return {};
}

}  // namespace standin
