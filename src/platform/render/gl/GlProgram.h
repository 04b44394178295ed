#pragma once
// Compiled GLSL ES programs, and the shader sources of the renderer. Internal to the GL back end.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sw::gl {

// Variant bits of the surface shader.
enum SurfaceFeature : uint32_t {
    kLit = 1u << 0,
    kTextured = 1u << 1,
    kGray = 1u << 2,
    kShadowHard = 1u << 3,
    kShadowSoft = 1u << 4,
    kWorldSpace = 1u << 5,  // merged static geometry: positions and normals already in the world
};

class Program {
public:
    // Compiles and links; on failure logs the driver's message and answers null.
    static std::unique_ptr<Program> Build(std::string_view name, std::string_view defines,
                                          std::string_view vertex, std::string_view fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint id() const { return id_; }
    // -1 when the program has no such uniform (it may have been optimised away).
    GLint Uniform(std::string_view name);

    uint64_t frameStamp = 0;  // the frame whose shared uniforms it last received

private:
    explicit Program(GLuint id) : id_(id) {}
    GLuint id_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

// Shader sources (GLSL ES 3.00).
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

// Attribute slots shared by every mesh program.
enum Attribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColor = 3,
    kAttrRow0 = 4,
    kAttrRow1 = 5,
    kAttrRow2 = 6,
    kAttrLit = 7,  // baked light of merged geometry
    kAttrSunlit = 8,
};

}  // namespace sw::gl
