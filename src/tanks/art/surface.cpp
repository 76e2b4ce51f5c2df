#include "tanks/art/surface.h"

#include "tanks/art/spline.h"

namespace quenzel {

void AddSurface(Mesh& mesh, glm::ivec2 cells, bool closed, const std::function<MeshVertex(float u, float v)>& shape) {
    const int first = Count(mesh.vertices);
    const int columns = closed ? cells.x : cells.x + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.vertices.emplace_back(shape(Share(column, cells.x), Share(row, cells.y))).normal = Vec3(0);
        }
    }

    const auto addTriangle = [&](int a, int b, int c) {
        constexpr float NoArea = 1e-12f;
        const Vec3 corner = mesh.vertices[a].position;
        const Vec3 facing = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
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
    for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.normal = Normalized(vertex.normal);
}

}  // namespace quenzel
