#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "engine/draw/bitmap.h"
#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"

/// Owners of OpenGL's objects. Only the display's own code includes this folder.
namespace quenzel::gl {

template <void (*Make)(GLsizei, GLuint*), void (*Release)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &name); }
    ~Name() { Release(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

class Texture {
public:
    void Upload(const Bitmap& bitmap, bool mipmapped = false, bool repeats = false);
    /// Takes the pixels of the bound target, whose bottom row comes first.
    void CopyTarget(glm::ivec2 size);
    void Bind(int unit) const;

private:
    Name<glGenTextures, glDeleteTextures> name;
};

/// Vertices and their indices.
class Geometry {
public:
    explicit Geometry(const Mesh& mesh);
    /// All batches in one, in order.
    explicit Geometry(std::span<const Painter::Batch> batches);

    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                std::initializer_list<int> attributeFloats);

    Name<glGenVertexArrays, glDeleteVertexArrays> layout;
    Name<glGenBuffers, glDeleteBuffers> vertexBuffer, indexBuffer;
};

/// A colour and a depth buffer to draw into.
class Target {
public:
    /// With `samples` above 0 edges are smoothed, and the target has to be copied before it can be read.
    explicit Target(glm::ivec2 size, int samples = 0);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// Copies its colours to a place in another framebuffer, where 0 is the window.
    void CopyTo(GLuint other, glm::ivec2 corner = {0, 0}) const;
    Bitmap Read() const;
    GLuint Framebuffer() const { return framebuffer; }

private:
    glm::ivec2 size;
    Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    Name<glGenRenderbuffers, glDeleteRenderbuffers> color, depth;
};

}  // namespace quenzel::gl
