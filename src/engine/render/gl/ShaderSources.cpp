/*
 * Holds the GLSL text: a shared head, to which one of three bodies is appended, with `VERTEX`
 * choosing the stage. The mesh body lights each vertex twice, in full sun and in shadow, and the
 * pixel stage mixes the two colours by four shadow map lookups. Toward the map's edge, from 0.485
 * to 0.5 off its centre, that mix fades to sunny, so whatever lies outside the map counts as lit.
 * Fog follows last: with density 0.01 and start 50, a depth of 150 gives a haze of 1 and keeps
 * exp(-1), about 37%, of the colour. DEPTH_ONLY skips all this and projects through
 * `worldToShadow`.
 */
#include "engine/render/gl/ShaderSources.h"

// Colours are stored and blended as sRGB, with squaring standing in for the transfer curve. Blended output has its
// alpha multiplied in, so that additive drawing is alpha 0 and one blend function serves everything.

namespace Engine::Gl {

// Goes ahead of every body, which relies on it for `VARYING`, `pixel` and the `Picture` block. The
// block must keep the member order of `PictureUniforms`, since its bytes are matched by offset
// alone: two matrices of 64 bytes and nine vectors of 16 make 272, with no padding under std140. A
// new member therefore has to be a whole `vec4` or `mat4` and be added in both places. The
// precision lines are needed because GLSL ES gives pixel shaders no default for floats, nor either
// stage one for shadow samplers. `VARYING` lets a single declaration serve as output of one stage
// and input of the other, so the two cannot drift apart.
const std::string_view kCommonSource = R"glsl(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Picture {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eyeAndTime;
    vec4 viewForward;
    vec4 toSun;
    vec4 sunLight;
    vec4 ambientLight;
    vec4 fogColor;
    vec4 skyColor;
    vec4 fog;
    vec4 shadow;
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 pixel;
#endif
)glsl";

// Flat facets lose nothing when they are lit per vertex, so a pixel only chooses between a sunny and a shady colour.
// Inputs to the pixel stage are kept few: a software renderer pays for each of them on every triangle.
const std::string_view kMeshSource = R"glsl(
uniform vec4 baseColor;
uniform vec3 emission;
uniform vec4 textureTransform;
uniform float cutoff;
uniform float skyBlend;
uniform float highlight;

#ifndef DEPTH_ONLY
VARYING vec4 sunnyAndAlpha;
VARYING vec4 shadyAndDepth;
VARYING vec4 shadowPointAndSweep;
#endif
#if defined(TEXTURED) || defined(WATER)
VARYING vec2 uv;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 meshUv;
layout(location = 4) in mat3x4 localToWorldRows;

vec3 Wind(vec3 world, float height, float time) {
    float phase = time * 1.5 + world.x * 0.21 + world.z * 0.13;
    float gust = sin(phase) + 0.4 * sin(phase * 2.3 + world.z * 0.7);
    return vec3(1.0, 0.0, 0.45) * gust * 0.11 * height / (height + 1.5);
}

