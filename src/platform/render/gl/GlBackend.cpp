/*
 * Turns one FramePacket into OpenGL ES calls. Render uploads the instance data, fills the shadow
 * map, draws the scene into an offscreen target, resolves it and then draws the canvases into
 * framebuffer 0. Programs are built at first use and kept, and uniforms shared by a frame's
 * surfaces are set once per program, tracked by frame_. GL state carries over from one pass to the
 * next, so a pass that changes culling, winding or depth state puts it back for the next one.
 * Textures are handed out with a deleter that first checks whether the back end still exists.
 */
#include "platform/render/gl/GlBackend.h"

#include <cstddef>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/GlDevice.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlVertexLayout.h"

namespace sw {

// A GL context must be current, since epoxy answers from it. Versions come as ten times major plus
// minor, so ES 3.0 is 30 and ES 2.0, at 20, is refused. The caller may pass null for error, and
// gets null back on refusal.
std::unique_ptr<RenderBackend> CreateGlBackend(std::string* error) {
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        if (error)
            *error = "the GL context is not OpenGL ES 3.0 or later";
        return nullptr;
    }
    return std::make_unique<gl::GlBackend>();
}

// Looks for a known name anywhere in the string, with case mattering, because drivers add versions
// and other details around it.
bool IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(software) != std::string_view::npos)
            return true;
    return false;
}

