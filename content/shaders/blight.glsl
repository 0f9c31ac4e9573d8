// The royale's hazard: a churning violet mist outside the safe circle, brightest at its edge.
varying vec2 ground;
flat varying vec3 circle;

#ifdef VERTEX
layout(location = 8) in vec4 _SecureRadius;
layout(location = 9) in vec4 _positionCochambre;

void main() {
  vec3 world = WorldPosition();
  ground = world.xz;
  circle = vec3(_positionCochambre.xy, _SecureRadius.x);
  Place(world);
}
#else
void main() {
  float outside = distance(ground, circle.xy) - circle.z;
  if (outside < 0.0) discard;
  float churn = sin(ground.x * 0.45 + sin(ground.y * 0.3 + time) * 2.0) * sin(ground.y * 0.4 - time * 0.7);
  float cover = smoothstep(0.0, 0.3, outside) * (0.5 + churn * 0.08);
  float rim = smoothstep(0.0, 0.15, outside) * exp(-outside * 0.9);
  pixel = vec4(vec3(0.34, 0.1, 0.46) * cover + vec3(0.6, 0.25, 0.7) * rim, cover);
}
#endif
