/*
 * Builds a grid of vertices from a callback, joins it into triangles and derives smooth normals.
 * The normal fields first serve as sums: AddSurface zeroes them, each triangle adds its facing to
 * its three corners, and FinishNormals turns the sums into unit vectors row by row, so it has to
 * run last.
 */
#include "tanks/art/surface.h"

#include <span>

#include "tanks/art/spline.h"

namespace quenzel {
namespace {

/// A row that has shrunk to a point is a pole, where all vertices face the same way.
void FinishNormals(std::span<MeshVertex> row) {
    constexpr float SamePlace = 1e-4f;
    Vec3 sum(0);
    bool isPole = true;
    for (const MeshVertex& vertex : row) {
        sum += vertex.normal;
        isPole &= glm::distance(vertex.position, row.front().position) < SamePlace;
    }
    for (MeshVertex& vertex : row) vertex.normal = Normalized(isPole ? sum : vertex.normal);
}

}  // namespace

void AddSurface(Mesh& mesh, glm::ivec2 cells, bool closed, const std::function<MeshVertex(float u, float v)>& shape) {
    const int first = Count(mesh.vertices);
    // A closed grid stores no second copy of its first column: 8 cells need 8 columns, and the
    // modulo below joins column 7 to column 0. An open one needs 9.
    const int columns = closed ? cells.x : cells.x + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.vertices.emplace_back(shape(Share(column, cells.x), Share(row, cells.y))).normal = Vec3(0);
        }
    }

    const auto addTriangle = [&](int a, int b, int c) {
        constexpr float NoArea = 1e-9f;
        const Vec3 corner = mesh.vertices[a].position;
        const Vec3 facing = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
        // Triangles at a pole collapse to a line. They are dropped here, before normalize would
        // divide by zero.
        if (glm::dot(facing, facing) < NoArea) return;
        for (const int index : {a, b, c}) {
            mesh.indices.push_back(index);
            mesh.vertices[index].normal += glm::normalize(facing);
        }
    };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const int a = first + row * columns + column, b = first + row * columns + (column + 1) % columns;
            addTriangle(a, a + columns, b + columns);
            addTriangle(a, b + columns, b);
        }
    }
    for (int row = 0; row <= cells.y; ++row)
        FinishNormals(std::span(mesh.vertices).subspan(first + row * columns, columns));
}

}  // namespace quenzel
