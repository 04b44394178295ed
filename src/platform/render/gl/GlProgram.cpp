/*
 * Turns GLSL ES text into linked GL programs and holds the shader text of the renderer.
 * Program::Build compiles a vertex and a fragment stage through Compile, links them and returns an
 * owner of the GL program, or null if a step fails. Variants come from the defines, which are put
 * in front of both stages, so one pair of sources serves several feature sets. Program::Uniform
 * remembers the locations it looks up, and Build already uses it to assign the texture units. The
 * GL calls need a current context.
 */
#include "platform/render/gl/GlProgram.h"

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace sw::gl {
namespace {

// Returns a shader the caller must delete, or 0 after logging the driver's message. The views need
// no terminating null, because they are joined into one string first.
GLuint Compile(GLenum type, std::string_view name, std::string_view defines,
               std::string_view body) {
    // The version directive must come first in the source, so the defines follow it. They must end
    // with a line break, or the body would run on from the last one.
    std::string source = "#version 300 es\n";
    source += defines;
    source += body;
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The spare zeroed byte keeps the text terminated even when the driver reports a length of
        // 0.
        std::vector<char> message(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, message.data());
        log::Error("shader " + std::string(name) +
                   (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " did not compile: " + message.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Both stages must get the same defines, because the sources use them to decide which varyings
// exist: with TEXTURED in the fragment stage alone, the surface shader would read a vUv that no
// vertex stage writes, and linking would fail. On success the new program is left bound.
std::unique_ptr<Program> Program::Build(std::string_view name, std::string_view defines,
                                        std::string_view vertex, std::string_view fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, name, defines, vertex);
    // A failed vertex stage skips the fragment stage, so the cleanup below has at most vs to
    // delete.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, name, defines, fragment) : 0;
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program, so neither
    // way out below has to.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, message.data());
        log::Error("shader " + std::string(name) + " did not link: " + message.data());
        glDeleteProgram(program);
        return nullptr;
    }
    auto p = std::unique_ptr<Program>(new Program(program));  // private constructor
    // glUniform1i writes to the program in use, hence the bind. Sampler values stay with the
    // program, so setting them once is enough.
    glUseProgram(program);
    // Texture units are fixed: 0 the picture, 1 the shadow map.
    if (GLint t = p->Uniform("uTexture"); t >= 0)
        glUniform1i(t, 0);
    if (GLint s = p->Uniform("uShadowMap"); s >= 0)
        glUniform1i(s, 1);
    return p;
}

Program::~Program() {
    glDeleteProgram(id_);
}

// A missing uniform is cached as -1 like a found one, so the driver is asked once per name. The
// map is searched with the view itself; a string is built only for a new name, as GL needs
// terminated text.
GLint Program::Uniform(std::string_view name) {
    if (auto it = uniforms_.find(name); it != uniforms_.end())
        return it->second;
    std::string key(name);
    GLint location = glGetUniformLocation(id_, key.c_str());
    uniforms_.emplace(std::move(key), location);
    return location;
}

// Lighting is worked out per vertex: the shapes are low-poly and lit by one distant sun, so
// this looks the same as per pixel and leaves the pixels nearly free. Shadows stay per pixel.
// (An unlit surface is the lit one with no light: indirect 1, direct 0.)
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
uniform mat4 uViewProj;
uniform vec4 uBaseColor;
#if defined(SHADOW_HARD) || defined(SHADOW_SOFT)
#define SHADOWED
#endif
#if defined(TEXTURED) || defined(GRAY)
#define SURFACE_IN_FRAGMENT
#endif
// Without a texture or a grey-out the whole lit colour is known per vertex: one varying.
// Otherwise the light rides along separately. Shadows split it into shaded and sunlit parts.
out vec4 vColor;
#ifdef SURFACE_IN_FRAGMENT
out vec2 vUv;
out vec3 vIndirect;
#endif
#ifdef SHADOWED
out vec3 vDirect;
out vec3 vShadow;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
#endif
#ifdef LIT
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uAmbient;
#endif
void main() {
#ifdef WORLD_SPACE
    vec3 world = aPosition;
#else
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
#endif
    vec4 base = aColor * uBaseColor;
    vec3 indirect = vec3(1.0), direct = vec3(0.0);
#ifdef LIT
#ifdef WORLD_SPACE
    vec3 n = aNormal;
#else
    vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
    vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
    vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
    vec3 n = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
    n = normalize(n) * sign(dot(c0, cross(c1, c2)));
#endif
    float facing = max(dot(n, uToSun), 0.0);
    direct = uSun * facing;
    indirect = uAmbient + mix(uGround, uSky, n.y * 0.5 + 0.5);
#ifdef SHADOWED
    vec4 s = uShadowMatrix * vec4(world + n * uNormalOffset * (1.5 - facing), 1.0);
    vShadow = s.xyz * 0.5 + 0.5;
#endif
#endif
#ifdef SURFACE_IN_FRAGMENT
    vColor = base;
    vUv = aUv;
    vIndirect = indirect;
#ifdef SHADOWED
    vDirect = direct;
#else
    vIndirect += direct;
#endif
#else
#ifdef SHADOWED
    vColor = vec4(base.rgb * indirect, base.a);
    vDirect = base.rgb * direct;
#else
    vColor = vec4(base.rgb * (indirect + direct), base.a);
#endif
#endif
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The derived defines at the top must match those in kSurfaceVertex, or the varyings no longer
// pair up. Only the direct light is shadowed: with strength 0.6 and a fully blocked point, light
// is mix(1, 0, 0.6) = 0.4, so 40% of the sun remains and the indirect part is untouched. Points
// outside the shadow map keep light at 1. Grey is mixed in before the light, so a greyed surface
// still takes the light's tint. sampler2DShadow has no default precision in GLSL ES 3.00, so that
// line is required.
const char* const kSurfaceFragment = R"(
precision mediump float;
precision mediump sampler2DShadow;
#if defined(SHADOW_HARD) || defined(SHADOW_SOFT)
#define SHADOWED
#endif
#if defined(TEXTURED) || defined(GRAY)
#define SURFACE_IN_FRAGMENT
#endif
in vec4 vColor;
#ifdef SURFACE_IN_FRAGMENT
in vec2 vUv;
in vec3 vIndirect;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef GRAY
uniform float _GrayRange;
#endif
#ifdef SHADOWED
in vec3 vDirect;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
#endif
out vec4 fragColor;
void main() {
    float light = 1.0;
#ifdef SHADOWED
    if (all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0)))) {
#ifdef SHADOW_SOFT
        // Four bilinear comparisons: a 4x4 texel soft edge.
        vec2 o = uShadowTexel;
        light = 0.25 * (texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, -o.y), vShadow.z)) +
                        texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, -o.y), vShadow.z)) +
                        texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, o.y), vShadow.z)) +
                        texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, o.y), vShadow.z)));
