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

float HazeAt(vec3 world) {
  return clamp((distance(world, cameraPosition) - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0) * hazeColor.a;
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

// What the scene fog, the grading and the fog of war (seen as `sight`) do to a colour c: they turn it into
// c * grading * f.a + f.rgb. Worked out per vertex, it lets the light be the face's own.
vec4 Finishing(vec3 world, float sight) {
  float haze = HazeAt(world);
  return vec4(Veil(hazeColor.rgb * (haze * grading), sight), (1.0 - haze) * sight);
}

// Scene fog, grading and fog of war. They are applied here, mostly per vertex, to spare a full-screen pass.
vec3 Finish(vec3 color, vec3 world) {
  vec4 finishing = Finishing(world, Sight(world));
  return color * grading * finishing.a + finishing.rgb;
}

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

// Takes a point (w 1) or a direction (w 0) of the model into the world. A posed model's joint is looked up once, for
// both of them.
vec3 ToWorld(vec4 local, inout vec4 other) {
#ifdef POSED
  int joint = int(firstJoint + surface.y * 255.0 + 0.5);
  ivec2 at = ivec2((joint & 255) * 3, joint >> 8);
  vec4 rowX = texelFetch(joints, at, 0), rowY = texelFetch(joints, at + ivec2(1, 0), 0),
       rowZ = texelFetch(joints, at + ivec2(2, 0), 0);
  local.xyz = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
  other.xyz = vec3(dot(rowX, other), dot(rowY, other), dot(rowZ, other));
#endif
  other.xyz = vec3(dot(placementX, other), dot(placementY, other), dot(placementZ, other));
  return vec3(dot(placementX, local), dot(placementY, local), dot(placementZ, local));
}

vec3 ToWorld(vec4 local) {
  vec4 none = vec4(0.0);
  return ToWorld(local, none);
}

vec3 WorldPosition() { return ToWorld(vec4(position, 1.0)); }
vec3 Origin() { return vec3(placementX.w, placementY.w, placementZ.w); }

// Only a face's last vertex has the face's normal: pass what comes of it through a flat varying.
vec3 WorldPosition(out vec3 worldNormal) {
  vec4 turned = vec4(normal, 0.0);
  vec3 world = ToWorld(vec4(position, 1.0), turned);
  worldNormal = normalize(turned.xyz);
  return world;
}

vec3 WorldNormal() {
  vec3 worldNormal;
  WorldPosition(worldNormal);
  return worldNormal;
}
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
