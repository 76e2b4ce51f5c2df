/*
 * Wraps textures, vertex data and framebuffers in owners that create their OpenGL names on
 * construction and delete them on destruction. The methods work through OpenGL's global bindings
 * and leave them changed, so callers must bind what they need next. Bitmaps go up to textures as
 * they are, while `Target::Read` turns the rows over on the way back.
 */
#include "engine/draw/gl/objects.h"

namespace quenzel::gl {
namespace {

void SetSampling(bool mipmapped, bool repeats) {
    // OpenGL's default filter expects mipmaps, and a texture without them would be incomplete
    // under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

/// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

void Texture::Upload(const Bitmap& bitmap, bool mipmapped, bool repeats) {
    const bool grey = bitmap.channels == Bitmap::Grey;
    Bind(0);
    // Rows are packed without gaps. By default OpenGL assumes multiples of 4 bytes, and would read
    // a grey row of 5 pixels as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_R8 : GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, grey ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    SetSampling(mipmapped, repeats);
    // Mipmaps are derived from the full-size level, so this has to follow the upload.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::CopyTarget(glm::ivec2 size) {
    Bind(0);
    // Reads whichever framebuffer is bound for reading, which must not be multisampled.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, size.x, size.y, 0);
    SetSampling(false, false);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

Geometry::Geometry(const Mesh& mesh) {
    // Floats per attribute, in the order of the vertex's fields; they become the shader's
    // attributes 0 to 3.
    Upload(mesh.vertices, mesh.indices, {3, 3, 4, 4});
}

Geometry::Geometry(std::span<const Painter::Batch> batches) {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Painter::Batch& batch : batches) {
        // Has to run before this batch's vertices are added: after a first batch of 4 vertices,
        // index 2 of the second becomes 6.
        for (const std::uint32_t index : batch.indices) indices.push_back(index + Count(vertices));
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    Upload(vertices, indices, {2, 4, 2, 2});
}

template <class Vertex>
void Geometry::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                      std::initializer_list<int> attributeFloats) {
    // The vertex array records the index buffer and the attributes bound below, so that `Draw`
    // needs to bind nothing else.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    GLuint attribute = 0;
    std::size_t offset = 0;
    for (const int floats : attributeFloats) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
        offset += floats * sizeof(float);
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Offset(firstIndex * sizeof(GLuint)));
}

Target::Target(glm::ivec2 size, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum slot) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this makes ordinary storage, which can be read directly.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint other, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    const glm::ivec2 far = corner + size;
    // Both rectangles have the same size, so pixels map one to one; from a multisampled target the
    // copy also merges the samples.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, far.x, far.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // OpenGL returns the bottom row first, and a `Bitmap` starts with the top one.
    bitmap.FlipRows();
    return bitmap;
}

}  // namespace quenzel::gl
