// Shapes and meshes to fill a test's scene with.
#pragma once

#include <string>
#include <vector>

#include "host/driver/scene.h"
#include "host/mesh.h"
#include "host/poly_shape.h"

PolyLine OpenLine(const std::vector<Point3>& points);
PolyLine ClosedLine(const std::vector<Point3>& points);
// Both are closed, level and counter-clockwise.
PolyLine Ring(Point3 centre, float radius, int points = 64);
PolyLine Oblong(Point2 low, Point2 high, float z = 0);
// Ten rings around the origin: ring i has radius 100 - 10 i and height 5 i.
std::vector<PolyLine> HillContours();

// Two triangles, whose shared diagonal is invisible.
Mesh Quad(Point3 a, Point3 b, Point3 c, Point3 d);

standin::Node* AddShape(standin::Scene& scene, std::string name, std::vector<PolyLine> lines);
standin::Node* AddMesh(standin::Scene& scene, std::string name, Mesh mesh);

// The mesh at the end of a node's pipeline, in the node's own space.
Mesh EvaluatedMesh(INode* node);