void main() {
    float time = eyeAndTime.w;
    vec3 world = vec4(position, 1.0) * localToWorldRows;
#ifdef FOLIAGE
    world += Wind(world, max(world.y - localToWorldRows[1].w, 0.0), time);
#endif
#ifdef WATER
    world.y += 0.035 * (sin(time * 1.1 + world.x * 0.5) + sin(time * 0.8 + world.z * 0.6));
#endif

#ifdef DEPTH_ONLY
    gl_Position = worldToShadow * vec4(world, 1.0);
#else
    gl_Position = worldToClip * vec4(world, 1.0);

    // The cofactors carry normals through any scale and need no inverse.
    vec3 a = localToWorldRows[0].xyz, b = localToWorldRows[1].xyz, c = localToWorldRows[2].xyz;
    vec3 n = normal * mat3(cross(b, c), cross(c, a), cross(a, b)) * sign(dot(a, cross(b, c)));
    n *= inversesqrt(max(dot(n, n), 1e-30));
    vec3 toEye = eyeAndTime.xyz - world;
    float rim = 1.0 - abs(dot(n, toEye)) / max(length(toEye), 1e-4);

    vec4 albedo = color * baseColor;
#ifdef WATER
    albedo = vec4(albedo.rgb * mix(vec3(1.25, 1.13, 1.0), vec3(0.78, 0.90, 0.98), color.a), color.a);
#endif
    vec3 sunny = albedo.rgb, shady = albedo.rgb;
#ifdef LIT
    vec3 ambient = ambientLight.rgb * mix(vec3(0.80, 0.68, 0.52), vec3(1.0), n.y * 0.5 + 0.5);
    float facing = dot(n, toSun.xyz);
    vec3 direct = sunLight.rgb * max(facing, 0.0);
    // Sunlight thrown back by the surroundings keeps the facets of the shady side apart.
    ambient += sunLight.rgb * 0.07 * (1.0 + facing) * (1.0 - abs(n.y));
    // A faint light from the viewer keeps faces readable with the sun behind them.
    ambient += ambientLight.rgb * 0.5 * max(-dot(n, viewForward.xyz), 0.0) * (1.0 - abs(n.y)) * clamp(0.6 - facing, 0.0, 1.0);
    vec3 linear = albedo.rgb * albedo.rgb, glow = emission * emission;
    sunny = sqrt(linear * (ambient + direct) + glow);
    shady = sqrt(linear * (ambient + direct * (1.0 - shadow.x)) + glow);
#endif
#ifdef WATER
    float mirrored = skyBlend * (0.1 + 0.5 * rim * rim);
    sunny = mix(sunny, fogColor.rgb, mirrored);
    shady = mix(shady, fogColor.rgb, mirrored * 0.6);
    uv = world.xz;
#elif defined(TEXTURED)
    uv = meshUv * textureTransform.xy + textureTransform.zw;
#endif

    vec3 aura = highlight * vec3(1.0, 0.88, 0.55) * (0.15 + 0.04 * sin(time * 4.0) + 0.3 * rim * rim);
    sunnyAndAlpha = vec4(sunny + aura, albedo.a);
    // Unlike the distance to the eye, the depth can be interpolated over a triangle of any size.
    shadyAndDepth = vec4(shady + aura, -dot(toEye, viewForward.xyz));
    vec3 shadowPoint = (worldToShadow * vec4(world + n * shadow.z * 1.2, 1.0)).xyz * 0.5 + 0.5;
    shadowPointAndSweep = vec4(shadowPoint, dot(world, vec3(0.16, 0.2, 0.1)) - time * 0.7);
#endif
}

#elif defined(DEPTH_ONLY)
void main() {}

#else
uniform sampler2D baseMap;
uniform sampler2DShadow shadowMap;

float Sunniness(vec3 point) {
    float near = shadow.y * 0.35, far = shadow.y * 0.95;
    float lit = texture(shadowMap, point + vec3(near, far, 0.0)) + texture(shadowMap, point + vec3(far, -near, 0.0)) +
                texture(shadowMap, point + vec3(-near, -far, 0.0)) + texture(shadowMap, point + vec3(-far, near, 0.0));
    vec2 fromCenter = abs(point.xy - 0.5);
    return max(smoothstep(0.0, 4.0, lit), smoothstep(0.485, 0.5, max(fromCenter.x, fromCenter.y)));
}

#ifdef WATER
vec4 Ripple(vec3 water, float depth, float sunniness) {
    float time = eyeAndTime.w;
    vec2 p = uv + 0.6 * sin(uv.yx * vec2(0.83, 0.61) + time * vec2(0.7, 0.5));
    float swell = sin(p.x * 0.55 + p.y * 0.9 + time * 0.8);
    float crest = sin(p.y * 2.9 - p.x * 0.5 - time * 1.1) * sin(p.x * 1.15 + p.y * 0.35 + time * 0.6) + 0.25 * swell;
    float glint = smoothstep(0.92, 1.08, crest) * (0.2 + 0.25 * sunniness * skyBlend);

    float shore = depth + 0.035 * swell + 0.02 * crest;
    float surf = 0.3 + 0.07 * sin(time * 0.9);
    float foam = max(0.85 * (1.0 - smoothstep(0.10, 0.15, shore)), 0.35 * (1.0 - smoothstep(0.01, 0.035, abs(shore - surf))));

    vec3 white = sqrt(min(ambientLight.rgb + sunLight.rgb * toSun.y * sunniness, 1.0));
    water = mix(water * (1.0 + 0.03 * swell + 0.02 * crest), white, max(glint, foam));
    return vec4(water, baseColor.a * max(mix(0.6, 0.95, depth), foam));
}
#endif

