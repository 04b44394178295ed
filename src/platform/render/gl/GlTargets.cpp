/*
 * Creates and replaces the framebuffers that are drawn into before the window. Each Ensure does
 * nothing while the settings are unchanged; otherwise it releases the old objects, builds new ones
 * and checks that the driver accepts them. On refusal it logs a warning and leaves framebuffer()
 * at 0. For the scene, Ensure comes before drawing and Resolve after it.
 */
#include "platform/render/gl/GlTargets.h"

#include <string>

#include "platform/base/Log.h"

namespace sw::gl {

// Framebuffer 0 has to be bound, because the query reads the bound one.
SceneTarget::SceneTarget() {
    GLint alpha = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    // GL resolves samples only between matching colour formats, so the buffer follows the window's
    // alpha.
    colorFormat_ = alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

void SceneTarget::Ensure(int width, int height, int samples) {
    if (samples <= 0) {
        Release();
        return;
    }
    if (fbo_ && width == width_ && height == height_ && samples == samples_)
        return;
    Release();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat_, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Colour and depth need the same sample count for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::Warning("no " + std::to_string(samples) +
                     "x anti-aliased buffer on this device; drawing without");
        Release();
        return;
    }
    // Recorded only on success, so the early return above never matches a refused buffer.
    width_ = width;
    height_ = height;
    samples_ = samples;
}

void SceneTarget::Resolve() const {
    if (!fbo_)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisampled source cannot be scaled, so both rectangles are equal. Depth is not copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::Release() {
    if (fbo_)
        glDeleteFramebuffers(1, &fbo_);
    if (color_)
        glDeleteRenderbuffers(1, &color_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless, such as the destructor's after Ensure(…, 0).
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

void ShadowTarget::Ensure(int resolution, bool soft) {
    if (fbo_ && resolution == resolution_ && soft == soft_)
        return;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Hard shadows compare one texel; soft ones let the sampler blend four comparisons.
    GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields a comparison instead of a depth: against a stored 0.4, a reference of
    // 0.3 gives 1 (lit) and 0.6 gives 0 (shaded).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off for this
    // framebuffer.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::Warning("no shadow map on this device; drawing without shadows");
        Release();
        return;
    }
    resolution_ = resolution;
    soft_ = soft;
}

void ShadowTarget::Release() {
    if (fbo_)
        glDeleteFramebuffers(1, &fbo_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    resolution_ = 0;
}

}  // namespace sw::gl