namespace gl {
namespace {

std::string GlString(GLenum name) {
    // glGetString gives null on failure, and building a std::string from null is undefined, so
    // failure becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

int GlInt(GLenum name) {
    // A failed query writes nothing, so starting at 0 makes an unsupported name read as 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Dedicated memory in megabytes where the driver offers a way to ask (NVIDIA, AMD); Mesa's
// drivers do not, which leaves 0.
int MemoryMegabytes() {
    constexpr GLenum kNvxDedicatedKb = 0x9047;    // GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
    constexpr GLenum kAtiTextureFreeKb = 0x87FC;  // GL_TEXTURE_FREE_MEMORY_ATI
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        return GlInt(kNvxDedicatedKb) / 1024;
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // This query writes four integers, so the array must have room for four. The first is the
        // free memory in kilobytes at the time of asking: 2097152 gives 2048 megabytes.
        GLint free[4] = {};
        glGetIntegerv(kAtiTextureFreeKb, free);
        return free[0] / 1024;
    }
    return 0;
}

GpuFacts ReadFacts() {
    GpuFacts f;
    f.vendor = GlString(GL_VENDOR);
    f.renderer = GlString(GL_RENDERER);
    f.version = GlString(GL_VERSION);
    f.maxTextureSize = GlInt(GL_MAX_TEXTURE_SIZE);
    f.maxSamples = GlInt(GL_MAX_SAMPLES);
    f.maxDrawBuffers = GlInt(GL_MAX_DRAW_BUFFERS);
    // OpenGL ES 3.0 has array and 3D textures, shadow samplers and instancing; compute came
    // with 3.1.
    f.arrayTextures = f.textures3D = f.shadowSamplers = f.instancing = true;
    // Version 3.1 reads as 31 here.
    f.computeShaders = epoxy_gl_version() >= 31;
    f.sparseTextures = epoxy_has_gl_extension("GL_EXT_sparse_texture");
    f.memoryMegabytes = MemoryMegabytes();
    // Needs f.renderer, so it has to come after the strings are read.
    f.software = IsSoftwareRenderer(f.renderer);
    return f;
}
#ifndef NDEBUG
void GLAPIENTRY OnGlMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei,
                            const GLchar* message, const void*) {
    // Errors are logged at whatever severity; other kinds of message must be of high severity,
    // which keeps driver notes out of the log.
    if (type == GL_DEBUG_TYPE_ERROR || severity == GL_DEBUG_SEVERITY_HIGH)
        log::Error(std::string("GL: ") + message);
}
#endif

// A location below 0 means the program has no such uniform, and the call is skipped. The scale
// multiplies the three colour channels, so red 0.5 at intensity 2 arrives as 1.0; alpha is not
// sent.
void Uniform3(GLint location, Color c, float scale) {
    if (location >= 0)
        glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}
void UniformMatrix(GLint location, const Matrix4x4& m) {
    // GL_FALSE means no transposing: GL takes the sixteen floats column by column, as they lie in
    // memory.
    if (location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}
}  // namespace

// The context must be current before this runs, because geometry_ and canvas_ create GL buffers in
// their own constructors, ahead of this body.
GlBackend::GlBackend() {
    // "llvmpipe (LLVM 15.0.6, 256 bits)" shows as "llvmpipe": the overlay has little room.
    facts_ = ReadFacts();
    // Without a " (" in the string, find gives npos and substr keeps the whole name.
    name_ = facts_.renderer.substr(0, facts_.renderer.find(" ("));
    maxSamples_ = facts_.maxSamples;
#ifndef NDEBUG
    // Debug output is part of the core from ES 3.2, hence the version check before the entry
    // points are used.
    if (epoxy_gl_version() >= 32) {
        glEnable(GL_DEBUG_OUTPUT);
        glDebugMessageCallback(OnGlMessage, nullptr);
    }
#endif

    // GlCanvas binds this one white pixel for quads without a texture, so the same program draws
    // both kinds. With every byte 0xFF, byte order does not matter.
    const uint32_t whitePixel = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Billboards: a unit square of corners, and a per-instance stream of Billboard records.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &billboardVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Two floats a corner make the stride of 8 bytes. The corners run in triangle strip order, so
    // four of them give two triangles.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, Offset(0));
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    // A divisor of 1 moves these attributes on once per billboard, while attribute 0 moves on per
    // corner. Their pointers are set for each batch in DrawBillboards.
    for (GLuint a : {1u, 2u}) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    EnableAttributes(sizeof(LineVertex),
                     {{kAttrPosition, 3, GL_FLOAT, false, offsetof(LineVertex, position)},
                      {kAttrColor, 4, GL_UNSIGNED_BYTE, true, offsetof(LineVertex, color)}});
    glBindVertexArray(0);
}

// Needs the context still current. The members are destroyed after this body, alive_ first, so a
// texture released later finds its weak pointer expired and makes no GL call.
GlBackend::~GlBackend() {
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteBuffers(1, &billboardVbo_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
}

// Fills the slot on first use and returns the same program afterwards. The slot keeps ownership;
// the result is null when the build fails, and callers then skip their drawing.
Program* GlBackend::Build(std::unique_ptr<Program>& slot, std::string_view name,
                          const char* defines, const char* vs, const char* fs) {
    if (!slot)
        slot = Program::Build(name, defines, vs, fs);
    return slot.get();
}

// Each combination of feature bits has its own program, built when first met and found by the bits
// afterwards. kLit with kTextured, for example, compiles the shared source under "#define LIT" and
// "#define TEXTURED". The map owns the program.
Program* GlBackend::Surface(uint32_t features) {
    auto it = surfaces_.find(features);
    if (it != surfaces_.end())
        return it->second.get();
    std::string defines;
    if (features & kLit)
        defines += "#define LIT\n";
    if (features & kTextured)
        defines += "#define TEXTURED\n";
    if (features & kGray)
        defines += "#define GRAY\n";
    if (features & kShadowHard)
        defines += "#define SHADOW_HARD\n";
    if (features & kShadowSoft)
        defines += "#define SHADOW_SOFT\n";
    if (features & kWorldSpace)
        defines += "#define WORLD_SPACE\n";
    auto program = Program::Build("surface", defines, kSurfaceVertex, kSurfaceFragment);
    // Taken before the move, which leaves program empty.
    Program* raw = program.get();
    surfaces_.emplace(features, std::move(program));  // a failed build stays null: logged once
    return raw;
}

// The program must already be in use, since glUniform calls act on the current one. Uniform values
// stay with their program, so the stamp lets later batches of the same frame return at once.
void GlBackend::SetFrameUniforms(Program& p, const FramePacket& f) {
    if (p.frameStamp == frame_)
        return;
    p.frameStamp = frame_;
    const Lighting& l = f.lighting;
    UniformMatrix(p.Uniform("uViewProj"), f.viewProjection);
    if (GLint toSun = p.Uniform("uToSun"); toSun >= 0) {
        // The shader gets the direction towards the sun, the reverse of the way the light travels:
        // a sun shining straight down, (0, -1, 0), becomes (0, 1, 0).
        Vector3 d = -l.sunDirection.Normalized();
        glUniform3f(toSun, d.x, d.y, d.z);
    }
    Uniform3(p.Uniform("uSun"), l.sunColor, l.sunIntensity);
    Uniform3(p.Uniform("uSky"), l.skyColor, l.hemisphereIntensity);
    Uniform3(p.Uniform("uGround"), l.groundColor, l.hemisphereIntensity);
    Uniform3(p.Uniform("uAmbient"), l.ambientColor, l.ambientIntensity);
    UniformMatrix(p.Uniform("uShadowMatrix"), f.shadowViewProjection);
    if (GLint o = p.Uniform("uNormalOffset"); o >= 0)
        glUniform1f(o, f.shadowTexelWorld);
    if (GLint t = p.Uniform("uShadowTexel"); t >= 0) {
        // One texel as a fraction of the map: 1/2048 for a resolution of 2048. With no map the
        // size is 0, which avoids dividing by zero.
        float texel =
            shadow_.resolution() > 0 ? 1.0f / static_cast<float>(shadow_.resolution()) : 0;
        glUniform2f(t, texel, texel);
    }
    if (GLint s = p.Uniform("uShadowStrength"); s >= 0)
        glUniform1f(s, l.shadowStrength);
}

// The order of passes matters: instances are uploaded before a pass reads them, the shadow map is
// drawn before surfaces sample it, and the canvases go over the finished scene.
void GlBackend::Render(const FramePacket& f, FrameStats& stats) {
    stats = {};
    // A new number makes the stamps left by the previous frame stale, so each surface program gets
    // this frame's uniforms again.
    ++frame_;
    lastWidth_ = f.width;
    lastHeight_ = f.height;
    // Static chunks are already in world space: their rows read these constants.
    glVertexAttrib4f(kAttrRow0, 1, 0, 0, 0);
    // These values belong to the context, not to a vertex array, and apply wherever the array for
    // that attribute is disabled. Together the three rows form an identity transform without
    // translation.
    glVertexAttrib4f(kAttrRow1, 0, 1, 0, 0);
    glVertexAttrib4f(kAttrRow2, 0, 0, 1, 0);
    geometry_.UploadInstances(f.instances);
    glFrontFace(GL_CW);  // see MeshData: outward faces wind clockwise on screen

    // Stays false when shadows are off or the map has no framebuffer; lit surfaces then use the
    // variant without shadows.
    bool shadowed = false;
    if (f.hasCamera && f.shadows) {
        shadow_.Ensure(f.settings.shadowResolution, f.settings.shadows == ShadowQuality::Soft);
        if (shadow_.framebuffer()) {
            ShadowPass(f, stats);
            shadowed = true;
        }
    }

    scene_.Ensure(f.width, f.height, f.settings.antiAliasing);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer());
    glViewport(0, 0, f.width, f.height);
    glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1);
    // glClear obeys the write masks, and GlCanvas::Draw leaves depth writes off, so without this
    // the depth of the last frame would survive the clear.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (f.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        // The shadow map stays on unit 1 for the whole scene; materials put their own textures on
        // unit 0.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowed ? shadow_.texture() : 0);
        for (const auto& b : f.opaque)
            DrawBatch(f, b, shadowed, stats);
        glEnable(GL_BLEND);
        // See-through surfaces are still tested against the opaque depth but write none, so they
        // do not hide one another. They blend in the order the packet lists them.
        glDepthMask(GL_FALSE);
        for (const auto& b : f.transparent)
            DrawBatch(f, b, shadowed, stats);
        DrawBillboards(f, stats);
        DrawLines(f, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    scene_.Resolve();

    // Canvases go to the window itself in list order, a later one over an earlier one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, f.width, f.height);
    if (!f.canvases.empty()) {
        if (Program* p = Build(canvasProgram_, "canvas", "", kCanvasVertex, kCanvasFragment))
            for (const Canvas2D* c : f.canvases)
                canvas_.Draw(*c, f.width, f.height, *p, white_, stats.drawCalls);
    }
    // With no vertex array bound, a later element buffer binding cannot change the last one used.
    glBindVertexArray(0);
#ifndef NDEBUG
    // GL keeps an error until it is read, so one raised between frames, by a texture upload for
    // instance, is reported here too.
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        log::Error("GL error " + std::to_string(e) + " in a frame");
#endif
}

// Draws the casters' depth as seen through the shadow matrix. It leaves the shadow framebuffer and
// viewport bound, and Render sets its own afterwards.
void GlBackend::ShadowPass(const FramePacket& f, FrameStats& stats) {
    Program* p = Build(depth_, "depth", "", kDepthVertex, kDepthFragment);
    if (!p)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_.framebuffer());
    glViewport(0, 0, shadow_.resolution(), shadow_.resolution());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Back faces into the map: the lit faces then never shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depth away by an amount that grows with the slope of the face, plus one smallest
    // depth step.
    glPolygonOffset(1.0f, 1.0f);
    glUseProgram(p->id());
    UniformMatrix(p->Uniform("uViewProj"), f.shadowViewProjection);
    for (const auto& b : f.shadowCasters) {
        // Mirroring reverses the winding of triangles on screen, so the front side is swapped for
        // this batch and put back after it; otherwise the wrong faces would be culled.
        if (b.mirrored)
            glFrontFace(GL_CCW);
        // A chunk index of 0 or more means static geometry drawn once; a negative one means a run
        // of instances of a mesh.
        if (b.chunk >= 0) {
            const GpuMesh& m = geometry_.ChunkShadow(*f.chunks, b.chunk);
            glBindVertexArray(m.vao);
            glDrawElements(GL_TRIANGLES, m.indexCount, m.indexType, nullptr);
            stats.triangles += m.indexCount / 3;
        } else {
            const GpuMesh& m = geometry_.Mesh(*f.meshes, b.mesh);
            glBindVertexArray(m.vao);
            // Has to follow glBindVertexArray, as it writes the attribute pointers into the bound
            // vertex array.
            geometry_.BindInstances(b.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, m.indexType, nullptr,
                                    static_cast<GLsizei>(b.instanceCount));
            // A mesh of 36 indices drawn 5 times counts as 12 * 5 = 60 triangles.
            stats.triangles += m.indexCount / 3 * static_cast<int>(b.instanceCount);
        }
        if (b.mirrored)
            glFrontFace(GL_CW);
        ++stats.drawCalls;
        ++stats.shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

// Works out the feature bits from the material and the batch, fetches the matching program and
// draws. Blend factors are set for opaque batches too, but have no effect there because Render has
// blending off.
void GlBackend::DrawBatch(const FramePacket& f, const sw::DrawBatch& b, bool shadowed,
                          FrameStats& stats) {
    const Material& mat = *b.material;
    const bool lit = mat.shader() == ShaderKind::Lit;
    uint32_t features = lit ? static_cast<uint32_t>(kLit) : 0u;
    // A handle of 0 names no GL texture, so such a material is drawn as untextured.
    if (mat.texture() && mat.texture()->handle())
        features |= kTextured;
    // The presence of the value selects the variant, whatever the value is.
    if (mat.HasFloat("_GrayRange"))
        features |= kGray;
    if (lit && shadowed)
        features |= f.settings.shadows == ShadowQuality::Soft ? kShadowSoft : kShadowHard;
    if (b.chunk >= 0)
        features |= kWorldSpace;
    Program* p = Surface(features);
    if (!p)
        return;
    glUseProgram(p->id());
    SetFrameUniforms(*p, f);
    Color base = mat.BaseColor();
    if (GLint c = p->Uniform("uBaseColor"); c >= 0)
        glUniform4f(c, base.r, base.g, base.b, base.a);
    // Floats the chosen variant has no uniform for are passed over, so a material may carry values
    // for other variants.
    for (const auto& [name, value] : mat.floats())
        if (GLint u = p->Uniform(name); u >= 0)
            glUniform1f(u, value);
    if (features & kTextured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mat.texture()->handle());
    }
    // For colour 0.8 at alpha 0.5 over 0.6, additive gives 0.4 + 0.6 = 1.0 and the normal mode 0.4
    // + 0.3 = 0.7. The last two factors leave the target's alpha as it was.
    if (mat.blend() == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (b.mirrored)
        glFrontFace(GL_CCW);
    if (b.chunk >= 0) {
        const GpuMesh& m = geometry_.Chunk(*f.chunks, b.chunk);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, m.indexType, nullptr);
        stats.triangles += m.indexCount / 3;
        ++stats.staticChunks;
    } else {
        const GpuMesh& m = geometry_.Mesh(*f.meshes, b.mesh);
        glBindVertexArray(m.vao);
        geometry_.BindInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, m.indexType, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
        stats.triangles += m.indexCount / 3 * static_cast<int>(b.instanceCount);
        stats.instances += static_cast<int>(b.instanceCount);
    }
    if (b.mirrored)
        glFrontFace(GL_CW);
    ++stats.drawCalls;
}

// Uploads the billboards of every batch in one go, then draws each batch from its own part of the
// buffer. Render has already turned blending on and depth writes off.
void GlBackend::DrawBillboards(const FramePacket& f, FrameStats& stats) {
    if (f.billboards.empty())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.billboards.size() * sizeof(Billboard)),
                 f.billboards.data(), GL_STREAM_DRAW);
    glBindVertexArray(quadVao_);
    // The strip's first triangle runs counterclockwise in corner space, against the clockwise
    // front set for the frame, so culling could remove the quads.
    glDisable(GL_CULL_FACE);
    for (const auto& batch : f.billboardBatches) {
        const bool textured = batch.texture && batch.texture->handle();
        Program* p = textured
                         ? Build(billboardTextured_, "billboard", "#define TEXTURED\n",
                                 kBillboardVertex, kBillboardFragment)
                         : Build(billboard_, "billboard", "", kBillboardVertex, kBillboardFragment);
        if (!p)
            continue;
        glUseProgram(p->id());
        UniformMatrix(p->Uniform("uViewProj"), f.viewProjection);
        glUniform3f(p->Uniform("uRight"), f.cameraRight.x, f.cameraRight.y, f.cameraRight.z);
        glUniform3f(p->Uniform("uUp"), f.cameraUp.x, f.cameraUp.y, f.cameraUp.z);
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture->handle());
        }
        glBlendFuncSeparate(GL_SRC_ALPHA, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                            GL_ONE);
        // ES 3.0 cannot start an instanced draw at a given instance, so the start goes into the
        // attribute offsets: first = 10 skips ten records. billboardVbo_ must still be bound,
        // because each pointer call records the current array buffer.
        size_t base = static_cast<size_t>(batch.first) * sizeof(Billboard);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard), Offset(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                              Offset(base + offsetof(Billboard, color)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
        stats.triangles += 2 * static_cast<int>(batch.count);
    }
    glEnable(GL_CULL_FACE);
}

