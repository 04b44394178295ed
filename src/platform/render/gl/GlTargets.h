#pragma once
// Off-screen targets: the multisampled scene buffer (resolved into the window) and the sun's
// shadow map.
#include <epoxy/gl.h>

namespace sw::gl {

class SceneTarget {
public:
    // Resolving needs the window's own pixel format, so it is read once at start.
    SceneTarget();
    ~SceneTarget() { Release(); }
    // Makes sure a multisampled buffer of this size exists; samples 0 releases it.
    void Ensure(int width, int height, int samples);
    GLuint framebuffer() const { return fbo_; }  // 0: draw straight into the window
    int samples() const { return samples_; }
    // Copies the resolved picture into the window's back buffer.
    void Resolve() const;

private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLenum colorFormat_ = GL_RGBA8;
    int width_ = 0, height_ = 0, samples_ = 0;
};

class ShadowTarget {
public:
    ~ShadowTarget() { Release(); }
    void Ensure(int resolution, bool soft);
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    int resolution() const { return resolution_; }

private:
    void Release();
    GLuint fbo_ = 0, texture_ = 0;
    int resolution_ = 0;
    bool soft_ = false;
};

}  // namespace sw::gl