#else
        light = texture(uShadowMap, vShadow);
#endif
        light = mix(1.0, light, uShadowStrength);
    }
#endif
#ifdef SURFACE_IN_FRAGMENT
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
#ifdef GRAY
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g), clamp(_GrayRange, 0.0, 1.0));
#endif
#ifdef SHADOWED
    c.rgb *= vIndirect + vDirect * light;
#else
    c.rgb *= vIndirect;
#endif
    fragColor = c;
#else
#ifdef SHADOWED
    fragColor = vec4(vColor.rgb + vDirect * light, vColor.a);
#else
    fragColor = vColor;
#endif
#endif
}
)";

// The rows are the top three of an affine matrix: row (1, 0, 0, 5) takes x = 2 to 2 + 5 = 7. Slots
// match kSurfaceVertex, so the same vertex array can feed both.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
uniform mat4 uViewProj;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uViewProj * vec4(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p), 1.0);
}
)";

// Writes no colour; the depth comes from gl_Position alone, which suits a target with no colour
// buffer.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// Corners are expected in -0.5..0.5, so with unit uRight and uUp the quad is aCenterSize.w wide
// and high. The v axis is flipped: corner (-0.5, 0.5), the upper left, gets uv (0, 0).
const char* const kBillboardVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 world = aCenterSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCenterSize.w;
    vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Without a texture it draws a soft round dot: d is 0 in the middle and 1 halfway along each side.
// Alpha is full up to 0.55 and fades to 0 at 1, so the quad's corners, at about 1.41, stay
// invisible.
const char* const kBillboardFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = texture(uTexture, vUv) * vColor;
#else
    float d = length(vUv - 0.5) * 2.0;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.55, 1.0, d)));
#endif
}
)";

// Positions are already in the world, so no instance rows are read. Colour sits in slot 3 to agree
// with kAttrColor.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Takes positions with the origin at the top left and y pointing down. On an 800 by 600 uScreen,
// (200, 150) becomes (-0.5, 0.5) in clip space.
const char* const kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The test includes equality, so a cut of 0 still drops fully transparent pixels. A dropped pixel
// leaves colour, depth and stencil as they were.
const char* const kCanvasFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlphaCut;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= uAlphaCut) discard;
    fragColor = c;
}
)";

}  // namespace sw::gl
