varying vec3 world;
flat varying vec3 low;
flat varying vec3 high;
flat varying vec3 light;

#ifdef VERTEX
layout(location = 8) in vec4 _Low;
layout(location = 9) in vec4 _High;

void main() {
  world = WorldPosition();
  low = _Low.rgb;
  high = _High.rgb;
  light = Light(vec3(0.0, 1.0, 0.0)) * grading;
  Place(world);
}
#else
uniform sampler2D _Height;
uniform sampler2D _Erosion;

void main() {
  vec2 uv = world.xz / 160.0;
  vec3 noise = textureLod(_Height, uv, 0.0).rgb - 0.5;
  // Broad slopes of colour, and patches with crisp, ragged outlines.
  float patches = smoothstep(0.05, 0.075, noise.g + noise.r * 0.5 + noise.b * 0.22);
  vec3 paint = mix(low, high, clamp(0.38 + noise.r * 1.1 + patches * 0.3 + noise.b * 0.16, 0.0, 1.0));
  vec4 wear = textureLod(_Erosion, uv + noise.bg * 0.004, 0.0);
  pixel = vec4(Veil((paint * (1.0 - wear.a) + wear.rgb) * light, Sight(world)), 1.0);
}
#endif
