// Prepended to every shader. A shader's text is compiled twice, with VERTEX and with FRAGMENT defined.

uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
uniform float time;

uniform vec3 sunDirection;  // towards the sun
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform vec3 grading;  // colour filter times exposure
uniform vec4 hazeColor;  // alpha is 0 while the scene's fog is off
uniform vec2 hazeRange;

uniform sampler2D _FogOfWar;  // alpha: how much it hides
uniform float _FogOfWarScale;  // one over the world's size; 0 where there is no fog of war

vec3 Light(vec3 normal) {
  return mix(groundColor, skyColor, normal.y * 0.5 + 0.5) + sunColor * max(dot(normal, sunDirection), 0.0);
}

vec3 Haze(vec3 color, vec3 world) {
  float amount = clamp((distance(world, cameraPosition) - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0);
  return mix(color, hazeColor.rgb, amount * hazeColor.a);
}

// The stages that lie far beneath the map are out of the fog's reach.
float Sight(vec3 world) {
  return 1.0 - textureLod(_FogOfWar, world.xz * _FogOfWarScale, 0.0).a * sign(_FogOfWarScale) * step(-100.0, world.y);
}

vec3 Veil(vec3 color, float sight) { return mix(vec3(0.035, 0.045, 0.07), color, sight); }

// The point of the ground that a point in the air is seen against, along the camera's ray through it.
vec3 GroundBehind(vec3 world) {
  bool perspective = abs(viewProjection[0][3]) + abs(viewProjection[1][3]) + abs(viewProjection[2][3]) > 1e-6;
  vec3 ray = perspective ? world - cameraPosition : cross(cameraRight, cameraUp);
  return ray.y < -1e-4 ? world - ray * (world.y / ray.y) : world;
}

// Scene fog, grading and fog of war. They are applied here, mostly per vertex, to spare a full-screen pass.
vec3 Finish(vec3 color, vec3 world) { return Veil(Haze(color, world) * grading, Sight(world)); }

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;  // of a loose triangle: its texture coordinates
layout(location = 2) in vec4 color;  // of a model: alpha is how much of the team colour it takes
layout(location = 3) in vec2 surface;  // glow, and joint / 255

// The rows of the instance's matrix.
layout(location = 4) in vec4 placementX;
layout(location = 5) in vec4 placementY;
layout(location = 6) in vec4 placementZ;
layout(location = 7) in float firstJoint;

uniform highp sampler2D joints;

vec3 ToWorld(vec4 local) {
#ifdef POSED
  int joint = int(firstJoint + surface.y * 255.0 + 0.5);
  ivec2 at = ivec2((joint & 255) * 3, joint >> 8);
  local.xyz = vec3(dot(texelFetch(joints, at, 0), local), dot(texelFetch(joints, at + ivec2(1, 0), 0), local),
                   dot(texelFetch(joints, at + ivec2(2, 0), 0), local));
#endif
  return vec3(dot(placementX, local), dot(placementY, local), dot(placementZ, local));
}

vec3 WorldPosition() { return ToWorld(vec4(position, 1.0)); }
vec3 WorldNormal() { return normalize(ToWorld(vec4(normal, 0.0))); }
vec3 Origin() { return vec3(placementX.w, placementY.w, placementZ.w); }
void Place(vec3 world) { gl_Position = viewProjection * vec4(world, 1.0); }

// For shaders that a picture is copied through: covers the target and gives the picture's coordinates.
vec2 CoverTarget() {
  gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
  return position.xy + 0.5;
}
#else
#define varying in

out vec4 pixel;
#endif