void main() {
    float sunniness = 1.0;
#ifdef SHADOWED
    sunniness = Sunniness(shadowPointAndSweep.xyz);
#endif
    vec4 result = vec4(mix(shadyAndDepth.rgb, sunnyAndAlpha.rgb, sunniness), sunnyAndAlpha.a);
#ifdef WATER
    result = Ripple(result.rgb, result.a, sunniness);
#elif defined(TEXTURED)
    vec4 texel = texture(baseMap, uv);
    result *= vec4(texel.rgb / max(texel.a, 1e-3), texel.a);
#endif
#ifdef CUTOUT
    if (result.a < cutoff) discard;
#endif
#ifdef SHINE
    float band = 1.0 - smoothstep(0.04, 0.2, abs(fract(shadowPointAndSweep.w) - 0.5));
    result.rgb += vec3(1.0, 0.94, 0.7) * (0.06 + 0.4 * band);
#endif

    float haze = fog.x * max(shadyAndDepth.w - fog.y, 0.0);
    float clearness = exp(-haze * haze);
#ifdef ADDITIVE
    pixel = vec4(result.rgb * result.a * clearness, 0.0);
#else
    pixel = vec4(mix(fogColor.rgb, result.rgb, clearness), 1.0);
#ifdef BLENDED
    pixel *= result.a;
#endif
#endif
}
#endif
)glsl";

// Draws unlit coloured geometry, with a texture if TEXTURED is set. Attribute locations 2 and 3
// mean colour and texture coordinates as in the mesh source, and 1, the normal there, stays
// unused. The vertex alpha scales the colour, but `opacity` scales only the output alpha, so it
// slides between covering and adding: colour (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0,
// 0.5) at opacity 1, and (0.5, 0.25, 0, 0) at opacity 0, which only adds light. The texel
// multiplies all four channels, so its colour must already have its alpha multiplied in; the mesh
// source divides that out again.
const std::string_view kFlatSource = R"glsl(
VARYING vec4 tint;
VARYING vec2 uv;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 vertexUv;
uniform mat4 transform;
uniform float opacity;

void main() {
    gl_Position = transform * vec4(position, 1.0);
    tint = vec4(color.rgb, opacity) * color.a;
    uv = vertexUv;
}

#else
uniform sampler2D baseMap;

void main() {
    pixel = tint;
#ifdef TEXTURED
    // Leaning toward the larger mipmap keeps shrunken icons crisp.
    pixel *= texture(baseMap, uv, -0.6);
#endif
}
#endif
)glsl";

// Needs no vertex buffer, just a draw of three vertices: ids 0, 1 and 2 give the corners (-1, -1),
// (-1, 3) and (3, -1), one triangle that covers the screen. Its depth is that of the far plane, so
// a depth test against a buffer cleared to 1 must let equal values pass. `transform` has to lead
// from clip space back to the world, because the ray is compared with `toSun` and its y is taken
// as height. At or below the horizon height is 0, which leaves pure `fogColor` without sun or
// clouds, the same colour into which distant meshes fade.
const std::string_view kSkySource = R"glsl(
VARYING vec3 ray;

#ifdef VERTEX
uniform mat4 transform;

void main() {
    vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 near = transform * vec4(corner, -1.0, 1.0), far = transform * vec4(corner, 0.0, 1.0);
    ray = far.xyz / far.w - near.xyz / near.w;
}

#else
void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float aboveHaze = smoothstep(0.01, 0.16, height);
    vec3 sky = mix(fogColor.rgb, skyColor.rgb, 1.0 - exp(-height * 4.0));
    sky += sunLight.rgb * aboveHaze * 0.45 * pow(max(dot(direction, toSun.xyz), 0.0), 48.0);

    vec2 p = direction.xz / (height + 0.2) * 2.2 + vec2(eyeAndTime.w * 0.02, 0.0);
    p += 0.22 * sin(p.yx * 3.1) + 0.07 * sin(p.yx * 8.3);
    float cloud = smoothstep(0.55, 0.85, sin(p.x * 1.3) * sin(p.y * 1.1) + 0.35 * sin(p.x * 0.6 + p.y * 0.8));
    vec3 white = sqrt(min(ambientLight.rgb + sunLight.rgb * 0.7, 1.0));
    pixel = vec4(mix(sky, white, cloud * aboveHaze * 0.85), 1.0);
}
#endif
)glsl";

}  // namespace Engine::Gl