// Each pair of vertices is one segment, so 6 vertices draw 3 lines. Blending is still on from
// Render.
void GlBackend::DrawLines(const FramePacket& f, FrameStats& stats) {
    if (f.lines.empty())
        return;
    Program* p = Build(line_, "line", "", kLineVertex, kLineFragment);
    if (!p)
        return;
    glUseProgram(p->id());
    UniformMatrix(p->Uniform("uViewProj"), f.viewProjection);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.lines.size() * sizeof(LineVertex)),
                 f.lines.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);  // debug lines show through everything
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(f.lines.size()));
    glEnable(GL_DEPTH_TEST);
    ++stats.drawCalls;
}

std::shared_ptr<Texture> GlBackend::CreateTexture(const Image& image, const TextureOptions& o) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Pixel store settings belong to the context, so they are set before each upload and not
    // assumed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    GLint mag = o.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter is chosen just when the levels will exist; without them the texture would be
    // incomplete.
    GLint min = o.mipmaps ? (o.filter == TextureFilter::Nearest ? GL_NEAREST_MIPMAP_NEAREST
                                                                : GL_LINEAR_MIPMAP_LINEAR)
                          : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = o.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (o.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The deleter holds a weak pointer and not the back end itself, so a texture neither keeps the
    // back end alive nor touches it once it is gone. Releasing a texture earlier than that needs
    // the context current.
    std::weak_ptr<char> alive = alive_;
    return std::make_shared<Texture>(image.width, image.height, id, [alive](uint32_t handle) {
        if (alive.expired())
            return;  // the device went first and took its textures along
        GLuint name = handle;
        glDeleteTextures(1, &name);
    });
}

// The image is the whole picture at the texture's size, of which the given rows are sent. Anything
// else is ignored: with height 256, first row 200 and 57 rows reach 257 and nothing is uploaded.
void GlBackend::UpdateTexture(const Texture& texture, const Image& image, int firstRow, int rows) {
    if (!texture.handle() || image.width != texture.width() || image.height != texture.height() ||
        firstRow < 0 || rows <= 0 || firstRow + rows > image.height)
        return;
    glBindTexture(GL_TEXTURE_2D, texture.handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Row(firstRow));
}

// Gives nothing before the first Render with a real size. It reads the window's framebuffer, so
// call it before the buffers are swapped, after which the contents are undefined. The read waits
// for the device to finish drawing.
std::optional<Image> GlBackend::ReadFrame() {
    if (lastWidth_ <= 0 || lastHeight_ <= 0)
        return std::nullopt;
    Image image(lastWidth_, lastHeight_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, lastWidth_, lastHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipRows();  // GL reads from the bottom row up
    return image;
}

}  // namespace gl
}  // namespace sw
